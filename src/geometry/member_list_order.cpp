#include "geometry/member_list_order.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/element_table.h"

namespace vovida {

namespace member_list_order {

struct Key {
  int32_t head;
  double group;
  int flag;  // 1 runs along the plan's y direction
  double position;
};

Key KeyOf(int32_t h) {
  const auto& t = ElementTable;
  Key k{h, 0, 0, 0};
  if (!t.IsRef(h) || !t.IsRef(static_cast<int64_t>(h) + 6) || h < 3) return k;
  const size_t i = static_cast<size_t>(h);
  const int32_t kind = t.Kind[i];
  const bool dormer = t.Owner[i + 3] == 100;
  const int32_t o = t.Owner[i];
  const bool pointLike = std::fabs(t.X1[i] - t.X2[i]) <= 0.001f && std::fabs(t.Y1[i] - t.Y2[i]) <= 0.001f;
  if (o > 3 && t.IsRef(static_cast<int64_t>(o) + 1) && t.Kind[static_cast<size_t>(o)] == 246 &&
      t.Z1[static_cast<size_t>(o) + 1] > 0 && t.Z1[static_cast<size_t>(o) + 1] < 99999) {
    k.group = static_cast<double>(t.Z1[static_cast<size_t>(o) + 1]) + 2000;
  } else if (kind == 10 && !dormer && o > 3 && t.IsRef(o) && t.Kind[static_cast<size_t>(o)] == 231 &&
             t.Z1[static_cast<size_t>(o)] > 2 && t.Z1[static_cast<size_t>(o)] < 999) {
    k.group = t.Param[static_cast<size_t>(o)];
  } else if (kind >= 150 && kind <= 153) {
    k.group = dormer ? 1102 : 1002;
  } else if (kind == 20 || kind == 30 || kind == 50) {
    k.group = 1003;
  } else if (kind == 40) {
    k.group = dormer ? 1104 : 1004;
  } else if (kind == 70) {
    k.group = t.Owner[i - 2] == 70 ? 1005 : 1106;
  } else if (kind == 60) {
    k.group = pointLike ? (dormer ? 1008 : 1007) : 1107;
  } else if (kind == 90) {
    k.group = 1009;
  } else if (kind == 170 || kind == 171) {
    k.group = 1010;
  }
  const float a = t.Angle[i];
  if ((std::fabs(a - 90) <= 45.0001f || std::fabs(a + 90) <= 45.0001f) && !pointLike) {
    k.flag = 1;
    k.position = ((t.X1[i] + t.X2[i]) / 2.0 + (t.X1[i + 6] + t.X2[i + 6]) / 2.0) / 2;
  } else {
    k.position = -(((t.Y1[i] + t.Y2[i]) / 2.0 + (t.Y1[i + 6] + t.Y2[i + 6]) / 2.0) / 2);
  }
  return k;
}

}  // namespace member_list_order

void OrderMemberHeadList(int32_t n) {
  using namespace member_list_order;
  auto& t = ElementTable;
  n = std::min<int32_t>(n, t.Capacity);
  if (n < 2) return;
  std::vector<Key> keys;
  keys.reserve(static_cast<size_t>(n));
  for (int32_t k = 1; k <= n; ++k) keys.push_back(KeyOf(t.Mark[static_cast<size_t>(k)]));
  // The same order as a stable exchange sort on (group ascending, flag 1 first, position ascending).
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    if (a.group != b.group) return a.group < b.group;
    if (a.flag != b.flag) return a.flag > b.flag;
    return a.position < b.position;
  });
  for (int32_t k = 1; k <= n; ++k) t.Mark[static_cast<size_t>(k)] = keys[static_cast<size_t>(k - 1)].head;
}

}  // namespace vovida
