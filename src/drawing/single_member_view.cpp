#include "drawing/single_member_view.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/member_contacts.h"
#include "drawing/member_detail.h"
#include "drawing/drawing_window.h"
#include "drawing/members_labelled.h"
#include "drawing/redraw.h"
#include "model/text_blocks.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"
#include "geometry/apply_processing.h"
#include "geometry/member_frame.h"
#include "geometry/upcalls.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/picture_registers.h"
#include "state/selection.h"
#include "state/work_registers.h"

namespace vovida {

namespace single_member_view {

struct UW {
  double u = 0, w = 0;
};

// The view of the reference member: P1, the turned and unturned directions, the slope.
struct View {
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
  double L = 0, beta = 0, alpha = 0, b = 0, h = 0;
  UW At(double x, double y, double z) const {
    return {(x - x1) * CosDeg(-beta) + (y - y1) * SinDeg(-beta), -z};
  }
};

// The eight projected segments of a shown member (start and end of each).
struct Segments {
  UW s[9], e[9];
  double depth[9] = {0};
};

// A drawing row of the single-member view (y is the height, i.e. -w).
void Mark(int kind, double u, double y, double angle, double z1, double x2 = 0, double y2 = 0, double z2 = 0,
          int style = 8) {
  AppendRecord(static_cast<float>(z1), static_cast<float>(z2), static_cast<float>(u), static_cast<float>(y),
               static_cast<float>(x2), static_cast<float>(y2), static_cast<float>(angle), static_cast<float>(style),
               static_cast<float>(kind), 1);
}

void Dimension(const UW& a, const UW& b, double value, double angle) {
  AppendRecord(static_cast<float>(value), 0, static_cast<float>(a.u), static_cast<float>(-a.w), static_cast<float>(b.u),
               static_cast<float>(-b.w), static_cast<float>(angle), 8, 226, 1);
}

// An outline row of a shown member in view coordinates.
void Outline(const UW& a, const UW& b, int32_t subCode, int32_t kind) {
  EditStepOps(a.u, a.w, b.u, b.w, subCode, kind, 0, 0);
}

bool Differ(const UW& a, const UW& b) { return std::fabs(a.u - b.u) > 0.00001 || std::fabs(a.w - b.w) > 0.00001; }

// An angle as "###.00" followed by the degree sign (below 1 without a leading zero).
std::string FixedAngle(double a) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.2f", a);
  std::string s(buf);
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  return s + "\u00b0";
}

// A text of one or two lines into the upper zone at (u, w + offset), the height stored negated.
void Text(const std::string& line0, double u, double w, const std::string& line1 = {}) {
  if (TextLines.size() < 8) TextLines.resize(8);
  for (size_t k = 0; k < 8; ++k) TextLines[k].clear();
  TextLines[0] = line0;
  TextLines[1] = line1;
  TextOption = 0;
  OpArg8 = 4711;
  float a1 = static_cast<float>(u), a2 = static_cast<float>(w), a3 = 0, a4 = 8, a5 = 0, a6 = 0, a7 = 0, a8 = 0;
  TextRecordOps(a1, a2, a3, a4, a5, a6, a7, a8, 1);
  OpArg8 = 0;
}

// The eight segments of a member whose ends are its cut records: its four long edges from the
// frame, an end cut once taken from the end-cut corners instead. True when an end is cut more than
// once (that end is then drawn square from the frame).
bool ProcessingBuiltSegments(int32_t m, const View& v, Segments& sg) {
  MemberFrameArgs f;
  f.Row = m;
  GetMemberFrame(f);
  struct P {
    double x, y, z;
  };
  // Near and far corners of edges 1 to 4 as the frame gives them.
  P nearC[5] = {{}, {f.A0X, f.A0Y, f.A0Z}, {f.B0X, f.B0Y, CutPoint.Y1}, {f.C0X, f.C0Y, CutPoint.Z1},
                {f.D0X, f.D0Y, CutPoint.Z2}};
  P farC[5] = {{}, {f.A1X, f.A1Y, f.A1Z}, {f.B1X, f.B1Y, CutPoint.X1}, {f.C1X, f.C1Y, CutPoint.X2},
               {f.D1X, f.D1Y, CutPoint.Y2}};
  const double wx = MemberFrame.WX, wy = MemberFrame.WY, wz = MemberFrame.WZ;
  ApplyProcessingToMarked(m, 0, 0, 0, 0, 0, 51);
  const bool twice = WorkLong19 > 0 || WorkLong21 > 0;
  if (WorkLong19 == 0) {
    nearC[1] = {OpPoint1X, OpPoint1Y, OpPoint1Z};
    nearC[3] = {OpPoint2X, OpPoint2Y, OpPoint2Z};
    nearC[4] = {OpPoint3X, OpPoint3Y, OpPoint3Z};
    nearC[2] = {OpPoint4X, OpPoint4Y, OpPoint4Z};
  }
  if (WorkLong21 == 0) {
    farC[1] = {OpPoint5X, OpPoint5Y, OpPoint5Z};
    farC[3] = {OpPoint6X, OpPoint6Y, OpPoint6Z};
    farC[4] = {OpPoint7X, OpPoint7Y, OpPoint7Z};
    farC[2] = {OpPoint8X, OpPoint8Y, OpPoint8Z};
  }
  const P seg[9][2] = {{},
                       {nearC[1], farC[1]},
                       {farC[1], farC[2]},
                       {farC[2], nearC[2]},
                       {nearC[2], nearC[1]},
                       {nearC[3], farC[3]},
                       {farC[3], farC[4]},
                       {farC[4], nearC[4]},
                       {nearC[4], nearC[3]}};
  for (int k = 1; k <= 8; ++k) {
    const P& a = seg[k][0];
    const P& b = seg[k][1];
    sg.s[k] = v.At(a.x, a.y, a.z);
    sg.e[k] = v.At(b.x, b.y, b.z);
    sg.depth[k] = (f.A0X - a.x) * wx + (f.A0Y - a.y) * wy + (f.A0Z - a.z) * wz;
  }
  return twice;
}

}  // namespace single_member_view

using namespace single_member_view;

void DrawSingleMemberView() {
  auto& t = ElementTable;
  if (RecordList.Count < 1 || RecordList.C.size() < 2) return;
  int32_t r = RecordList.C[1];
  if (!t.IsRef(static_cast<int64_t>(r) + 7)) return;
  const int32_t firstKind = t.Kind[static_cast<size_t>(r)];
  if (firstKind >= 150 && firstKind <= 153) {
    DrawMemberDetail(r - 7);
    return;
  }
  up::EnterWorkOverlay(1);
  InsertMode = 11;
  WindowMode = 30;
  if (firstKind == 145 && t.Param[static_cast<size_t>(r)] == 170) {
    const int32_t o = t.Owner[static_cast<size_t>(r) + 1];
    if (t.IsRef(static_cast<int64_t>(o) + 2) && t.Owner[static_cast<size_t>(o) + 2] == r) r = o;
  }
  if (t.Kind[static_cast<size_t>(r) + 1] != -1 || t.Kind[static_cast<size_t>(r)] == 145 || t.State[static_cast<size_t>(r)] < -2) {
    platform::MsgBox(UiText[1977], platform::MbOk | platform::MbWarning, UiText[1198]);
    return;
  }
  WorkLong19 = WorkLong21 = 0;
  MemberFrameArgs f;
  f.Row = r;
  GetMemberFrame(f);
  View v;
  v.x1 = f.A0X, v.y1 = f.A0Y, v.z1 = f.A0Z, v.x2 = f.A1X, v.y2 = f.A1Y, v.z2 = f.A1Z;
  v.b = f.Width, v.h = f.Height;
  v.L = PointDistance(v.x1, v.y1, v.x2, v.y2);
  const double beta0 = v.L < 0.001 ? SegmentAngle(v.x1, v.y1, f.C0X, f.C0Y) : SegmentAngle(v.x1, v.y1, v.x2, v.y2);
  v.beta = beta0 + SingleMemberViewAngle;
  v.alpha = std::fabs(SegmentAngle(0.0, -v.z1, v.L, -v.z2));
  const double ca = CosDeg(v.alpha), sa = SinDeg(v.alpha);
  const bool front = SingleMemberViewAngle == 0;
  const bool back = SingleMemberViewAngle == 180 || SingleMemberViewAngle == -180;

  // The members of the floor plan that may touch a shown member.
  std::vector<ContactSlot> contacts = CollectContactCandidates(r);
  ContactView cv;
  cv.x1 = v.x1, cv.y1 = v.y1, cv.z1 = v.z1, cv.x2 = v.x2, cv.y2 = v.y2, cv.z2 = v.z2;
  cv.L = v.L, cv.beta0 = beta0, cv.alpha = v.alpha, cv.reference = r, cv.viewAngle = SingleMemberViewAngle;

  double e1 = 0, L1 = 0;
  bool startOne = false, startTwo = false, farOne = false, farTwo = false, footnote = false;
  bool cutTwice = false;
  for (int32_t i = 1; i <= RecordList.Count && i < static_cast<int32_t>(RecordList.C.size()); ++i) {
    const int32_t m = RecordList.C[static_cast<size_t>(i)];
    if (m <= 0 || !t.IsRef(static_cast<int64_t>(m) + 7)) continue;
    const size_t mi = static_cast<size_t>(m);
    if (t.State[mi] < -2 || t.Kind[mi + 1] != -1 || t.Kind[mi] == 145 ||
        std::fabs(t.Angle[mi] - t.Angle[static_cast<size_t>(RecordList.C[1])]) >= 0.001f)
      continue;
    const int32_t kind = t.Kind[mi];
    const bool kindOk = kind == 10 || kind == 20 || kind == 30 || kind == 40 || kind == 50 || kind == 60 || kind == 70 ||
                        kind == 120 || kind == 170 || kind == 171;
    const auto along = [&](double x, double y) { return (x - v.x1) * CosDeg(-beta0) + (y - v.y1) * SinDeg(-beta0); };
    const double gamma = SegmentAngle(along(t.X1[mi], t.Y1[mi]), -static_cast<double>(t.Z1[mi]), along(t.X2[mi], t.Y2[mi]),
                                      -static_cast<double>(t.Z2[mi]));
    const bool sameSlope = std::fabs(gamma - v.alpha) < 0.001 || std::fabs(gamma - v.alpha - 180) < 0.001 ||
                           std::fabs(gamma - v.alpha + 180) < 0.001;
    if (!sameSlope || !kindOk) continue;

    Segments sg;
    if (m > 6 && t.Kind[mi - 6] == 271) {
      if (ProcessingBuiltSegments(m, v, sg)) cutTwice = true;
    } else {
      // Row m + k - 1, first to second point (reversed with Param).
      for (int k = 1; k <= 8; ++k) {
        const size_t row = mi + static_cast<size_t>(k) - 1;
        UW a = v.At(t.X1[row], t.Y1[row], t.Z1[row]), b = v.At(t.X2[row], t.Y2[row], t.Z2[row]);
        if (t.Param[row] != 0) std::swap(a, b);
        sg.s[k] = a, sg.e[k] = b;
      }
    }
    const int32_t sub = t.SubCode[mi];

    // Marks of the first member (the reference) and of the others.
    if (i == 1) {
      const UW& s1 = sg.s[1];
      const UW& en1 = sg.e[1];
      if (front || back) {
        const double sign = front ? 1 : -1;
        Mark(229, s1.u, -s1.w, sign * v.alpha, 0, v.x2, v.y2, 0, 4);
        if (back) WorkLong7 = t.Count;
        if (v.alpha > 0.001) {
          const double len = front ? en1.u * ca + (s1.w - en1.w) * sa : -en1.u * ca - (en1.w - s1.w) * sa;
          Mark(front ? 215 : 216, en1.u, -en1.w, sign * v.alpha, len, 0, 1);
          Mark(front ? 209 : 210, s1.u, -(s1.w + en1.w) / 2, v.alpha, v.alpha);
          e1 = en1.u;
        } else {
          Mark(front ? 227 : 228, en1.u, -en1.w, sign * v.alpha, sign * en1.u, 0, 800, WorkLong7);
        }
        // The cross-section sketch with its two dimensions.
        const double d = std::hypot(en1.u, en1.w) / 10 + 0.1;
        const UW O{sign * d * ca, s1.w + d * sa};
        const UW A{O.u + sign * v.b * ca, O.w + v.b * sa};
        const UW B{O.u - sign * v.h * sa, O.w + v.h * ca};
        const UW C{O.u + sign * v.b * ca - sign * v.h * sa, O.w + v.b * sa + v.h * ca};
        Dimension(A, O, v.b, sign * v.alpha);
        if (v.alpha > 0.001 || back) Dimension(O, B, v.h, v.alpha - 90);
        else Dimension(A, C, v.h, 90);
        Outline(A, O, sub, kind);
        Outline(O, B, sub, kind);
        Outline(B, C, sub, kind);
        Outline(C, A, sub, kind);
      }
      L1 = ca != 0 ? en1.u / ca : 0;
    } else if (ca != 0) {
      const UW& s1 = sg.s[1];
      const UW& en1 = sg.e[1];
      if (std::fabs(s1.u) > 0.001) {
        if (front) {
          Mark(215, s1.u, -s1.w, v.alpha, s1.u / ca, 0, 1);
          Mark(216, s1.u, -s1.w, v.alpha, L1 - s1.u / ca, 0, 1);
        } else if (back) {
          Mark(216, s1.u, -s1.w, -v.alpha, -s1.u / ca, 0, 1);
        }
      }
      if (std::fabs(en1.u - e1) > 0.001) {
        if (front) Mark(215, en1.u, -en1.w, v.alpha, en1.u / ca, 0, 1);
        else if (back) Mark(216, en1.u, -en1.w, -v.alpha, -en1.u / ca, 0, 1);
      }
    }

    // End cuts and end faces, in the front view.
    if (front) {
      const double o = i == 1 ? 0.2 : 0;
      const auto angles = [&](double B, double S, double u, double w, bool& one, bool& two) {
        if (!one && ((B > 0.01 && S < 0.01) || (B < 0.01 && S > 0.01))) {
          one = true;
          Text(FixedAngle(B > 0.01 ? B : S), u, w);
        }
        if (!two && B > 0.01 && S > 0.01) {
          two = true;
          const double B2 = std::fabs(AtnDeg(TanDeg(B) * CosDeg(S))), S2 = std::fabs(AtnDeg(TanDeg(S) * CosDeg(B)));
          Text(UiText[1978] + FixedAngle(S) + "(" + FixedAngle(S2) + ")", u, w, UiText[1979] + FixedAngle(B) + "(" + FixedAngle(B2) + ")");
        }
      };
      if (Differ(sg.e[8], sg.s[5])) {
        Dimension(sg.s[1], sg.e[8], std::hypot(sg.s[1].u - sg.e[8].u, sg.s[1].w - sg.e[8].w),
                  SegmentAngle(sg.s[1].u, sg.s[1].w, sg.e[8].u, sg.e[8].w));
      } else if (ca != 0 && v.b > 0 && v.h > 0) {
        const double B = std::fabs(AtnDeg(((sg.s[1].u - sg.e[3].u) / ca) / v.b));
        const double S = std::fabs(AtnDeg(((sg.s[1].u - sg.s[5].u) / ca + v.h * TanDeg(v.alpha)) / v.h));
        angles(B, S, sg.s[1].u, sg.s[1].w + 0.3 + o, startOne, startTwo);
      }
      if (Differ(sg.s[6], sg.e[5])) {
        Dimension(sg.e[1], sg.e[6], std::hypot(sg.e[1].u - sg.e[6].u, sg.e[1].w - sg.e[6].w),
                  SegmentAngle(sg.e[1].u, sg.e[1].w, sg.e[6].u, sg.e[6].w));
      } else if (ca != 0 && v.b > 0 && v.h > 0) {
        const double B = std::fabs(AtnDeg(((sg.e[1].u - sg.s[3].u) / ca) / v.b));
        const double S = std::fabs(AtnDeg(((sg.e[1].u - sg.e[5].u) / ca + v.h * TanDeg(v.alpha)) / v.h));
        angles(B, S, sg.e[1].u, sg.e[1].w + 0.3 - o, farOne, farTwo);
      }
      if ((startOne || startTwo || farOne || farTwo) && !footnote) {
        footnote = true;
        Text(UiText[1980], sg.s[1].u, sg.s[1].w + 0.8);
      }
    }

    // The member's outline.
    for (int k = 1; k <= 8; ++k) Outline(sg.s[k], sg.e[k], sub, kind);
    Outline(sg.s[1], sg.e[8], sub, kind);
    Outline(sg.e[3], sg.s[8], sub, kind);
    if (Differ(sg.e[8], sg.s[5])) {
      Outline(sg.e[8], sg.s[5], sub, kind);
      Outline(sg.s[8], sg.e[7], sub, kind);
      Outline(sg.s[5], sg.e[7], sub, kind);
    }
    if (Differ(sg.e[6], sg.s[7])) {
      Outline(sg.s[3], sg.s[6], sub, kind);
      Outline(sg.e[1], sg.e[6], sub, kind);
      Outline(sg.e[6], sg.e[5], sub, kind);
      Outline(sg.s[6], sg.s[7], sub, kind);
      Outline(sg.e[5], sg.s[7], sub, kind);
    } else {
      Outline(sg.s[3], sg.e[6], sub, kind);
      Outline(sg.e[1], sg.s[6], sub, kind);
    }

    // Where members of the floor plan touch it.
    DrawMemberContacts(cv, contacts, m, i == 1);
  }
  DrawMembersLabelled();
  const int32_t ov = CurrentOverlay;
  if (OverlayTableColumns::IsOverlay(ov))
    Redraw(OverlayTable.ViewX1[static_cast<size_t>(ov)], OverlayTable.ViewY1[static_cast<size_t>(ov)],
           OverlayTable.ViewX2[static_cast<size_t>(ov)], OverlayTable.ViewY2[static_cast<size_t>(ov)], ov);
  if (forms::Zeichnung1* w = ActiveDrawingWindow()) {
    w->dreh_draw();
    const float W = w->Width();
    w->pic_3d_l.SetLeft(W - 1210);
    w->pic_3d_ll.SetLeft(W - 1015);
    w->pic_3d_rr.SetLeft(W - 685);
    w->pic_3d_r.SetLeft(W - 355);
    for (platform::PictureBox* p : {&w->pic_3d_l, &w->pic_3d_ll, &w->pic_3d_rr, &w->pic_3d_r}) p->SetVisible(true);
    w->picFüll.SetLeft(W - 1525);
    w->picFüll.SetVisible(false);
    w->picFac.SetLeft(W - 1825);
  }
  // An end cut more than once is drawn square above; say so once.
  if (cutTwice)
    platform::MsgBox("Mindestens ein Abschnitt ist in 2 Richtungen geschnitten und wird hier nicht richtig "
                     "dargestelllt. Bitte im 'Einzelstab' anschauen.",
                     platform::MbOk | platform::MbWarning, "Einzelbild");
}

}  // namespace vovida
