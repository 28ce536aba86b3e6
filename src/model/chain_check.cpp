#include "model/chain_check.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "model/element_table.h"
#include "model/member_index.h"
#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {
namespace chain_check_detail {

struct ChainEnds {
  int32_t Start = 0;  // the newest row, where walks begin
  int32_t End = 0;    // the oldest row
  int32_t Low = 0, High = 0;  // the chain's range
};

ChainEnds EndsOf(int32_t v, ChainSort sort) {
  const auto& o = OverlayTable;
  ChainEnds e;
  if (!OverlayTableColumns::IsOverlay(v)) return e;
  if (sort == ChainSort::Drawing) {
    e.Start = o.LineChainLast[v];
    e.End = o.LineChainFirst[v];
    e.Low = o.LineChainFirst[v];
    e.High = o.LineChainLast[v];
  } else {
    e.Start = o.MemberChainHead[v];
    e.End = o.MemberChainTail[v];
    e.Low = o.MemberChainTail[v];
    e.High = o.MemberChainHead[v];
  }
  return e;
}

// Drawing rows: kinds of 200 and more, or 0 and less. The member chain counts every row of kind
// 199 or less (member heads and their edge rows), so its other sort is a row of kind 200 or more.
bool OfSort(int32_t row, ChainSort sort) {
  const int32_t kind = ElementTable.Kind[row];
  if (sort == ChainSort::Drawing) return kind >= 200 || kind <= 0;
  return kind <= 199;
}
bool OtherSort(int32_t row, ChainSort sort) {
  const int32_t kind = ElementTable.Kind[row];
  if (sort == ChainSort::Drawing) return kind >= 1 && kind <= 199;
  return kind >= 200;
}

bool InTable(int64_t row) { return row >= 1 && row <= ElementTable.Count && row <= ElementTable.Capacity; }

bool Walk(const ChainEnds& e, ChainSort sort, bool strict) {
  if (e.Start == 0 && e.End == 0) return true;
  const auto& t = ElementTable;
  int32_t row = e.Start;
  if (!InTable(row)) return false;
  const int64_t span = static_cast<int64_t>(e.High) - e.Low + 1;
  int64_t counted = 0;
  for (int64_t steps = 0; steps < t.Capacity; ++steps) {
    if (strict && OtherSort(row, sort)) return false;
    if (OfSort(row, sort)) ++counted;
    if (row == e.End) return counted <= span;
    const int32_t next = t.Link[row];
    if (!InTable(next) || next < e.Low || next > e.High) return false;
    row = next;
  }
  return false;
}

// The overlays named by the live profile marks of the floor plan's project rows (overlay 1's
// drawing chain), first of a run of marks only, 2 < v < 111.
std::vector<int32_t> ProfileMarkOverlays() {
  const auto& t = ElementTable;
  std::vector<char> flagged(111, 0);
  int32_t row = OverlayTable.LineChainLast[1];
  const int32_t end = OverlayTable.LineChainFirst[1];
  for (int64_t steps = 0; steps < t.Capacity && t.IsRef(row); ++steps) {
    if (row > 3 && t.State[row] >= -2 && t.Kind[row] == 231 && t.Kind[row - 1] != 231) {
      const double v = t.Z1[row];
      if (v > 2 && v < 111) flagged[static_cast<std::size_t>(v)] = 1;
    }
    if (row == end) break;
    const int32_t next = t.Link[row];
    if (next == row) break;
    row = next;
  }
  std::vector<int32_t> out;
  for (int32_t v = 3; v < 111; ++v)
    if (flagged[v]) out.push_back(v);
  return out;
}

// Rebuilds a broken chain from first row F to last row L out of the rows still marked 1 in
// ElementTable.Mark: the intact newest part from L down is joined to the oldest part rebuilt
// forwards from F.
void Relink(int32_t f, int32_t l, ChainSort sort) {
  auto& t = ElementTable;
  const int32_t count = std::min(t.Count, t.Capacity);
  auto valid = [&](int64_t r) { return r >= 1 && r <= count && r >= f && r <= l && OfSort(static_cast<int32_t>(r), sort); };
  if (f < 1 || l < f || f > count) return;
  const int32_t top = std::min(l, count);
  // The free rows by the row they link to, each list ascending, so that the highest free row
  // linking to a row is found without scanning the range again.
  std::unordered_map<int32_t, std::vector<int32_t>> byTarget;
  for (int32_t r = f; r <= top; ++r)
    if (t.Mark[r] == 1 && valid(r)) byTarget[t.Link[r]].push_back(r);
  // Forward pass.
  int32_t cur = f;
  for (int32_t r = sort == ChainSort::Member ? f : f + 1; r <= top; ++r) {
    if (t.Mark[r] != 1 || t.Link[r] != cur) continue;
    if (!valid(r)) break;
    auto& candidates = byTarget[cur];
    while (!candidates.empty() && t.Mark[candidates.back()] != 1) candidates.pop_back();
    if (candidates.empty() || candidates.back() < r) continue;
    cur = candidates.back();
    candidates.pop_back();
    t.Mark[cur] = 2;
  }
  // Backward pass over the intact newest part.
  int32_t p = l, row = l;
  for (int64_t steps = 0; steps < t.Capacity; ++steps) {
    if (!valid(row) || t.Mark[row] == 0) break;
    p = row;
    if (row == f) break;
    row = t.Link[row];
  }
  if (t.IsRef(p)) t.Link[p] = cur;
}

void MarkAll(int32_t value) {
  auto& t = ElementTable;
  std::fill(t.Mark.begin(), t.Mark.end(), value);
}

// Keeps the rows of an intact chain of overlay v out of the relinking.
void KeepOut(int32_t v, ChainSort sort) {
  const ChainEnds e = EndsOf(v, sort);
  if (e.Start <= 0 || e.End <= 0 || !Walk(e, sort, true)) return;
  auto& t = ElementTable;
  int32_t row = e.Start;
  for (int64_t steps = 0; steps < t.Capacity && InTable(row); ++steps) {
    t.Mark[row] = 0;
    if (row == e.End) break;
    row = t.Link[row];
  }
}

}  // namespace chain_check_detail

bool ChainIntact(int32_t overlay, ChainSort sort, bool strict) {
  using namespace chain_check_detail;
  return Walk(EndsOf(overlay, sort), sort, strict);
}

void CheckDrawingChains() {
  using namespace chain_check_detail;
  OpArg1 = 0;
  const int32_t v = CurrentOverlay;
  bool broken = !ChainIntact(v, ChainSort::Drawing, false) || !ChainIntact(v, ChainSort::Member, false);
  if (!broken) {
    for (int32_t o : ProfileMarkOverlays()) {
      if (!ChainIntact(o, ChainSort::Drawing, false) || !ChainIntact(o, ChainSort::Member, false)) {
        broken = true;
        break;
      }
    }
  }
  if (broken) OpArg1 = 1;
}

void RepairRecordChains() {
  using namespace chain_check_detail;
  InvalidateMemberIndex();
  auto& t = ElementTable;
  auto& o = OverlayTable;
  const int32_t v = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(v)) return;
  // The project rows of the floor plan first.
  if (v == 2 && !ChainIntact(1, ChainSort::Drawing, true)) {
    MarkAll(1);
    Relink(o.LineChainFirst[1], o.LineChainLast[1], ChainSort::Drawing);
  }
  const bool drawingIntact = ChainIntact(v, ChainSort::Drawing, false);
  const bool memberIntact = ChainIntact(v, ChainSort::Member, true);
  if (drawingIntact && memberIntact) return;

  MarkAll(1);
  std::vector<char> flagged(169, 0);
  {
    int32_t row = o.LineChainLast[1];
    const int32_t end = o.LineChainFirst[1];
    for (int64_t steps = 0; steps < t.Capacity && t.IsRef(row); ++steps) {
      const bool live = t.State[row] >= -2;
      int32_t n = 0;
      const bool wall = t.Kind[row] == 246 && row + 1 <= t.Capacity && t.Kind[row + 1] == 232;
      if (live && (wall || t.Kind[row] == 231) && t.Z1[row] > 0) {
        const double z = VbRound(t.Z1[row]);
        n = z >= 1 && z <= 168 ? static_cast<int32_t>(z) : 0;
      }
      if (n > 0) flagged[static_cast<std::size_t>(n)] = 1;
      if (row == end) break;
      const int32_t next = t.Link[row];
      if (next == row) break;
      row = next;
    }
  }
  for (int32_t k = 1; k <= 168; ++k) {
    if (!flagged[static_cast<std::size_t>(k)]) continue;
    if ((drawingIntact || k != v) && o.LineChainFirst[k] > 0 && o.LineChainLast[k] > 0)
      KeepOut(k, ChainSort::Drawing);
    if ((memberIntact || k != v) && o.MemberChainHead[k] > 0 && o.MemberChainTail[k] > 0)
      KeepOut(k, ChainSort::Member);
  }
  if (!drawingIntact)
    Relink(o.LineChainFirst[v], o.LineChainLast[v], ChainSort::Drawing);
  else
    Relink(o.MemberChainTail[v], o.MemberChainHead[v], ChainSort::Member);
  t.Count = std::max({t.Count, std::min(o.LineChainLast[v], t.Capacity), std::min(o.MemberChainHead[v], t.Capacity)});
}

}  // namespace vovida
