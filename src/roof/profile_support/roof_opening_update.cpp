#include "roof/profile_support/roof_opening_update.h"

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "roof/profile_support/profile_update.h"
#include "state/main_window_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace roof_opening_update {

bool IsRow(int64_t n) { return ElementTable.IsRef(n); }
bool Live(int32_t n) { return IsRow(n) && ElementTable.State[n] >= -2; }

// The profile's section line through reference row R (a drawing row: its y enters negated).
struct Section {
  double x0 = 0, y0 = 0, s = 0, c = 1;
  double Offset(double px, double py) const { return (px - x0) * c + (y0 - py) * s; }
  bool Across(int32_t r) const {
    const auto& t = ElementTable;
    return std::fabs((t.X1[r] - t.X2[r]) * c - (t.Y1[r] - t.Y2[r]) * s) < 0.001;
  }
};
Section SectionOf(int32_t R) {
  const auto& t = ElementTable;
  return {t.X1[R], -t.Y1[R], SinDeg(t.Angle[R]), CosDeg(t.Angle[R])};
}

// Profile x to offset from the base of reference row R (mirrored profiles count back from it).
struct ProfileBase {
  bool mirrored = false;
  double base = 0;
  double Offset(double x) const { return mirrored ? base - x : x - base; }
};
ProfileBase BaseOf(int32_t R) {
  const auto& t = ElementTable;
  ProfileBase b;
  if (!IsRow(int64_t{R} + 3)) return b;
  b.mirrored = t.X1[R + 2] != t.X1[R + 3];
  b.base = b.mirrored ? t.X2[R + 3] : t.X1[R + 3];
  return b;
}

bool IsMemberHead(int32_t n) { return IsRow(int64_t{n} + 1) && ElementTable.Kind[n + 1] == -1 && ElementTable.Kind[n] > 0; }

// A sub-row head: a row of kind -7 or above followed by a sub-row (kind below -7, SubCode 25 to 27).
bool IsSubRowHead(int32_t n) {
  const auto& t = ElementTable;
  if (!IsRow(int64_t{n} + 1) || t.Kind[n] < -7 || t.Kind[n + 1] >= -7) return false;
  const int32_t sc = t.SubCode[n + 1];
  return sc >= 25 && sc <= 27;
}

bool HoleLines(int32_t H) {
  const auto& t = ElementTable;
  if (!IsRow(int64_t{H} + 5)) return false;
  return t.Kind[H + 1] == 5 && t.Kind[H + 2] == 6 && t.Kind[H + 3] == 5 && t.Kind[H + 4] == 6;
}

// Moves the hole line L (with neighbours before and after) parallel onto the face at offset F.
void MoveLine(int32_t before, int32_t L, int32_t after, double F, const Section& sec) {
  const auto& t = ElementTable;
  if (!Live(L) || !sec.Across(L)) return;
  const double h = sec.Offset(t.X1[L], t.Y1[L]);
  WorkLong10 = before, WorkLong11 = L, WorkLong12 = after;
  OpCode = 13;
  OpArg1 = static_cast<float>((h - F) * -sec.c);
  OpArg2 = static_cast<float>((h - F) * sec.s);
  OpArg3 = 1;
  RoofProfileUpdateOps();
}

}  // namespace roof_opening_update

int32_t OpeningHoleBlockAfter(int32_t r) {
  using namespace roof_opening_update;
  const auto& t = ElementTable;
  if (!IsRow(r)) return 0;
  int32_t drawEnd = r - 1, memberEnd = r, subHead = 0;
  const int32_t newest = OverlayTable.MemberChainHead[2];
  for (int32_t n = r + 1; n <= newest && IsRow(n); ++n) {
    bool chained = false;
    if (t.Kind[n] >= 200) {
      if (t.Link[n] == drawEnd) drawEnd = n, chained = true;
    } else if (t.Link[n] == memberEnd || (subHead != 0 && t.Link[n] == subHead)) {
      memberEnd = n, chained = true;
    }
    if (IsSubRowHead(n)) subHead = n;
    if (!chained || t.Code[n] % 10 == 3) return n;
  }
  return 0;
}

OpeningScan ScanBackForOpening(int32_t q, int32_t headParam) {
  using namespace roof_opening_update;
  const auto& t = ElementTable;
  OpeningScan s;
  const int32_t tail = OverlayTable.MemberChainTail[2];
  int32_t memberEnd = q, drawEnd = 0;
  for (int32_t n = q; n >= 1 && n >= tail && IsRow(n); --n) {
    if (t.SubCode[n] >= 20 && t.SubCode[n] <= 29 && t.Kind[n] < -7) continue;
    if (t.Kind[n] == 272 && t.Param[n] == headParam) {
      s.Head = n;
      break;
    }
    if (IsMemberHead(n)) {
      if (t.Kind[n] != 10 || n < 10) break;
      const int32_t p = t.Param[n - 9];
      if (p < 1 || p > 4) break;
      if (p == 3 || p == 4) s.Trimmer = n, s.SideFlag = p == 3 ? 1 : 0;
      if (drawEnd == 0) drawEnd = n - 1;
    }
    if (t.Kind[n] >= 200) {
      if (n != drawEnd) break;
      drawEnd = t.Link[n];
    } else {
      if (n != memberEnd) break;
      memberEnd = t.Link[n];
    }
    if (n == tail) break;
  }
  return s;
}

void RelinkOpeningRafters(int32_t head, int32_t sideFlag, int32_t rowA, int32_t rowB, int32_t R, float x1, float y1,
                          float x2, float y2) {
  using namespace roof_opening_update;
  auto& t = ElementTable;
  const int32_t k1 = sideFlag == 1 ? 8 : 7, k2 = sideFlag == 1 ? 7 : 8;
  int32_t g = OverlayTable.MemberChainHead[2];
  const int32_t tail = OverlayTable.MemberChainTail[2];
  for (int64_t steps = 0; steps < t.Capacity && IsRow(g); ++steps) {
    const int32_t next = g == tail ? 0 : t.Link[g];
    if (g > 9 && t.Kind[g] == 10 && IsMemberHead(g) && t.Owner[g] == R && Live(g)) {
      const bool second = t.Param[g - 9] == 2;
      if (std::lround(t.X1[g - k2]) == head || (t.Param[g - k1] == 1 && second)) {
        const int32_t row = second ? g - k1 : g - k2;
        UndoSaveRecord(row);
        t.Owner[row] = second ? rowB : rowA;
        OpPoint1X = x1, OpPoint1Y = y1, OpPoint2X = x2, OpPoint2Y = y2;
        OpCode = 10;
        OpArg1 = static_cast<float>(R);
        OpArg2 = 2;
        OpArg3 = static_cast<float>(g);
              RoofProfileUpdateOps();
      }
    }
    if (next == 0 || next == g) break;
    g = next;
  }
}

bool OpeningFace(int32_t b, int32_t R, double& face, int32_t& sideFlag) {
  using namespace roof_opening_update;
  const auto& t = ElementTable;
  if (!IsRow(int64_t{b} + 5) || (t.Kind[b] != 131 && t.Kind[b] != 121)) return false;
  const int32_t f = t.Kind[b] == 131 ? b + 1 : b + 4;
  const ProfileBase pb = BaseOf(R);
  const float y = pb.mirrored ? t.Y1[f + 1] : t.Y2[f + 1];
  const bool second = std::fabs(t.Y2[f] - y) < 0.001f;
  face = pb.Offset(second ? t.X2[f] : t.X1[f]);
  sideFlag = second != pb.mirrored ? 1 : 0;
  return true;
}

void FollowDeletedOpening(int32_t b, int32_t r, double face, int32_t sideFlag) {
  using namespace roof_opening_update;
  const auto& t = ElementTable;
  const int32_t R = CurrentRefRecord;
  if (!IsRow(b) || !IsRow(r) || !IsRow(R)) return;
  const float x1 = t.X1[r], y1 = t.Y1[r], x2 = t.X2[r], y2 = t.Y2[r];
  const int32_t H = OpeningHoleBlockAfter(r);
  if (H == 0) return;
  const Section sec = SectionOf(R);
  int32_t from = H;
  if (HoleLines(H) && (t.Kind[H + 5] == 259 || t.Param[b + 1] == 130 || t.Param[b + 1] == 120)) {
    if (sideFlag == 0) MoveLine(H + 1, H + 2, H + 3, face, sec);
    else MoveLine(H + 3, H + 4, H + 1, face, sec);
    // The walk starts below the first neighbour of the moved line (the face edge move reuses the
    // work registers).
    from = (sideFlag == 0 ? H + 1 : H + 3) - 1;
  }
  const OpeningScan s = ScanBackForOpening(from, t.Kind[b] == 131 ? 298 : 297);
  if (s.Head == 0) return;
  RelinkOpeningRafters(s.Head, sideFlag, b, b, R, x1, y1, x2, y2);
}

void FollowMarkedOpeningMember(int32_t b, int32_t F) {
  using namespace roof_opening_update;
  const auto& t = ElementTable;
  const int32_t R = CurrentRefRecord;
  if (!IsRow(b) || !IsRow(int64_t{F} + 2) || !IsRow(R)) return;
  const int32_t marker = std::lround(t.Z2[F]);
  if (marker != 4711 && marker != 4712) return;
  double face = 0;
  int32_t sideFlag = 0;
  if (!OpeningFace(b, R, face, sideFlag)) return;
  const ProfileBase pb = BaseOf(R);
  const float y = pb.mirrored ? t.Y1[F + 2] : t.Y2[F + 2];
  const double fo = pb.Offset(std::fabs(t.Y2[F + 1] - y) < 0.001f ? t.X2[F + 1] : t.X1[F + 1]);
  const Section sec = SectionOf(R);
  const int32_t headParam = marker == 4711 ? 298 : 297;
  int32_t L = OverlayTable.MemberChainHead[2];
  const int32_t tail = OverlayTable.MemberChainTail[2];
  for (int64_t steps = 0; steps < t.Capacity && IsRow(L); ++steps) {
    const int32_t next = L == tail ? 0 : t.Link[L];
    if (t.Kind[L] == 6 && t.Owner[L] == R && Live(L) && t.SubCode[L] == 6 && t.Ref[L] == 31 && sec.Across(L) &&
        std::fabs(sec.Offset(t.X1[L], t.Y1[L]) - fo) < 0.001) {
      const OpeningScan s = ScanBackForOpening(L - 1, headParam);
      if (s.Head != 0) {
        auto meets = [&](int32_t o) {
          if (!IsRow(o)) return false;
          auto same = [](float ax, float ay, float bx, float by) {
            return std::fabs(ax - bx) < 0.001f && std::fabs(ay - by) < 0.001f;
          };
          return same(t.X1[L], t.Y1[L], t.X1[o], t.Y1[o]) || same(t.X1[L], t.Y1[L], t.X2[o], t.Y2[o]) ||
                 same(t.X2[L], t.Y2[L], t.X1[o], t.Y1[o]) || same(t.X2[L], t.Y2[L], t.X2[o], t.Y2[o]);
        };
        MoveLine(L - 1, L, meets(L + 1) ? L + 1 : L - 3, face, sec);
        RelinkOpeningRafters(s.Head, sideFlag, b, b, R, t.X1[L], t.Y1[L], t.X2[L], t.Y2[L]);
      }
    }
    if (next == 0 || next == L) break;
    L = next;
  }
}

}  // namespace vovida
