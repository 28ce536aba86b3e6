// The small wrappers of the bridge: the exchange list, the point transformation and the element
// table hand-over.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "component/korvovida_bridge.h"
#include "component/korvovida_object.h"
#include "korvovida/unavailable_operations.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using korvovida::ExchangePointRecord;
using korvovida::Result;

// A component that answers exchange requests as a test sets it up and records what it is asked.
class ScriptedComponent final : public korvovida::UnavailableOperations {
 public:
  bool Applies = false;
  float Value = 0;
  std::vector<std::string> Calls;
  std::vector<ExchangePointRecord> Answer;

  Result SizeExchangeList(std::vector<ExchangePointRecord>& list, int32_t entries) override {
    Calls.push_back("Size " + std::to_string(entries));
    list.resize(static_cast<size_t>(entries));
    return Result::Yes;
  }
  Result ProcessExchangeList(int32_t request, std::vector<ExchangePointRecord>&, int32_t count, bool flag,
                             int16_t mode, float& value, int16_t& applies) override {
    Calls.push_back("Process " + std::to_string(request) + " " + std::to_string(count) + " " +
                    std::to_string(flag) + " " + std::to_string(mode));
    value = Value;
    applies = Applies ? -1 : 0;
    return Result::Yes;
  }
  Result FetchExchangeList(std::vector<ExchangePointRecord>& list, int16_t&, int32_t& count) override {
    Calls.push_back("Fetch");
    list = Answer;
    count = static_cast<int32_t>(Answer.size());
    return Result::Yes;
  }
  Result TransformPoints(float& x1, float& y1, float& z1, float& x2, float& y2, float& z2) override {
    Calls.push_back("Transform " + std::to_string(y1) + " " + std::to_string(y2));
    x1 += 100;
    y1 += 10;
    z1 = 777;  // the wrapper keeps the z values it was given
    x2 += 200;
    y2 += 20;
    z2 = 777;
    return Result::Yes;
  }
};

class BridgeWrappersTest : public test::ProgramTest {
 protected:
  ScriptedComponent* component = nullptr;
  void SetUp() override {
    ProgramTest::SetUp();
    auto c = std::make_unique<ScriptedComponent>();
    component = c.get();
    KorVovidaObject = std::move(c);
  }
};

TEST_F(BridgeWrappersTest, ExchangeListOnlyGrows) {
  ExchangeListSize = 5;
  OpArg4 = 5;
  EnsureExchangeListSize();
  EXPECT_TRUE(component->Calls.empty());
  OpArg4 = 10;
  EnsureExchangeListSize();
  EXPECT_EQ(component->Calls, (std::vector<std::string>{"Size 12"}));
  EXPECT_EQ(ExchangeListSize, 12);
  EXPECT_EQ(ExchangeList.size(), 12u);
  OpArg4 = 12.5f;  // 14.5 rounds to the even 14
  EnsureExchangeListSize();
  EXPECT_EQ(ExchangeListSize, 14);
  OpArg4 = 3;
  EnsureExchangeListSize();
  EXPECT_EQ(ExchangeList.size(), 14u);
  // Point counts beyond a 16-bit size still size the list.
  OpArg4 = 40000;
  EnsureExchangeListSize();
  EXPECT_EQ(ExchangeListSize, 40002);
  EXPECT_EQ(ExchangeList.size(), 40002u);
}

TEST_F(BridgeWrappersTest, ExchangeListSizedWithoutComponentToo) {
  KorVovidaObject.reset();
  OpArg4 = 8;
  EnsureExchangeListSize();
  EXPECT_EQ(ExchangeList.size(), 10u);  // the caller's points fit
}

TEST_F(BridgeWrappersTest, ExchangeListIgnoresACountThatIsNoFiniteNumber) {
  OpArg4 = 8;
  EnsureExchangeListSize();
  for (const float count : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    OpArg4 = count;
    EnsureExchangeListSize();
    EXPECT_EQ(ExchangeListSize, 10);
    EXPECT_EQ(ExchangeList.size(), 10u);
  }
}

TEST_F(BridgeWrappersTest, ExchangeRequestsByCode) {
  component->Answer = {ExchangePointRecord{1, 2, 3, 4, 5}};
  ExchangeListCount = 7;
  OpArg1 = 2.4f;
  OpFlag1 = -1;
  OpFlag2 = 0;
  struct Case {
    int code;
    bool applies;
    bool result;
    float arg2;
    const char* lastCall;
  };
  for (const Case c : {Case{1, true, true, 0.5f, "Fetch"}, Case{1, false, false, -9, "Process 2 7 0 -1"},
                       Case{2, true, true, 0.5f, "Process 2 7 0 -1"}, Case{2, false, false, -9, "Process 2 7 0 -1"},
                       Case{3, true, false, -9, "Fetch"}, Case{4, true, true, -9, "Fetch"},
                       Case{4, false, false, -9, "Process 2 7 0 -1"}}) {
    component->Calls.clear();
    component->Applies = c.applies;
    component->Value = 0.5f;
    ExchangeListCount = 7;
    OpCode = static_cast<float>(c.code);
    OpArg2 = -9;
    EXPECT_EQ(ExchangeListOps(), c.result) << c.code << " " << c.applies;
    EXPECT_EQ(OpArg2, c.arg2) << c.code << " " << c.applies;
    ASSERT_FALSE(component->Calls.empty());
    EXPECT_EQ(component->Calls.back(), c.lastCall) << c.code << " " << c.applies;
    if (c.lastCall == std::string("Fetch")) {
      EXPECT_EQ(ExchangeListCount, 1);
      EXPECT_EQ(ExchangeList[0].Code, 5u);
    }
  }
}

TEST_F(BridgeWrappersTest, TransformNegatesYAndKeepsZ) {
  OpPoint1X = 1;
  OpPoint1Y = 2;
  OpPoint1Z = 3;
  OpPoint2X = 4;
  OpPoint2Y = 5;
  OpPoint2Z = 6;
  TransformPointsInComponent();
  EXPECT_EQ(component->Calls.back(), "Transform -2.000000 -5.000000");
  EXPECT_EQ(OpPoint1X, 101);
  EXPECT_EQ(OpPoint1Y, -8);  // (-2 + 10) negated back
  EXPECT_EQ(OpPoint1Z, 3);
  EXPECT_EQ(OpPoint2X, 204);
  EXPECT_EQ(OpPoint2Y, -15);
  EXPECT_EQ(OpPoint2Z, 6);
}

}  // namespace
}  // namespace vovida
