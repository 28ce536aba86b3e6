#include "platform/qt/qt_backend.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <map>
#include <optional>

#include "platform/backend.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/gl_context.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/qt/prerendered_pictures.h"
#include "platform/qt/print_support/print_support.h"
#include "platform/qt/qt_peers.h"
#include "platform/qt/qt_surface.h"

namespace vovida::platform::qt {

std::unique_ptr<GlContext> MakeGlContext(Canvas& target);
std::vector<QEventLoop*>* ModalLoopsOf(Form& f);

namespace qt_backend_detail {

QString Str(const std::string& s) { return QString::fromStdString(s); }

// "Description|*.a;*.b|Other|*.c" as Qt's name filters.
QStringList NameFilters(const std::string& filter) {
  QStringList parts = Str(filter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty() && parts[i + 1].isEmpty()) continue;
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    out << parts[i] + " (" + patterns + ")";
  }
  return out;
}

// A print job on a printer of the print module, drawn through a painter on it.
class PdfOrPrinterDevice : public PrinterDevice {
 public:
  PdfOrPrinterDevice(PrintSupport& support, const PrintTarget& t)
      : support_(support), printer_(support.OpenPrinter(t)) {
    painter_ = std::make_unique<QPainter>(printer_.get());
    resolution_ = support.Resolution(*printer_);
    const QRect r = printer_->pageLayout().fullRectPixels(resolution_);
    surface_ = std::make_unique<QtDeviceSurface>(*painter_, resolution_, r.width(), r.height());
  }
  ~PdfOrPrinterDevice() override {
    if (painter_ && painter_->isActive()) painter_->end();
  }
  Surface& Page() override { return *surface_; }
  void NewPage() override { printer_->newPage(); }
  void EndDoc() override { painter_->end(); }
  void Abort() override {
    painter_->end();
    if (QString file; support_.WritesPdf(*printer_, file)) QFile::remove(file);
  }
  double DpiX() const override { return resolution_; }
  double DpiY() const override { return resolution_; }
  int PageWidthPx() const override { return surface_->Width(); }
  int PageHeightPx() const override { return surface_->Height(); }

 private:
  PrintSupport& support_;
  std::unique_ptr<QPagedPaintDevice> printer_;
  int resolution_ = 0;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<QtDeviceSurface> surface_;
};

// The print module, which a broken installation may lack: printing then fails as a printer error.
PrintSupport& PrintModule() {
  PrintSupport* support = LoadPrintSupport();
  if (support == nullptr) throw VbError(482, "Printer error");
  return *support;
}

class QtBackend : public Backend {
 public:
  QtBackend() { clock_.start(); }

  std::unique_ptr<ControlPeer> CreatePeer(Control& c) override {
    std::unique_ptr<ControlPeer> peer = MakePeer(c);
    // A window made after the form loaded goes to its place among its siblings (the form's list is
    // their order from the back to the front), not in front of them all.
    auto* made = dynamic_cast<QtPeer*>(peer.get());
    QWidget* w = made ? made->Widget() : nullptr;
    if (w == nullptr || c.Kind() == ControlKind::Form) return peer;
    const std::vector<Control*>& list = c.GetForm().Controls();
    auto it = std::find(list.begin(), list.end(), &c);
    if (it == list.end()) return peer;
    for (++it; it != list.end(); ++it) {
      QtPeer* other = PeerOf(*it);
      QWidget* ow = other ? other->Widget() : nullptr;
      if (ow != nullptr && ow->parentWidget() == w->parentWidget()) {
        w->stackUnder(ow);
        break;
      }
    }
    return peer;
  }
  bool PeersWhenShown() const override { return true; }

  void RunModal(Form& f) override {
    auto* loops = ModalLoopsOf(f);
    if (!loops || !f.Visible() || !f.IsLoaded()) return;
    QEventLoop loop;
    loops->push_back(&loop);
    loop.exec(QEventLoop::DialogExec);
  }

  void DoEvents() override {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }

  void PopupMenu(Form& f, Menu& m, int x, int y) override {
    QtPeer* p = PeerOf(&m);
    if (!p) return;
    QMenu* menu = p->SubMenu();
    if (!menu) return;
    QPoint pos = QCursor::pos();
    if (x >= 0 && y >= 0) {
      if (QWidget* w = CanvasWidgetOf(f)) pos = w->mapToGlobal(QPoint(x, y));
    }
    menu->exec(pos);
  }

  void TimerChanged(Timer& t) override {
    QTimer*& q = timers_[&t];
    if (!q) {
      q = new QTimer(qApp);
      Timer* tp = &t;
      QObject::connect(q, &QTimer::timeout, q, [tp] { Guard([tp] { tp->Fire(); }); });
    }
    if (t.Running())
      q->start(t.Interval());
    else
      q->stop();
  }
  void TimerDestroyed(Timer& t) override {
    auto it = timers_.find(&t);
    if (it == timers_.end()) return;
    delete it->second;
    timers_.erase(it);
  }
  std::uint32_t TickCount() override { return static_cast<std::uint32_t>(clock_.elapsed()); }
  void Quit(int code) override { QCoreApplication::exit(code); }

  int MessageBox(const std::string& text, int flags, const std::string& title) override {
    QMessageBox box(ActiveWindow());
    box.setWindowTitle(Str(title));
    box.setText(Str(text));
    switch (flags & 0x70) {
      case MbCritical: box.setIcon(QMessageBox::Critical); break;
      case MbQuestion: box.setIcon(QMessageBox::Question); break;
      case MbWarning: box.setIcon(QMessageBox::Warning); break;
      case MbInformation: box.setIcon(QMessageBox::Information); break;
      default: break;
    }
    struct B {
      const char* text;
      int result;
      QMessageBox::ButtonRole role;
    };
    std::vector<B> buttons;
    switch (MsgBoxButtons(flags)) {
      case MbOkCancel: buttons = {{"OK", MbResultOk, QMessageBox::AcceptRole}, {"Abbrechen", MbResultCancel, QMessageBox::RejectRole}}; break;
      case MbAbortRetryIgnore:
        buttons = {{"Abbrechen", MbResultAbort, QMessageBox::RejectRole}, {"Wiederholen", MbResultRetry, QMessageBox::AcceptRole},
                   {"Ignorieren", MbResultIgnore, QMessageBox::AcceptRole}};
        break;
      case MbYesNoCancel:
        buttons = {{"Ja", MbResultYes, QMessageBox::YesRole}, {"Nein", MbResultNo, QMessageBox::NoRole},
                   {"Abbrechen", MbResultCancel, QMessageBox::RejectRole}};
        break;
      case MbYesNo: buttons = {{"Ja", MbResultYes, QMessageBox::YesRole}, {"Nein", MbResultNo, QMessageBox::NoRole}}; break;
      case MbRetryCancel:
        buttons = {{"Wiederholen", MbResultRetry, QMessageBox::AcceptRole}, {"Abbrechen", MbResultCancel, QMessageBox::RejectRole}};
        break;
      default: buttons = {{"OK", MbResultOk, QMessageBox::AcceptRole}}; break;
    }
    std::vector<QPushButton*> qb;
    for (const B& b : buttons) qb.push_back(box.addButton(b.text, b.role));
    const std::size_t def = (flags & MbDefaultButton3) ? 2 : (flags & MbDefaultButton2) ? 1 : 0;
    if (def < qb.size()) box.setDefaultButton(qb[def]);
    QPushButton* escape = nullptr;
    for (std::size_t i = 0; i < buttons.size(); ++i)
      if (buttons[i].result == MbResultCancel) escape = qb[i];
    if (!escape && buttons.size() == 1) escape = qb[0];
    box.setEscapeButton(escape);
    box.exec();
    for (std::size_t i = 0; i < qb.size(); ++i)
      if (box.clickedButton() == qb[i]) return buttons[i].result;
    return escape ? buttons[static_cast<std::size_t>(std::find(qb.begin(), qb.end(), escape) - qb.begin())].result
                  : buttons.front().result;
  }

  bool FileDialog(FileDialogRequest& r) override {
    QFileDialog dlg(ActiveWindow(), Str(r.DialogTitle));
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(r.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(r.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (r.Save && !(r.Flags & 0x2)) dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = NameFilters(r.Filter);
    if (!filters.isEmpty()) {
      dlg.setNameFilters(filters);
      if (r.FilterIndex >= 1 && r.FilterIndex <= filters.size()) dlg.selectNameFilter(filters[r.FilterIndex - 1]);
    }
    if (!r.InitDir.empty()) dlg.setDirectory(Str(platform::HostPath(r.InitDir)));
    if (!r.DefaultExt.empty()) dlg.setDefaultSuffix(Str(r.DefaultExt));
    if (!r.FileName.empty()) dlg.selectFile(Str(r.FileName));
    QLabel* preview = nullptr;
    if (r.PreviewBox && r.OnSelectionChanged) {
      if (auto* grid = qobject_cast<QGridLayout*>(dlg.layout())) {
        preview = new QLabel(&dlg);
        preview->setFixedSize(300, 300);
        preview->setFrameStyle(QFrame::Box);
        grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
        dlg.resize(782, 400);
      }
      PictureBox* box = r.PreviewBox;
      auto onSelect = r.OnSelectionChanged;
      QObject::connect(&dlg, &QFileDialog::currentChanged, &dlg, [preview, box, onSelect](const QString& path) {
        Guard([&] { onSelect(path.toStdString()); });
        if (preview && box->HasSurface())
          if (auto* s = dynamic_cast<QtImageSurface*>(&box->GetSurface()))
            preview->setPixmap(QPixmap::fromImage(s->Shown().scaled(300, 300, Qt::KeepAspectRatio)));
      });
    }
    if (r.Left != 0 || r.Top != 0) dlg.move(r.Left, r.Top);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    const QString path = dlg.selectedFiles().front();
    r.FileName = path.toStdString();
    r.FileTitle = QFileInfo(path).fileName().toStdString();
    r.FilterIndex = static_cast<int>(filters.indexOf(dlg.selectedNameFilter())) + 1;
    return true;
  }

  bool ColorDialog(Color& color, int) override {
    const QColor c = QColorDialog::getColor(ToQColor(color), ActiveWindow());
    if (!c.isValid()) return false;
    color = Rgb(c.red(), c.green(), c.blue());
    return true;
  }

  bool PrintDialog(PrintDialogRequest& r) override { return PrintModule().PrintDialog(r, ActiveWindow()); }

  void ShowHelp(const std::string& file, int) override {
    const QString path = Str(platform::HostPath(file));
    if (QFileInfo::exists(path)) QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  }

  // The screens' metrics are measured once and again only after a screen came, went or changed.
  ScreenMetrics Screen() override { return Metrics(); }
  float TwipsPerPixelX() override { return Metrics().TwipsPerPixelX; }
  float TwipsPerPixelY() override { return Metrics().TwipsPerPixelY; }

  void SetScreenPointer(int16_t shape) override {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    if (shape == 11 || shape == 13)
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else if (shape != 0)
      QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  }

  std::unique_ptr<Surface> CreateSurface(int w, int h, Color back) override {
    return std::make_unique<QtImageSurface>(w, h, back);
  }
  std::unique_ptr<GlContext> CreateGlContext(Canvas& target) override { return MakeGlContext(target); }
  std::optional<Image> DecodeImage(std::string_view bytes) override {
    const QImage img = ReadImage(bytes);
    if (img.isNull()) return std::nullopt;
    return FromQImage(img);
  }

  std::optional<Image> DecodeImageOver(std::string_view bytes, Color background) override {
    const QImage img = ReadImage(bytes);
    if (img.isNull()) return std::nullopt;
    QImage flat(img.size(), QImage::Format_RGB32);
    flat.fill(QColor(RedOf(background), GreenOf(background), BlueOf(background)));
    QPainter p(&flat);
    p.drawImage(0, 0, img);
    p.end();
    return FromQImage(flat);
  }

  std::vector<PrinterInfo> Printers() override {
    PrintSupport* support = LoadPrintSupport();
    return support != nullptr ? support->Printers() : std::vector<PrinterInfo>{};
  }
  std::unique_ptr<PrinterDevice> OpenPrinter(const PrintTarget& target) override {
    return std::make_unique<PdfOrPrinterDevice>(PrintModule(), target);
  }

  static QWidget* ActiveWindow() { return QApplication::activeWindow(); }

  // The picture of a file's bytes: one compiled into the program comes rendered already (its
  // pixels are used in place), any other is read by Qt's image readers.
  static QImage ReadImage(std::string_view bytes) {
    if (const PrerenderedPicture* p = FindPrerenderedPicture(bytes))
      return QImage(reinterpret_cast<const uchar*>(p->pixels), p->width, p->height, p->width * 4,
                    static_cast<QImage::Format>(p->format));
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
  }

 private:
  // Measured again only when no application watches the screens yet.
  const ScreenMetrics& Metrics() {
    if (!screen_ || !screenWatch_) {
      screen_ = MeasureScreens();
      WatchScreens();
    }
    return *screen_;
  }
  static ScreenMetrics MeasureScreens() {
    ScreenMetrics m;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
      m.WidthPx = s->geometry().width();
      m.HeightPx = s->geometry().height();
      const double dpi = s->logicalDotsPerInch() > 0 ? s->logicalDotsPerInch() : 96.0;
      m.TwipsPerPixelX = m.TwipsPerPixelY = static_cast<float>(1440.0 / dpi);
    }
    for (QScreen* s : QGuiApplication::screens()) {
      const QRect g = s->geometry();
      m.Areas.push_back(ScreenArea{g.x(), g.y(), g.width(), g.height()});
    }
    if (QStyle* st = QApplication::style()) m.CaptionHeight = st->pixelMetric(QStyle::PM_TitleBarHeight);
    return m;
  }
  // Forgets the measured metrics whenever a screen comes, goes or changes. The connections end
  // with the watching object, so with the backend.
  void WatchScreens() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || screenWatch_) return;
    screenWatch_ = std::make_unique<QObject>();
    QObject* context = screenWatch_.get();
    auto forget = [this] { screen_.reset(); };
    auto watch = [context, forget](QScreen* s) {
      QObject::connect(s, &QScreen::geometryChanged, context, forget);
      QObject::connect(s, &QScreen::logicalDotsPerInchChanged, context, forget);
    };
    for (QScreen* s : QGuiApplication::screens()) watch(s);
    QObject::connect(app, &QGuiApplication::screenAdded, context, [watch, forget](QScreen* s) {
      watch(s);
      forget();
    });
    QObject::connect(app, &QGuiApplication::screenRemoved, context, forget);
    QObject::connect(app, &QGuiApplication::primaryScreenChanged, context, forget);
  }

  std::optional<ScreenMetrics> screen_;
  std::unique_ptr<QObject> screenWatch_;
  QElapsedTimer clock_;
  std::map<Timer*, QTimer*> timers_;
};

// A PNG image of Qt's resources: rendered at build time when its bytes are those the program was
// built with, else read by the PNG reader named. A reader left to guess the format asks every
// image-format plug-in first, loading them all (with their libraries) on its first use.
QImage ResourcePng(const QString& path) {
  if (const QResource resource(path); resource.isValid()) {
    const QByteArray bytes = resource.uncompressedData();
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (const PrerenderedPicture* p = FindPrerenderedPicture(view))
      return QImage(reinterpret_cast<const uchar*>(p->pixels), p->width, p->height, p->width * 4,
                    static_cast<QImage::Format>(p->format));
  }
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

// The application's style, which keeps the standard icons it made: every drawing window's title bar
// asks for the same few, and the style would read them from their image files each time.
class IconKeepingStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    if (option != nullptr) return QProxyStyle::standardIcon(icon, option, widget);
    auto it = icons_.find(icon);
    if (it == icons_.end()) {
      std::optional<QIcon> own = IconFromResources(icon, widget);
      it = icons_.emplace(icon, own ? *own : QProxyStyle::standardIcon(icon, nullptr, widget)).first;
    }
    return it->second;
  }

 private:
  // The icons of the first window that the Fusion style makes from PNG files of Qt's resources
  // (the menu bar's extension button, the drawing windows' title bars), made of the same images
  // and pixmaps in the same order, the files read by the PNG reader. Elsewhere (another style, an
  // icon theme, right-to-left, a file missing) none: the style makes the icon.
  std::optional<QIcon> IconFromResources(StandardPixmap icon, const QWidget* widget) const {
    if (icon != SP_TitleBarMaxButton && icon != SP_TitleBarMenuButton && icon != SP_ToolBarHorizontalExtensionButton)
      return std::nullopt;
    if (baseStyle()->name() != QLatin1String("fusion") || !QIcon::themeName().isEmpty() ||
        QGuiApplication::isRightToLeft())
      return std::nullopt;
    QIcon made;
    if (icon == SP_TitleBarMenuButton) {
      const QPixmap small = QProxyStyle::standardPixmap(SP_TitleBarMenuButton, nullptr, widget);
      const QImage logo = ResourcePng(QStringLiteral(":/qt-project.org/qmessagebox/images/qtlogo-64.png"));
      if (small.isNull() || logo.isNull()) return std::nullopt;
      made.addPixmap(small);
      made.addPixmap(QPixmap::fromImage(logo));
      return made;
    }
    // The files of one icon, by their width.
    const bool maximise = icon == SP_TitleBarMaxButton;
    const QString file = maximise ? QStringLiteral(":/qt-project.org/styles/commonstyle/images/titlebar-max-%1.png")
                                  : QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png");
    static constexpr int kMaximiseWidths[] = {16, 32, 48}, kExtensionWidths[] = {8, 16, 32};
    for (int i = 0; i < 3; ++i) {
      const int width = maximise ? kMaximiseWidths[i] : kExtensionWidths[i];
      const QImage image = ResourcePng(file.arg(width));
      if (image.width() != width) return std::nullopt;
      made.addPixmap(QPixmap::fromImage(image));
    }
    return made;
  }

  mutable std::map<StandardPixmap, QIcon> icons_;
};

}  // namespace qt_backend_detail

struct Application::Impl {
  std::unique_ptr<QApplication> app;
  qt_backend_detail::QtBackend backend;
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
  impl_->app = std::make_unique<QApplication>(argc, argv);
  QApplication::setStyle(new qt_backend_detail::IconKeepingStyle);
  QApplication::setFont(WidgetFont(Font{"MS Sans Serif", 8.25f}));
  SetBackend(&impl_->backend);
}

Application::~Application() {
  ResetAllFormRefs();
  SetBackend(nullptr);
}

int Application::Exec() { return QApplication::exec(); }

}  // namespace vovida::platform::qt
