// The main road, case B: the house of case A with a hip at each end and a tie in the main roof's
// profile. The wizard builds the hip rafters, the rafters ending on them and the tie run across the
// rafters; the project is saved and opened again and gives the timber list and the BTL file.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/element_table.h"
#include "road/case_b_wizard.h"
#include "road/road_fixture.h"
#include "state/new_house_state.h"

namespace vovida {
namespace {

class RoadCaseB : public test::RoadTest {};

TEST_F(RoadCaseB, HipsAndTiesGoFromTheWizardToTheTimberListAndTheBtlFile) {
  test::WalkCaseBPages();
  test::Next();  // "OK", "Am Nullpunkt einfügen"
  const auto& t = ElementTable;
  EXPECT_EQ(Rows(2, true, 150).size(), 4u) << "a hip rafter on each hip line";
  // The main faces have no verge and no gable wall: no rafters at fixed distances, only the field
  // division from hip to hip (14 per face at 0.74), the jacks ending on the hips.
  const std::vector<int32_t> marks = Rows(1, false, 231);
  ASSERT_EQ(marks.size(), 4u);
  int rafters = 0;
  for (int32_t h : Rows(2, true, 10))
    if (t.Kind[h + 1] == -1 && t.Owner[h] == marks[0]) ++rafters;
  EXPECT_EQ(rafters, 14);
  // The tie run of the bottom face: a tie on both sides of each of its rafters that reach the
  // tie's underside at 4.0 m (the ten from x = 1.72 to 8.38), across the ridge to the top face.
  const std::vector<int32_t> ties = Rows(2, true, 40);
  ASSERT_EQ(ties.size(), 20u);
  for (int32_t h : ties) {
    EXPECT_NEAR(std::fabs(t.X1[h] - t.X1[h + 2]), 0.08, 1e-3) << "the tie width of the rafter page";
    EXPECT_NEAR(t.Z1[h], 4.16, 1e-3) << "the tie's top";
    EXPECT_GT(t.X1[h], 1.5);
    EXPECT_LT(t.X1[h], 8.6);
  }
  SaveAndReopen();
  ExpectTimberList("case_b_timber_list.txt");
  ExpectBtlFile("case_b.btl");
}

}  // namespace
}  // namespace vovida
