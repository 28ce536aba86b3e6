// The widgets that show the control model, one peer per control. Values flow both ways: the
// model tells its peer what changed; the widgets report user input through platform/input.h
// and the control setters. No exception from the program's handlers reaches Qt.
#pragma once
#include <QEventLoop>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/control.h"

class QMenu;
class QMdiArea;

namespace vovida::platform {
class Canvas;
class Form;
}  // namespace vovida::platform

namespace vovida::platform::qt {

// Runs a piece of program code from an event: errors are reported on stderr, never passed on.
void Guard(const std::function<void()>& f);
// Calls f later from the event loop (after the current event).
void Later(const std::function<void()>& f);
// Twips per pixel of the screen.
double TwipsPerPixel();
int ToPx(float twips);

class QtPeer : public ControlPeer {
 public:
  explicit QtPeer(Control& c) : c_(c) {}
  Control& GetControl() const { return c_; }
  // The control's widget; nullptr for menus.
  virtual QWidget* Widget() const = 0;
  // Where the widgets of contained controls go, and their offset there in pixels.
  virtual QWidget* ChildHost() const { return Widget(); }
  virtual QPoint ChildOffset() const { return {}; }
  // Menus: the menu that the sub-items go into.
  virtual QMenu* SubMenu() { return nullptr; }

 protected:
  Control& c_;
};

QtPeer* PeerOf(const Control* c);
std::unique_ptr<ControlPeer> MakePeer(Control& c);
// The view of a grid control (qt_grid.cpp).
std::unique_ptr<ControlPeer> MakeGridPeer(Control& c, QWidget* parent);
// The MDI area of the MDI main window when one is shown.
QMdiArea* MainMdiArea();
// The top-level window of a form.
QWidget* FormWindow(Form& f);
// The widget showing a drawable's picture (form client area or picture box).
QWidget* CanvasWidgetOf(Canvas& c);

}  // namespace vovida::platform::qt
