#include "platform/form.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/controls.h"

namespace vovida::platform {

namespace form_detail {

// The registries live until the very end of the process (they are never destroyed), so that
// forms held by global form references can still unload while the program's statics go away.
std::vector<Form*>& Registry() {
  static auto* forms = new std::vector<Form*>;
  return *forms;
}
std::vector<FormRefBase*>& RefRegistry() {
  static auto* refs = new std::vector<FormRefBase*>;
  return *refs;
}
Form*& Active() {
  static Form* active = nullptr;
  return active;
}
// Load order of the loaded forms.
std::vector<Form*>& LoadOrder() {
  static auto* order = new std::vector<Form*>;
  return *order;
}
// Forms in the order they were last activated.
std::vector<Form*>& History() {
  static auto* history = new std::vector<Form*>;
  return *history;
}
bool& Resetting() {
  static bool resetting = false;
  return resetting;
}
// The active form goes away: the last activated visible one becomes active.
void ActivateNext(Form* leaving) {
  if (Resetting()) {
    Active() = nullptr;
    return;
  }
  Form* next = nullptr;
  auto& h = History();
  for (auto it = h.rbegin(); it != h.rend(); ++it)
    if (*it != leaving && (*it)->IsLoaded() && (*it)->Visible()) {
      next = *it;
      break;
    }
  Active() = nullptr;
  leaving->RaiseDeactivate();
  if (next) SetActiveForm(next);
}

// Whether a control gets its peer when the form loads although the backend defers hidden ones:
// menu items (their place in the menu is their order of making), and every control shown with
// its containers.
bool PeerNeededNow(const Control& c) {
  return c.Kind() == ControlKind::Menu || c.ShownWithContainers();
}
// c is root or lies inside it.
bool Inside(const Control& c, const Control& root) {
  for (const Control* k = &c; k != nullptr && k->Kind() != ControlKind::Form; k = k->Container())
    if (k == &root) return true;
  return false;
}
// The peer of c, after those of its containers that have none yet.
void MakePeerWithContainers(Control& c, Backend& be) {
  if (c.Peer()) return;
  if (Control* k = c.Container(); k != nullptr && k->Kind() != ControlKind::Form) MakePeerWithContainers(*k, be);
  c.SetPeer(be.CreatePeer(c));
}

}  // namespace form_detail

Form::Form(std::string name, FormKind kind)
    : Control(FormTag{}, this, std::move(name)), formKind_(kind) {
  SetBackColor(ColorButtonFace);
  Move(0, 0, 4800, 3600);
  if (kind == FormKind::Mdi) SetBackColor(ColorApplicationWorkspace);
  Control::SetVisible(false);
  OnClick = [this] { Form_Click(); };
  OnDblClick = [this] { Form_DblClick(); };
  OnMouseDown = [this](int16_t b, int16_t s, float x, float y) { Form_MouseDown(b, s, x, y); };
  OnMouseMove = [this](int16_t b, int16_t s, float x, float y) { Form_MouseMove(b, s, x, y); };
  OnMouseUp = [this](int16_t b, int16_t s, float x, float y) { Form_MouseUp(b, s, x, y); };
  OnKeyDown = [this](int16_t& k, int16_t s) { Form_KeyDown(k, s); };
  OnKeyUp = [this](int16_t& k, int16_t s) { Form_KeyUp(k, s); };
  OnKeyPress = [this](int16_t& k) { Form_KeyPress(k); };
  form_detail::Registry().push_back(this);
}

Form::~Form() {
  TearDown();
  auto& reg = form_detail::Registry();
  reg.erase(std::remove(reg.begin(), reg.end(), this), reg.end());
}

void Form::Register(Control* c) { controls_.push_back(c); }

void Form::Unregister(Control* c) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
  if (activeControl_ == c) activeControl_ = nullptr;
}

void Form::Load() {
  if (IsLoaded()) return;
  state_ = State::Loading;
  form_detail::LoadOrder().push_back(this);
  Backend& be = CurrentBackend();
  SetPeer(be.CreatePeer(*this));
  // A copy: peers of controls created meanwhile are made by Attach.
  const std::vector<Control*> list = controls_;
  const bool deferHidden = be.PeersWhenShown();
  for (Control* c : list)
    if (!deferHidden || form_detail::PeerNeededNow(*c)) c->SetPeer(be.CreatePeer(*c));
  for (Control* c : list)
    if (c->Kind() == ControlKind::Timer) be.TimerChanged(static_cast<Timer&>(*c));
  Form_Load();
  if (state_ == State::Loading) state_ = State::Loaded;
}

void Form::Attach(Control& c) {
  if (!IsLoaded()) return;
  Backend& be = CurrentBackend();
  if (!be.PeersWhenShown() || form_detail::PeerNeededNow(c)) c.SetPeer(be.CreatePeer(c));
  if (c.Kind() == ControlKind::Timer) be.TimerChanged(static_cast<Timer&>(c));
}

void Form::Show(int16_t modal, Form* owner) {
  Load();
  if (!IsLoaded()) return;
  if (modal != 0 && Visible()) throw VbError(400, "Form already displayed; can't show modally");
  if (owner != nullptr && owner != this) owner_ = owner;
  if (modal == 0) {
    Control::SetVisible(true);
    SetActiveForm(this);
    return;
  }
  // Modal: the window knows it is modal before it appears.
  EnterModal();
  try {
    Control::SetVisible(true);
    SetActiveForm(this);
    CurrentBackend().RunModal(*this);
  } catch (...) {
    LeaveModal();
    throw;
  }
  LeaveModal();
}

void Form::Hide() {
  Load();
  if (!Visible()) return;
  Control::SetVisible(false);
  if (form_detail::Active() == this) form_detail::ActivateNext(this);
}

void Form::MakeDeferredPeers(Control& root, bool force) {
  if (!IsLoaded() || &root == this) return;
  Backend& be = CurrentBackend();
  if (!be.PeersWhenShown()) return;
  if (force && !root.Peer()) form_detail::MakePeerWithContainers(root, be);
  if (!root.ShownWithContainers()) return;
  // A copy: a peer made here may not add controls, but the list is the z-order that others change.
  const std::vector<Control*> list = controls_;
  for (Control* c : list) {
    if (c->Peer() || !form_detail::Inside(*c, root) || !c->ShownWithContainers()) continue;
    if (c->Kind() == ControlKind::Timer || c->Kind() == ControlKind::CommonDialog) continue;
    form_detail::MakePeerWithContainers(*c, be);
  }
}

void Form::SetVisible(bool v) {
  if (v)
    Show();
  else
    Hide();
}

bool Form::Unload(int16_t mode) {
  if (!IsLoaded()) return true;
  if (formKind_ == FormKind::Mdi) {
    int16_t cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel != 0) return false;
    for (Form* f : LoadedForms()) {
      if (!f->IsMdiChild()) continue;
      int16_t c = 0;
      f->Form_QueryUnload(c, UnloadByMdiForm);
      if (c != 0) return false;
    }
    for (Form* f : LoadedForms()) {
      if (!f->IsMdiChild()) continue;
      int16_t c = 0;
      f->Form_Unload(c);
      if (c != 0) return false;
      f->TearDown();
    }
    cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0) return false;
    TearDown();
    return true;
  }
  int16_t cancel = 0;
  Form_QueryUnload(cancel, mode);
  if (cancel != 0) return false;
  Form_Unload(cancel);
  if (cancel != 0) return false;
  TearDown();
  return true;
}

void Form::TearDown() {
  if (!IsLoaded()) return;
  const bool wasVisible = Visible();
  state_ = State::Unloaded;
  auto& order = form_detail::LoadOrder();
  order.erase(std::remove(order.begin(), order.end(), this), order.end());
  if (form_detail::Active() == this) form_detail::ActivateNext(this);
  auto& history = form_detail::History();
  history.erase(std::remove(history.begin(), history.end(), this), history.end());
  Backend& be = CurrentBackend();
  for (Control* c : controls_) {
    if (c->Kind() == ControlKind::Timer) be.TimerChanged(static_cast<Timer&>(*c));
    c->PressedButtons() = 0;
  }
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) (*it)->DropPeer();
  DropPeer();
  activeControl_ = nullptr;
  if (wasVisible) Control::SetVisible(false);
}

void Form::Discard() {
  // A discarded form activates no other form: at the program's end the forms go one by one in an
  // order of their own, and an activation would run code on forms already gone.
  bool& resetting = form_detail::Resetting();
  const bool was = resetting;
  resetting = true;
  TearDown();
  resetting = was;
}

void Form::Move(float left, float top, float width, float height) {
  const bool sized = width != Width() || height != Height();
  Control::Move(left, top, width, height);
  if (sized) {
    CanvasResized();
    if (IsLoaded()) RaiseResize();
  }
}

void Form::SetBackColor(Color c) {
  Control::SetBackColor(c);
  CanvasBackChanged();
}

void Form::Refresh() {
  Control::Refresh();
}

void Form::SetCaption(std::string c) {
  caption_ = std::move(c);
  Changed(Prop::Caption);
}
void Form::SetBorderStyle(int16_t b) {
  borderStyle_ = b;
  CanvasResized();
  Changed(Prop::Style);
}
void Form::SetWindowState(int16_t s) {
  if (s == windowState_) return;
  windowState_ = s;
  Changed(Prop::WindowState);
  if (IsLoaded()) RaiseResize();
}
void Form::SetControlBox(bool b) {
  controlBox_ = b;
  Changed(Prop::Style);
}

bool Form::HasMenuBar() const {
  for (Control* c : controls_)
    if (c->Kind() == ControlKind::Menu && c->Container() == this && c->Visible()) return true;
  return false;
}

float Form::ClientWidthTwips() const {
  const ScreenMetrics m = CurrentBackend().Screen();
  const float border = borderStyle_ == 0 ? 0.0f : 2.0f * m.FrameBorderWidth * m.TwipsPerPixelX;
  return std::max(0.0f, Width() - border);
}

float Form::ClientHeightTwips() const {
  const ScreenMetrics m = CurrentBackend().Screen();
  float px = 0;
  if (borderStyle_ != 0) px += 2.0f * m.FrameBorderHeight + m.CaptionHeight;
  if (HasMenuBar()) px += m.MenuBarHeight;
  return std::max(0.0f, Height() - px * m.TwipsPerPixelY);
}

void Form::SetClientSizeTwips(float w, float h) {
  Move(Left(), Top(), Width() + (w - ClientWidthTwips()), Height() + (h - ClientHeightTwips()));
}

int Form::CanvasPixelWidth() const {
  return static_cast<int>(ClientWidthTwips() / CurrentBackend().Screen().TwipsPerPixelX + 0.5f);
}
int Form::CanvasPixelHeight() const {
  return static_cast<int>(ClientHeightTwips() / CurrentBackend().Screen().TwipsPerPixelY + 0.5f);
}
void Form::CanvasChanged() { Changed(Prop::Picture); }

Control* Form::FindControl(const std::string& name, int16_t index) const {
  for (Control* c : controls_)
    if (c->Name() == name && c->Index() == index) return c;
  return nullptr;
}

std::vector<Menu*> Form::MenuBar() const {
  std::vector<Menu*> out;
  for (Control* c : controls_)
    if (c->Kind() == ControlKind::Menu && c->Container() == this) out.push_back(static_cast<Menu*>(c));
  return out;
}

void Form::PopupMenu(Menu& menu, std::optional<float> x, std::optional<float> y) {
  Load();
  const int px = x ? PixelInt(ToPixelX(*x)) : -1;
  const int py = y ? PixelInt(ToPixelY(*y)) : -1;
  CurrentBackend().PopupMenu(*this, menu, px, py);
}

void Form::SetActiveControl(Control* c) {
  if (c == activeControl_) return;
  Control* old = activeControl_;
  activeControl_ = c;
  if (old) {
    old->Changed(Prop::Focus);
    old->Raise(old->OnLostFocus);
  }
  if (c) {
    c->Changed(Prop::Focus);
    c->Raise(c->OnGotFocus);
  }
}

void Form::RaiseResize() {
  if (IsLoaded()) Form_Resize();
}
void Form::RaisePaint() {
  if (IsLoaded()) Form_Paint();
}
void Form::RaiseActivate() {
  if (IsLoaded()) Form_Activate();
}
void Form::RaiseDeactivate() {
  if (IsLoaded()) Form_Deactivate();
}

const std::vector<Form*>& AllForms() { return form_detail::Registry(); }

std::vector<Form*> LoadedForms() { return form_detail::LoadOrder(); }

Form* ActiveForm() { return form_detail::Active(); }

void SetActiveForm(Form* f) {
  Form*& active = form_detail::Active();
  if (f == active) return;
  Form* old = active;
  active = f;
  if (f) {
    auto& h = form_detail::History();
    h.erase(std::remove(h.begin(), h.end(), f), h.end());
    h.push_back(f);
  }
  if (old) old->RaiseDeactivate();
  if (f) f->RaiseActivate();
}

Form* MdiMainForm() {
  for (Form* f : form_detail::LoadOrder())
    if (f->GetFormKind() == FormKind::Mdi) return f;
  return nullptr;
}

FormRefBase::FormRefBase() { form_detail::RefRegistry().push_back(this); }
FormRefBase::~FormRefBase() {
  auto& refs = form_detail::RefRegistry();
  refs.erase(std::remove(refs.begin(), refs.end(), this), refs.end());
}

void ResetAllFormRefs() {
  form_detail::Resetting() = true;
  const auto refs = form_detail::RefRegistry();
  for (FormRefBase* r : refs) r->Reset();
  // Forms made without a FormRef stay, but unloaded.
  const auto loaded = form_detail::LoadOrder();
  for (Form* f : loaded) f->Discard();
  form_detail::Active() = nullptr;
  form_detail::History().clear();
  form_detail::Resetting() = false;
}

}  // namespace vovida::platform
