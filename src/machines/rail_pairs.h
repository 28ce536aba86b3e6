// Touching rails of wall elements in the member transfer: every member of the floor plan is a
// candidate, kept with the rows that bound its plan outline; a rail being converted is tested
// against each candidate, and each touching pair is converted once, from the rail met first.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// A member's plan outline as the pair test reads it, in the frame of its head row's direction d:
// the side rows (of the head row and its second edge row, the one whose start lies to the right /
// left of the line through the head's start along d), the start row (of the head and edge rows 2,
// 4 and 6, the one whose start lies furthest back along d) and the end row (whose end lies furthest
// forward), and the x range (smallest X1, largest X2 of those four rows).
struct RailCandidate {
  int32_t Row = 0;
  int32_t Right = 0, Left = 0, Start = 0, End = 0;
  float MinX = 0, MaxX = 0;
};

inline constexpr int32_t RailCandidateSlots = 989;

RailCandidate RailCandidateOf(int32_t b);

// The live members of kinds 10, 20, 30, 40, 50, 60, 70, 170 and 171 of the floor plan's member
// chain, at most RailCandidateSlots.
std::vector<RailCandidate> CollectRailCandidates();

// True when rail k (its candidate entry, its top and bottom height) touches candidate l: their
// heights and x ranges overlap, neither lies wholly beside the other's side lines, and l does not
// lie wholly beyond an end line of k. Rows 3 and below never touch.
bool RailsTouch(const RailCandidate& k, double kTop, double kBottom, const RailCandidate& l);

}  // namespace vovida
