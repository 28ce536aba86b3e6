// The step machine of the new-house wizard: page calls, the two field steps that show, ask, check
// and take one value, the sketch lines, the drawing segments of a finished page (the outline
// turned, the eaves outline, the roof lines, the footprint copy and the preview), and the
// placement of the house that hands over to the house generator.
#include <cmath>
#include <vector>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/text.h"
#include "base/trig.h"
#include "drawing/redraw.h"
#include "geometry/line_geometry.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "model/length_text.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "shell/command_ui.h"
#include "shell/new_house_internal.h"
#include "shell/new_house_outline.h"
#include "shell/new_house_wizard.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/interaction_registers.h"
#include "state/master_data.h"
#include "state/new_house_state.h"
#include "state/profile_tool_state.h"
#include "state/segment_buffers.h"
#include "state/view_state.h"

namespace vovida {

namespace new_house_wizard {

forms::frmNeuesHaus* Window() { return frmNeuesHaus.IfLoaded(); }

// The page procedure of the page shown.
void CallPage() {
  const int key = NewHousePageColumn();
  switch (key) {
    case 1: ShowWizardFootprintPage(); break;
    case 2: ShowWizardLShapePage(); break;
    case 3: ShowWizardGaragePage(); break;
    case 5: case 6: case 7: case 8: case 9: case 10: ShowWizardRoofProfilePage(); break;
    case 11: ShowWizardRafterPage(); break;
    case 12: ShowWizardStoreyPage(); break;
    case 13: ShowWizardWallPage(); break;
    default: break;
  }
}

void HideValueBoxes() {
  if (auto* w = Window()) w->Text2.ForEach([](platform::TextBox& t, int16_t) { t.SetVisible(false); });
}

platform::PictureBox* Sketch(int picture) {
  auto* w = Window();
  if (!w || !w->Picture3.Exists(static_cast<int16_t>(picture))) return nullptr;
  return &w->Picture3[static_cast<int16_t>(picture)];
}

float SketchX(platform::PictureBox& p, float x) { return p.Width() / 2 + x * NewHouseMirror; }

// The text of a value in a box: blanks for 999, the length in the display unit, or the angle.
std::string ValueText(float v, bool angle) {
  if (std::lround(v) == 999) return "  ";
  if (angle) return NumberText(RoundToDisplayUnitFine(v));
  if (FeetInchDisplay()) return FormatFeetInch(v);
  return NumberText(RoundToDisplayUnitFine(v / UnitFactor));
}

void PlaceBox(int k, const std::string& text, int kind) {
  auto* w = Window();
  if (!w) return;
  platform::TextBox& box = w->Text2.Exists(static_cast<int16_t>(k)) ? w->Text2[static_cast<int16_t>(k)]
                                                                   : w->Text2.Load(static_cast<int16_t>(k));
  box.SetText(text);
  const float width = 80.0f * static_cast<float>(text.size()) + 50;
  const int picture = static_cast<int>(OpArg17);
  float left = 0, top = 0;
  if (platform::PictureBox* p = Sketch(picture)) {
    const platform::Frame& f = w->Frame1;
    if (kind == NewHouseLevelLeft || kind == NewHouseLevelRight) {
      const float xp = SketchX(*p, OpArg7);
      left = f.Left() + p->Left() + (kind == NewHouseLevelRight ? xp + 750 : xp - 120) - width / 2;
      top = f.Top() + p->Top() + OpArg8 - 350;
    } else {
      left = f.Left() + p->Left() + SketchX(*p, OpArg11) - width / 2;
      top = f.Top() + p->Top() + OpArg12;
    }
  }
  box.Move(left, top, width, box.Height() > 0 ? box.Height() : 285);
  box.SetBackColor(OpArg18 != 0 ? platform::Rgb(180, 180, 180) : platform::QBColor(11));
  box.SetVisible(true);
}

// The marker of a length (two circles and a line), of an angle (two legs and an arc) or of a level
// (a triangle with a line to the value).
void DrawMarker(int kind, bool asked) {
  platform::PictureBox* p = Sketch(static_cast<int>(OpArg17));
  if (!p) return;
  const platform::Color colour = platform::QBColor(asked ? 12 : 8);
  p->SetDrawWidth(asked ? 2 : 1);
  const float cx = SketchX(*p, OpArg7), cy = OpArg8;
  if (kind == NewHouseLevelLeft || kind == NewHouseLevelRight) {
    const float xa = kind == NewHouseLevelRight ? cx + 400 : cx - 400;
    p->Line(xa, cy, xa - 100, cy - 100, colour);
    p->Line(xa - 100, cy - 100, xa + 100, cy - 100, colour);
    p->Line(xa + 100, cy - 100, xa, cy, colour);
    p->SetDrawWidth(1);
    p->Line(cx, cy, kind == NewHouseLevelRight ? xa + 100 : xa - 100, cy, colour);
  } else if (kind == NewHouseAngle) {
    for (float a : {OpArg9, OpArg10})
      p->Line(cx, cy, cx + 300 * static_cast<float>(CosDeg(a)), cy - 300 * static_cast<float>(SinDeg(a)), colour);
    p->Circle(cx, cy, 250, colour, static_cast<float>(Pi * OpArg9 / 180), static_cast<float>(Pi * OpArg10 / 180));
  } else {
    const float x2 = SketchX(*p, OpArg9), y2 = OpArg10;
    p->Circle(cx, cy, 40, colour);
    p->Circle(x2, y2, 40, colour);
    p->Line(cx, cy, x2, y2, colour);
  }
  p->SetDrawWidth(1);
}

// The limit checks of a typed value: true when it is taken.
bool ValueAccepted(float v) {
  const std::string title = UiText[1915];
  auto message = [&](int text, float limit) { return UiText[text] + SingleText(limit) + UiText[2229]; };
  bool taken = true;
  if (v > OpArg14) {
    platform::MsgBox(message(484, OpArg14), platform::MbOk | platform::MbWarning, title);
    return false;
  }
  if (v > OpArg13) taken = platform::MsgBox(message(484, OpArg13), platform::MbOkCancel | platform::MbQuestion, title) == platform::MbResultOk;
  if (v < OpArg16) {
    platform::MsgBox(message(485, OpArg16), platform::MbOk | platform::MbWarning, title);
    return false;
  }
  if (v < OpArg15) taken = platform::MsgBox(message(485, OpArg15), platform::MbOkCancel | platform::MbQuestion, title) == platform::MbResultOk;
  return taken;
}

// The value-entry panel asks the field.
void AskField(int k, int kind) {
  const bool angle = kind == NewHouseAngle;
  const int col = NewHousePageColumn();
  ToolInputState = -1;
  ShowHint("", UiText[3130], "", 0);
  auto* w = Window();
  if (w) {
    if (platform::PictureBox* p = Sketch(static_cast<int>(OpArg17))) w->Picture1.SetLeft(p->Left() + 1500);
    w->Picture1.SetVisible(true);
    w->Text1[0].SetText("");
    w->Command1.SetVisible(true);
    w->Label2.SetVisible(true);
    const float stored = NewHouseInputs[k][col] > 999 ? 0.0f : NewHouseInputs[k][col];
    w->Label2.SetCaption(angle ? NumberText(RoundToDisplayUnitFine(stored)) + " "
                               : (FeetInchDisplay() ? FormatFeetInch(stored)
                                                    : NumberText(RoundToDisplayUnitFine(stored / UnitFactor)) + " "));
    w->Label1.SetCaption(NewHouseFieldCaption);
    if (w->Visible()) w->Text1[0].SetFocus();
  }
  DrawMarker(kind, true);
  if (angle) PlainNumberEntry = 1;
}

}  // namespace new_house_wizard

// Operations 7 (length) and 12 (angle) of the step machine, 1 and 2 (levels) of the roof
// generator: show, take or ask field OpArg4.
void NewHouseValueStep(int kind) {
  using namespace new_house_wizard;
  const bool angle = kind == NewHouseAngle;
  if (OpArg5 != OpArg4) return;
  const int k = static_cast<int>(OpArg4);
  if (k < 0 || k >= NewHouseFieldRows) return;
  const int col = NewHousePageColumn();
  float& value = NewHouseValues[k];
  if (value < 1000) {
    OpArg5 += 1;
    if (NewHouseShape < 1) return;
    if (std::lround(value) != 999) NewHouseInputs[k][col] = value;
    PlaceBox(k, ValueText(value, angle), kind);
    DrawMarker(kind, false);
    return;
  }
  if (OpArg6 > 0) {
    if (OpArg6 == 1) InputValue = NewHouseInputs[k][col] > 999 ? 0.0f : NewHouseInputs[k][col];
    if (angle) PlainNumberEntry = 0;
    if (ValueAccepted(InputValue)) {
      if (InputValue < 999) NewHouseInputs[k][col] = InputValue;
      PlaceBox(k, InputValue >= 999 ? "  " : ValueText(InputValue, angle), kind);
      OpArg5 += 1;
      value = InputValue;
      DrawMarker(kind, false);
      return;
    }
  }
  AskField(k, kind);
}

namespace new_house_wizard {

// Operation 2: one sketch line in Picture3(OpArg1).
void SketchLine() {
  platform::PictureBox* p = Sketch(static_cast<int>(OpArg1));
  if (!p) return;
  const int style = static_cast<int>(OpArg2);
  platform::Color c;
  if (style == 20) c = p->BackColor();
  else if (style == 208) c = platform::QBColor(8);
  else if (style == 108) c = platform::Rgb(180, 180, 180);
  else c = platform::QBColor(style >= 0 && style <= 15 ? style : 0);
  if (style == 208) p->SetDrawStyle(static_cast<int16_t>(2));
  p->Line(SketchX(*p, OpPoint1X), OpPoint1Y, SketchX(*p, OpPoint2X), OpPoint2Y, c);
  if (style == 208) p->SetDrawStyle(static_cast<int16_t>(0));
}

// ---- drawing segments -----------------------------------------------------------------------

struct Seg {
  double x1, y1, x2, y2;
  int code;
  float tag, overhang;
};

// The turning angle of the finish page from the angle box.
double TurnAngle() {
  if (NewHousePage != FinishPage) return 0;
  auto* w = Window();
  if (!w || !w->Text1.Exists(1)) return 0;
  return ReadLeadingNumber(NormalizeNumberText(TextTrim(w->Text1[1].Text()))) * NewHouseMirror;
}

void PutSegment(int32_t i, const Seg& s) {
  PointBuffer.X[i] = static_cast<float>(s.x1);
  PointBuffer.Y[i] = static_cast<float>(s.y1);
  PointBuffer.Code[i] = static_cast<float>(s.x2);
  PointBuffer.Attr1[i] = static_cast<float>(s.y2);
  PointBuffer.Attr2[i] = s.tag;
  PointBuffer.Attr5[i] = s.overhang;
  EdgeList.Flags[i] = s.code;
  EdgeList.Index[i] = 11;
}

// The list of drawing segments from entry 301 (NewHouseSegmentEnd() the last) and the preview's measure.
struct Extent {
  double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
};

void BuildSegments(double angle, bool footprintPage) {
  const double c = CosDeg(angle), s = SinDeg(angle);
  auto turn = [&](double x, double y, double& lx, double& ly) {
    lx = -(c * x + s * y);
    ly = s * x - c * y;
  };
  NewHouseSegmentEnd() = 300;
  auto add = [](const Seg& g) { PutSegment(++NewHouseSegmentEnd(), g); };
  const int32_t n = PointBuffer.Count;
  if (NewHousePage >= 5 && NewHousePage <= 13) {
    for (int32_t k = 1; k <= n; ++k)
      add({-PointBuffer.X[k], -PointBuffer.Y[k], -PointBuffer.Code[k], -PointBuffer.Attr1[k],
           static_cast<int>(PointBuffer.Attr2[k]), 0, 0});
    return;
  }
  // Edge i (1 to n - 1) from point i to point i + 1 with the attributes of point i + 1; edge 0 is
  // the last edge and edge n the first, so that the chain closes.
  std::vector<double> px(static_cast<size_t>(n) + 2), py(px.size()), dx(px.size()), dy(px.size()), ov(px.size()),
      tag(px.size());
  for (int32_t i = 1; i <= n; ++i) {
    px[i] = PointBuffer.X[i];
    py[i] = PointBuffer.Y[i];
  }
  for (int32_t i = 1; i < n; ++i) {
    dx[i] = PointBuffer.Attr3[i + 1];
    dy[i] = PointBuffer.Attr4[i + 1];
    ov[i] = PointBuffer.Attr5[i + 1];
    tag[i] = PointBuffer.Attr2[i + 1];
  }
  if (n >= 2) {
    dx[0] = dx[n - 1], dy[0] = dy[n - 1], ov[0] = ov[n - 1], tag[0] = tag[n - 1];
    dx[n] = dx[1], dy[n] = dy[1], ov[n] = ov[1], tag[n] = tag[1];
  }
  auto startOf = [&](int32_t j, double& x, double& y) {
    const int32_t p = j == 0 ? n - 1 : j == n ? 1 : j;
    x = px[p];
    y = py[p];
  };
  // The corner of the eaves outline between edges a and b at their shared point (sx, sy).
  auto eavesCorner = [&](int32_t a, int32_t b, double sx, double sy, double& x, double& y) {
    double ax, ay, bx, by;
    startOf(a, ax, ay);
    startOf(b, bx, by);
    ax += -dy[a] * ov[a], ay += dx[a] * ov[a];
    bx += -dy[b] * ov[b], by += dx[b] * ov[b];
    int parallel = 0;
    IntersectLines2D(ax, ay, dx[a], dy[a], bx, by, dx[b], dy[b], parallel, y, x);
    // Offset lines in line: the shared point moved by the overhang (not an earlier corner's value).
    if (parallel != 0) {
      x = sx - dy[b] * ov[b];
      y = sy + dx[b] * ov[b];
    }
  };
  for (int32_t i = 1; i < n; ++i) {
    Seg wall;
    turn(px[i], py[i], wall.x1, wall.y1);
    turn(px[i + 1], py[i + 1], wall.x2, wall.y2);
    wall.code = 0;
    wall.tag = static_cast<float>(tag[i]);
    wall.overhang = static_cast<float>(ov[i]);
    add(wall);
    double ex1 = px[i], ey1 = py[i], ex2 = px[i + 1], ey2 = py[i + 1];
    eavesCorner(i - 1, i, px[i], py[i], ex1, ey1);
    eavesCorner(i, i + 1, px[i + 1], py[i + 1], ex2, ey2);
    Seg eaves;
    turn(ex1, ey1, eaves.x1, eaves.y1);
    turn(ex2, ey2, eaves.x2, eaves.y2);
    eaves.code = 6;
    eaves.tag = 0;
    eaves.overhang = 0;
    add(eaves);
  }
  for (int32_t k = 1001; k <= NewHouseRoofLineEnd(); ++k) {
    Seg r;
    turn(PointBuffer.X[k], PointBuffer.Y[k], r.x1, r.y1);
    turn(PointBuffer.Code[k], PointBuffer.Attr1[k], r.x2, r.y2);
    r.code = 6;
    r.tag = 0;
    r.overhang = 0;
    add(r);
  }
  if (footprintPage) {
    for (int32_t i = 301; i <= NewHouseSegmentEnd(); ++i) {
      const int32_t k = 90000 + i;
      PointBuffer.X[k] = PointBuffer.X[i];
      PointBuffer.Y[k] = PointBuffer.Y[i];
      PointBuffer.Code[k] = PointBuffer.Code[i];
      PointBuffer.Attr1[k] = PointBuffer.Attr1[i];
      EdgeList.Flags[k] = EdgeList.Flags[i];
      EdgeList.State[k] = static_cast<int32_t>(PointBuffer.Attr2[i]);
      EdgeList.Index[k] = 0;
    }
    PointBuffer.X[90001 + NewHouseSegmentEnd()] = -1000;
    PointBuffer.Y[90001 + NewHouseSegmentEnd()] = -1000;
  }
}

Extent Measure() {
  Extent e;
  for (int32_t i = 301; i <= NewHouseSegmentEnd(); ++i)
    for (auto [x, y] : {std::pair<double, double>{PointBuffer.X[i], PointBuffer.Y[i]},
                        std::pair<double, double>{PointBuffer.Code[i], PointBuffer.Attr1[i]}}) {
      e.minX = std::min(e.minX, x), e.maxX = std::max(e.maxX, x);
      e.minY = std::min(e.minY, y), e.maxY = std::max(e.maxY, y);
    }
  return e;
}

void DrawPreview(const Extent& e) {
  auto* w = Window();
  if (!w) return;
  platform::PictureBox& p = w->Picture2;
  const double W = p.Width(), H = p.Height();
  const double ex = e.maxX - e.minX, ey = e.maxY - e.minY;
  double scale = 0;
  if (ex >= 0.1 || ey >= 0.1) {
    if (ex > 0.1 && ey > 0.1) scale = std::min((W - 700) / ex, (H - 700) / ey);
    else if (ex > 0.1) scale = (W - 700) / ex;
    else scale = (H - 700) / ey;
  }
  const double cx = (e.minX + e.maxX) / 2, cy = (e.minY + e.maxY) / 2;
  p.Cls();
  auto X = [&](double x) { return static_cast<float>(W / 2 + scale * (x - cx)); };
  auto Y = [&](double y) { return static_cast<float>(H / 2 + scale * (y - cy)); };
  for (int32_t i = 301; i <= NewHouseSegmentEnd(); ++i) {
    const int code = EdgeList.Flags[i];
    const float x1 = X(PointBuffer.X[i]), y1 = Y(PointBuffer.Y[i]);
    if (code == 33) {
      p.Circle(x1, y1, 80, platform::QBColor(12));
      p.Line(x1 - 50, y1, x1 + 50, y1, platform::QBColor(12));
      p.Line(x1, y1 - 50, x1, y1 + 50, platform::QBColor(12));
    } else if (code == 200) {
      p.SetDrawStyle(static_cast<int16_t>(4));
      p.Line(x1, y1, X(PointBuffer.Code[i]), Y(PointBuffer.Attr1[i]), platform::QBColor(0));
      p.SetDrawStyle(static_cast<int16_t>(0));
    } else {
      p.Line(x1, y1, X(PointBuffer.Code[i]), Y(PointBuffer.Attr1[i]), platform::QBColor(code >= 0 && code <= 15 ? code : 0));
    }
  }
  if (w->Command2.Visible() && w->Visible()) w->Command2.SetFocus();
}

bool AnyBuildPartBesidesProfiles() {
  auto* w = Window();
  if (!w) return (NewHouseBuildParts & 7) != 0;
  for (int16_t i = 1; i <= 3; ++i)
    if (w->Check2.Exists(i) && w->Check2[i].Value() == 1) return true;
  return false;
}

void MoveList(double dx, double dy) {
  for (int32_t i = 301; i <= NewHouseSegmentEnd(); ++i) {
    PointBuffer.X[i] = static_cast<float>(PointBuffer.X[i] - dx);
    PointBuffer.Y[i] = static_cast<float>(PointBuffer.Y[i] - dy);
    PointBuffer.Code[i] = static_cast<float>(PointBuffer.Code[i] - dx);
    PointBuffer.Attr1[i] = static_cast<float>(PointBuffer.Attr1[i] - dy);
  }
}

void RedrawFloorPlanView() {
  const auto& o = OverlayTable;
  const int32_t v = CurrentOverlay;
  if (v >= 0 && v < static_cast<int32_t>(o.ViewX1.size())) Redraw(o.ViewX1[v], o.ViewY1[v], o.ViewX2[v], o.ViewY2[v], v);
}

// Operations 13, 16, 17, 18, 19 and 301.
void SketchOperation(int op) {
  auto* w = Window();
  if (op == 17 || op == 18) {
    if (WindowMode == 54) {
      const int64_t r = std::lround(OpArg3);
      if (!ElementTable.IsRef(r) || ElementTable.Kind[r] != 2) {
        platform::MsgBox(UiText[3842], platform::MbOk | platform::MbWarning, UiText[3746]);
        return;
      }
    } else if (OpArg4 != 1) {
      platform::MsgBox(UiText[3843], platform::MbOk | platform::MbWarning, UiText[3746]);
      return;
    }
  }
  double pointX = OpArg1, pointY = OpArg2;
  if (op == 301) {
    pointX = (OpArg1 - ScreenRefX) / ViewScale + ViewOriginX;
    pointY = (OpArg2 - ScreenRefY) / ViewScale + ViewOriginY;
  }
  const int32_t picked = op == 17 && WindowMode == 54 ? static_cast<int32_t>(std::lround(OpArg3)) : 0;
  const bool finish = NewHousePage == FinishPage;
  if ((op == 13 || op == 16) && w) w->Command2.SetVisible(!(finish && NewHouseFromWallLines == 1 && !AnyBuildPartBesidesProfiles()));
  PointBuffer.Count = 1;
  NewHouseRoofLineEnd() = 1000;
  if (NewHousePage >= 5 && NewHousePage <= 13) {
    BuildRoofPartSketch();
    if (op == 19) return;
  } else {
    if (finish && NewHouseFromWallLines == 1 && op != 16 && op != 17) {
      if (w) {
        w->Picture2.Cls();
        if (!AnyBuildPartBesidesProfiles()) {
          w->Picture2.SetForeColor(platform::QBColor(8));
          w->Picture2.SetCurrentX(500);
          w->Picture2.SetCurrentY(500);
          w->Picture2.Print(UiText[3844]);
        }
      }
      return;
    }
    PointBuffer.X[1] = 0;
    PointBuffer.Y[1] = 0;
    PointBuffer.Attr3[1] = 1;
    PointBuffer.Attr4[1] = 0;
    PointBuffer.Attr2[1] = 0;
    PointBuffer.Attr5[1] = 0;
    if (!(finish && NewHouseFromWallLines == 1)) BuildFootprintOutline();
  }
  const double angle = TurnAngle();
  BuildSegments(angle, NewHousePage < 5);
  const Extent extent = Measure();
  if (finish) {
    float& ref = NewHouseInputs[1][FinishPage];
    if (ref < 0) ref = static_cast<float>(PointBuffer.Count - 2);
    if (ref > PointBuffer.Count - 2) ref = 0;
    const int32_t corner = static_cast<int32_t>(std::lround(ref)) + 1;
    const double c = CosDeg(angle), s = SinDeg(angle);
    const double lx = -(c * PointBuffer.X[corner] + s * PointBuffer.Y[corner]);
    const double ly = s * PointBuffer.X[corner] - c * PointBuffer.Y[corner];
    if (op == 13) {
      PutSegment(++NewHouseSegmentEnd(), {lx, ly, lx, ly, 33, 0, 0});
    } else {
      if (ref > -0.001 && ref < PointBuffer.Count - 1) MoveList(lx, ly);
      if (op == 17 || op == 18 || op == 301) {
        if (!(op == 17 && WindowMode == 54)) MoveList(pointX, pointY);
      }
      if (op != 301 && CurrentOverlay != 2) {
        platform::MsgBox(UiText[3845], platform::MbOk | platform::MbWarning, UiText[3746]);
        return;
      }
      if (op == 301) {
        if (CurrentOverlay != 2) return;
        HighlightCount = 0;
        for (int32_t i = 301; i <= NewHouseSegmentEnd(); ++i) {
          const int32_t slot = HighlightCount + 1;
          AddHighlightSegment(slot, -PointBuffer.X[i], -PointBuffer.Y[i], -PointBuffer.Code[i], -PointBuffer.Attr1[i], slot, 9);
        }
        return;
      }
      OpCode = 6;
      OpArg1 = static_cast<float>(op);
      OpArg2 = static_cast<float>(picked);
      NewHouseRoofOps();
      if (op == 16) {
        HighlightCount = 0;
        WindowMode = 0;
        if (forms::Form1* panel = Form1.IfLoaded()) panel->Unload();
        RedrawFloorPlanView();
      }
      return;
    }
  }
  if (op == 13) DrawPreview(extent);
}

}  // namespace new_house_wizard

void NewHouseWizardOps() {
  using namespace new_house_wizard;
  const int op = static_cast<int>(std::lround(OpCode));
  switch (op) {
    case 2: SketchLine(); break;
    case 5:
      OpCode = 1;
      SetupNewHouseWizardPage();
      HideValueBoxes();
      SelectedIndex = 0;
      OpArg1 = 0;
      CallPage();
      break;
    case 7: NewHouseValueStep(NewHouseLength); break;
    case 8:
      HideValueBoxes();
      NewHouseValues.fill(1000);
      break;
    case 9:
      OpArg1 = 301;
      CallPage();
      break;
    case 10:
      OpCode = 1;
      SetupNewHouseWizardPage();
      SelectedIndex = -1;
      OpArg1 = 0;
      CallPage();
      break;
    case 11:
      OpArg1 = 0;
      CallPage();
      break;
    case 12: NewHouseValueStep(NewHouseAngle); break;
    case 13: case 16: case 17: case 18: case 19: case 301: SketchOperation(op); break;
    default: break;
  }
}

}  // namespace vovida
