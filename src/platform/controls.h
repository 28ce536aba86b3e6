// The standard controls. Setting a value from code fires the same event as the user's change
// (a text box's Change, a check box's or option button's Click, a list's Click, a scroll bar's
// Change), as the program relies on.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/control.h"

namespace vovida::platform {

class Label : public Control {
 public:
  Label(Control* parent, std::string name);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);
  int16_t Alignment() const { return alignment_; }  // 0 left, 1 right, 2 centre
  void SetAlignment(int16_t a);
  int16_t BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int16_t b);
  int16_t BackStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
  void SetBackStyle(int16_t b);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool b) { autoSize_ = b; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool b);
  void CopyPropertiesFrom(const Control& other) override;

 private:
  std::string caption_;
  int16_t alignment_ = 0, borderStyle_ = 0, backStyle_ = 1;
  bool autoSize_ = false, wordWrap_ = false;
};

class TextBox : public Control {
 public:
  TextBox(Control* parent, std::string name);
  const std::string& Text() const { return text_; }
  // Fires Change when the text differs.
  void SetText(std::string t);
  // Characters the user can type; 0 is no limit (code may set longer texts).
  int32_t MaxLength() const { return maxLength_; }
  void SetMaxLength(int32_t n);
  const std::string& PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(std::string c);
  bool Locked() const { return locked_; }
  void SetLocked(bool b);
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool b);
  int16_t Alignment() const { return alignment_; }
  void SetAlignment(int16_t a);
  // Selection in characters.
  int32_t SelStart() const { return selStart_; }
  int32_t SelLength() const { return selLength_; }
  void SetSelStart(int32_t s);
  void SetSelLength(int32_t n);
  std::string SelText() const;
  // Replaces the selection; fires Change.
  void SetSelText(const std::string& s);
  // Typing by the user: the character replaces the selection, within MaxLength.
  void TypeCharacter(char32_t c);
  void CopyPropertiesFrom(const Control& other) override;

  Event<> OnChange;

 private:
  std::string text_, passwordChar_;
  int32_t maxLength_ = 0, selStart_ = 0, selLength_ = 0;
  bool locked_ = false, multiLine_ = false;
  int16_t alignment_ = 0;
};

class CommandButton : public Control {
 public:
  CommandButton(Control* parent, std::string name);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);
  // The button Enter presses, and the one Escape presses.
  bool Default() const { return default_; }
  void SetDefault(bool b);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool b);
  int16_t Style() const { return style_; }  // 0 standard, 1 graphical
  void SetStyle(int16_t s);
  const Image* Picture() const { return picture_.Empty() ? nullptr : &picture_; }
  void SetPicture(Image img);
  // Setting true clicks the button.
  void SetValue(bool v);
  void UserClick() override;
  void CopyPropertiesFrom(const Control& other) override;

 private:
  std::string caption_;
  bool default_ = false, cancel_ = false;
  int16_t style_ = 0;
  Image picture_;
};

class CheckBox : public Control {
 public:
  CheckBox(Control* parent, std::string name);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);
  // 0 unchecked, 1 checked, 2 grayed. A change fires Click.
  int16_t Value() const { return value_; }
  void SetValue(int16_t v);
  // The user's click toggles between 0 and 1.
  void UserClick() override;
  void CopyPropertiesFrom(const Control& other) override;

 private:
  std::string caption_;
  int16_t value_ = 0;
};

class OptionButton : public Control {
 public:
  OptionButton(Control* parent, std::string name);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);
  bool Value() const { return value_; }
  // Setting true clears the other option buttons of the same container and fires Click.
  void SetValue(bool v);
  void UserClick() override;
  void CopyPropertiesFrom(const Control& other) override;

 private:
  std::string caption_;
  bool value_ = false;
};

// The item list shared by list and combo boxes.
class ListControl : public Control {
 public:
  ListControl(Control* parent, std::string name, ControlKind kind);
  int32_t ListCount() const { return static_cast<int32_t>(items_.size()); }
  // Item i (0-based); empty outside the list.
  std::string List(int32_t i) const;
  void SetList(int32_t i, std::string text);
  // Inserts at index (at the end when -1, in order when Sorted); NewIndex tells where.
  void AddItem(std::string item, int32_t index = -1);
  void RemoveItem(int32_t index);
  void Clear();
  int32_t ItemData(int32_t i) const;
  void SetItemData(int32_t i, int32_t v);
  int32_t NewIndex() const { return newIndex_; }
  bool Sorted() const { return sorted_; }
  void SetSorted(bool b) { sorted_ = b; }
  int32_t ListIndex() const { return listIndex_; }
  // Selects an item (-1 none); a change fires Click.
  virtual void SetListIndex(int32_t i);
  int32_t TopIndex() const { return topIndex_; }
  void SetTopIndex(int32_t i);
  // A click selects through the list itself (input::SelectItem), not as a plain click.
  void UserClick() override {}
  void CopyPropertiesFrom(const Control& other) override;

 protected:
  virtual void ListIndexChanged() {}
  std::vector<std::string> items_;
  std::vector<int32_t> itemData_;
  int32_t listIndex_ = -1, newIndex_ = -1, topIndex_ = 0;
  bool sorted_ = false;
};

class ComboBox : public ListControl {
 public:
  ComboBox(Control* parent, std::string name);
  int16_t Style() const { return style_; }  // 0 drop-down combo, 1 simple combo, 2 drop-down list
  void SetStyle(int16_t s);
  // The text field; for a drop-down list the selected item.
  const std::string& Text() const { return text_; }
  // Fires Change when the text differs; in a drop-down list it selects the item of that text.
  void SetText(std::string t);
  void CopyPropertiesFrom(const Control& other) override;

  Event<> OnChange, OnDropDown;

 protected:
  void ListIndexChanged() override;

 private:
  int16_t style_ = 0;
  std::string text_;
};

class ListBox : public ListControl {
 public:
  ListBox(Control* parent, std::string name);
  int16_t MultiSelect() const { return multiSelect_; }  // 0 none, 1 simple, 2 extended
  void SetMultiSelect(int16_t m);
  bool Selected(int32_t i) const;
  void SetSelected(int32_t i, bool b);
  int32_t SelCount() const;
  // The text of the selected item.
  std::string Text() const { return List(listIndex_); }
  void SetListIndex(int32_t i) override;
  void CopyPropertiesFrom(const Control& other) override;

 private:
  void SyncSelection();
  int16_t multiSelect_ = 0;
  std::vector<bool> selected_;
};

class Frame : public Control {
 public:
  Frame(Control* parent, std::string name);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);
  int16_t BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int16_t b);
  void CopyPropertiesFrom(const Control& other) override;

 private:
  std::string caption_;
  int16_t borderStyle_ = 1;
};

// A picture box: a container and a drawing surface.
class PictureBox : public Control, public Canvas {
 public:
  PictureBox(Control* parent, std::string name);
  ~PictureBox() override;
  // Docking on an MDI main window: 0 none, 1 top, 2 bottom, 3 left, 4 right.
  int16_t Align() const { return align_; }
  void SetAlign(int16_t a);
  int16_t BorderStyle() const { return borderStyle_; }  // 0 none, 1 fixed single
  void SetBorderStyle(int16_t b);
  bool AutoSize() const { return autoSize_; }
  // With AutoSize a loaded picture sizes the box.
  void SetAutoSize(bool b) { autoSize_ = b; }
  void LoadPictureImage(std::optional<Image> img);
  void Move(float left, float top, float width, float height) override;
  void SetBackColor(Color c) override;
  void Refresh() override;
  void CopyPropertiesFrom(const Control& other) override;

  Event<> OnPaint, OnResize;

 protected:
  Color CanvasForeColor() const override { return ForeColor(); }
  Color CanvasBackColor() const override { return BackColor(); }
  const platform::Font& CanvasFont() const override { return Font(); }
  int CanvasPixelWidth() const override;
  int CanvasPixelHeight() const override;
  void CanvasChanged() override;

 private:
  int16_t align_ = 0, borderStyle_ = 1;
  bool autoSize_ = false;
};

// The line control.
class LineControl : public Control {
 public:
  LineControl(Control* parent, std::string name);
  float X1() const { return x1_; }
  float Y1() const { return y1_; }
  float X2() const { return x2_; }
  float Y2() const { return y2_; }
  void SetPoints(float x1, float y1, float x2, float y2);
  Color BorderColor() const { return borderColor_; }
  void SetBorderColor(Color c);
  int16_t BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int16_t w);
  int16_t BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int16_t s);
  void CopyPropertiesFrom(const Control& other) override;

 private:
  float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  Color borderColor_ = ColorWindowText;
  int16_t borderWidth_ = 1, borderStyle_ = 1;
};

// The shape control: 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle,
// 5 rounded square.
class Shape : public Control {
 public:
  Shape(Control* parent, std::string name);
  int16_t ShapeKind() const { return shape_; }
  void SetShapeKind(int16_t s);
  Color BorderColor() const { return borderColor_; }
  void SetBorderColor(Color c);
  int16_t BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int16_t w);
  int16_t BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int16_t s);
  Color FillColor() const { return fillColor_; }
  void SetFillColor(Color c);
  platform::FillStyle GetFillStyle() const { return fillStyle_; }
  void SetFillStyle(platform::FillStyle s);
  int16_t BackStyle() const { return backStyle_; }
  void SetBackStyle(int16_t s);
  void CopyPropertiesFrom(const Control& other) override;

 private:
  int16_t shape_ = 0;
  Color borderColor_ = ColorWindowText;
  int16_t borderWidth_ = 1, borderStyle_ = 1, backStyle_ = 0;
  Color fillColor_ = 0;
  platform::FillStyle fillStyle_ = platform::FillStyle::Transparent;
};

// A menu item. Items whose parent is the form make the menu bar; the items of an item make its
// pop-up menu. A caption of "-" is a separator.
class Menu : public Control {
 public:
  Menu(Control* parent, std::string name);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);
  bool Checked() const { return checked_; }
  void SetChecked(bool b);
  // Shortcut text such as "Ctrl+N"; empty for none.
  const std::string& Shortcut() const { return shortcut_; }
  void SetShortcut(std::string s);
  // The sub-items in their order.
  std::vector<Menu*> Items() const;
  bool IsSeparator() const { return caption_ == "-"; }
  // Chooses the item as the user does: fires Click when it is enabled.
  void UserClick() override;
  void CopyPropertiesFrom(const Control& other) override;

 private:
  std::string caption_, shortcut_;
  bool checked_ = false;
};

// A timer: fires Timer every Interval milliseconds while enabled and its form is loaded.
class Timer : public Control {
 public:
  Timer(Control* parent, std::string name);
  ~Timer() override;
  int32_t Interval() const { return interval_; }
  void SetInterval(int32_t ms);
  void SetEnabled(bool v) override;
  // Whether it runs now.
  bool Running() const;
  // The backend fires it.
  void Fire();
  bool Firing() const { return firing_; }
  void CopyPropertiesFrom(const Control& other) override;

  Event<> OnTimer;

 private:
  int32_t interval_ = 0;
  bool firing_ = false;
};

class ScrollBar : public Control {
 public:
  ScrollBar(Control* parent, std::string name, bool vertical);
  bool Vertical() const { return Kind() == ControlKind::VScrollBar; }
  int32_t Min() const { return min_; }
  int32_t Max() const { return max_; }
  int32_t Value() const { return value_; }
  int32_t SmallChange() const { return smallChange_; }
  int32_t LargeChange() const { return largeChange_; }
  void SetMin(int32_t v);
  void SetMax(int32_t v);
  // A change fires Change; values outside the range raise error 380.
  void SetValue(int32_t v);
  void SetSmallChange(int32_t v) { smallChange_ = v; }
  void SetLargeChange(int32_t v) { largeChange_ = v; }
  // The user drags the thumb: Scroll now, Change when released.
  void UserScroll(int32_t v, bool released);
  void CopyPropertiesFrom(const Control& other) override;

  Event<> OnChange, OnScroll;

 private:
  int32_t min_ = 0, max_ = 32767, value_ = 0, smallChange_ = 1, largeChange_ = 1;
};

class HScrollBar : public ScrollBar {
 public:
  HScrollBar(Control* parent, std::string name) : ScrollBar(parent, std::move(name), false) {}
};
class VScrollBar : public ScrollBar {
 public:
  VScrollBar(Control* parent, std::string name) : ScrollBar(parent, std::move(name), true) {}
};

}  // namespace vovida::platform
