// The purlin read-in of the roof plan: the purlins, sills, beams and posts that a roof profile holds
// as cross-section elements become timber members of the floor plan, running along the eaves of the
// face whose profile mark carries the profile, cut at verges, hips, valleys, gable rafters and
// rafters, and trimmed against the purlin of the neighbouring face at a hip or valley.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// One stretch of an element along the eaves, as along coordinates of the mark frame: the high end
// (the greater along coordinate) at the near and the far face of the member, the low end at the far
// and the near face, and whether an end meets a neighbouring face at a shared hip or valley line.
struct PurlinPiece {
  double HighNear = 0, HighFar = 0, LowFar = 0, LowNear = 0;
  int32_t HighNeighbour = 0, LowNeighbour = 0;
  bool Live = true;
};

// The tool of the roof-plan menu "Pfetten" (four values of the tool protocol by reference):
//   event 1  panel set-up, check of the active mark (message 448) and of the storey (question 449);
//   event 2  " Einlesen": the active mark (CurrentRefRecord) as one undo step, then a redraw;
//   event 3  " Alle einlesen": every profile mark as one undo step, then a redraw;
//   event 4  the mark CurrentRefRecord only: no dialog, no undo step of its own, no redraw.
// a is scratch (it holds the Param of the element read in last); input and b are not used.
void xtoolgrnr11(int32_t& event, int32_t& input, float& a, float& b);

// Event 4 for the given mark, CurrentRefRecord restored afterwards (the new-house wizard's call).
void ReadInPurlins(int32_t mark);

// The element heads of the profile that the last read-in found missing from the plan (every one of
// them, also beyond the 169 that FoundRecords holds), the pieces of the element read in last and the
// member head rows it created.
inline std::vector<int32_t> PurlinElementsFound;
inline std::vector<PurlinPiece> PurlinPieces;
inline std::vector<int32_t> PurlinMembersCreated;

void ResetPurlinReadInState();

}  // namespace vovida
