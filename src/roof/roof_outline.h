// The roof-face outline along one closed polygon of outer-wall lines: the verges, eaves, hips,
// valleys and ridges of the faces that the profile marks on the lines define, written as rows of
// kinds 5 and 6 (sub-code 6) into the model or into the upper zone as a preview.
//
// Every face is laid out in the local frame of its mark: u runs along the wall line, w across it
// towards the ridge. A profile gives the face its eaves and ridge, each as a height and a distance
// across the wall from the profile's base line (dE normally negative: the eaves lie outside).
#pragma once
#include <cstdint>

namespace vovida {

// The local frame of a profile mark of direction angle alpha.
struct MarkFrame {
  double theta = 0, phi = 0;
  double U(double x, double y) const;
  double W(double x, double y) const;
  void ToPlan(double u, double w, double& x, double& y) const;
};
MarkFrame FrameOfMark(int32_t mark);

// The profile of mark m read for the wall line s (eaves row: the Z2 of s).
struct ProfileReadout {
  double base = 0, ridgeHeight = 0, ridgeDistance = 0, eavesHeight = 0, eavesDistance = 0;
  double slope = 0;  // |tan| of the rafter's angle
};
ProfileReadout ReadProfile(int32_t mark, int32_t wallLine);

// The wall line s in the frame f: along values u1 <= u2 and the across value w0 of its first point.
struct WallInFrame {
  double u1 = 0, u2 = 0, w0 = 0;
};
WallInFrame WallLineInFrame(const MarkFrame& f, int32_t wallLine);

// True when the wall line carries a mark that gives a face: the mark (kind 231) has a profile
// owner row, a number below 169, and the line's eaves row is set.
bool HasValidMark(int32_t wallLine);
// The mark on the line when it is a profile mark with an owner row (a line that joins a face at a
// hip or valley), else 0.
int32_t ProfiledMarkOf(int32_t wallLine);
// The verge overhang of an unmarked line (its Z2; ProjectDefaultHeight when that is below 0.00009).
double GableOverhang(int32_t wallLine);

// A point held by the walk: "none" is a y of 1000 or more.
struct WalkPoint {
  double x = 0, y = 1000;
  bool Open() const { return y < 1000; }
};
inline constexpr WalkPoint NoPoint{};

// Appends the line A to B of the given kind for the face of mark owner when that mark is flagged in
// ProfileDirty; param above 0 goes into the row's Param. mode 3: the model, else the upper zone.
// Lines shorter than 0.001 are not written.
void WriteRoofLine(int32_t mode, double ax, double ay, double bx, double by, int32_t kind, int32_t owner,
                   int32_t param);

// The hip or valley between the face of mark m on the wall line s and the profiled neighbour line
// n at the end (atStart false, corner u2) or the start (atStart true, corner u1) of s. Returns
// false when the neighbour continues the wall line or the two roof planes do not cross.
struct HipCorner {
  double ex = 0, ey = 0;  // the eaves meeting point
  double rx = 0, ry = 0;  // the ridge meeting point
  double fx = 0, fy = 0;  // the ridge end of this face
  double gx = 0, gy = 0;  // the eaves end of this face
  bool lowerEaves = false;  // this face's eaves lie lower than the neighbour's
};
bool ComputeHipCorner(int32_t m, int32_t s, int32_t n, bool atStart, HipCorner& corner);

// Writes the lines of a hip or valley corner for the face of mark m (owner m, kind 6): the eaves up
// to the meeting point (with the extra eaves piece when this face's eaves lie lower), the hip or
// valley, and the ridge from the open ridge point T to the meeting; n is the neighbour line.
void WriteHipCorner(int32_t mode, int32_t m, int32_t n, const HipCorner& corner, const WalkPoint& P,
                    const WalkPoint& T);

// Lays out the polygon of wall lines SurfaceIndex 1 to FaceCount in mode 1 (preview) or 3 (model).
void LayOutWallPolygon(int32_t mode);

}  // namespace vovida
