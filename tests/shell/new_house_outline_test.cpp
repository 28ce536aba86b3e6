// The footprint outlines of the three house shapes: corner points, edge tags and roof lines.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/kernel_registers.h"
#include "geometry/point_buffer.h"
#include "shell/new_house_outline.h"
#include "state/new_house_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

struct Corner {
  float x, y;
  int tag;
};

class FootprintOutline : public test::ProgramTest {
 protected:
  void Shape(int16_t shape, std::vector<std::pair<int, float>> fields, std::vector<int> ticks = {}) {
    NewHouseShape = shape;
    NewHouseValues.fill(0);
    for (auto [n, v] : fields) NewHouseValues[n] = v;
    for (int t = 50; t <= 57; ++t) NewHouseInputs[t][shape] = 0;
    for (int t : ticks) NewHouseInputs[t][shape] = 1;
    PointBuffer.Count = 1;
    PointCursor3 = 1000;
    BuildFootprintOutline();
  }
  void ExpectCorners(const std::vector<Corner>& want) {
    ASSERT_EQ(PointBuffer.Count, static_cast<int32_t>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
      const int32_t k = static_cast<int32_t>(i) + 1;
      EXPECT_NEAR(PointBuffer.X[k], want[i].x, 1e-4) << "point " << k;
      EXPECT_NEAR(PointBuffer.Y[k], want[i].y, 1e-4) << "point " << k;
      if (k > 1) {
        EXPECT_EQ(PointBuffer.Attr2[k], want[i].tag) << "tag of the edge ending at point " << k;
      }
    }
  }
  void ExpectRoofLine(int32_t i, float x1, float y1, float x2, float y2) {
    ASSERT_GE(PointCursor3, 1000 + i);
    const int32_t k = 1000 + i;
    EXPECT_NEAR(PointBuffer.X[k], x1, 1e-4) << "roof line " << i;
    EXPECT_NEAR(PointBuffer.Y[k], y1, 1e-4) << "roof line " << i;
    EXPECT_NEAR(PointBuffer.Code[k], x2, 1e-4) << "roof line " << i;
    EXPECT_NEAR(PointBuffer.Attr1[k], y2, 1e-4) << "roof line " << i;
  }
};

TEST_F(FootprintOutline, StraightHouseIsAClosedRectangleWithTheRidgeBetweenTheVerges) {
  Shape(StraightHouse, {{0, 8}, {1, 10}, {2, 90}, {3, 90}, {18, 0.5f}, {19, 0.5f}, {22, 0.5f}, {23, 0.5f}});
  ExpectCorners({{0, 0, 0}, {10, 0, 5}, {10, -8, 7}, {0, -8, 6}, {0, 0, 8}});
  EXPECT_EQ(PointCursor3, 1001);
  ExpectRoofLine(1, 10.5f, -4, -0.5f, -4);
  // The edge attributes: unit direction and overhang of the edge ending at each point.
  EXPECT_NEAR(PointBuffer.Attr3[3], 0, 1e-6);
  EXPECT_NEAR(PointBuffer.Attr4[3], -1, 1e-6);
  EXPECT_NEAR(PointBuffer.Attr5[2], 0.5f, 1e-6);
}

TEST_F(FootprintOutline, StraightHouseRecessesAnnexesAndHips) {
  // Bottom annex without its own roof, then with the cross roof.
  Shape(StraightHouse, {{0, 8}, {1, 10}, {2, 90}, {3, 90}, {15, 3}, {16, 4}, {17, 2}, {35, 90}});
  ExpectCorners({{0, 0, 0}, {2, 0, 5}, {2, 3, 0}, {6, 3, 15}, {6, 0, 0}, {10, 0, 15}, {10, -8, 7}, {0, -8, 6},
                 {0, 0, 8}});
  Shape(StraightHouse,
        {{0, 8}, {1, 10}, {2, 90}, {3, 90}, {15, 3}, {16, 4}, {17, 2}, {35, 90}, {21, 0.3f}, {23, 0.5f}, {29, 0.2f}},
        {56});
  EXPECT_EQ(PointBuffer.Attr2[3], 9);
  EXPECT_EQ(PointBuffer.Attr2[4], 0);
  ExpectRoofLine(1, 4, 3.3f, 4, 0.5f - 2 - 0.2f);
  ExpectRoofLine(2, 4, 0.5f - 2.2f, 6.2f, 0.5f);
  ExpectRoofLine(3, 4, 0.5f - 2.2f, 1.8f, 0.5f);
  // Bottom-right and bottom-left recesses; the last point stays on the moved first point.
  Shape(StraightHouse, {{0, 8}, {1, 10}, {2, 90}, {3, 90}, {10, 1}, {11, 2}, {8, 1}, {9, 2}});
  ExpectCorners({{2, 0, 0}, {8, 0, 5}, {8, -1, 0}, {10, -1, 15}, {10, -8, 7}, {0, -8, 6}, {0, -1, 8}, {2, -1, 15},
                 {2, 0, 0}});
  // A set-back of 0.0001 counts as absent.
  Shape(StraightHouse, {{0, 8}, {1, 10}, {2, 90}, {3, 90}, {10, 0.0001f}, {11, 2}});
  EXPECT_EQ(PointBuffer.Count, 5);
  // Top annex walked from right to left.
  Shape(StraightHouse, {{0, 8}, {1, 10}, {2, 90}, {3, 90}, {34, 90}, {12, 2}, {13, 3}, {14, 1}});
  ExpectCorners({{0, 0, 0}, {10, 0, 5}, {10, -8, 7}, {4, -8, 16}, {4, -10, 0}, {1, -10, 16}, {1, -8, 0}, {0, -8, 6},
                 {0, 0, 8}});
  // Hips shorten the ridge by a quarter of the width and add two hip lines each; a mono-pitch
  // roof has no ridge and no hips.
  Shape(StraightHouse, {{0, 8}, {1, 10}, {2, 90}, {3, 90}, {18, 0.5f}, {19, 0.5f}}, {51, 57});
  EXPECT_EQ(PointCursor3, 1005);
  ExpectRoofLine(1, 8.5f, -4, 1.5f, -4);
  ExpectRoofLine(2, 8.5f, -4, 10.5f, -6);
  ExpectRoofLine(3, 8.5f, -4, 10.5f, -2);
  Shape(StraightHouse, {{0, 8}, {1, 10}, {2, 90}, {3, 90}}, {50, 51, 57});
  EXPECT_EQ(PointCursor3, 1000);
  EXPECT_EQ(PointBuffer.Attr2[3], 7);
  // A leaning left end wall: TL.x = W cos 60 / sin 60.
  Shape(StraightHouse, {{0, 8}, {1, 10}, {2, 90}, {3, 60}});
  EXPECT_NEAR(PointBuffer.X[4], 8 * std::cos(M_PI / 3) / std::sin(M_PI / 3), 1e-4);
}

TEST_F(FootprintOutline, EndWallAlongTheBottomSideTakesTheMovedSharedPoint) {
  // At 180 degrees the right end wall lies on the line it must meet: the corner is the wall's
  // start moved to that height, not a value left over from an earlier corner.
  Shape(StraightHouse, {{0, 8}, {1, 10}, {2, 180}, {3, 90}});
  EXPECT_NEAR(PointBuffer.X[3], 10, 1e-4);
  EXPECT_NEAR(PointBuffer.Y[3], -8, 1e-4);
}

TEST_F(FootprintOutline, LShapedHouseWingsRecessesAndDiagonal) {
  Shape(LShapedHouse, {{0, 12}, {1, 10}, {2, 6}, {3, 5}, {4, 90}, {5, 90}, {6, 90}, {17, 0.4f}, {18, 0.5f},
                       {19, 0.3f}, {20, 0.6f}, {16, 0.2f}});
  ExpectCorners({{0, 0, 0}, {12, 0, 5}, {12, -6, 7}, {5, -6, 6}, {5, -10, 26}, {0, -10, 8}, {0, 0, 25}});
  ExpectRoofLine(1, 5.3f, -6.4f, -0.6f, 0.5f);
  EXPECT_NEAR(PointBuffer.Y[1002], -3, 1e-4);
  EXPECT_NEAR(PointBuffer.X[1002], 12.2f, 1e-4);
  Shape(LShapedHouse, {{0, 12}, {1, 10}, {2, 6}, {3, 5}, {4, 90}, {5, 90}, {6, 90}, {9, 1}, {10, 2}});
  ExpectCorners({{0, 0, 0}, {12, 0, 5}, {12, -6, 7}, {5, -6, 6}, {5, -8, 26}, {4, -8, 0}, {4, -10, 36},
                 {0, -10, 8}, {0, 0, 25}});
  Shape(LShapedHouse, {{0, 12}, {1, 10}, {2, 6}, {3, 5}, {4, 90}, {5, 90}, {6, 90}}, {52, 51, 57});
  EXPECT_EQ(PointCursor3, 1001);
}

TEST_F(FootprintOutline, HouseWithGarageAtEitherEnd) {
  Shape(HouseWithGarage, {{0, 8}, {1, 10}, {2, 90}, {3, 90}, {19, 0.4f}, {20, 0.5f}});
  ExpectCorners({{0, 0, 0}, {10, 0, 5}, {10, -8, 0}, {0, -8, 6}, {0, 0, 0}});
  ExpectRoofLine(1, 10.5f, -4, -0.4f, -4);
  Shape(HouseWithGarage, {{0, 8}, {1, 10}, {2, 70}, {3, 90}, {4, 2}, {5, 1}, {6, 4}, {7, 5}, {36, 0.3f}}, {51});
  ExpectCorners({{0, 0, 0}, {10, 0, 5}, {10, -6, 0}, {13, -6, 7}, {13, -11, 0}, {9, -11, 16}, {9, -8, 0},
                 {0, -8, 6}, {0, 0, 0}});
  ExpectRoofLine(2, 13.3f, -8.5f, 10, -8.5f);
  Shape(HouseWithGarage, {{0, 8}, {1, 10}, {2, 90}, {3, 90}, {8, 2}, {9, 1}, {10, 4}, {11, 5}, {25, 0.2f}}, {57});
  ExpectCorners({{0, 0, 0}, {10, 0, 5}, {10, -8, 0}, {1, -8, 6}, {1, -11, 0}, {-3, -11, 16}, {-3, -6, 0},
                 {0, -6, 8}, {0, 0, 0}});
  ExpectRoofLine(3, 0, -8.5f, 0, -5.8f);
}

TEST_F(FootprintOutline, UnknownShapeLeavesTheStartPointAlone) {
  Shape(0, {{0, 8}, {1, 10}});
  EXPECT_EQ(PointBuffer.Count, 1);
  EXPECT_EQ(PointCursor3, 1000);
}

}  // namespace
}  // namespace vovida
