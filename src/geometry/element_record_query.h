// Queries about wall elements and the outer-wall lines of the floor plan under them.
#pragma once

namespace vovida {

// By OpCode:
//   1  walks overlay 1 from its newest drawing row for a live wall (kind 246 followed by 232, its
//      head of kind 145 and edge row of kind -1 two rows on) thicker than 0.001 with a face longer
//      than 0.1 that stands on an outer-wall line (operation 2 with its face). OpFlag1 = -1,
//      OpArg1 = the wall's head row and OpArg2 = the line for the newest such wall; otherwise
//      OpFlag1 = 0 and both 0.
//   2  OpArg1 = a direction (degrees), OpArg2/3, OpArg4/5, OpArg6/7 a face's start, its end and
//      the opposite face's end: the live outer-wall line (kind 2) of the current storey in the
//      floor plan parallel to the face within 0.001 degrees, with the face's start or the opposite
//      end less than 0.0801 from its line and overlapping the face by more than 0.2 (in x for a
//      direction below 45 degrees, else in y). OpFlag1 = -1 and OpArg1 = the line, else 0 and 0.
// Other codes change nothing.
void ElementRecordQueryOps();

}  // namespace vovida
