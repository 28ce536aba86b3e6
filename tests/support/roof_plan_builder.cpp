#include "support/roof_plan_builder.h"

#include <cmath>

#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"

namespace vovida::test {

RoofPlan::RoofPlan(const std::vector<std::pair<double, double>>& outline) {
  CurrentOverlay = 2;
  for (size_t k = 0; k < outline.size(); ++k) {
    const auto& a = outline[k];
    const auto& b = outline[(k + 1) % outline.size()];
    EditStepOps(a.first, a.second, b.first, b.second, 1, 2, 0, 0);
    walls_.push_back(ElementTable.Count);
  }
}

int32_t RoofPlan::Profile(double eavesDistance, double eavesHeight, double ridgeDistance, double pitch) {
  // The profile lives in its own overlay; heights are stored negated, the base line at x = 0.
  const int32_t keep = CurrentOverlay;
  CurrentOverlay = 3;
  const double ridgeHeight = eavesHeight + (ridgeDistance - eavesDistance) * std::tan(pitch * M_PI / 180);
  // Rows R - 5 (the face line), R (the profile rafter, its angle the pitch) and R + 2 (the rafter's
  // lower line, 0.2 below); the rows between are spare lines far away.
  const double a = pitch * M_PI / 180, depth = 0.2;
  auto line = [&](double x1, double y1, double x2, double y2) {
    EditStepOps(x1, y1, x2, y2, 1, 1, 0, 0);
    return ElementTable.Count;
  };
  line(eavesDistance, -eavesHeight, ridgeDistance, -ridgeHeight);
  for (int k = 0; k < 4; ++k) line(100 + k, 100, 101 + k, 100);
  // The rafter R, its plumb ridge cut R + 1 (joined to R's upper end) and its lower line R + 2
  // ending plumb under the ridge.
  const int32_t row = line(eavesDistance, -eavesHeight, ridgeDistance, -ridgeHeight);
  const double under = -ridgeHeight + depth / std::cos(a);
  line(ridgeDistance, under, ridgeDistance, -ridgeHeight);
  line(eavesDistance + depth * std::sin(a), -eavesHeight + depth * std::cos(a), ridgeDistance, under);
  ElementTable.Angle[row] = static_cast<float>(pitch);
  CurrentOverlay = keep;
  return row;
}

int32_t RoofPlan::Rafter(double x1, double h1, double x2, double h2) {
  const int32_t keep = CurrentOverlay;
  CurrentOverlay = 3;
  EditStepOps(x1, -h1, x2, -h2, 1, 1, 0, 0);
  const int32_t row = ElementTable.Count;
  ElementTable.Angle[row] = static_cast<float>(std::atan2(h2 - h1, x2 - x1) * 180 / M_PI);
  CurrentOverlay = keep;
  return row;
}

int32_t RoofPlan::Mark(int k, double angle, int32_t profile, double base) {
  auto& t = ElementTable;
  const int32_t keep = CurrentOverlay;
  CurrentOverlay = 1;
  const int32_t wall = walls_[k - 1];
  const float mx = (t.X1[wall] + t.X2[wall]) / 2, my = (t.Y1[wall] + t.Y2[wall]) / 2;
  AppendRecord(3, static_cast<float>(wall), mx, -my, 0, 0, static_cast<float>(angle), 0, 231, 1);
  const int32_t m = t.Count;
  for (int i = 0; i < 3; ++i) AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 253, 1);
  t.X1[m + 3] = static_cast<float>(base);
  t.Z1[m] = 3;
  t.Z2[m] = static_cast<float>(wall);
  t.Angle[m] = static_cast<float>(angle);
  t.Param[m] = nextNumber_++;
  t.Owner[m] = profile;
  t.State[m] = 1;
  t.Owner[wall] = m;
  t.Z2[wall] = static_cast<float>(profile);
  CurrentOverlay = keep;
  return m;
}

int32_t RoofPlan::Element(int32_t m, int32_t code, Corner a, Corner b, Corner c, Corner d, float nominal) {
  const int32_t keepOverlay = CurrentOverlay, keepRef = CurrentRefRecord;
  CurrentOverlay = 3;
  CurrentRefRecord = m;
  // Three spare rows before the head, the last one holding the nominal width.
  for (int i = 0; i < 3; ++i) EditStepOps(200 + i, 200, 201 + i, 200, 1, 147, 0, 0);
  ElementTable.Z2[ElementTable.Count] = nominal;
  EditStepOps(a.x, a.y, b.x, b.y, 1, 145, 0, 0);
  const int32_t n = ElementTable.Count;
  EditStepOps(b.x, b.y, c.x, c.y, 1, 146, 0, 0);
  EditStepOps(d.x, d.y, c.x, c.y, 1, 146, 0, 0);
  EditStepOps(a.x, a.y, d.x, d.y, 1, 146, 0, 0);
  auto& t = ElementTable;
  t.Param[n] = code;
  t.Param[n + 2] = t.Param[n + 3] = 0;
  for (int32_t r = n; r <= n + 3; ++r) t.Owner[r] = m;
  CurrentOverlay = keepOverlay;
  CurrentRefRecord = keepRef;
  return n;
}

void RoofPlan::Overhang(int k, double overhang) { ElementTable.Z2[walls_[k - 1]] = static_cast<float>(overhang); }

namespace {
RoofSegment Of(int32_t r) {
  const auto& t = ElementTable;
  return {t.X1[r], t.Y1[r], t.X2[r], t.Y2[r], t.Kind[r], t.Owner[r], t.Param[r]};
}
}  // namespace

std::vector<RoofSegment> RoofPlan::ModelFaces() {
  std::vector<RoofSegment> out;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
    const auto& t = ElementTable;
    if (IsLiveState(t.State[r]) && t.Kind[r] >= 5 && t.Kind[r] <= 8) out.push_back(Of(r));
    return true;
  });
  return out;
}

std::vector<RoofSegment> RoofPlan::PreviewFaces() {
  std::vector<RoofSegment> out;
  const auto& t = ElementTable;
  if (t.UpperZoneEnd == 0 && t.UpperZoneEnd2 == 0) return out;
  for (int32_t r = t.Capacity - UpperZoneRows + 1; r <= t.UpperZoneNext; ++r)
    if (t.Kind[r] >= 5 && t.Kind[r] <= 8 && t.Ref[r] == 21) out.push_back(Of(r));
  return out;
}

bool HasSegment(const std::vector<RoofSegment>& rows, double x1, double y1, double x2, double y2, int32_t kind) {
  auto near = [](double a, double b) { return std::fabs(a - b) < 1e-3; };
  for (const RoofSegment& s : rows) {
    if (s.kind != kind) continue;
    if ((near(s.x1, x1) && near(s.y1, y1) && near(s.x2, x2) && near(s.y2, y2)) ||
        (near(s.x1, x2) && near(s.y1, y2) && near(s.x2, x1) && near(s.y2, y1)))
      return true;
  }
  return false;
}

}  // namespace vovida::test
