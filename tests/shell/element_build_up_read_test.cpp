#include <gtest/gtest.h>

#include <string>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "model/text_records.h"
#include "shell/build_up_layer_ops.h"
#include "shell/name_list_ops.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/element_build_up.h"
#include "state/project_state.h"
#include "state/wall_creation_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

// The build-up of an element read back from its rows: layer rows (thickness x 2000 in the owner
// column), the tail's build-up number, and the legend's text blocks.
class ElementBuildUpReadTest : public test::ProgramTest {
 protected:
  static constexpr int32_t Tail = 1000;
  void SetUp() override {
    ProgramTest::SetUp();
    ElementTable.Count = 5000;
    CurrentOverlay = 4;
    OverlayTable.MemberChainTail[4] = Tail;
  }
  static void Layer(int32_t row, float metres, int32_t state = 1) {
    ElementTable.Owner[row] = static_cast<int32_t>(metres * 2000 + 0.5f);
    ElementTable.State[row] = state;
  }
  // A one-line text block (head of kind 259 and one character row) with the label's colour code.
  static void Label(int32_t head, const std::string& text, int32_t code, float x = 0, float y = 0) {
    auto& t = ElementTable;
    t.Kind[head] = 259;
    t.Kind[head + 1] = 260;
    t.Z1[head] = 0;  // one line
    t.X1[head] = x;
    t.Y1[head] = y;
    t.State[head] = t.State[head + 1] = 1;
    t.SubCode[head] = code;
    AddTextRecord(text, 0, 0, 0, 2, head + 1);
    t.Kind[head + 1] = 260;
    t.SubCode[head + 1] = -3;
  }
  static void Legend(int32_t marker) {
    ElementTable.Z1[marker] = ElementTable.Z2[marker] = 48800;
  }
};

// A wall element: thicknesses from the rows before the head, a deleted layer row counts 0 but keeps
// the running sum; the legend's texts by slot; a blank text is not counted.
TEST_F(ElementBuildUpReadTest, WallElementBuildUp) {
  const int32_t h = 900;
  ElementTable.Kind[h] = 145;
  ElementTable.Kind[h + 1] = -1;
  const float side1[5] = {0.02f, 0.05f, 0, 0, 0.01f};
  const int d1[5] = {18, 22, 26, 30, 34}, d2[5] = {6, 10, 14, 38, 42};
  for (int i = 0; i < 5; ++i) {
    Layer(h - d1[i], side1[i]);
    Layer(h - d2[i], 0.1f * (i + 1));
  }
  Layer(h - 34, 0.01f, -3);  // deleted
  ElementTable.Param[Tail + 11] = 120000;
  Legend(Tail + 97);
  Label(Tail + 97 + 2, "Putz 2cm", 7);                  // text 1: side 2, index 4
  Label(Tail + 97 + 2 + 3 * 2, " ", 8);                 // text 3: a blank
  Label(Tail + 97 + 2 + 3 * 5, "Ständer", 5);           // text 6: the core
  Label(Tail + 97 + 2 + 3 * 6, "OSB 1,5 cm", 3);        // text 7: side 1, index 0
  PlanMode = 20;
  OpCode = 18;
  OpArg1 = h;
  NameListOps();
  const auto& b = BuildUpOffsets;
  const float sums[5] = {0.02f, 0.07f, 0.07f, 0.07f, 0.07f};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(b.LayerValue1[i], i == 4 ? 0 : side1[i], 1e-6) << i;
    EXPECT_NEAR(b.Side1[i], sums[i], 1e-6) << i;
  }
  EXPECT_NEAR(b.Side2[4], 0.1f + 0.2f + 0.3f + 0.4f + 0.5f, 1e-5);
  EXPECT_FLOAT_EQ(CurrentBuildUpElement, 12);
  EXPECT_EQ(ElementTextCount, 3);
  EXPECT_EQ(BuildUpLayerName.Side2[4], "Putz 2cm");
  EXPECT_EQ(b.LayerName2[4], "Putz 2cm");
  EXPECT_EQ(b.LayerColour2[4], 7);
  EXPECT_EQ(BuildUpLayerName.Side2[2], "");
  EXPECT_EQ(BuildUpCoreName, "Ständer");
  EXPECT_EQ(BuildUpCoreCode, 5);
  EXPECT_EQ(BuildUpLayerName.Side1[0], "OSB 1,5 cm");

  // The same element's running offsets on their own.
  OpCode = 20;
  NameListOps();
  EXPECT_NEAR(LayerOffsetsAlt.Side1[4], 0.07f, 1e-6);

  // In the floor plan nothing is read but the build-up number; the tables are cleared.
  PlanMode = 1;
  OpCode = 18;
  NameListOps();
  EXPECT_FLOAT_EQ(b.Side1[1], 0);
  EXPECT_EQ(BuildUpCoreName, "");
  EXPECT_FLOAT_EQ(CurrentBuildUpElement, 12);

  // A head that is not a member head gives no offsets.
  OpCode = 20;
  OpArg1 = h + 1;
  NameListOps();
  EXPECT_FLOAT_EQ(LayerOffsetsAlt.Side1[4], 0);
}

// A ceiling or roof element: the layer rows behind the chain tail, without a state test.
TEST_F(ElementBuildUpReadTest, CeilingElementBuildUp) {
  const int s1[5] = {108, 104, 100, 96, 92}, s2[5] = {120, 116, 112, 88, 84};
  for (int i = 0; i < 5; ++i) {
    Layer(Tail + s1[i], 0.01f * (i + 1), -5);
    Layer(Tail + s2[i], 0.02f);
  }
  Legend(Tail + 163);
  Label(Tail + 163 + 2 + 3 * 10, "Dielung 22 mm", 9);  // text 11: side 1, index 4
  PlanMode = 50;
  OpCode = 18;
  OpArg1 = 0;
  NameListOps();
  EXPECT_NEAR(BuildUpOffsets.Side1[4], 0.15f, 1e-6);
  EXPECT_NEAR(BuildUpOffsets.Side2[4], 0.10f, 1e-6);
  EXPECT_EQ(BuildUpLayerName.Side1[4], "Dielung 22 mm");
  EXPECT_EQ(ElementTextCount, 1);

  ElementTable.Z2[Tail + 163] = 0;  // no legend marker: no texts
  NameListOps();
  EXPECT_EQ(ElementTextCount, 0);
  EXPECT_EQ(BuildUpLayerName.Side1[4], "");
}

// The legend labels of an element by their place: the name without its thickness figure, its
// colour code; slots without a label stay empty; the umlauts of the label codes.
TEST_F(ElementBuildUpReadTest, LegendLabelsBySlot) {
  auto& t = ElementTable;
  auto& o = OverlayTable;
  const int32_t v = 6, tail = 2000;
  o.MemberChainTail[v] = o.MemberChainHead[v] = tail;
  t.Y1[tail] = 2.0f;  // reference height 3.3
  t.Param[tail + 11] = 3000;  // depth 0.3
  const double r = 3.3, d = 0.3;
  // Slot 2 (outer layer 4), slot 6 (the core), slot 8 (inner layer 2); rows linked newest first.
  Label(3000, "Lärche 24 mm", 6, -1.3f, static_cast<float>(r - 0.66));
  Label(3003, "KVH", 4, -1.3f, static_cast<float>(r - (-0.05 - d / 3)));
  Label(3006, "Gipskarton 12,5 mm", 11, -1.3f, static_cast<float>(r - (0.15 - d - 0.37 - 0.17)));
  Label(3009, "Fremd 1 cm", 2, 0.5f, static_cast<float>(r - 0.66));  // not in the legend column
  o.LineChainFirst[v] = 3000;
  o.LineChainLast[v] = 3009;
  t.Link[3009] = 3006, t.Link[3006] = 3003, t.Link[3003] = 3000;
  PointBuffer.Attr5[2] = 99;
  OpCode = 5;
  OpArg1 = v;
  NameListOps();
  EXPECT_EQ(NameList[2], "Lärche 24");  // the last word ("mm") is the unit
  EXPECT_EQ(PointBuffer.Attr5[2], 6);
  EXPECT_EQ(NameList[6], "KVH");
  EXPECT_EQ(NameList[8], "Gipskarton 12,5");
  EXPECT_EQ(PointBuffer.Attr5[8], 11);
  for (int s : {1, 3, 4, 5, 7, 9, 10, 11}) EXPECT_EQ(NameList[s], "") << s;

  // A character row whose first code is 0 decodes to nothing and stores nothing.
  t.Z1[3004] = t.Z2[3004] = 0;
  t.Param[3004] = t.Owner[3004] = 0;
  t.X2[3004] = t.Y2[3004] = t.Angle[3004] = 0;
  NameList[6] = "alt";
  NameListOps();
  EXPECT_EQ(NameList[6], "");
}


// The legend of a ceiling element written from the ceiling build-up (operation 6), rewritten label
// by label in place, and read back by slot (name-list operation 5): the names come back where they
// were written, a layer without thickness gives an empty label, a view without the legend marker
// is left alone.
TEST_F(ElementBuildUpReadTest, LegendWrittenFromTheBuildUpReadsBack) {
  auto& t = ElementTable;
  const int32_t v = 4;
  PlanMode = 40;
  t.Y1[Tail] = 1.0f;
  t.Param[Tail + 11] = 30;  // element depth 0.3
  const int32_t b = Tail + 163;
  // Eleven labels of three rows each, as the ceiling generator writes them.
  t.Count = b + 1;
  OverlayTable.LineChainFirst[v] = OverlayTable.LineChainLast[v] = 0;
  for (int k = 1; k <= 11; ++k) {
    OpText = "alt";
    OpCode = 4;
    BuildUpLayerOps();
    OpCode = 5;
    OpArg1 = 0;
    OpArg2 = 1;
    BuildUpLayerOps();
  }
  ASSERT_EQ(t.Count, b + 1 + 33);
  ASSERT_EQ(t.Kind[b + 2 + 3 * 10], 259);
  const std::string names[12] = {"", "Dachlatte", "", "", "", "Folie", "BSH-Kern", "OSB", "", "", "", "Gipskarton"};
  for (int k = 1; k <= 11; ++k) {
    ActiveCeilingLayerNames[static_cast<size_t>(k)] = names[k];
    BuildUpThicknessSlot(BuildUpFamily::Ceiling, k) = names[k].empty() ? 0 : 2.5f;
    ActiveCeilingBuildUp(1, k) = static_cast<float>(300 + k);
  }
  const int32_t count = t.Count;
  OpCode = 6;  // no legend marker yet: nothing changes
  OpArg1 = 0.3f;
  BuildUpLayerOps();
  EXPECT_EQ(t.Z1[b + 2], 0);
  Legend(b);
  OpCode = 6;
  OpArg1 = 0.3f;
  BuildUpLayerOps();
  EXPECT_EQ(t.Count, count);  // rewritten in place

  OpCode = 5;
  OpArg1 = v;
  NameListOps();
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(NameList[static_cast<size_t>(k)], names[k]) << k;
}

}  // namespace
}  // namespace vovida
