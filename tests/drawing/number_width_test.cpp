#include "model/number_width.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/settings_matrix.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class NumberWidthTest : public test::ProgramTest {};

TEST_F(NumberWidthTest, OrdinaryValuesInEveryFormat) {
  const struct {
    float format;
    double value;
  } cases[] = {{1, 1.25}, {0.5f, 0.3048}, {2, 1.255}, {3, -1.25}};
  for (const auto& c : cases) {
    SettingsMatrix(7, 1) = c.format;
    double result = -1;
    MeasureNumberText(c.value, result, 0);
    EXPECT_GT(result, 0) << c.format;
  }
}

// A value that is not a finite number, or too large for its digits to be whole numbers, has no
// width in any format: the result stays as it was (its digits used to come from casts of such
// values to whole numbers, which are undefined).
TEST_F(NumberWidthTest, UnmeasurableValuesLeaveTheResult) {
  const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), 1e30, -1e19};
  for (const float format : {1.0f, 0.5f, 2.0f, 3.0f}) {
    SettingsMatrix(7, 1) = format;
    for (const double v : values) {
      for (const int mode : {0, -4}) {
        double result = 42;
        MeasureNumberText(v, result, mode);
        EXPECT_EQ(result, 42) << format << " " << v << " " << mode;
      }
    }
  }
}

}  // namespace
}  // namespace vovida
