// The order of timber members in lists: operation 24 of the plan editing's face operations, kept
// here so that every tool area can call it.
#pragma once
#include <cstdint>

namespace vovida {

// Orders in place the member head rows held in ElementTable.Mark of rows 1 to n (a scratch list
// filled by the caller). Group keys: an element member of a wall (head's owner row of kind 246
// whose next row has Z1 above 0 and below 99999) that Z1 + 2000; a rafter outside a dormer whose
// owner is a profile mark (kind 231, Z1 above 2 and below 999) the mark's Param; hips and valleys
// (150 to 153) 1002 (1102 in a dormer); purlins and sills (20, 30, 50) 1003; ties (40) 1004 (1104);
// beams (70) 1005 under-beams, else 1106; posts (60) standing upright 1007 (1008 in a dormer),
// slanted 1107; braces (90) 1009; wall rails (170, 171) 1010; others 0. Within a group the members
// running within 45 degrees of the plan's y direction come first by ascending mid x, then the
// others by descending mid y; ties keep their order.
void OrderMemberHeadList(int32_t n);

}  // namespace vovida
