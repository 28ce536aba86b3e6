#include "machines/writers/btl_processings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/line_geometry.h"
#include "machines/machine_transfer_state.h"
#include "machines/writers/btl_format.h"
#include "model/settings_loader.h"
#include "platform/output_files.h"
#include "state/machine_processing_list.h"

namespace vovida {

namespace btl_processings_detail {

struct Point {
  double X = 0, Y = 0;
};

// Slot index into the store for a slot number (33001 = 0); -1 outside the store.
int Index(int32_t slot) {
  const int i = slot - FirstDeferredBtlSlot;
  return i >= 0 && i < DeferredBtlSlots ? i : -1;
}

std::string& Key(int32_t slot) {
  static std::string none;
  const int i = Index(slot);
  if (i < 0) {
    none.clear();
    return none;
  }
  return DeferredBtlRecords.Key[static_cast<std::size_t>(i)];
}

float& P(int32_t slot, int n) {
  static float none = 0;
  const int i = Index(slot);
  if (i < 0 || n < 1 || n > 15) {
    none = 0;
    return none;
  }
  return DeferredBtlRecords.P[static_cast<std::size_t>(i)][static_cast<std::size_t>(n)];
}

void SetP(int32_t slot, int n, double v) { P(slot, n) = static_cast<float>(v); }

// Reference side and variant packed in MachineProcessingList.Side.
void SideAndVariant(int32_t side, int& sigma, int& variant) {
  if (side < 11) {
    sigma = side;
    variant = 0;
  } else if (side < 100) {
    sigma = side - 10;
    variant = 1;
  } else {
    sigma = side - 100;
    if (sigma > 10) sigma -= 10;
    variant = 2;
  }
}

// The unit direction (cos a, -sin a) of the segment from p to q, a its SegmentAngle.
Point Direction(Point p, Point q) {
  const double a = SegmentAngle(p.X, p.Y, q.X, q.Y);
  return {CosDeg(a), -SinDeg(a)};
}

// The rounding radius setting ("VerrundungsRadius(nein:0)[mm]") in metres.
double RoundingSetting() { return ReadLeadingNumber(NormalizeNumberText(SettingStrings[40])) / 1000.0; }

// ---- Free contours (operations 4 and 5) --------------------------------------------------------

struct ContourPoint {
  double X = 0, Y = 0;
  bool Arc = false;            // reached by an arc
  double MidX = 0, MidY = 0;   // the arc's middle point
};

int32_t FreeContour(int32_t s0, int32_t sideCode, double firstP05, const std::vector<ContourPoint>& path) {
  static const char* const Keys[5] = {"", "PROCESSKEY:  3-250-3        Freie Profilierung",
                                      "PROCESSKEY:  3-250-2        Freie Profilierung",
                                      "PROCESSKEY:  3-250-1        Freie Profilierung",
                                      "PROCESSKEY:  3-250-4       Freie Profilierung"};
  const std::string key = sideCode >= 1 && sideCode <= 4 ? Keys[sideCode] : "";
  for (int32_t k = s0 + 1; k <= s0 + 8; ++k) {
    Key(k) = key;
    for (int n = 1; n <= 15; ++n) SetP(k, n, 0);
    SetP(k, 7, 0.001);
    P(k, 9) = ContourNextMarker;
  }
  if (path.empty()) return s0;
  const double xs = path[0].X;
  int32_t slot = s0 + 1;
  SetP(slot, 1, xs);
  SetP(slot, 2, path[0].Y);
  SetP(slot, 5, firstP05);
  SetP(slot, 8, 0);
  P(slot, 9) = ContourStartMarker;
  for (std::size_t i = 1; i < path.size(); ++i) {
    ++slot;
    SetP(slot, 1, path[i].X - xs);
    SetP(slot, 2, path[i].Y);
    if (path[i].Arc) {
      SetP(slot, 8, 0.002);
      SetP(slot, 10, path[i].MidX - xs);
      SetP(slot, 11, path[i].MidY);
    } else {
      SetP(slot, 8, 0.001);
    }
  }
  SetP(slot, 9, 0);
  return slot;
}

// The register form of operations 4 and 5: the path from OpPoint10X/OpPoint1Y and OpPoint2 on.
void FreeContourFromRegisters(bool rounded) {
  const float xs[8] = {OpPoint10X, OpPoint2X, OpPoint3X, OpPoint4X, OpPoint5X, OpPoint6X, OpPoint7X, OpPoint8X};
  const float ys[8] = {OpPoint1Y, OpPoint2Y, OpPoint3Y, OpPoint4Y, OpPoint5Y, OpPoint6Y, OpPoint7Y, OpPoint8Y};
  const float zs[8] = {0, OpPoint2Z, OpPoint3Z, OpPoint4Z, OpPoint5Z, OpPoint6Z, OpPoint7Z, OpPoint8Z};
  std::vector<ContourPoint> path;
  const int count = rounded ? (VbRoundInt32(OpArg3) == 33905 ? 8 : 6) : 5;
  for (int i = 0; i < count; ++i) {
    ContourPoint p{xs[i], ys[i]};
    // Arcs end at points 3, 5 and 7; their middle is in the z of the point before and of the end.
    if (rounded && (i == 2 || i == 4 || i == 6)) {
      p.Arc = true;
      p.MidX = zs[i - 1];
      p.MidY = zs[i];
    }
    path.push_back(p);
  }
  OpArg1 = static_cast<float>(FreeContour(VbRoundInt32(OpArg1), VbRoundInt32(OpArg4), OpArg2, path));
}

// ---- Operation 1: the block into the file ------------------------------------------------------

void WriteBlock() {
  const int32_t last = VbRoundInt32(OpArg1);
  int32_t n = VbRoundInt32(OpArg2);
  for (int32_t k = FirstDeferredBtlSlot; k <= last; ++k) {
    if (Index(k) < 0 || Key(k).empty()) continue;
    platform::PrintLine(MachineFileNumber, Key(k));
    double v[16] = {};
    for (int i = 1; i <= 15; ++i) v[i] = P(k, i);
    const bool startsContour = P(k, 9) == ContourStartMarker;
    if (startsContour || P(k, 9) == ContourNextMarker) v[9] = (n + 2) / 1000.0;
    for (int i = 1; i <= 15; ++i)
      if (std::fabs(v[i]) < 0.0001) v[i] = 0;
    std::string line = "PROCESSPARAMETERS: P01:";
    if (startsContour) {
      platform::PrintLine(MachineFileNumber,
                          "REFERENCEPLANE:     OX:" + FormatBtlNumber(v[1]) +
                              "   OY:00000000   OZ:00000000   XX:00010000   XY:00000000   XZ:00000000   "
                              "YX:00000000   YY:00010000   YZ:00000000");
      line += "0000000";
    } else {
      line += FormatBtlNumber(v[1]);
    }
    for (int i = 2; i <= 14; ++i) {
      char prefix[16];
      std::snprintf(prefix, sizeof prefix, "  P%02d:", i);
      line += prefix + FormatBtlNumber(v[i]);
    }
    platform::PrintLine(MachineFileNumber, line);
    ++n;
    platform::PrintLine(MachineFileNumber, "PROCESSIDENT: " + std::to_string(n));
  }
  OpArg2 = static_cast<float>(n);
}

// ---- Operations 2 and 3: the rafter-seat notch with its jack cut -------------------------------

void Notch(bool withReductions) {
  const int32_t r = VbRoundInt32(OpArg1);
  const int32_t h = VbRoundInt32(OpArg3);
  if (r < 1 || r > MachineProcessingRows || h < 1 || h > MachineProcessingRows) {
    OpArg1 = static_cast<float>(EmptyDeferredBtlBlock);
    return;
  }
  const auto& L = MachineProcessingList;
  const double Ls = OpArg2, x0 = OpArg4, P4r = OpArg7;
  const int32_t cs = VbRoundInt32(OpArg6);
  const double Dn = withReductions ? L.P10[r] : L.P11[r];
  const double alpha = L.P8[r];
  const double P3 = L.P3[r], P6 = L.P6[r], P9 = L.P9[r];

  // 1. Clear the five slots.
  for (int32_t k = 33001; k <= 33005; ++k) {
    for (int n = 1; n <= 15; ++n) SetP(k, n, 0);
    SetP(k, 6, 0.09);
    SetP(k, 11, Dn);
    SetP(k, 12, Dn);
    SetP(k, 13, P4r);
  }
  // 2. The notch's own angle and the depth along it.
  double Qd = TanDeg(alpha) * Dn;
  const double epsilon = SegmentAngle(0.0, 0.0, Ls - std::fabs(Qd), -Dn);
  double mu = alpha;
  if (epsilon > std::fabs(alpha)) {
    mu = alpha > 0 ? epsilon : -epsilon;
    Qd = TanDeg(mu) * Ls * SinDeg(epsilon) * CosDeg(epsilon);
  }
  // 3. Side and variant.
  int sigma = 0, variant = 0;
  SideAndVariant(L.Side[r], sigma, variant);
  const double H = (sigma == 1 || sigma == 2) ? L.P5[h] : L.P3[h];
  const double W = (sigma == 1 || sigma == 2) ? L.P3[h] : L.P5[h];
  const double Qh = TanDeg(alpha) * H;

  // 4. The jack cut.
  Point A, B;
  bool jackCut = false;
  if (withReductions && P9 > 0.001 && P9 < P3 - 0.001) {
    jackCut = true;
    double psi = 0;
    if (variant == 0 && alpha > 0) {
      A = {x0 + (P3 - P9) / CosDeg(alpha), 0};
      B = {x0 + P6 * SinDeg(alpha), P6 * CosDeg(alpha)};
      psi = SegmentAngle(B.X, B.Y, A.X, A.Y);
    } else if (variant == 0) {
      A = {x0 + Ls + Qh - P9 / CosDeg(alpha), H};
      B = {x0 + Qh - P6 * SinDeg(alpha), H - P6 * CosDeg(alpha)};
      psi = SegmentAngle(A.X, A.Y, B.X, B.Y);
    } else if (alpha > 0) {
      A = {x0 + Qh + P9 / CosDeg(alpha), H};
      B = {x0 + Qh + Ls - P6 * SinDeg(alpha), H - P6 * CosDeg(alpha)};
      psi = SegmentAngle(A.X, A.Y, B.X, B.Y);
    } else {
      A = {x0 + P9 / CosDeg(alpha), 0};
      B = {x0 + Ls + P6 * SinDeg(alpha), P6 * CosDeg(alpha)};
      psi = SegmentAngle(B.X, B.Y, A.X, A.Y);
    }
    const double t = TanDeg(psi);
    const double xaMinus = std::fabs(t) > 1e-12 ? A.X - H / t : A.X;
    const double xaPlus = std::fabs(t) > 1e-12 ? A.X + H / t : A.X;
    double p01 = A.X;
    double angle = 0;
    const double straight = (180 - psi) / 1000, plain = psi / 1000;
    if (variant == 0 && alpha > 0) {
      const double x[5] = {0, A.X, xaMinus, xaMinus, A.X};
      const double a[5] = {0, straight, plain, plain, straight};
      p01 = x[sigma >= 1 && sigma <= 4 ? sigma : 0];
      angle = a[sigma >= 1 && sigma <= 4 ? sigma : 0];
    } else if (variant == 0) {
      const double x[5] = {0, xaPlus, A.X, A.X, xaPlus};
      const double a[5] = {0, straight, plain, plain, straight};
      p01 = x[sigma >= 1 && sigma <= 4 ? sigma : 0];
      angle = a[sigma >= 1 && sigma <= 4 ? sigma : 0];
    } else if (alpha > 0) {
      const double x[5] = {0, xaPlus, A.X, A.X, xaPlus};
      const double a[5] = {0, plain, straight, straight, plain};
      p01 = x[sigma >= 1 && sigma <= 4 ? sigma : 0];
      angle = a[sigma >= 1 && sigma <= 4 ? sigma : 0];
    } else {
      const double x[5] = {0, A.X, xaMinus, xaMinus, A.X};
      const double a[5] = {0, plain, straight, straight, plain};
      p01 = x[sigma >= 1 && sigma <= 4 ? sigma : 0];
      angle = a[sigma >= 1 && sigma <= 4 ? sigma : 0];
    }
    SetP(33005, 1, p01);
    if (sigma == 1 || sigma == 2) {
      SetP(33005, 6, 0.09);
      SetP(33005, 7, angle);
    } else {
      SetP(33005, 7, 0.09);
      SetP(33005, 6, angle);
    }
  }

  // 5. The four notch records.
  double p1 = 0, p3 = 0;
  double a7[5] = {}, a8[5] = {};
  if (alpha > 0) {
    p1 = x0 + Ls + Qh - Qd;
    p3 = x0 + Qd;
    a7[1] = 90 - mu, a8[1] = 180 - mu;
    a7[2] = 90 - epsilon, a8[2] = 180 - epsilon;
    a7[3] = mu, a8[3] = 90 + mu;
    a7[4] = epsilon, a8[4] = 90 + epsilon;
  } else {
    p1 = x0 - Qd + Qh;
    p3 = x0 + Ls + Qd;
    a7[1] = -mu, a8[1] = 90 - mu;
    a7[2] = epsilon, a8[2] = 90 + epsilon;
    a7[3] = 90 + mu, a8[3] = 180 + mu;
    a7[4] = 90 - epsilon, a8[4] = 180 - epsilon;
  }
  for (int i = 1; i <= 4; ++i) {
    const int32_t k = 33000 + i;
    SetP(k, 1, i <= 2 ? p1 : p3);
    SetP(k, 7, a7[i] / 1000);
    SetP(k, 8, a8[i] / 1000);
    SetP(k, 13, W);
    SetP(k, 5, 0);
  }
  // 6. Keys. A side outside 1 to 4 gets no notch records at all (no key of an earlier row stays).
  static const char* const First[5] = {"", "PROCESSKEY:  4-020-4        Kerve", "PROCESSKEY:  4-020-2        Kerve",
                                       "PROCESSKEY:  4-020-3        Kerve", "PROCESSKEY:  4-020-1       Kerve"};
  static const char* const Third[5] = {"", "PROCESSKEY:  4-020-2        Kerve", "PROCESSKEY:  4-020-4        Kerve",
                                       "PROCESSKEY:  4-020-1        Kerve", "PROCESSKEY:  4-020-3        Kerve"};
  const bool validSide = sigma >= 1 && sigma <= 4;
  Key(33001) = Key(33002) = validSide ? First[sigma] : "";
  Key(33003) = Key(33004) = validSide ? Third[sigma] : "";
  Key(33005) = !validSide ? ""
               : variant == 0 ? "PROCESSKEY:  2-010-2        Schifterschnitt"
                              : "PROCESSKEY:  1-010-2        Schifterschnitt";
  // 7. Operation 3 keeps one pair.
  if (withReductions) {
    const bool dropFirst = variant == 1 ? alpha > 0 : alpha < 0;
    if (dropFirst) Key(33001) = Key(33002) = "";
    else Key(33003) = Key(33004) = "";
  }
  // 8. The jack cut's record.
  if (P3 > P9 && P9 > 0.001) {
    for (int n : {2, 3, 4, 5, 8, 11, 12, 13}) SetP(33005, n, 0);
  } else {
    Key(33005).clear();
  }
  OpArg1 = 33005.0f;

  // 10. The rounded contour.
  const double rho = RoundingSetting();
  if (!withReductions || !(rho > 0.0001) || !validSide) return;
  const double s = alpha > 0 ? -1.0 : 1.0;
  const bool forward = alpha > 0;
  // Five corners use the jack cut's points; without a jack cut (its depth not above 0.001) they
  // are not defined and the outline keeps its four corners.
  const bool five = jackCut && P9 < P3 - 0.001;
  std::vector<Point> outline;
  auto middle = [&](Point plain) {
    if (five) {
      outline.push_back(A);
      outline.push_back(B);
    } else {
      outline.push_back(plain);
    }
  };
  if (variant == 0 && alpha < 0) {
    outline.push_back({x0 + Qh + Ls, H});
    middle({x0 + Qh, H});
    outline.push_back({x0, 0});
    outline.push_back({x0 + Qd + Ls, Dn});
  } else if (variant == 0) {
    outline.push_back({x0 + Ls, 0});
    middle({x0, 0});
    outline.push_back({x0 + Qh, H});
    outline.push_back({x0 - Qd + Qh + Ls, H - Dn});
  } else if (alpha > 0) {
    outline.push_back({x0 + Qh, H});
    middle({x0 + Ls + Qh, H});
    outline.push_back({x0 + Ls, 0});
    outline.push_back({x0 + Qd, Dn});
  } else {
    outline.push_back({x0, 0});
    middle({x0 + Ls, 0});
    outline.push_back({x0 + Ls + Qh, H});
    outline.push_back({x0 - Qd + Qh, H - Dn});
  }
  struct Corner {
    Point Ti, To, Mid, In, Out;
  };
  std::vector<Corner> corners;
  const double delta = s * (-rho / 2);
  for (std::size_t c = 1; c + 1 < outline.size(); ++c) {
    const Point p = outline[c];
    const Point in = Direction(outline[c - 1], p);
    const Point out = Direction(p, outline[c + 1]);
    double cx = p.X, cy = p.Y;
    line_geometry_detail::IntersectLines2D(p.X + delta * in.Y, p.Y - delta * in.X, in.X, in.Y, p.X + delta * out.Y,
                                           p.Y - delta * out.X, out.X, out.Y, cx, cy);
    Corner k;
    k.Ti = {cx - delta * in.Y, cy + delta * in.X};
    k.To = {cx - delta * out.Y, cy + delta * out.X};
    const double dx = cx - p.X, dy = cy - p.Y, len = std::sqrt(dx * dx + dy * dy);
    k.Mid = len > 0.0001 ? Point{cx - rho / 2 * dx / len, cy - rho / 2 * dy / len} : Point{cx, cy};
    k.In = in;
    k.Out = out;
    corners.push_back(k);
  }
  if (corners.empty()) return;
  const Point leadIn = {corners.front().Ti.X - 0.01 * corners.front().In.X,
                        corners.front().Ti.Y - 0.01 * corners.front().In.Y};
  const Point leadOut = {corners.back().To.X + 0.01 * corners.back().Out.X,
                         corners.back().To.Y + 0.01 * corners.back().Out.Y};
  std::vector<ContourPoint> path;
  if (forward) {
    path.push_back({leadIn.X, leadIn.Y});
    for (const Corner& k : corners) {
      path.push_back({k.Ti.X, k.Ti.Y});
      path.push_back({k.To.X, k.To.Y, true, k.Mid.X, k.Mid.Y});
    }
    path.push_back({leadOut.X, leadOut.Y});
  } else {
    path.push_back({leadOut.X, leadOut.Y});
    for (auto it = corners.rbegin(); it != corners.rend(); ++it) {
      path.push_back({it->To.X, it->To.Y});
      path.push_back({it->Ti.X, it->Ti.Y, true, it->Mid.X, it->Mid.Y});
    }
    path.push_back({leadIn.X, leadIn.Y});
  }
  OpArg1 = static_cast<float>(FreeContour(33005, cs, P4r, path));
}

// ---- Operation 107: the lap with a second step -------------------------------------------------

void Lap() {
  const int32_t r = VbRoundInt32(OpArg1);
  const int32_t h = VbRoundInt32(OpArg3);
  const double e0 = OpArg4;
  if (r < 1 || r > MachineProcessingRows || h < 1 || h > MachineProcessingRows) {
    OpArg1 = static_cast<float>(EmptyDeferredBtlBlock);
    return;
  }
  const auto& L = MachineProcessingList;
  const double alpha = L.P8[r];
  const double P3 = L.P3[r], P6 = L.P6[r], P9 = L.P9[r], P10 = L.P10[r], P11 = L.P11[r];
  const int32_t p7 = L.P7[r];
  // 1. Clear.
  for (int32_t k = 33001; k <= 33004; ++k) {
    Key(k).clear();
    for (int n = 1; n <= 15; ++n) SetP(k, n, 0);
    SetP(k, 6, 0.09);
    SetP(k, 7, 0.09);
  }
  const double Ls = P3 / CosDeg(alpha);
  int32_t slot = 33001;
  // 2. and 3. Side.
  const int32_t sigma = L.Side[r] < 11 ? L.Side[r] : L.Side[r] - 10;
  double xp = L.P5[r] - e0;
  const double xp0 = xp;
  double yp = 0, jp = 0, Yr = 0;
  bool mirror = false, reverse = false;
  int32_t cs = 0;
  double v11 = 0;
  static const char* const Keys[5] = {"", "PROCESSKEY:  4-030-3       Blatt", "PROCESSKEY:  4-030-1       Blatt",
                                      "PROCESSKEY:  4-030-2       Blatt", "PROCESSKEY:  4-030-4       Blatt"};
  static const int32_t SideCodes[5] = {0, 1, 3, 2, 4};
  if (sigma < 1 || sigma > 4) {
    // A lap on no known face writes nothing rather than a record on a guessed face.
    OpArg1 = static_cast<float>(EmptyDeferredBtlBlock);
    return;
  }
  cs = SideCodes[sigma];
  const bool acrossHeight = sigma <= 2;
  v11 = (acrossHeight ? L.P3[h] : L.P5[h]) - L.P4[r];
  Key(slot) = Keys[sigma];
  if (p7 == 1 || p7 == 11) {
    const double size = acrossHeight ? L.P5[h] : L.P3[h];
    yp = size - P10;
    jp = P10;
    Yr = size;
    mirror = reverse = true;
  }
  // 4. The first record.
  xp = (p7 > 9 ? xp : xp - Ls) + TanDeg(alpha) * jp;
  SetP(slot, 1, xp);
  SetP(slot, 2, yp);
  SetP(slot, 6, (90 - alpha) / 1000);
  SetP(slot, 11, v11);
  SetP(slot, 12, P3);
  SetP(slot, 14, P10);
  // 5. The second step.
  if (P11 > 0.0001) {
    const double Lp = P3 / CosDeg(alpha);
    const double Li = P11 / CosDeg(alpha);
    const double Aq = alpha > 0 ? TanDeg(alpha) * P10 - Li : TanDeg(alpha) * P10 + Li;
    const double psi = SegmentAngle(0.0, 0.0, P10, -Aq);
    if (std::fabs(CosDeg(psi)) > 0.0001) {
      const double cosAbs = CosDeg(std::fabs(psi)), sinAbs = SinDeg(std::fabs(psi));
      auto endOfStep = [&](double Wu) {
        if (p7 > 9) return alpha < 0 ? xp + Lp - Wu : xp + Lp - Wu - Li;
        return alpha > 0 ? xp : xp + Li;
      };
      if (P9 > 0.001 && P10 - 0.001 > P9) {
        const double setting = RoundingSetting();
        const double rho = setting > 0.0001 ? setting / 2 : 0.04 / 2;
        const double tau = TanDeg(std::fabs(alpha));
        const double ya = P9, xa = tau * ya, yb = P10, xb = tau * yb - P6, xw = tau * yb - Ls;
        const double mu = SegmentAngle(xa, ya, xb, yb);
        const double ux = -CosDeg(mu), uy = SinDeg(mu);
        double cx = xb, cy = yb - rho;
        line_geometry_detail::IntersectLines2D(xb + uy * rho, yb - ux * rho, ux, uy, 0.0, yb - rho, 1.0, 0.0, cx, cy);
        const double Lr = Ls - Li;
        const double w1 = -cosAbs * (xw - cx) - sinAbs * (cy - yb) + rho;
        const double Wc = MinOf(cosAbs * Lr - 0.001, w1);
        const double Wu = Wc / CosDeg(psi);
        if (std::fabs(Wu) < std::fabs(Lp)) {
          SetP(slot, 1, endOfStep(Wu));
          SetP(slot, 2, yp);
          SetP(slot, 6, (90 - psi) / 1000);
          SetP(slot, 12, Wc);
          SetP(slot, 14, P10);
          double sigma0 = 1;
          if (p7 > 9) {
            sigma0 = -1;
            reverse = !reverse;
          }
          std::vector<ContourPoint> path = {{xp0, 0},
                                            {xp0 + xa * sigma0, ya},
                                            {xp0 + xb * sigma0, yb},
                                            {xp0 + (tau * P10 - Lp) * sigma0, yb},
                                            {xp0 - Lr * sigma0, 0}};
          if (mirror)
            for (ContourPoint& p : path) p.Y = Yr - p.Y;
          if (reverse) std::reverse(path.begin(), path.end());
          slot = FreeContour(slot, cs, v11, path);
        }
      } else {
        const double t1 = (0.04 + P11) / CosDeg(std::fabs(alpha));
        const double Wc = MinOf(cosAbs * (Ls - Li) - 0.005, cosAbs * t1);
        const double Wu = Wc / CosDeg(psi);
        if (std::fabs(Wu) < std::fabs(Lp)) {
          SetP(slot, 12, P3 - P11 - 0.005);
          if (p7 < 10) SetP(slot, 1, xp + (P11 + 0.005) / CosDeg(alpha));
          const int32_t next = slot + 1;
          Key(next) = Key(slot);
          SetP(next, 2, P(slot, 2));
          SetP(next, 11, P(slot, 11));
          SetP(next, 14, P(slot, 14));
          SetP(next, 1, endOfStep(Wu));
          SetP(next, 6, (90 - psi) / 1000);
          SetP(next, 7, 0.09);
          SetP(next, 12, Wc);
          slot = next;
        }
      }
    }
  }
  OpArg1 = static_cast<float>(slot);
}

}  // namespace btl_processings_detail

void WriteBtlProcessings() {
  using namespace btl_processings_detail;
  switch (VbRoundInt32(OpCode)) {
    case 1:
      WriteBlock();
      break;
    case 2:
      Notch(false);
      break;
    case 3:
      Notch(true);
      break;
    case 4:
      FreeContourFromRegisters(true);
      break;
    case 5:
      FreeContourFromRegisters(false);
      break;
    case 107:
      Lap();
      break;
    default:
      break;
  }
}

void ResetBtlProcessingsState() { DeferredBtlRecords = DeferredBtlRecordSlots{}; }

}  // namespace vovida
