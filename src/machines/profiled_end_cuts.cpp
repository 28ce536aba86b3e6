#include "machines/profiled_end_cuts.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/line_geometry.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "machines/machine_processing_build.h"
#include "machines/part_pre_conversion.h"
#include "machines/writers/operation_code_lines.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "state/machine_processing_list.h"

namespace vovida {

namespace profiled_end_cuts_detail {

// A cut face read from its sub-row.
struct Face {
  int32_t Row = 0;
  double X1 = 0, X2 = 0, Y2 = 0, Z1 = 0;
};

Face FaceOf(int32_t r) {
  const auto& t = ElementTable;
  return {r, t.X1[r], t.X2[r], t.Y2[r], t.Z1[r]};
}

// Appends a row of part `part` with every P column, Side and Flag at 0; 0 when the list is full.
int32_t NewRow(int32_t part, int32_t state) {
  if (!NextMachineListRow()) return 0;
  auto& L = MachineProcessingList;
  const int32_t r = MachineProcessingCount;
  L.P1[r] = 1, L.P2[r] = 0, L.P3[r] = 0, L.P4[r] = 0, L.P5[r] = 0, L.P6[r] = 0;
  L.P7[r] = 0, L.P8[r] = 0, L.P9[r] = 0, L.P10[r] = 0, L.P11[r] = 0;
  L.Side[r] = 0, L.Flag[r] = 0, L.Kind[r] = part, L.State[r] = state;
  return r;
}

void Put(int32_t r, double p2, double p3, double p4, double p5, double p6, double p8, double p9) {
  auto& L = MachineProcessingList;
  L.P2[r] = static_cast<float>(p2), L.P3[r] = static_cast<float>(p3), L.P4[r] = static_cast<float>(p4);
  L.P5[r] = static_cast<float>(p5), L.P6[r] = static_cast<float>(p6), L.P8[r] = static_cast<float>(p8);
  L.P9[r] = static_cast<float>(p9);
}

// The intersection (x along the axis, y) of the line through (x1, 0) at angle a1 with the line
// through (x2, 0) at a2; (0, 0) for parallel lines.
void Meet(double x1, double a1, double x2, double a2, double& x, double& y) {
  x = y = 0;
  int32_t parallel = 0;
  IntersectLinesByAngle(x1, 0.0, a1, x2, 0.0, a2, parallel, y, x);
}

double Raised(double a, double below) { return a < below ? a + 180 : a; }

// The crossing of the two faces of a turned double cut on the section's long edges.
struct Crossing {
  bool Found = false;
  double A = 0, B = 0;  // the section sizes across edges v..v+1 and v+1..v+2
  int32_t Side = 0;
  double l[4] = {0, 0, 0, 0}, m[4] = {0, 0, 0, 0};  // positions of the leading / other face on v..v+3
  double A1 = 0, B1 = 0, A2 = 0, B2 = 0;
};

Crossing FindCrossing(const double* c, const double* k, double secondAngle, double f, double g) {
  Crossing x;
  for (int v = 1; v <= 4; ++v) {
    const bool firstLeads = k[v] + 0.0001 > c[v] && c[v + 1] > k[v + 1] - 0.0001;
    const bool secondLeads = c[v] > k[v] - 0.0001 && k[v + 1] + 0.0001 > c[v + 1];
    if (!firstLeads && !secondLeads) continue;
    x.Found = true;
    static const int32_t Sides[5] = {0, 4, 3, 2, 1};
    x.A = v % 2 == 1 ? g : f;
    x.B = v % 2 == 1 ? f : g;
    x.Side = Sides[v];
    bool leadIsSecond = secondLeads;
    if (secondAngle < 0) leadIsSecond = !leadIsSecond;
    const double* L = leadIsSecond ? k : c;
    const double* M = leadIsSecond ? c : k;
    for (int i = 0; i < 4; ++i) x.l[i] = L[v + i], x.m[i] = M[v + i];
    x.A1 = 90 + AtnDeg((x.l[0] - x.l[1]) / x.A);
    x.B1 = 90 - AtnDeg((x.l[1] - x.l[2]) / x.B);
    x.A2 = 90 + AtnDeg((x.m[0] - x.m[1]) / x.A);
    x.B2 = 90 - AtnDeg((x.m[1] - x.m[2]) / x.B);
    return x;
  }
  return x;
}

class Converter {
 public:
  Converter(int32_t h, int32_t part, const MemberFrameArgs& m)
      : h_(h), part_(part), m_(m), type_(static_cast<int>(SettingsMatrix(5, 26))), f_(m.Width), g_(m.Height) {}

  void Run() {
    auto& t = ElementTable;
    const int32_t n = CollectProfiledCutRows(h_);
    for (int32_t k = 1; k <= n; ++k) {
      const int32_t r = t.Mark[k];
      if (t.SubCode[r] == 25 && std::fabs(t.X2[r]) >= 0.001 && t.X2[r] > 0) ++turnedFarFaces_;
    }
    if (type_ == 7 || type_ == 1) {
      OpArg9 = 10, OpArg1 = static_cast<float>(n), OpArg2 = static_cast<float>(g_), OpArg3 = static_cast<float>(f_);
      BuildMachineProcessingList();
    }
    bool pairedBefore = false;
    for (int32_t k = 1; k <= n; ++k) {
      const int32_t r = t.Mark[k];
      if (r <= 0) continue;
      int32_t nk = k + 1;
      while (nk <= n && t.Mark[nk] <= 0) ++nk;
      const int32_t next = nk <= n ? t.Mark[nk] : 0;
      const Face a = FaceOf(r);
      const bool wasPaired = pairedBefore;
      pairedBefore = false;
      if (t.SubCode[r] == 26) {
        if (next <= 0 || t.SubCode[next] != 27) continue;
        const Face b = FaceOf(next);
        if (std::fabs(a.X2) < 0.001 && std::fabs(b.X2) < 0.001) UprightDouble(a, b);
        else if (std::fabs(a.X2) >= 0.001 && std::fabs(b.X2) > 0.0001) TurnedDouble(a, b);
        else if (std::fabs(a.X2) >= 0.001) Lap(a, b);
      } else if (t.SubCode[r] == 25) {
        if (std::fabs(a.X2) >= 0.001) {
          TurnedSingle(a);
        } else if (!wasPaired && UprightMachine()) {
          const bool partner = next > 0 && t.SubCode[next] == 25 && std::fabs(t.X2[next]) < 0.001 &&
                               static_cast<double>(t.Y2[r]) * t.Y2[next] > 0.001;
          if (partner) {
            UprightPair(a, FaceOf(next));
            pairedBefore = true;
          } else {
            UprightSingle(a);
          }
        }
      }
    }
  }

 private:
  bool UprightMachine() const { return type_ == 1 || type_ == 3 || type_ == 4 || type_ == 7 || type_ == 8; }

  double Pos(const Face& face, int edge) const {
    return ProfiledFacePosition(face.X1, face.X2, face.Y2, g_, f_, edge);
  }

  // Upright double cut: one row, angles in degrees.
  void UprightDouble(const Face& a, const Face& b) {
    if (!UprightMachine()) return;
    const double s = -a.Y2, u = -b.Y2;
    double x = 0, y = 0;
    Meet(-a.Z1, s, -b.Z1, u, x, y);
    const int32_t r = NewRow(part_, 1);
    if (r == 0) return;
    if (type_ == 4) Put(r, 10, -90 - s, 90 + u, 100, -y, -x, 0);
    else if (s > 0 && u > 0) Put(r, 11, std::max(s, u) - 90, 90 - std::min(s, u), 100, -y, -x, 2);
    else Put(r, 11, std::max(s, u) + 90, -90 - std::min(s, u), 100, -y, -x, 0);
  }

  // Turned double cut.
  void TurnedDouble(const Face& a, const Face& b) {
    const int32_t r = NewRow(part_, 1);
    if (r == 0) return;
    double c[8], k[8];
    for (int i = 1; i <= 7; ++i) c[i] = Pos(a, i), k[i] = Pos(b, i);
    c[0] = k[0] = 0;
    if (type_ == 1 || type_ == 4 || type_ == 7 || type_ == 8) {
      const Crossing x = FindCrossing(c, k, b.X2, f_, g_);
      if (!x.Found) {
        // No edge pair crosses: the faces give no ridge, so the row appended for it goes again
        // rather than reaching the file as a cut of zeros.
        --MachineProcessingCount;
        return;
      }
      double W = AtnDeg(TanDeg(x.A1) / SinDeg(x.B1)), X = -AtnDeg(TanDeg(x.A2) / SinDeg(x.B2));
      double Y = x.B1, Z = x.B2, px = 0, py = 0;
      Meet(x.l[0], x.A1, x.m[0], x.A2, px, py);
      if (type_ == 4 || type_ == 7) {
        W = x.A1;
        Y = Raised(AtnDeg(TanDeg(x.B1) / SinDeg(x.A1)), 1);
        X = 180 - x.A2;
        Z = Raised(AtnDeg(TanDeg(x.B2) / SinDeg(X)), 1);
      }
      if (b.X2 > 0) {
        W = Raised(W, 1), X = Raised(X, 1);
        Put(r, 12, (180 - Y) / 1000, W / 1000, px, (180 - Z) / 1000, X / 1000, x.Side);
      } else {
        W = Raised(-W, 1), X = Raised(-X, 1);
        if (X > 179) X -= 180;
        if (X < 1) X = 1;
        Put(r, 13, Y / 1000, W / 1000, px, Z / 1000, X / 1000, x.Side);
      }
      MachineProcessingList.Side[r] = VbRoundInt32(-py * 10000);
      return;
    }
    // Machine types 2, 3, 5 and 6: the outer envelope of the two faces as one or two planes.
    double e[5];
    for (int i = 1; i <= 4; ++i) e[i] = b.X2 > 0 ? std::max(c[i], k[i]) : std::min(c[i], k[i]);
    auto plane = [&](int32_t row, double e1, double e2, double e3) {
      const double pa = 90 + AtnDeg((e1 - e2) / g_), pb = 90 + AtnDeg((e2 - e3) / f_);
      const double pc = AtnDeg(TanDeg(pb) / SinDeg(pa));
      Put(row, a.X2 > 0 ? 1 : 0, 0, pa / 1000, e3, (pc > 0 ? pc - 90 : pc + 90) / 1000, 0, 0);
    };
    const double rise = e[4] - e[3], fall = e[1] - e[2];
    if (std::fabs(rise - fall) < 0.001) {
      plane(r, e[1], e[2], e[3]);
    } else {
      const bool d0 = (rise > fall && a.X2 < 0) || (rise <= fall && a.X2 > 0);
      if (d0) plane(r, e[1], e[2], e[3]);
      else plane(r, e[2] + rise, e[2], e[3]);
      const int32_t r2 = NewRow(part_, 1);
      if (r2 == 0) return;
      if (d0) plane(r2, e[1], e[1] - rise, e[3]);
      else plane(r2, e[1], e[2], e[4] - fall);
    }
    if (type_ == 3) SawRows(c, k, b);
  }

  // The saw rows of a turned double cut on machine type 3.
  void SawRows(const double* c, const double* k, const Face& b) {
    const Crossing x = FindCrossing(c, k, b.X2, f_, g_);
    if (!x.Found) return;
    double W = AtnDeg(TanDeg(x.A1) / SinDeg(x.B1)), X = -AtnDeg(TanDeg(x.A2) / SinDeg(x.B2));
    const double Y = x.B1, Z = x.B2;
    double px = 0, py = 0;
    Meet(x.l[0], x.A1, x.m[0], x.A2, px, py);
    auto wrapped = [](int32_t s) { return s < 1 ? s + 4 : s; };
    auto saw = [&](double p2, double p3, double p4, double p5, double p6, double p8, int32_t p7) {
      const int32_t r = NewRow(part_, p7 == 1 ? -1 : 0);
      if (r == 0) return false;
      Put(r, p2, p3, p4, p5, p6, p8, 0);
      MachineProcessingList.P7[r] = static_cast<int16_t>(p7);
      return true;
    };
    if (b.X2 > 0) {
      if (MachineProcessingCount >= 1) MachineProcessingList.P2[MachineProcessingCount] = 12;
      W = Raised(W, 1), X = Raised(X, 1);
      if (!saw(6, 0, Y / 1000, x.l[1], (W - 90) / 1000, (x.A + py) / SinDeg(W) * 10000, wrapped(x.Side - 2))) return;
      saw(6, 0, Z / 1000, x.l[1], (X - 90) / 1000, -py / SinDeg(X) * 10000, x.Side);
      return;
    }
    W = Raised(-W, 1), X = Raised(-X, 1);
    for (int i = 0; i <= 3; ++i) {
      const double hh = (-py / SinDeg(W)) * CosDeg(180 - Y) / TanDeg(W);
      const double p3 = hh + i * x.B / 3;
      if (!saw(5, p3, Y / 1000, x.l[1] - p3 / TanDeg(Y), (90 - W) / 1000, (x.A + py) / SinDeg(W), wrapped(x.Side - 2)))
        return;
    }
    for (int i = 0; i <= 3; ++i) {
      const double hh = (-py / SinDeg(X)) * CosDeg(180 - Z) / TanDeg(X);
      const double p3 = hh + i * x.B / 3;
      if (!saw(5, p3, (180 - Z) / 1000, x.m[3] + p3 / TanDeg(Z), (90 - X) / 1000, -py / SinDeg(X), x.Side)) return;
    }
  }

  // A turned first face with an upright second face: a lap from the face to the member's end.
  void Lap(const Face& a, const Face& b) {
    const int32_t r = NewRow(part_, 1);
    if (r == 0) return;
    const double length = ElementTable.Z1[h_ - 3];
    const double x0 = a.X1, x1 = a.X2 < 0 ? 0 : length;
    auto& L = MachineProcessingList;
    L.P1[r] = 305;
    Put(r, 0, 0, 0, std::min(x0, x1), f_, std::fabs(x0 - x1), b.Y2 < 0 ? g_ - b.Z1 : b.Z1);
    L.Side[r] = b.Y2 < 0 ? 3 : 4;
  }

  // Two upright single faces leaning the same way: one row for the pair, angles in degrees.
  void UprightPair(const Face& a, const Face& b) {
    const double s = -a.Y2, u = -b.Y2;
    double x = 0, y = 0;
    Meet(-a.Z1, s, -b.Z1, u, x, y);
    const int32_t r = NewRow(part_, 1);
    if (r == 0) return;
    if (s < 0 && u < 0) {
      Put(r, 10, -90 - std::min(s, u), 90 + std::max(s, u), 100, -y, -x, 0);
      MachineProcessingList.P7[r] = 1;
    } else {
      Put(r, 10, 90 - std::min(s, u), std::max(s, u) - 90, 100, -y, g_ + x, 2);
    }
  }

  // One upright single face, angles in degrees.
  void UprightSingle(const Face& a) {
    const double s = -a.Y2, z = -a.Z1;
    double p2 = 0, p4 = 0, p8 = 0;
    if (s > 90) p2 = 14, p4 = s - 90, p8 = z;
    else if (s > 0) p2 = 15, p4 = 90 - s, p8 = -z;
    else if (s > -90) {
      if (!(z > -(g_ - 0.0001))) return;
      p2 = 10, p4 = 90 + s, p8 = -z;
    } else p2 = 11, p4 = -90 - s, p8 = -z;
    const int32_t r = NewRow(part_, 1);
    if (r == 0) return;
    Put(r, p2, 0, p4, 100, 0, p8, 0);
  }

  // One turned single face, angles in degrees / 1000.
  void TurnedSingle(const Face& face) {
    const double alpha = face.X2, beta = face.Y2;
    const double q = SinDeg(-beta) / TanDeg(-alpha);
    const bool far = alpha > 0;
    double c = 90;
    if (std::fabs(q) >= 0.0001) c = far ? -AtnDeg(1 / q) : AtnDeg(1 / q);
    const double a = far ? beta : 180 + beta, b = far ? 180 - alpha : -alpha;
    const bool signedBevel = type_ == 2 || type_ == 3 || type_ == 5 || type_ == 7;
    const double p6 = signedBevel && c <= 0 ? (-90 - c) / 1000 : (90 - c) / 1000;
    const int32_t r = NewRow(part_, 1);
    if (r == 0) return;
    Put(r, far ? 1 : 0, 0, a / 1000, face.X1 + EndCutTerm(a, g_) - EndCutTerm(b, f_), p6, 0, 0);
    if (far) RidgeCutBack(face, r, a, b);
  }

  // The ridge cut-back of a rafter whose one turned far-end face is plumb at the member's end.
  void RidgeCutBack(const Face& face, int32_t row, double a, double b) {
    const double v = RidgeCutBackSetting();
    const double length = ElementTable.Z1[h_ - 3];
    if (ElementTable.Kind[h_] != 10 || turnedFarFaces_ != 1 || !(v > 0.1) || std::fabs(b - 90) >= 0.1 ||
        std::fabs(face.X1 - length) >= 0.001)
      return;
    const double k = EndCutTerm(a, g_);
    const auto& w = MemberFrame;
    OpCode = 2, OpArg1 = static_cast<float>(h_), OpArg2 = 0;
    OpPoint1X = m_.A1X, OpPoint1Y = m_.A1Y, OpPoint1Z = m_.A1Z;
    OpPoint2X = m_.B1X, OpPoint2Y = m_.B1Y, OpPoint2Z = CutPoint.X1;
    OpPoint3X = static_cast<float>(m_.D1X + k * w.WX), OpPoint3Y = static_cast<float>(m_.D1Y + k * w.WY);
    OpPoint3Z = static_cast<float>(CutPoint.Y2 + k * w.WZ);
    if (std::hypot(OpPoint2X - OpPoint3X, OpPoint2Y - OpPoint3Y) >= 0.001) return;
    OpPoint4X = std::min(m_.Width, m_.Height);
    WriteOperationCodeLines();
    if (OpArg2 == 1) MachineProcessingList.P5[row] -= static_cast<float>(std::fabs((v / 1000) / SinDeg(a)));
  }

  int32_t h_, part_;
  const MemberFrameArgs& m_;
  int type_;
  double f_, g_;
  int32_t turnedFarFaces_ = 0;
};

}  // namespace profiled_end_cuts_detail

double ProfiledFacePosition(double x, double alpha, double beta, double g, double f, int edge) {
  const double side = TanDeg(90 - beta) * g, plan = TanDeg(90 - alpha) * f;
  switch ((edge - 1) % 4 + 1) {
    case 1: return x;
    case 2: return x + side;
    case 3: return x + side + plan;
    default: return x + plan;
  }
}

int32_t CollectProfiledCutRows(int32_t h) {
  auto& t = ElementTable;
  int32_t n = 0;
  if (t.IsRef(static_cast<int64_t>(h) + 7)) {
    int32_t r = t.Owner[h + 7];
    for (int32_t step = 0; step < 2000; ++step) {
      if (r < 4 || !t.IsRef(r) || static_cast<int64_t>(r) + t.Kind[r] != h) break;
      const int32_t code = t.SubCode[r];
      if (code >= 25 && code <= 27 && t.State[r] >= -2 && n < SpareListBase) t.Mark[++n] = r;
      r = t.Owner[r];
    }
  }
  PartListCount = n;
  return n;
}

void ConvertProfiledEndCuts(int32_t h, int32_t part, const MemberFrameArgs& m) {
  profiled_end_cuts_detail::Converter(h, part, m).Run();
}

}  // namespace vovida
