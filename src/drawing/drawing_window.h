// The 2D drawing window `Zeichnung1`: an MDI child on whose surface the plan is drawn, with its
// view buttons, the hint line `picHilfe` at the bottom and the fill-colour picture. Up to five
// windows are open at once (slots 1 to 5 of DrawingWindows; slot 6 is the import window). Mouse
// and key events reach the command that owns the windows by WindowMode.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "drawing/view_redraw.h"

namespace vovida {
namespace forms {

class Zeichnung1 : public platform::Form {
 public:
  Zeichnung1();

  // View buttons: 0 "Ansicht", 1 "Neu", 1 to 7 the stored views, 5 "Dg", 7 "Grundriss",
  // 8 "Letzte", 10 "<---", 11 "-->", 12 "3D".
  platform::ControlArray<platform::CommandButton> cmdM{this, "cmdM"};
  // The saved-views panel with its buttons "Ansicht sp." and "Lö".
  platform::PictureBox Picture1{this, "Picture1"};
  platform::ControlArray<platform::CommandButton> Command1{&Picture1, "Command1"};
  platform::ControlArray<platform::CommandButton> Command2{&Picture1, "Command2"};
  platform::ControlArray<platform::TextBox> Text1{&Picture1, "Text1"};
  platform::CommandButton Command3{&Picture1, "Command3"};
  // The rotation pictures at the right end of the button row.
  platform::PictureBox pic_3d_ll{this, "pic_3d_ll"};
  platform::PictureBox pic_3d_l{this, "pic_3d_l"};
  platform::PictureBox pic_3d_rr{this, "pic_3d_rr"};
  platform::PictureBox pic_3d_r{this, "pic_3d_r"};
  // The fill-colour picture, the element picture and the hint line.
  platform::PictureBox picFüll{this, "picFüll"};
  platform::PictureBox picFac{this, "picFac"};
  platform::PictureBox picHilfe{this, "picHilfe"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y) override;
  void Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y) override;
  void Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y) override;
  void Form_DblClick() override;
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;
  void Form_KeyUp(int16_t& KeyCode, int16_t Shift) override;
  void Form_KeyPress(int16_t& KeyAscii) override;
  void Form_Paint() override;
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

  // The pointer's position over the window at its last move (twips).
  float PointerX = 0, PointerY = 0;

  // The slot this window fills in DrawingWindows (1 to 6).
  int32_t Slot = 0;
  // The text and colour mode the hint line shows.
  std::string HintText;
  int32_t HintColourMode = 0;
  // Paints the hint line.
  void DrawHint();
  // Zeichnung1.dreh_draw: paints the rotation pictures for the current view.
  void dreh_draw();
};

}  // namespace forms

// A drawing-window slot. The start-up makes only the first window: slots 2 to 6 wait
// (`WaitForFirstUse`), and what the start-up does to their windows (back colour, view buttons) is
// kept and done, in order, when the window is first used, so that it looks and acts as if it had
// been made at the start. A waiting window counts as loaded: `IfLoaded` and `Loaded` build it.
class DrawingWindowRef : public platform::FormRef<forms::Zeichnung1> {
 public:
  forms::Zeichnung1& Get();
  forms::Zeichnung1* operator->() { return &Get(); }
  forms::Zeichnung1& operator*() { return Get(); }
  forms::Zeichnung1* IfLoaded();
  bool Loaded() { return IfLoaded() != nullptr; }
  // The window when it has been built, without building a waiting one.
  forms::Zeichnung1* IfBuilt() const { return FormRef::IfLoaded(); }
  bool Waiting() const { return waiting_; }
  // Lets a slot without a window wait for its first use.
  void WaitForFirstUse();
  // Does the step now, or on the first use of a waiting slot.
  void Apply(std::function<void(forms::Zeichnung1&)> step);
  void Reset() override;

 private:
  bool waiting_ = false;
  std::vector<std::function<void(forms::Zeichnung1&)>> steps_;
};

// The drawing windows by slot (1 to 5, 6 the import window); a slot's window is created and loaded
// on its first use.
inline std::array<DrawingWindowRef, 7> DrawingWindows;
// 1 while the slot's window is in use.
inline std::array<int16_t, 7> WindowOpen{};
// The active slot.
inline int32_t ActiveWindowIndex = 1;
// The pick option handed to the tools with a mouse event.
inline int32_t PickPriority = 0;

// The drawing window of a slot, loading it on first use; slots outside 1 to 6 give slot 1.
forms::Zeichnung1& DrawingWindow(int32_t slot);
// The active drawing window when it is loaded, else nullptr.
forms::Zeichnung1* ActiveDrawingWindow();
// The start-up: drawing windows 2 to 6 are made on their first use.
void WaitForDrawingWindowsOfTheStart();

// Shows the text in the hint line of the active drawing window: colour mode 1175 white on red,
// 1176 red text, any other value black text on the button face colour.
void DrawHintLine(const std::string& text, int32_t colourMode);


// Commands of the drawing windows: mode 11 resets the stored views (the view buttons "Ansicht"
// and "Neu" of every slot, the seven stored views undefined and named "Neu"); 6 a storey button of
// the work window (x the button index); 12 lays out the view buttons of all windows; 13 refills
// the saved-views panel's names; 14 stores the active view into entry `row`; 15 recalls it.
// Mode 10 takes a click in the work window (the row, the pick option and the point).
// The work window's picks for the profile tools (mode 1 a wall line, 3 a width in the floor plan,
// 4 a height in another profile; OpArg2 0) are not built yet: they are kept in WorkWindowRequests.
void DrawingWindowCommandOps(int32_t mode, int32_t row = 0, int32_t priority = 0, float x = 0, float y = 0);

struct WorkWindowRequest {
  int32_t Mode = 0;
  float Arg2 = 0;
};
inline std::vector<WorkWindowRequest> WorkWindowRequests;

void ResetDrawingWindowsState();

}  // namespace vovida
