// The member stages of the wall element view: sections of floor-plan members that meet or pass
// through the wall, and members cut by a box around the wall plane (walls/wall_element_view.h).
#pragma once
#include <cstdint>

namespace vovida::wall_view_members {

// What one build of the view knows: the wall, the two coordinate systems and the window.
struct View {
  double q[4][2] = {};  // Q1..Q4
  int32_t E = 0;        // the element's first record row (kind 246)
  int32_t overlay = 0;  // the element's overlay
  bool boardLine = false, glulam = false, reduced = false;
  int32_t s = 0;                   // the element's storey
  double T = 0;                    // wall thickness (m)
  double wallTop = 0;              // the wall-top height, when hasWallTop
  bool hasWallTop = false;
  double refHeight = 1000;         // reference height F
  int32_t L = 0, P = 0, W = 0;     // profile link, profile overlay, own-wall row
  double theta = 0, c = 1, sn = 0;
  double xl = 0, xr = 0;           // element ends in the elevation
  double X0 = 0, V0 = 0, alongQ4 = 0, acrossQ1 = 0;
  double umin = 0, umax = 0, vmin = 0, vmax = 0, vL = 0, vH = 0;
  double k = 0, Cx = 0, Cy = 0, Kx = 0, Ky = 0;  // key plan
  double pk = 0, pd = 0, shift = 0, mirrorAt = 0;  // profile projection
  bool mirror = false;
  int32_t profileVisible = 1;
  float window[4] = {};  // the caller's OpPoint1X, OpPoint1Y, OpPoint2X, OpPoint2Y

  double Along(double x, double y) const { return x * c - y * sn; }
  double Across(double x, double y) const { return x * sn + y * c; }
  double U(double x, double y) const { return Along(x, y) - alongQ4 + X0; }
  double V(double x, double y) const { return Across(x, y) - acrossQ1 + V0; }
  double KeyU(double x, double) const { return (x - Cx) * k + Kx; }
  double KeyV(double, double y) const { return (y - Cy) * k + Ky; }

  // Appends an upper-zone member row (UpperZoneRowOps) or drawing row (AppendUpperZoneRecord);
  // the new row, or 0 when the zone took nothing.
  static int32_t Line(double x1, double y1, double x2, double y2, double code, double kind, int32_t op = 0);
  static int32_t Mark(float z1, float z2, double x1, double y1, double x2, double y2, float angle, float style,
                      int32_t kind);
};

// Clips the strip segment (u1, v1) - (u2, v2), ordered by u, to the strip window (u when it is
// longer than 0.0001 in u, then v); false when nothing of it lies in the window.
bool ClipToWindow(const View& v, double& u1, double& v1, double& u2, double& v2);

// The section of floor-plan row r in the elevation, when r is a level member meeting the wall.
void MemberSection(View& v, int32_t r);

// The members cut by a box around the wall plane (the wall's head block at E + 2).
void MembersCutByWall(View& v);

}  // namespace vovida::wall_view_members
