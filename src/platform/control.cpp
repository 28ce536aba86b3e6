#include "platform/control.h"

#include <algorithm>

#include "platform/form.h"

namespace vovida::platform {

Control::Control(Control* parent, std::string name, ControlKind kind)
    : name_(std::move(name)), kind_(kind), form_(&parent->GetForm()), container_(parent) {
  form_->Register(this);
}

Control::Control(FormTag, Form* self, std::string name)
    : name_(std::move(name)), kind_(ControlKind::Form), form_(self), container_(nullptr) {}

Control::~Control() {
  peer_.reset();
  if (kind_ != ControlKind::Form) form_->Unregister(this);
}

void Control::SetContainer(Control* container) {
  if (container == nullptr || &container->GetForm() != form_) return;
  container_ = container;
  Changed(Prop::Geometry);
  if (kind_ != ControlKind::Form) form_->MakeDeferredPeers(*this);
}

void Control::Move(float left, float top, float width, float height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width < 0 ? 0 : width;
  height_ = height < 0 ? 0 : height;
  Changed(Prop::Geometry);
}

void Control::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Changed(Prop::Visible);
  if (v && kind_ != ControlKind::Form) form_->MakeDeferredPeers(*this);
}

bool Control::ShownWithContainers() const {
  for (const Control* c = this; c != nullptr && c->kind_ != ControlKind::Form; c = c->container_)
    if (!c->visible_) return false;
  return true;
}

void Control::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Changed(Prop::Enabled);
}

void Control::SetBackColor(Color c) {
  backColor_ = c;
  Changed(Prop::Colors);
}
void Control::SetForeColor(Color c) {
  foreColor_ = c;
  Changed(Prop::Colors);
}
void Control::SetFont(const platform::Font& f) {
  font_ = f;
  Changed(Prop::Font);
}
void Control::SetFontName(const std::string& n) {
  font_.Name = n;
  Changed(Prop::Font);
}
void Control::SetFontSize(float s) {
  font_.Size = s;
  Changed(Prop::Font);
}
void Control::SetFontBold(bool b) {
  font_.Bold = b;
  Changed(Prop::Font);
}
void Control::SetFontItalic(bool b) {
  font_.Italic = b;
  Changed(Prop::Font);
}
void Control::SetFontUnderline(bool b) {
  font_.Underline = b;
  Changed(Prop::Font);
}
void Control::SetToolTipText(std::string t) {
  toolTip_ = std::move(t);
  Changed(Prop::ToolTip);
}
void Control::SetMousePointer(int16_t p) {
  mousePointer_ = p;
  Changed(Prop::MousePointer);
}

void Control::SetFocus() {
  if (kind_ == ControlKind::Form) return;
  form_->SetActiveControl(this);
}

bool Control::HasFocus() const { return form_->ActiveControl() == this; }

void Control::ZOrder(int16_t position) {
  auto& list = form_->controls_;
  if (kind_ == ControlKind::Form) return;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  if (position == 0)
    list.push_back(this);
  else
    list.insert(list.begin(), this);
  // A control whose window was not made yet gets it now, in its new place.
  form_->MakeDeferredPeers(*this, true);
  Changed(Prop::ZOrder);
}

void Control::Refresh() { Changed(Prop::Content); }

bool Control::Live() const { return form_->IsLoaded(); }

void Control::SetPeer(std::unique_ptr<ControlPeer> p) { peer_ = std::move(p); }
void Control::DropPeer() { peer_.reset(); }

void Control::UserClick() { Raise(OnClick); }

void Control::CopyPropertiesFrom(const Control& o) {
  left_ = o.left_;
  top_ = o.top_;
  width_ = o.width_;
  height_ = o.height_;
  visible_ = o.visible_;
  enabled_ = o.enabled_;
  backColor_ = o.backColor_;
  foreColor_ = o.foreColor_;
  font_ = o.font_;
  tag_ = o.tag_;
  toolTip_ = o.toolTip_;
  mousePointer_ = o.mousePointer_;
  tabStop_ = o.tabStop_;
}

void Control::Changed(Prop what) const {
  if (peer_) peer_->Update(what);
}

}  // namespace vovida::platform
