#include <cmath>
#include <string>
#include <vector>

#include "lists/list_grid.h"
#include "lists/lists_state.h"
#include "list_test_support.h"
#include "model/project_file.h"
#include "platform/grid.h"
#include "state/work_registers.h"

namespace vovida::test {
namespace {

using TimberListTest = ListTest;

std::vector<std::string> RowTexts(const platform::Grid& g, int32_t row, int32_t lastCol) {
  std::vector<std::string> out;
  for (int32_t c = 0; c <= lastCol; ++c) out.push_back(g.Text(c, row));
  return out;
}

TEST_F(TimberListTest, CaseAGivesTheRafterAndPurlinPositionsWithLiveSums) {
  BuildCaseA();
  forms::Form13& f = OpenTimberList();
  const platform::Grid& g = f.Grid1;
  EXPECT_EQ(f.Caption(), "Holzaufmass");
  // The rest class is shown: every member is unassigned.
  EXPECT_EQ(CurrentCuttingClass, 0);
  EXPECT_EQ(WorkLong2, 16);

  EXPECT_EQ(g.MaxCols(), 12);
  EXPECT_EQ(RowTexts(g, 6, 11),
            (std::vector<std::string>{"  Nr.", "Pos.", "Bauteil", "b(cm)/", "h(cm)  ", " St", " L(m)", " lfm", " V (m3) ",
                                      " Hobelfl.(lfm) ", "", " Hobelfl.(m2) "}));
  // Rafters 10/20 and 4.5 m in plan at 35 degrees; eaves purlins 14/14 (largest y first), ridge 14/20.
  EXPECT_EQ(RowTexts(g, 7, 6), (std::vector<std::string>{"1", "1", "Sparren", "10.0", "20.0", "30", "5.493"}));
  EXPECT_EQ(RowTexts(g, 8, 6), (std::vector<std::string>{"2", "2", "Pfette", "14.0", "14.0", "2", "10.760"}));
  EXPECT_EQ(RowTexts(g, 9, 6), (std::vector<std::string>{"3", "3", "Pfette", "14.0", "20.0", "1", "10.760"}));
  EXPECT_EQ(g.Formula(7, 7), "E7*F7");
  EXPECT_EQ(g.Formula(8, 7), "E7*F7*C7*D7/10000");
  EXPECT_EQ(g.Formula(11, 7), "I7*J7*0.01");
  EXPECT_EQ(g.Text(7, 7), "164.805");
  EXPECT_EQ(g.Text(8, 7), "3.296");
  EXPECT_EQ(g.Text(9, 7), "0.000");

  // The sum row sums E, G, H, I and K live.
  EXPECT_EQ(g.Text(0, 10), "Sum");
  EXPECT_EQ(g.Formula(5, 10), "SUM(E7:E9)");
  EXPECT_EQ(g.Formula(7, 10), "SUM(G7:G9)");
  EXPECT_EQ(g.Formula(8, 10), "SUM(H7:H9)");
  EXPECT_EQ(g.Formula(9, 10), "SUM(I7:I9)");
  EXPECT_EQ(g.Formula(11, 10), "SUM(K7:K9)");
  EXPECT_EQ(g.Text(5, 10), "33");
  f.Grid1.SetText(5, 8, "3");
  EXPECT_EQ(g.Text(5, 10), "34");
  EXPECT_EQ(g.Text(7, 8), "32.280");

  // The header lines.
  EXPECT_EQ(g.Text(1, 1), " Holzaufmass");
  EXPECT_EQ(g.Text(1, 2), "  Fa.,");
  EXPECT_EQ(g.Text(1, 3), "  Bestellung bis: ");
  EXPECT_EQ(g.Text(5, 3), " Bearbeiter: ");
  EXPECT_EQ(g.Text(1, 4), " Schnittkl.: ");
  EXPECT_EQ(g.Text(3, 4), " Gütekl.: 2");
  EXPECT_FALSE(g.Text(8, 2).empty());
  // Totals under the grid: 30 rafters and three purlins.
  EXPECT_EQ(f.Bezeichnung1.Caption(), "197.085 ");
  EXPECT_EQ(f.Bezeichnung2.Caption(), "4.019 ");
  // Columns 10 and 12 are hidden, and so is the planed area while lengths are shown.
  EXPECT_EQ(g.ColWidth(10), 0);
  EXPECT_EQ(g.ColWidth(11), 0);
  EXPECT_EQ(g.ColWidth(12), 0);
  EXPECT_GT(g.ColWidth(9), 0);
}

// Positions merge on the cell texts as the grid shows them (3 decimals for lengths, the point as
// decimal separator): half a millimetre apart is one position with the first member's length.
TEST_F(TimberListTest, EqualMembersMergeByTheShownTexts) {
  struct Case {
    double length2;
    int rows;
  };
  for (const Case& c : {Case{3.0005, 1}, Case{3.002, 2}}) {
    ResetProgramState();
    WorkFolder = work_.string() + "/";
    CurrentOverlay = 2;
    Member(70, 0, 0, 0, 3.0, 0, 0, 0.12, 0.24);
    Member(70, 0, -1, 0, c.length2, -1, 0, 0.12, 0.24);
    forms::Form13& f = OpenTimberList();
    const platform::Grid& g = f.Grid1;
    EXPECT_EQ(g.Text(2, 7), "Balken");
    EXPECT_EQ(g.Text(6, 7), "3.000");
    if (c.rows == 1) {
      EXPECT_EQ(g.Text(5, 7), "2") << c.length2;
      EXPECT_EQ(g.Text(0, 8), "Sum") << c.length2;
    } else {
      EXPECT_EQ(g.Text(5, 7), "1") << c.length2;
      EXPECT_EQ(g.Text(6, 8), "3.002") << c.length2;
    }
    Form13.Reset();
  }
}

TEST_F(TimberListTest, SectionsNameTheMembersByKind) {
  struct Case {
    int32_t kind;
    bool dormer;
    int32_t subType;
    float cant;
    bool upright;
    const char* name;  // nullptr: not listed
  };
  const Case cases[] = {
      {10, false, 0, 0, false, "Sparren"},      {10, false, 11, 0, false, "Sparrenwechsel"},
      {10, true, 0, 0, false, "Gaubensparren"}, {150, false, 0, 0, false, "Gratsparren"},
      {151, false, 0, 0, false, "Kehlsparren"}, {20, false, 0, 0, false, "Pfette"},
      {50, false, 0, 0.01f, false, "Pfette"},   {30, false, 0, 0.02f, false, "Verkantete Pfette"},
      {50, true, 0, 0, false, "Gaubenpfette"},  {40, false, 0, 0, false, "Zange"},
      {40, true, 0, 0, false, "Gaubenzange"},   {70, false, 0, 0, false, "Balken"},
      {70, false, 70, 0, false, "Unterzug"},    {70, true, 70, 0, false, "Unterzug"},
      {70, true, 0, 0, false, "Gaubenbalken"},  {60, false, 0, 0, true, "Säule"},
      {60, false, 0, 0, false, "Kopfband"},     {60, true, 0, 0, true, "Gaubensäule"},
      {60, true, 0, 0, false, "Gaubensäule"},   {60, false, 70, 0, true, nullptr},
      {90, false, 0, 0, false, "Strebe"},       {170, false, 0, 0, false, nullptr},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    WorkFolder = work_.string() + "/";
    CurrentOverlay = 2;
    const int32_t h = c.upright ? Member(c.kind, 1, 1, 0, 1.0005, 1, 2.5, 0.12, 0.12) : Member(c.kind, 0, 0, 0, 4, 0, 0, 0.1, 0.2);
    auto& t = ElementTable;
    if (c.dormer) t.Owner[static_cast<size_t>(h) + 3] = 100;
    t.Owner[static_cast<size_t>(h) - 2] = c.subType;
    t.Z2[static_cast<size_t>(h) - 3] = c.cant;
    forms::Form13& f = OpenTimberList();
    if (c.name) {
      EXPECT_EQ(f.Grid1.Text(2, 7), c.name) << c.kind << " " << c.subType << " " << c.dormer;
    } else {
      EXPECT_EQ(f.Grid1.Text(0, 7), "Sum") << c.kind << " " << c.subType;
    }
    Form13.Reset();
  }
}

TEST_F(TimberListTest, ClassesAndPackagesFilterTheList) {
  const int32_t a = Member(70, 0, 0, 0, 4, 0, 0, 0.1, 0.2);
  const int32_t b = Member(70, 0, -1, 0, 5, -1, 0, 0.1, 0.2);
  const int32_t c = Member(70, 0, -2, 0, 6, -2, 0, 0.1, 0.2);
  auto& t = ElementTable;
  t.Owner[static_cast<size_t>(a) + 2] = 3;
  t.Owner[static_cast<size_t>(b) + 2] = 3;
  t.SubCode[static_cast<size_t>(b) - 5] = -2;  // package 2
  (void)c;                                     // class 0, package 0
  // The first class in use is shown: class 3 with both of its members.
  forms::Form13& f = OpenTimberList();
  EXPECT_EQ(CurrentCuttingClass, 3);
  EXPECT_EQ(f.Grid1.Text(6, 7), "4.000");
  EXPECT_EQ(f.Grid1.Text(6, 8), "5.000");
  EXPECT_EQ(f.Grid1.Text(0, 9), "Sum");
  EXPECT_EQ(PackageInUse[0], 1);
  EXPECT_EQ(PackageInUse[3], 1);
  EXPECT_EQ(PackageInUse[16], 1);
  EXPECT_EQ(f.Grid1.Text(1, 4), " Schnittkl.: Bsh GL28h si");

  // Package 2 only, with the package name taken over into the text.
  TakePositionNumbers = 1;
  CurrentPackageFilter = 2;
  f.ClearGrid();
  f.Holzauf();
  EXPECT_EQ(f.Grid1.Text(2, 7), "Balken(Pak. 2)");
  EXPECT_EQ(f.Grid1.Text(0, 8), "Sum");
}

}  // namespace
}  // namespace vovida::test
