// The rafter tool of the roof plan: single rafters laid on one roof face, driven by the line tool.
// The face is picked through its profile mark; the tool shows its page of the tool panel (width,
// distance box, "Teilung übernehmen"), previews the rafter under the mouse, places a rafter at the
// current point, takes a picked line running with the rafters as the new current point, and keeps
// the field points for the field division.
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/direction_aids.h"
#include "drawing/drawing_window.h"
#include "drawing/profile_marks.h"
#include "drawing/redraw.h"
#include "drawing/upcalls.h"
#include "drawing/view_redraw.h"
#include "geometry/line_geometry.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/length_text.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/color.h"
#include "platform/controls.h"
#include "platform/input_box.h"
#include "platform/message_box.h"
#include "roof/profile_mark_geometry.h"
#include "roof/rafter_division.h"
#include "roof/rafter_division_parts.h"
#include "roof/roof_plan_panel.h"
#include "roof/twisted_face.h"
#include "state/command_state.h"
#include "state/element_input_registers.h"
#include "state/drawing_window_state.h"
#include "state/interaction_registers.h"
#include "state/line_input_state.h"
#include "state/main_window_state.h"
#include "state/marker_state.h"
#include "state/master_data.h"
#include "state/plan_render_state.h"
#include "state/project_state.h"
#include "state/segment_buffers.h"
#include "state/selection.h"
#include "state/tool_values.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace rafter_face_tool {

using platform::Control;

void Show(const char* name, bool shown, int16_t index = -1) {
  if (Control* c = RoofPanel<Control>(name, index)) c->SetVisible(shown);
}

int32_t WallOf(int32_t mark) {
  const auto& t = ElementTable;
  return t.IsRef(mark) ? rafter_division::RowOf(t.Z2[mark]) : 0;
}

bool IsTwistedMark(int32_t p) {
  twisted_face::Pair pair;
  return twisted_face::ReadPair(p, pair);
}

void AimAtFan() {
  int32_t o = 0, mode = 7;
  float h = 0, x = SnapX, y = SnapY;
  ProfileMarkGeometryOps(o, h, x, y, mode);
}

// A length typed in the display unit, in metres (empty: 0).
double ReadLength(const std::string& text) {
  if (text.empty()) return 0;
  if (FeetInchDisplay()) return ParseUserNumber(std::string_view(text));
  std::string s = text;
  for (char& c : s)
    if (c == ',') c = '.';
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  return (end == s.c_str() ? 0.0 : v) * UnitFactor;
}

// A metre value as the panel shows it: thousandths of the display unit.
std::string MetricText(double v) { return NumberText(std::lround(v / UnitFactor * 1000) / 1000.0); }

std::string WidthText(double w) { return FeetInchDisplay() ? FormatFeetInch(w) : MetricText(w); }

// u(T) and n(T) of the tool direction.
double UX() { return CosDeg(ToolAngle); }
double UY() { return -SinDeg(ToolAngle); }
double NX() { return SinDeg(ToolAngle); }
double NY() { return CosDeg(ToolAngle); }

void ShowClickMode() {
  if (Control* b = RoofPanel<Control>("Befehl2")) b->SetVisible(true), b->SetFocus();
  Show("Text1", false, 0);
  Show("cmdMess", false);
  Show("Bezeichnung25", false);
}

void ShowLengthMode(bool focus) {
  Show("Befehl2", false);
  Show("cmdMess", true);
  Show("Bezeichnung25", true);
  if (Control* t = RoofPanel<Control>("Text1", 0)) {
    t->SetVisible(true);
    if (focus) t->SetFocus();
  }
}

void HideLengthOptions() {
  for (const char* n : {"Option1", "Option2", "Option3"}) Show(n, false);
  LineLengthOptionsShown = false;
}

void Markers() {
  DrawDirectionMarker(7, ToolAngle);
  DrawDirectionMarker(8, DimensionValues[1]);
}

// The distance box: nine distances in metres, its text the last chosen distance.
void FillDistanceBox() {
  auto cell = [](int r, double fallback) {
    const double v = SettingsMatrix(r, 3);
    return v > 0 ? v : fallback;
  };
  const double values[9] = {0, cell(5, 0.02), cell(6, 0.04), cell(7, 0.06), 0.08, 0.10, 0.12, 0.14, 0.16};
  static const char* const fixed[9] = {"0.00", "0.02", "0.04", "0.06", "0.08", "0.10", "0.12", "0.14", "0.16"};
  platform::ComboBox* box = RoofPanel<platform::ComboBox>("cmbSpar");
  if (!box) return;
  box->SetVisible(true);
  box->Clear();
  const bool feet = FeetInchDisplay();
  for (int i = 0; i < 9; ++i) box->AddItem(feet ? std::string(fixed[i]) : MetricText(values[i]));
  if (ReadLength(RafterWidthText) == 0 && SettingsMatrix(6, 3) > 0) RafterWidthText = NumberText(SettingsMatrix(6, 3));
  std::string text = RafterWidthText;
  if (!feet && !text.empty()) {
    std::string s = text;
    for (char& c : s)
      if (c == ',') c = '.';
    text = MetricText(std::strtod(s.c_str(), nullptr));
  }
  box->SetText(text);
}

void SetUpPanel() {
  if (platform::Form* f = up::RoofPlanPanelForm()) f->SetCaption(UiText[2536]);
  if (platform::Label* b = RoofPanel<platform::Label>("Bz4", 0)) {
    b->SetBorderStyle(1);
    b->SetVisible(true);
    b->SetCaption(UiText[2160] + SingleText(PickedHeight));
  }
  if (platform::CommandButton* b = RoofPanel<platform::CommandButton>("Befehl18")) {
    b->SetWidth(2000);
    b->SetTop(1350);
    b->SetCaption(UiText[2161]);
    b->SetVisible(true);
  }
  if (platform::Label* l = RoofPanel<platform::Label>("lblMenu2")) {
    l->SetTop(400);
    l->SetBackColor(platform::QBColor(3));
    l->SetForeColor(platform::QBColor(15));
    l->SetCaption(UiText[2330]);
    l->SetVisible(true);
  }
  if (platform::Label* l = RoofPanel<platform::Label>("lblMenu1")) {
    l->SetBackColor(platform::QBColor(7));
    l->SetForeColor(platform::QBColor(0));
    l->SetCaption(UiText[2326]);
    l->SetVisible(true);
  }
  for (const char* n : {"lblFarbe", "Bezeichnung19", "Bezeichnung29", "Bezeichnung25", "cmdMess"}) Show(n, false);
  Show("Text1", false, 0);
  Show("cmbSpar", true);
  if (platform::CheckBox* c = RoofPanel<platform::CheckBox>("chkSpar")) {
    c->SetVisible(true);
    c->SetValue(false);
  }
}

// Asks for the rafter width; an empty answer or Cancel leaves 0.
void AskWidth() {
  if (auto* w = ActiveDrawingWindow()) w->Cls();
  Show("Befehl2", false);
  if (platform::PictureBox* p = RoofPanel<platform::PictureBox>("Picture1")) p->Cls();
  Show("Bz1", false, 0);
  InputBoxOptions o;
  o.CaptionCancel = UiText[911];
  const std::string answer = InputBoxEx("\n\n\n" + UiText[267], UiText[149], {}, o);
  PickedHeight = static_cast<float>(ReadLength(answer));
}

// Operation 1: the tool starts on the face of mark CurrentRefRecord.
void Start() {
  const auto& t = ElementTable;
  const int32_t P = CurrentRefRecord;
  const int32_t wall = WallOf(P);
  if (!t.IsRef(P) || !t.IsRef(wall)) return;
  SetUpPanel();
  ToolAngle = t.Angle[P];
  DimensionValues[0] = t.Angle[wall];
  DimensionValues[1] = ToolAngle;
  SnapX = t.X1[wall], SnapY = t.Y1[wall];
  if (IsTwistedMark(P)) AimAtFan();
  SavedKindSelection = 1;
  LineToolInputState = 1;
  if (PickedHeight == 0) AskWidth();
  if (platform::Label* b = RoofPanel<platform::Label>("Bz4", 0)) b->SetCaption(UiText[344] + WidthText(PickedHeight));
  if (Control* b = RoofPanel<Control>("Befehl2")) b->SetVisible(true), b->SetFocus();
  int32_t o = P, mode = 1;
  float h = 0, x = 0, y = 0;
  ProfileMarkGeometryOps(o, h, x, y, mode);
  if (t.IsRef(o)) CurrentRefRecord = o;
  CurrentOwnerRecord = t.Param[CurrentRefRecord];
  WorkLong1 = P;
  if (FaceBoundaryRow(CurrentRefRecord) == 0) {
    platform::MsgBox(UiText[1774], platform::MbWarning, UiText[149]);
    return;
  }
  CollectFaceNeighbours(CurrentRefRecord);
  ChimneyType = 23;
  DrawProfileMarks();
  FillDistanceBox();
  up::ShowHint("", UiText[3397], UiText[3398], 0);
}

// Whether the plan point (x, y) lies on the face of mark p: the face's border rows above and below
// the point are both odd in number.
bool OnFace(int32_t p, double x, double y) {
  const auto& t = ElementTable;
  int32_t above = 0, below = 0;
  auto look = [&](int32_t r) {
    if (t.Kind[r] < 5 || t.Kind[r] > 8 || !IsLiveState(t.State[r]) || t.Owner[r] != p || t.Ref[r] >= 30) return true;
    if (std::fabs(t.Angle[r] - 90) <= 0.001) return true;
    if (!(t.X1[r] < x && x < t.X2[r])) return true;
    const double yr = t.Y1[r] + (t.Y2[r] - t.Y1[r]) * (x - t.X1[r]) / (t.X2[r] - t.X1[r]);
    if (yr > y) ++above;
    else ++below;
    return true;
  };
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], look);
  if (t.UpperZoneEnd != 0) WalkChain(t.UpperZoneEnd, 0, look);
  return above % 2 == 1 && below % 2 == 1;
}

// Operation 2: a click on the face; the current point is SnapX, SnapY.
void Click() {
  const auto& t = ElementTable;
  const int32_t P = CurrentRefRecord, wall = WallOf(P);
  if (!t.IsRef(wall)) return;
  PrintOffsetX = PrintOffsetY = 0;
  DivisionPoint1X = DivisionPoint1Y = DivisionPoint2X = DivisionPoint2Y = DivisionPoint3X = DivisionPoint3Y = 0;
  ToolAngle = t.Angle[P];
  TempSegmentCountHigh = 0;
  DimensionValues[0] = t.Angle[wall];
  DimensionValues[1] = ToolAngle;
  if (!OnFace(P, SnapX, SnapY)) SnapX = t.X1[wall], SnapY = t.Y1[wall];
  ProjectPointOntoRecordLine(wall, SnapX, SnapY, SnapX, SnapY);
  PickDX = SnapX, PickDY = SnapY;
  FreeClickState = 1;
  CollectFaceNeighbours(P);
  if (Control* o2 = RoofPanel<Control>("Option2"); o2 && o2->Visible()) {
    if (Control* b = RoofPanel<Control>("Text1", 0); b && b->Visible()) b->SetFocus();
    LineToolInputState = 7;
  } else {
    RedrawView(1);
    Markers();
    ShowClickMode();
  }
  HideLengthOptions();
}

// The point the rafter is laid from: the current point, moved across by the width when the rafter
// lies on the other side, and by the chosen distance when "Abstand" is ticked.
void LayingPoint(double& qx, double& qy) {
  const double w = PickedHeight;
  qx = SnapX, qy = SnapY;
  if (ToolSide < 0) qx += w * NX(), qy += w * NY();
  const platform::CheckBox* c = RoofPanel<platform::CheckBox>("chkSpar");
  if (c && c->Value()) {
    const platform::ComboBox* box = RoofPanel<platform::ComboBox>("cmbSpar");
    const double a = box ? ReadLength(box->Text()) : 0;
    qx -= ToolSide * a * NX(), qy -= ToolSide * a * NY();
  }
}

// Operation 4: a rafter at the current point.
void Place() {
  auto& t = ElementTable;
  double qx = 0, qy = 0;
  ClickLock = 1;
  LayingPoint(qx, qy);
  CollectFaceNeighbours(CurrentRefRecord);
  const int32_t c1 = CollectedCountA;
  FreeClickState = 0;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t before = t.Count;
  float x = static_cast<float>(qx), y = static_cast<float>(qy), third = static_cast<float>(c1), fourth = 0;
  DivideRafters(x, y, third, fourth, 21);
  // The last row closes the edit step.
  if (t.Count > before) t.Code[t.Count] = t.Code[t.Count] / 10 * 10 + 3;
  if (ViewScale != 0) {
    const float hw = (ActiveWindowWidth - 800) / 2.0f / ViewScale;
    const float hh = (ActiveWindowHeight - ToolbarHeight - 800) / 2.0f / ViewScale;
    Redraw(ViewOriginX - hw, ViewOriginY - hh, ViewOriginX + hw, ViewOriginY + hh, CurrentOverlay);
  }
  const double a = std::fmod(std::fabs(ToolAngle), 90.0);
  ShowLengthMode(!(a < 0.0001 || a > 90 - 0.0001));
}

// Operation 7: row g was picked; (sx, sy) the mouse in screen units.
void Picked(int32_t g, float sx, float sy) {
  const auto& t = ElementTable;
  const int32_t P = CurrentRefRecord, wall = WallOf(P);
  if (!t.IsRef(g) || !t.IsRef(wall)) return;
  double T = ToolAngle;
  if (T > 90.0001) T -= 180;
  else if (T < -89.999) T += 180;
  if (std::fabs(t.Angle[g] - T) < 0.0001) {
    const double mx = (Mouse3DX - ScreenRefX) / ViewScale + ViewOriginX;
    const double my = (Mouse3DY - ScreenRefY) / ViewScale + ViewOriginY;
    ProjectPointOntoRecordLine(g, mx, my, SnapX, SnapY);
    DimensionValues[1] = ToolAngle;
    DimensionValues[0] = t.Angle[wall];
    FreeClickState = 1;
    LineToolInputState = 1;
    Show("Picture1", true);
    ShowClickMode();
    HideLengthOptions();
    RedrawView(1);
    return;
  }
  if (t.Kind[g] == 142 && t.Owner[g] == P) {
    const double mx = ViewOriginX + (sx - ScreenRefX) / ViewScale, my = ViewOriginY + (sy - ScreenRefY) / ViewScale;
    const bool first = PointDistance(mx, my, t.X1[g], t.Y1[g]) <= PointDistance(mx, my, t.X2[g], t.Y2[g]);
    const double ex = first ? t.X1[g] : t.X2[g], ey = first ? t.Y1[g] : t.Y2[g];
    const int32_t c = t.IsRef(g + 1) && t.Kind[g + 1] == 140 ? g + 1 : g + 2;
    double jx = ex, jy = ey;
    if (t.IsRef(c)) {
      int32_t parallel = 0;
      IntersectLinesByAngle(ex, ey, t.Angle[wall], t.X1[c], t.Y1[c], t.Angle[c], parallel, jy, jx);
    }
    DivisionPoint2X = PrintOffsetX, DivisionPoint2Y = PrintOffsetY;
    DivisionPoint3X = DivisionPoint1X, DivisionPoint3Y = DivisionPoint1Y;
    ProjectPointOntoRecordLine(wall, ex, ey, DivisionPoint1X, DivisionPoint1Y);
    ProjectPointOntoRecordLine(wall, jx, jy, PrintOffsetX, PrintOffsetY);
    auto s = [](double x, double y) { return SinDeg(ToolAngle) * x + CosDeg(ToolAngle) * y; };
    if (s(PrintOffsetX, PrintOffsetY) > s(DivisionPoint1X, DivisionPoint1Y)) {
      std::swap(PrintOffsetX, DivisionPoint1X);
      std::swap(PrintOffsetY, DivisionPoint1Y);
    }
    RedrawView(1);
    return;
  }
  platform::MsgBox(UiText[222], platform::MbWarning, UiText[149]);
}

// Operation 10: a point was clicked.
void PointClicked(float& x, float& y) {
  const auto& t = ElementTable;
  const int32_t P = CurrentRefRecord, wall = WallOf(P);
  FreeClickState = 1;
  if (IsTwistedMark(P)) {
    SnapX = x, SnapY = y;
    AimAtFan();
  } else if (t.IsRef(P)) {
    DrawDirectionMarker(14, t.Angle[P]);
    if (t.IsRef(wall)) {
      DimensionValues[0] = t.Angle[wall];
      if (P < 3) ProjectPointOntoRecordLine(wall, x, y, x, y);
    }
  }
  ShowClickMode();
  HideLengthOptions();
}

// Operation 19: an arrow key turns the move direction square to the rafters.
void ArrowKey(int32_t key) {
  const platform::TextBox* box = RoofPanel<platform::TextBox>("Text1", static_cast<int16_t>(ActiveInputIndex));
  const bool empty = !box || box->Text().empty();
  if (!empty || (key != 37 && key != 39)) return;
  DimensionValues[0] = ToolAngle + (key == 37 ? 90.0f : -90.0f);
  RedrawView(1);
  DrawDirectionMarker(7, ToolAngle);
  const int32_t i = FreeClickState == 0 ? 0 : 1;
  DrawDirectionMarker(9 - i, DimensionValues[i]);
}

// Operation 301: the outline of the rafter at the current point in the highlight buffer.
void Preview() {
  if (FreeClickState == 0) return;
  double qx = 0, qy = 0;
  LayingPoint(qx, qy);
  float x = static_cast<float>(qx), y = static_cast<float>(qy), third = 0, fourth = 0;
  DivideRafters(x, y, third, fourth, 20);
  if (MachValueB == -10000) {
    MachValueB = 0;
    HighlightCount = 0;
    return;
  }
  const double w = PickedHeight;
  auto at = [&](double along, double across, double& px, double& py) {
    px = x + along * UX() - across * NX();
    py = y + along * UY() - across * NY();
  };
  double p[5][2];
  at(MachValueB, 0, p[0][0], p[0][1]);
  at(RoofValueC, 0, p[1][0], p[1][1]);
  at(RoofValueD, w, p[2][0], p[2][1]);
  at(RoofValueB, w, p[3][0], p[3][1]);
  p[4][0] = p[0][0], p[4][1] = p[0][1];
  for (int i = 0; i < 4; ++i)
    AddHighlightSegment(i + 1, static_cast<float>(p[i][0]), static_cast<float>(p[i][1]), static_cast<float>(p[i + 1][0]),
                        static_cast<float>(p[i + 1][1]), i + 1, 9);
  HighlightOn = 0;
}

}  // namespace rafter_face_tool

void RafterFaceTool(float& x, float& y, float& third, float& fourth, int32_t mode) {
  using namespace rafter_face_tool;
  switch (mode) {
    case 1: Start(); break;
    case 2: Click(); break;
    case 4: Place(); break;
    case 7: Picked(rafter_division::RowOf(x), third, fourth); break;
    case 10: PointClicked(x, y); break;
    case 11:
      FreeClickState = 1;
      ShowClickMode();
      HideLengthOptions();
      RedrawView(1);
      Markers();
      break;
    case 19: ArrowKey(rafter_division::RowOf(x)); break;
    case 301: Preview(); break;
    default: break;
  }
}

}  // namespace vovida
