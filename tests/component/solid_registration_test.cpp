// Member solids through the modelling component: registration of new members, the queue of base
// and tool solids as one point list, the component's answer read back into face group A, and the
// hidden-line exchange arrays with the view set-up.
#include "component/solid_registration.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/param_block.h"
#include "component/hidden_line_view.h"
#include "component/korvovida_object.h"
#include "geometry/face_exchange.h"
#include "geometry/face_list.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_faces.h"
#include "geometry/member_frame.h"
#include "geometry/member_solid.h"
#include "geometry/point_buffer.h"
#include "korvovida/unavailable_operations.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/reference_scene.h"
#include "support/solid_check.h"

namespace vovida {
namespace {

// A component that records what it is handed and answers a Boolean with a prepared point list.
struct RecordingComponent : korvovida::UnavailableOperations {
  std::vector<int32_t> registered;
  int finished = 0;
  std::vector<korvovida::SolidPointRecord> sent, answer;
  int32_t viewCount = -1;
  int16_t viewFlag = 0;
  korvovida::Result RegisterElement(korvovida::RegisterElementCall& c) override {
    registered.push_back(c.row);
    return korvovida::Result::Yes;
  }
  korvovida::Result FinishRegistration(korvovida::FinishRegistrationCall&) override {
    ++finished;
    return korvovida::Result::Yes;
  }
  korvovida::Result SizePointList(korvovida::SizePointListCall& c) override {
    c.points->assign(static_cast<size_t>(c.entries), {});
    return korvovida::Result::Yes;
  }
  korvovida::Result RunSolidBoolean(korvovida::RunSolidBooleanCall& c) override {
    sent = *c.points;
    *c.points = answer;
    return korvovida::Result::Yes;
  }
  korvovida::Result SetHiddenLineView(korvovida::SetHiddenLineViewCall& c) override {
    viewCount = c.count;
    viewFlag = c.flag1;
    return korvovida::Result::Yes;
  }
};

class SolidRegistrationTest : public test::ProgramTest {
 protected:
  RecordingComponent* component = nullptr;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    auto c = std::make_unique<RecordingComponent>();
    component = c.get();
    KorVovidaObject = std::move(c);
  }
  void TearDown() override {
    KorVovidaObject.reset();
    ProgramTest::TearDown();
  }
  static void Load(int op, int32_t member) {
    OpCode = static_cast<float>(op);
    OpArg1 = static_cast<float>(member);
    BuildMemberSolid();
  }
};

TEST_F(SolidRegistrationTest, NewMembersAreRegisteredWhenTheSettingsAskForIt) {
  test::CreateReference(test::ReferencePurlinArgs());
  EXPECT_TRUE(component->registered.empty());
  SettingsMatrix(11, 30) = 1;
  const int32_t n = test::CreateReference(test::ReferenceRafterArgs());
  ASSERT_EQ(component->registered.size(), 1u);
  EXPECT_EQ(component->registered[0], n);
  OpCode = 8;
  RegisterElementsWithComponent();
  EXPECT_EQ(component->finished, 1);
}

TEST_F(SolidRegistrationTest, QueueHoldsBaseSolidThenEachToolSolid) {
  const int32_t purlin = test::CreateReference(test::ReferencePurlinArgs());
  const int32_t rafter = test::CreateReference(test::ReferenceRafterArgs());
  SettingsMatrix(11, 30) = 1;
  WorkLong8 = 0;
  PointCursor4 = 40000;
  Load(1, rafter);
  Load(2, purlin);
  for (int tool = 0; tool < 2; ++tool) {
    OpCode = 3;
    OpArg1 = 2;
    OpArg2 = static_cast<float>(rafter);
    BuildMemberSolid();
  }
  EXPECT_EQ(WorkLong8, 2);
  // Header, six faces of five entries, then twice a separator and six faces.
  ASSERT_EQ(RegPointListLast + 1, 4 + 30 + 2 * (1 + 30));
  EXPECT_EQ(RegPointList.Id[0], 100);
  EXPECT_EQ(RegPointList.Id[3], 103);
  EXPECT_NEAR(RegPointList.Y[3], 0.08, 1e-6);  // the section's width, not negated
  EXPECT_EQ(RegPointList.Id[4], 10);
  EXPECT_EQ(RegPointList.Id[34], 50);
  EXPECT_EQ(RegPointList.X[34], 2);
  EXPECT_EQ(RegPointList.Id[65], 50);

  WorkLong8 = 0;
  OpCode = 35;
  OpArg2 = static_cast<float>(rafter);
  RegisterElementsWithComponent();
  EXPECT_EQ(RegPointListLast + 1, 34);
}

TEST_F(SolidRegistrationTest, AnswerReplacesGroupA) {
  const int32_t rafter = test::CreateReference(test::ReferenceRafterArgs());
  WorkLong8 = 0;
  Load(1, rafter);
  OpCode = 35;
  OpArg2 = static_cast<float>(rafter);
  RegisterElementsWithComponent();
  // The answer: the unit cube's six faces, y negated as the component hands it back.
  const float c[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {1, 2, 6, 5}, {0, 4, 7, 3}};
  const float normals[6][3] = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}};
  for (int f = 0; f < 6; ++f) {
    component->answer.push_back({normals[f][0], -normals[f][1], normals[f][2], 10});
    for (int k : faces[f]) component->answer.push_back({c[k][0], -c[k][1], c[k][2], 1});
  }
  component->answer.push_back({});  // the entry after the last
  OpCode = 4;
  OpArg1 = static_cast<float>(rafter);
  RegisterElementsWithComponent();
  const auto r = test::CheckSolidA();
  EXPECT_EQ(r.faces, 6);
  EXPECT_NEAR(r.volume, 1.0, 1e-6);
  EXPECT_TRUE(r.oriented) << r.problem;

  // An answer of four entries leaves group A empty.
  component->answer.assign(5, {});
  OpCode = 4;
  RegisterElementsWithComponent();
  EXPECT_EQ(FaceGroupACount, 0);
}

TEST_F(SolidRegistrationTest, HiddenLineViewAndExchangeArrays) {
  OpArg1 = 500;
  SizeFaceExchange();
  EXPECT_EQ(FaceExchange.Capacity, 50);
  OpArg1 = 120;
  SizeFaceExchange();
  EXPECT_EQ(FaceExchange.Capacity, 170);

  CutPlaneFirst = CutPlaneLast = 0;
  OpCode = 3;
  OpPoint4X = 2;
  OpPoint7X = 5;
  SetUpHiddenLineView();
  EXPECT_EQ(component->viewCount, 4);
  EXPECT_EQ(FaceExchange.Code[0], 101);
  EXPECT_FLOAT_EQ(FaceExchange.X[3], 2.1f);
  EXPECT_EQ(OpPoint7X, 0);

  // Two planes facing each other 3 apart: a slab.
  CutPlaneFirst = 19950, CutPlaneLast = 19951;
  PointBuffer.X[19950] = 0, PointBuffer.Y[19950] = 0, PointBuffer.Z[19950] = 3;
  PointBuffer.Code[19950] = 0, PointBuffer.Attr1[19950] = 0, PointBuffer.Attr2[19950] = 1;
  PointBuffer.X[19951] = 0, PointBuffer.Y[19951] = 0, PointBuffer.Z[19951] = 0;
  PointBuffer.Code[19951] = 0, PointBuffer.Attr1[19951] = 0, PointBuffer.Attr2[19951] = -1;
  OpCode = 2;
  SetUpHiddenLineView();
  EXPECT_EQ(OpFlag1, -1);
  EXPECT_FLOAT_EQ(OpArg1, 3);
  EXPECT_EQ(component->viewCount, 3 + 4);

  // A face handed over: its start entry carries the normal with y negated.
  FaceExchange.Count = 0;
  FaceList.Count = 0;
  const float rows[5][4] = {{0, 1, 0, 10}, {0, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 1, 1}, {0, 0, 1, 1}};
  for (int i = 0; i < 5; ++i) {
    FaceList.X[i + 1] = rows[i][0], FaceList.Y[i + 1] = rows[i][1], FaceList.Z[i + 1] = rows[i][2];
    FaceList.Code[i + 1] = static_cast<int32_t>(rows[i][3]);
  }
  FaceList.Count = 5;
  OpCode = 46;
  OpArg1 = 2;
  BuildMemberSolid();
  ASSERT_EQ(FaceExchange.Count, 5);
  EXPECT_EQ(FaceExchange.Code[0], 10);
  EXPECT_EQ(FaceExchange.Y[0], -1);
}

}  // namespace
}  // namespace vovida
