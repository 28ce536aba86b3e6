#include "machines/part_cleanup.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <vector>

#include "machines/machine_processing_build.h"
#include "machines/machine_transfer_state.h"
#include "machines/part_orientation.h"
#include "machines/writers/processing_list_ops.h"
#include "base/param_block.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "state/machine_processing_list.h"
#include "state/machine_transfer_options.h"
#include "state/work_registers.h"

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

// Log-house joints: laps of code 72 at one position on three or four faces, two of them on faces 1
// and 2 with equal depth, become one joint of code 1600 on all faces.
void MergeLogHouseLaps(int32_t hr) {
  auto& L = MachineProcessingList;
  for (int32_t k = hr + 1; k <= MachineProcessingCount; ++k) {
    if (!Live(k) || L.P1[k] != 72 || !(L.P8[k] > 0.055f)) continue;
    float face[5] = {-1, -1, -1, -1, -1};
    auto slot = [](int32_t side) { return side >= 1 && side <= 4 ? side : 0; };
    face[slot(L.Side[k])] = L.P9[k];
    std::vector<int32_t> noted;
    for (int32_t l = k + 1; l <= MachineProcessingCount && noted.size() < 3; ++l) {
      if (L.P1[l] != 72 || !Near(L.P8[l], L.P8[k], 0.0001f) || !Near(L.P5[l], L.P5[k], 0.0001f)) continue;
      const int32_t f = slot(L.Side[l]);
      if (face[f] != -1) break;
      face[f] = L.P9[l];
      noted.push_back(l);
    }
    if (noted.size() + 1 < 3 || !(face[1] > 0.0005f) || !(face[2] > 0.0005f) || std::fabs(face[1] - face[2]) >= 0.0001f)
      continue;
    for (int32_t l : noted) L.State[l] = -3;
    L.P1[k] = 1600;
    L.P5[k] += L.P8[k] / 2;
    L.P3[k] = L.P8[k];
    L.P4[k] = face[3] > 0 ? face[3] : 0;
    L.P6[k] = face[4] > 0 ? face[4] : 0;
    L.P9[k] = face[1];
  }
}

// Marking rows (code 6) that lie under another operation are dropped; the returned turn code is the
// position about the axis in which the part is first clamped (the last row that sets it decides).
int32_t DropCoveredMarkings(int32_t hr, int32_t type, int32_t turn) {
  auto& L = MachineProcessingList;
  auto drop = [&](auto&& covered) {
    for (int32_t l = hr + 1; l <= MachineProcessingCount; ++l)
      if (L.P1[l] == 6 && covered(l)) L.State[l] = -3;
  };
  auto within = [&](int32_t l, double a, double b) { return L.P5[l] > a && L.P5[l] < b; };
  for (int32_t k = hr + 1; k <= MachineProcessingCount; ++k) {
    if (!Live(k)) continue;
    const float code = L.P1[k], v = L.P2[k], at = L.P5[k];
    const auto variant = static_cast<int32_t>(v);
    if (code == 15) {
      constexpr int32_t plain[] = {0, 1, 7, 8, 9, 10, 17, 18, 19, 20};
      if (std::find(std::begin(plain), std::end(plain), variant) != std::end(plain)) continue;
      const double w = L.P4[k] / 2 + 0.03;
      drop([&](int32_t l) {
        const auto lv = static_cast<int32_t>(L.P2[l]);
        const bool kept = ((variant == 3 || variant == 13) && (lv == 1 || lv == 3)) ||
                          ((variant == 4 || variant == 14) && (lv == 1 || lv == 2));
        return !kept && within(l, at - w - 0.015, at + w + 0.015);
      });
    } else if (code == 5) {
      constexpr int32_t markFace[4] = {3, 1, 2, 4}, mortiseFace[4] = {2, 4, 3, 1};
      drop([&](int32_t l) {
        const auto lv = static_cast<int32_t>(L.P2[l]);
        if (lv < 0 || lv > 3 || variant < 0 || variant > 3) return false;
        return markFace[lv] == mortiseFace[variant] && within(l, at - 0.021, at + L.P8[k] + 0.021);
      });
      if (variant == 1) turn = 2;
      else if (variant == 3) turn = 1;
      else if (variant == 2 && type == 3) turn = 1;
    } else if (code == 16) {
      if ((variant == 0 || variant == 1) && std::fabs(L.P4[k] - 0.09f) > 0.00001f) turn = 1;
    } else if (code == 7 || code == 71) {
      drop([&](int32_t l) { return within(l, at - 0.035, at + 0.035); });
      turn = variant == (code == 7 ? 2 : 3) ? 1 : 3;
    } else if (code == 17 || code == 18) {
      const double a = variant != 0 ? at - 0.25 : at, b = variant != 0 ? at : at + 0.25;
      drop([&](int32_t l) { return within(l, a - 0.01, b + 0.01); });
      if (code == 17) turn = L.P7[k] == 2 ? 1 : 3;
      else turn = L.P7[k] == 3 ? 0 : 2;
    } else if (code == 305) {
      drop([&](int32_t l) { return within(l, at - 0.01, at + L.P8[k] + 0.01); });
    }
  }
  return turn;
}

// The clamping of the machines that make a part only as it lies (types 2, 3 and 5): the first of
// the four positions about the axis that reaches every row, then further clampings for the rows
// that remain.
void OrientPart(int32_t hr, int32_t type, int32_t kind, int32_t turn) {
  auto& L = MachineProcessingList;
  const int32_t count = MachineProcessingCount;
  const float p3 = L.P3[hr], p5 = L.P5[hr];
  auto save = [&] {
    OpCode = 3, OpArg1 = static_cast<float>(hr);
    MachineProcessingListOps();
  };
  auto restore = [&] {
    MachineProcessingCount = count;
    OpCode = 4, OpArg1 = static_cast<float>(hr);
    MachineProcessingListOps();
    L.P3[hr] = p3, L.P5[hr] = p5;
  };
  auto attempt = [&](int32_t t) {
    WorkLong7 = 1;
    ReorientMachinePart(t, 1);
    return WorkLong7 < 2;
  };
  save();
  bool found = attempt(turn) || type == 5;
  if (!found) {
    int32_t order[3] = {1, 2, 3};
    for (int32_t& o : order)
      if (o == turn) o = 0;
    for (int32_t t : order) {
      restore();
      if (attempt(t)) {
        turn = t;
        found = true;
        break;
      }
    }
  }
  const bool rail = kind == 170 || kind == 171;
  if (kind == 10 || kind == 20 || kind == 30 || kind == 50) turn = 0;
  if (rail && p3 < p5 + 0.01f && (p3 < 0.08f || p5 > 0.12f)) turn = 0;
  restore();
  WorkLong7 = 1;
  ReorientMachinePart(turn, 1);
  if (WorkLong7 < 2 || type == 5) return;
  auto swap = [&] { std::swap(L.P3[hr], L.P5[hr]); };
  // A further clamping leaves rows when it raises WorkLong7.
  auto clamp = [&](int32_t k) {
    const int32_t before = WorkLong7;
    ReorientMachinePart(0, k);
    return WorkLong7 > before;
  };
  bool remain = clamp(2);
  if (remain) remain = clamp(3);
  else swap();
  if (remain) clamp(4);
  else swap();
  swap();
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
  auto& t = ElementTable;
  const int32_t h = a.Member;
  const int32_t kind = t.IsRef(h) ? t.Kind[h] : 0;
  const bool rail = t.IsRow(h + 2) && t.IsRef(t.Owner[h + 2]) && t.IsRow(t.Owner[h + 2] + 1) &&
                    t.Owner[t.Owner[h + 2] + 1] == h;
  if (SettingStrings[11] == "1") MergeLogHouseLaps(hr);
  int32_t turn = DropCoveredMarkings(hr, a.Type, rail ? 1 : 0);
  if (kind == 20 || kind == 30 || kind == 50 || a.Type == 5) turn = 0;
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
  if (kind == 10) turn = 0;
  // Square start and end cuts where the part has none ("Add StartEndCut90(ja:1)").
  if (SettingStrings[99] == "1") {
    OpArg9 = 11, OpArg1 = static_cast<float>(a.Number), OpArg2 = L.P10[hr], OpArg3 = L.P11[hr] + L.P10[hr];
    OpArg4 = static_cast<float>(hr);
    BuildMachineProcessingList();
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
  if (a.Type != 2 && a.Type != 3 && a.Type != 5) {
    for (int32_t r = hr + 1; r <= MachineProcessingCount; ++r)
      if (Live(r)) L.State[r] += 10;
  } else {
    OrientPart(hr, a.Type, kind, turn);
  }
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
