// The backend: what the platform layer asks of the toolkit below it. The headless backend
// (tests) answers dialogs from a script and runs timers on a virtual clock; the Qt backend shows
// real windows. The program's code never calls this directly; it calls the platform functions.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"

namespace vovida::platform {

class Canvas;
class Control;
class ControlPeer;
class Form;
class GlContext;
class Menu;
class PictureBox;
class PrinterDevice;
class Surface;
class Timer;
struct Image;

// One screen of the desktop, in pixels of the desktop's coordinates.
struct ScreenArea {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

struct ScreenMetrics {
  int WidthPx = 1920, HeightPx = 1080;
  // Every screen of the desktop; empty for the one screen of WidthPx by HeightPx at 0, 0.
  std::vector<ScreenArea> Areas;
  float TwipsPerPixelX = 15, TwipsPerPixelY = 15;
  // System metrics in pixels.
  int FrameBorderWidth = 4, FrameBorderHeight = 4, CaptionHeight = 23, MenuBarHeight = 20,
      MinWindowHeight = 38;
};

// One open or save dialog, its fields as the program's common dialog carries them.
struct FileDialogRequest {
  bool Save = false;
  std::string FileName;   // in: proposed name; out: the chosen path
  std::string FileTitle;  // out: the chosen file's name without folder
  std::string Filter;     // "Description|*.ext|Description|*.a;*.b"
  int FilterIndex = 1;    // 1-based; out: the filter chosen
  std::string InitDir;
  std::string DefaultExt;
  std::string DialogTitle;
  int Flags = 0;          // OverwritePrompt 2, FileMustExist 0x1000, …
  int Left = 0, Top = 0;  // screen position in pixels; both 0 leave it to the system
  // The preview panel: the picture box shown beside the file list, redrawn by the callback
  // whenever the selected file changes.
  PictureBox* PreviewBox = nullptr;
  std::function<void(const std::string& path)> OnSelectionChanged;
};

struct PrintDialogRequest {
  bool SetupOnly = false;  // print set-up instead of print
  std::string PrinterName;
  int Copies = 1, FromPage = 0, ToPage = 0, MinPage = 0, MaxPage = 0, Flags = 0;
  int Orientation = 1;  // 1 portrait, 2 landscape
  int PaperSize = 9;    // paper code, 9 A4
};

struct PrinterInfo {
  std::string DeviceName, DriverName, Port;
};

// Where a print job goes: a printer by name (empty: the default) or a PDF file.
struct PrintTarget {
  std::string PrinterName;
  std::string PdfPath;
  std::string DocumentName;
  int Orientation = 1;
  int PaperSize = 9;
  int Copies = 1;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // ---- windows ----
  // The peer that shows a control; nullptr when nothing is shown.
  virtual std::unique_ptr<ControlPeer> CreatePeer(Control& c) = 0;
  // True when the peers of controls that are hidden (themselves or a container) are made only when
  // the control first shows: a form's many controls that wait hidden for their tool then cost
  // nothing when the form loads. Menu items always get theirs at once.
  virtual bool PeersWhenShown() const { return false; }
  // A nested event loop that returns when the form is hidden or unloaded.
  virtual void RunModal(Form& f) = 0;
  // Lets pending events run.
  virtual void DoEvents() = 0;
  // Shows a menu's items as a pop-up; fires the chosen item's Click.
  virtual void PopupMenu(Form& f, Menu& m, int xPx, int yPx) = 0;
  // A timer was enabled, disabled or changed, or its form loaded or unloaded.
  virtual void TimerChanged(Timer& t) = 0;
  virtual void TimerDestroyed(Timer& t) = 0;
  // Milliseconds since an arbitrary start.
  virtual std::uint32_t TickCount() = 0;
  // Ends the program's event loop.
  virtual void Quit(int code) = 0;

  // ---- dialogs ----
  virtual int MessageBox(const std::string& text, int flags, const std::string& title) = 0;
  // False when cancelled.
  virtual bool FileDialog(FileDialogRequest& r) = 0;
  virtual bool ColorDialog(Color& color, int flags) = 0;
  virtual bool PrintDialog(PrintDialogRequest& r) = 0;
  virtual void ShowHelp(const std::string& file, int context) = 0;
  // The form a modal show hands to a scripted test answer; nothing in real backends.
  virtual void ModalShown(Form& f) {}

  // ---- screen and drawing ----
  virtual ScreenMetrics Screen() = 0;
  // Screen().TwipsPerPixelX and Y, which every drawing call converts its coordinates with.
  virtual float TwipsPerPixelX() { return Screen().TwipsPerPixelX; }
  virtual float TwipsPerPixelY() { return Screen().TwipsPerPixelY; }
  virtual void SetScreenPointer(int16_t shape) = 0;
  virtual std::unique_ptr<Surface> CreateSurface(int w, int h, Color back) = 0;
  // A GL context rendering for the drawable; nullptr when none can be made.
  virtual std::unique_ptr<GlContext> CreateGlContext(Canvas& target) = 0;
  // Pictures in formats beyond the bitmaps the layer reads itself.
  virtual std::optional<Image> DecodeImage(std::string_view bytes) = 0;
  // The same with transparent parts laid on the background colour.
  // (Without its own form: DecodeImage.)
  virtual std::optional<Image> DecodeImageOver(std::string_view bytes, Color background);

  // ---- printing ----
  virtual std::vector<PrinterInfo> Printers() = 0;
  virtual std::unique_ptr<PrinterDevice> OpenPrinter(const PrintTarget& target) = 0;
};

// The backend in use: the headless one unless the program set another.
Backend& CurrentBackend();
// Sets the backend (nullptr: back to the headless one). The caller keeps it alive.
void SetBackend(Backend* b);

// Lets pending events run (timers keep firing).
void DoEvents();
// Milliseconds of the backend's clock.
std::uint32_t TickCount();
// The screen: size and twips per pixel.
ScreenMetrics Screen();
float ScreenTwipsPerPixelX();
float ScreenTwipsPerPixelY();
float ScreenWidthTwips();
float ScreenHeightTwips();
// Every screen of the desktop (at least the one of Screen()).
std::vector<ScreenArea> ScreenAreas();
// The pointer shown over every window (hourglass while long operations run); 0 gives each
// control its own again.
int16_t ScreenMousePointer();
void SetScreenMousePointer(int16_t shape);
// Shows a help file at a context (0: its contents).
void ShowHelp(const std::string& file, int context);
// Ends the program.
void EndProgram(int code = 0);

}  // namespace vovida::platform
