#include "drawing/drawing_window.h"

#include "state/drawing_window_state.h"
#include "drawing/redraw.h"
#include "state/view_definitions.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "base/vb_math.h"
#include "platform/color.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "drawing/upcalls.h"
#include "drawing/drawing_mouse.h"
#include "drawing/element_pick.h"
#include "drawing/fill_indicator.h"
#include "drawing/gl_drawing_window.h"
#include "drawing/hover_marker.h"
#include "drawing/plan_mark_pick.h"
#include "drawing/view_commands.h"
#include "drawing/window_events.h"
#include "drawing/window_lifecycle.h"
#include "drawing/view_buttons.h"
#include "base/param_block.h"
#include "state/interaction_registers.h"

namespace vovida {
namespace forms {

Zeichnung1::Zeichnung1() : Form("Zeichnung1", platform::FormKind::MdiChild) {
  SetCaption("Zeichnung 1");
  Move(3800, 0, 9000, 7000);
  SetBackColor(platform::Rgb(255, 255, 255));
  SetKeyPreview(true);
  struct ButtonDesign {
    int16_t index;
    const char* caption;
    float left, width;
  };
  const ButtonDesign buttons[] = {{0, "Ansicht", 0, 800},   {1, "Neu", 800, 400},     {2, "", 1200, 800},
                                  {3, "", 2000, 800},       {4, "", 2800, 800},       {5, "Dg", 3600, 400},
                                  {6, "", 4000, 800},       {7, "Grundriss", 4800, 1000}, {8, "Letzte", 5800, 700},
                                  {9, "", 6500, 400},       {10, "<---", 6900, 500},  {11, "-->", 7400, 500},
                                  {12, "3D", 7900, 400}};
  for (const ButtonDesign& b : buttons) {
    platform::CommandButton& c = cmdM.Add(b.index);
    c.SetCaption(b.caption);
    c.Move(b.left, 0, b.width, 300);
    c.SetVisible(false);
  }
  Picture1.Move(0, 300, 2400, 2400);
  Picture1.SetVisible(false);
  for (int16_t i = 0; i <= 6; ++i) {
    platform::CommandButton& view = Command1.Add(i);
    view.SetCaption("Ansicht sp.");
    view.Move(100, 100 + i * 320, 1500, 300);
    platform::CommandButton& del = Command2.Add(i);
    del.SetCaption("Lö");
    del.Move(1650, 100 + i * 320, 500, 300);
    platform::TextBox& name = Text1.Add(i);
    name.SetText(std::to_string(i + 1));
    name.Move(2200, 100 + i * 320, 1200, 300);
    view.OnClick = [this, i] { SavedViewStoreClick(*this, i); };
    del.OnClick = [this, i] { SavedViewDeleteClick(*this, i); };
    name.OnChange = [this, i] { SavedViewNameChange(*this, i); };
  }
  Picture1.SetWidth(3500);
  Command3.SetCaption("X");
  Command3.Move(3150, 0, 300, 300);
  Command3.OnClick = [this] { Picture1.SetVisible(false); };
  cmdM.ForEach([this](platform::CommandButton& b, int16_t i) { b.OnClick = [this, i] { ViewButtonClick(*this, i); }; });
  const std::pair<platform::PictureBox*, int32_t> turns[] = {
      {&pic_3d_ll, -2}, {&pic_3d_l, -1}, {&pic_3d_rr, 2}, {&pic_3d_r, 1}};
  float left = 8400;
  for (const auto& [p, step] : turns) {
    const float w = (step == 2 || step == -2) ? 340 : 220;
    p->Move(left, 0, w, 300);
    p->SetBorderStyle(0);
    p->SetAutoRedraw(true);
    p->OnClick = [step] { RotationPictureClick(step); };
    left += w;
  }
  picFüll.Move(8790, 330, 300, 250);
  picFüll.SetBorderStyle(0);
  picFüll.OnClick = [] { PlainFillIndicatorClick(); };
  picFüll.OnPaint = [] { DrawPlainFillIndicator(); };
  picFac.SetVisible(false);
  picHilfe.SetBorderStyle(0);
  picHilfe.SetAutoRedraw(true);
  picHilfe.Move(0, 6400, 9000, 285);
}

void Zeichnung1::Form_Load() {
  if (ColourScheme != 0) {
    const platform::Color c = platform::Rgb(SchemeRed, SchemeGreen, SchemeBlue);
    cmdM.ForEach([&](platform::CommandButton& b, int16_t) { b.SetBackColor(c); });
  }
}

void Zeichnung1::dreh_draw() { DrawRotationPictures(*this); }

void Zeichnung1::Form_Activate() { DrawingWindowActivate(*this); }

void Zeichnung1::Form_Resize() { DrawingWindowResize(*this); }

void Zeichnung1::Form_Paint() { DrawingWindowPaint(*this); }

void Zeichnung1::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
  if (DrawingWindowQueryUnload(*this, UnloadMode)) Cancel = 1;
}

void Zeichnung1::Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y) {
  ToolHandOver h = HandOver(X, Y);
  if (WindowMode == 2 && OverlayHasMembers()) {
    h.Event = 1;
    up::DispatchToWindowMode(ToolPhase::Press, h);
  }
  if (WindowMode == 3 || WindowMode == 4) {
    h.Event = 5;
    up::DispatchToWindowMode(ToolPhase::Press, h);
  }
  PickPriority = h.Priority;
  if (OverlayHasMembers()) HandleDrawingMouse(1, X, Y, 0, PickPriority);
  if (WindowMode == 34) MeasurePreviewShown = 0;
}

void Zeichnung1::Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y) {
  PointerX = X;
  PointerY = Y;
  up::WithdrawToolTip();
  if (OverlayHasMembers()) HandleDrawingMouse(Button == 2 || Button == 4 ? 22 : 2, X, Y, 0, PickPriority);
  // While a button is held the commands see no moves.
  if (Gesture.MouseButtonDown == 1) return;
  if (TrackMouseMove == 1) TrackRoofFaceUnderPointer(X, Y);
  if (!DispatchMove(X, Y)) return;
  ShowHoverMarker(X, Y);
}

void Zeichnung1::Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y) {
  EraseHoverMarker();
  Mouse3DX = static_cast<float>(VbRound(X));
  Mouse3DY = static_cast<float>(VbRound(Y));
  if (!ReleaseModeStep(Button, X, Y)) return;
  if (Button == 2 || Button == 4) {
    NavigateView();
    return;
  }
  PickPriority = 0;
  int32_t picked = 0;
  if (CurrentOverlay == 2 && ViewScale > 0 &&
      !(WindowMode == 5 && ToolPanelState >= 1 && ProfileTool == 1 && MemberCutState <= 1)) {
    if (!PickPlanMarkOnRelease(X, Y, picked)) return;
  }
  if (PlanMode == 10 && PickRoofPlanMark(X, Y)) return;
  if (WindowMode == 2 && PickPriority < 3) {
    ToolHandOver h = HandOver(X, Y);
    h.Event = 3;
    h.Record = picked;
    up::DispatchToWindowMode(ToolPhase::Release, h);
    PickPriority = h.Priority;
  }
  if (WindowMode == 48 && PickPriority < 3 && ActiveWindowIndex == 6 && Button == 1 && ClickTest()) {
    OpCode = 2;
    OpArg1 = X;
    OpArg2 = Y;
    PlanSheetOps();
    ClearPressState();
  }
  if (OverlayHasMembers()) HandleDrawingMouse(3, X, Y, picked, PickPriority);
}

void Zeichnung1::Form_DblClick() { DrawingWindowDoubleClick(); }

void Zeichnung1::Form_KeyDown(int16_t& KeyCode, int16_t Shift) {
  if (Picture1.Visible()) return;
  GlKeyDown(KeyCode);
  if (KeyCode == 17 && CurrentOverlay == 2) ExtraStoreyMark = -1;
}

void Zeichnung1::Form_KeyUp(int16_t& KeyCode, int16_t Shift) {
  if (Picture1.Visible()) return;
  GlKeyUp(KeyCode);
  up::ShortcutKey(KeyCode, Shift);
}

void Zeichnung1::Form_KeyPress(int16_t& KeyAscii) {
  if (Picture1.Visible()) return;
  ToolHandOver h = HandOver(0, 0);
  h.Event = 11;
  h.Key = KeyAscii;
  if (WindowMode == 2 || WindowMode == 150) up::DispatchToWindowMode(ToolPhase::KeyPress, h);
}

void Zeichnung1::DrawHint() {
  platform::Color back = platform::ColorButtonFace, fore = platform::QBColor(0);
  if (HintColourMode == 1175) {
    back = platform::Rgb(255, 0, 0);
    fore = platform::QBColor(15);
  } else if (HintColourMode == 1176) {
    fore = platform::Rgb(255, 0, 0);
  }
  picHilfe.SetBackColor(back);
  picHilfe.SetForeColor(fore);
  picHilfe.Cls();
  picHilfe.SetCurrentX(60);
  picHilfe.SetCurrentY(30);
  picHilfe.Print(HintText, false);
}

}  // namespace forms

forms::Zeichnung1& DrawingWindowRef::Get() {
  forms::Zeichnung1& w = FormRef::Get();
  if (this >= DrawingWindows.data() && this < DrawingWindows.data() + DrawingWindows.size())
    w.Slot = static_cast<int32_t>(this - DrawingWindows.data());
  if (waiting_) {
    waiting_ = false;
    const std::vector<std::function<void(forms::Zeichnung1&)>> steps = std::move(steps_);
    steps_.clear();
    for (const auto& step : steps) step(w);
  }
  return w;
}

forms::Zeichnung1* DrawingWindowRef::IfLoaded() { return waiting_ ? &Get() : FormRef::IfLoaded(); }

void DrawingWindowRef::WaitForFirstUse() {
  if (!FormRef::IfLoaded()) waiting_ = true;
}

void DrawingWindowRef::Apply(std::function<void(forms::Zeichnung1&)> step) {
  if (waiting_)
    steps_.push_back(std::move(step));
  else
    step(Get());
}

void DrawingWindowRef::Reset() {
  waiting_ = false;
  steps_.clear();
  FormRef::Reset();
}

void WaitForDrawingWindowsOfTheStart() {
  for (int32_t slot = 2; slot <= 6; ++slot) DrawingWindows[static_cast<std::size_t>(slot)].WaitForFirstUse();
}

forms::Zeichnung1& DrawingWindow(int32_t slot) {
  if (slot < 1 || slot > 6) slot = 1;
  forms::Zeichnung1& w = DrawingWindows[slot].Get();
  w.Slot = slot;
  return w;
}

forms::Zeichnung1* ActiveDrawingWindow() {
  const int32_t slot = ActiveWindowIndex >= 1 && ActiveWindowIndex <= 6 ? ActiveWindowIndex : 1;
  return DrawingWindows[slot].IfLoaded();
}

void DrawHintLine(const std::string& text, int32_t colourMode) {
  forms::Zeichnung1* w = ActiveDrawingWindow();
  if (!w) return;
  w->HintText = text;
  w->HintColourMode = colourMode;
  w->DrawHint();
}

void DrawingWindowCommandOps(int32_t mode, int32_t row, int32_t priority, float x, float y) {
  (void)row;
  (void)priority;
  (void)x;
  (void)y;
  switch (mode) {
    case 6: WorkWindowStoreyButton(static_cast<int32_t>(x)); return;
    case 12: LayOutViewButtons(); return;
    case 13: FillSavedViewNames(); return;
    case 14: StoreViewInto(row); return;
    case 15: RecallView(row); return;
    case 1:
    case 3:
    case 4: WorkWindowRequests.push_back({mode, OpArg2}); return;
    default: break;
  }
  if (mode != 11) return;
  // The captions as they are now, also for a window that waits for its first use.
  const std::string viewCaption = UiText[1831], newCaption = UiText[684];
  auto showButtons = [viewCaption, newCaption](forms::Zeichnung1& w) {
    platform::CommandButton& view = w.cmdM[0];
    view.SetCaption(viewCaption);
    view.SetWidth(800);
    view.SetVisible(true);
    platform::CommandButton& add = w.cmdM[1];
    add.SetCaption(newCaption);
    add.Move(800, add.Top(), 400, add.Height());
    add.SetVisible(true);
  };
  for (int32_t slot = 1; slot <= 5; ++slot) {
    DrawingWindowRef& ref = DrawingWindows[static_cast<std::size_t>(slot)];
    if (ref.Waiting() || ref.IfBuilt()) ref.Apply(showButtons);
  }
  for (int k = 1; k <= 7; ++k) {
    ViewTable[k].InUse = 0;
    ViewTable[k].Name = UiText[684];
  }
}

void ResetDrawingWindowsState() {
  WindowOpen.fill(0);
  ActiveWindowIndex = 1;
  PickPriority = 0;
  Plan3DViewRequests.clear();
  CircleArcInputCalls.clear();
  SwitchViewCalls = 0;
  WorkWindowRequests.clear();
}

}  // namespace vovida
