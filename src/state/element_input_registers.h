// Registers of the element input panel and the mode menu panel that the member and wall tools read:
// the member kind chosen on the element input panel, the rafter width of a hand-drawn rafter, the
// glulam lay-up of the wall tool, the options of the opening, socket and room-area tools and the
// memory slots of the opening tools.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace vovida {

// The member kind chosen on the element input panel (its column of MemberProfileTable); 0 = none.
inline int32_t MemberProfileTool = 0;
// The rafter value looked up for a hand-drawn rafter (the rafter width in the rafter tools).
inline float PickedHeight = 0;

// The glulam lay-up of the wall tool (construction kind 6): the number the next element takes, the
// thickness of one layer in metres and the number of layers to stack.
inline int32_t LayUpNumber = 0;
inline float LayUpThickness = 0;
inline int32_t LayUpCount = 0;

// "Abs.Höhe" of the opening tools (heights are absolute, not above the finished floor), "Höhen
// bekannt", and the room-area tool's two switches (0 "anzeigen", 1 "Umriss").
inline int32_t AbsoluteHeightFlag = 0;
inline int32_t HeightsKnownFlag = 0;
inline std::array<int32_t, 2> RoomAreaOptions{};

// The memory of the door, window and recess tools: four slot texts each, and per tool (0 door,
// 1 window, 2 recess) the index of the memory list. They live until the program ends.
inline std::array<std::string, 4> DoorInputMemory, WindowInputMemory, RecessInputMemory;
inline std::array<int32_t, 3> InputMemoryListIndex{};

// 1 while a cross-section pick started from the tool panel's library icon runs.
inline int32_t LibraryPickFromPanel = 0;

inline void ResetElementInputRegisters() {
  MemberProfileTool = 0;
  PickedHeight = 0;
  LayUpNumber = LayUpCount = 0;
  LayUpThickness = 0;
  AbsoluteHeightFlag = HeightsKnownFlag = 0;
  RoomAreaOptions.fill(0);
  DoorInputMemory.fill({});
  WindowInputMemory.fill({});
  RecessInputMemory.fill({});
  InputMemoryListIndex.fill(0);
  LibraryPickFromPanel = 0;
}

}  // namespace vovida
