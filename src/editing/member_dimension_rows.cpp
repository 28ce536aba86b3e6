#include "editing/member_dimension_rows.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "model/dimension_ops.h"
#include "editing/dimension_tool.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "model/settings_matrix.h"
#include "base/trig.h"

namespace vovida {

namespace member_dimension_rows_detail {

struct Pt {
  double x, y;
};

// The zero point of the element being built: its own reference point, else the general zero point
// in row 1, else the origin (model x and y).
Pt ElementZeroPoint(int32_t element) {
  Pt p{};
  DimensionZeroPoint(element, true, p.x, p.y);
  return p;
}

int32_t Append(double z1, double z2, double x1, double y1, double x2, double y2, double angle, float style,
               int32_t kind) {
  return AppendHiddenLabelRow(static_cast<float>(z1), static_cast<float>(z2), static_cast<float>(x1),
                              static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2),
                              static_cast<float>(angle), style, kind);
}

}  // namespace member_dimension_rows_detail

void AppendCreatedMemberDimensionRows() {
  using namespace member_dimension_rows_detail;
  const auto& t = ElementTable;
  const double a = OpArg1, b = OpArg2, theta = OpArg3, height = OpArg4;
  const float style = OpArg5;
  const Pt p7{OpPoint7X, OpPoint7Y}, p8{OpPoint8X, OpPoint8Y}, p9{OpPoint9X, OpPoint9Y}, p10{OpPoint10X, OpPoint10Y};
  const double z7 = OpPoint7Z;
  const int32_t element = CurrentRefRecord;
  const double elementAngle = t.IsRow(element) ? t.Angle[element] : 0.0;
  const Pt r = ElementZeroPoint(element);

  // 1. The side whose corners carry the end dimensions.
  const double side = a * CosDeg(elementAngle) + b * SinDeg(elementAngle);
  Pt e1 = side > 0 ? p7 : p9, e2 = side > 0 ? p8 : p10;
  double sigma = side > 0 ? 1 : -1;
  double tau1 = 1, tau2 = 1;
  // 2. Distances of the ends from the zero point.
  const double d1 = b * (e1.x - r.x) + a * (e1.y - r.y);
  const double d2 = b * (e2.x - r.x) + a * (e2.y - r.y);
  // 3. Label angle.
  double phi = theta;
  if (phi > 90.001) {
    phi -= 180;
    sigma = -sigma;
    tau1 = -tau1;
  } else if (phi < -89.999) {
    phi += 180;
    sigma = -sigma;
    tau1 = -tau1;
  }
  tau2 = tau1;
  if (d1 > 0) tau1 = -tau1;
  if (d2 > 0) tau2 = -tau2;

  std::array<int32_t, 8> row{};
  // 4. The end dimensions.
  row[1] = Append(std::fabs(d1), 0, e1.x, -e1.y, 0, -150 * sigma, phi, style,
                  static_cast<int32_t>(227.5 + 0.5 * tau1));
  if (row[1] == 0) return;  // no current overlay: nothing can be appended
  row[2] = Append(std::fabs(d2), 0, e2.x, -e2.y, 0, -150 * sigma, phi, style,
                  static_cast<int32_t>(227.5 + 0.5 * tau2));
  // 5. and 6. The mid rows and the text rows, each pair at the middle of its two points.
  auto midPair = [&](const Pt& m1, const Pt& m2, int32_t kindA, int32_t kindB, int32_t& ra, int32_t& rb) {
    const double mx = (m1.x + m2.x) / 2, my = -(m1.y + m2.y) / 2;
    ra = Append(z7, 0, mx, my + 0.02, 100, 0, 0, style, kindA);
    rb = Append(z7 - height, 0, mx, my - 0.02, -200, 0, 0, style, kindB);
  };
  midPair(e1, e2, 227, 227, row[3], row[4]);
  e1 = {p7.x + (p8.x - p7.x) / 4, p7.y + (p8.y - p7.y) / 4};
  e2 = {p10.x + (p9.x - p10.x) / 4, p10.y + (p9.y - p10.y) / 4};
  midPair(e1, e2, 206, 278, row[5], row[6]);
  // 7. The angle row, an eighth along the two sides.
  e1 = {p7.x + (p8.x - p7.x) / 8, p7.y + (p8.y - p7.y) / 8};
  e2 = {p10.x + (p9.x - p10.x) / 8, p10.y + (p9.y - p10.y) / 8};
  double psi = theta - 90;
  while (psi > 90) psi -= 180;
  while (psi < -89.999) psi += 180;
  double f1 = CosDeg(psi) * (e1.x - r.x) - SinDeg(psi) * (e1.y - r.y);
  double f2 = CosDeg(psi) * (e2.x - r.x) - SinDeg(psi) * (e2.y - r.y);
  if (std::fabs(f2) < std::fabs(f1)) {
    std::swap(e1, e2);
    std::swap(f1, f2);
  }
  const int32_t angleKind = f1 > 0 ? 244 : 245;
  double rho = f1 > 0 ? -1 : 1;
  double labelAngle = 90 + psi;
  if (labelAngle > 90) {
    labelAngle -= 180;
    rho = -rho;
  }
  // 8. and 9.
  row[7] = Append(std::fabs(f1), 230 * rho, e1.x, -e1.y, 0, 0, labelAngle, style, angleKind);

  // 10. Visibility from the dimension settings.
  auto& s = ElementTable.State;
  if (SettingsMatrix(8, 8) > 0) s[row[1]] = s[row[2]] = StateShown;
  if (SettingsMatrix(7, 8) > 0) s[row[7]] = StateShown;
  const float texts = SettingsMatrix(6, 8);
  if (texts == 1 || texts == 3) s[row[5]] = StateShown;
  if (texts == 2 || texts == 3) s[row[6]] = StateShown;
  // 11. Placement of the shown rows.
  for (int k : {7, 6, 5, 2, 1}) {
    if (s[row[k]] == StateShown) DimensionOps(ElementTable.Angle[row[k]], row[k], 80);
  }
}

}  // namespace vovida
