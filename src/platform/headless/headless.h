// The headless backend: shows nothing, answers every dialog from a script the test fills, runs
// timers on a virtual clock the test advances, and gives drawables recording surfaces that can
// be looked at pixel by pixel. A dialog that the script does not expect is a test failure: it is
// recorded and raised as UnexpectedDialog, so that the test sees it even where the program
// catches errors.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/color.h"
#include "platform/headless/recorder_surface.h"

namespace vovida::platform {
class Form;
class GlContext;
class Canvas;
}  // namespace vovida::platform

namespace vovida::platform::headless {

struct UnexpectedDialog : std::logic_error {
  using std::logic_error::logic_error;
};

enum class DialogKind { MessageBox, Modal, FileOpen, FileSave, Color, Print, PopupMenu };

// One dialog the program showed, with the answer it got.
struct ShownDialog {
  DialogKind Kind;
  std::string Text;   // message text, form name, file dialog title
  std::string Title;  // message box title
  int Flags = 0;
  int Answer = 0;     // message box result; 1 confirmed, 0 cancelled for the others
  std::string Path;   // file dialogs: the path answered
};

// ---- the script ----
// The next message box is answered with result; with textContains its text must contain it.
void ExpectMsgBox(int result, std::string textContains = {});
// The next modal form (by its name) runs the action, which must hide or unload it.
void ExpectModal(std::string formName, std::function<void(Form&)> action);
// The next input box (the program's own, `frmInput2`) gets the text and OK, or Cancel, or the
// close box.
void ExpectInputBox(std::string text);
void ExpectInputBoxCancel();
void ExpectInputBoxClosed();
// The next open or save dialog chooses the path (a preview panel is drawn for it first).
void ExpectFileDialog(std::string path);
void ExpectFileDialogCancel();
void ExpectColorDialog(Color color);
void ExpectColorDialogCancel();
void ExpectPrintDialog(bool confirm = true, int copies = 1);
// The next pop-up menu chooses the item of that name ("" chooses none).
void ExpectPopupMenu(std::string itemName);

// ---- what happened ----
const std::vector<ShownDialog>& Shown();
// Failures since the last call (unexpected dialogs, answers that do not fit).
std::vector<std::string> TakeFailures();
// Scripted answers not used yet.
std::size_t PendingAnswers();
// Help requests (file, context) and the screen pointer's history.
const std::vector<std::pair<std::string, int>>& HelpShown();
const std::vector<int16_t>& PointerHistory();
// Whether the program asked to end, and with which code.
bool QuitRequested();
int QuitCode();

// ---- the clock and the event queue ----
std::uint32_t Now();
// Moves the virtual clock on, firing every timer that falls due on the way, in time order.
void AdvanceClock(std::uint32_t ms);
// Runs at the next DoEvents or turn of a modal loop (user input arriving meanwhile).
void Post(std::function<void()> event);
// Called on every DoEvents; the clock also moves on by the step per call.
void SetDoEventsHook(std::function<void()> hook);
void SetDoEventsClockStep(std::uint32_t ms);
std::size_t DoEventsCount();

// ---- the screen ----
void SetScreen(const ScreenMetrics& m);

// ---- OpenGL ----
using GlFactory = std::function<std::unique_ptr<GlContext>(Canvas&)>;
// Installed by the offscreen GL library that test programs link.
void SetGlContextFactory(GlFactory factory);
bool HasGlContextFactory();

// The backend object, and a reset to its start state (the program reset calls it).
Backend& Instance();
void Reset();

}  // namespace vovida::platform::headless

namespace vovida::platform::headless {

// A document that went to the headless printer: its target and each page's drawing calls.
struct PrintedDocument {
  PrintTarget Target;
  std::vector<std::vector<DrawRecord>> Pages;
  bool Aborted = false;
};
const std::vector<PrintedDocument>& PrintedDocuments();

}  // namespace vovida::platform::headless
