#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/input.h"
#include "platform_test_support.h"

namespace vovida {
namespace {

using platform::VbError;

std::vector<std::string> Log;

class TestForm : public platform::Form {
 public:
  platform::TextBox txt{this, "txt"};
  platform::CheckBox chk{this, "chk"};
  platform::Frame fra{this, "fra"};
  platform::OptionButton opt1{&fra, "opt1"};
  platform::OptionButton opt2{&fra, "opt2"};
  platform::OptionButton optOther{this, "optOther"};
  platform::ListBox lst{this, "lst"};
  platform::ComboBox cbo{this, "cbo"};
  platform::VScrollBar vsb{this, "vsb"};
  platform::ControlArray<platform::Label> lbl{this, "lbl"};
  platform::CommandButton cmd{this, "cmd"};

  TestForm() : Form("TestForm") {
    // Design-time values fire nothing.
    txt.SetText("design");
    chk.SetValue(1);
    opt2.SetValue(true);
    optOther.SetValue(true);
    lbl.Add(0).SetCaption("first");
    lbl[0].Move(100, 200, 300, 400);
    txt.OnChange = [this] { Log.push_back("txt_Change:" + txt.Text()); };
    chk.OnClick = [this] { Log.push_back("chk_Click:" + std::to_string(chk.Value())); };
    opt1.OnClick = [] { Log.push_back("opt1_Click"); };
    opt2.OnClick = [] { Log.push_back("opt2_Click"); };
    lst.OnClick = [this] { Log.push_back("lst_Click:" + std::to_string(lst.ListIndex())); };
    cbo.OnClick = [this] { Log.push_back("cbo_Click:" + cbo.Text()); };
    cbo.OnChange = [this] { Log.push_back("cbo_Change:" + cbo.Text()); };
    vsb.OnChange = [this] { Log.push_back("vsb_Change:" + std::to_string(vsb.Value())); };
    cmd.OnClick = [] { Log.push_back("cmd_Click"); };
    lbl.Bind([](platform::Label& c, int16_t i) { c.OnClick = [i] { Log.push_back("lbl_Click:" + std::to_string(i)); }; });
  }
  void Form_Load() override {
    Log.push_back("Load");
    txt.SetText("loaded");  // events fire from Load on
  }
  void Form_Activate() override { Log.push_back("Activate"); }
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override {
    Log.push_back("QueryUnload:" + std::to_string(UnloadMode));
    Cancel = refuse ? 1 : 0;
  }
  void Form_Unload(int16_t&) override { Log.push_back("Unload"); }

  bool refuse = false;
};

platform::FormRef<TestForm> TheForm;

class FormsTest : public test::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    Log.clear();
  }
};

TEST_F(FormsTest, FirstTouchLoadsHiddenOnceAndUnloadMakesANewInstance) {
  EXPECT_FALSE(TheForm.Loaded());
  TheForm->txt.Text();  // the first touch
  EXPECT_EQ(Log, (std::vector<std::string>{"Load", "txt_Change:loaded"}));
  EXPECT_TRUE(TheForm.Loaded());
  EXPECT_FALSE(TheForm->Visible());
  TheForm->chk.Value();
  EXPECT_EQ(Log.size(), 2u) << "a second touch does not load again";

  TheForm->txt.SetText("changed by the user");
  EXPECT_TRUE(TheForm->Unload());
  EXPECT_FALSE(TheForm.Loaded());
  Log.clear();
  EXPECT_EQ(TheForm->txt.Text(), "loaded") << "a new instance after the unload";
  EXPECT_EQ(Log.front(), "Load");
}

TEST_F(FormsTest, ShowMakesVisibleAndActivatesAndQueryUnloadCanRefuse) {
  TheForm->Show();
  EXPECT_TRUE(TheForm->Visible());
  EXPECT_EQ(platform::ActiveForm(), &*TheForm);
  EXPECT_EQ(Log.back(), "Activate");

  TheForm->refuse = true;
  Log.clear();
  EXPECT_FALSE(platform::input::CloseBox(*TheForm));
  EXPECT_EQ(Log, (std::vector<std::string>{"QueryUnload:0"}));
  EXPECT_TRUE(TheForm.Loaded());

  TheForm->refuse = false;
  Log.clear();
  EXPECT_TRUE(TheForm->Unload());
  EXPECT_EQ(Log, (std::vector<std::string>{"QueryUnload:1", "Unload"}));
  EXPECT_EQ(platform::ActiveForm(), nullptr);
}

TEST_F(FormsTest, ValuesSetByCodeFireTheirEvents) {
  TestForm& f = *TheForm;
  Log.clear();
  f.txt.SetText("a");
  f.txt.SetText("a");  // unchanged: no event
  f.chk.SetValue(0);
  f.chk.SetValue(0);
  f.opt1.SetValue(true);
  f.lst.AddItem("x");
  f.lst.AddItem("y");
  f.lst.SetListIndex(1);
  f.cbo.AddItem("red");
  f.cbo.SetListIndex(0);
  f.cbo.SetText("blue");
  f.vsb.SetValue(7);
  f.cmd.SetValue(true);
  EXPECT_EQ(Log, (std::vector<std::string>{"txt_Change:a", "chk_Click:0", "opt1_Click", "lst_Click:1", "cbo_Click:red",
                                           "cbo_Change:blue", "vsb_Change:7", "cmd_Click"}));
  // An option button clears the others of its container only.
  EXPECT_FALSE(f.opt2.Value());
  EXPECT_TRUE(f.optOther.Value());
  EXPECT_THROW(f.vsb.SetValue(40000), VbError);
  EXPECT_THROW(f.lst.SetListIndex(5), VbError);
}

TEST_F(FormsTest, ListsKeepSortedOrderAndSelectionThroughEdits) {
  TestForm& f = *TheForm;
  f.lst.SetSorted(true);
  for (const char* s : {"Sparren", "Kehle", "Pfette", "Grat"}) f.lst.AddItem(s);
  EXPECT_EQ(f.lst.List(0), "Grat");
  EXPECT_EQ(f.lst.List(3), "Sparren");
  EXPECT_EQ(f.lst.NewIndex(), 0);
  f.lst.SetListIndex(2);  // Pfette
  f.lst.RemoveItem(0);
  EXPECT_EQ(f.lst.ListIndex(), 1);
  EXPECT_EQ(f.lst.Text(), "Pfette");
  Log.clear();
  f.lst.RemoveItem(1);
  EXPECT_EQ(f.lst.ListIndex(), -1);
  EXPECT_TRUE(Log.empty()) << "removing the selected item selects nothing and fires nothing";
  EXPECT_EQ(f.lst.List(99), "");
}

TEST_F(FormsTest, ControlArrayElementsLoadedAtRunTimeCopyTheFirstAndAreWired) {
  TestForm& f = *TheForm;
  platform::Label& l = f.lbl.Load(3);
  EXPECT_EQ(l.Caption(), "first");
  EXPECT_EQ(l.Left(), 100);
  EXPECT_EQ(l.Height(), 400);
  EXPECT_FALSE(l.Visible());
  EXPECT_EQ(l.Index(), 3);
  EXPECT_EQ(f.lbl.UBound(), 3);
  EXPECT_EQ(f.lbl.Count(), 2);
  l.SetVisible(true);
  Log.clear();
  platform::input::Click(f.lbl[3]);
  platform::input::Click(f.lbl[0]);
  EXPECT_EQ(Log, (std::vector<std::string>{"lbl_Click:3", "lbl_Click:0"}));
  EXPECT_EQ(f.FindControl("lbl", 3), &l);

  try {
    f.lbl.Load(3);
    FAIL() << "loading an existing element";
  } catch (const VbError& e) {
    EXPECT_EQ(e.Number, 360);
  }
  f.lbl.Unload(3);
  try {
    f.lbl[3];
    FAIL() << "a missing element";
  } catch (const VbError& e) {
    EXPECT_EQ(e.Number, 340);
  }
}

TEST_F(FormsTest, ResetUnloadsEveryFormWithoutEvents) {
  TheForm->Show();
  Log.clear();
  ResetProgramState();
  EXPECT_TRUE(Log.empty());
  EXPECT_FALSE(TheForm.Loaded());
  EXPECT_TRUE(platform::LoadedForms().empty());
}


// A form dropped without events (a program reset, the program's end) activates no other form: at
// the end the forms go in an order of their own, and an activation would run on forms already gone.
TEST_F(FormsTest, ADiscardedFormActivatesNoOtherForm) {
  TestForm other;
  other.Show();
  TheForm->Show();
  EXPECT_EQ(platform::ActiveForm(), &*TheForm);
  Log.clear();
  TheForm->Discard();
  EXPECT_EQ(Log, std::vector<std::string>{});
  EXPECT_EQ(platform::ActiveForm(), nullptr);
  other.Discard();
}

}  // namespace
}  // namespace vovida
