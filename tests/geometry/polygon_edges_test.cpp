#include "geometry/polygon_edges.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "state/view_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using PolygonEdgesTest = test::ProgramTest;

// Operation 4 clips a closed polygon to the rectangle from (0, 0) to (10, 10).
TEST_F(PolygonEdgesTest, ClipsToTheRectangle) {
  ViewScale = 100;  // a vertex counts as inside 0.01 within a side
  struct Case {
    const char* what;
    std::vector<std::pair<float, float>> in;
    int count;
  };
  const Case cases[] = {
      {"inside stays", {{2, 2}, {8, 2}, {8, 8}, {2, 8}}, 4},
      {"around it becomes it", {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}, 4},
      {"beside it vanishes", {{20, 20}, {30, 20}, {30, 30}}, 0},
      {"a corner cut off adds a vertex", {{5, 5}, {15, 5}, {5, 15}}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (size_t i = 0; i < c.in.size(); ++i) {
      PointBuffer.X[i + 1] = c.in[i].first;
      PointBuffer.Y[i + 1] = c.in[i].second;
    }
    OpCode = 4;
    OpArg21 = static_cast<float>(c.in.size());
    OpArg22 = 10;
    OpArg23 = 0;
    OpArg24 = 10;
    OpArg25 = 0;
    ProcessPolygonEdges();
    ASSERT_EQ(static_cast<int>(OpArg21), c.count);
    for (int i = 1; i <= c.count; ++i) {
      EXPECT_GE(PointBuffer.X[i], 0);
      EXPECT_LE(PointBuffer.X[i], 10);
      EXPECT_GE(PointBuffer.Y[i], 0);
      EXPECT_LE(PointBuffer.Y[i], 10);
    }
  }
}


// Operation 3 makes a ring clockwise and starts it at its top-left vertex.
TEST_F(PolygonEdgesTest, RingsAreMadeClockwiseFromTheirTopLeftVertex) {
  struct Case {
    const char* what;
    std::vector<std::pair<float, float>> in, out;
  };
  const Case cases[] = {
      {"counter-clockwise square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 1}, {1, 1}, {1, 0}, {0, 0}}},
      {"clockwise square", {{1, 0}, {0, 0}, {0, 1}, {1, 1}}, {{0, 1}, {1, 1}, {1, 0}, {0, 0}}},
      {"near tie: the later vertex", {{1, 1}, {1, 0}, {0, 0}, {0, 1}, {0.00005f, 1}}, {{0.00005f, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (size_t i = 0; i < c.in.size(); ++i) {
      PointBuffer.X[i + 10] = c.in[i].first;
      PointBuffer.Y[i + 10] = c.in[i].second;
    }
    OpCode = 3;
    OpArg1 = 10;
    OpArg2 = static_cast<float>(c.in.size());
    ProcessPolygonEdges();
    for (size_t i = 0; i < c.out.size(); ++i) {
      EXPECT_FLOAT_EQ(PointBuffer.X[i + 10], c.out[i].first) << i;
      EXPECT_FLOAT_EQ(PointBuffer.Y[i + 10], c.out[i].second) << i;
    }
    // The slot after the ring keeps the first point as it was given.
    EXPECT_FLOAT_EQ(PointBuffer.X[10 + c.in.size()], c.in[0].first);
  }
}

}  // namespace
}  // namespace vovida
