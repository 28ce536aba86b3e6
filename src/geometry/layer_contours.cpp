#include "geometry/layer_contours.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "state/command_state.h"

namespace vovida {
namespace layer_contours {

// The marker with which the wall element builder tags its own layer rows (thickness x 200 in Z2).
constexpr float kWallLayerMarker = -145798.0f;

float DefinitionValue(BuildUpFamily f, int slot) {
  if (f == BuildUpFamily::Wall) {
    if (slot == 0) return WallValue;
    return slot >= 1 && slot <= 11 ? WallDefinition[static_cast<size_t>(slot)] : 0.0f;
  }
  const auto& d = f == BuildUpFamily::Ceiling ? CeilingDefinition : RoofDefinition;
  return slot >= 0 && slot <= 10 ? d[static_cast<size_t>(slot)] : 0.0f;
}

void AppendLayerOutline(bool alongX) {
  auto& t = ElementTable;
  const BuildUpFamily fam = alongX && RoofPlanTool != 26 ? BuildUpFamily::Roof : LayerContourFamily();
  const BuildUpMatrix& m = BuildUpMatrixOf(fam);
  const double a = std::max(OpArg5, OpArg6), b = std::min(OpArg5, OpArg6);
  const double as = OpArg11, ae = OpArg12;
  const double ks = -TanDeg(as), ke = -TanDeg(ae);
  const double esa = OpArg7 + a * ks, eea = OpArg8 + a * ke;
  const double esb = OpArg9 + b * ks, eeb = OpArg10 + b * ke;
  const double x5 = OpPoint5X, y5 = OpPoint5Y, x6 = OpPoint6X, y6 = OpPoint6Y;
  double c[4][2];
  if (!alongX) {
    const double pts[4][2] = {{x5 + b, y5 + esb}, {x6 + b, y6 + eeb}, {x6 + a, y6 + eea}, {x5 + a, y5 + esa}};
    std::copy(&pts[0][0], &pts[0][0] + 8, &c[0][0]);
  } else {
    const double pts[4][2] = {{x5 + esb, y5 + b}, {x6 + eeb, y6 + b}, {x6 + eea, y6 + a}, {x5 + esa, y5 + a}};
    std::copy(&pts[0][0], &pts[0][0] + 8, &c[0][0]);
  }
  const int layer = std::clamp(VbRoundInt32(OpArg13), 1, BuildUpLayerCount);
  const int slot = VbRoundInt32(OpArg14);
  const float d = DefinitionValue(fam, slot);
  const float style = OpArg4;
  const int32_t state = OpArg3 < 0.0001f ? StateDeleted : StateShown;
  int32_t rows[4] = {};
  for (int k = 0; k < 4; ++k) {
    const auto& p = c[k];
    const auto& q = c[(k + 1) % 4];
    EditStepOps(p[0], p[1], q[0], q[1], style, 145 + k, 0, k == 3 ? -1 : 0);
    rows[k] = t.Count;
  }
  const int32_t r145 = rows[0], r146 = rows[1], r147 = rows[2], r148 = rows[3];
  t.Owner[r145] = VbRoundInt32(as * 1000);
  t.Owner[r146] = VbRoundInt32(ae * 1000);
  if (!alongX) {
    t.Z1[r145] = static_cast<float>(esa * 100);
    t.Z2[r145] = static_cast<float>(-eea * 100);
    t.Z1[r146] = m(8, layer);
    t.Z2[r146] = m(9, layer);
  } else {
    t.Z1[r145] = m(6, layer);
    t.Z2[r145] = m(7, layer);
    t.Z1[r146] = static_cast<float>(-esb * 100);
    t.Z2[r146] = static_cast<float>(eeb * 100);
  }
  t.Owner[r147] = VbRoundInt32(static_cast<double>(m(6, layer)) * 20);
  t.Z1[r147] = m(12, layer);
  t.Z2[r147] = m(13, layer);
  const bool wallLayer7 = !alongX && RoofPlanTool == 12 && layer == 7;
  t.Owner[r148] = wallLayer7 ? VbRoundInt32(static_cast<double>(OpArg3) * 2000) : VbRoundInt32(static_cast<double>(d) * 20);
  t.Z1[r148] = m(14, layer);
  t.Z2[r148] = m(10, layer);
  if (alongX && d < 1000) t.Param[r148] = VbRoundInt32(static_cast<double>(std::max(d, 0.0f)) * 200);
  for (int32_t r : rows) t.State[r] = state;
}

void ReadLayerThickness() {
  const auto& t = ElementTable;
  const int64_t n = VbRoundInt32(OpArg5);
  if (!t.IsRef(n) || n > t.Count) {
    OpArg6 = 0;
    return;
  }
  if (t.State[n] < -2) OpArg6 = 0;
  else if (t.Z1[n] == kWallLayerMarker) OpArg6 = t.Z2[n] / 10;
  else OpArg6 = static_cast<float>(t.Owner[n]);
}

}  // namespace layer_contours

BuildUpFamily LayerContourFamily() {
  return RoofPlanTool == 12 ? BuildUpFamily::Wall : RoofPlanTool == 26 ? BuildUpFamily::Ceiling : BuildUpFamily::Roof;
}

void FillBuildUpOffsets(BuildUpFamily f) {
  auto& o = BuildUpOffsets;
  static constexpr int kSide2Slots[5] = {3, 4, 5, 6, 7};
  static constexpr int kSide1Slots[5] = {0, 1, 2, 8, 9};
  for (size_t k = 0; k < 5; ++k) {
    o.LayerValue2[k] = layer_contours::DefinitionValue(f, kSide2Slots[k]) / 100;
    o.LayerValue1[k] = layer_contours::DefinitionValue(f, kSide1Slots[k]) / 100;
  }
  o.Side1 = o.LayerValue1;
  o.Side2 = o.LayerValue2;
  for (size_t k = 1; k < 5; ++k) {
    o.Side1[k] += o.Side1[k - 1];
    o.Side2[k] += o.Side2[k - 1];
  }
}

void LayerContourOps() {
  switch (VbRoundInt32(OpCode)) {
    case 10: layer_contours::AppendLayerOutline(false); break;
    case 11: layer_contours::AppendLayerOutline(true); break;
    case 15: layer_contours::ReadLayerThickness(); break;
    default: break;
  }
}

}  // namespace vovida
