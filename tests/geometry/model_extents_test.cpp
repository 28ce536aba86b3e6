// The remembered view rectangle of an overlay follows the extents of its members: only changes of
// more than a metre replace a value; floor-plan members of kind 121 and drawing rows do not count.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "geometry/model_extents.h"
#include "model/element_table.h"
#include "state/view_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

struct RowSpec {
  int32_t kind, state;
  float x1, y1, x2, y2;
};

class ModelExtentsTest : public test::ProgramTest {
 protected:
  // Rows from `first` on, chained newest (first) to oldest (last) as the overlay's member chain.
  void Chain(int32_t overlay, int32_t first, std::initializer_list<RowSpec> rows) {
    auto& t = ElementTable;
    int32_t r = first;
    for (const RowSpec& s : rows) {
      ASSERT_TRUE(t.IsRef(r));
      t.Kind[r] = s.kind, t.State[r] = s.state;
      t.X1[r] = s.x1, t.Y1[r] = s.y1, t.X2[r] = s.x2, t.Y2[r] = s.y2;
      t.Link[r] = r + 1;
      ++r;
    }
    t.Link[r - 1] = r - 1;  // the oldest row ends the chain
    OverlayTable.MemberChainHead[static_cast<size_t>(overlay)] = first;
    OverlayTable.MemberChainTail[static_cast<size_t>(overlay)] = r - 1;
    CurrentOverlay = overlay;
  }
  void SetView(int32_t overlay, float x1, float y1, float x2, float y2) {
    const auto k = static_cast<size_t>(overlay);
    OverlayTable.ViewX1[k] = x1, OverlayTable.ViewY1[k] = y1, OverlayTable.ViewX2[k] = x2, OverlayTable.ViewY2[k] = y2;
  }
  void ExpectView(int32_t overlay, float x1, float y1, float x2, float y2) {
    const auto k = static_cast<size_t>(overlay);
    EXPECT_FLOAT_EQ(OverlayTable.ViewX1[k], x1);
    EXPECT_FLOAT_EQ(OverlayTable.ViewY1[k], y1);
    EXPECT_FLOAT_EQ(OverlayTable.ViewX2[k], x2);
    EXPECT_FLOAT_EQ(OverlayTable.ViewY2[k], y2);
  }
};

// Floor plan: a polyline point counts with its first point only, rows of kind 121 and their edge
// rows, drawing rows and deleted rows (state below -2) stay out; state -2 still counts.
TEST_F(ModelExtentsTest, FloorPlanCountsMembersOnly) {
  Chain(2, 20,
        {{10, 1, 1, 7, 5, 2},          // a member: y taken as the smaller and larger of Y1, Y2
         {116, 1, -3, 9, 100, -50},    // a polyline point: X2/Y2 ignored
         {121, 1, -100, -100, 100, 100},
         {-1, 1, -90, -90, 90, 90},    // edge row of the 121 head above
         {250, 1, -80, -80, 80, 80},   // a drawing row
         {10, -3, -70, -70, 70, 70},   // deleted
         {10, -2, 2, 1.5f, 3, 1.5f}});  // hidden, still counted
  SetView(2, 0, 0, 0, 0);
  TextScale = 2;
  ComputeModelExtents();
  ExpectView(2, -3, 1.5f, 5, 9);
  EXPECT_EQ(TextScale, 0);
}

// Only changes of more than a metre replace a stored value; nothing replaced leaves TextScale.
TEST_F(ModelExtentsTest, SmallChangesKeepTheStoredView) {
  struct Case {
    float shift;
    bool replaced;
  };
  for (const Case c : {Case{0.5f, false}, Case{1.5f, true}}) {
    Chain(2, 20, {{10, 1, 1 + c.shift, 2, 5 + c.shift, 4}});
    SetView(2, 1, 2, 5, 4);
    TextScale = 2;
    ComputeModelExtents();
    if (c.replaced) {
      ExpectView(2, 1 + c.shift, 2, 5 + c.shift, 4);
      EXPECT_EQ(TextScale, 0);
    } else {
      ExpectView(2, 1, 2, 5, 4);
      EXPECT_EQ(TextScale, 2);
    }
  }
}

// Other overlays count live rows only (state above 0), kind 121 included, and never touch
// TextScale; an overlay without counted rows gets the start values.
TEST_F(ModelExtentsTest, OtherOverlaysAndEmptyChains) {
  Chain(3, 40, {{121, 1, -4, -2, 4, 1}, {10, -2, -50, -50, 50, 50}, {10, 1, 0, 3, 2, 5}});
  SetView(3, 0, 0, 0, 0);
  TextScale = 2;
  ComputeModelExtents();
  ExpectView(3, -4, -2, 4, 5);
  EXPECT_EQ(TextScale, 2);

  Chain(3, 40, {{250, 1, 0, 0, 1, 1}});
  ComputeModelExtents();
  ExpectView(3, 1000, 1000, -1000, -1000);
}

// The floor plan's walk goes on once from the newest member row of the upper zone.
TEST_F(ModelExtentsTest, FloorPlanTakesTheUpperZone) {
  auto& t = ElementTable;
  const int32_t upper = t.Capacity - 10;
  Chain(2, upper, {{10, 1, 30, 30, 31, 31}});
  Chain(2, 20, {{10, 1, 0, 0, 1, 1}});
  t.UpperZoneEnd = upper;
  t.Link[upper] = upper;
  SetView(2, 0, 0, 0, 0);
  ComputeModelExtents();
  ExpectView(2, 0, 0, 31, 31);
  t.UpperZoneEnd = 0;
}

}  // namespace
}  // namespace vovida
