// The rafter end cut the eaves step of a new house chooses: from the pitch towards the eaves point
// alone, or over an eaves point the rafter keeps, reaching that point.
#include <gtest/gtest.h>

#include "model/project_file.h"
#include "shell/new_house_internal.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class NewHouseEavesStepCut : public test::ProgramTest {};

TEST_F(NewHouseEavesStepCut, KindAndMeasuresFollowThePitchAndTheStoredPoint) {
  struct Case {
    const char* what;
    double p;
    bool stored;
    StoredEavesPoint point;
    int kind;
    float value, angle1, angle2, length;  // value: RafterEndCutValue; the others for kind 6
  } cases[] = {
      {"level towards the point", 0, false, {}, 2, 0, 0, 0, 0},
      {"plumb towards the point", 90, false, {}, 1, 0, 0, 0, 0},
      {"square to a rafter of 35 degrees", 55, false, {}, 0, 0, 0, 0, 0},
      {"any other angle", 40, false, {}, 5, 75, 0, 0, 0},
      // Over a stored point 0.3 from the eaves end, 0.08 deep in a rafter 0.2 thick.
      {"level line met square", 55, true, {0, 0.3, 0.08, 0.2}, 3, 0.3f, 0, 0, 0},
      {"vertical line", 90, true, {90, 0.3, 0.08, 0.2}, 4, 0.3f, 0, 0, 0},
      {"a corner of two angles", 40, true, {10, 0.3, 0.08, 0.2}, 6, 0, 75, 45, 0.12f},
      {"a point below the rafter", 40, true, {10, 0.3, 0.25, 0.2}, 6, 0, 75, 45, 0},
  };
  for (const Case& c : cases) {
    RafterEndCutKind = -1, RafterEndCutValue = 0, RafterEndCutAngle1 = RafterEndCutAngle2 = RafterEndCutLength = 0;
    ChooseEavesStepEndCut(c.p, -35, c.stored ? &c.point : nullptr);
    EXPECT_EQ(RafterEndCutKind, c.kind) << c.what;
    EXPECT_FLOAT_EQ(RafterEndCutValue, c.value) << c.what;
    EXPECT_FLOAT_EQ(RafterEndCutAngle1, c.angle1) << c.what;
    EXPECT_FLOAT_EQ(RafterEndCutAngle2, c.angle2) << c.what;
    EXPECT_FLOAT_EQ(RafterEndCutLength, c.length) << c.what;
  }
}

}  // namespace
}  // namespace vovida
