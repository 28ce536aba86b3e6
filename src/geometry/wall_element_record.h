// The wall element reader: a stored wall element (a member block of kind 145 with its ten-layer
// build-up in front of the head row and its face record behind it, see wall_element_part.h) read
// back into the parameter record that the wall rebuild takes. It writes no row of the table.
#pragma once
#include <array>
#include <cstdint>

namespace vovida {

// The record, numbered as the wall tools count its values (value 1 is the head row, read only).
// Values the reader does not reach stay as the caller set them.
struct WallElementRecord {
  int32_t Row = 0;               // 1: head row n (read; unchanged)
  double Ax = 0, Ay = 0;         // 2, 3: corner A, start of the reference side
  double Bx = 0, By = 0;         // 4, 5: corner B, end of the reference side
  double Cx = 0, Cy = 0;         // 6, 7: corner C, end of the far side, across from B
  double Dx = 0, Dy = 0;         // 8, 9: corner D, start of the far side, across from A
  double Width = 0;              // 10: wall width (m)
  int32_t Storey = 0;            // 11
  int32_t LinkRow = 0;           // 12: the profile link row
  std::array<double, 6> Layers{};  // 13 to 18: thicknesses of layers 9, 8, 7, 6, 5, 4 (half-millimetres)
  double BaseHeight = 0;         // 19
  double TopHeight = 0;          // 20: the top height when the top is flat, else 1000
};

// Reads the wall element whose head row is rec.Row. Nothing is written unless the row after the
// head is of kind -1 (false then). For a wall with its ten layers it also leaves the thicknesses of
// layers 0, 1, 2 and 3 in OpArg3, OpArg2, OpArg1 and OpCode (OpCode carries a value here), the core
// offset in OpArg4 (OpArg5/OpArg6 as the last layer query left them), the layer styles in
// ProfileDirty entries 45 - 4i and the layer end offsets in OutlineBuffer.X entries 42 - 4i to
// 45 - 4i (layers i = 0 to 9; an offset beyond 25 in size reads 0), marked present by -4711 in
// OutlineBuffer.X entry 46.
// Heights: base = Z1 of the head row, top = Z1 of row n + 4 when the rows n + 4 to n + 8 are level
// within 0.001, else 1000; a face record (kind 279 at n + 11, 272 with Param 50 at n + 10) whose
// outline has a horizontal edge at its lowest or highest level gives that level (negated) instead.
bool ReadWallElementRecord(WallElementRecord& rec);

}  // namespace vovida
