// Smoke tests of the Qt backend, run with the offscreen platform: the MDI main window with its
// menu and a child window, values bound both ways, events forwarded, drawing, timers and a modal
// window.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/input.h"
#include "platform/printer.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_peers.h"
#include "support/fixture.h"
#include "support/qt_application.h"

namespace vovida {
namespace {

using platform::qt::PeerOf;

std::vector<std::string> Log;

class MainForm : public platform::Form {
 public:
  platform::Menu mnuDatei{this, "mnuDatei"};
  platform::Menu mnuNeu{&mnuDatei, "mnuNeu"};
  platform::Menu mnuSep{&mnuDatei, "mnuSep"};
  platform::Menu mnuBeenden{&mnuDatei, "mnuBeenden"};
  platform::PictureBox bild3{this, "bild3"};
  MainForm() : Form("MDIForm1", platform::FormKind::Mdi) {
    SetCaption("vovida");
    Move(0, 0, 15 * 800, 15 * 600);
    mnuDatei.SetCaption("&Datei");
    mnuNeu.SetCaption("&Neu");
    mnuSep.SetCaption("-");
    mnuBeenden.SetCaption("&Beenden");
    mnuNeu.OnClick = [] { Log.push_back("mnuNeu_Click"); };
    bild3.SetAlign(1);
    bild3.SetHeight(600);
  }
};

class ChildForm : public platform::Form {
 public:
  platform::TextBox txt{this, "txt"};
  platform::CheckBox chk{this, "chk"};
  platform::CommandButton cmd{this, "cmd"};
  platform::PictureBox pic{this, "pic"};
  platform::Timer Timer1{this, "Timer1"};
  ChildForm() : Form("Zeichnung1", platform::FormKind::MdiChild) {
    SetCaption("Zeichnung");
    txt.Move(120, 120, 2000, 300);
    chk.Move(120, 600, 2000, 300);
    cmd.Move(120, 1000, 1200, 375);
    cmd.SetCaption("OK");
    pic.Move(2400, 120, 1500, 1500);
    pic.SetBackColor(platform::Rgb(255, 255, 255));
    txt.OnChange = [this] { Log.push_back("txt_Change:" + txt.Text()); };
    chk.OnClick = [this] { Log.push_back("chk_Click:" + std::to_string(chk.Value())); };
    cmd.OnClick = [] { Log.push_back("cmd_Click"); };
    Timer1.OnTimer = [this] {
      Log.push_back("Timer1_Timer");
      Timer1.SetEnabled(false);
    };
  }
};

class Dialog : public platform::Form {
 public:
  platform::CommandButton cmdOK{this, "cmdOK"};
  Dialog() : Form("frmDialog") {
    SetBorderStyle(3);
    cmdOK.SetCaption("OK");
    cmdOK.OnClick = [this] { Hide(); };
  }
};

// A panel whose tools wait hidden: a hidden frame with a button, a hidden label between two shown
// buttons, and a menu item that is hidden.
class PanelForm : public platform::Form {
 public:
  platform::Menu mnuExtra{this, "mnuExtra"};
  platform::Menu mnuHidden{&mnuExtra, "mnuHidden"};
  platform::Menu mnuShown{&mnuExtra, "mnuShown"};
  platform::Frame fra{this, "fra"};
  platform::CommandButton cmdInFrame{&fra, "cmdInFrame"};
  platform::CommandButton cmdBack{this, "cmdBack"};
  platform::Label lblMiddle{this, "lblMiddle"};
  platform::CommandButton cmdFront{this, "cmdFront"};
  PanelForm() : Form("frmPanel") {
    mnuExtra.SetCaption("Extra");
    mnuHidden.SetCaption("Versteckt");
    mnuHidden.SetVisible(false);
    mnuShown.SetCaption("Sichtbar");
    fra.Move(0, 0, 3000, 2000);
    fra.SetVisible(false);
    cmdInFrame.Move(100, 300, 1200, 375);
    cmdInFrame.SetCaption("Im Rahmen");
    for (platform::Control* c : std::initializer_list<platform::Control*>{&cmdBack, &lblMiddle, &cmdFront})
      c->Move(3200, 100, 1500, 400);
    lblMiddle.SetCaption("Mitte");
    lblMiddle.SetVisible(false);
  }
};

platform::FormRef<MainForm> MDIForm1;
platform::FormRef<ChildForm> Zeichnung1;
platform::FormRef<PanelForm> frmPanel;

class QtSmokeTest : public test::WithQtApplication<> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Log.clear();
  }
  static void Pump() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
};

TEST_F(QtSmokeTest, TheMainWindowIsAnMdiWindowWithMenuAndChildWindows) {
  MDIForm1->Show();
  Zeichnung1->Show();
  Pump();
  auto* win = qobject_cast<QMainWindow*>(platform::qt::FormWindow(*MDIForm1));
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->windowTitle(), "vovida");
  EXPECT_TRUE(win->isVisible());
  ASSERT_EQ(win->menuBar()->actions().size(), 1);
  QAction* datei = win->menuBar()->actions().front();
  EXPECT_EQ(datei->text(), "&Datei");
  ASSERT_NE(datei->menu(), nullptr);
  const auto items = datei->menu()->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_TRUE(items[1]->isSeparator());
  items[0]->trigger();
  EXPECT_EQ(Log, (std::vector<std::string>{"mnuNeu_Click"}));

  QMdiArea* area = platform::qt::MainMdiArea();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->subWindowList().size(), 1);
  // The picture tool bar lies along the top, the MDI area below it.
  QWidget* bar = PeerOf(&MDIForm1->bild3)->Widget();
  EXPECT_EQ(bar->y(), 0);
  EXPECT_EQ(bar->height(), 40);
  EXPECT_EQ(area->y(), 40);
  EXPECT_EQ(bar->width(), area->width());

  // Closing the child through its window unloads it.
  Zeichnung1->Unload();
  Pump();
  EXPECT_FALSE(Zeichnung1.Loaded());
  EXPECT_EQ(area->subWindowList().size(), 0);
}

// Hidden controls get their windows when they first show, in their place among their siblings;
// menu items get theirs at once, so that the menus keep their order.
TEST_F(QtSmokeTest, HiddenControlsGetTheirWindowsWhenTheyFirstShow) {
  frmPanel->Load();
  EXPECT_EQ(PeerOf(&frmPanel->fra), nullptr);
  EXPECT_EQ(PeerOf(&frmPanel->cmdInFrame), nullptr);
  EXPECT_EQ(PeerOf(&frmPanel->lblMiddle), nullptr);
  ASSERT_NE(PeerOf(&frmPanel->cmdBack), nullptr);
  ASSERT_NE(PeerOf(&frmPanel->mnuHidden), nullptr);
  frmPanel->Show();
  // Values set while there was no window reach it when it is made.
  frmPanel->cmdInFrame.SetCaption("Neu");
  frmPanel->fra.SetVisible(true);
  Pump();
  ASSERT_NE(PeerOf(&frmPanel->fra), nullptr);
  ASSERT_NE(PeerOf(&frmPanel->cmdInFrame), nullptr);
  auto* button = qobject_cast<QPushButton*>(PeerOf(&frmPanel->cmdInFrame)->Widget());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Neu");
  EXPECT_TRUE(button->isVisible());
  EXPECT_EQ(button->parentWidget(), PeerOf(&frmPanel->fra)->ChildHost());

  frmPanel->lblMiddle.SetVisible(true);
  Pump();
  ASSERT_NE(PeerOf(&frmPanel->lblMiddle), nullptr);
  QWidget* middle = PeerOf(&frmPanel->lblMiddle)->Widget();
  const QObjectList order = middle->parentWidget()->children();
  const auto at = [&order](const platform::Control& c) { return order.indexOf(PeerOf(&c)->Widget()); };
  EXPECT_LT(at(frmPanel->cmdBack), at(frmPanel->lblMiddle));
  EXPECT_LT(at(frmPanel->lblMiddle), at(frmPanel->cmdFront)) << "the label lies under the button made after it";

  auto* win = qobject_cast<QMainWindow*>(platform::qt::FormWindow(*frmPanel));
  ASSERT_NE(win, nullptr);
  const auto items = win->menuBar()->actions().front()->menu()->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_FALSE(items[0]->isVisible());
  EXPECT_EQ(items[1]->text(), "Sichtbar");
  frmPanel->Unload();
}

TEST_F(QtSmokeTest, ValuesAreBoundBothWaysAndEventsForwarded) {
  MDIForm1->Show();
  ChildForm& f = *Zeichnung1;
  f.Show();
  Pump();
  auto* edit = qobject_cast<QLineEdit*>(PeerOf(&f.txt)->Widget());
  auto* check = qobject_cast<QCheckBox*>(PeerOf(&f.chk)->Widget());
  auto* button = qobject_cast<QPushButton*>(PeerOf(&f.cmd)->Widget());
  ASSERT_TRUE(edit && check && button);
  EXPECT_EQ(button->text(), "OK");

  f.txt.SetText("Sparren");
  EXPECT_EQ(edit->text(), "Sparren");
  edit->setFocus();
  edit->end(false);
  QTest::keyClicks(edit, "12");
  EXPECT_EQ(f.txt.Text(), "Sparren12");
  f.chk.SetValue(1);
  EXPECT_TRUE(check->isChecked());
  QTest::mouseClick(check, Qt::LeftButton);
  EXPECT_EQ(f.chk.Value(), 0);
  EXPECT_FALSE(check->isChecked());
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(Log, (std::vector<std::string>{"txt_Change:Sparren", "txt_Change:Sparren1", "txt_Change:Sparren12",
                                           "chk_Click:1", "chk_Click:0", "cmd_Click"}));
}

TEST_F(QtSmokeTest, DrawingTimersAndModalWindows) {
  ChildForm& f = *Zeichnung1;
  f.Show();
  f.pic.SetScaleMode(platform::ScalePixels);
  const platform::Image before = f.pic.SaveRect(0, 0, 50, 50);
  f.pic.SetDrawMode(platform::DrawMode::Invert);
  f.pic.Line(2, 2, 40, 30);
  f.pic.Circle(25, 25, 10);
  EXPECT_EQ(f.pic.Point(2, 2), platform::Rgb(0, 0, 0));
  f.pic.Line(2, 2, 40, 30);
  f.pic.Circle(25, 25, 10);
  EXPECT_EQ(f.pic.SaveRect(0, 0, 50, 50), before);

  f.Timer1.SetInterval(5);
  f.Timer1.SetEnabled(true);
  QElapsedTimer clock;
  clock.start();
  while (Log.empty() && clock.elapsed() < 2000) platform::DoEvents();
  EXPECT_EQ(Log, (std::vector<std::string>{"Timer1_Timer"}));

  platform::FormRef<Dialog> dlg;
  QTimer::singleShot(20, [&] { platform::input::Click(dlg->cmdOK); });
  dlg->Show(1);
  EXPECT_FALSE(dlg->Visible());
}

TEST_F(QtSmokeTest, ThePrinterObjectWritesAPdfFile) {
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/Plan.pdf").toStdString();
  auto& prn = platform::Printer();
  prn.SetPdfTarget(path);
  prn.SetOrientation(2);
  prn.Line(1440, 1440, 14400, 1440);
  prn.SetCurrentX(1440);
  prn.SetCurrentY(2000);
  prn.Print("Grundriss");
  EXPECT_GT(prn.Width(), prn.Height()) << "landscape";
  prn.NewPage();
  prn.Circle(5000, 5000, 1000);
  prn.EndDoc();
  QFile pdf(QString::fromStdString(path));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_TRUE(bytes.contains("/FontFile")) << "the text's font is embedded, so the drawing reached the page";
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);
}

}  // namespace
}  // namespace vovida
