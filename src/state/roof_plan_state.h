// Registers of the roof-plan tools that member geometry reads: the storey count, the values of the
// hip and valley tool's panel and its bevel-label check boxes, the rafter fields recorded for a
// re-division, and the recompute flags of the roof profiles.
#pragma once
#include <array>
#include <cstdint>

#include "state/main_window_state.h"

namespace vovida {

// The number of storeys, the roof storey's index: the main window's StoreyCount under the name the
// roof, wall and machine code use (one register; the project open restores it).
inline int32_t& UpperStoreyCount = StoreyCount;

// The roof-plan tool's panel values (entries 0 to 19): for the hip and valley tool 0 the width, 2
// the part of the width on face 1's side, 3 the height; for the gable rafter 0 the offset, 1 the
// width, 2 the height.
inline std::array<float, 20> PlanToolParams{};

// The check boxes of the hip and valley tool's "Im Grund" frame (1 when ticked).
inline int32_t ShowCheekBevel = 0, ShowPlumbBevel = 0, ShowBaseAngle = 0, ShowMiddleAngle = 0,
               ShowMiddleAngleHex = 0;
// The hip and valley tool's "Alle" ticks: 0 repeat the member on every equal line, 1 only where the
// bevels match ("Winkel"), 2 only where the length matches ("Länge"); -1 = ticked.
inline std::array<int32_t, 3> HipApplyAllOptions{-1, -1, -1};

// Rafter fields recorded for a later re-division (entries 1 to FoundRecordCount).
inline std::array<int32_t, 501> FoundRecords{};
inline int32_t FoundRecordCount = 0;

// How a rafter refit finds its working lists: -1112 the caller prepared them, -1111 refit without
// the fitted test, other values the refit collects them itself.
inline int32_t BuildStartRecord2 = 0;
// -1001 when the rafter tool was started again from the mirror of a rafter or a rail wall.
inline int32_t BuildStartRecord3 = 0;

// Recompute flags of the roof profiles (entries 1 to 200) and further users' entries.
inline std::array<int32_t, 1001> ProfileDirty{};

// 1 while the tool panel's "Automatische Ausmittl." is ticked: the roof faces of the profile marks
// are laid out by the automatic engine.
inline int32_t AutoRoofLayoutSwitch = 0;

// The roof-plan menu's pick stage: which pick a drawing-window click answers (1 plain, 2 second
// profile mark of a hip line, 3 roof-outline line for hips, 4/5/7 canopy boarding, 8/9 first and
// second rafter of a tie).
inline int32_t RoofPlanPickStage = 1;
// The input step of the roof-plan panel's numbered inputs: -1 after a tool choice, 0 after a click
// on a value label.
inline int32_t PlanInputStep = -1;
// The widths the roof-plan panel lets the user type: a tie across the rafters and a board of the
// canopy boarding (metres).
inline float TieWidth = 0, BoardWidth = 0;
// 1 while the rafter take-over shows its preview: the drawing leaves the direction markers out.
inline int32_t DirectionMarkersOff = 0;
// 1 once the profile-mark tool has been started: before that its picks are not taken.
inline int32_t ProfileMarkToolStarted = 0;

inline void ResetRoofPlanState() {
  AutoRoofLayoutSwitch = 0;
  RoofPlanPickStage = 1;
  PlanInputStep = -1;
  TieWidth = BoardWidth = 0;
  ProfileMarkToolStarted = 0;
  DirectionMarkersOff = 0;
  PlanToolParams.fill(0);
  ShowCheekBevel = ShowPlumbBevel = ShowBaseAngle = ShowMiddleAngle = ShowMiddleAngleHex = 0;
  HipApplyAllOptions = {-1, -1, -1};
  FoundRecords.fill(0);
  FoundRecordCount = 0;
  BuildStartRecord2 = 0;
  BuildStartRecord3 = 0;
  ProfileDirty.fill(0);
}

}  // namespace vovida
