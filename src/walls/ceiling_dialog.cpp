#include "walls/ceiling_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/profile_marks.h"
#include "drawing/upcalls.h"
#include "drawing/view_redraw.h"
#include "geometry/base_lines.h"
#include "geometry/member_frame.h"
#include "geometry/point_buffer.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/length_text.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "model/text_blocks.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/message_box.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/element_input_registers.h"
#include "state/element_polygon.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "state/roof_plan_state.h"
#include "state/segment_buffers.h"
#include "state/wall_creation_state.h"
#include "state/work_registers.h"
#include "walls/build_up_dialog.h"
#include "walls/ceiling_element.h"

namespace vovida {
namespace ceiling_dialog {

const std::string& T(int n) { return UiText[static_cast<size_t>(n)]; }

int32_t Tool() { return RoofPlanTool == 26 ? 40 : 41; }

// A direction brought into -179.999 .. 180.001.
double Folded(double a) {
  while (a <= -179.999) a += 360;
  while (a > 180.001) a -= 360;
  return a;
}

// A typed plain number (decimal comma allowed); empty or unreadable text is 0.
double PlainNumber(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  const size_t b = text.find_first_not_of(" \t");
  if (b == std::string::npos) return 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str() + b, &end);
  return std::isfinite(v) ? v : 0;
}

std::string Shown(double v) { return NumberText(RoundToDisplayUnit(v)); }

// The storey of a member head from its code: the hundreds of the last three digits, with 1 and 2
// exchanged as the codes store them.
int32_t MemberStorey(int32_t code) {
  const int32_t s = (std::abs(code) % 1000) / 100;
  return s == 1 ? 2 : s == 2 ? 1 : s;
}

template <class Fn>
void WalkMemberChainRows(int32_t o, Fn&& fn) {
  if (!OverlayTableColumns::IsOverlay(o)) return;
  WalkChain(OverlayTable.MemberChainHead[static_cast<size_t>(o)], OverlayTable.MemberChainTail[static_cast<size_t>(o)], fn);
}
template <class Fn>
void WalkLineChainRows(int32_t o, Fn&& fn) {
  if (!OverlayTableColumns::IsOverlay(o)) return;
  WalkChain(OverlayTable.LineChainLast[static_cast<size_t>(o)], OverlayTable.LineChainFirst[static_cast<size_t>(o)], fn);
}

bool LiveHead(int32_t r) {
  const auto& t = ElementTable;
  return t.IsRef(r) && t.IsRef(r + 1) && r + 1 <= t.Count && t.State[r] > 0 && t.Kind[r + 1] == -1;
}

}  // namespace ceiling_dialog

using namespace ceiling_dialog;

double OutlineTurnSum(int32_t n) {
  const auto& b = OutlineBuffer;
  double o = 0;
  for (int32_t k = 2; k <= n && k < static_cast<int32_t>(b.X.size()); ++k)
    o += (b.Y[static_cast<size_t>(k - 1)] + b.Y[static_cast<size_t>(k)]) / 2.0 *
         (b.X[static_cast<size_t>(k)] - b.X[static_cast<size_t>(k - 1)]);
  return o;
}

namespace forms {

frmDecke::frmDecke() : Form("frmDecke") {
  SetBorderStyle(4);
  Move(0, 0, 3100, 6700);
  Frame1.Move(60, 60, 2900, 1000);
  for (int16_t i = 0; i < 3; ++i) Option1.Add(i).Move(100, 220 + 240 * i, 2600, 240);
  Command1.Move(60, 1100, 2900, 330);
  Frame2.Move(60, 1470, 2900, 560);
  Label1.Move(1500, 240, 1300, 240);
  Frame3.Move(60, 2070, 2900, 800);
  for (int16_t i = 0; i < 2; ++i) Option3.Add(i).Move(1500, 220 + 240 * i, 1300, 240);
  Frame4.Move(60, 60, 2900, 1300);
  for (int16_t i = 0; i < 2; ++i) Option2.Add(i).Move(100, 220 + 240 * i, 2600, 240);
  chKPunktweise.Move(100, 700, 2600, 240);
  Command2.Move(100, 950, 2600, 300);
  Frame5.Move(60, 2910, 2900, 1450);
  Picture2.Move(100, 220, 1600, 1000);
  Label5.Move(1750, 700, 1100, 480);
  Label4.Move(2600, 300, 200, 240);
  for (int16_t i = 0; i < 4; ++i) Text1.Add(i);
  Text1[0].Move(160, 1710, 1300, 285);
  Text1[1].Move(160, 2310, 1300, 285);
  Text1[2].SetVisible(false);
  Text1[3].Move(1900, 3150, 650, 285);
  Picture1.Move(60, 4410, 2900, 2000);
  Combo1.Move(1500, 1600, 1350, 315);
  Combo1.SetStyle(2);
  Command3.Move(1500, 60, 1350, 300);
  for (int16_t i = 0; i < 2; ++i) Text2.Add(i).Move(0, 0, 450, 240);
  Option1.Bind([this](platform::OptionButton& o, int16_t i) { o.OnClick = [this, i] { Option1_Click(i); }; });
  Option2.Bind([this](platform::OptionButton& o, int16_t i) { o.OnClick = [this, i] { Option2_Click(i); }; });
  Option3.Bind([this](platform::OptionButton& o, int16_t i) { o.OnClick = [this, i] { Option3_Click(i); }; });
  Text1.Bind([this](platform::TextBox& b, int16_t i) {
    b.OnChange = [this, i] { Text1_Change(i); };
    b.OnGotFocus = [this, i] { Text1_GotFocus(i); };
    b.OnKeyUp = [this, i](int16_t& key, int16_t) { Text1_KeyUp(i, key); };
  });
  Text2.Bind([this](platform::TextBox& b, int16_t i) {
    b.OnChange = [this, i] { Text2_Change(i); };
    b.OnGotFocus = [this, i] { Text2_GotFocus(i); };
  });
  chKPunktweise.OnClick = [this] { chKPunktweise_Click(); };
  Combo1.OnClick = [this] { Combo1_Click(); };
  Picture2.OnMouseUp = [this](int16_t, int16_t, float x, float y) { Picture2_MouseUp(x, y); };
  Command1.OnClick = [this] { Command1_Click(); };
  Command2.OnClick = [this] { Command2_Click(); };
  Command3.OnClick = [this] { Command3_Click(); };
}

bool frmDecke::Ceilings() const { return RoofPlanTool == 26; }
bool frmDecke::BottomEdge() const { return Option3[1].Value(); }
int32_t frmDecke::InputKind() const {
  for (int16_t i = 0; i < 3; ++i)
    if (Option1[i].Value()) return i;
  return 0;
}

void frmDecke::StoreChoice(int32_t units) {
  MemberProfileTable(3, Tool()) = static_cast<float>(CurrentStorey * 100 + (BottomEdge() ? 10 : 0) + units);
  CeilingBottomEdge = BottomEdge();
}

double frmDecke::TypedLength(const std::string& text) const {
  if (FeetInchDisplay()) return ParseUserNumber(text);
  return PlainNumber(text) * UnitFactor;
}

std::string frmDecke::ShownLength(double metres) const {
  if (FeetInchDisplay()) return FormatFeetInch(static_cast<float>(metres));
  return NumberText(VbRound(metres / UnitFactor * 1000) / 1000);
}

void frmDecke::Form_Load() {
  if (DialogOpenFlag != 0) return;
  up::ApplyWindowColourScheme(*this);
  Picture1.SetBackColor(BackColor());
  Picture2.SetBackColor(BackColor());
  const bool ceilings = Ceilings();
  const int32_t t = Tool();
  Frame1.SetCaption(T(1915));
  Option1[0].SetCaption(T(1089));
  Option1[1].SetCaption(T(3635));
  Option1[2].SetCaption("1 RZ");
  Command1.SetCaption(T(3634));
  Frame2.SetCaption(T(3632));
  Label1.SetCaption(T(3633));
  Option3[0].SetCaption(T(3631));
  Option3[1].SetCaption(T(3639));
  Frame4.SetCaption(T(1167));
  Option2[0].SetCaption(T(3629));
  Option2[1].SetCaption(T(3628));
  chKPunktweise.SetCaption("Punktweise");
  Command2.SetCaption(T(32));
  Frame5.SetCaption(T(4411));
  Label5.SetCaption(T(4412));
  Label4.SetCaption("°");
  Command3.SetCaption(T(4410));
  // The layer boxes 2 to 11 of the sketch; all hidden until the sketch places them.
  for (int16_t i = 2; i <= 11; ++i)
    if (!Text2.Exists(i)) Text2.Load(i);
  for (int16_t i = 0; i <= 11; ++i) Text2[i].SetVisible(false);
  Option1[2].SetVisible(false);
  if (ceilings) {
    SetCaption(T(3422));
    Frame3.SetCaption(T(4413));
    Frame5.SetVisible(true);
    Frame2.SetVisible(true);
    Frame4.SetVisible(false);
    Picture1.SetTop(4410);
  } else {
    SetCaption(T(4414));
    Command3.SetCaption(T(5276));
    Frame5.SetVisible(false);
    Frame2.SetVisible(false);
    Frame1.SetVisible(false);
    Command1.SetVisible(false);
    Frame4.SetVisible(true);
    Frame3.SetCaption(T(4415));
    Frame3.SetTop(1400);
    Picture1.SetTop(2500);
  }
  if (SettingsMatrix(6, 26) == 1) {
    Command1.SetCaption("Alle Raumzellen");
    Option1[2].SetVisible(ceilings);
  }
  Text1[1].SetText("");
  Picture1.SetHeight(2000);
  MemberProfileTool = t;
  OpCode = 4;
  CeilingOps();

  // The stored choices, set with the buttons switched off so that their clicks wait.
  const float c = MemberProfileTable(3, t);
  const int32_t s = VbRoundInt32(c / 100);
  const int32_t r = VbRoundInt32(c - 100.0f * s);
  for (auto* g : {&Option1, &Option2, &Option3}) g->ForEach([](platform::OptionButton& o, int16_t) { o.SetEnabled(false); });
  const int32_t units = r % 10, tens = r / 10;
  if ((r >= 0 && r <= 2) || (r >= 10 && r <= 12)) {
    Option3[static_cast<int16_t>(tens)].SetValue(true);
    if (ceilings) Option1[static_cast<int16_t>(units)].SetValue(true);
    else if (units <= 1) Option2[static_cast<int16_t>(units)].SetValue(true);
  }
  for (auto* g : {&Option1, &Option2, &Option3}) g->ForEach([](platform::OptionButton& o, int16_t) { o.SetEnabled(true); });
  CeilingBottomEdge = BottomEdge();

  if (ceilings) {
    Combo1.Clear();
    for (int n = 3875; n <= 3879; ++n) Combo1.AddItem(T(n));
    Combo1.SetVisible(true);
    if (CeilingType >= 0 && CeilingType < Combo1.ListCount()) Combo1.SetListIndex(CeilingType);
    if (s != CurrentStorey || CeilingThickness < 0.001f) {
      LoadCeilingDefaults();
      StoreChoice(units);
    }
    Text1[0].SetText(ShownLength(MemberProfileTable(1, t)));
    Text1[1].SetText(ShownLength(MemberProfileTable(2, t)));
    Text2[0].SetEnabled(false);
    Text2[0].SetText(ShownLength(CeilingThickness));
    Text2[0].SetEnabled(true);
    Text1[3].SetText(Shown(CeilingBeamDirection));
  } else {
    Combo1.SetVisible(false);
    Text1[1].SetText(Shown(MemberProfileTable(2, t)));
    const auto& tb = ElementTable;
    const int32_t mark = CurrentRefRecord;
    if (RoofElementThickness < 0.001f && mark > 0 && tb.IsRef(mark) && tb.Owner[mark] > 3 && tb.IsRef(tb.Owner[mark]) &&
        tb.State[tb.Owner[mark]] > 0) {
      ElementBaseLines b;
      if (base_lines_detail::ReadElementBaseLines(tb.Owner[mark], b)) {
        RoofElementThickness = static_cast<float>(b.Thickness);
        MemberProfileTable(2, t) = BottomEdge() ? -RoofElementThickness : 0.0f;
      }
    }
    Text2[0].SetEnabled(false);
    Text2[0].SetText(Shown(RoofElementThickness));
    Text2[0].SetEnabled(true);
    chKPunktweise.SetEnabled(false);
    chKPunktweise.SetValue(RoofElementPointwise != 0 ? 1 : 0);
    chKPunktweise.SetEnabled(true);
    Option2[RoofElementAllFaces != 0 ? 1 : 0].SetEnabled(false);
    Option2[RoofElementAllFaces != 0 ? 1 : 0].SetValue(true);
    Option2[RoofElementAllFaces != 0 ? 1 : 0].SetEnabled(true);
    chKPunktweise.SetVisible(RoofElementAllFaces == 0);
  }
  PointBuffer.Count = 0;
  PathPointCount = 0;
}

// The thickness and height of the storey's ceiling from its ties (top storey) or beams, else from
// the members of the oldest roof profile.
void frmDecke::LoadCeilingDefaults() {
  const auto& t = ElementTable;
  const bool top = CurrentStorey == UpperStoreyCount;
  const int32_t wanted = top ? 40 : 70;
  int32_t found = 0;
  WalkMemberChainRows(2, [&](int32_t r) {
    if (found == 0 && LiveHead(r) && t.Kind[r] == wanted && MemberStorey(t.Code[r]) == CurrentStorey) found = r;
    return found == 0;
  });
  if (found > 0) {
    MemberFrameArgs a;
    a.Row = found;
    GetMemberFrame(a);
    const double other = a.A0Z - a.Height * MemberFrame.UZ;
    CeilingThickness = a.Height;
    MemberProfileTable(2, 40) = static_cast<float>(BottomEdge() ? std::min<double>(a.A0Z, other) : std::max<double>(a.A0Z, other));
    return;
  }
  int32_t mark = 0;
  WalkLineChainRows(1, [&](int32_t r) {
    if (t.State[r] > 0 && t.Kind[r] == ElementKind::ProfileMark) mark = r;
    return true;
  });
  if (mark <= 3) return;
  const int32_t profile = VbRoundInt32(t.Z1[mark]);
  const bool single = UpperStoreyCount <= 1;
  const double low = StoreyHeights[static_cast<size_t>(std::clamp(CurrentStorey, 0, 9))] + 0.2;
  const double high = StoreyHeights[static_cast<size_t>(std::clamp(CurrentStorey + 1, 0, 9))] + 0.2;
  WalkMemberChainRows(profile, [&](int32_t r) {
    if (t.State[r] <= 0 || t.Kind[r] != 145 || !t.IsRef(r + 3)) return true;
    ElementBaseLines b;
    if (!base_lines_detail::ReadElementBaseLines(r, b)) return true;
    const bool tie = t.Param[r] == 40, beam = t.Param[r] == 70;
    const double mid = -(b.Ay + b.Cy) / 2;
    if (((top || single) && tie) || (!(top || single) && beam && mid > low && mid < high)) {
      CeilingThickness = static_cast<float>(b.Thickness);
      MemberProfileTable(2, 40) = BottomEdge() ? -b.Cy : -b.Ay;
      return false;
    }
    return true;
  });
}

void frmDecke::Form_KeyUp(int16_t& key, int16_t shift) { up::ShortcutKey(key, shift); }

void frmDecke::Option1_Click(int16_t i) {
  if (!Option1[i].Enabled()) return;
  StoreChoice(i);
  if (i == 2) up::ShowHint("Mitten in eine Raumzelle klicken", "", "", 0);
}

void frmDecke::Option2_Click(int16_t i) {
  if (!Option2[i].Enabled()) return;
  StoreChoice(i);
  chKPunktweise.SetVisible(i == 0);
  RoofElementAllFaces = i == 0 ? 0 : -1;
}

void frmDecke::Option3_Click(int16_t i) {
  if (!Option3[i].Enabled()) return;
  int32_t units = 0;
  if (Ceilings()) units = InputKind();
  else units = Option2[1].Value() ? 1 : 0;
  StoreChoice(units);
}

void frmDecke::chKPunktweise_Click() {
  if (!chKPunktweise.Enabled()) return;
  RoofElementPointwise = chKPunktweise.Value() == 1 ? -1 : 0;
  PointBuffer.Count = 0;
  HighlightCount = 0;
  PathPointCount = 0;
  RedrawView(1);
}

void frmDecke::Combo1_Click() {
  for (int n = 3875; n <= 3879; ++n)
    if (Combo1.Text() == T(n)) CeilingType = static_cast<int16_t>(n - 3875);
}

void frmDecke::Text1_Change(int16_t i) {
  if (i != 3) return;
  CeilingBeamDirection = static_cast<float>(PlainNumber(Text1[3].Text()));
  OpCode = 2;
  CeilingOps();
}

void frmDecke::Text1_GotFocus(int16_t i) {
  Text1[i].SetSelStart(0);
  Text1[i].SetSelLength(static_cast<int32_t>(Text1[i].Text().size()));
  if (i == 3) Label5.SetCaption(T(4416));
}

void frmDecke::Text1_KeyUp(int16_t i, int16_t key) {
  const int32_t t = Tool();
  if (i == 0) MemberProfileTable(1, t) = static_cast<float>(TypedLength(Text1[0].Text()));
  if (i != 1) return;
  MemberProfileTable(2, t) = static_cast<float>(TypedLength(Text1[1].Text()));
  if (key != 13) return;
  CeilingBeamDirection = static_cast<float>(Folded(PlainNumber(Text1[3].Text())));
  Text1[3].SetText(Shown(CeilingBeamDirection));
  OpCode = 2;
  CeilingOps();
}

void frmDecke::Text2_Change(int16_t i) {
  if (!Text2[i].Enabled()) return;
  if (i == 0) {
    const float v = static_cast<float>(TypedLength(Text2[0].Text()));
    (Ceilings() ? CeilingThickness : RoofElementThickness) = v;
  } else if (i >= 1 && i <= 10) {
    (Ceilings() ? CeilingLayerThickness : RoofLayerThickness)[static_cast<size_t>(i - 1)] =
        static_cast<float>(PlainNumber(Text2[i].Text()));
  }
}

void frmDecke::Text2_GotFocus(int16_t i) {
  Text2[i].SetSelStart(0);
  Text2[i].SetSelLength(static_cast<int32_t>(Text2[i].Text().size()));
  if (i < 0 || i > 10) return;
  Picture1.Cls();
  DrawSketchDimension(i + 1, 2);
}

void frmDecke::Picture2_MouseUp(float x, float y) {
  if (std::hypot(x - 800.0, y - 500.0) > 650) return;
  const double b = SegmentAngle(800.0, 500.0, static_cast<double>(x), static_cast<double>(y));
  // Quarter turns, halves to the even one; the quotient is taken to a millionth first so that a
  // click exactly half-way is not tipped over by the angle's last bits.
  const double k = std::nearbyint(std::nearbyint((b - CeilingBeamDirection) / 90.0 * 1e6) / 1e6);
  CeilingBeamDirection = static_cast<float>(Folded(CeilingBeamDirection + k * 90));
  OpCode = 2;
  CeilingOps();
  Text1[3].SetText(Shown(CeilingBeamDirection));
}

void frmDecke::Command3_Click() {
  forms::frmDeckdef& d = *vovida::frmDeckdef;
  d.Move(0, 0, 13500, 8200);
  d.fpSpread2.SetLeft(4600);
  d.fpSpread2.SetTop(360);
  d.Label1.SetVisible(true);
  d.Show();
  up::ShowHint(T(3083), T(3084), "", 0);
}

void frmDecke::Command1_Click() {
  auto& t = ElementTable;
  if (SettingsMatrix(6, 26) == 1) {
    if (CurrentOverlay != 2) return;
    // Every labelled room module of the floor plan gets its ceiling.
    std::vector<std::pair<int32_t, float>> modules;
    WalkLineChainRows(2, [&](int32_t r) {
      if (t.State[r] < -2 || t.Kind[r] != 259 || !t.IsRef(r + 2) || t.Kind[r + 1] != 260) return true;
      float a[8] = {static_cast<float>(r)};
      TextLines.assign(8, "");
      TextRecordOps(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], 3088);
      const int32_t o = r + 2;
      if (TextLines[0].rfind("RZ ", 0) == 0 && t.Kind[o] == 2 && t.Param[o] == 98 && t.SubCode[o] == 0)
        modules.emplace_back(o, t.Z1[o]);
      return true;
    });
    for (const auto& [row, value] : modules) {
      CollectPolygonFromRows(row, 2, 2, 2, 2, 0, 0, 2);
      if (FaceCount <= 2) continue;
      int32_t n = 0;
      // A module outline longer than the outline buffer is left out rather than cut.
      if (FaceCount + 2 > OutlineBufferLast) continue;
      for (int32_t k = 2; k <= FaceCount + 2; ++k) {
        const float x = RoofFaceValues.A[static_cast<size_t>(k)], y = RoofFaceValues.B[static_cast<size_t>(k)];
        if (n > 0 && std::fabs(x - OutlineBuffer.X[static_cast<size_t>(n)]) <= 0.0001f &&
            std::fabs(y - OutlineBuffer.Y[static_cast<size_t>(n)]) <= 0.0001f)
          continue;
        ++n;
        OutlineBuffer.X[static_cast<size_t>(n)] = x, OutlineBuffer.Y[static_cast<size_t>(n)] = y;
      }
      PointBuffer.Count = n;
      OpArg1 = value;
      OpCode = 9;
      CeilingOps();
    }
    return;
  }
  const std::string title = T(3477);
  auto refuse = [&](int text) { platform::MsgBox(T(text), platform::MbOk | platform::MbWarning, title); };
  if (CurrentOverlay != 2) return refuse(3476);
  if (Text1[1].Text().empty()) return refuse(3478);
  if (CeilingThickness < 0.001f) return refuse(3480);
  // The newest shown outer wall line whose connected outline has more than three points.
  int32_t points = 0;
  WalkMemberChainRows(2, [&](int32_t r) {
    if (t.State[r] <= 0 || t.Kind[r] != 2) return true;
    float angle = 0;
    WalkConnectedLines(r, angle);
    if (FaceCount > 3) {
      points = FaceCount;
      return false;
    }
    return true;
  });
  if (points == 0) return refuse(3481);
  if (points + 2 > OutlineBufferLast) return refuse(3481);  // more points than an outline holds
  for (int32_t k = 2; k <= points + 2; ++k) {
    OutlineBuffer.X[static_cast<size_t>(k - 1)] = RoofFaceValues.A[static_cast<size_t>(k)];
    OutlineBuffer.Y[static_cast<size_t>(k - 1)] = RoofFaceValues.B[static_cast<size_t>(k)];
  }
  PointBuffer.Count = points + 1;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  OpArg1 = 0;
  OpCode = 9;
  CeilingOps();
  PointBuffer.Count = 0;
}

}  // namespace forms

bool ShowCeilingDialog(float top) {
  const bool ceilings = RoofPlanTool == 26;
  if (ceilings && CurrentStorey == 0 && UpperStoreyCount > 1) {
    platform::MsgBox(T(4231), platform::MbOk | platform::MbWarning, T(3422));
    return false;
  }
  if (!ceilings && CurrentStorey != UpperStoreyCount && CurrentStorey != 0) {
    platform::MsgBox(T(3424), platform::MbOk | platform::MbWarning, T(3425));
    return false;
  }
  // Loaded afresh, so that its captions and frames follow the tool.
  if (forms::frmDecke* open = frmDecke.IfLoaded()) open->Unload();
  if (ceilings) {
    HelpContext = 62;
  } else {
    ChimneyType = 23;
    HelpContext = 63;
    DrawProfileMarks();
  }
  forms::frmDecke& d = *frmDecke;
  d.Move(0, top, 3800, ceilings ? 7100 : 5100);
  d.Frame4.SetVisible(!ceilings);
  if (!ceilings)
    for (platform::Frame* f : {&d.Frame5, &d.Frame2, &d.Frame1}) f->SetVisible(false);
  d.Show();
  return true;
}

}  // namespace vovida
