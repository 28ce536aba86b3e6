// Edit steps and the undo change list. A command saves every existing row or overlay entry it is
// about to change with UndoSaveRecord, appends new rows freely (member rows through the member-row
// append of EditStepOps), and closes its work with EditStepOps code 1000, which turns everything
// changed since the previous checkpoint into one undo step for the history.
#pragma once
#include <array>
#include <cstdint>
#include <vector>
#include "platform/zero_memory.h"

namespace vovida {

// Saved rows and overlay entries of the running step, indexed 1..UndoChangeCount; every array has
// the length UndoCapacity + 1. A row keeps its fifteen saved columns in S1..S15; an overlay entry
// its view rectangle in S1..S4, its line chain (first, last, anchor) in S5..S7 as floats and in
// S13..S15 exactly, and its member chain tail, head and anchor in S9, S10 and S12.
inline platform::ZeroColumn<int32_t> UndoChangeList;  // row number, or minus the overlay number
struct UndoSnapshotColumns {
  platform::ZeroColumn<float> S1, S2, S3, S4, S5, S6, S7;
  platform::ZeroColumn<int32_t> S8, S9, S10, S11, S12, S13, S14, S15;
};
inline UndoSnapshotColumns UndoSnapshot;
inline int32_t UndoChangeCount = 0;
inline int32_t UndoCapacity = 0;

// The view and chain state of one moment (the fields in the order the history stores them).
struct UndoHeader {
  int32_t RowCount = 0;                                     // 1
  float ViewScale = 0, ViewOriginX = 0, ViewOriginY = 0;    // 2-4
  int32_t Overlay = 0, PlanMode = 0;                        // 5-6
  float LineToolStartX = 0, LineToolStartY = 0;             // 7-8
  float SnapX = 0, SnapY = 0;                               // 9-10
  int32_t Storey = 0, HelpContext = 0;                      // 11-12
  float ViewX1 = 0, ViewX2 = 0, ViewY1 = 0, ViewY2 = 0;     // 13-16, of the overlay in field 5
  int32_t MemberChainTail = 0, LineChainFirst = 0, MemberChainHead = 0, MemberChainAnchor = 0,
          LineChainLast = 0, LineChainAnchor = 0;           // 17-22, of that overlay
  int32_t Overlay1MemberChainHead = 0, Overlay1MemberChainAnchor = 0, Overlay1LineChainLast = 0,
          Overlay1LineChainAnchor = 0;                      // 23-26
  float Overlay2ViewX1 = 0, Overlay2ViewX2 = 0, Overlay2ViewY1 = 0, Overlay2ViewY2 = 0;  // 27-30
  int32_t Overlay2MemberChainHead = 0, Overlay2MemberChainAnchor = 0, Overlay2LineChainLast = 0,
          Overlay2LineChainAnchor = 0;                      // 31-34
};
inline UndoHeader UndoHeaderNormal;
inline UndoHeader UndoHeader170;

// One changed value of an undo step, as the undo history keeps it. Column numbers of a row: 1 X1,
// 2 Y1, 3 X2, 4 Y2, 5 Z1, 6 Z2, 7 Angle, 8 SubCode, 9 Kind, 10 Link, 11 Code, 12 State, 13 Ref,
// 14 Param, 15 Owner; of an overlay entry: 1 ViewX1, 2 ViewX2, 3 ViewY1, 4 ViewY2, 5 LineChainFirst,
// 6 LineChainLast, 7 LineChainAnchor, 10 MemberChainAnchor, 14 MemberChainTail, 15 MemberChainHead.
// The values are doubles so that every float column and every 32-bit integer column (row numbers,
// codes) travels through undo and redo exactly.
struct UndoChangeDetail {
  int32_t Flag = 0;  // 0 = valid; redo passes over a record with another flag
  double OldValue = 0;
  double NewValue = 0;
  int32_t Spare = 0;
  int32_t Entry = 0;  // row number, or minus the overlay number
  int32_t Column = 0;
};

inline int32_t LastStepCount = 0;
inline int32_t LastStepCount170 = 0;
inline std::array<double, 10> ChainStateSave{};  // entries 1..9; doubles keep every row number exact
// True once a chain state has been saved: restoring without one changes nothing.
inline bool ChainStateSaved = false;
inline int32_t SkipRowFinishOnce = 0;   // 1: the next member-row append stops after the chain links
inline int32_t RowPointsSwapped = 0;    // 1 when the last append stored its points exchanged
inline bool SuppressCheckpoint = false; // set by the undo fetch while it resets the running command
inline int32_t ViewChanged = 0;         // 1 when the overlay's view rectangle was set or widened
inline float FitZoom = 0, FitCentreX = 0, FitCentreY = 0;
inline float ViewEdgeX = 0, ViewEdgeY = 0, ViewEdgeX2 = 0, ViewEdgeY2 = 0;  // the edit rectangle
// Heights of the two points of the next member row; the append clears both.
inline float MemberLengthA = 0, MemberLengthB = 0;

// Saves row n (1..Capacity) or, for n = Capacity + k, overlay k's entry before its first change.
void UndoSaveRecord(int64_t n);

// The undo machinery (codes 999, 1000, 1001, 1002, 1999, 119, 120) or, for any other code, the
// member-row append of one row of kind below 200 to the current overlay's member chain. The
// seventh argument is not used.
void EditStepOps(double x1, double y1, double x2, double y2, double digit, double kind, double unused,
                 int32_t code);

// Makes room for 20 more saved entries: raises UndoCapacity by 2000 when fewer are free.
void EnsureUndoCapacity();
// Sets UndoCapacity and resizes the sixteen undo arrays, keeping their contents.
void SetUndoCapacity(int32_t capacity);

// True when the history's step is to be pushed: changes are pending, or the history has a
// checkpoint whose row count differs from the current count.
bool UndoStepPending(const UndoHeader& header);
// Records the current view and chain state in the header; floorPlanView takes the floor plan's
// stored zoom and origin in the floor plan modes.
void RecordUndoHeader(UndoHeader& header, bool floorPlanView);
// The view rectangle and chains of the overlay (entry 0 when it is none) and of overlays 1 and 2.
void RecordUndoHeaderChains(UndoHeader& header, int32_t overlay);

void ResetEditStepsState();

}  // namespace vovida
