#include "drawing/magnifier.h"

#include <cmath>

#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/chain_walk.h"
#include "drawing/plan_target.h"
#include "model/element_table.h"
#include "platform/canvas.h"

namespace vovida {

bool ClipRowToBox(int32_t r, double xlo, double xhi, double ylo, double yhi, double& xs, double& ys, double& xe,
                  double& ye) {
  const auto& e = ElementTable;
  if (!(e.X2[r] > xlo && e.X1[r] < xhi)) return false;
  const double tn = TanDeg(e.Angle[r]);
  xe = e.X2[r], ye = e.Y2[r], xs = e.X1[r], ys = e.Y1[r];
  if (e.X2[r] > xhi) {
    xe = xhi;
    ye = e.Y2[r] + tn * (e.X2[r] - xhi);
  }
  if (e.X1[r] < xlo) {
    xs = xlo;
    ys = e.Y1[r] + tn * (e.X1[r] - xlo);
  }
  const bool sloped = std::fabs(e.Angle[r]) > 0.0001 && tn != 0;
  auto limit = [&](double& px, double& py, double to) {
    if (sloped) px += (py - to) / tn;
    py = to;
  };
  if (ys < ye) {
    if (!(ye > ylo && ys < yhi)) return false;
    if (ye > yhi) limit(xe, ye, yhi);
    if (ys < ylo) limit(xs, ys, ylo);
  } else {
    if (!(ys > ylo && ye < yhi)) return false;
    if (ys > yhi) limit(xs, ys, yhi);
    if (ye < ylo) limit(xe, ye, ylo);
  }
  return true;
}

void DrawMagnifier(float x, float y, float scale) {
  const PlanTarget t = PanelPictureTarget();
  if (!t || scale == 0) return;
  platform::Canvas& c = *t.canvas;
  c.SetAutoRedraw(true);
  c.Cls();
  const double s = scale, X = x, Y = y;
  t.Circle(1133, 1057, 50, platform::QBColor(4));
  const double xlo = X - 1100 / s, xhi = X + 1100 / s, ylo = Y - 1024 / s, yhi = Y + 924 / s;
  const auto& e = ElementTable;
  if (CurrentOverlay > 1) {
    WalkMemberRows(CurrentOverlay, WalkUpperZone, [&](int32_t r) {
      const int32_t k = e.Kind[r];
      if (!(e.State[r] > 0 && e.SubCode[r] >= 0 && e.SubCode[r] <= 15 && e.Ref[r] >= 0 && e.Ref[r] <= 99 && k != 112 &&
            k != 116 && k != 272))
        return true;
      double xs, ys, xe, ye;
      if (!ClipRowToBox(r, xlo, xhi, ylo, yhi, xs, ys, xe, ye)) return true;
      // The picture's dash styles run to 6; a style code beyond draws solid.
      const int dash = static_cast<int>(VbRound(e.Ref[r] / 10.0));
      t.SetStyle(dash <= 6 ? dash : 0);
      t.Line(1133 - s * (X - xs), 1057 - s * (Y - ys), 1133 - s * (X - xe), 1057 - s * (Y - ye),
             platform::QBColor(e.SubCode[r]));
      return true;
    });
  }
  t.SetStyle(0);
  c.SetAutoRedraw(false);
}

}  // namespace vovida
