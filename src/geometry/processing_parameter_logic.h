// The parameter logic of processings: the outline of an arc-shaped processing and the deletion of
// a steel connector group. Driven by OpCode and the argument registers.
#pragma once

namespace vovida {

// OpCode 12: OpArg1 = the processing row d of a tube (outer and inner radius, start and end angle in
//   degrees in X1, Y1, Z1, X2 of row d - 3); OpCode 13: the same from OpOutline1X/1Y (radii) and
//   OpOutline2X/2Y (angles). The ring sector's outline in PointBuffer X and Y from entry 3001: the
//   outer arc from the end angle back to the start (its inner points beside it in Code and Attr1),
//   then the inner arc forward, n = sweep / 20 (to the nearest, halves to even) + 2 steps with the
//   arc points at their middles (equal angles: a full ring); EdgeList.State 1 at the four corners,
//   0 at arc points. OpArg1 = 2n + 4 points, OpArg2 = n + 1; EntryValue1/2 = the angles, EntryValue3 = n.
// OpCode 10: OpArg1 = a processing row of a steel connector group; every live processing of the
//   group (size rows with Owner -100 naming the same first part) is marked deleted, saved for undo.
// OpCode 20: the option flags OpArg1 to OpArg4 (each 0 or 1) of the steel connector named in
//   SelectedProcessingName: "Stützenfuss" 0 1 1 0, "Balkenschuh außen"/"innen" 1 0 1 0,
//   "Integralverbinder" 1 1 1 0, "Simplex" 0 0 1 0, "Winkel" 1 0 0 1 (all 0 with the execution
//   option "An Unterkante Element" or "An Oberkante Element"), "Gerberverbinder" 0 0 1 0, any other
//   name all 0.
// Other codes do nothing here yet.
void ProcessingParameterLogic();

}  // namespace vovida
