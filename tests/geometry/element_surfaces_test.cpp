// Element faces: the packed value pairs, storing a face from the working store (clean-up, vertex,
// label and outline rows, offset lines, marked edges, holes, plane frames, rectangles) and loading
// it back.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "geometry/element_face_ops.h"
#include "geometry/element_surfaces.h"
#include "geometry/kernel_registers.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/tool_values.h"
#include "state/view_definitions.h"
#include "state/element_polygon.h"
#include "state/work_registers.h"
#include "model/edit_steps.h"
#include "support/fixture.h"
#include "support/row_snapshot.h"

namespace vovida::test {
namespace {

struct V {
  float x, y, z = 0;
};

class ElementSurfacesTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 2;
  }

  // Fills the working store with the contours (one list per contour).
  static void Fill(const std::vector<std::vector<V>>& contours) {
    ElementPolygonCount = 0;
    ElementPolygonFlag = 0;
    ElementPolygon = ElementPolygonColumns{};
    ElementPolygon.Ensure(64);
    for (const auto& c : contours) {
      for (const V& v : c) {
        const auto i = static_cast<size_t>(++ElementPolygonCount);
        ElementPolygon.X[i] = v.x, ElementPolygon.Y[i] = v.y, ElementPolygon.Z[i] = v.z;
      }
      ElementPolygon.Flag2[static_cast<size_t>(++ElementPolygonFlag)] = ElementPolygonCount;
    }
  }

  // Stores the working store as a face in plan coordinates; returns F (0 when nothing was stored).
  static int32_t Store(float key = 0, float code = 5, float kind = 1) {
    const int32_t before = ElementTable.Count;
    OpCode = 1;
    OpArg1 = kind, OpArg2 = 117, OpArg3 = key, OpArg5 = 50, OpArg7 = 0, OpArg8 = code;
    // Axes whose extent coordinates are the plan's x and y.
    OpPoint1X = 0, OpPoint1Y = 0, OpPoint1Z = 1;
    OpPoint2X = 0, OpPoint2Y = 1, OpPoint2Z = 0;
    OpPoint3X = OpPoint3Y = OpPoint3Z = 0;
    UpdateElementSurfaces();
    return ElementTable.Count == before ? 0 : static_cast<int32_t>(OpArg1);
  }

  static std::vector<V> Load(int32_t f, float frame = 0) {
    OpCode = 1;
    OpArg1 = static_cast<float>(f);
    OpArg7 = frame;
    ElementFaceOps();
    std::vector<V> out;
    for (int i = 1; i <= ElementPolygonCount; ++i)
      out.push_back({ElementPolygon.X[static_cast<size_t>(i)], ElementPolygon.Y[static_cast<size_t>(i)],
                     ElementPolygon.Z[static_cast<size_t>(i)]});
    return out;
  }

  // The outline rows of face f in chain order (only the shown ones when `live`).
  static std::vector<int32_t> Outline(int32_t f, bool live = false) {
    std::vector<int32_t> rows;
    for (int32_t r = ElementTable.Param[f]; r != 0 && rows.size() < 100; r = ElementTable.Param[r])
      if (!live || ElementTable.State[r] == StateShown) rows.push_back(r);
    return rows;
  }

  static int VertexRows(int32_t f) {
    int n = 0;
    for (int32_t r = f + 1; IsFaceVertexRow(r, f); r = ElementTable.Owner[r]) ++n;
    return n;
  }
};

void ExpectPoints(const std::vector<V>& got, const std::vector<V>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-5) << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-5) << i;
    EXPECT_NEAR(got[i].z, want[i].z, 1e-5) << i;
  }
}

TEST(ValuePairs, PackAndUnpack) {
  struct Case {
    double even, odd;
    float packed, evenBack, oddBack;
  };
  const Case cases[] = {
      {0.5, 0.0123, 123.25f, 0.5f, 0.0123f},
      {0.6, 7.2, 50000.3f, 0.6f, 5.0f},      // the odd value is cut to 5.0
      {1.5, 0.001, 10.499f, 0.998f, 0.001f},  // the even value is cut to 0.998
      {0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const float p = PackValuePair(c.even, c.odd);
    EXPECT_NEAR(p, c.packed, 1e-3) << c.even << " " << c.odd;
    float e = 0, o = 0;
    UnpackValuePair(p, e, o);
    EXPECT_NEAR(e, c.evenBack, 0.01) << c.even;  // a whole part of 50000 leaves about 0.008
    EXPECT_NEAR(o, c.oddBack, 1e-6) << c.odd;
  }
}

// A contour cut out of a stored face: inside it becomes a hole, across an edge it changes the
// outline, outside it changes nothing.
TEST_F(ElementSurfacesTest, AContourIsCutOutOfAFace) {
  auto cut = [](int32_t f, const std::vector<V>& pts) {
    const int32_t m = static_cast<int32_t>(pts.size());
    auto put = [](int32_t slot, const V& v, int32_t state) {
      PointBuffer.X[slot] = v.x, PointBuffer.Y[slot] = v.y, PointBuffer.Z[slot] = 0;
      EdgeList.State[slot] = state, EdgeList.Flags[slot] = 0;
    };
    put(1200, pts.back(), -3);
    for (int32_t i = 0; i < m; ++i) put(1201 + i, pts[static_cast<size_t>(i)], 1);
    put(1201 + m, pts.front(), -3);
    PointCursor4 = m + 1;
    OpCode = 3, OpArg1 = static_cast<float>(f), OpArg7 = 0;
    UpdateElementSurfaces();
  };
  Fill({{{0, 0}, {4, 0}, {4, 3}, {0, 3}}});
  const int32_t f = Store();
  ASSERT_GT(f, 0);
  // Wholly inside: a second contour, its edges marked.
  cut(f, {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
  std::vector<V> got = Load(f);
  ASSERT_EQ(got.size(), 8u);
  EXPECT_EQ(ElementPolygonFlag, 2);
  for (size_t i = 5; i <= 8; ++i) EXPECT_EQ(ElementPolygon.Flag[i], 1) << i;
  // Outside: unchanged.
  cut(f, {{10, 10}, {11, 10}, {11, 11}, {10, 11}});
  EXPECT_EQ(Load(f).size(), 8u);
  EXPECT_EQ(ElementPolygonFlag, 2);

  // Across the right edge of a plain face: a notch, eight corners.
  Fill({{{0, 0}, {4, 0}, {4, 3}, {0, 3}}});
  const int32_t g = Store();
  cut(g, {{3, 1}, {5, 1}, {5, 2}, {3, 2}});
  got = Load(g);
  ASSERT_EQ(got.size(), 8u);
  EXPECT_EQ(ElementPolygonFlag, 1);
  int notch = 0;
  for (const V& v : got) notch += std::fabs(v.x - 3) < 1e-5 ? 1 : 0;
  EXPECT_EQ(notch, 2);
}

// Strips laid over a face in its plane frame: a strip inside makes one piece, one across the edge
// makes the overlap (nothing when only whole strips are asked for), battens get their four rows.
TEST_F(ElementSurfacesTest, StripsCutPiecesFromAFace) {
  const auto& t = ElementTable;
  auto frame = [] {
    OpPoint4X = 1, OpPoint4Y = 0, OpPoint4Z = 0;
    OpPoint5X = 0, OpPoint5Y = 0, OpPoint5Z = 1;
  };
  Fill({{{0, 0, 0}, {4, 0, 0}, {4, -3, 0}, {0, -3, 0}}});
  frame();
  OpCode = 1;
  OpArg1 = 1, OpArg2 = 117, OpArg3 = 0, OpArg5 = 50, OpArg7 = 1, OpArg8 = 5;
  OpPoint1X = 1, OpPoint1Y = 0, OpPoint1Z = 0, OpPoint2X = 0, OpPoint2Y = 0, OpPoint2Z = 1;
  OpPoint3X = 10, OpPoint3Y = 20, OpPoint3Z = 0.5f;
  UpdateElementSurfaces();
  const auto f = static_cast<int32_t>(OpArg1);
  SectionDirX = 1, SectionDirY = 0, SectionDirZ = 0, RefPointX = 0, RefPointY = 0, RefPointZ = 1;
  SectionOriginX = 10, SectionOriginY = 20, SectionOriginZ = 0.5f;
  RoofValueC = 0.02f;
  auto strip = [&](const std::vector<V>& pts, bool onlyWhole, float battens = 0) {
    auto put = [](int32_t slot, const V& v, int32_t state) {
      PointBuffer.X[slot] = v.x, PointBuffer.Y[slot] = v.y, PointBuffer.Z[slot] = 0;
      EdgeList.State[slot] = state, EdgeList.Flags[slot] = 0;
    };
    put(1200, pts.back(), -3);
    for (int32_t i = 0; i < 4; ++i) put(1201 + i, pts[static_cast<size_t>(i)], 1);
    put(1205, pts.front(), -3);
    PointCursor4 = 5;
    frame();
    OpCode = 4, OpArg1 = static_cast<float>(f), OpArg12 = battens, OpArg13 = 0;
    OpFlag1 = onlyWhole ? -1 : 0, OpFlag2 = 0, OpFlag3 = 0;
    const int32_t before = t.Count;
    UpdateElementSurfaces();
    return before;
  };
  auto pieces = [&](int32_t from) {
    std::vector<int32_t> out;
    for (int32_t r = from + 1; r <= t.Count; ++r)
      if (t.Kind[r] == 279 && t.Owner[r] == f) out.push_back(r);
    return out;
  };
  // Inside: the strip itself, and the whole-strip flag.
  int32_t from = strip({{1, -1}, {2, -1}, {2, -2}, {1, -2}}, false);
  EXPECT_EQ(OpFlag1, -1);
  auto got = pieces(from);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(t.Param[got[0] - 1], 30);
  frame();
  ExpectPoints(Load(got[0], 1), {{1, -1, 0}, {2, -1, 0}, {2, -2, 0}, {1, -2, 0}});
  // Across the right edge: the overlap, x 3 to 4.
  from = strip({{3, -1}, {5, -1}, {5, -2}, {3, -2}}, false);
  EXPECT_EQ(OpFlag1, 0);
  got = pieces(from);
  ASSERT_EQ(got.size(), 1u);
  frame();
  double hi = -1e9;
  for (const V& v : Load(got[0], 1)) hi = std::max(hi, static_cast<double>(v.x));
  EXPECT_NEAR(hi, 4, 1e-5);
  // Only whole strips asked for: nothing.
  from = strip({{3, -1}, {5, -1}, {5, -2}, {3, -2}}, true);
  EXPECT_TRUE(pieces(from).empty());
  EXPECT_EQ(OpFlag1, 0);
  // A batten: its four side rows, the code 20 written as 0.
  LayoutMemberCode = 20;
  from = strip({{1, -1}, {2, -1}, {2, -2}, {1, -2}}, false, 1);
  ASSERT_EQ(t.Count, from + 4);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(t.Kind[from + 1 + k], 145 + k);
  EXPECT_EQ(t.Param[from + 1], 170);
  EXPECT_EQ(t.Z1[from + 4], 0);
}

// A roof layer's boards stored as full faces of the floor plan: plan points kept as given (also with
// a plane frame), the extent from OpPoint3, owner FillIndex, no offset lines, nothing outside the plan.
TEST_F(ElementSurfacesTest, FullFacesOfTheFloorPlan) {
  const auto& t = ElementTable;
  auto store = [](float frame) {
    const int32_t before = ElementTable.Count;
    OpCode = 6, OpArg1 = 1, OpArg2 = 1, OpArg3 = 5, OpArg5 = 505, OpArg7 = frame, OpArg8 = 12;
    OpPoint1X = 0, OpPoint1Y = 0, OpPoint1Z = 1, OpPoint2X = 0, OpPoint2Y = 1, OpPoint2Z = 0;
    OpPoint3X = 1, OpPoint3Y = 1, OpPoint3Z = 0;
    OpPoint4X = 0, OpPoint4Y = 0, OpPoint4Z = 1, OpPoint5X = 1, OpPoint5Y = 0, OpPoint5Z = 0;
    UpdateElementSurfaces();
    return ElementTable.Count == before ? 0 : static_cast<int32_t>(OpArg1);
  };
  PlanMode = 1, FillIndex = 9;
  // Every edge carries the face key 5 with an offset: a face of operation 1 would draw offset lines.
  Fill({{{1, 1}, {5, 1}, {5, 4}, {1, 4}}});
  for (size_t i = 1; i <= 4; ++i) ElementPolygon.Value4[i] = 5, ElementPolygon.Value5[i] = 0.1f;
  const int32_t f = store(1);
  ASSERT_GT(f, 0);
  EXPECT_EQ(t.Owner[f], 9);
  EXPECT_EQ(t.Param[f - 1], 505);
  EXPECT_EQ(VertexRows(f), 4);
  int32_t v = f + 1;
  const V want[4] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
  for (int i = 0; i < 4; ++i, v = t.Owner[v]) {
    EXPECT_NEAR(t.X1[v], want[i].x, 1e-6) << i;
    EXPECT_NEAR(t.Y1[v], want[i].y, 1e-6) << i;
  }
  EXPECT_NEAR(t.X2[f - 1], 4, 1e-5);  // the extent along the first axis's normal: x from 1 to 5
  EXPECT_NEAR(t.Y2[f - 1], 3, 1e-5);  // along OpPoint2: y from 1 to 4
  EXPECT_EQ(Outline(f).size(), 4u);   // the four edges, no offset lines
  EXPECT_EQ(t.State[f + 5], StateDeleted);  // the label stays hidden
  // Nothing outside the shown floor plan.
  const int32_t count = t.Count;
  PlanMode = 20;
  EXPECT_EQ(store(0), 0);
  PlanMode = 1, CurrentOverlay = 4;
  EXPECT_EQ(store(0), 0);
  EXPECT_EQ(t.Count, count);
}

// Roof layers drawn in the floor plan: outline-only faces, one outline row per vertex around the ring.
TEST_F(ElementSurfacesTest, OutlineOnlyFacesOfTheFloorPlan) {
  const auto& t = ElementTable;
  auto store = [] {
    const int32_t before = ElementTable.Count;
    OpCode = 7, OpArg1 = 1, OpArg2 = 0, OpArg3 = 0, OpArg5 = 513, OpArg8 = 12;
    OpPoint1X = 1, OpPoint1Y = 0, OpPoint1Z = 0, OpPoint2X = 0, OpPoint2Y = 1, OpPoint2Z = 0;
    OpPoint3X = 2, OpPoint3Y = 3, OpPoint3Z = 0;
    UpdateElementSurfaces();
    return ElementTable.Count == before ? 0 : static_cast<int32_t>(OpArg1);
  };
  PlanMode = 1, FillIndex = 42, WorkLong1 = 7;
  Fill({{{0, 0}, {4, 0}, {0, 3}}});
  const int32_t f = store();
  ASSERT_GT(f, 0);
  EXPECT_EQ(t.Kind[f], 279);
  EXPECT_EQ(t.Owner[f], 42);
  EXPECT_EQ(t.Kind[f - 1], 272);
  EXPECT_EQ(t.Param[f - 1], 513);
  EXPECT_EQ(t.Angle[f - 1], 7);
  EXPECT_EQ(t.Owner[f - 1], 42);
  EXPECT_EQ(t.Kind[f + 1], 255);
  EXPECT_EQ(t.State[f + 1], StateDeleted);
  const auto rows = Outline(f);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(VertexRows(f), 0);
  for (int32_t r : rows) {
    EXPECT_EQ(t.Kind[r], 117);
    EXPECT_EQ(t.Owner[r], f);
    EXPECT_EQ(t.SubCode[r], 12);
  }
  // The third from vertex 3 back to vertex 1.
  const int32_t third = rows[2];
  EXPECT_NEAR(std::fmin(t.X1[third], t.X2[third]), 0, 1e-6);
  EXPECT_NEAR(std::fmax(t.Y1[third], t.Y2[third]), 3, 1e-6);
  EXPECT_NEAR(std::fmin(t.Y1[third], t.Y2[third]), 0, 1e-6);

  // With the floor-plan tool 37 a plain quadrilateral is stored as given (a collinear vertex
  // included), one given with a repeated closing vertex is cleaned.
  RoofPlanTool = 37;
  Fill({{{0, 0}, {2, 0}, {4, 0}, {0, 3}}});
  EXPECT_EQ(Outline(store()).size(), 4u);
  Fill({{{0, 0}, {2, 0}, {4, 0}, {0, 3}, {0, 0}}});
  EXPECT_EQ(Outline(store()).size(), 3u);

  // Nothing while an element view or a roof profile is shown.
  const int32_t count = t.Count;
  PlanMode = 20;
  Fill({{{0, 0}, {4, 0}, {0, 3}}});
  EXPECT_EQ(store(), 0);
  PlanMode = 1, CurrentOverlay = 5;
  EXPECT_EQ(store(), 0);
  EXPECT_EQ(t.Count, count);
}

TEST_F(ElementSurfacesTest, APolygonIsCleanedStoredAsRowsAndLoadsBack) {
  // A square with a repeated first vertex, a duplicate and a vertex in the middle of one side.
  Fill({{{0, 0}, {2, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}, {0, 0}}});
  const int32_t f = Store();
  ASSERT_GT(f, 0);
  const auto& t = ElementTable;
  EXPECT_EQ(t.Kind[f], 279);
  EXPECT_EQ(t.Kind[f - 1], 272);
  EXPECT_EQ(t.Kind[f - 2], 272);
  EXPECT_EQ(t.State[f], StateDeleted);
  EXPECT_EQ(t.SubCode[f], 117);
  EXPECT_EQ(t.Param[f - 1], 50);
  EXPECT_EQ(VertexRows(f), 4);
  // Head row: the extent.
  EXPECT_FLOAT_EQ(t.X2[f - 1], 2);
  EXPECT_FLOAT_EQ(t.Y2[f - 1], 2);
  // The label row stands before the first outline row, hidden, at the centre of the extent.
  const auto outline = Outline(f);
  ASSERT_EQ(outline.size(), 4u);
  const int32_t label = outline[0] - 1;
  EXPECT_EQ(t.Kind[label], 255);
  EXPECT_EQ(t.State[label], StateDeleted);
  for (int32_t r : outline) {
    EXPECT_EQ(t.Kind[r], 117);
    EXPECT_EQ(t.Owner[r], f);
    EXPECT_EQ(t.State[r], StateShown);
  }
  ExpectPoints(Load(f), {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  EXPECT_EQ(OpCode, 0);
  EXPECT_EQ(ElementPolygonFlag, 1);
  EXPECT_EQ(OpArg5, 50);
  EXPECT_EQ(OpArg2, 117);
  EXPECT_EQ(OpArg8, 5);

  // Rows that are not a face row are refused.
  for (int32_t bad : {0, 2, f - 1, label, outline[0]}) {
    OpCode = 1;
    OpArg1 = static_cast<float>(bad);
    ElementFaceOps();
    EXPECT_EQ(OpCode, 1) << bad;
  }
}

TEST_F(ElementSurfacesTest, CollinearRunsAcrossTheStartAreMerged) {
  // Vertex 1 lies in the middle of the bottom side; the last vertex continues that side behind it.
  Fill({{{1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}, {0.5f, 0}}});
  const int32_t f = Store();
  ASSERT_GT(f, 0);
  ExpectPoints(Load(f), {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  // Fewer than three vertices after cleaning: nothing is stored.
  const int32_t count = ElementTable.Count;
  Fill({{{0, 0}, {1, 0}, {2, 0}, {3, 0}}});
  EXPECT_EQ(Store(), 0);
  EXPECT_EQ(ElementTable.Count, count);
}

TEST_F(ElementSurfacesTest, HolesKeepTheirContoursAndCloseTheirOwnOutline) {
  Fill({{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}});
  const int32_t f = Store();
  ASSERT_GT(f, 0);
  int closers = 0;
  for (int32_t r = f + 1; IsFaceVertexRow(r, f); r = ElementTable.Owner[r]) closers += ElementTable.Ref[r] > 9;
  EXPECT_EQ(closers, 2);
  const auto outline = Outline(f);
  ASSERT_EQ(outline.size(), 8u);
  // The fourth outline row closes the outer contour back to (0, 0); the last closes the hole.
  auto touches = [](int32_t r, float x, float y) {
    const auto& t = ElementTable;
    return (std::fabs(t.X1[r] - x) < 1e-6 && std::fabs(t.Y1[r] - y) < 1e-6) ||
           (std::fabs(t.X2[r] - x) < 1e-6 && std::fabs(t.Y2[r] - y) < 1e-6);
  };
  EXPECT_TRUE(touches(outline[3], 0, 4) && touches(outline[3], 0, 0));
  EXPECT_TRUE(touches(outline[7], 2, 1) && touches(outline[7], 1, 1));
  Load(f);
  EXPECT_EQ(ElementPolygonFlag, 2);
  EXPECT_EQ(ElementPolygon.Flag2[1], 4);
  EXPECT_EQ(ElementPolygon.Flag2[2], 8);
}

TEST_F(ElementSurfacesTest, OffsetLinesAndMarkedEdges) {
  struct Case {
    float offset;
    size_t rows;
  };
  for (const Case& c : {Case{0.02f, 5}, Case{0.0002f, 4}}) {
    SCOPED_TRACE(c.offset);
    Fill({{{0, 0}, {4, 0}, {3, 2}, {1, 2}}});
    ElementPolygon.Value4[1] = 0.25f;  // the face key
    ElementPolygon.Value5[1] = c.offset;
    ElementPolygon.Flag[2] = 1;        // a marked edge
    const int32_t f = Store(0.25f, 1005);
    ASSERT_GT(f, 0);
    const auto outline = Outline(f);
    ASSERT_EQ(outline.size(), c.rows);
    const auto& t = ElementTable;
    // Plain edges keep the code 1005 (colour 5, width 1), the marked edge is drawn with 305.
    EXPECT_EQ(t.SubCode[outline[0]], 5);
    EXPECT_EQ(t.Ref[outline[0]], 1);
    EXPECT_EQ(t.SubCode[outline[1]], 5);
    EXPECT_EQ(t.Ref[outline[1]], 31);
    if (c.rows == 5) {
      // The offset line lies 0.02 to the left of the bottom edge, trimmed to the slanted sides.
      const int32_t r = outline[4];
      EXPECT_EQ(t.Ref[r], 21);
      EXPECT_NEAR(t.Y1[r], 0.02, 1e-6);
      EXPECT_NEAR(t.Y2[r], 0.02, 1e-6);
      EXPECT_NEAR(std::min(t.X1[r], t.X2[r]), 0.01, 1e-5);
      EXPECT_NEAR(std::max(t.X1[r], t.X2[r]), 3.99, 1e-5);
    }
    // Loading gives the pair and the mark back.
    Load(f);
    EXPECT_NEAR(ElementPolygon.Value4[1], 0.25, 0.001);
    EXPECT_NEAR(ElementPolygon.Value5[1], c.offset, 1e-4);
    EXPECT_EQ(ElementPolygon.Flag[2], 1);
    EXPECT_EQ(ElementPolygon.Flag[1], 0);
  }
}

TEST_F(ElementSurfacesTest, PlaneFrameFacesStoreWorldPointsAndLoadInTheFrame) {
  Fill({{{0, 0, 0}, {0, -2, 0}, {0, -2, 3}, {0, 0, 3}}});
  OpPoint4X = 1, OpPoint4Y = 0, OpPoint4Z = 0;  // section direction A
  OpPoint5X = 0, OpPoint5Y = 0, OpPoint5Z = 1;  // reference B; the normal B x A is +y
  OpCode = 1;
  OpArg1 = 1, OpArg2 = 117, OpArg3 = 0, OpArg5 = 50, OpArg7 = 1, OpArg8 = 5;
  OpPoint1X = 1, OpPoint1Y = 0, OpPoint1Z = 0;
  OpPoint2X = 0, OpPoint2Y = 0, OpPoint2Z = 1;
  OpPoint3X = 10, OpPoint3Y = 20, OpPoint3Z = 0.5f;
  UpdateElementSurfaces();
  const auto f = static_cast<int32_t>(OpArg1);
  const auto& t = ElementTable;
  // Vertex (x, y, z) lies at O + x N - y B + z A: (0, -2, 3) -> (13, 20, 2.5).
  const int32_t third = t.Owner[t.Owner[f + 1]];
  EXPECT_FLOAT_EQ(t.X1[third], 13);
  EXPECT_FLOAT_EQ(t.Y1[third], 20);
  EXPECT_FLOAT_EQ(t.Z1[third], 2.5f);
  OpPoint3X = OpPoint3Y = OpPoint3Z = 0;  // loading takes the origin from the face
  ExpectPoints(Load(f, 1), {{0, 0, 0}, {0, -2, 0}, {0, -2, 3}, {0, 0, 3}});
  EXPECT_FLOAT_EQ(OpPoint3X, 10);
  // Loaded in plan coordinates, the world points come back.
  EXPECT_NEAR(Load(f)[2].x, 13, 1e-5);
}

TEST_F(ElementSurfacesTest, ARectangleFaceStoresOneVertexRowAndLoadsAsFourCorners) {
  Fill({{{1, 5}, {9, 9}, {8, 8}, {7, 7}, {6, 6}}});
  OpArg10 = 3, OpArg11 = 2;
  const int32_t f = Store(0, 5, 0);
  ASSERT_GT(f, 0);
  EXPECT_EQ(VertexRows(f), 1);
  EXPECT_EQ(Outline(f).size(), 4u);
  ExpectPoints(Load(f), {{1, 5}, {4, 5}, {4, 3}, {1, 3}});
  EXPECT_EQ(OpArg1, 0);
  EXPECT_EQ(OpArg10, 3);
  EXPECT_EQ(OpArg11, 2);
}

TEST_F(ElementSurfacesTest, PiecesInThePieceModeGetAVisibleNumberedLabel) {
  PlanMode = 101;
  WorkLong7 = 7;
  Fill({{{0, 0}, {2, 0}, {2, 1}}});
  const int32_t f = Store();
  const int32_t label = Outline(f)[0] - 1;
  EXPECT_EQ(ElementTable.State[label], StateShown);
  EXPECT_EQ(ElementTable.Z1[label], 7);
}


TEST_F(ElementSurfacesTest, RewritingAFaceReusesItsRowsAndAppendsOnlyWhatIsMissing) {
  Fill({{{0, 0}, {2, 0}, {2, 2}, {0, 2}}});
  const int32_t f = Store();
  const auto outline = Outline(f);
  auto rewrite = [&](const std::vector<std::vector<V>>& contours) {
    Load(f);
    const float key = OpArg3;
    Fill(contours);
    OpCode = 1;
    OpArg9 = static_cast<float>(f);
    OpArg1 = 1, OpArg3 = key, OpArg7 = 0;
    UpdateElementSurfaces2();
    EXPECT_EQ(OpArg1, f);
  };
  struct Case {
    std::vector<std::vector<V>> contours;
    int vertexRows;
    size_t outlineRows;
    bool appends;
  };
  const Case cases[] = {
      {{{{0, 0}, {3, 0}, {3, 3}, {0, 3}}}, 4, 4, false},                 // same size: every row reused
      {{{{0, 0}, {3, 0}, {0, 3}}}, 3, 3, false},                         // fewer: surplus rows leave the chains
      {{{{0, 0}, {4, 0}, {5, 2}, {4, 4}, {0, 4}, {-1, 2}}}, 6, 6, true},  // more: rows appended
  };
  for (const Case& c : cases) {
    const int32_t count = ElementTable.Count;
    rewrite(c.contours);
    EXPECT_EQ(VertexRows(f), c.vertexRows);
    const auto now = Outline(f, true);
    EXPECT_EQ(now.size(), c.outlineRows);
    EXPECT_EQ(now[0], outline[0]);  // row numbers stay
    EXPECT_EQ(ElementTable.Count > count, c.appends);
    size_t live = 0;
    for (int32_t r = 1; r <= ElementTable.Count; ++r)
      live += ElementTable.Kind[r] == 117 && ElementTable.Owner[r] == f && IsLiveState(ElementTable.State[r]);
    EXPECT_EQ(live, c.outlineRows);  // surplus old outline rows stay hidden
    std::vector<V> want;
    for (const V& v : c.contours[0]) want.push_back(v);
    ExpectPoints(Load(f), want);
  }
  // A face drawn in the floor plan is not written outside the floor plan.
  Load(f);
  OpCode = 1, OpArg9 = static_cast<float>(f), OpArg5 = 505, OpArg1 = 1;
  PlanMode = 20;
  const int32_t count = ElementTable.Count;
  Fill({{{0, 0}, {1, 0}, {1, 1}}});
  UpdateElementSurfaces2();
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_EQ(ElementTable.Param[f - 1], 50);
}

TEST_F(ElementSurfacesTest, DeletingAFaceHidesItsRowsAndPlainRowsAreJustHidden) {
  Fill({{{0, 0}, {2, 0}, {2, 2}, {0, 2}}});
  const int32_t f = Store();
  const auto outline = Outline(f);
  OpCode = 2;
  OpArg1 = static_cast<float>(outline[2]);
  UpdateElementSurfaces();
  EXPECT_EQ(OpArg1, f);
  const auto& t = ElementTable;
  EXPECT_EQ(t.SubCode[f], StateDeleted);
  EXPECT_EQ(t.State[outline[0] - 1], StateDeleted);
  for (int32_t r : outline) EXPECT_EQ(t.State[r], StateDeleted);
  // Deleting another row of the deleted face changes nothing more.
  const std::vector<int32_t> before(t.State.begin(), t.State.begin() + t.Count + 1);
  OpCode = 2;
  OpArg1 = static_cast<float>(outline[1]);
  UpdateElementSurfaces();
  EXPECT_EQ(std::vector<int32_t>(t.State.begin(), t.State.begin() + t.Count + 1), before);

  // Operation 8 by the face row.
  Fill({{{5, 0}, {6, 0}, {6, 1}}});
  const int32_t g = Store();
  OpCode = 8;
  OpArg1 = static_cast<float>(g);
  UpdateElementSurfaces();
  EXPECT_EQ(t.SubCode[g], StateDeleted);
  for (int32_t r : Outline(g)) EXPECT_EQ(t.State[r], StateDeleted);
  // A plain row that belongs to no face is only hidden.
  AppendRecord(0, 0, 0, 0, 1, 1, 0, 5, 200, 1);
  const int32_t line = t.Count;
  OpCode = 2;
  OpArg1 = static_cast<float>(line);
  UpdateElementSurfaces();
  EXPECT_EQ(t.State[line], StateDeleted);
}


TEST_F(ElementSurfacesTest, RewritingAndDeletingAFaceAreUndoneBitForBit) {
  Fill({{{0, 0}, {2, 0}, {2, 2}, {0, 2}}});
  const int32_t f = Store(0.25f);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t count = ElementTable.Count;
  const RowSnapshot before = TakeRows(1, count);

  // A rewrite with more vertices (rows reused and appended) and an offset edge, then a deletion.
  Load(f);
  Fill({{{0, 0}, {3, 0}, {3, 1}, {1, 3}, {0, 3}}});
  ElementPolygon.Value4[2] = 0.25f, ElementPolygon.Value5[2] = 0.05f;
  OpCode = 1, OpArg9 = static_cast<float>(f), OpArg1 = 1, OpArg3 = 0.25f, OpArg5 = 50, OpArg7 = 0;
  UpdateElementSurfaces2();
  ASSERT_GT(ElementTable.Count, count);
  OpCode = 2;
  OpArg1 = static_cast<float>(Outline(f)[1]);
  UpdateElementSurfaces();
  ASSERT_EQ(ElementTable.SubCode[f], StateDeleted);

  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  EXPECT_EQ(ElementTable.Count, count);
  const RowSnapshot after = TakeRows(1, count);
  EXPECT_TRUE(BitIdentical(after, before));
  ReportRowDifferences(after, before);
}

}  // namespace
}  // namespace vovida::test
