// The element table: the one in-memory store of the model. Every plan line, dimension, text, wall,
// member, member edge, processing and hidden data record is one row of parallel columns; row
// numbers are the only references between rows. Also the overlay table with the two record chains
// of every overlay, the zone marks at the top of the table, and the append of drawing rows.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/zero_memory.h"

namespace vovida {

// Column store. Every column is indexed from 0 to Capacity; row 0 is never a model row. The
// columns live in zeroed memory that is touched only where rows are written (platform/zero_memory.h).
struct ElementTableColumns {
  template <class T>
  using Column = platform::ZeroColumn<T>;
  // Saved columns, in project-file order of the floats.
  Column<float> X1, Y1, Z1, X2, Y2, Z2;
  Column<float> Angle;  // degrees; for arcs (kind 116) the radius
  Column<int32_t> Param, Kind, Owner, Link, SubCode, Code, State, Ref;
  // Run-time columns, never saved.
  Column<int32_t> Mark, Mark2, Mark3, Mark4;
  Column<uint8_t> Flag;  // 0 false, 1 true

  int32_t Count = 0;     // last row in use by the model
  int32_t Capacity = 0;  // upper index of every column

  // Upper zone: the top 100,000 rows, a work area of temporary rows.
  int32_t UpperZoneNext = 0;      // last row written
  int32_t UpperZoneEnd = 0;       // newest member row (0 with UpperZoneEnd2 = 0: zone empty)
  int32_t UpperZoneLast = 0;      // newest member row, link target of the next one
  int32_t UpperZoneEnd2 = 0;      // newest drawing row
  int32_t UpperZoneLineLast = 0;  // newest drawing row, link target of the next one

  // Scratch zone below the upper zone: the rows of an imported drawing.
  int32_t ScratchSize = 0;  // 0, or 300,000 while an imported drawing is held
  int32_t ScratchNext = 0;  // last row written
  int32_t ScratchEnd = 0;   // high-water mark
  int32_t ScratchLast = 0;  // newest row, link target of the next one
  int32_t ScratchEnd2 = 0;  // second mark, saved and restored by the drawing import

  // True when n is a row index of the columns (0 to Capacity).
  bool IsRow(int64_t n) const { return n >= 0 && n <= Capacity; }
  // True when n names a row that a stored reference may point at (1 to Capacity); 0 and every
  // out-of-range value mean "none".
  bool IsRef(int64_t n) const { return n >= 1 && n <= Capacity; }
  // Resizes every column, saved and run-time, to 0..capacity keeping contents; sets Capacity.
  void ResizeColumns(int32_t capacity);
};

inline ElementTableColumns ElementTable;

// Rows kept free below the zones, and the zone sizes.
inline constexpr int32_t UpperZoneRows = 100000;
inline constexpr int32_t ScratchZoneRows = 300000;
inline constexpr int32_t StartCapacity = 120000;

// Upper-zone extents (read by the redraw's view fitting).
inline float UpperZoneMinX = 0, UpperZoneMaxX = 0, UpperZoneMinY = 0, UpperZoneMaxY = 0;

// Overlays 1 to 500, each a record-chain context; entry 0 is a spare.
struct OverlayTableColumns {
  static constexpr int Size = 500;
  std::vector<float> ViewX1, ViewY1, ViewX2, ViewY2;  // remembered view rectangle
  std::vector<int32_t> RefA, RefB;
  std::vector<int32_t> MemberChainTail;    // oldest member row; 0 = overlay free
  std::vector<int32_t> MemberChainHead;    // newest member row; walks start here
  std::vector<int32_t> MemberChainAnchor;  // row that the next member row links to
  std::vector<int32_t> LineChainFirst;     // oldest drawing row; 0 = none
  std::vector<int32_t> LineChainLast;      // newest drawing row; walks start here
  std::vector<int32_t> LineChainAnchor;    // row that the next drawing row links to
  static bool IsOverlay(int64_t o) { return o >= 1 && o <= Size; }
  void Clear();  // all entries 0, every column sized 0..Size
};

inline OverlayTableColumns OverlayTable;

inline int32_t CurrentOverlay = 2;        // the overlay that new rows join
inline int32_t CurrentDrawingLayer = 0;   // active drawing layer 0..15
inline int32_t CurrentRefRecord = 0;      // row new drawing rows take as Ref (0 = none)
inline int32_t WorkOverlayStart = 0;      // count at the first append into work overlay 169/170, -1 = not yet
inline int32_t FillIndex = 0;             // build-up layer row chosen in the mode menu
inline int32_t OwnerFromFillIndex = 0;    // 1: new floor-plan rows take FillIndex as Ref

// Row kinds the store and most readers treat apart.
namespace ElementKind {
inline constexpr int32_t MemberEdge1 = -1, MemberEdge7 = -7, Empty = 0, Rafter = 10, RidgePurlin = 20,
                         Sill = 30, Tie = 40, MiddlePurlin = 50, Post = 60, Beam = 70, Brace = 90,
                         Arc = 116, MemberHead = 145, MemberHead2 = 146, HipRafter = 150,
                         ValleyRafter = 151, BoardingLine = 195, PlanLine = 200, Dimension = 226,
                         ProfileMark = 231, WallHead = 232, WallHead2 = 246, Text = 252,
                         ReferencePoint = 253, TextBlockHead = 259, TextBlockLine = 260,
                         Processing = 271, Measure = 273, Processing2 = 275, CeilingElement = 283;
}

// Row states.
inline constexpr int32_t StateDeleted = -3;
inline constexpr int32_t StateShown = 1;
// A row is live when its state is -2 or more.
inline bool IsLiveState(int32_t state) { return state >= -2; }

// Storey part of the composite code: storey 1 gives 200, storey 2 gives 100, storey s gives s*100.
int32_t StoreyCodePart(int32_t storey);

// Ref and SubCode of a row from its code (digit) argument: a = code / 1000 and b = the hundreds
// of the rest (each to the nearest, halves to even); a becomes 1 when it is 0; Ref = 10b + a,
// SubCode = the remainder. The zone appenders have their own rule (DecodeZoneCode).
void DecodeRowCode(double code, int32_t& ref, int32_t& subCode);

// The start and end angle of an arc row (kind 116) brought into 0..360, once each way; two angles
// at 0 become a full circle (0 to 360).
void NormaliseArcAngles(double& a1, double& a2);

// Style numbers of drawing rows: 200 is taken off a number above 199, then 100 off one above 99.
int32_t ReduceStyleNumber(int32_t style);
// The plain line style has two numberings, 8 and 0: with SettingsMatrix (8,1) above 0 a style of 8
// is stored as 0, otherwise a style of 0 as 8.
int32_t ConvertPlainLineStyle(int32_t style);

// Shared by the drawing-row appends of the model and of the upper zone: the points and angle of
// row n (kinds 226 and 243 ordered and given their plan angle, other kinds the angle argument),
// and the per-kind columns (label widths, owners) from the row's stored values and the angle and
// Y2 arguments; the upper zone treats 226 like 243 and gives 257, 273, 274, 278 nothing more.
void StoreDrawingRowPoints(int32_t n, float x1, float y1, float x2, float y2, float angle, int32_t kind);
void StoreDrawingRowKindColumns(int32_t n, float angleArg, float y2Arg, bool upperZone);

// Appends one drawing row (kinds 200 and above) to the current overlay's drawing chain.
// mode 1: filled row; mode 0: blank placeholder row; any other mode appends nothing.
// The new row is ElementTable.Count afterwards.
void AppendRecord(float z1, float z2, float x1, float y1, float x2, float y2, float angle,
                  float style, float kind, int mode);

// Grows the table: operation 30 (one step) and 31 (to the given capacity), zones moved up with
// their marks and every stored row number into them shifted.
void GrowElementTableStep();
void GrowElementTableTo(int32_t capacity);

// Grows once when fewer than 200 free rows lie between the count and the scratch zone.
void EnsureAppendRoom();

// The first row appended to an empty work overlay (169 or 170) while WorkOverlayStart is -1
// records the count there, and the count is raised to the component's row count when larger.
void NoteWorkOverlayStart();

// Lowest free overlay from 3 up, skipping 168 to 170, with its six chain fields cleared; 0 when all
// are taken.
int32_t TakeFreeOverlay();

// The new-project start: count 0, all overlays cleared, then the three start rows.
void WriteProjectStartRows();

// The start state after the main window's load: capacity 120,000, count 0, empty zones and overlays.
void ResetElementTableState();

}  // namespace vovida
