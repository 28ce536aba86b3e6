#include "machines/part_cleanup.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <vector>

#include "machines/machine_transfer_state.h"
#include "model/element_table.h"
#include "state/machine_processing_list.h"
#include "state/machine_transfer_options.h"

namespace vovida {

namespace part_cleanup_detail {

bool Live(int32_t r) { return MachineProcessingList.State[r] >= -2; }

bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

// Every column of the list that a part's rows carry.
struct RowCopy {
  float p1, p2, p3, p4, p5, p6, p8, p9, p10, p11;
  int16_t p7;
  int32_t group, kind, side, state, member, flag;
};

RowCopy Take(int32_t r) {
  const auto& L = MachineProcessingList;
  return {L.P1[r], L.P2[r], L.P3[r], L.P4[r], L.P5[r], L.P6[r], L.P8[r], L.P9[r], L.P10[r], L.P11[r],
          L.P7[r], L.Group[r], L.Kind[r], L.Side[r], L.State[r], L.Member[r], L.Flag[r]};
}

void Put(int32_t r, const RowCopy& c) {
  auto& L = MachineProcessingList;
  L.P1[r] = c.p1, L.P2[r] = c.p2, L.P3[r] = c.p3, L.P4[r] = c.p4, L.P5[r] = c.p5, L.P6[r] = c.p6;
  L.P8[r] = c.p8, L.P9[r] = c.p9, L.P10[r] = c.p10, L.P11[r] = c.p11, L.P7[r] = c.p7;
  L.Group[r] = c.group, L.Kind[r] = c.kind, L.Side[r] = c.side, L.State[r] = c.state;
  L.Member[r] = c.member, L.Flag[r] = c.flag;
}

bool SameRow(int32_t m, int32_t n) {
  const auto& L = MachineProcessingList;
  return L.P1[m] == L.P1[n] && L.P2[m] == L.P2[n] && L.P3[m] == L.P3[n] && L.P4[m] == L.P4[n] &&
         L.P5[m] == L.P5[n] && L.P6[m] == L.P6[n] && L.P8[m] == L.P8[n] && L.P9[m] == L.P9[n] &&
         L.P10[m] == L.P10[n] && L.P11[m] == L.P11[n] && L.Side[m] == L.Side[n] && L.Flag[m] == L.Flag[n] &&
         L.P7[m] == L.P7[n];
}

// The package's parts by length: length -> (row count, head row). A part can equal only parts whose
// lengths lie within the compare tolerance and whose row counts are the same.
std::multimap<float, std::pair<int32_t, int32_t>> PartsByLength;

int32_t PartRows(int32_t h) {
  const auto& L = MachineProcessingList;
  int32_t r = h + 1;
  while (r <= MachineProcessingCount && L.Kind[r] != -801) ++r;
  return r - h;
}

}  // namespace part_cleanup_detail

void ClearEqualPartIndex() { part_cleanup_detail::PartsByLength.clear(); }

void IndexMachinePart(int32_t h) {
  using namespace part_cleanup_detail;
  PartsByLength.emplace(MachineProcessingList.P11[h], std::make_pair(PartRows(h), h));
}

int32_t FindEqualEarlierPartByWalk(int32_t h) {
  for (int32_t k = 1; k < h; ++k)
    if (MachineProcessingList.Kind[k] == -801 && MachinePartsEqual(k, h)) return k;
  return 0;
}

int32_t FindEqualEarlierPart(int32_t h) {
  using namespace part_cleanup_detail;
  const auto& L = MachineProcessingList;
  const float length = L.P11[h];
  const int32_t rows = MachineProcessingCount - h + 1;
  // The range is wider than the tolerance; MachinePartsEqual applies the tolerance itself.
  int32_t first = 0;
  for (auto it = PartsByLength.lower_bound(length - 0.001f); it != PartsByLength.end() && it->first <= length + 0.001f; ++it) {
    const int32_t k = it->second.second;
    if (it->second.first != rows || k >= h || (first != 0 && k > first)) continue;
    if (L.Kind[k] == -801 && MachinePartsEqual(k, h)) first = k;
  }
  return first;
}

bool MachinePartsEqual(int32_t k, int32_t h) {
  const auto& L = MachineProcessingList;
  const int32_t rows = MachineProcessingCount - h + 1;
  if (k + rows > MachineProcessingCount) return false;
  for (int32_t i = 0; i < rows; ++i) {
    const int32_t a = k + i, b = h + i;
    if (!part_cleanup_detail::Near(L.P5[a], L.P5[b], 0.0001f)) return false;
    for (auto col : {&MachineProcessingColumns::P3, &MachineProcessingColumns::P4, &MachineProcessingColumns::P6,
                     &MachineProcessingColumns::P8, &MachineProcessingColumns::P9, &MachineProcessingColumns::P10,
                     &MachineProcessingColumns::P11})
      if (!part_cleanup_detail::Near((L.*col)[a], (L.*col)[b], 0.0004f)) return false;
    if (L.Side[a] != L.Side[b]) return false;
    if (i > 0 && (L.Kind[a] == -801 || !part_cleanup_detail::Near(L.P1[a], L.P1[b], 0.0004f) ||
                  !part_cleanup_detail::Near(L.P2[a], L.P2[b], 0.0004f)))
      return false;
  }
  return L.Kind[k + rows] == -801;
}

void CleanUpMachinePart(PartCleanUpArgs& a, int32_t& equalCount) {
  using namespace part_cleanup_detail;
  auto& L = MachineProcessingList;
  const int32_t hr = a.Head;
  a.Folded = false;
  if (hr == 1) ClearEqualPartIndex();  // a list that starts again starts a new index
  // Seats of variant 3 that differ only in depth take the deeper one.
  for (int32_t m = hr + 1; m <= MachineProcessingCount; ++m) {
    if (!Live(m) || L.P1[m] != 2 || L.P2[m] != 3) continue;
    for (int32_t n = m + 1; n <= MachineProcessingCount; ++n) {
      if (!Live(n) || L.P1[n] != 2 || L.P2[n] != 3) continue;
      if (L.P5[m] == L.P5[n] && L.P3[m] == L.P3[n] && L.P6[m] == L.P6[n] && L.P8[m] == L.P8[n] &&
          L.P9[m] == L.P9[n] && L.P10[m] == L.P10[n] && L.P11[m] == L.P11[n] && L.Side[m] == L.Side[n] &&
          L.Flag[m] == L.Flag[n] && std::fabs(L.P4[m] - L.P4[n]) > 0.0004f)
        L.P4[m] = L.P4[n] = std::max(L.P4[m], L.P4[n]);
    }
  }
  // Duplicates.
  for (int32_t m = hr + 1; m <= MachineProcessingCount; ++m) {
    if (!Live(m)) continue;
    for (int32_t n = m + 1; n <= MachineProcessingCount; ++n)
      if (Live(n) && SameRow(m, n)) L.State[n] = -3;
  }
  // Deleted rows leave the part.
  int32_t to = hr + 1;
  for (int32_t r = hr + 1; r <= MachineProcessingCount; ++r)
    if (L.State[r] != -3) {
      if (to != r) Put(to, Take(r));
      ++to;
    }
  MachineProcessingCount = to - 1;
  // Along the part (a long part keeps its order).
  const int32_t rows = MachineProcessingCount - hr;
  if (rows > 1 && rows <= 995) {
    std::vector<RowCopy> copy;
    copy.reserve(static_cast<size_t>(rows));
    for (int32_t r = hr + 1; r <= MachineProcessingCount; ++r) copy.push_back(Take(r));
    std::stable_sort(copy.begin(), copy.end(), [](const RowCopy& x, const RowCopy& y) { return x.p5 < y.p5; });
    for (int32_t i = 0; i < rows; ++i) Put(hr + 1 + i, copy[static_cast<size_t>(i)]);
  }
  // Machines that take the part as it lies release every live row for writing; the clamping
  // machines set their rows' state when the part is oriented.
  if (a.Type != 2 && a.Type != 3 && a.Type != 5)
    for (int32_t r = hr + 1; r <= MachineProcessingCount; ++r)
      if (Live(r)) L.State[r] += 10;
  // The reference end: positions from the start cut of the final clamping.
  for (int32_t r = hr + 1; r <= MachineProcessingCount; ++r) {
    if (L.State[r] != 3) continue;
    const float p1 = L.P1[r], p2 = L.P2[r];
    const bool start = (p1 == 1 && (p2 == 0 || p2 == 13 || p2 == 301)) ||
                       (p1 == 16 && (p2 == 0 || p2 == 2 || p2 == 4 || p2 == 6 || p2 == 8 || p2 == 10));
    if (!start) continue;
    const float ref = L.P5[r];
    for (int32_t q = hr + 1; q <= MachineProcessingCount; ++q)
      if (L.State[q] == 3) L.P5[q] -= ref;
    break;
  }
  // The position number into the member.
  auto& t = ElementTable;
  const int32_t h = a.Member;
  const bool rail = t.IsRow(h + 2) && t.IsRef(t.Owner[h + 2]) && t.IsRow(t.Owner[h + 2] + 1) &&
                    t.Owner[t.Owner[h + 2] + 1] == h;
  if (t.IsRef(h - 4)) {
    t.Z1[h - 4] = static_cast<float>(a.Number);
    if (MachineTransferOptions[11] != 1 && !rail) t.State[h - 4] = 1;
  }
  if (t.IsRef(h - 9) && t.Kind[h - 9] == 252) t.Code[h - 9] = a.Number;
  // An equal earlier part of the package takes this one.
  const int32_t k = FindEqualEarlierPart(hr);
  if (k == 0) IndexMachinePart(hr);
  if (k != 0) {
    MachineProcessingCount = hr - 1;
    L.P2[k] += 1;
    if (t.IsRef(h - 4)) t.Z1[h - 4] = L.P1[k] + 0.1f;
    if (t.IsRef(h - 9) && t.Kind[h - 9] == 252) t.Code[h - 9] = static_cast<int32_t>(L.P1[k]);
    if (equalCount < EqualMemberRowsSize) {
      ++equalCount;
      if (static_cast<int32_t>(EqualMemberRows.size()) > equalCount) EqualMemberRows[static_cast<size_t>(equalCount)] = h;
    }
    a.Folded = true;
  }
}

}  // namespace vovida
