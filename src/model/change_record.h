// Changing rows of the element table in place: moving the end points of a row, rewriting the
// columns of a drawing row, and recomputing the sides and heights of the rows hanging on an owner.
// A coordinate, height or angle argument of 1000 or more keeps the stored value (the keep marker).
#pragma once
#include <cstdint>

#include "base/by_ref.h"

namespace vovida {

// Moves the end points of row n. Kind 1000 keeps the row's kind and hands the kind read back in
// the caller's variable; code 1000 keeps Ref and SubCode. mode -100: no view fitting, no redraw;
// 1000: no redraw and no deleting of a zero-length row; 0 or negative: no redraw; other positive
// values redraw the active drawing window. For an arc (kind 116) x2, y2 are its start and end
// angle, handed back brought into range, and OpArg1 its radius.
void ChangeRecordLine(int32_t n, float x1, float y1, ByRef<float> x2, ByRef<float> y2, float code, ByRef<float> kind,
                      int32_t mode);

// Rewrites the columns of drawing row n (member rows, kinds 1 to 199, are never changed). mode 0
// does nothing, 1 is a full change (state shown, per-kind columns), any other mode writes the
// columns only. Style 1000 keeps the row's style and hands it back; a style above 99 is handed
// back reduced; a kept angle (1000 or more) is handed back as stored.
void ChangeRecord(int32_t n, float z1, float z2, float x1, float y1, float x2, float y2, ByRef<float> angle,
                  ByRef<float> style, float kind, int32_t mode);

// For the rows first..last of kinds 5 to 9 and 77 that hang on an owner row: the side of their
// chain on which the enclosed area lies (a negative Param for the other sense) and the heights of
// their end points from the owner's profile marks or roof slope. Leaves the owner of the last row
// handled in WorkLong1.
void FlagLinkedRecordSides(int32_t first, int32_t last);

}  // namespace vovida
