// Planing and packaging operations of the cutting-class dialog and the timber list.
//
// A cutting class can be planed not at all, whole, or outside a closed outline of the floor plan
// (the outline encloses where nothing is planed), on any of the member's four long faces. A
// definition lives in overlay 2: a class record (kind 272, state -3, Param 220, Owner = the class,
// side flags 1 to 4 in Z1, Z2, X1, Y1), a marker record after it (kind 272, state -3; whole
// planing: Z1 44758 and SubCode 1) and, for an outline, its edges (kind 118, Owner = the first
// edge) in the member chain.
#pragma once
#include <cstdint>

namespace vovida {

// The dispatcher (operation, result, pick kind, x, y):
//   1  whole planing for CurrentCuttingClass;        2  no planing for it;
//   3  an outline from the outer wall line;          5  parallel offset of OutlineBuffer 1..n
//      (n = PointBuffer.Count) by OpCode into PointBuffer.X/Y 1..n;
//   7  the dialog to the front after a click;       10  a click in the floor plan while the
//      dialog is open (an outline corner, or the assignment of the clicked member);
//   11 the planed portion of member OpArg1 against the outline whose edge OpCode names: OpArg2 the
//      planed length, OpArg3 7000 + the stretches, PointBuffer the stretch rectangles;
//   12 the formula of the planed faces (sides in OpArg9 to OpArg12) into the active cell of the
//      list window's grid.
void PlaningAndPackagingOps(int32_t& operation, float& result, int32_t& pickKind, float& x, float& y);
// The same with only an operation code (the register operations).
void PlaningAndPackagingOps(int32_t operation);

// Whether the plan point (x, y) lies inside the planing outline whose first edge is `handle` (an
// odd number of crossings of the ray towards +x).
bool InsidePlaningOutline(int32_t handle, double x, double y);

// The planing definition of a class as the readers find it: mode 0 none, 1 outline (its first
// edge in `handle`), 2 whole; the four side flags.
struct PlaningDefinition {
  int mode = 0;
  int32_t handle = 0;
  float sides[4] = {0, 0, 0, 0};
};
PlaningDefinition FindPlaningDefinition(int32_t cls);

}  // namespace vovida
