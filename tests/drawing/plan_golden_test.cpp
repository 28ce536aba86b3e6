#include <cstdio>
#include <fstream>
#include <sstream>

#include "drawing/dxf_entities.h"
#include "drawing/dimension_text.h"
#include "drawing/label_spreading.h"
#include "drawing/plan_pass.h"
#include "model/dimension_ops.h"
#include "plan_test_support.h"
#include "support/png_image.h"
#include "support/test_plan.h"
#include "geometry/kernel_registers.h"
#include "geometry/point_buffer.h"
#include <cmath>

namespace vovida {
namespace {

using Op = platform::headless::DrawRecord::Op;

class PlanGoldenTest : public test::PlanTest {
 protected:
  static std::string Fixture(const char* name) { return std::string(VOVIDA_FIXTURES) + "/plan/" + name; }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // The recorder's log in a stable text form: one line per primitive.
  std::string Log() {
    std::string out;
    char buf[160];
    for (const auto& r : Rec().Records()) {
      static const char* names[] = {"line", "polyline", "polygon", "region", "rect", "ellipse", "arc", "pixel", "text", "image", "clear", "repaint"};
      out += names[static_cast<int>(r.op)];
      for (const auto& p : r.points) {
        std::snprintf(buf, sizeof buf, " %.1f,%.1f", p.X, p.Y);
        out += buf;
      }
      if (r.op == Op::Ellipse || r.op == Op::Arc) {
        std::snprintf(buf, sizeof buf, " r%.1f %.2f..%.2f", r.rx, r.start, r.end);
        out += buf;
      }
      std::snprintf(buf, sizeof buf, " #%06X", r.op == Op::Text ? r.textSpec.color : r.state.pen.color);
      out += buf;
      if (r.op == Op::Text) {
        std::snprintf(buf, sizeof buf, " %.1fpt esc%d", r.textSpec.font.Size, r.textSpec.escapement);
        out += buf;
        out += " \"" + r.text + "\"";
      }
      out += "\n";
    }
    return out;
  }
  // Where a run's output that differs from its golden is kept for a look (a temporary folder).
  static std::filesystem::path Kept(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() / "vovida_plan_goldens";
    std::filesystem::create_directories(dir);
    return dir / name;
  }
  void ExpectGoldenText(const std::string& actual, const char* name) {
    const std::string golden = Read(Fixture(name));
    if (golden == actual) return;
    const auto path = Kept(name);
    std::ofstream(path, std::ios::binary) << actual;
    ADD_FAILURE() << "differs from the golden " << Fixture(name) << "; this run: " << path.string();
  }
};

TEST_F(PlanGoldenTest, WindowLogAndPicture) {
  form.pic.SetAutoRedraw(true);
  test::BuildTestPlan();
  test::ViewTestPlan(400, 300);
  PrintMode = 1;
  DrawPlan();
  EXPECT_GT(Rec().Count(Op::Line), 100u);
  ExpectGoldenText(Log(), "window_log.txt");
  std::string message;
  EXPECT_TRUE(test::MatchesGoldenPng(Rec().Persistent(), Fixture("window.png"), Kept("window.png").string(), &message))
      << message;
}

TEST_F(PlanGoldenTest, DxfOfThePlanReadsCleanInEzdxf) {
  test::BuildTestPlan();
  test::ViewTestPlan(400, 300);
  const int32_t f = OpenOutputText();
  WriteDxfPlanStart(f);
  DxfFileNumber = CurrentFileNumber = f;
  PrintMode = 11;
  DrawPlan();
  PrintMode = 12;
  DrawPlan();
  WriteDxfPlanEnd(f);
  const std::string text = CloseOutputText(f);
  const auto path = tmp / "plan.dxf";
  std::ofstream(path, std::ios::binary) << text;
  const std::string out =
      Run("/usr/bin/python3 -c \"import ezdxf,sys; d=ezdxf.readfile(sys.argv[1]); a=d.audit(); "
          "m=d.modelspace(); print(len(a.errors), len(m.query('LINE'))>50, "
          "sorted(t.dxf.text for t in m.query('TEXT') if t.dxf.text[:1].isalpha()))\" '" + path.string() + "' 2>&1");
  EXPECT_EQ(out, "0 True ['Grundriss EG', 'Wohnen']\n");
  ExpectGoldenText(text, "plan.dxf");
}

TEST_F(PlanGoldenTest, LabelSpreadingMovesOverlappingLabelsApart) {
  SettingsMatrix(7, 31) = 1;
  test::ViewTestPlan(400, 300);
  // Two dimension lines close together: the numbers of the second land on the first's.
  const int32_t a = Append(226, 2, 0, 2, 3, 4, 3, 0, 0);
  const float ay = ElementTable.Y1[a];
  const int32_t aOwner = ElementTable.Owner[a];
  const int32_t b = Append(226, 2, 0, 2.05f, 3.05f, 4.05f, 3.05f, 0, 0);
  EXPECT_EQ(ElementTable.Y1[a], ay) << "the first row keeps its place";
  EXPECT_EQ(ElementTable.Owner[a], aOwner);
  // The two labels' boxes, measured as the spreading measures them, no longer overlap.
  PrintMode = 7;
  PointCursor4 = 0;
  ClipMinX = ClipMinY = -1000;
  ClipMaxX = ClipMaxY = 1000;
  PolygonWork.AState[1499] = 0;
  LayoutTwipsPerMetre = 1134;
  LayoutDimensionTexts();
  int ia = 0, ib = 0;
  for (int k = 1; k <= PointCursor4; ++k) {
    if (PolygonWork.AState[k] == a) ia = k;
    if (PolygonWork.AState[k] == b) ib = k;
  }
  ASSERT_TRUE(ia && ib);
  const auto& w = PolygonWork;
  const bool apartX = std::fabs(w.AX[ia] - w.AX[ib]) >= w.AMark[ia] + w.AMark[ib];
  const bool apartY = std::fabs(w.AY[ia] - w.AY[ib]) >= -w.BMark[ia] - w.BMark[ib];
  EXPECT_TRUE(apartX || apartY) << w.AX[ia] << "," << w.AY[ia] << " " << w.AX[ib] << "," << w.AY[ib];
  // A plain line is never moved, and the flag of member creation skips one row.
  const int32_t line = Append(200, 0, 0, 2, 3, 4, 3, 0, 0);
  EXPECT_EQ(ElementTable.Y1[line], 3);
  MemberCreatedFlag = 1;
  const int32_t c = Append(226, 2, 0, 2, 3, 4, 3, 0, 0);
  EXPECT_EQ(ElementTable.Owner[c], 0);
  EXPECT_EQ(MemberCreatedFlag, 0);
}

}  // namespace
}  // namespace vovida
