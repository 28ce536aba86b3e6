#include <fstream>

#include "drawing/dxf_entities.h"
#include "drawing/plan_pass.h"
#include "plan_test_support.h"
#include "state/text_hits.h"

namespace vovida {
namespace {

using Op = platform::headless::DrawRecord::Op;

class PlanPassTest : public test::PlanTest {
 protected:
  // A free dimension line 4 m long with its number.
  int32_t Dimension(float x1, float y1, float x2, float y2) {
    const int32_t r = Append(226, 4, 0, x1, y1, x2, y2, 0, 0);
    ElementTable.Param[r] = 0;
    ElementTable.Z1[r] = x2 - x1;
    return r;
  }
  std::string ExportDxf() {
    const int32_t f = OpenOutputText();
    WriteDxfPlanStart(f);
    DxfFileNumber = CurrentFileNumber = f;
    PrintMode = 11;
    DrawPlan();
    PrintMode = 12;
    DrawPlan();
    WriteDxfPlanEnd(f);
    return CloseOutputText(f);
  }
  std::string AuditDxf(const std::string& text) {
    const auto path = tmp / "plan.dxf";
    std::ofstream(path, std::ios::binary) << text;
    return Run("/usr/bin/python3 -c \"import ezdxf,sys; d=ezdxf.readfile(sys.argv[1]); a=d.audit(); "
               "print(len(a.errors), len(d.modelspace().query('LINE')), len(d.modelspace().query('TEXT')))\" '" +
               path.string() + "' 2>&1");
  }
};

TEST_F(PlanPassTest, DimensionLineWithArrowsAndNumber) {
  const int32_t r = Dimension(1, 2, 9, 2);
  PrintMode = 1;
  DrawPlan();
  // The line between the arrow bases and four segments at each end.
  EXPECT_EQ(Rec().Count(Op::Line), 9u);
  // The number, and the "0" of the project's zero point (row 1).
  std::vector<std::string> texts;
  for (const auto& rec : Rec().Records())
    if (rec.op == Op::Text) texts.push_back(rec.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"8.00", "0"}));
  (void)r;
}

TEST_F(PlanPassTest, SingleRowPassDrawsOnlyThatRow) {
  Dimension(1, 2, 9, 2);
  const int32_t second = Dimension(1, 6, 9, 6);
  PrintMode = 3;
  OpArg10 = static_cast<float>(second);
  OpArg12 = 1;
  form.pic.SetAutoRedraw(false);
  DrawPlan();
  EXPECT_EQ(Rec().Count(Op::Line), 9u);
  EXPECT_FALSE(form.pic.AutoRedraw());
  Rec().ClearRecords();
  ElementTable.State[second] = 0;
  DrawPlan();
  EXPECT_EQ(Rec().Count(Op::Line), 0u);
}

TEST_F(PlanPassTest, NoViewScaleDrawsNothing) {
  Dimension(1, 2, 9, 2);
  ViewScale = 0;
  for (int16_t mode : {1, 5, 11}) {
    PrintMode = mode;
    DrawPlan();
  }
  EXPECT_EQ(Rec().Records().size(), 0u);
}

TEST_F(PlanPassTest, DxfExportReadsCleanInEzdxf) {
  Dimension(1, 2, 9, 2);
  Dimension(1, 6, 3, 6);
  const std::string text = ExportDxf();
  EXPECT_NE(text.find("TEXT\r\n"), std::string::npos);
  EXPECT_EQ(AuditDxf(text), "0 18 3\n");  // two numbers and the zero point
}

}  // namespace
}  // namespace vovida
