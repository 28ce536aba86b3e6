// The appenders of the two zones at the top of the element table, which never touch the model's
// row count: drawing and member rows of the upper zone (a work area of temporary rows, dropped by
// restoring its saved marks) and member rows of the scratch zone (the imported drawing).
#pragma once
#include <cstdint>

namespace vovida {

// The one saved set of upper-zone marks (all 0 until the first save).
struct UpperZoneMarkSet {
  int32_t Next = 0, End = 0, Last = 0, End2 = 0, LineLast = 0;
};
inline UpperZoneMarkSet UpperZoneSavedMarks;

// Joint state of the upper zone's member rows: the connection end (1 or 2) of the last joined row
// and that row's number.
inline int32_t UpperZoneJointEnd = 0;
inline int32_t UpperZoneJointRow = 0;

// Appends a drawing row (kind 199 and above) to the upper zone; same arguments as AppendRecord in
// mode 1. The new row is ElementTable.UpperZoneNext; nothing is appended for a smaller kind or a
// full zone.
void AppendUpperZoneRecord(float z1, float z2, float x1, float y1, float x2, float y2, float angle, float style,
                           float kind);

// op 1000 saves the five upper-zone marks, 999 restores them (dropping every row appended since),
// 1011 adds offset to each saved mark above 0; any other op appends a member row (kind 199 and
// below; op -1 gives digit 1, above 0 digit 2). For an arc (kind 116) x1, y1 are the centre, x2, y2
// the start and end angle and OpArg1 the radius.
void UpperZoneRowOps(double x1, double y1, double x2, double y2, double code, double kind, double offset,
                     int32_t op);

// Appends a member row (kind 199 and below) to the scratch zone; the seventh argument is not used.
// The new row is ElementTable.ScratchNext.
void AppendScratchRecord(double x1, double y1, double x2, double y2, double code, double kind, double unused,
                         int32_t mode);

// Ref and SubCode of a zone member row from its code argument c: a = c / 1000, b = (c - 1000a) / 100
// (each to the nearest, halves to even); a becomes 1 when it is 0 or b is above 1; Ref = 10b + a,
// SubCode = the remainder.
void DecodeZoneCode(double code, int32_t& ref, int32_t& subCode);

void ResetZoneRowsState();

}  // namespace vovida
