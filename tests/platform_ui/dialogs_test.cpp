#include <string>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/input.h"
#include "platform/input_box.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform_test_support.h"

namespace vovida {
namespace {

namespace headless = platform::headless;
using platform::MsgBox;

using DialogsTest = test::PlatformTest;

TEST_F(DialogsTest, MessageBoxesTakeTheirAnswersFromTheScript) {
  headless::ExpectMsgBox(platform::MbResultNo, "abspeichern");
  headless::ExpectMsgBox(platform::MbResultOk);
  EXPECT_EQ(MsgBox("Wollen Sie ihre Arbeit abspeichern?", platform::MbYesNoCancel | platform::MbQuestion, "Korvane"),
            platform::MbResultNo);
  EXPECT_EQ(MsgBox("Linie anklicken", platform::MbWarning, "Linienzug"), platform::MbResultOk);
  ASSERT_EQ(headless::Shown().size(), 2u);
  EXPECT_EQ(headless::Shown()[0].Title, "Korvane");
  EXPECT_EQ(headless::Shown()[0].Flags, 3 | 32);
  EXPECT_EQ(headless::Shown()[1].Text, "Linie anklicken");
}

TEST_F(DialogsTest, AnUnexpectedBoxFailsTheTestEvenWhenTheProgramCatchesErrors) {
  // The way the larger commands end: any error is caught and the program goes on.
  auto command = [] {
    try {
      MsgBox("Nichts markiert", platform::MbWarning, "Löschen");
    } catch (...) {
    }
  };
  command();
  auto failures = headless::TakeFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("Nichts markiert"), std::string::npos);
  EXPECT_THROW(MsgBox("again"), headless::UnexpectedDialog);
  headless::TakeFailures();
}

TEST_F(DialogsTest, AnAnswerThatDoesNotFitTheBoxFails) {
  struct Case {
    int answer;
    const char* textWanted;
    int flags;
  };
  for (const Case& c : {Case{platform::MbResultYes, "", platform::MbOkCancel}, Case{platform::MbResultOk, "", platform::MbYesNo},
                        Case{platform::MbResultOk, "Fehler", platform::MbOk}}) {
    headless::ExpectMsgBox(c.answer, c.textWanted);
    EXPECT_THROW(MsgBox("Speichern?", c.flags), headless::UnexpectedDialog);
    EXPECT_EQ(headless::TakeFailures().size(), 1u);
  }
}

TEST_F(DialogsTest, InputBoxReturnsTheTextOrEmptyOnCancelAndClose) {
  headless::ExpectInputBox("12,5");
  headless::ExpectInputBoxCancel();
  headless::ExpectInputBoxClosed();
  EXPECT_EQ(InputBoxEx("Länge", "Eingabe", "10"), "12,5");
  EXPECT_EQ(InputBoxEx("Länge", "Eingabe", "10"), "");
  EXPECT_EQ(InputBoxEx("Länge", "Eingabe", "10"), "") << "the close box cancels even with a filled field";
  EXPECT_TRUE(platform::LoadedForms().empty()) << "each call unloads its box";
}

TEST_F(DialogsTest, InputBoxShowsItsArgumentsAsThePartSays) {
  headless::ExpectModal("frmInput2", [](platform::Form& form) {
    auto& f = static_cast<forms::frmInput2&>(form);
    EXPECT_EQ(f.Caption(), "Titel");
    EXPECT_EQ(f.lbl.Caption(), "Name?");
    EXPECT_EQ(f.txt.Text(), "Stüt") << "the default cut to MaxLength characters";
    EXPECT_EQ(f.txt.SelStart(), 0);
    EXPECT_EQ(f.txt.SelLength(), 4);
    EXPECT_EQ(f.txt.PasswordChar(), "*");
    EXPECT_EQ(f.cmdOK.Caption(), "OK") << "an empty caption keeps OK";
    EXPECT_EQ(f.cmdCancel.Caption(), "Zurück");
    EXPECT_FALSE(f.cmdHelp.Visible()) << "no help file, no Help button";
    EXPECT_EQ(f.Left(), 300);
    EXPECT_EQ(f.Top(), (platform::ScreenHeightTwips() - f.Height()) / 2) << "centred without a position";
    platform::input::Type(f.txt, "z");  // typing replaces the selection
    platform::input::Type(f.txt, "1234");
    EXPECT_EQ(f.txt.Text(), "z123") << "no fifth character";
    // F1 without help does nothing and is consumed.
    platform::input::KeyDown(f.txt, platform::KeyF1, 0);
    platform::input::Click(f.cmdOK);
  });
  InputBoxOptions o;
  o.XPos = 300;
  o.MaxLength = 4;
  o.PasswordChar = "*x";
  o.CaptionCancel = "Zurück";
  EXPECT_EQ(InputBoxEx("Name?", "Titel", "Stütze", o), "z123");
  EXPECT_TRUE(headless::HelpShown().empty());
}

TEST_F(DialogsTest, InputBoxHelpShowsTheHelpFileAtItsContext) {
  headless::ExpectModal("frmInput2", [](platform::Form& form) {
    auto& f = static_cast<forms::frmInput2&>(form);
    EXPECT_TRUE(f.cmdHelp.Visible());
    platform::input::KeyDown(f.txt, platform::KeyF1, 0);
    platform::input::Click(f.cmdHelp);
    platform::input::Click(f.cmdCancel);
  });
  InputBoxOptions o;
  o.HelpFile = "Korvane.chm";
  o.Context = 2040;
  EXPECT_EQ(InputBoxEx("p", "t", "d", o), "");
  ASSERT_EQ(headless::HelpShown().size(), 2u);
  EXPECT_EQ(headless::HelpShown()[0], (std::pair<std::string, int>{"Korvane.chm", 2040}));
}

class DialogHost : public platform::Form {
 public:
  DialogHost() : Form("DialogHost") {}
  platform::CommonDialog CommonDialog2{this, "CommonDialog2"};
  platform::PictureBox picPreview{this, "picPreview"};
};

TEST_F(DialogsTest, FileDialogsReturnScriptedPathsAndDrawThePreview) {
  DialogHost host;
  host.Load();
  auto& dlg = host.CommonDialog2;
  std::string previewed;
  dlg.Filter = "Bauvorhaben (*.zim)|*.zim|";
  dlg.PreviewBox = &host.picPreview;
  dlg.OnPreview = [&](const std::string& path) { previewed = path; };
  headless::ExpectFileDialog("/home/user/Projekte/Haus 1.zim");
  ASSERT_TRUE(dlg.ShowOpen());
  EXPECT_EQ(dlg.FileName, "/home/user/Projekte/Haus 1.zim");
  EXPECT_EQ(dlg.FileTitle, "Haus 1.zim");
  EXPECT_EQ(previewed, dlg.FileName);

  // Cancel keeps the fields; with CancelError it is raised as error 32755.
  headless::ExpectFileDialogCancel();
  EXPECT_FALSE(dlg.ShowSave());
  EXPECT_EQ(dlg.FileName, "/home/user/Projekte/Haus 1.zim");
  dlg.CancelError = true;
  headless::ExpectFileDialogCancel();
  try {
    dlg.ShowSave();
    FAIL() << "cancel must raise";
  } catch (const platform::DialogCancelled& e) {
    EXPECT_EQ(e.Number, 32755);
  }
  EXPECT_EQ(headless::Shown().back().Kind, headless::DialogKind::FileSave);
}

TEST_F(DialogsTest, ColourAndPrintDialogs) {
  DialogHost host;
  host.Load();
  auto& dlg = host.CommonDialog2;
  headless::ExpectColorDialog(platform::Rgb(1, 2, 3));
  ASSERT_TRUE(dlg.ShowColor());
  EXPECT_EQ(dlg.DialogColor, platform::Rgb(1, 2, 3));
  headless::ExpectPrintDialog(true, 3);
  ASSERT_TRUE(dlg.ShowPrinter());
  EXPECT_EQ(dlg.Copies, 3);
  headless::ExpectColorDialogCancel();
  EXPECT_FALSE(dlg.ShowColor());
  EXPECT_EQ(dlg.DialogColor, platform::Rgb(1, 2, 3));
}

class MenuHost : public platform::Form {
 public:
  std::string chosen;
  platform::Menu mnuKontext{this, "mnuKontext"};
  platform::Menu mnuLoeschen{&mnuKontext, "mnuLoeschen"};
  platform::Menu mnuKopieren{&mnuKontext, "mnuKopieren"};
  MenuHost() : Form("MenuHost") {
    mnuKontext.SetVisible(false);
    mnuLoeschen.OnClick = [this] { chosen = "Löschen"; };
    mnuKopieren.OnClick = [this] { chosen = "Kopieren"; };
  }
};

TEST_F(DialogsTest, PopupMenusRunTheChosenItemBeforeReturning) {
  MenuHost host;
  host.Load();
  EXPECT_EQ(host.mnuKontext.Items().size(), 2u);
  headless::ExpectPopupMenu("mnuKopieren");
  host.PopupMenu(host.mnuKontext);
  EXPECT_EQ(host.chosen, "Kopieren");
  headless::ExpectPopupMenu("");
  host.chosen.clear();
  host.PopupMenu(host.mnuKontext);
  EXPECT_EQ(host.chosen, "");
}

}  // namespace
}  // namespace vovida
