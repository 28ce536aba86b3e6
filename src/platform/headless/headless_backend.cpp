#include <algorithm>
#include <deque>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/gl_context.h"
#include "platform/headless/headless.h"
#include "platform/headless/recorder_surface.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "platform/printer.h"

namespace vovida::platform::headless {

namespace headless_detail {

struct Answer {
  DialogKind kind;
  int result = 0;
  std::string text;
  std::function<void(Form&)> action;
  std::string path;
  bool confirm = true;
  Color color = 0;
  int copies = 1;
};

struct TimerEntry {
  Timer* timer;
  std::uint64_t due;
  std::uint64_t seq;
};

const char* KindName(DialogKind k) {
  switch (k) {
    case DialogKind::MessageBox: return "message box";
    case DialogKind::Modal: return "modal window";
    case DialogKind::FileOpen: return "open dialog";
    case DialogKind::FileSave: return "save dialog";
    case DialogKind::Color: return "colour dialog";
    case DialogKind::Print: return "print dialog";
    case DialogKind::PopupMenu: return "pop-up menu";
  }
  return "dialog";
}

std::string FileTitleOf(const std::string& path) {
  const auto cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

class HeadlessPrinter;

class HeadlessBackend : public Backend {
 public:
  std::deque<Answer> script;
  std::vector<ShownDialog> shown;
  std::vector<std::string> failures;
  std::vector<std::pair<std::string, int>> help;
  std::vector<int16_t> pointers;
  std::vector<std::function<void()>> posted;
  std::function<void()> doEventsHook;
  std::uint32_t doEventsStep = 0;
  std::size_t doEventsCount = 0;
  std::uint64_t now = 0;
  std::uint64_t timerSeq = 0;
  std::vector<TimerEntry> timers;
  ScreenMetrics screen;
  GlFactory glFactory;
  bool quit = false;
  int quitCode = 0;
  std::vector<PrintedDocument> printed;

  [[noreturn]] void Fail(const std::string& msg) {
    failures.push_back(msg);
    throw UnexpectedDialog(msg);
  }

  Answer Take(DialogKind kind, const std::string& what) {
    const bool fileKind = kind == DialogKind::FileOpen || kind == DialogKind::FileSave;
    if (script.empty()) Fail(std::string("unexpected ") + KindName(kind) + ": " + what);
    const DialogKind next = script.front().kind;
    const bool fits = next == kind || (fileKind && (next == DialogKind::FileOpen || next == DialogKind::FileSave));
    if (!fits)
      Fail(std::string("unexpected ") + KindName(kind) + ": " + what + " (the script expects a " + KindName(next) + ")");
    Answer a = std::move(script.front());
    script.pop_front();
    return a;
  }

  void RunPosted() {
    while (!posted.empty()) {
      auto batch = std::move(posted);
      posted.clear();
      for (auto& e : batch) e();
    }
  }

  void Advance(std::uint32_t ms) {
    const std::uint64_t target = now + ms;
    for (;;) {
      auto best = timers.end();
      for (auto it = timers.begin(); it != timers.end(); ++it)
        if (it->due <= target && (best == timers.end() || it->due < best->due || (it->due == best->due && it->seq < best->seq)))
          best = it;
      if (best == timers.end()) break;
      Timer* t = best->timer;
      now = std::max(now, best->due);
      best->due += static_cast<std::uint64_t>(std::max(1, t->Interval()));
      best->seq = ++timerSeq;
      t->Fire();
    }
    now = std::max(now, target);
  }

  // ---- Backend ----
  std::unique_ptr<ControlPeer> CreatePeer(Control&) override { return nullptr; }

  void RunModal(Form& f) override {
    RunPosted();
    Answer a = Take(DialogKind::Modal, f.Name() + " \"" + f.Caption() + "\"");
    if (a.text != f.Name()) Fail("unexpected modal window " + f.Name() + " (the script expects " + a.text + ")");
    shown.push_back({DialogKind::Modal, f.Name(), f.Caption(), 0, 1, {}});
    if (a.action) a.action(f);
    RunPosted();
    if (f.IsLoaded() && f.Visible()) Fail("modal window " + f.Name() + " still open after its scripted answer");
  }

  void DoEvents() override {
    ++doEventsCount;
    if (doEventsHook) doEventsHook();
    RunPosted();
    if (doEventsStep) Advance(doEventsStep);
  }

  void PopupMenu(Form& f, Menu& m, int, int) override {
    Answer a = Take(DialogKind::PopupMenu, m.Name());
    shown.push_back({DialogKind::PopupMenu, m.Name(), {}, 0, a.text.empty() ? 0 : 1, a.text});
    if (a.text.empty()) return;
    for (Menu* item : m.Items())
      if (item->Name() == a.text) {
        item->UserClick();
        return;
      }
    Fail("pop-up menu " + m.Name() + " has no item " + a.text);
  }

  void TimerChanged(Timer& t) override {
    timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const TimerEntry& e) { return e.timer == &t; }),
                 timers.end());
    if (t.Running()) timers.push_back({&t, now + static_cast<std::uint64_t>(t.Interval()), ++timerSeq});
  }
  void TimerDestroyed(Timer& t) override {
    timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const TimerEntry& e) { return e.timer == &t; }),
                 timers.end());
  }
  std::uint32_t TickCount() override { return static_cast<std::uint32_t>(now); }
  void Quit(int code) override {
    quit = true;
    quitCode = code;
  }

  int MessageBox(const std::string& text, int flags, const std::string& title) override {
    Answer a = Take(DialogKind::MessageBox, "\"" + text + "\" (" + title + ")");
    if (!a.text.empty() && text.find(a.text) == std::string::npos)
      Fail("message box \"" + text + "\" does not contain \"" + a.text + "\"");
    if (!MsgBoxAccepts(flags, a.result))
      Fail("answer " + std::to_string(a.result) + " is not a button of the message box \"" + text + "\"");
    shown.push_back({DialogKind::MessageBox, text, title, flags, a.result, {}});
    return a.result;
  }

  bool FileDialog(FileDialogRequest& r) override {
    const DialogKind kind = r.Save ? DialogKind::FileSave : DialogKind::FileOpen;
    Answer a = Take(kind, r.DialogTitle);
    shown.push_back({kind, r.DialogTitle, {}, r.Flags, a.path.empty() ? 0 : 1, a.path});
    if (a.path.empty()) return false;
    if (r.OnSelectionChanged) r.OnSelectionChanged(a.path);
    r.FileName = a.path;
    r.FileTitle = FileTitleOf(a.path);
    return true;
  }

  bool ColorDialog(Color& color, int flags) override {
    Answer a = Take(DialogKind::Color, {});
    shown.push_back({DialogKind::Color, {}, {}, flags, a.confirm ? 1 : 0, {}});
    if (a.confirm) color = a.color;
    return a.confirm;
  }

  bool PrintDialog(PrintDialogRequest& r) override {
    Answer a = Take(DialogKind::Print, {});
    shown.push_back({DialogKind::Print, {}, {}, r.Flags, a.confirm ? 1 : 0, {}});
    if (a.confirm) r.Copies = a.copies;
    return a.confirm;
  }

  void ShowHelp(const std::string& file, int context) override { help.emplace_back(file, context); }

  ScreenMetrics Screen() override { return screen; }
  void SetScreenPointer(int16_t shape) override { pointers.push_back(shape); }
  std::unique_ptr<Surface> CreateSurface(int w, int h, Color back) override {
    return std::make_unique<RecorderSurface>(w, h, back);
  }
  std::unique_ptr<GlContext> CreateGlContext(Canvas& target) override {
    return glFactory ? glFactory(target) : nullptr;
  }
  std::optional<Image> DecodeImage(std::string_view) override { return std::nullopt; }

  std::vector<PrinterInfo> Printers() override { return {{"Headless Printer", "headless", "LPT1:"}}; }
  std::unique_ptr<PrinterDevice> OpenPrinter(const PrintTarget& target) override;
};

// Never destroyed: forms held by global form references tear down at the very end of the
// process and still reach the backend then (like the form registries).
HeadlessBackend& Get() {
  static auto* backend = new HeadlessBackend;
  return *backend;
}

// Pages at 96 dots per inch, A4 unless the paper code says A3.
class HeadlessPrinter : public PrinterDevice {
 public:
  explicit HeadlessPrinter(const PrintTarget& t) : target_(t) {
    w_ = t.PaperSize == 8 ? 1123 : 794;
    h_ = t.PaperSize == 8 ? 1587 : 1123;
    if (t.Orientation == 2) std::swap(w_, h_);
    page_ = std::make_unique<RecorderSurface>(w_, h_, Rgb(255, 255, 255));
  }
  Surface& Page() override { return *page_; }
  void NewPage() override {
    pages_.push_back(page_->Records());
    page_ = std::make_unique<RecorderSurface>(w_, h_, Rgb(255, 255, 255));
  }
  void EndDoc() override {
    pages_.push_back(page_->Records());
    Get().printed.push_back({target_, std::move(pages_), false});
    pages_.clear();
  }
  void Abort() override { Get().printed.push_back({target_, std::move(pages_), true}); }
  double DpiX() const override { return 96; }
  double DpiY() const override { return 96; }
  int PageWidthPx() const override { return w_; }
  int PageHeightPx() const override { return h_; }

 private:
  PrintTarget target_;
  int w_, h_;
  std::unique_ptr<RecorderSurface> page_;
  std::vector<std::vector<DrawRecord>> pages_;
};

std::unique_ptr<PrinterDevice> HeadlessBackend::OpenPrinter(const PrintTarget& target) {
  return std::make_unique<HeadlessPrinter>(target);
}

}  // namespace headless_detail

using headless_detail::Answer;
using headless_detail::Get;

void ExpectMsgBox(int result, std::string textContains) {
  Answer a;
  a.kind = DialogKind::MessageBox;
  a.result = result;
  a.text = std::move(textContains);
  Get().script.push_back(std::move(a));
}
void ExpectModal(std::string formName, std::function<void(Form&)> action) {
  Answer a;
  a.kind = DialogKind::Modal;
  a.text = std::move(formName);
  a.action = std::move(action);
  Get().script.push_back(std::move(a));
}

namespace headless_detail {
void ClickButton(Form& f, const char* name) {
  if (auto* b = f.FindControl(name)) input::Click(*b);
}
}  // namespace headless_detail

void ExpectInputBox(std::string text) {
  ExpectModal("frmInput2", [text = std::move(text)](Form& f) {
    if (auto* t = f.FindControl("txt"); t && t->Kind() == ControlKind::TextBox) static_cast<TextBox*>(t)->SetText(text);
    headless_detail::ClickButton(f, "cmdOK");
  });
}
void ExpectInputBoxCancel() {
  ExpectModal("frmInput2", [](Form& f) { headless_detail::ClickButton(f, "cmdCancel"); });
}
void ExpectInputBoxClosed() {
  ExpectModal("frmInput2", [](Form& f) { input::CloseBox(f); });
}
void ExpectFileDialog(std::string path) {
  Answer a;
  a.kind = DialogKind::FileOpen;
  a.path = std::move(path);
  Get().script.push_back(std::move(a));
}
void ExpectFileDialogCancel() {
  Answer a;
  a.kind = DialogKind::FileOpen;
  Get().script.push_back(std::move(a));
}
void ExpectColorDialog(Color color) {
  Answer a;
  a.kind = DialogKind::Color;
  a.confirm = true;
  a.color = color;
  Get().script.push_back(std::move(a));
}
void ExpectColorDialogCancel() {
  Answer a;
  a.kind = DialogKind::Color;
  a.confirm = false;
  Get().script.push_back(std::move(a));
}
void ExpectPrintDialog(bool confirm, int copies) {
  Answer a;
  a.kind = DialogKind::Print;
  a.confirm = confirm;
  a.copies = copies;
  Get().script.push_back(std::move(a));
}
void ExpectPopupMenu(std::string itemName) {
  Answer a;
  a.kind = DialogKind::PopupMenu;
  a.text = std::move(itemName);
  Get().script.push_back(std::move(a));
}

const std::vector<ShownDialog>& Shown() { return Get().shown; }
std::vector<std::string> TakeFailures() { return std::exchange(Get().failures, {}); }
std::size_t PendingAnswers() { return Get().script.size(); }
const std::vector<std::pair<std::string, int>>& HelpShown() { return Get().help; }
const std::vector<int16_t>& PointerHistory() { return Get().pointers; }
bool QuitRequested() { return Get().quit; }
int QuitCode() { return Get().quitCode; }

std::uint32_t Now() { return static_cast<std::uint32_t>(Get().now); }
void AdvanceClock(std::uint32_t ms) { Get().Advance(ms); }
void Post(std::function<void()> event) { Get().posted.push_back(std::move(event)); }
void SetDoEventsHook(std::function<void()> hook) { Get().doEventsHook = std::move(hook); }
void SetDoEventsClockStep(std::uint32_t ms) { Get().doEventsStep = ms; }
std::size_t DoEventsCount() { return Get().doEventsCount; }

void SetScreen(const ScreenMetrics& m) { Get().screen = m; }

void SetGlContextFactory(GlFactory factory) { Get().glFactory = std::move(factory); }
bool HasGlContextFactory() { return static_cast<bool>(Get().glFactory); }

const std::vector<PrintedDocument>& PrintedDocuments() { return Get().printed; }

Backend& Instance() { return Get(); }

void Reset() {
  auto& b = Get();
  b.script.clear();
  b.shown.clear();
  b.failures.clear();
  b.help.clear();
  b.pointers.clear();
  b.posted.clear();
  b.doEventsHook = nullptr;
  b.doEventsStep = 0;
  b.doEventsCount = 0;
  b.now = 0;
  b.timerSeq = 0;
  b.timers.clear();
  b.screen = ScreenMetrics{};
  b.quit = false;
  b.quitCode = 0;
  b.printed.clear();
}

}  // namespace vovida::platform::headless
