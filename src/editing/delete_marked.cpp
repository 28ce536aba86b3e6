#include "editing/delete_marked.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "base/param_block.h"
#include "drawing/redraw.h"
#include "editing/element_dimensions.h"
#include "editing/upcalls.h"
#include "geometry/annotation_follow.h"
#include "geometry/processing_between_members.h"
#include "geometry/processing_records.h"
#include "geometry/upcalls.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "model/zone_rows.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "state/selection.h"
#include "state/view_definitions.h"

namespace vovida {
namespace delete_marked {
using namespace ElementKind;

auto& T() { return ElementTable; }

bool Row(int64_t n) { return n >= 1 && n <= ElementTable.Capacity; }
int32_t KindAt(int64_t n) { return Row(n) ? ElementTable.Kind[n] : 0; }

// Saves row n for undo and marks it deleted; clear also empties its kind.
void Remove(int64_t n, bool clear = false) {
  if (!Row(n)) return;
  UndoSaveRecord(n);
  ElementTable.State[n] = StateDeleted;
  if (clear) ElementTable.Kind[n] = 0;
}

void RemoveRange(int64_t a, int64_t b, bool clear = false) {
  for (int64_t n = std::max<int64_t>(a, 1); n <= b; ++n) Remove(n, clear);
}

// The answers of one call.
struct CallState {
  int32_t WallLineAnswer = 0;  // 0 not asked, 1 confirmed, 2 refused
  bool MarkWarningShown = false;
  bool OutlineRefusalShown = false;
  bool BoardsChanged = false;
  int32_t LastElementHead = 0;  // the ceiling or roof element last asked for
  bool RegenerateView = false;  // the element view is to be regenerated at the end
};

void ProcessingDelete(int32_t r) {
  OpCode = 4;
  OpArg1 = static_cast<float>(r);
  OpArg2 = 1;
  ProcessingRecordOps();
}

bool BelongsTo(int32_t x, int32_t h) { return Row(x) && ElementTable.Kind[x] + x == h; }

// Follows a side chain of head h from start through Owner (or Param), at most limit rows.
void WalkSideChain(int32_t h, int32_t start, int32_t limit, bool viaParam, bool rangeFromHead) {
  auto& t = T();
  int32_t row = start;
  for (int32_t step = 0; step < limit && row > 0 && BelongsTo(row, h); ++step) {
    EditRangeLast = rangeFromHead ? h : row;
    EditRangeFirst = row;
    int32_t r = row;
    UpdateAttachedAnnotations(r, 0, 0, 0);
    Remove(row);
    int32_t& link = viaParam ? t.Param[row] : t.Owner[row];
    const int32_t next = link;
    link = 0;  // saved with the row above
    row = next;
  }
}

// The processing chain of head h, at most limit rows; true when processing rows (kind 275) went.
bool WalkProcessingChain(int32_t h, int32_t limit, bool pairs) {
  auto& t = T();
  bool processing = false;
  int32_t row = t.Owner[h + 6];
  for (int32_t step = 0; step < limit && Row(row) && t.Kind[row] >= 258 && row != h; ++step) {
    const int32_t next = t.Ref[row];
    if (t.Kind[row] == Processing2) {
      ProcessingDelete(row);
      processing = true;
    }
    if (pairs && Row(row + 1)) {
      const bool p258 = t.Kind[row] == 258 && t.Kind[row + 1] == 262 &&
                        std::fabs(t.X1[row] - t.X1[row + 1]) < 0.001f && std::fabs(t.Y1[row] - t.Y1[row + 1]) < 0.001f;
      const bool p263 = t.Kind[row] == 263 && t.Kind[row + 1] == 264;
      if (p258 || p263) Remove(row + 1);
    }
    Remove(row);
    row = next;
  }
  return processing;
}

void RemoveTextBlock(int32_t n) {
  if (Row(n) && ElementTable.Kind[n] == TextBlockHead) Remove(n);
}

// The outer wall line n (kind 2): held by a profile mark, asked for once per call.
void DeleteWallLine(int32_t n, CallState& s) {
  auto& t = T();
  const int32_t o = t.Owner[n];
  if (o > 3 && Row(o) && t.Kind[o] == ProfileMark && IsLiveState(t.State[o]) &&
      static_cast<int64_t>(t.Z2[o]) == n) {
    if (!s.MarkWarningShown) {
      platform::MsgBox(UiText[423], platform::MbWarning, UiText[54]);
      s.MarkWarningShown = true;
    }
    return;
  }
  if (s.WallLineAnswer == 0)
    s.WallLineAnswer =
        platform::MsgBox(UiText[424], platform::MbYesNo | platform::MbQuestion, UiText[54]) == platform::MbResultYes ? 1 : 2;
  if (s.WallLineAnswer != 1) return;
  Remove(n);
  if (o < 1 || o > t.Capacity - 1) return;
  // Boards that stand on the line go with it.
  int32_t q = OverlayTable.LineChainLast[2];
  const int32_t stop = OverlayTable.LineChainFirst[2];
  for (int32_t step = 0; step < t.Capacity && Row(q); ++step) {
    if (t.Kind[q] == 280 && IsLiveState(t.State[q]) && t.Param[q] == n) Remove(q);
    if (q == stop || t.Link[q] == q) break;
    q = t.Link[q];
  }
}

void DeleteCeilingElement(int32_t c);
void DeleteProfileMemberGroup(int32_t g, CallState& s);

// One row n of a plain record range.
void DeleteRangeRow(int32_t n, CallState& s) {
  auto& t = T();
  if (t.State[n] < -2) return;
  const int32_t kind = t.Kind[n];
  if (kind == 117) {
    const int32_t o = t.Owner[n];
    const bool isProtected = o > 1 && Row(o - 1) && t.Param[o - 1] == 50 && PlanMode == 20 &&
                             SettingsMatrix(6, 26) != 1;
    if (isProtected) {
      if (!s.OutlineRefusalShown) {
        platform::MsgBox(UiText[4620], platform::MbWarning, UiText[4621]);
        s.OutlineRefusalShown = true;
      }
    } else {
      Remove(n);  // the face's own outline rebuild comes with the element surfaces
    }
  } else if (kind == 118) {
    if (std::nearbyint(t.Ref[n] / 10.0) == 3) {
      CollectPolygonFromRows(n, 118, 118, 118, 118, t.Owner[n], t.SubCode[n], CurrentOverlay);
      for (int32_t k = 1; k <= FaceCount && k < static_cast<int32_t>(SurfaceIndex.size()); ++k) Remove(SurfaceIndex[k]);
    } else if (OverlayTableColumns::IsOverlay(CurrentOverlay)) {
      int32_t q = OverlayTable.MemberChainHead[CurrentOverlay];
      const int32_t stop = OverlayTable.MemberChainTail[CurrentOverlay];
      for (int32_t step = 0; step < t.Capacity && Row(q); ++step) {
        if (t.Kind[q] == 118 && IsLiveState(t.State[q]) && t.Owner[q] == t.Owner[n]) {
          Remove(q);
          if (KindAt(q - 1) == 272 && KindAt(q - 2) == 272 && KindAt(q - 3) == 255 && KindAt(q - 4) == Dimension)
            RemoveRange(q - 5, q - 3);
        }
        if (q == stop || t.Link[q] == q) break;
        q = t.Link[q];
      }
    }
  } else if (kind == 2) {
    DeleteWallLine(n, s);
  } else {
    UndoSaveRecord(n);
    const int32_t o = t.Owner[n];
    if (o > 3 && Row(o)) {
      if (PlanMode == 10 && kind == 1 && (t.Kind[o] == 261 || t.Kind[o] == 265)) Remove(o);
      if (PlanMode == 1 && kind == CeilingElement && KindAt(n - 1) == 247) {
        const bool ceiling = Row(n + 1) && t.Angle[n + 1] == 1;
        const int answer = platform::MsgBox(UiText[ceiling ? 4622 : 4624], platform::MbOkCancel,
                                            UiText[ceiling ? 4623 : 4625]);
        s.LastElementHead = n;
        if (answer != platform::MbResultOk) return;  // the head stays
        DeleteCeilingElement(n);
      }
      if (o < t.Capacity && t.Kind[o] == Processing2) {
        ProcessingDelete(o);
        Remove(o);
      }
    }
    if (!(kind == ProfileMark && PlanMode == 10)) t.State[n] = StateDeleted;
  }
  // A row of a polyline segment takes its segment of four rows with it.
  if (kind == Arc && t.Angle[n] == 0 && (t.X2[n] == 116 || t.X2[n] == 117)) {
    int32_t start = n;
    for (int32_t k = 3; k >= 0; --k)
      if (Row(n - k) && t.X2[n - k] == 116) {
        start = n - k;
        break;
      }
    RemoveRange(start, start + 3);
    PolylinesChanged = 1;
  }
  // The fourth row of a profile member group.
  if (KindAt(n - 3) == MemberHead && KindAt(n - 2) == MemberHead2) DeleteProfileMemberGroup(n - 3, s);
}


// Empties the element view of overlay k (its entry saved first).
void EmptyOverlay(int64_t k) {
  if (!OverlayTableColumns::IsOverlay(k)) return;
  UndoSaveRecord(static_cast<int64_t>(ElementTable.Capacity) + k);
  auto& o = OverlayTable;
  o.MemberChainTail[k] = o.MemberChainHead[k] = o.MemberChainAnchor[k] = 0;
  o.LineChainFirst[k] = o.LineChainLast[k] = o.LineChainAnchor[k] = 0;
}

bool IsRailBeamBracePost(int32_t kind) {
  return kind == 171 || kind == 170 || kind == ElementKind::Beam || kind == ElementKind::Brace ||
         kind == ElementKind::Post;
}

// A part member q of an element (rows q - 4 to q + 7), its outline chain 3 and, for rails, beams,
// braces and posts, its processing chain.
void DeletePartMember(int32_t q, bool clear, int32_t outlineLimit, int32_t processingLimit) {
  RemoveRange(q - 4, q + 7, clear);
  auto& t = ElementTable;
  int32_t row = t.Owner[q + 5];
  for (int32_t step = 0; step < outlineLimit && row > 0 && BelongsTo(row, q); ++step) {
    Remove(row);
    const int32_t next = t.Owner[row];
    t.Owner[row] = 0;
    row = next;
  }
  if (processingLimit > 0) WalkProcessingChain(q, processingLimit, false);
}

// The wall element of head h (kind 145 followed by an edge row).
void DeleteWallElement(int32_t h) {
  auto& t = ElementTable;
  EditRangeFirst = h - 9;
  EditRangeLast = h;
  int32_t a = h - 9, b = h;
  UpdateAttachedAnnotations(a, 0, 0, 0);
  UpdateAttachedAnnotations(b, 0, 0, 0);
  if (h - 2 > 0) {
    const int64_t view = static_cast<int64_t>(t.Z1[h - 2]);
    if (view > 0) EmptyOverlay(view);
  }
  auto earlier = [&](int32_t r) { return KindAt(r) == ElementKind::MemberHead && t.Owner[r] + 2 == h; };
  int32_t first = h - 9;
  if (earlier(h - 29)) first = earlier(h - 45) ? h - 45 : h - 29;
  RemoveRange(first, h + 8, true);
  // The layouts of the element's faces in the floor plan. Saved for undo like every other change,
  // so that undo brings the faces back as they were.
  WalkChain(OverlayTable.LineChainLast[2], OverlayTable.LineChainFirst[2], [&](int32_t q) {
    if (q > 4 && t.Kind[q] == 279 && t.Kind[q - 1] == 272 && t.Owner[q] + 2 == h && t.SubCode[q] > 0) {
      const int32_t code = t.Param[q - 1];
      if (code == 51 || code == 52 || code == 53) {
        UndoSaveRecord(q);
        t.SubCode[q] = -3;
      }
    }
    return true;
  });
  // The element's parts in the floor plan's member chain.
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t q) {
    const int32_t kind = t.Kind[q];
    const bool head = KindAt(q + 1) == ElementKind::MemberEdge1;
    if (kind == ElementKind::MemberHead && KindAt(q + 1) == ElementKind::MemberHead2 && t.Param[q] == 171 &&
        t.Owner[q] == h) {
      RemoveRange(q, q + 3, true);
    } else if (head && (kind == 187 || kind == 185 || kind == 188) && t.Owner[q] + 2 == h) {
      const int32_t text = Row(q + 11) ? t.Param[q + 11] : 0;
      DeletePartMember(q, true, 50, 0);
      if (text > 0) RemoveTextBlock(text);
    } else if (head && IsRailBeamBracePost(kind) && t.Owner[q] + 2 == h) {
      DeletePartMember(q, true, 8, 50);
    }
    return true;
  });
  // The processings on the element head's own processing chain.
  OpCode = 4;
  OpArg1 = static_cast<float>(h);
  AddProcessingBetweenMembers();
}

// The ceiling or roof element of head c (kind 283 after a kind-247 row), after the question.
void DeleteCeilingElement(int32_t c) {
  auto& t = ElementTable;
  AutoBackupLastCount = AutoBackupSeenCount = SavedCount = t.Count - 1;
  EmptyOverlay(static_cast<int64_t>(t.Z1[c]));
  RemoveRange(c - 7, c + 1);
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t q) {
    if (KindAt(q + 1) == ElementKind::MemberEdge1 && IsRailBeamBracePost(t.Kind[q]) && t.Owner[q] == c)
      DeletePartMember(q, false, 8, 150);
    return true;
  });
}

// The free-form head h (kind 115 followed by an edge row): its outline chain through Param, the
// head, and the member block it was made from.
void DeleteFreeFormHead(int32_t h) {
  auto& t = ElementTable;
  WalkSideChain(h, t.Param[h], 1000, true, true);
  int32_t head = h;
  UpdateAttachedAnnotations(head, 0, 0, 0);
  Remove(h);
  const int32_t o = Row(h - 1) ? t.Owner[h - 1] : 0;
  if (o > 0 && Row(o + 2) && KindAt(o + 1) == ElementKind::MemberEdge1 && t.Owner[o + 2] == h) RemoveRange(o - 7, o + 7);
}


// The element view's dimensions after a change (upper-zone marks restored first).
void ElementViewRefresh() {
  auto& t = ElementTable;
  UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 999);
  OpCode = 0;
  const int32_t second = NewRecordMark + 4 + (PlanMode == 40 || PlanMode == 50 ? 2 : 0);
  float y1 = Row(NewRecordMark) ? t.Y1[NewRecordMark] : 0, y2 = Row(second) ? t.Y1[second] : 0;
  RegenerateElementDimensions(y1, y2);
}

void ProfileViewRefresh() {
  OpCode = 1;
  UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 999);
  float y1 = 0, y2 = 0;
  RegenerateElementDimensions(y1, y2);
}

bool InElementView() { return PlanMode == 20 || PlanMode == 40 || PlanMode == 50; }

// A side chain through Param from the row start (whose holder's link is cleared first): rows x with
// Kind (x) + x = owner, at most 8, each removed with its annotations (EditRangeLast = rangeLast).
void WalkParamChain(int32_t& link, int32_t owner, int32_t rangeLast) {
  auto& t = ElementTable;
  int32_t row = link;
  link = 0;
  for (int32_t step = 0; step < 8 && row > 0 && BelongsTo(row, owner); ++step) {
    EditRangeLast = rangeLast;
    EditRangeFirst = row;
    int32_t r = row;
    UpdateAttachedAnnotations(r, 0, 0, 0);
    Remove(row);
    const int32_t next = t.Param[row];
    t.Param[row] = 0;
    row = next;
  }
}

// The rows from first upward to the overlay's newest member row while their kind is one of the
// group's dimension kinds (or empty).
void RemoveUpwardWhile(int32_t first, std::initializer_list<int32_t> kinds) {
  auto& t = ElementTable;
  const int32_t head = OverlayTableColumns::IsOverlay(CurrentOverlay) ? OverlayTable.MemberChainHead[CurrentOverlay] : 0;
  for (int32_t r = first; r <= head && Row(r); ++r) {
    const int32_t k = t.Kind[r];
    if (k >= 1 && std::find(kinds.begin(), kinds.end(), k) == kinds.end()) break;
    Remove(r);
  }
}

// Clears Owner and Z2 of the row q (saved first).
void Unhold(int32_t q) {
  if (q < 1 || !Row(q)) return;
  UndoSaveRecord(q);
  ElementTable.Owner[q] = 0;
  ElementTable.Z2[q] = 0;
}

// Param of row g + 1 of a group that made a free-form head (its row in Z1 of row g + 2).
constexpr int32_t FreeFormMarker = 4114;

// The free-form head a rafter group made, when the group carries the marker.
void RemoveGroupFreeForm(int32_t g) {
  auto& t = ElementTable;
  if (!Row(g + 2) || t.Param[g + 1] != FreeFormMarker || !(t.Z1[g + 2] > static_cast<float>(g))) return;
  OpCode = 11;
  OpArg1 = t.Z1[g + 2];
  up::RoofFaceOps();
}

// The rafter's owner o: the row its Z2 names is no longer held, and o owns nothing.
void ReleaseOwner(int32_t o) {
  auto& t = ElementTable;
  if (o < 1 || !Row(o)) return;
  UndoSaveRecord(o);
  const auto q = static_cast<int32_t>(t.Z2[o]);
  if (q >= 1 && Row(q)) {
    UndoSaveRecord(q);
    t.Z2[q] = 0;
  }
  t.Owner[o] = 0;
}

// What goes with the profile member group of head g (rows g .. g + 3) by its member code.
void DeleteProfileMemberGroup(int32_t g, CallState& s) {
  auto& t = ElementTable;
  if (!Row(g + 3) || g < 1) return;
  up::ApplyProfileToolEdit(g, 0, 0, 2);
  const int32_t code = t.Param[g];
  switch (code) {
    case 170: case 186: case 188: case 70: case 60: case 90: case 172: case 173: {
      const int32_t m = t.Owner[g + 1];
      if (Row(m + 7) && m > 4 && t.Owner[m + 2] == g) {
        WalkSideChain(m, t.Owner[m + 5], 8, false, true);
        RemoveRange(m - 4, m + 7);
        const auto z = static_cast<int32_t>(t.Z2[g + 3]);
        if (t.Z2[g + 3] > 1 && Row(z + 3) && t.Kind[z] == 255 && t.Kind[z + 1] == 248 && t.Kind[z + 2] == 247)
          RemoveRange(z, z + 3);
        if (WalkProcessingChain(m, 50, true)) s.RegenerateView = true;
      }
      const bool refresh = code == 170 || code == 60 || code == 173 || code == 70 || (code == 90 && InElementView());
      const double a = t.Angle[g + 3];
      if (refresh && (std::fabs(a - 90) <= 0.01 || std::fabs(a) <= 0.01)) ElementViewRefresh();
      break;
    }
    case 40: ProfileViewRefresh(); break;
    case 20: case 30: case 50:
      OpCode = 2, OpArg1 = static_cast<float>(g);
      up::ProfileEditRefreshOps();
      ProfileViewRefresh();
      break;
    case 10: {
      OpCode = 4, OpArg1 = static_cast<float>(g);
      up::ProfileEditRefreshOps();
      up::Sp_versch(0, 0, g, 2);
      RemoveRange(g - 13, g + 3);
      ReleaseOwner(t.Owner[g]);
      RemoveGroupFreeForm(g);
      CurrentOwnerRecord = 0;
      HighlightCurrentElement();
      ProfileViewRefresh();
      break;
    }
    case 11: {
      up::Sp_versch(0, 0, g + 5, 2);
      RemoveRange(g - 8, g + 8);
      ReleaseOwner(Row(g + 4) ? t.Owner[g + 4] : 0);
      CurrentOwnerRecord = 0;
      HighlightCurrentElement();
      if (Row(g + 8)) {
        WalkParamChain(t.Param[g + 7], g + 5, g);
        WalkParamChain(t.Param[g + 8], g + 5, g);
      }
      break;
    }
    case 12: case 14: {
      Unhold(static_cast<int32_t>(t.Z2[g + 1]));
      if (code == 14 && Row(g + 7)) {
        UndoSaveRecord(g + 6);
        UndoSaveRecord(g + 7);
      }
      RemoveRange(g - 6, g + 7);
      if (Row(g + 7)) {
        WalkParamChain(t.Param[g + 6], g + 4, g);
        WalkParamChain(t.Param[g + 7], g + 4, g);
      }
      RemoveUpwardWhile(g + 8, {222, 223, 141, 139});
      break;
    }
    case 13: case 15: {
      Unhold(g > 3 ? static_cast<int32_t>(t.Z2[g - 3]) : 0);
      RemoveRange(g - 10, g - 1);
      // The walk begins after the group: its own fourth row (kind 148) would end it at once.
      if (code == 13) {
        RemoveUpwardWhile(g + 4, {222, 223, 141, 139});
        RemoveGroupFreeForm(g);
      } else {
        RemoveUpwardWhile(g + 4, {225, 224, 141, 139});
      }
      break;
    }
    case 0:
      if (g > 2 && t.Z1[g - 1] == 44444.0f && t.Z1[g - 2] == 44443.0f) {
        RemoveRange(g - 5, g - 1);
        if (!TextLines.empty() && !TextLines[0].empty()) up::BoardDivisionEditOps(6);
      }
      break;
    default: break;
  }
  // The group's own side chains and processing chain.
  UndoSaveRecord(g);
  UndoSaveRecord(g + 1);
  UndoSaveRecord(g + 2);
  WalkParamChain(t.Param[g + 2], g, g);
  UndoSaveRecord(g + 3);
  WalkParamChain(t.Param[g + 3], g, g);
  int32_t row = t.Owner[g + 2];
  for (int32_t step = 0; step < 50 && Row(row) && t.Kind[row] >= 258 && row != g; ++step) {
    const int32_t next = t.Ref[row];
    if (Row(row + 1) && t.Kind[row] == 258 && t.Kind[row + 1] == 262 &&
        std::fabs(t.X1[row] - t.X1[row + 1]) < 0.001f && std::fabs(t.Y1[row] - t.Y1[row + 1]) < 0.001f)
      Remove(row + 1);
    Remove(row);
    row = next;
  }
}

}  // namespace delete_marked

void DeleteMemberBlock(int32_t h, int32_t first, int32_t last) {
  using namespace ElementKind;
  using namespace delete_marked;
  auto& t = T();
  const int32_t kind = t.Kind[h];
  if (kind == 185 || kind == 187 || kind == 188) {
    if (t.Param[h + 11] > 0) RemoveTextBlock(t.Param[h + 11]);
    if (t.Owner[h] + 2 > 4) Remove(h);
  }
  WalkProcessingChain(h, 50, true);
  WalkSideChain(h, t.Owner[h + 3], 8, false, true);
  WalkSideChain(h, t.Owner[h + 4], 8, false, false);
  WalkSideChain(h, t.Owner[h + 5], 100, false, true);
  EditRangeFirst = EditRangeLast = first;
  int32_t head = h;
  UpdateAttachedAnnotations(head, 0, 0, 0);
  RemoveRange(std::max(first, 3), last);
  if (kind >= HipRafter && kind <= 153) {
    Remove(KindAt(h - 7) == 282 ? h - 11 : h - 7);
    if (Row(h - 5)) {
      if (t.Param[h - 5] > 0) RemoveTextBlock(t.Param[h - 5]);
      if (t.Owner[h - 5] > 0) RemoveTextBlock(t.Owner[h - 5]);
    }
  }
}

void DeleteMarkedElements() {
  using namespace ElementKind;
  using namespace delete_marked;
  auto& t = T();
  CallState s;
  RoofChangedFlag = 1;
  PolylinesChanged = 0;
  AnnotationBatch batch;
  for (int32_t i = 1; i <= RecordList.Count && i < static_cast<int32_t>(RecordList.C.size()); ++i) {
    batch.RowsWritten();  // the records before are deleted
    const int32_t r = RecordList.C[i];
    if (r <= 0 || !Row(r)) continue;
    if (r > 3 && t.Kind[r] == 116 && t.X2[r] == 116 && t.Param[r] == r) {
      // The first row of a stored polyline: the polyline editor deletes all its groups.
      OpCode = 20;
      OpArg1 = static_cast<float>(r);
      up::PolylineEditorOps();
      continue;
    }
    if (t.Kind[r] == 280) {
      OpCode = 8;
      OpArg1 = static_cast<float>(r);
      OpArg2 = static_cast<float>(RecordList.A[i]);
      up::BoardObjectOps();
      if (OpArg2 == 1) s.BoardsChanged = true;
      continue;
    }
    if (t.State[r] <= 0 || t.State[r] == 2) continue;
    AutoBackupLastCount = AutoBackupSeenCount = SavedCount = t.Count - 1;
    const bool head = Row(r + 1) && t.Kind[r + 1] == MemberEdge1;
    if (t.Kind[r] == Processing2) {
      ProcessingDelete(r);
      Remove(r);
      if (InElementView()) ElementViewRefresh();
    } else if (head && t.Kind[r] != 115 && t.Kind[r] != MemberHead) {
      DeleteMemberBlock(r, RecordList.A[i], RecordList.B[i]);
    } else if (head && t.Kind[r] == MemberHead) {
      DeleteWallElement(r);
    } else if (head) {
      DeleteFreeFormHead(r);
    } else {
      for (int32_t n = std::max(RecordList.A[i], 3); n <= RecordList.B[i] && Row(n); ++n) DeleteRangeRow(n, s);
    }
  }
  if (s.BoardsChanged) {
    t.UpperZoneEnd = t.UpperZoneEnd2 = 0;
    if (InElementView()) {
      s.RegenerateView = true;
    } else {
      OpCode = 13;
      up::MasterDataOps();
    }
  }
  if (s.BoardsChanged || PolylinesChanged == 1) {
    const float code = OpCode;
    OpCode = 5;
    up::DrawPolylines();
    OpCode = code;
  }
  if (s.RegenerateView && InElementView()) ElementViewRefresh();
  RoofChangedFlag = 0;
}

void ResetDeleteMarkedState() { PolylinesChanged = 0; }

}  // namespace vovida
