// Forms: the program's windows. A window of the program is a class deriving from Form, named
// as the program names it, with its controls as members and its event handlers as member
// functions `<control>_<Event>` wired in its constructor. A form loads (hidden, running its
// Form_Load) when code first touches it through its FormRef; Show makes it visible, modally or
// not; Unload asks Form_QueryUnload and Form_Unload and takes it down.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/control.h"

namespace vovida::platform {

class Menu;

enum class FormKind : std::uint8_t { Normal, Mdi, MdiChild };

// Why a form unloads (the unload mode of Form_QueryUnload).
enum UnloadModes : int16_t {
  UnloadByUser = 0,      // close box or system menu
  UnloadByCode = 1,      // Unload from code
  UnloadBySession = 2,   // the session ends
  UnloadByTaskList = 3,  // the system ends the program
  UnloadByMdiForm = 4,   // the MDI main window closes
  UnloadByOwner = 5,     // the owner form closes
};

class Form : public Control, public Canvas {
 public:
  explicit Form(std::string name, FormKind kind = FormKind::Normal);
  ~Form() override;

  FormKind GetFormKind() const { return formKind_; }
  bool IsMdiChild() const { return formKind_ == FormKind::MdiChild; }

  // ---- life cycle ----
  bool IsLoaded() const { return state_ == State::Loading || state_ == State::Loaded; }
  // Loads the form when it is not loaded: creates its window hidden and runs Form_Load.
  void Load();
  // Shows the form (loading it first); modal 1 runs a nested event loop until it is hidden or
  // unloaded. Error 400 when a visible form is shown modally.
  void Show(int16_t modal = 0, Form* owner = nullptr);
  void Hide();
  // Unloads; false when Form_QueryUnload or Form_Unload cancelled.
  bool Unload(int16_t mode = UnloadByCode);
  bool IsModal() const { return modalDepth_ > 0; }
  Form* Owner() const { return owner_; }
  // True once the form has been unloaded after a load (its FormRef then makes a new one).
  bool WasUnloaded() const { return state_ == State::Unloaded; }

  void SetVisible(bool v) override;
  void Move(float left, float top, float width, float height) override;
  // Makes the peers that a backend deferred (Backend::PeersWhenShown) for root and the controls
  // inside it that are shown now; with force, root's peer also when root is hidden.
  void MakeDeferredPeers(Control& root, bool force = false);
  void SetBackColor(Color c) override;
  void Refresh() override;

  // ---- properties ----
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);
  // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4 fixed tool window, 5 sizable tool window.
  int16_t BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int16_t b);
  // 0 normal, 1 minimized, 2 maximized.
  int16_t WindowState() const { return windowState_; }
  void SetWindowState(int16_t s);
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool b) { keyPreview_ = b; }
  bool ControlBox() const { return controlBox_; }
  void SetControlBox(bool b);
  bool MinButton() const { return minButton_; }
  void SetMinButton(bool b) { minButton_ = b; }
  bool MaxButton() const { return maxButton_; }
  void SetMaxButton(bool b) { maxButton_ = b; }
  bool HasMenuBar() const;

  // The client area in twips (the size minus frame, caption and menu bar).
  float ClientWidthTwips() const;
  float ClientHeightTwips() const;
  // Sets the size so that the client area has this size.
  void SetClientSizeTwips(float w, float h);

  // ---- controls ----
  const std::vector<Control*>& Controls() const { return controls_; }
  Control* FindControl(const std::string& name, int16_t index = -1) const;
  Control* ActiveControl() const { return activeControl_; }
  // The menu bar's items in order.
  std::vector<Menu*> MenuBar() const;
  // Shows the items of a menu as a pop-up at (x, y) in scale units (the pointer when omitted);
  // the chosen item's Click runs before this returns.
  void PopupMenu(Menu& menu, std::optional<float> x = {}, std::optional<float> y = {});
  // Creates the peer of a control that joined after the load (control arrays).
  void Attach(Control& c);

  // ---- events ----
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_Resize() {}
  virtual void Form_Paint() {}
  virtual void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {}
  virtual void Form_Unload(int16_t& Cancel) {}
  virtual void Form_KeyDown(int16_t& KeyCode, int16_t Shift) {}
  virtual void Form_KeyUp(int16_t& KeyCode, int16_t Shift) {}
  virtual void Form_KeyPress(int16_t& KeyAscii) {}
  virtual void Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y) {}
  virtual void Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y) {}
  virtual void Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y) {}
  virtual void Form_Click() {}
  virtual void Form_DblClick() {}

  // Backends: the form's events.
  void RaiseResize();
  void RaisePaint();
  void RaiseActivate();
  void RaiseDeactivate();
  // Modal loops: backends count their nesting here.
  void EnterModal() { ++modalDepth_; }
  void LeaveModal() { --modalDepth_; }
  // Silent teardown without events (program reset).
  void Discard();

 protected:
  Color CanvasForeColor() const override { return ForeColor(); }
  Color CanvasBackColor() const override { return BackColor(); }
  const platform::Font& CanvasFont() const override { return Font(); }
  int CanvasPixelWidth() const override;
  int CanvasPixelHeight() const override;
  void CanvasChanged() override;

 private:
  friend class Control;
  enum class State : std::uint8_t { Designing, Loading, Loaded, Unloaded };
  void Register(Control* c);
  void Unregister(Control* c);
  void SetActiveControl(Control* c);
  void TearDown();

  FormKind formKind_;
  State state_ = State::Designing;
  std::vector<Control*> controls_;
  Control* activeControl_ = nullptr;
  Form* owner_ = nullptr;
  int modalDepth_ = 0;
  std::string caption_;
  int16_t borderStyle_ = 2, windowState_ = 0;
  bool keyPreview_ = false, controlBox_ = true, minButton_ = true, maxButton_ = true;
};

// All forms that exist, and the loaded ones in load order.
const std::vector<Form*>& AllForms();
std::vector<Form*> LoadedForms();
// The active form (the one the user works in), nullptr for none.
Form* ActiveForm();
// Makes a form the active one, firing Deactivate on the previous and Activate on it.
void SetActiveForm(Form* f);
// The MDI main window when one is loaded.
Form* MdiMainForm();

// A form's default instance: created and loaded on first touch, made anew on the next touch
// after it was unloaded. As a global it names the window as the program does (`Form1->...`);
// as a local it is a fresh instance (`FormRef<frmInput2> f; f->ShowDlg(...)`).
class FormRefBase {
 public:
  FormRefBase();
  virtual ~FormRefBase();
  FormRefBase(const FormRefBase&) = delete;
  FormRefBase& operator=(const FormRefBase&) = delete;
  // Drops the instance without events (program reset).
  virtual void Reset() = 0;
};
void ResetAllFormRefs();

template <class T>
class FormRef : public FormRefBase {
 public:
  T* operator->() { return &Get(); }
  T& operator*() { return Get(); }
  T& Get() {
    if (!obj_ || obj_->WasUnloaded()) {
      if (obj_) retired_ = std::move(obj_);
      obj_ = std::make_unique<T>();
    }
    obj_->Load();
    return *obj_;
  }
  // The instance when it is loaded, without touching it.
  T* IfLoaded() const { return obj_ && obj_->IsLoaded() ? obj_.get() : nullptr; }
  bool Loaded() const { return IfLoaded() != nullptr; }
  void Reset() override {
    if (obj_) obj_->Discard();
    if (retired_) retired_->Discard();
    obj_.reset();
    retired_.reset();
  }
  ~FormRef() override { Reset(); }

 private:
  std::unique_ptr<T> obj_;
  std::unique_ptr<T> retired_;  // an unloaded instance whose code may still run
};

// A control array: elements by index, created at design time with Add or at run time with
// Load (a copy of the lowest element's properties, hidden). Bind wires the events of every
// element, present and future, to the form's handlers with the element's index.
template <class T>
class ControlArray {
 public:
  ControlArray(Control* parent, std::string name) : parent_(parent), name_(std::move(name)) {}
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  // The element; error 340 when it does not exist.
  T& operator[](int16_t index) const {
    auto it = items_.find(index);
    if (it == items_.end()) throw VbError(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
    return *it->second;
  }
  bool Exists(int16_t index) const { return items_.count(index) != 0; }
  T& Add(int16_t index) {
    auto& slot = items_[index];
    if (!slot) {
      slot = std::make_unique<T>(parent_, name_);
      slot->index_ = index;
      if (wire_) wire_(*slot, index);
    }
    return *slot;
  }
  // A new element at run time; error 360 when it is already loaded.
  T& Load(int16_t index) {
    if (Exists(index)) throw VbError(360, "Object already loaded");
    const T* source = items_.empty() ? nullptr : items_.begin()->second.get();
    auto c = std::make_unique<T>(parent_, name_);
    c->index_ = index;
    if (source) {
      c->CopyPropertiesFrom(*source);
      if (source->Container() != c->Container()) c->SetContainer(source->Container());
    }
    c->SetVisible(false);
    T& ref = *c;
    items_[index] = std::move(c);
    if (wire_) wire_(ref, index);
    if (ref.GetForm().IsLoaded()) ref.GetForm().Attach(ref);
    return ref;
  }
  void Unload(int16_t index) { items_.erase(index); }
  int16_t LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int16_t UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
  int16_t Count() const { return static_cast<int16_t>(items_.size()); }
  void Bind(std::function<void(T&, int16_t)> wire) {
    wire_ = std::move(wire);
    for (auto& [i, c] : items_) wire_(*c, i);
  }
  template <class F>
  void ForEach(F&& f) const {
    for (auto& [i, c] : items_) f(*c, i);
  }

 private:
  Control* parent_;
  std::string name_;
  std::map<int16_t, std::unique_ptr<T>> items_;
  std::function<void(T&, int16_t)> wire_;
};

}  // namespace vovida::platform
