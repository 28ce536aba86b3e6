#include "model/member_index.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"

namespace vovida {

namespace member_index_detail {

constexpr double kCell = 2.0;          // metres
constexpr int64_t kMostCells = 64;     // a larger box goes into the list of large boxes
constexpr int32_t kOverlay = 2;        // the floor plan

struct Entry {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool head = false, large = false;
};

struct Index {
  bool valid = false;
  int32_t tail = 0, count = 0;
  // The newest row read, with the values it was read with, to know it again.
  int32_t newest = 0, newestLink = 0, newestKind = 0;
  float newestValues[5] = {};
  int64_t nextRank = 1;
  std::vector<int64_t> rank;  // per row: 0 not in the chain, else its place (higher: newer)
  std::vector<Entry> entries;
  std::unordered_map<int64_t, std::vector<int32_t>> cells;
  std::vector<int32_t> large;
  // Rows saved for undo in the running edit step: a command saves rows before it changes them,
  // but may ask for members between the two, so they are watched until the step ends.
  struct Watched {
    int64_t row;
    float values[6];
    int32_t kind;
  };
  std::vector<Watched> watched;
  std::vector<uint8_t> watching;  // per row
  std::vector<int32_t> stamp;
  int32_t query = 0;
};
Index& TheIndex() {
  static Index index;
  return index;
}

template <class T>
void Fit(std::vector<T>& v, int64_t row) {
  if (static_cast<int64_t>(v.size()) <= row) v.resize(static_cast<size_t>(std::max<int64_t>(row + 1, 2 * static_cast<int64_t>(v.size()))));
}

bool IsHead(int32_t h) {
  const auto& t = ElementTable;
  return t.IsRef(h) && t.IsRow(static_cast<int64_t>(h) + 1) && t.Kind[h + 1] == -1;
}

int64_t CellOf(double v) { return static_cast<int64_t>(std::floor(v / kCell)); }
int64_t CellKey(int64_t cx, int64_t cy) { return static_cast<int64_t>((static_cast<uint64_t>(cx) << 32) ^ static_cast<uint32_t>(cy)); }
bool CellsFit(double x0, double y0, double x1, double y1) {
  const double w = std::floor(x1 / kCell) - std::floor(x0 / kCell) + 1, h = std::floor(y1 / kCell) - std::floor(y0 / kCell) + 1;
  return std::isfinite(w) && std::isfinite(h) && w * h <= static_cast<double>(kMostCells) && std::fabs(x0) < 1e15 &&
         std::fabs(y0) < 1e15 && std::fabs(x1) < 1e15 && std::fabs(y1) < 1e15;
}

// The box of head h (see the header): its two long edges and the rectangle that its axis and its
// second edge span in its own direction, widened so that it holds that rectangle for every
// direction within a degree of it, and a little more.
void BoxOf(int32_t h, Entry& e) {
  const auto& t = ElementTable;
  double px[4], py[4];
  int n = 0;
  auto add = [&](double x, double y) { px[n] = x, py[n] = y, ++n; };
  add(t.X1[h], t.Y1[h]);
  add(t.X2[h], t.Y2[h]);
  const bool second = t.IsRow(static_cast<int64_t>(h) + 2);
  if (second) {
    add(t.X1[h + 2], t.Y1[h + 2]);
    add(t.X2[h + 2], t.Y2[h + 2]);
  }
  double x0 = px[0], y0 = py[0], x1 = px[0], y1 = py[0];
  auto take = [&](double x, double y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  };
  for (int i = 1; i < n; ++i) take(px[i], py[i]);
  const double a = -static_cast<double>(t.Angle[h]) * M_PI / 180;
  const double ux = std::cos(a), uy = std::sin(a), sx = uy, sy = -ux;
  auto along = [&](int i) { return ux * px[i] + uy * py[i]; };
  auto across = [&](int i) { return sx * px[i] + sy * py[i]; };
  const double b0 = std::min(along(0), along(1)), b1 = std::max(along(0), along(1));
  const int c2 = second ? 3 : 1;
  const double c0 = std::min(across(0), across(c2)), c1 = std::max(across(0), across(c2));
  for (double b : {b0, b1})
    for (double c : {c0, c1}) take(b * ux + c * sx, b * uy + c * sy);
  const double pad = 0.05 * std::hypot(x1 - x0, y1 - y0) + 0.02;
  e.x0 = static_cast<float>(x0 - pad), e.y0 = static_cast<float>(y0 - pad);
  e.x1 = static_cast<float>(x1 + pad), e.y1 = static_cast<float>(y1 + pad);
  // A float box rounds inwards by at most half a unit of the last place: widen by one more.
  e.x0 = std::nextafter(e.x0, -INFINITY), e.y0 = std::nextafter(e.y0, -INFINITY);
  e.x1 = std::nextafter(e.x1, INFINITY), e.y1 = std::nextafter(e.y1, INFINITY);
}

template <class Visit>
void ForCells(const Entry& e, Visit visit) {
  for (int64_t cx = CellOf(e.x0); cx <= CellOf(e.x1); ++cx)
    for (int64_t cy = CellOf(e.y0); cy <= CellOf(e.y1); ++cy) visit(CellKey(cx, cy));
}

void Remove(Index& ix, int32_t h) {
  if (h >= static_cast<int32_t>(ix.entries.size()) || !ix.entries[h].head) return;
  Entry& e = ix.entries[h];
  auto drop = [h](std::vector<int32_t>& v) {
    auto it = std::find(v.begin(), v.end(), h);
    if (it != v.end()) {
      *it = v.back();
      v.pop_back();
    }
  };
  if (e.large)
    drop(ix.large);
  else
    ForCells(e, [&](int64_t key) {
      auto it = ix.cells.find(key);
      if (it != ix.cells.end()) drop(it->second);
    });
  e.head = false;
}

// Reads row h again: its entry if it is a head now.
void Read(Index& ix, int32_t h) {
  Remove(ix, h);
  if (!IsHead(h)) return;
  Fit(ix.entries, h);
  Entry& e = ix.entries[h];
  BoxOf(h, e);
  e.head = true;
  e.large = !CellsFit(e.x0, e.y0, e.x1, e.y1);
  if (e.large)
    ix.large.push_back(h);
  else
    ForCells(e, [&](int64_t key) { ix.cells[key].push_back(h); });
}

// The values of a row that the entries read (points, angle, kind).
void Values(int64_t r, float (&v)[6], int32_t& kind) {
  const auto& t = ElementTable;
  const float values[6] = {t.X1[r], t.Y1[r], t.X2[r], t.Y2[r], t.Angle[r], 0};
  std::copy(values, values + 6, v);
  kind = t.Kind[r];
}

void RememberNewest(Index& ix) {
  const auto& t = ElementTable;
  const int32_t r = OverlayTable.MemberChainHead[kOverlay];
  ix.newest = r;
  ix.newestLink = t.IsRef(r) ? t.Link[r] : 0;
  ix.newestKind = t.IsRef(r) ? t.Kind[r] : 0;
  if (t.IsRef(r)) {
    const float v[5] = {t.X1[r], t.Y1[r], t.X2[r], t.Y2[r], t.Angle[r]};
    std::copy(v, v + 5, ix.newestValues);
  }
  ix.tail = OverlayTable.MemberChainTail[kOverlay];
  ix.count = ElementTable.Count;
}

bool SameNewest(const Index& ix, int32_t r) {
  const auto& t = ElementTable;
  if (r != ix.newest || !t.IsRef(r) || t.Link[r] != ix.newestLink || t.Kind[r] != ix.newestKind) return false;
  const float v[5] = {t.X1[r], t.Y1[r], t.X2[r], t.Y2[r], t.Angle[r]};
  return std::equal(v, v + 5, ix.newestValues);
}

void Rebuild(Index& ix) {
  ix.cells.clear();
  ix.large.clear();
  std::fill(ix.rank.begin(), ix.rank.end(), 0);
  for (Entry& e : ix.entries) e.head = false;
  for (const auto& w : ix.watched) ix.watching[w.row] = 0;
  ix.watched.clear();
  std::vector<int32_t> rows;
  if (OverlayTable.MemberChainTail[kOverlay] != 0)
    WalkChain(OverlayTable.MemberChainHead[kOverlay], OverlayTable.MemberChainTail[kOverlay], [&](int32_t r) {
      rows.push_back(r);
      return true;
    });
  ix.nextRank = 1;
  for (size_t i = rows.size(); i-- > 0;) {
    const int32_t r = rows[i];
    Fit(ix.rank, r);
    ix.rank[r] = ix.nextRank++;  // a row the walk passes twice keeps the place it is first met at
    Read(ix, r);
  }
  ix.valid = true;
  RememberNewest(ix);
}

// Brings the index up to the table: rows dropped above the count, rows appended to the chain, rows
// changed in place.
void Follow(Index& ix) {
  const auto& t = ElementTable;
  if (!ix.valid || OverlayTable.MemberChainTail[kOverlay] != ix.tail) return Rebuild(ix);
  if (t.Count < ix.count) {
    // Rows above the count are gone; their numbers may come back with other rows.
    for (int64_t r = t.Count + 1; r < static_cast<int64_t>(ix.rank.size()) && r <= ix.count; ++r)
      if (ix.rank[r] != 0) {
        Remove(ix, static_cast<int32_t>(r));
        ix.rank[r] = 0;
      }
  }
  // New rows: from the chain's newest row down to the newest row read before.
  std::vector<int32_t> fresh;
  bool met = false;
  if (OverlayTable.MemberChainTail[kOverlay] != 0)
    WalkChain(OverlayTable.MemberChainHead[kOverlay], OverlayTable.MemberChainTail[kOverlay], [&](int32_t r) {
      if (SameNewest(ix, r)) return !(met = true);
      fresh.push_back(r);
      return true;
    });
  if (!met && ix.newest != 0) return Rebuild(ix);  // the chain no longer leads to what was read
  for (size_t i = fresh.size(); i-- > 0;) {
    const int32_t r = fresh[i];
    Fit(ix.rank, r);
    ix.rank[r] = ix.nextRank++;
  }
  // A head depends on its rows h, h + 1 and h + 2: every row read anew reads the heads before it
  // again too.
  auto readAround = [&](int64_t r) {
    for (int64_t h = r - 2; h <= r; ++h)
      if (h >= 1 && h < static_cast<int64_t>(ix.rank.size()) && ix.rank[h] != 0) Read(ix, static_cast<int32_t>(h));
  };
  for (int32_t r : fresh) readAround(r);
  for (auto& w : ix.watched) {
    float v[6];
    int32_t kind;
    Values(w.row, v, kind);
    if (kind == w.kind && std::equal(v, v + 6, w.values)) continue;
    std::copy(v, v + 6, w.values);
    w.kind = kind;
    readAround(w.row);
  }
  if (UndoChangeCount == 0) {  // the step has ended
    for (const auto& w : ix.watched) ix.watching[w.row] = 0;
    ix.watched.clear();
  }
  RememberNewest(ix);
}

}  // namespace member_index_detail

void MembersNear(double x0, double y0, double x1, double y1, std::vector<int32_t>& heads) {
  using namespace member_index_detail;
  Index& ix = TheIndex();
  Follow(ix);
  heads.clear();
  if (++ix.query == INT32_MAX) {
    ix.query = 1;
    std::fill(ix.stamp.begin(), ix.stamp.end(), 0);
  }
  auto consider = [&](int32_t h) {
    Fit(ix.stamp, h);
    if (ix.stamp[h] == ix.query) return;
    ix.stamp[h] = ix.query;
    const Entry& e = ix.entries[h];
    if (e.x0 <= x1 && x0 <= e.x1 && e.y0 <= y1 && y0 <= e.y1) heads.push_back(h);
    else if (e.large && !(e.x0 <= e.x1 && e.y0 <= e.y1)) heads.push_back(h);  // a box that is no number
  };
  for (int32_t h : ix.large) consider(h);
  Entry q;
  q.x0 = static_cast<float>(x0), q.y0 = static_cast<float>(y0), q.x1 = static_cast<float>(x1), q.y1 = static_cast<float>(y1);
  if (CellsFit(x0, y0, x1, y1)) {
    ForCells(q, [&](int64_t key) {
      auto it = ix.cells.find(key);
      if (it == ix.cells.end()) return;
      for (int32_t h : it->second) consider(h);
    });
  } else {
    for (size_t h = 0; h < ix.entries.size(); ++h)
      if (ix.entries[h].head) consider(static_cast<int32_t>(h));
  }
  std::sort(heads.begin(), heads.end(), [&](int32_t a, int32_t b) { return ix.rank[a] > ix.rank[b]; });
}

void MemberIndexRowChanging(int64_t n) {
  using namespace member_index_detail;
  auto& ix = TheIndex();
  if (ChangingRowLog != nullptr && n >= 1 && n <= INT32_MAX) ChangingRowLog->push_back(static_cast<int32_t>(n));
  if (!ix.valid || n < 1 || n >= static_cast<int64_t>(ix.rank.size())) return;
  Fit(ix.watching, n);
  if (ix.watching[n]) return;
  ix.watching[n] = 1;
  Index::Watched w{n, {}, 0};
  // Values that cannot be equal to any: the row is read again at the next question.
  std::fill(w.values, w.values + 6, NAN);
  ix.watched.push_back(w);
}

void InvalidateMemberIndex() {
  member_index_detail::TheIndex().valid = false;
  if (ChangingRowLog != nullptr) ChangingRowLog->push_back(0);
}

void MemberIndexRowsWritten() {
  using namespace member_index_detail;
  Index& ix = TheIndex();
  if (!ix.valid || ix.watched.empty()) return;
  Follow(ix);
  for (const auto& w : ix.watched) ix.watching[w.row] = 0;
  ix.watched.clear();
}

int32_t FirstStaleMemberEntry() {
  using namespace member_index_detail;
  Index& ix = TheIndex();
  Follow(ix);
  for (size_t h = 0; h < ix.entries.size(); ++h) {
    const Entry& held = ix.entries[h];
    if (!held.head || !IsHead(static_cast<int32_t>(h))) continue;
    Entry now;
    BoxOf(static_cast<int32_t>(h), now);
    if (now.x0 != held.x0 || now.y0 != held.y0 || now.x1 != held.x1 || now.y1 != held.y1) return static_cast<int32_t>(h);
  }
  return 0;
}

void ResetMemberIndexState() {
  auto& ix = member_index_detail::TheIndex();
  ix = member_index_detail::Index{};
  MemberIndexCheck = false;
  MemberIndexMismatches = 0;
}

}  // namespace vovida
