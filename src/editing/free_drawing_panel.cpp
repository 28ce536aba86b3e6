#include "editing/free_drawing_panel.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/vb_math.h"
#include "drawing/circle_tool.h"
#include "drawing/section_view.h"
#include "drawing/view_redraw.h"
#include "drawing/window_slots.h"
#include "editing/clipboard_copy.h"
#include "editing/line_tool.h"
#include "editing/sloped_rafter.h"
#include "editing/upcalls.h"
#include "geometry/line_geometry.h"
#include "model/element_table.h"
#include "model/length_text.h"
#include "model/library_files.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/input_box.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/element_input_registers.h"
#include "state/interaction_registers.h"
#include "state/line_input_state.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "state/processing_panel_state.h"
#include "state/project_state.h"
#include "state/redraw_state.h"
#include "state/view_definitions.h"
#include "state/view_state.h"

namespace vovida {

namespace free_drawing_panel {

auto& V() { return FreeDrawingPanelView; }

bool FeetInches() { return SettingsMatrix(9, 1) == 0.5f; }

// A side or depth as the value labels show it.
std::string LengthText(double v) {
  if (FeetInches()) return FormatFeetInch(VbRound(v * 1000.0) / 1000.0);
  return NumberText(VbRound(v / UnitFactor * 1000.0) / 1000.0);
}

void Chimney(float& a1, float& a2, float& a3, float& a4, int32_t op) { up::ChimneyInput(a1, a2, a3, a4, op); }

// Asks for a rectangle side while it is 0; an empty or cancelled answer leaves it 0.
void AskSide(float& side, int label, int title) {
  if (side != 0) return;
  InputBoxOptions o;
  o.CaptionCancel = UiText[911];
  const std::string answer = InputBoxEx("\n\n\n" + UiText[label], UiText[title], "", o);
  if (answer.empty()) return;
  side = static_cast<float>(FeetInches() ? ParseUserNumber(answer)
                                         : ReadLeadingNumber(NormalizeNumberText(std::string_view(answer))) * UnitFactor);
}

void RectanglePanel() {
  AskSide(RectangleLongSide, 1952, 3342);
  LineValueLabelA = UiText[1952] + LengthText(RectangleLongSide);
  V().LongLabelShown = true;
  AskSide(RectangleShortSide, 1956, 2884);
  LineValueLabelB = UiText[1956] + LengthText(RectangleShortSide);
  V().ShortLabelShown = true;
}

// The colour and width samples, the menu labels and the panel's size of the circle and curve tools.
void SamplePanel(int32_t kind, int32_t colour, int32_t& width) {
  auto& v = V();
  if (width < 1 || width > 3) width = 1;
  v.SamplePanel = kind;
  v.SampleColour = colour;
  v.SampleWidth = width;
  v.SampleBackColour = colour == 7 ? 8 : 7;
  v.DrawButtonLeft = 100;
  v.CaptionLabelShown = false;
  v.Picture1Top = 2645;
  v.PanelHeight = 4295;
}

void CirclePanel() {
  auto& v = V();
  v.Caption = UiText[1830];
  int32_t width = CircleToolLineType;
  SamplePanel(1, CircleToolColour, width);
  CircleToolLineType = static_cast<int16_t>(width);
  v.Hint = UiText[3527];
  if (CircleToolKind == 0) CircleToolKind = 2;
  v.MenuLabels = {UiText[2919], UiText[3439], UiText[3440], UiText[3441], UiText[3442]};
  v.MenuSelected = CircleToolKind;  // lblMenu2 is the first label, mode 1
  const float values[4] = {EntryRadius, EntryValue1, EntryValue2, EntryValue3};
  const int texts[4] = {3528, 3529, 3530, 3531};
  for (int k = 0; k < 4; ++k) v.ValueLabels[k] = UiText[texts[k]] + NumberText(RoundToDisplayUnit(values[k]));
  const int32_t m = CircleToolKind;
  v.ValueLabelShown = {m >= 2, m == 3 || m == 5, m == 3 || m == 5, m == 4 || m == 5};
  v.PolylineBoxShown = true;
  v.PolylineBoxValue = CircleAsPolyline != 0;
}

void CurvePanel() {
  auto& v = V();
  v.Caption = UiText[3643];
  SamplePanel(2, BezierColour, BezierLineWidth);
  v.ValueLabelShown = {};
  v.MenuLabels = {UiText[1206], UiText[204], UiText[4221]};
  if (BezierToolMode == 0) BezierToolMode = 1;
  v.MenuSelected = BezierToolMode;
  const int hints[3] = {4734, 4735, 4736};
  if (BezierToolMode >= 1 && BezierToolMode <= 3) v.Hint = UiText[hints[BezierToolMode - 1]];
}

void SectionPanel() {
  auto& v = V();
  if (SectionDepth == 0) SectionDepth = 1;
  LineValueLabelA = UiText[2010] + LengthText(SectionDepth);
  v.LongLabelShown = true;
  v.Caption = UiText[2888];
  v.Hint = UiText[3341];
  v.CaptionLabel = UiText[2011];
  v.CaptionLabelShown = true;
}

// Returns false for the tools whose set-up ends without the draw button.
bool ToolSetUp(float& a1, float& a2, float& a3, float& a4) {
  auto& v = V();
  switch (CurrentTool) {
    case 14:
      v.Caption = UiText[2885];
      PostChimneyInputActive = 1;
      Chimney(a1, a2, a3, a4, 1);
      return false;
    case 25:
    case 29:
      PostChimneyInputActive = 1;
      up::PostInput(a1, a2, a3, a4, 1);
      return false;
    case 31: v.Caption = "Schräge Bohrung"; return true;
    case 51: CirclePanel(); return true;
    case 52: CurvePanel(); return true;
    case 114: SectionPanel(); return true;
    case 126:
      v.Caption = UiText[2008];
      v.ElementPictureShown = true;
      if (MemberProfileTool <= 20) {
        v.DrawButtonShown = false;
        v.Hint = UiText[3339];
        return false;
      }
      return true;
    case 127: return true;
    case 228: {
      v.Caption = UiText[2886];
      v.CaptionLabel = UiText[2887];
      v.CaptionLabelShown = true;
      const auto& e = LibraryExtents;
      const auto i = static_cast<size_t>(CurrentLibraryEntry);
      if (i < e.MinX.size() && i < e.MaxX.size() && std::fabs(e.MinX[i]) > std::fabs(e.MaxX[i])) {
        DimensionValues[1] = 180;
        ToolSide = std::fabs(e.MinY[i]) > std::fabs(e.MaxY[i]) ? -1 : 1;
      }
      v.LengthOptionsHidden = true;
      LineLengthOptionsShown = false;
      return true;
    }
    case 229: {
      float value = 0;
      int32_t pick = 0;
      CopyMarkedElements(1, value, pick, 0, 0);
      return true;
    }
    case 230:
      v.Caption = " " + UiText[3746];
      v.CaptionLabel = UiText[2887];
      v.CaptionLabelShown = true;
      ToolAngle = 0;
      DimensionValues[0] = DimensionValues[1] = 0;
      v.LengthOptionsHidden = true;
      LineLengthOptionsShown = false;
      return true;
    case 235: {
      static constexpr struct {
        int32_t mode, text;
      } captions[] = {{3, 2889}, {10, 2890}, {11, 2891}, {13, 2892}, {14, 2893}, {15, 2894}, {25, 4645}};
      for (const auto& c : captions)
        if (ProcessingEditMode == c.mode) v.Caption = UiText[c.text];
      v.CaptionLabel = UiText[2887];
      v.CaptionLabelShown = false;
      return false;
    }
    case 236:
      v.Caption = UiText[2896];
      v.CaptionLabel = UiText[2887];
      v.CaptionLabelShown = true;
      return false;
    default: RectanglePanel(); return true;
  }
}

void SetUp(float& a1, float& a2, float& a3, float& a4) {
  auto& v = V();
  v = {};
  v.LengthInputShown = false;
  if (CurrentTool == 201) {
    RectangleLongSide = a2;
    RectangleShortSide = a1;
    AngleLocked = 1;
    SnapX = a3;
    SnapY = a4;
    DimensionValues[0] = 90;
    DimensionValues[1] = 0;
    ToolSide = 1;
    v.Hint = UiText[3338];
    v.CaptionLabel = UiText[146];
    v.CaptionLabelShown = true;
  }
  v.Caption = UiText[2884];
  if (ToolSetUp(a1, a2, a3, a4)) v.DrawButtonShown = true;
  if (!v.Hint.empty()) up::ShowHint(v.Hint, "", "", 0);
  up::RefreshFreeDrawingPanel();
}

// The section line picked (a1 the record): the section runs along it through the last mouse point.
void SectionLinePicked(float& a1, float& a2) {
  const auto& t = ElementTable;
  const auto r = static_cast<int32_t>(a1);
  if (!t.IsRef(r)) return;
  ToolAngle = t.Angle[r];
  const double px = (Mouse3DX - ScreenRefX) / ViewScale + ViewOriginX;
  const double py = (Mouse3DY - ScreenRefY) / ViewScale + ViewOriginY;
  ProjectPointOntoRecordLine(r, px, py, SnapX, SnapY);
  DimensionValues[0] = DimensionValues[1] = ToolAngle;
  FreeClickState = 1;
  LineToolInputState = 1;
  auto& v = V();
  v.DrawButtonShown = true;
  v.LengthInputShown = false;
  v.LengthOptionsHidden = true;
  LineLengthOptionsShown = false;
  up::RefreshFreeDrawingPanel();
  RedrawView(1);
  a2 = 1;
}

void SectionSet(float& a1, float& a2, float& a3, float& a4) {
  PlanMode = 3;
  ViewTargetPlanX = SnapX;
  ViewTargetPlanY = SnapY;
  SectionViewAngle = DimensionValues[1];
  OpArg10 = 0;
  SectionViewOps(a1, a2, a3, a4, 4);
}

void HideChimneyPanel() {
  V().HideChimneyPanel = true;
  up::RefreshFreeDrawingPanel();
}

}  // namespace free_drawing_panel

void FreeDrawingPanel(float& a1, float& a2, float& a3, float& a4, int32_t event) {
  using namespace free_drawing_panel;
  if (event == 1) {
    SetUp(a1, a2, a3, a4);
    return;
  }
  const int32_t tool = CurrentTool;
  const bool chimney = tool == 14, post = tool == 25;
  auto route = [&](int32_t op) {
    if (chimney) Chimney(a1, a2, a3, a4, op);
    else if (post) up::PostInput(a1, a2, a3, a4, op);
  };
  switch (event) {
    case 4:
      if (chimney || post) route(4);
      else if (tool == 114) SectionSet(a1, a2, a3, a4);
      else if (tool == 126) up::xtoolnr24(4);
      else if (tool == 235) {
        float r1 = 0, r2 = 0;
        up::PlaceProcessing(r1, r2, a1, a2, a3, a4, 4);
      } else if (tool == 236) {
        float r1 = 0, r2 = 0;
        up::ApplyProfileProcessing(r1, r2, a1, a2, a3, a4, 4);
      }
      break;
    case 7:
      if (tool == 114) SectionLinePicked(a1, a2);
      break;
    case 9:
      if (FreeClickState == 1) {
        if (chimney || post) route(3);
      } else {
        HideChimneyPanel();
        if (chimney || post) route(2);
      }
      break;
    case 10:
      if (chimney) route(7);
      else if (post) route(70);
      break;
    case 11:
      FreeClickState = 1;
      if (chimney || post) route(3);
      break;
    case 12:
      if (chimney || post) route(2);
      break;
    case 13:
      if (chimney || post) route(3);
      break;
    case 15:
      if (chimney) route(17);
      break;
    default: break;
  }
}

void ResetFreeDrawingPanelState() {
  FreeDrawingPanelView = {};
  SlopedRafterSampleHidden = false;
}

}  // namespace vovida
