// The dimension rows that member creation appends for a member of an element (operation 18 of the
// command utilities).
#pragma once

namespace vovida {

// Appends seven hidden drawing rows that dimension the member just built: two end dimensions
// (kinds 227/228), two hidden mid rows (227), two text rows (206, 278) and an angle row (244/245).
// Reads OpArg1, OpArg2 (the plan direction's sine and cosine), OpArg3 (the member's angle), OpArg4
// (its height), OpArg5 (the sub-code of every row), OpPoint7 (with its height) to OpPoint10 (the
// member's top corners) and CurrentRefRecord. SettingsMatrix (8,8), (7,8) and (6,8) show rows; each
// shown row goes to DimensionOps operation 80. The registers are left as its own calls left them.
void AppendCreatedMemberDimensionRows();

}  // namespace vovida
