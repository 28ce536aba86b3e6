// The base of every window element: plain state (position and size in twips, visibility,
// colours, font) plus events. A backend shows a control through a peer that it creates when the
// form loads; the control tells its peer what changed, and the peer reports user input back
// through the functions of platform/input.h.
#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/color.h"
#include "platform/font.h"

namespace vovida::platform {

class Form;

// An event slot; the form wires each to its handler `<control>_<Event>`.
template <class... Args>
using Event = std::function<void(Args...)>;

enum class ControlKind : std::uint8_t {
  Form, Label, TextBox, CommandButton, CheckBox, OptionButton, ComboBox, ListBox, Frame,
  PictureBox, Line, Shape, Menu, Timer, HScrollBar, VScrollBar, CommonDialog, Image, Grid, Other,
};

// What changed on a control, for its peer.
enum class Prop : std::uint8_t {
  Geometry, Visible, Enabled, Caption, Text, Value, Colors, Font, Items, ListIndex, Selection,
  Picture, Style, MousePointer, ToolTip, Range, Focus, ZOrder, WindowState, Content,
};

class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void Update(Prop what) = 0;
};

class Control {
 public:
  // A control of the parent's form, placed in the parent (a form, frame, picture box or, for a
  // menu item, its menu).
  Control(Control* parent, std::string name, ControlKind kind);
  // The form itself.
  struct FormTag {};
  Control(FormTag, Form* self, std::string name);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  // Index in its control array, -1 when it is not in one.
  int16_t Index() const { return index_; }
  ControlKind Kind() const { return kind_; }
  Form& GetForm() const { return *form_; }
  Control* Container() const { return container_; }
  // Moves the control into another container of the same form.
  void SetContainer(Control* container);

  float Left() const { return left_; }
  float Top() const { return top_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  void SetLeft(float v) { Move(v, top_, width_, height_); }
  void SetTop(float v) { Move(left_, v, width_, height_); }
  void SetWidth(float v) { Move(left_, top_, v, height_); }
  void SetHeight(float v) { Move(left_, top_, width_, v); }
  virtual void Move(float left, float top, float width, float height);
  void Move(float left, float top) { Move(left, top, width_, height_); }

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  // Visible with every container up to the form (the form's own visibility not counted).
  bool ShownWithContainers() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool v);

  Color BackColor() const { return backColor_; }
  Color ForeColor() const { return foreColor_; }
  virtual void SetBackColor(Color c);
  void SetForeColor(Color c);
  const platform::Font& Font() const { return font_; }
  void SetFont(const platform::Font& f);
  void SetFontName(const std::string& n);
  void SetFontSize(float s);
  void SetFontBold(bool b);
  void SetFontItalic(bool b);
  void SetFontUnderline(bool b);

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  const std::string& ToolTipText() const { return toolTip_; }
  void SetToolTipText(std::string t);
  int16_t MousePointer() const { return mousePointer_; }
  void SetMousePointer(int16_t p);
  int16_t TabIndex() const { return tabIndex_; }
  void SetTabIndex(int16_t i) { tabIndex_ = i; }
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool b) { tabStop_ = b; }

  // Gives the control the focus (fires LostFocus on the previous one, then GotFocus).
  void SetFocus();
  bool HasFocus() const;
  // Brings the control to the front (0) or sends it to the back (1).
  void ZOrder(int16_t position = 0);
  // Repaints the control now.
  virtual void Refresh();

  Event<> OnClick, OnDblClick, OnGotFocus, OnLostFocus;
  Event<int16_t, int16_t, float, float> OnMouseDown, OnMouseMove, OnMouseUp;  // button, shift, x, y
  Event<int16_t&, int16_t> OnKeyDown, OnKeyUp;                                // key code, shift
  Event<int16_t&> OnKeyPress;                                                 // character code

  // Whether events reach their handlers: from the start of the form's Load until its unload.
  bool Live() const;

  // Backends only.
  ControlPeer* Peer() const { return peer_.get(); }
  void SetPeer(std::unique_ptr<ControlPeer> p);
  void DropPeer();
  // The mouse buttons pressed on this control and not yet released (for input).
  int16_t& PressedButtons() { return pressedButtons_; }
  bool& AfterDoubleClick() { return afterDoubleClick_; }
  // What a completed click of the left button does (input calls it after the release).
  virtual void UserClick();
  // Copies the design properties of another control of the same kind (control arrays).
  virtual void CopyPropertiesFrom(const Control& other);

 protected:
  void Changed(Prop what) const;
  template <class... Params, class... Args>
  void Raise(const Event<Params...>& e, Args&&... args) const {
    if (e && Live()) e(std::forward<Args>(args)...);
  }

 private:
  friend class Form;
  template <class T>
  friend class ControlArray;

  std::string name_;
  int16_t index_ = -1;
  ControlKind kind_;
  Form* form_;
  Control* container_;
  float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true, enabled_ = true, tabStop_ = true;
  Color backColor_ = ColorButtonFace, foreColor_ = ColorButtonText;
  platform::Font font_;
  std::string tag_, toolTip_;
  int16_t mousePointer_ = 0, tabIndex_ = 0;
  int16_t pressedButtons_ = 0;
  bool afterDoubleClick_ = false;
  std::unique_ptr<ControlPeer> peer_;
};

// A Visual-Basic-style error raised to the caller: the error number and its text.
struct VbError : std::exception {
  int Number;
  std::string Description;
  VbError(int number, std::string description)
      : Number(number), Description(std::move(description)) {}
  const char* what() const noexcept override { return Description.c_str(); }
};

}  // namespace vovida::platform
