#include "platform/controls.h"

#include <algorithm>

#include "base/text.h"
#include "platform/backend.h"
#include "platform/form.h"

namespace vovida::platform {

// ---- Label ----
Label::Label(Control* parent, std::string name) : Control(parent, std::move(name), ControlKind::Label) {
  Move(0, 0, 1215, 255);
}
void Label::SetCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  Changed(Prop::Caption);
}
void Label::SetAlignment(int16_t a) {
  alignment_ = a;
  Changed(Prop::Style);
}
void Label::SetBorderStyle(int16_t b) {
  borderStyle_ = b;
  Changed(Prop::Style);
}
void Label::SetBackStyle(int16_t b) {
  backStyle_ = b;
  Changed(Prop::Style);
}
void Label::SetWordWrap(bool b) {
  wordWrap_ = b;
  Changed(Prop::Style);
}
void Label::CopyPropertiesFrom(const Control& other) {
  Control::CopyPropertiesFrom(other);
  const auto& o = static_cast<const Label&>(other);
  caption_ = o.caption_;
  alignment_ = o.alignment_;
  borderStyle_ = o.borderStyle_;
  backStyle_ = o.backStyle_;
  autoSize_ = o.autoSize_;
  wordWrap_ = o.wordWrap_;
}

// ---- TextBox ----
TextBox::TextBox(Control* parent, std::string name) : Control(parent, std::move(name), ControlKind::TextBox) {
  Move(0, 0, 1215, 285);
  SetBackColor(ColorWindowBackground);
  SetForeColor(ColorWindowText);
}
void TextBox::SetText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  const auto len = static_cast<int32_t>(TextLen(text_));
  if (selStart_ > len) selStart_ = len;
  if (selStart_ + selLength_ > len) selLength_ = len - selStart_;
  Changed(Prop::Text);
  Raise(OnChange);
}
void TextBox::SetMaxLength(int32_t n) {
  maxLength_ = n < 0 ? 0 : n;
  Changed(Prop::Style);
}
void TextBox::SetPasswordChar(std::string c) {
  passwordChar_ = TextLeft(c, 1);
  Changed(Prop::Style);
}
void TextBox::SetLocked(bool b) {
  locked_ = b;
  Changed(Prop::Style);
}
void TextBox::SetMultiLine(bool b) {
  multiLine_ = b;
  Changed(Prop::Style);
}
void TextBox::SetAlignment(int16_t a) {
  alignment_ = a;
  Changed(Prop::Style);
}
void TextBox::SetSelStart(int32_t s) {
  const auto len = static_cast<int32_t>(TextLen(text_));
  selStart_ = std::clamp(s, 0, len);
  selLength_ = 0;
  Changed(Prop::Selection);
}
void TextBox::SetSelLength(int32_t n) {
  const auto len = static_cast<int32_t>(TextLen(text_));
  selLength_ = std::clamp(n, 0, len - selStart_);
  Changed(Prop::Selection);
}
std::string TextBox::SelText() const {
  return TextMid(text_, static_cast<std::size_t>(selStart_) + 1, static_cast<std::size_t>(selLength_));
}
void TextBox::SetSelText(const std::string& s) {
  const std::string before = TextLeft(text_, static_cast<std::size_t>(selStart_));
  const std::string after = TextMid(text_, static_cast<std::size_t>(selStart_ + selLength_) + 1);
  const auto start = selStart_ + static_cast<int32_t>(TextLen(s));
  SetText(before + s + after);
  selStart_ = start;
  selLength_ = 0;
  Changed(Prop::Selection);
}
void TextBox::TypeCharacter(char32_t c) {
  if (locked_ || !Enabled()) return;
  if (c == 8) {  // backspace
    if (selLength_ == 0 && selStart_ > 0) {
      --selStart_;
      selLength_ = 1;
    }
    SetSelText("");
    return;
  }
  if ((c == '\r' || c == '\n') && !multiLine_) return;
  std::string s;
  if (c == '\r' && multiLine_)
    s = "\r\n";
  else
    AppendCodePoint(s, c);
  if (maxLength_ > 0 &&
      static_cast<int32_t>(TextLen(text_)) - selLength_ + static_cast<int32_t>(TextLen(s)) > maxLength_)
    return;
  SetSelText(s);
}
void TextBox::CopyPropertiesFrom(const Control& other) {
  Control::CopyPropertiesFrom(other);
  const auto& o = static_cast<const TextBox&>(other);
  text_ = o.text_;
  passwordChar_ = o.passwordChar_;
  maxLength_ = o.maxLength_;
  locked_ = o.locked_;
  multiLine_ = o.multiLine_;
  alignment_ = o.alignment_;
}

// ---- CommandButton ----
CommandButton::CommandButton(Control* parent, std::string name)
    : Control(parent, std::move(name), ControlKind::CommandButton) {
  Move(0, 0, 1215, 375);
}
void CommandButton::SetCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  Changed(Prop::Caption);
}
void CommandButton::SetDefault(bool b) {
  if (b)
    for (Control* c : GetForm().Controls())
      if (c != this && c->Kind() == ControlKind::CommandButton) static_cast<CommandButton*>(c)->default_ = false;
  default_ = b;
  Changed(Prop::Style);
}
void CommandButton::SetCancel(bool b) {
  if (b)
    for (Control* c : GetForm().Controls())
      if (c != this && c->Kind() == ControlKind::CommandButton) static_cast<CommandButton*>(c)->cancel_ = false;
  cancel_ = b;
  Changed(Prop::Style);
}
void CommandButton::SetStyle(int16_t s) {
  style_ = s;
  Changed(Prop::Style);
}
void CommandButton::SetPicture(Image img) {
  picture_ = std::move(img);
  Changed(Prop::Picture);
}
void CommandButton::SetValue(bool v) {
  if (v) Raise(OnClick);
}
void CommandButton::UserClick() {
  if (Enabled()) Raise(OnClick);
}
void CommandButton::CopyPropertiesFrom(const Control& other) {
  Control::CopyPropertiesFrom(other);
  const auto& o = static_cast<const CommandButton&>(other);
  caption_ = o.caption_;
  style_ = o.style_;
  picture_ = o.picture_;
}

// ---- CheckBox ----
CheckBox::CheckBox(Control* parent, std::string name) : Control(parent, std::move(name), ControlKind::CheckBox) {
  Move(0, 0, 1215, 255);
}
void CheckBox::SetCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  Changed(Prop::Caption);
}
void CheckBox::SetValue(int16_t v) {
  if (v < 0 || v > 2) throw VbError(380, "Invalid property value");
  if (v == value_) return;
  value_ = v;
  Changed(Prop::Value);
  Raise(OnClick);
}
void CheckBox::UserClick() {
  if (Enabled()) SetValue(value_ == 1 ? 0 : 1);
}
void CheckBox::CopyPropertiesFrom(const Control& other) {
  Control::CopyPropertiesFrom(other);
  const auto& o = static_cast<const CheckBox&>(other);
  caption_ = o.caption_;
  value_ = o.value_;
}

// ---- OptionButton ----
OptionButton::OptionButton(Control* parent, std::string name)
    : Control(parent, std::move(name), ControlKind::OptionButton) {
  Move(0, 0, 1215, 255);
}
void OptionButton::SetCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  Changed(Prop::Caption);
}
void OptionButton::SetValue(bool v) {
  if (v == value_) return;
  value_ = v;
  Changed(Prop::Value);
  if (!v) return;
  for (Control* c : GetForm().Controls()) {
    if (c == this || c->Kind() != ControlKind::OptionButton || c->Container() != Container()) continue;
    auto* o = static_cast<OptionButton*>(c);
    if (o->value_) {
      o->value_ = false;
      o->Changed(Prop::Value);
    }
  }
  Raise(OnClick);
}
void OptionButton::UserClick() {
  if (Enabled()) SetValue(true);
}
void OptionButton::CopyPropertiesFrom(const Control& other) {
  Control::CopyPropertiesFrom(other);
  caption_ = static_cast<const OptionButton&>(other).caption_;
}

// ---- ListControl ----
ListControl::ListControl(Control* parent, std::string name, ControlKind kind)
    : Control(parent, std::move(name), kind) {
  SetBackColor(ColorWindowBackground);
  SetForeColor(ColorWindowText);
}
std::string ListControl::List(int32_t i) const {
  if (i < 0 || i >= ListCount()) return {};
  return items_[static_cast<std::size_t>(i)];
}
void ListControl::SetList(int32_t i, std::string text) {
  if (i < 0) throw VbError(381, "Invalid property array index");
  if (i >= ListCount()) {
    AddItem(std::move(text));
    return;
  }
  items_[static_cast<std::size_t>(i)] = std::move(text);
  Changed(Prop::Items);
}
void ListControl::AddItem(std::string item, int32_t index) {
  if (index > ListCount() || index < -1) throw VbError(5, "Invalid procedure call or argument");
  if (index == -1) {
    index = ListCount();
    if (sorted_) {
      const std::string key = TextUpper(item);
      index = 0;
      while (index < ListCount() && TextUpper(items_[static_cast<std::size_t>(index)]) <= key) ++index;
    }
  }
  items_.insert(items_.begin() + index, std::move(item));
  itemData_.insert(itemData_.begin() + index, 0);
  newIndex_ = index;
  if (listIndex_ >= index) ++listIndex_;
  Changed(Prop::Items);
}
void ListControl::RemoveItem(int32_t index) {
  if (index < 0 || index >= ListCount()) throw VbError(5, "Invalid procedure call or argument");
  items_.erase(items_.begin() + index);
  itemData_.erase(itemData_.begin() + index);
  Changed(Prop::Items);
  if (listIndex_ == index) {
    listIndex_ = -1;
    Changed(Prop::ListIndex);
    ListIndexChanged();
  } else if (listIndex_ > index) {
    --listIndex_;
  }
}
void ListControl::Clear() {
  items_.clear();
  itemData_.clear();
  newIndex_ = -1;
  topIndex_ = 0;
  Changed(Prop::Items);
  if (listIndex_ != -1) {
    listIndex_ = -1;
    Changed(Prop::ListIndex);
    ListIndexChanged();
  }
}
int32_t ListControl::ItemData(int32_t i) const {
  if (i < 0 || i >= ListCount()) throw VbError(381, "Invalid property array index");
  return itemData_[static_cast<std::size_t>(i)];
}
void ListControl::SetItemData(int32_t i, int32_t v) {
  if (i < 0 || i >= ListCount()) throw VbError(381, "Invalid property array index");
  itemData_[static_cast<std::size_t>(i)] = v;
}
void ListControl::SetListIndex(int32_t i) {
  if (i < -1 || i >= ListCount()) throw VbError(380, "Invalid property value");
  if (i == listIndex_) return;
  listIndex_ = i;
  Changed(Prop::ListIndex);
  ListIndexChanged();
  Raise(OnClick);
}
void ListControl::SetTopIndex(int32_t i) {
  topIndex_ = std::clamp(i, 0, std::max(0, ListCount() - 1));
  Changed(Prop::ListIndex);
}
void ListControl::CopyPropertiesFrom(const Control& other) {
  Control::CopyPropertiesFrom(other);
  const auto& o = static_cast<const ListControl&>(other);
  items_ = o.items_;
  itemData_ = o.itemData_;
  sorted_ = o.sorted_;
}

// ---- ComboBox ----
ComboBox::ComboBox(Control* parent, std::string name) : ListControl(parent, std::move(name), ControlKind::ComboBox) {
  Move(0, 0, 1215, 315);
}
void ComboBox::SetStyle(int16_t s) {
  style_ = s;
  Changed(Prop::Style);
}
void ComboBox::SetText(std::string t) {
  if (style_ == 2) {
    for (int32_t i = 0; i < ListCount(); ++i)
      if (TextEqualNoCase(items_[static_cast<std::size_t>(i)], t)) {
        SetListIndex(i);
        return;
      }
    if (t.empty()) return;
    throw VbError(383, "'Text' property is read-only");
  }
  if (t == text_) return;
  text_ = std::move(t);
  Changed(Prop::Text);
  Raise(OnChange);
}
void ComboBox::ListIndexChanged() {
  // Selecting an item shows its text without a Change event.
  text_ = List(listIndex_);
  Changed(Prop::Text);
}
void ComboBox::CopyPropertiesFrom(const Control& other) {
  ListControl::CopyPropertiesFrom(other);
  const auto& o = static_cast<const ComboBox&>(other);
  style_ = o.style_;
  text_ = o.text_;
}

// ---- ListBox ----
ListBox::ListBox(Control* parent, std::string name) : ListControl(parent, std::move(name), ControlKind::ListBox) {
  Move(0, 0, 1215, 1035);
}
void ListBox::SetMultiSelect(int16_t m) {
  multiSelect_ = m;
  Changed(Prop::Style);
}
void ListBox::SyncSelection() { selected_.resize(items_.size(), false); }
bool ListBox::Selected(int32_t i) const {
  if (i < 0 || i >= ListCount()) throw VbError(381, "Invalid property array index");
  if (multiSelect_ == 0) return i == listIndex_;
  return static_cast<std::size_t>(i) < selected_.size() && selected_[static_cast<std::size_t>(i)];
}
void ListBox::SetSelected(int32_t i, bool b) {
  if (i < 0 || i >= ListCount()) throw VbError(381, "Invalid property array index");
  if (multiSelect_ == 0) {
    if (b)
      SetListIndex(i);
    else if (i == listIndex_)
      SetListIndex(-1);
    return;
  }
  SyncSelection();
  if (selected_[static_cast<std::size_t>(i)] == b) return;
  selected_[static_cast<std::size_t>(i)] = b;
  listIndex_ = i;
  Changed(Prop::Selection);
  Raise(OnClick);
}
int32_t ListBox::SelCount() const {
  if (multiSelect_ == 0) return listIndex_ >= 0 ? 1 : 0;
  return static_cast<int32_t>(std::count(selected_.begin(), selected_.end(), true));
}
void ListBox::SetListIndex(int32_t i) {
  if (multiSelect_ != 0 && i >= 0 && i < ListCount()) {
    SyncSelection();
    selected_[static_cast<std::size_t>(i)] = true;
  }
  ListControl::SetListIndex(i);
}
void ListBox::CopyPropertiesFrom(const Control& other) {
  ListControl::CopyPropertiesFrom(other);
  multiSelect_ = static_cast<const ListBox&>(other).multiSelect_;
}

// ---- Frame ----
Frame::Frame(Control* parent, std::string name) : Control(parent, std::move(name), ControlKind::Frame) {
  Move(0, 0, 1935, 1455);
}
void Frame::SetCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  Changed(Prop::Caption);
}
void Frame::SetBorderStyle(int16_t b) {
  borderStyle_ = b;
  Changed(Prop::Style);
}
void Frame::CopyPropertiesFrom(const Control& other) {
  Control::CopyPropertiesFrom(other);
  const auto& o = static_cast<const Frame&>(other);
  caption_ = o.caption_;
  borderStyle_ = o.borderStyle_;
}

// ---- PictureBox ----
PictureBox::PictureBox(Control* parent, std::string name)
    : Control(parent, std::move(name), ControlKind::PictureBox) {
  Move(0, 0, 1215, 1215);
}
PictureBox::~PictureBox() = default;
void PictureBox::SetAlign(int16_t a) {
  align_ = a;
  Changed(Prop::Geometry);
}
void PictureBox::SetBorderStyle(int16_t b) {
  borderStyle_ = b;
  CanvasResized();
  Changed(Prop::Style);
}
void PictureBox::LoadPictureImage(std::optional<Image> img) {
  if (img && autoSize_) {
    const ScreenMetrics m = CurrentBackend().Screen();
    const float border = borderStyle_ ? 2.0f : 0.0f;
    Move(Left(), Top(), (static_cast<float>(img->Width) + border) * m.TwipsPerPixelX,
         (static_cast<float>(img->Height) + border) * m.TwipsPerPixelY);
  }
  SetPicture(std::move(img));
}
void PictureBox::Move(float left, float top, float width, float height) {
  const bool sized = width != Width() || height != Height();
  Control::Move(left, top, width, height);
  if (sized) {
    CanvasResized();
    Raise(OnResize);
  }
}
void PictureBox::SetBackColor(Color c) {
  Control::SetBackColor(c);
  CanvasBackChanged();
}
void PictureBox::Refresh() {
  Control::Refresh();
}
int PictureBox::CanvasPixelWidth() const {
  const float tpp = CurrentBackend().Screen().TwipsPerPixelX;
  const int w = static_cast<int>(Width() / tpp + 0.5f) - (borderStyle_ ? 2 : 0);
  return w < 0 ? 0 : w;
}
int PictureBox::CanvasPixelHeight() const {
  const float tpp = CurrentBackend().Screen().TwipsPerPixelY;
  const int h = static_cast<int>(Height() / tpp + 0.5f) - (borderStyle_ ? 2 : 0);
  return h < 0 ? 0 : h;
}
void PictureBox::CanvasChanged() { Changed(Prop::Picture); }
void PictureBox::CopyPropertiesFrom(const Control& other) {
  Control::CopyPropertiesFrom(other);
  const auto& o = static_cast<const PictureBox&>(other);
  align_ = o.align_;
  borderStyle_ = o.borderStyle_;
  autoSize_ = o.autoSize_;
  SetAutoRedraw(o.AutoRedraw());
  SetScaleMode(o.ScaleMode());
  if (o.Picture()) SetPicture(*o.Picture());
}

// ---- LineControl ----
LineControl::LineControl(Control* parent, std::string name) : Control(parent, std::move(name), ControlKind::Line) {}
void LineControl::SetPoints(float x1, float y1, float x2, float y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  Changed(Prop::Geometry);
}
void LineControl::SetBorderColor(Color c) {
  borderColor_ = c;
  Changed(Prop::Colors);
}
void LineControl::SetBorderWidth(int16_t w) {
  borderWidth_ = w;
  Changed(Prop::Style);
}
void LineControl::SetBorderStyle(int16_t s) {
  borderStyle_ = s;
  Changed(Prop::Style);
}
void LineControl::CopyPropertiesFrom(const Control& other) {
  Control::CopyPropertiesFrom(other);
  const auto& o = static_cast<const LineControl&>(other);
  x1_ = o.x1_;
  y1_ = o.y1_;
  x2_ = o.x2_;
  y2_ = o.y2_;
  borderColor_ = o.borderColor_;
  borderWidth_ = o.borderWidth_;
  borderStyle_ = o.borderStyle_;
}

// ---- Shape ----
Shape::Shape(Control* parent, std::string name) : Control(parent, std::move(name), ControlKind::Shape) {
  Move(0, 0, 1215, 1215);
}
void Shape::SetShapeKind(int16_t s) {
  shape_ = s;
  Changed(Prop::Style);
}
void Shape::SetBorderColor(Color c) {
  borderColor_ = c;
  Changed(Prop::Colors);
}
void Shape::SetBorderWidth(int16_t w) {
  borderWidth_ = w;
  Changed(Prop::Style);
}
void Shape::SetBorderStyle(int16_t s) {
  borderStyle_ = s;
  Changed(Prop::Style);
}
void Shape::SetFillColor(Color c) {
  fillColor_ = c;
  Changed(Prop::Colors);
}
void Shape::SetFillStyle(platform::FillStyle s) {
  fillStyle_ = s;
  Changed(Prop::Style);
}
void Shape::SetBackStyle(int16_t s) {
  backStyle_ = s;
  Changed(Prop::Style);
}
void Shape::CopyPropertiesFrom(const Control& other) {
  Control::CopyPropertiesFrom(other);
  const auto& o = static_cast<const Shape&>(other);
  shape_ = o.shape_;
  borderColor_ = o.borderColor_;
  borderWidth_ = o.borderWidth_;
  borderStyle_ = o.borderStyle_;
  backStyle_ = o.backStyle_;
  fillColor_ = o.fillColor_;
  fillStyle_ = o.fillStyle_;
}

// ---- Menu ----
Menu::Menu(Control* parent, std::string name) : Control(parent, std::move(name), ControlKind::Menu) {}
void Menu::SetCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  Changed(Prop::Caption);
}
void Menu::SetChecked(bool b) {
  if (b == checked_) return;
  checked_ = b;
  Changed(Prop::Value);
}
void Menu::SetShortcut(std::string s) {
  shortcut_ = std::move(s);
  Changed(Prop::Style);
}
std::vector<Menu*> Menu::Items() const {
  std::vector<Menu*> out;
  for (Control* c : GetForm().Controls())
    if (c->Kind() == ControlKind::Menu && c->Container() == this) out.push_back(static_cast<Menu*>(c));
  return out;
}
void Menu::UserClick() {
  if (Enabled() && Visible()) Raise(OnClick);
}
void Menu::CopyPropertiesFrom(const Control& other) {
  Control::CopyPropertiesFrom(other);
  const auto& o = static_cast<const Menu&>(other);
  caption_ = o.caption_;
  shortcut_ = o.shortcut_;
  checked_ = o.checked_;
}

// ---- Timer ----
Timer::Timer(Control* parent, std::string name) : Control(parent, std::move(name), ControlKind::Timer) {}
Timer::~Timer() { CurrentBackend().TimerDestroyed(*this); }
void Timer::SetInterval(int32_t ms) {
  if (ms < 0) throw VbError(380, "Invalid property value");
  interval_ = ms;
  if (GetForm().IsLoaded()) CurrentBackend().TimerChanged(*this);
}
void Timer::SetEnabled(bool v) {
  Control::SetEnabled(v);
  if (GetForm().IsLoaded()) CurrentBackend().TimerChanged(*this);
}
bool Timer::Running() const { return Enabled() && interval_ > 0 && GetForm().IsLoaded(); }
void Timer::Fire() {
  if (!Running() || firing_) return;
  firing_ = true;
  try {
    Raise(OnTimer);
  } catch (...) {
    firing_ = false;
    throw;
  }
  firing_ = false;
}
void Timer::CopyPropertiesFrom(const Control& other) {
  Control::CopyPropertiesFrom(other);
  interval_ = static_cast<const Timer&>(other).interval_;
}

// ---- ScrollBar ----
ScrollBar::ScrollBar(Control* parent, std::string name, bool vertical)
    : Control(parent, std::move(name), vertical ? ControlKind::VScrollBar : ControlKind::HScrollBar) {
  Move(0, 0, vertical ? 255 : 1215, vertical ? 1215 : 255);
}
void ScrollBar::SetMin(int32_t v) {
  min_ = v;
  Changed(Prop::Range);
}
void ScrollBar::SetMax(int32_t v) {
  max_ = v;
  Changed(Prop::Range);
}
void ScrollBar::SetValue(int32_t v) {
  if (v < std::min(min_, max_) || v > std::max(min_, max_)) throw VbError(380, "Invalid property value");
  if (v == value_) return;
  value_ = v;
  Changed(Prop::Value);
  Raise(OnChange);
}
void ScrollBar::UserScroll(int32_t v, bool released) {
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (!released) {
    if (v == value_) return;
    value_ = v;
    Raise(OnScroll);
    return;
  }
  if (v != value_) {
    value_ = v;
    Changed(Prop::Value);
  }
  Raise(OnChange);
}
void ScrollBar::CopyPropertiesFrom(const Control& other) {
  Control::CopyPropertiesFrom(other);
  const auto& o = static_cast<const ScrollBar&>(other);
  min_ = o.min_;
  max_ = o.max_;
  value_ = o.value_;
  smallChange_ = o.smallChange_;
  largeChange_ = o.largeChange_;
}

}  // namespace vovida::platform
