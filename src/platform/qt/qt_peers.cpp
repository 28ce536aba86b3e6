#include "platform/qt/qt_peers.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <cstdio>

#include "platform/backend.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_surface.h"

namespace vovida::platform::qt {

void Guard(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vovida: unhandled error in an event handler: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "vovida: unhandled error in an event handler\n");
  }
}

void Later(const std::function<void()>& f) { QTimer::singleShot(0, qApp, [f] { Guard(f); }); }

double TwipsPerPixel() { return platform::Screen().TwipsPerPixelX; }
int ToPx(float twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel())); }

QtPeer* PeerOf(const Control* c) { return c ? dynamic_cast<QtPeer*>(c->Peer()) : nullptr; }

namespace qt_peers_detail {

bool IsCanvas(const Control& c) { return c.Kind() == ControlKind::Form || c.Kind() == ControlKind::PictureBox; }

Canvas* CanvasOf(Control& c) {
  if (c.Kind() == ControlKind::Form) return static_cast<Form*>(&c);
  if (c.Kind() == ControlKind::PictureBox) return static_cast<PictureBox*>(&c);
  return nullptr;
}

// Pixel position in a widget to the control's scale units.
QPointF ToUnits(Control& c, QPointF px) {
  if (Canvas* cv = CanvasOf(c)) return {cv->FromPixelX(px.x()), cv->FromPixelY(px.y())};
  return px * TwipsPerPixel();
}

Qt::CursorShape Cursor(int16_t p) {
  switch (p) {
    case PointerCross: return Qt::CrossCursor;
    case PointerIBeam: return Qt::IBeamCursor;
    case PointerSizeAll: return Qt::SizeAllCursor;
    case PointerSizeNESW: return Qt::SizeBDiagCursor;
    case PointerSizeNS: return Qt::SizeVerCursor;
    case PointerSizeNWSE: return Qt::SizeFDiagCursor;
    case PointerSizeWE: return Qt::SizeHorCursor;
    case PointerUpArrow: return Qt::UpArrowCursor;
    case PointerHourglass: return Qt::WaitCursor;
    case PointerNoDrop: return Qt::ForbiddenCursor;
    case PointerArrowHourglass: return Qt::BusyCursor;
    case PointerArrowQuestion: return Qt::WhatsThisCursor;
    case PointerHand: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
  }
}

QString Str(const std::string& s) { return QString::fromStdString(s); }

// Forwards a widget's mouse and key events to its control.
class InputFilter : public QObject {
 public:
  InputFilter(QObject* parent, Control& c, bool passMouse, bool textWidget)
      : QObject(parent), control_(&c), passMouse_(passMouse), textWidget_(textWidget) {}
  // The control is going away; events that still arrive are dropped.
  void Detach() { control_ = nullptr; }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (!control_) return false;
    Control& c_ = *control_;
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        QPointF pos = m->position();
        if (auto* w = qobject_cast<QWidget*>(watched); w && w != widget_ && widget_) pos = w->mapTo(widget_, pos);
        const QPointF u = ToUnits(c_, pos);
        const int16_t shift = ShiftOf(m->modifiers());
        const auto x = static_cast<float>(u.x()), y = static_cast<float>(u.y());
        Control* c = &c_;
        if (e->type() == QEvent::MouseButtonPress)
          Guard([&] { input::MouseDown(*c, ButtonOf(m->button()), shift, x, y); });
        else if (e->type() == QEvent::MouseButtonRelease)
          Guard([&] { input::MouseUp(*c, ButtonOf(m->button()), shift, x, y); });
        else if (e->type() == QEvent::MouseButtonDblClick)
          Guard([&] { input::DoubleClick(*c, ButtonOf(m->button()), shift, x, y); });
        else
          Guard([&] { input::MouseMove(*c, ButtonsOf(m->buttons()), shift, x, y); });
        return !passMouse_;
      }
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        const int16_t vk = KeyCodeOf(*k);
        const int16_t shift = ShiftOf(k->modifiers());
        bool consumed = false;
        if (vk != 0) Guard([&] { consumed = input::KeyDown(c_, vk, shift); });
        if (consumed) return true;
        const int16_t ch = CharCodeOf(*k);
        if (ch == 0) return false;
        int16_t code = ch;
        Guard([&] { code = input::FilterKeyPress(c_, ch); });
        if (code == 0) return true;
        if (code != ch && textWidget_) {
          if (auto* le = qobject_cast<QLineEdit*>(watched)) le->insert(QString(QChar(static_cast<ushort>(code))));
          return true;
        }
        return false;
      }
      case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        const int16_t vk = KeyCodeOf(*k);
        if (vk != 0 && !k->isAutoRepeat()) Guard([&] { input::KeyUp(c_, vk, ShiftOf(k->modifiers())); });
        return false;
      }
      case QEvent::FocusIn:
        if (c_.Kind() != ControlKind::Form) Guard([&] { input::FocusTo(c_); });
        return false;
      case QEvent::Wheel: {
        auto* w = static_cast<QWheelEvent*>(e);
        const QPoint g = w->globalPosition().toPoint();
        Guard([&] { input::MouseWheel(w->angleDelta().y(), ShiftOf(w->modifiers()), g.x(), g.y()); });
        return false;
      }
      default: return false;
    }
  }
  QWidget* widget_ = nullptr;

 private:
  Control* control_;
  bool passMouse_, textWidget_;
};

void Watch(QWidget* w, Control& c, bool passMouse, bool textWidget = false, QWidget* extra = nullptr) {
  auto* f = new InputFilter(w, c, passMouse, textWidget);
  f->widget_ = w;
  w->installEventFilter(f);
  if (extra) extra->installEventFilter(f);
  w->setMouseTracking(true);
  if (extra) extra->setMouseTracking(true);
}

// Takes a widget down safely, also from inside one of its own events: its filters stop passing
// events on, its signals stop, and Qt deletes it when the event is over.
void Retire(QWidget* w) {
  if (!w) return;
  for (QObject* o : w->findChildren<QObject*>())
    if (auto* f = dynamic_cast<InputFilter*>(o)) f->Detach();
  w->blockSignals(true);
  for (QObject* o : w->findChildren<QObject*>()) o->blockSignals(true);
  w->hide();
  w->deleteLater();
}

// Paints a drawable's picture.
class CanvasWidget : public QWidget {
 public:
  CanvasWidget(QWidget* parent, Control& owner, Canvas& canvas, int border)
      : QWidget(parent), owner_(owner), canvas_(canvas), border_(border) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
  }
  void SetBorder(int b) { border_ = b; }
  int Border() const { return border_; }
  // The drawable is going away.
  void Detach() { detached_ = true; }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (detached_) return;
    QPainter p(this);
    const QColor back = ToQColor(ResolveColor(owner_.BackColor()));
    QImage picture;
    if (canvas_.HasSurface()) {
      if (auto* s = dynamic_cast<QtImageSurface*>(&canvas_.GetSurface())) picture = s->Shown();
    } else if (canvas_.Picture()) {
      picture = ToQImage(*canvas_.Picture());
    }
    // Rectangle by rectangle of what is to paint: a widget with child windows has a painted area of
    // many rectangles, and under such a clip Qt blends pixel by pixel (in helper threads on large
    // areas) where one rectangle is a plain copy.
    const QRect pictureRect(border_, border_, picture.width(), picture.height());
    for (const QRect& r : e->region()) {
      p.setClipRect(r);
      p.fillRect(r, back);
      const QRect shown = r & pictureRect;
      if (!shown.isEmpty()) p.drawImage(shown.topLeft(), picture, shown.translated(-border_, -border_));
    }
    p.setClipping(false);
    if (border_ > 0) {
      p.setPen(QColor(100, 100, 100));
      p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }
  void showEvent(QShowEvent*) override { Repaint(); }

 public:
  // A repaint from outside (shown, resized): temporary drawings go, then the Paint event.
  void Repaint() {
    if (pending_) return;
    pending_ = true;
    QPointer<CanvasWidget> self(this);
    Later([self] {
      if (!self || self->detached_) return;
      self->pending_ = false;
      if (!self->isVisible()) return;  // a hidden window is painted when it is shown
      Canvas& cv = self->canvas_;
      cv.ForgetTemporary();
      if (cv.AutoRedraw()) return;
      Control& c = self->owner_;
      if (c.Kind() == ControlKind::Form)
        static_cast<Form&>(c).RaisePaint();
      else if (auto& pb = static_cast<PictureBox&>(c); pb.OnPaint && pb.Live())
        pb.OnPaint();
    });
  }

 private:
  Control& owner_;
  Canvas& canvas_;
  int border_;
  bool pending_ = false;
  bool detached_ = false;
};

void RelayoutMdi(Form& f);

// ---- controls ----
class WidgetPeer : public QtPeer {
 public:
  WidgetPeer(Control& c, QWidget* w) : QtPeer(c), w_(w) {}
  ~WidgetPeer() override {
    if (auto* cw = dynamic_cast<CanvasWidget*>(w_.data())) cw->Detach();
    Retire(w_);
  }
  QWidget* Widget() const override { return w_; }

  void Update(Prop what) override {
    if (!w_) return;
    switch (what) {
      case Prop::Geometry: Place(); break;
      case Prop::Visible: w_->setVisible(c_.Visible()); break;
      case Prop::Enabled: w_->setEnabled(c_.Enabled()); break;
      case Prop::Colors: Colors(); break;
      case Prop::Font: w_->setFont(WidgetFont(c_.Font())); break;
      case Prop::ToolTip: w_->setToolTip(Str(c_.ToolTipText())); break;
      case Prop::MousePointer:
        if (c_.MousePointer() == 0)
          w_->unsetCursor();
        else
          w_->setCursor(Cursor(c_.MousePointer()));
        break;
      case Prop::Focus:
        if (c_.HasFocus() && !w_->hasFocus()) w_->setFocus();
        break;
      case Prop::ZOrder: w_->raise(); break;
      case Prop::Content: w_->update(); break;
      default: break;
    }
    Apply(what);
  }
  // Everything at once, when the peer is made.
  void Init() {
    for (Prop p : {Prop::Geometry, Prop::Enabled, Prop::Colors, Prop::Font, Prop::ToolTip, Prop::MousePointer,
                   Prop::Caption, Prop::Text, Prop::Style, Prop::Items, Prop::ListIndex, Prop::Value, Prop::Range,
                   Prop::Selection, Prop::Picture})
      Update(p);
    w_->setVisible(c_.Visible());
  }

 protected:
  virtual void Apply(Prop) {}
  virtual void Place() {
    QPoint off;
    if (QtPeer* host = PeerOf(c_.Container())) off = host->ChildOffset();
    w_->setGeometry(ToPx(c_.Left()) + off.x(), ToPx(c_.Top()) + off.y(), ToPx(c_.Width()), ToPx(c_.Height()));
  }
  void Colors() {
    QPalette pal = w_->palette();
    if ((c_.BackColor() & SystemColorFlag) == 0) {
      pal.setColor(QPalette::Window, ToQColor(c_.BackColor()));
      pal.setColor(QPalette::Base, ToQColor(c_.BackColor()));
      pal.setColor(QPalette::Button, ToQColor(c_.BackColor()));
    }
    if ((c_.ForeColor() & SystemColorFlag) == 0) {
      pal.setColor(QPalette::WindowText, ToQColor(c_.ForeColor()));
      pal.setColor(QPalette::Text, ToQColor(c_.ForeColor()));
      pal.setColor(QPalette::ButtonText, ToQColor(c_.ForeColor()));
    }
    w_->setPalette(pal);
    w_->update();
  }
  // Updates that come from the widget itself are not sent back to it.
  bool fromView_ = false;
  QPointer<QWidget> w_;
};

class LabelPeer : public WidgetPeer {
 public:
  LabelPeer(Control& c, QWidget* parent) : WidgetPeer(c, new QLabel(parent)) { Watch(w_, c, false); }
  void Apply(Prop what) override {
    auto& l = static_cast<Label&>(c_);
    auto* q = static_cast<QLabel*>(w_.data());
    if (what == Prop::Caption) q->setText(Str(l.Caption()));
    if (what == Prop::Style || what == Prop::Colors) {
      q->setTextFormat(Qt::PlainText);
      q->setWordWrap(l.WordWrap());
      Qt::Alignment a = Qt::AlignTop;
      a |= l.Alignment() == 1 ? Qt::AlignRight : l.Alignment() == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
      q->setAlignment(a);
      q->setAutoFillBackground(l.BackStyle() == 1);
      q->setFrameStyle(l.BorderStyle() ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    }
  }
};

class TextBoxPeer : public WidgetPeer {
 public:
  TextBoxPeer(Control& c, QWidget* parent) : WidgetPeer(c, nullptr), parent_(parent) { Build(); }
  void Build() {
    auto& t = static_cast<TextBox&>(c_);
    multi_ = t.MultiLine();
    if (multi_) {
      auto* e = new QPlainTextEdit(parent_);
      w_ = e;
      Watch(e, c_, true, true, e->viewport());
      QObject::connect(e, &QPlainTextEdit::textChanged, e, [this, e] {
        if (applying_) return;
        FromView([&] { static_cast<TextBox&>(c_).SetText(e->toPlainText().replace('\n', "\r\n").toStdString()); });
      });
    } else {
      auto* e = new QLineEdit(parent_);
      w_ = e;
      Watch(e, c_, true, true);
      QObject::connect(e, &QLineEdit::textEdited, e, [this](const QString& s) {
        FromView([&] { static_cast<TextBox&>(c_).SetText(s.toStdString()); });
      });
      QObject::connect(e, &QLineEdit::selectionChanged, e, [this, e] { SyncSelection(e); });
      QObject::connect(e, &QLineEdit::cursorPositionChanged, e, [this, e] { SyncSelection(e); });
    }
  }
  void SyncSelection(QLineEdit* e) {
    if (applying_) return;
    auto& t = static_cast<TextBox&>(c_);
    FromView([&] {
      if (e->hasSelectedText()) {
        t.SetSelStart(e->selectionStart());
        t.SetSelLength(e->selectedText().size());
      } else {
        t.SetSelStart(e->cursorPosition());
      }
    });
  }
  void FromView(const std::function<void()>& f) {
    fromView_ = true;
    Guard(f);
    fromView_ = false;
  }
  void Apply(Prop what) override {
    auto& t = static_cast<TextBox&>(c_);
    if (fromView_) return;
    applying_ = true;
    if (auto* e = qobject_cast<QLineEdit*>(w_.data())) {
      if (what == Prop::Text && e->text() != Str(t.Text())) e->setText(Str(t.Text()));
      if (what == Prop::Style) {
        e->setMaxLength(t.MaxLength() > 0 ? t.MaxLength() : 32767);
        e->setEchoMode(t.PasswordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
        e->setReadOnly(t.Locked());
        e->setAlignment(t.Alignment() == 1 ? Qt::AlignRight : t.Alignment() == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
      }
      if (what == Prop::Selection || what == Prop::Text) e->setSelection(t.SelStart(), t.SelLength());
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w_.data())) {
      QString text = Str(t.Text());
      text.replace("\r\n", "\n");
      if (what == Prop::Text && m->toPlainText() != text) m->setPlainText(text);
      if (what == Prop::Style) m->setReadOnly(t.Locked());
    }
    applying_ = false;
  }

 private:
  QWidget* parent_;
  bool multi_ = false, applying_ = false;
};

class ButtonPeer : public WidgetPeer {
 public:
  ButtonPeer(Control& c, QWidget* parent) : WidgetPeer(c, new QPushButton(parent)) {
    Watch(w_, c, true);
    w_->setFocusPolicy(Qt::StrongFocus);
  }
  void Apply(Prop what) override {
    auto& b = static_cast<CommandButton&>(c_);
    auto* q = static_cast<QPushButton*>(w_.data());
    if (what == Prop::Caption) q->setText(Str(b.Caption()));
    if (what == Prop::Picture || what == Prop::Style) {
      if (b.Style() == 1 && b.Picture())
        q->setIcon(QIcon(QPixmap::fromImage(ToQImage(*b.Picture()))));
      else
        q->setIcon(QIcon());
    }
  }
};

class CheckPeer : public WidgetPeer {
 public:
  CheckPeer(Control& c, QWidget* parent) : WidgetPeer(c, new QCheckBox(parent)) {
    Watch(w_, c, true);
    static_cast<QCheckBox*>(w_.data())->setTristate(true);
    // The model decides the state; the widget only shows it.
    QObject::connect(static_cast<QCheckBox*>(w_.data()), &QCheckBox::stateChanged, w_, [this] { Apply(Prop::Value); });
  }
  void Apply(Prop what) override {
    auto& b = static_cast<CheckBox&>(c_);
    auto* q = static_cast<QCheckBox*>(w_.data());
    if (what == Prop::Caption) q->setText(Str(b.Caption()));
    if (what == Prop::Value) {
      const Qt::CheckState s = b.Value() == 1 ? Qt::Checked : b.Value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
      if (q->checkState() != s) {
        QSignalBlocker block(q);
        q->setCheckState(s);
      }
    }
  }
};

class OptionPeer : public WidgetPeer {
 public:
  OptionPeer(Control& c, QWidget* parent) : WidgetPeer(c, new QRadioButton(parent)) {
    Watch(w_, c, true);
    static_cast<QRadioButton*>(w_.data())->setAutoExclusive(false);
    QObject::connect(static_cast<QRadioButton*>(w_.data()), &QRadioButton::toggled, w_, [this] { Apply(Prop::Value); });
  }
  void Apply(Prop what) override {
    auto& b = static_cast<OptionButton&>(c_);
    auto* q = static_cast<QRadioButton*>(w_.data());
    if (what == Prop::Caption) q->setText(Str(b.Caption()));
    if (what == Prop::Value && q->isChecked() != b.Value()) {
      QSignalBlocker block(q);
      q->setChecked(b.Value());
    }
  }
};

class ComboPeer : public WidgetPeer {
 public:
  ComboPeer(Control& c, QWidget* parent) : WidgetPeer(c, new QComboBox(parent)) {
    auto* q = static_cast<QComboBox*>(w_.data());
    Watch(q, c, true);
    QObject::connect(q, &QComboBox::activated, q, [this](int i) {
      Guard([&] { input::SelectItem(static_cast<ListControl&>(c_), i); });
    });
  }
  void Apply(Prop what) override {
    auto& b = static_cast<ComboBox&>(c_);
    auto* q = static_cast<QComboBox*>(w_.data());
    QSignalBlocker block(q);
    if (what == Prop::Style) {
      q->setEditable(b.Style() != 2);
      if (q->lineEdit() && !q->lineEdit()->property("vovidaWatched").toBool()) {
        q->lineEdit()->setProperty("vovidaWatched", true);
        Watch(q->lineEdit(), c_, true, true);
        QObject::connect(q->lineEdit(), &QLineEdit::textEdited, q, [this](const QString& s) {
          fromView_ = true;
          Guard([&] { static_cast<ComboBox&>(c_).SetText(s.toStdString()); });
          fromView_ = false;
        });
      }
    }
    if (what == Prop::Items) {
      q->clear();
      for (int32_t i = 0; i < b.ListCount(); ++i) q->addItem(Str(b.List(i)));
      q->setCurrentIndex(b.ListIndex());
    }
    if (what == Prop::ListIndex) q->setCurrentIndex(b.ListIndex());
    if (what == Prop::Text && !fromView_ && q->isEditable() && q->currentText() != Str(b.Text())) q->setEditText(Str(b.Text()));
  }
};

class ListPeer : public WidgetPeer {
 public:
  ListPeer(Control& c, QWidget* parent) : WidgetPeer(c, new QListWidget(parent)) {
    auto* q = static_cast<QListWidget*>(w_.data());
    Watch(q, c, true, false, q->viewport());
    QObject::connect(q, &QListWidget::currentRowChanged, q, [this](int row) {
      if (applying_) return;
      Guard([&] { input::SelectItem(static_cast<ListControl&>(c_), row); });
    });
  }
  void Apply(Prop what) override {
    auto& b = static_cast<ListBox&>(c_);
    auto* q = static_cast<QListWidget*>(w_.data());
    applying_ = true;
    if (what == Prop::Style)
      q->setSelectionMode(b.MultiSelect() == 0 ? QAbstractItemView::SingleSelection
                                              : b.MultiSelect() == 1 ? QAbstractItemView::MultiSelection
                                                                     : QAbstractItemView::ExtendedSelection);
    if (what == Prop::Items) {
      q->clear();
      for (int32_t i = 0; i < b.ListCount(); ++i) q->addItem(Str(b.List(i)));
    }
    if (what == Prop::Items || what == Prop::ListIndex) q->setCurrentRow(b.ListIndex());
    if (what == Prop::Selection || what == Prop::Items)
      for (int32_t i = 0; i < b.ListCount() && i < q->count(); ++i) q->item(i)->setSelected(b.Selected(i));
    applying_ = false;
  }

 private:
  bool applying_ = false;
};

// A frame painted as a Windows frame: an etched border with the caption on its top line (a flat
// frame: the caption only). The style's group box would stretch a picture over the frame, in
// helper threads on tall frames.
class FrameBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QString caption = title();
    QRect text;
    if (!caption.isEmpty()) {
      const QSize size = fontMetrics().size(Qt::TextShowMnemonic, caption);
      text = QRect(6, 0, size.width() + 4, size.height());
    }
    if (!isFlat()) {
      // The border stops at the caption; the parent's picture shows through the frame.
      p.setClipRegion(QRegion(rect()).subtracted(text));
      const QRect r = rect().adjusted(0, text.height() / 2, -2, -2);
      p.setPen(palette().color(QPalette::Light));
      p.drawRect(r.translated(1, 1));
      p.setPen(palette().color(QPalette::Mid));
      p.drawRect(r);
      p.setClipping(false);
    }
    if (text.isEmpty()) return;
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
  }
};

class FramePeer : public WidgetPeer {
 public:
  FramePeer(Control& c, QWidget* parent) : WidgetPeer(c, new FrameBox(parent)) { Watch(w_, c, false); }
  void Apply(Prop what) override {
    auto& f = static_cast<Frame&>(c_);
    auto* q = static_cast<QGroupBox*>(w_.data());
    if (what == Prop::Caption) q->setTitle(Str(f.Caption()));
    if (what == Prop::Style) q->setFlat(f.BorderStyle() == 0);
  }
};

class PicturePeer : public WidgetPeer {
 public:
  PicturePeer(Control& c, QWidget* parent)
      : WidgetPeer(c, new CanvasWidget(parent, c, static_cast<PictureBox&>(c), static_cast<PictureBox&>(c).BorderStyle() ? 1 : 0)) {
    Watch(w_, c, false);
  }
  QPoint ChildOffset() const override {
    auto* cw = static_cast<CanvasWidget*>(w_.data());
    return {cw->Border(), cw->Border()};
  }
  void Place() override {
    auto& pb = static_cast<PictureBox&>(c_);
    if (pb.Align() != 0 && c_.Container() == &c_.GetForm() && c_.GetForm().GetFormKind() == FormKind::Mdi) {
      // The MDI main window lays out aligned boxes.
      RelayoutMdi(c_.GetForm());
      static_cast<CanvasWidget*>(w_.data())->Repaint();
      return;
    }
    WidgetPeer::Place();
    static_cast<CanvasWidget*>(w_.data())->Repaint();
  }
  void Apply(Prop what) override {
    auto* cw = static_cast<CanvasWidget*>(w_.data());
    if (what == Prop::Style) cw->SetBorder(static_cast<PictureBox&>(c_).BorderStyle() ? 1 : 0);
    if (what == Prop::Picture || what == Prop::Style || what == Prop::Colors) cw->update();
  }
};

class LineWidget : public QWidget {
 public:
  LineWidget(QWidget* parent, LineControl& l) : QWidget(parent), l_(l) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QPen pen(ToQColor(ResolveColor(l_.BorderColor())), l_.BorderWidth());
    if (l_.BorderStyle() == 0) return;
    p.setPen(pen);
    p.drawLine(QPointF(l_.X1() / TwipsPerPixel(), l_.Y1() / TwipsPerPixel()) - QPointF(pos()),
               QPointF(l_.X2() / TwipsPerPixel(), l_.Y2() / TwipsPerPixel()) - QPointF(pos()));
  }

 private:
  LineControl& l_;
};

class LinePeer : public WidgetPeer {
 public:
  LinePeer(Control& c, QWidget* parent) : WidgetPeer(c, new LineWidget(parent, static_cast<LineControl&>(c))) {}
  void Place() override {
    auto& l = static_cast<LineControl&>(c_);
    const int m = l.BorderWidth() + 1;
    const int x0 = ToPx(std::min(l.X1(), l.X2())) - m, y0 = ToPx(std::min(l.Y1(), l.Y2())) - m;
    const int x1 = ToPx(std::max(l.X1(), l.X2())) + m, y1 = ToPx(std::max(l.Y1(), l.Y2())) + m;
    w_->setGeometry(x0, y0, x1 - x0, y1 - y0);
  }
  void Apply(Prop) override { w_->update(); }
};

class ShapeWidget : public QWidget {
 public:
  ShapeWidget(QWidget* parent, Shape& s) : QWidget(parent), s_(s) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QPen pen(ToQColor(ResolveColor(s_.BorderColor())), s_.BorderWidth());
    if (s_.BorderStyle() == 0) pen = QPen(Qt::NoPen);
    p.setPen(pen);
    BrushSpec b{s_.GetFillStyle(), ResolveColor(s_.FillColor())};
    QBrush brush = b.style == FillStyle::Transparent ? QBrush(Qt::NoBrush) : QBrush(ToQColor(b.color));
    if (s_.BackStyle() == 1) p.fillRect(rect(), ToQColor(ResolveColor(s_.BackColor())));
    p.setBrush(brush);
    QRect r = rect().adjusted(0, 0, -1, -1);
    const int k = s_.ShapeKind();
    if (k == 1 || k == 3 || k == 5) {
      const int side = std::min(r.width(), r.height());
      r = QRect(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
    }
    if (k == 2 || k == 3)
      p.drawEllipse(r);
    else if (k == 4 || k == 5)
      p.drawRoundedRect(r, 10, 10);
    else
      p.drawRect(r);
  }

 private:
  Shape& s_;
};

class ShapePeer : public WidgetPeer {
 public:
  ShapePeer(Control& c, QWidget* parent) : WidgetPeer(c, new ShapeWidget(parent, static_cast<Shape&>(c))) {}
  void Apply(Prop) override { w_->update(); }
};

class ScrollPeer : public WidgetPeer {
 public:
  ScrollPeer(Control& c, QWidget* parent)
      : WidgetPeer(c, new QScrollBar(static_cast<ScrollBar&>(c).Vertical() ? Qt::Vertical : Qt::Horizontal, parent)) {
    auto* q = static_cast<QScrollBar*>(w_.data());
    Watch(q, c, true);
    QObject::connect(q, &QScrollBar::valueChanged, q, [this, q](int v) {
      if (applying_) return;
      Guard([&] { static_cast<ScrollBar&>(c_).UserScroll(v, !q->isSliderDown()); });
    });
    QObject::connect(q, &QScrollBar::sliderReleased, q, [this, q] {
      Guard([&] { static_cast<ScrollBar&>(c_).UserScroll(q->value(), true); });
    });
  }
  void Apply(Prop what) override {
    auto& s = static_cast<ScrollBar&>(c_);
    auto* q = static_cast<QScrollBar*>(w_.data());
    applying_ = true;
    if (what == Prop::Range || what == Prop::Value) {
      q->setRange(std::min(s.Min(), s.Max()), std::max(s.Min(), s.Max()));
      q->setInvertedAppearance(s.Min() > s.Max());
      q->setSingleStep(s.SmallChange());
      q->setPageStep(s.LargeChange());
      q->setValue(s.Value());
    }
    applying_ = false;
  }

 private:
  bool applying_ = false;
};

// ---- menus ----
class MenuPeer : public QtPeer {
 public:
  MenuPeer(Control& c, QWidget* menuBarOrMenu) : QtPeer(c) {
    action_ = new QAction(menuBarOrMenu);
    QObject::connect(action_, &QAction::triggered, action_, [this] { Guard([&] { c_.UserClick(); }); });
    if (auto* bar = qobject_cast<QMenuBar*>(menuBarOrMenu))
      bar->addAction(action_);
    else if (auto* m = qobject_cast<QMenu*>(menuBarOrMenu))
      m->addAction(action_);
    for (Prop p : {Prop::Caption, Prop::Value, Prop::Enabled, Prop::Visible, Prop::Style}) Update(p);
  }
  ~MenuPeer() override {
    if (action_) {
      action_->blockSignals(true);
      action_->setVisible(false);
      action_->deleteLater();
    }
    if (menu_) {
      menu_->blockSignals(true);
      menu_->deleteLater();
    }
  }
  QWidget* Widget() const override { return nullptr; }
  QMenu* SubMenu() override {
    if (!menu_) {
      menu_ = new QMenu();
      action_->setMenu(menu_);
      // Opening a menu fires its Click, so it can update its items.
      QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] {
        Guard([&] {
          if (c_.OnClick && c_.Live()) c_.OnClick();
        });
      });
    }
    return menu_;
  }
  void Update(Prop what) override {
    if (!action_) return;
    auto& m = static_cast<Menu&>(c_);
    switch (what) {
      case Prop::Caption:
        action_->setSeparator(m.IsSeparator());
        action_->setText(Str(m.Caption()));
        break;
      case Prop::Value:
        action_->setCheckable(m.Checked());
        action_->setChecked(m.Checked());
        break;
      case Prop::Enabled: action_->setEnabled(m.Enabled()); break;
      case Prop::Visible: action_->setVisible(m.Visible()); break;
      case Prop::Style: action_->setShortcut(QKeySequence(Str(m.Shortcut()))); break;
      default: break;
    }
  }

 private:
  QPointer<QAction> action_;
  QPointer<QMenu> menu_;
};

// ---- forms ----
class FormPeer;

class ClientWidget : public CanvasWidget {
 public:
  ClientWidget(QWidget* parent, Form& f) : CanvasWidget(parent, f, f, 0) {}
};

// The area of the MDI main window: aligned picture boxes along the edges, the MDI area inside.
class MdiClient : public QWidget {
 public:
  MdiClient(QWidget* parent, Form& f) : QWidget(parent), form_(f) {
    area = new QMdiArea(this);
    area->setBackground(QBrush(ToQColor(ResolveColor(ColorApplicationWorkspace))));
  }
  void Relayout() {
    QRect free = rect();
    for (Control* c : form_.Controls()) {
      if (c->Kind() != ControlKind::PictureBox || c->Container() != &form_) continue;
      auto& pb = static_cast<PictureBox&>(*c);
      QtPeer* p = PeerOf(c);
      if (!p || !p->Widget() || pb.Align() == 0 || !pb.Visible()) continue;
      const int h = ToPx(pb.Height()), w = ToPx(pb.Width());
      QRect r;
      switch (pb.Align()) {
        case 1: r = QRect(free.left(), free.top(), free.width(), h); free.setTop(free.top() + h); break;
        case 2: r = QRect(free.left(), free.bottom() - h + 1, free.width(), h); free.setBottom(free.bottom() - h); break;
        case 3: r = QRect(free.left(), free.top(), w, free.height()); free.setLeft(free.left() + w); break;
        default: r = QRect(free.right() - w + 1, free.top(), w, free.height()); free.setRight(free.right() - w); break;
      }
      p->Widget()->setGeometry(r);
    }
    area->setGeometry(free);
  }
  QMdiArea* area;

 protected:
  void resizeEvent(QResizeEvent*) override { Relayout(); }

 private:
  Form& form_;
};

struct FormFrameBase {
  bool detached = false;
};

template <class Base>
class FormFrame : public Base, public FormFrameBase {
 public:
  explicit FormFrame(FormPeer& p) : peer_(p) {}
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void changeEvent(QEvent* e) override;
  FormPeer& peer_;
};

class FormPeer : public QtPeer {
 public:
  explicit FormPeer(Form& f) : QtPeer(f), f_(f) {
    if (f.IsMdiChild() && MainMdiArea()) {
      auto* sub = new FormFrame<QMdiSubWindow>(*this);
      sub->setAttribute(Qt::WA_DeleteOnClose, false);
      client_ = new ClientWidget(sub, f);
      sub->setWidget(client_);
      MainMdiArea()->addSubWindow(sub);
      frame_ = sub;
    } else {
      auto* win = new FormFrame<QMainWindow>(*this);
      win_ = win;
      frame_ = win;
      if (f.GetFormKind() == FormKind::Mdi) {
        mdi_ = new MdiClient(win, f);
        win->setCentralWidget(mdi_);
      } else {
        client_ = new ClientWidget(win, f);
        win->setCentralWidget(client_);
      }
    }
    if (client_) Watch(client_, f, false);
    frame_->setAttribute(Qt::WA_QuitOnClose, f.GetFormKind() == FormKind::Mdi || !MdiMainForm());
    syncing_ = true;
    for (Prop p : {Prop::Caption, Prop::Style, Prop::Geometry, Prop::Colors, Prop::Font}) Update(p);
    syncing_ = false;
    frame_->hide();
  }
  ~FormPeer() override {
    QuitModalLoops();
    if (client_) client_->Detach();
    QWidget* f = frame_;
    frame_ = nullptr;
    if (auto* ff = dynamic_cast<FormFrameBase*>(f)) ff->detached = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(f); sub && sub->mdiArea()) sub->mdiArea()->removeSubWindow(sub);
    Retire(f);
  }
  QWidget* Widget() const override { return client_ ? static_cast<QWidget*>(client_) : mdi_; }
  QWidget* ChildHost() const override { return client_ ? static_cast<QWidget*>(client_) : mdi_; }
  QMenu* SubMenu() override { return nullptr; }
  QMenuBar* MenuBar() { return win_ ? win_->menuBar() : nullptr; }
  QWidget* Frame() const { return frame_; }
  QMdiArea* Area() const { return mdi_ ? mdi_->area : nullptr; }
  Form& GetForm() { return f_; }
  CanvasWidget* Client() const { return client_; }
  void Relayout() {
    if (mdi_) mdi_->Relayout();
  }

  void Update(Prop what) override {
    if (!frame_) return;
    switch (what) {
      case Prop::Caption: frame_->setWindowTitle(Str(f_.Caption())); break;
      case Prop::Visible:
        if (f_.Visible()) {
          ApplyOwner();
          frame_->show();
          if (f_.WindowState() == 2) frame_->showMaximized();
          frame_->raise();
          frame_->activateWindow();
        } else {
          frame_->hide();
          if (win_) win_->setWindowModality(Qt::NonModal);
          QuitModalLoops();
        }
        break;
      case Prop::Geometry: Place(); break;
      case Prop::Enabled: frame_->setEnabled(f_.Enabled()); break;
      case Prop::Colors:
        if (client_) client_->update();
        break;
      case Prop::Picture:
      case Prop::Content:
        if (client_) client_->update();
        break;
      case Prop::WindowState:
        if (f_.WindowState() == 1)
          frame_->showMinimized();
        else if (f_.WindowState() == 2)
          frame_->showMaximized();
        else if (frame_->isVisible())
          frame_->showNormal();
        break;
      case Prop::Style: {
        if (!win_) break;
        Qt::WindowFlags fl = Qt::Window;
        if (f_.BorderStyle() == 4 || f_.BorderStyle() == 5) fl = Qt::Tool;
        if (f_.BorderStyle() == 0) fl |= Qt::FramelessWindowHint;
        if (f_.BorderStyle() == 3) fl |= Qt::Dialog;
        fl |= Qt::WindowTitleHint | Qt::CustomizeWindowHint;
        if (f_.ControlBox()) fl |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (f_.ControlBox() && f_.MinButton()) fl |= Qt::WindowMinimizeButtonHint;
        if (f_.ControlBox() && f_.MaxButton() && (f_.BorderStyle() == 2 || f_.BorderStyle() == 5))
          fl |= Qt::WindowMaximizeButtonHint;
        const bool visible = win_->isVisible();
        win_->setWindowFlags(fl);
        if (visible) win_->show();
        break;
      }
      case Prop::MousePointer:
        if (client_) client_->setCursor(Cursor(f_.MousePointer()));
        break;
      default: break;
    }
  }

  void Place() {
    if (syncing_ && frame_->isVisible()) return;
    syncing_ = true;
    const QSize client(ToPx(f_.ClientWidthTwips()), ToPx(f_.ClientHeightTwips()));
    if (win_) {
      // menuWidget, not menuBar: asking for the menu bar would make one for every form.
      const auto* bar = qobject_cast<const QMenuBar*>(win_->menuWidget());
      const int menu = bar && !bar->actions().isEmpty() ? bar->sizeHint().height() : 0;
      win_->resize(client.width(), client.height() + menu);
      win_->move(ToPx(f_.Left()), ToPx(f_.Top()));
    } else {
      frame_->resize(client + QSize(8, 30));
      frame_->move(ToPx(f_.Left()), ToPx(f_.Top()));
    }
    if (mdi_) mdi_->Relayout();
    if (client_) client_->Repaint();
    syncing_ = false;
  }

  // The user moved or sized the window: the model follows.
  void FromFrame() {
    if (syncing_) return;
    syncing_ = true;
    Guard([&] {
      QSize cs = client_ ? client_->size() : mdi_ ? mdi_->size() : frame_->size();
      const double tpp = TwipsPerPixel();
      const float dw = f_.Width() - f_.ClientWidthTwips(), dh = f_.Height() - f_.ClientHeightTwips();
      const QPoint pos = frame_->pos();
      f_.Move(static_cast<float>(pos.x() * tpp), static_cast<float>(pos.y() * tpp),
              static_cast<float>(cs.width() * tpp) + dw, static_cast<float>(cs.height() * tpp) + dh);
    });
    if (mdi_) mdi_->Relayout();
    if (client_) client_->Repaint();
    syncing_ = false;
  }

  void ApplyOwner() {
    if (!win_ || f_.IsMdiChild()) return;
    Form* owner = f_.Owner();
    if (!owner && MdiMainForm() && &f_ != MdiMainForm()) owner = MdiMainForm();
    if (f_.IsModal()) win_->setWindowModality(Qt::ApplicationModal);
    QWidget* ow = owner ? FormWindow(*owner) : nullptr;
    if (ow && win_->parentWidget() != ow) {
      const Qt::WindowFlags fl = win_->windowFlags();
      win_->setParent(ow, fl | (f_.IsModal() ? Qt::Dialog : Qt::Tool));
    }
  }

  void QuitModalLoops() {
    auto loops = std::move(modalLoops);
    modalLoops.clear();
    for (QEventLoop* l : loops) l->quit();
  }
  std::vector<QEventLoop*> modalLoops;

 private:
  Form& f_;
  QPointer<QWidget> frame_;
  QMainWindow* win_ = nullptr;
  ClientWidget* client_ = nullptr;
  MdiClient* mdi_ = nullptr;
  bool syncing_ = false;
};

void RelayoutMdi(Form& f) {
  if (auto* p = dynamic_cast<FormPeer*>(f.Peer())) p->Relayout();
}

template <class Base>
void FormFrame<Base>::closeEvent(QCloseEvent* e) {
  if (detached) return;
  bool closed = false;
  Form& f = peer_.GetForm();
  Guard([&] { closed = input::CloseBox(f); });
  if (closed)
    e->accept();
  else
    e->ignore();
}
template <class Base>
void FormFrame<Base>::resizeEvent(QResizeEvent* e) {
  Base::resizeEvent(e);
  if (!detached) peer_.FromFrame();
}
template <class Base>
void FormFrame<Base>::moveEvent(QMoveEvent* e) {
  Base::moveEvent(e);
  if (!detached) peer_.FromFrame();
}
template <class Base>
void FormFrame<Base>::changeEvent(QEvent* e) {
  Base::changeEvent(e);
  if (!detached && e->type() == QEvent::ActivationChange && this->isActiveWindow()) {
    Form& f = peer_.GetForm();
    Guard([&] { input::Activated(f); });
  }
}

}  // namespace qt_peers_detail

using namespace qt_peers_detail;

QMdiArea* MainMdiArea() {
  Form* m = MdiMainForm();
  auto* p = m ? dynamic_cast<FormPeer*>(m->Peer()) : nullptr;
  return p ? p->Area() : nullptr;
}

QWidget* FormWindow(Form& f) {
  auto* p = dynamic_cast<FormPeer*>(f.Peer());
  return p ? p->Frame() : nullptr;
}

QWidget* CanvasWidgetOf(Canvas& c) {
  for (Form* f : LoadedForms()) {
    if (static_cast<Canvas*>(f) == &c) {
      auto* p = dynamic_cast<FormPeer*>(f->Peer());
      return p ? p->Client() : nullptr;
    }
    for (Control* ctl : f->Controls())
      if (ctl->Kind() == ControlKind::PictureBox && static_cast<Canvas*>(static_cast<PictureBox*>(ctl)) == &c)
        return PeerOf(ctl) ? PeerOf(ctl)->Widget() : nullptr;
  }
  return nullptr;
}

std::vector<QEventLoop*>* ModalLoopsOf(Form& f) {
  auto* p = dynamic_cast<FormPeer*>(f.Peer());
  return p ? &p->modalLoops : nullptr;
}

std::unique_ptr<ControlPeer> MakePeer(Control& c) {
  if (c.Kind() == ControlKind::Form) return std::make_unique<FormPeer>(static_cast<Form&>(c));
  if (c.Kind() == ControlKind::Timer || c.Kind() == ControlKind::CommonDialog) return nullptr;
  QtPeer* host = PeerOf(c.Container());
  if (!host) return nullptr;
  if (c.Kind() == ControlKind::Menu) {
    QWidget* where = nullptr;
    if (c.Container()->Kind() == ControlKind::Menu)
      where = host->SubMenu();
    else if (auto* fp = dynamic_cast<FormPeer*>(host))
      where = fp->MenuBar();
    return where ? std::make_unique<MenuPeer>(c, where) : nullptr;
  }
  QWidget* parent = host->ChildHost();
  if (!parent) return nullptr;
  if (c.Kind() == ControlKind::Grid) return MakeGridPeer(c, parent);
  std::unique_ptr<WidgetPeer> p;
  switch (c.Kind()) {
    case ControlKind::Label: p = std::make_unique<LabelPeer>(c, parent); break;
    case ControlKind::TextBox: p = std::make_unique<TextBoxPeer>(c, parent); break;
    case ControlKind::CommandButton: p = std::make_unique<ButtonPeer>(c, parent); break;
    case ControlKind::CheckBox: p = std::make_unique<CheckPeer>(c, parent); break;
    case ControlKind::OptionButton: p = std::make_unique<OptionPeer>(c, parent); break;
    case ControlKind::ComboBox: p = std::make_unique<ComboPeer>(c, parent); break;
    case ControlKind::ListBox: p = std::make_unique<ListPeer>(c, parent); break;
    case ControlKind::Frame: p = std::make_unique<FramePeer>(c, parent); break;
    case ControlKind::PictureBox: p = std::make_unique<PicturePeer>(c, parent); break;
    case ControlKind::Line: p = std::make_unique<LinePeer>(c, parent); break;
    case ControlKind::Shape: p = std::make_unique<ShapePeer>(c, parent); break;
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar: p = std::make_unique<ScrollPeer>(c, parent); break;
    default: return nullptr;
  }
  p->Init();
  return p;
}

}  // namespace vovida::platform::qt
