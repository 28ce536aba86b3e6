// Registers of the roof-profile menu and its active tool: the numbered parameters with their
// per-tool defaults, the option slots with their label points and captions, the sketch click, the
// registers of the active profile and rafter, and the values the member tools hand each other.
// The profile tools set them; the tool panel, the drawing windows and the plan read them.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "base/vb_math.h"
#include "state/roof_tool_presets.h"

namespace vovida {

inline constexpr int ProfileParamSlots = 41;   // numbered parameters 0 to 40
inline constexpr int ProfileToolStates = 41;   // tool states (and layer columns) 0 to 40
inline constexpr int ProfileOptionSlots = 11;  // option slots 0 to 10
inline constexpr int SavedToolColumns = 21;    // columns of the dormer input's saved values

// A small table indexed (row, column) with both indices checked; a read out of range gives the
// empty value and a write out of range is dropped.
template <class T, int Rows, int Cols>
struct SlotTable {
  std::array<std::array<T, Cols>, Rows> cells{};
  T& operator()(int r, int c) {
    static T spare{};
    if (r < 0 || r >= Rows || c < 0 || c >= Cols) return spare = T{};
    return cells[r][c];
  }
  void Fill(const T& v) {
    for (auto& row : cells) row.fill(v);
  }
};

// Writes a cell of a saved option table (ToolFlagsA/B/C) as a whole number; a cell outside the
// table is dropped.
inline void SetToolFlag(ToolFlagTable& t, int slot, int tool, double v) {
  if (slot < 0 || slot > ToolFlagTable::MaxSlot || tool < 0 || tool > ToolFlagTable::MaxTool) return;
  const double r = VbRound(v);
  t(slot, tool) = static_cast<int16_t>(r < -32768 ? -32768 : r > 32767 ? 32767 : r);
}
inline int16_t ToolFlag(const ToolFlagTable& t, int slot, int tool) {
  if (slot < 0 || slot > ToolFlagTable::MaxSlot || tool < 0 || tool > ToolFlagTable::MaxTool) return 0;
  return t(slot, tool);
}

// The active tool's step: -1 the tool has just been chosen, else the parameter or step awaited.
inline int32_t SelectedIndex = -1;

// The numbered parameters of the active tool in metres; 1000 or more = not given, 1001 = re-opened.
inline std::array<float, ProfileParamSlots> ProfileToolParams{};
// The option slots of the active tool: the chosen choice number (0 = none yet).
inline std::array<int32_t, ProfileOptionSlots> ProfileToolOptions{};
// The slot the current step lets the user choose.
inline int32_t CurrentOptionSlot = 0;
// Label point (sketch units) and the two caption lines of each slot.
inline std::array<float, ProfileOptionSlots> ToolOptionLabelX{}, ToolOptionLabelY{};
inline std::array<std::string, ProfileOptionSlots> ToolOptionCaption1, ToolOptionCaption2;
// Per slot and tool state the captions (the chosen number and the label point per slot and tool
// are ToolFlagsA/B/C of state/roof_tool_presets.h, saved with the project; SetToolFlag writes them).
inline SlotTable<std::string, ProfileOptionSlots, ProfileToolStates> ProfileOptionCaption1ByTool,
    ProfileOptionCaption2ByTool;
// The dormer input's saved parameters and options (slot, column CancelFlag); 1000 = none kept.
inline SlotTable<float, ProfileParamSlots, SavedToolColumns> SavedToolParams;
inline SlotTable<int32_t, ProfileOptionSlots, SavedToolColumns> SavedToolOptions;
// The layer row chosen in the layer tool.
inline int32_t CurrentProfileLayer = 0;

// 1 while the tool waits for a click on the sketch; the picture point of the last such click.
inline int32_t SketchClickToTool = 0;
inline int32_t SketchClickX = 0, SketchClickY = 0;

// The sketch's own side (+1 or -1), taken when the panel is reset, negated by "Um 180° drehen".
inline int32_t SavedSketchSide = 1;
// The active rafter's pitch (degrees) and its upper end S and lower end R (x from the base line,
// y as stored).
inline float ProfilePitch = 0, RafterStartX = 0, RafterStartY = 0, RafterRefX = 0, RafterRefY = 0;
// The opposite rafter's row, and 1 when the ridge or middle purlin tool found one at its start.
inline int32_t SecondRafterRecord = 0;
inline int32_t OppositeRafterFound = 0;
// The rafter shape of the panel combo: 0 straight, 1 round, 2 barrel, 3 bat-wing, 4 onion, 5 free line.
inline int32_t RafterShape = 0;
// The rows of the support dimension blocks and of the ridge dimension the rafter tool filled last
// (0 = none), the rafter it is mirrored from, and the pitch of the last profile update.
inline int32_t RafterSupportDimRow1 = 0, RafterSupportDimRow2 = 0, RafterRidgeDimRow = 0;
inline int32_t SavedOwnerRecord = 0;

// The member sizes the project data window offers to every profile tool (999 or more = not set),
// and the height of the top of the concrete (1000 = not entered).
struct ProjectMemberDefaultValues {
  float RidgePurlinWidth = 999, RidgePurlinHeight = 999, MiddlePurlinWidth = 999, MiddlePurlinHeight = 999,
        SillWidth = 999, SillHeight = 999, SillSetBack = 999, RoofPitch = 999, RafterHeight = 999;
};
inline ProjectMemberDefaultValues ProjectMemberDefaults;
inline float ConcreteTopHeight = 1000;

// The factor a width picked in the floor plan is taken with (1, or 0.5 for "[Weite aus Grundriss]/2");
// the pick sets it back to 1.
inline float WidthPickFactor = 1;

// What a click in the drawing window means for the profile menu (1 normal, 6, 9, 11, 12) and the
// pending pick of the ridge tool (0, 11, 12, 13).
inline int32_t ProfileMenuPickState = 1;
inline int32_t RidgePickMode = 0;

// The brace end forms the brace sketch shows (0 = none yet) and the start of the sill's level line.
inline int32_t BraceLowerEnd = 0, BraceUpperEnd = 0;
inline float SketchDimOffset = 0;
// The purlin sketch's notch: Q1 on the purlin, Q2 its foot on the sketch rafter, and the ends of
// the two offset dimensions (all in sketch points), moved by the offsets once they are given.
struct PurlinSketchNotch {
  float Q1X = -300, Q1Y = 1050, Q2X = -525, Q2Y = 650, EndX = -300, EndY = 1050;
};
inline PurlinSketchNotch PurlinNotchSketch;

// Values the rafter tool leaves at its last step for the purlin, tie and layer tools.
inline float ProfileValueA = 0, ProfileValueB = 0, ProfileValueC = 0, ProfileValueD = 0, ProfileValueE = 0,
             ProfileValueF = 0, ProfileValueG = 0, ProfileValueH = 0, ProfileValueI = 0, ProfileValueJ = 0,
             ProfileValueK = 0, RafterClearance2 = 0;
// The rafters of the active profile, counted when the profile panel is reset.
inline int32_t RidgeRafterCount = 0;
// The first outline row of the purlin or sill built last.
inline int32_t PurlinBlockRecord = 0;
// The rafter of the other roof side (ridge purlin) or the one continuing above a kink (middle
// purlin) found when the tool started; 0 = none.
inline int32_t ProfileRecordReg = 0;
// The head row of the tie the tie tool wrote last (appended, completed or rewritten).
inline int32_t TieHeadRecord = 0;

// The parameter inputs: the prompt of the awaited parameter, what a measurement is to deliver (2
// plain, 3 width, 4 height, 5 angle), 1 while an angle is awaited, and the value clicked in the
// profile that waits to be taken by the height or width input (a typed value is added to it).
inline std::string ProfileParamPrompt;
inline int32_t MeasureTarget = 0, AngleEntryMode = 0;
inline bool HeightPending = false, WidthPending = false;
inline float PendingHeight = 0, PendingWidth = 0;

// Flags of the profile tools and their drivers.
inline int32_t ToolBatchRun = 0, SkipProfileUpdateFlag = 0, ProfileReplayFlag = 0, KeepFocusFlag = 0,
               EndsSwappedFlag = 0;

// The eaves tool: the tile division's first batten from its reference along the slope and its batten
// spacing, the slope length from the eaves reference to the eaves end, the number of batten spaces
// (tiles) between the new eaves and the division, the shift along the slope that count implies, and
// parameter 2 as the tool found it at its start.
inline float TileFirstBattenRef = 0, TileBattenSpacing = 0, EavesSlopeLength = 0, EavesTileCount = 0,
             EavesShift = 0, EavesSavedParam2 = 0;

inline void ResetProfileToolState() {
  SelectedIndex = -1;
  ProfileToolParams.fill(1000.0f);
  ProfileToolOptions.fill(0);
  CurrentOptionSlot = 0;
  ToolOptionLabelX.fill(0);
  ToolOptionLabelY.fill(0);
  ToolOptionCaption1.fill({});
  ToolOptionCaption2.fill({});
  ProfileOptionCaption1ByTool.Fill({});
  ProfileOptionCaption2ByTool.Fill({});
  SavedToolParams.Fill(1000.0f);
  SavedToolOptions.Fill(1000);
  CurrentProfileLayer = 0;
  SketchClickToTool = SketchClickX = SketchClickY = 0;
  SavedSketchSide = 1;
  ProfilePitch = RafterStartX = RafterStartY = RafterRefX = RafterRefY = 0;
  SecondRafterRecord = OppositeRafterFound = RafterShape = 0;
  RafterSupportDimRow1 = RafterSupportDimRow2 = RafterRidgeDimRow = SavedOwnerRecord = 0;
  ProjectMemberDefaults = {};
  ConcreteTopHeight = 1000;
  WidthPickFactor = 1;
  ProfileMenuPickState = 1;
  RidgePickMode = 0;
  BraceLowerEnd = BraceUpperEnd = 0;
  SketchDimOffset = 0;
  PurlinNotchSketch = {};
  ProfileValueA = ProfileValueB = ProfileValueC = ProfileValueD = ProfileValueE = ProfileValueF = 0;
  ProfileValueG = ProfileValueH = ProfileValueI = ProfileValueJ = ProfileValueK = RafterClearance2 = 0;
  PurlinBlockRecord = 0;
  ProfileRecordReg = 0;
  TieHeadRecord = 0;
  RidgeRafterCount = 0;
  ProfileParamPrompt.clear();
  MeasureTarget = AngleEntryMode = 0;
  HeightPending = WidthPending = false;
  PendingHeight = PendingWidth = 0;
  ToolBatchRun = SkipProfileUpdateFlag = ProfileReplayFlag = KeepFocusFlag = EndsSwappedFlag = 0;
  TileFirstBattenRef = TileBattenSpacing = EavesSlopeLength = EavesTileCount = EavesShift = EavesSavedParam2 = 0;
}

}  // namespace vovida
