// The state of the new-house wizard: the page values the user entered for every page (kept for the
// whole run of the program, never saved with the project), the working values of the page shown,
// and the registers of the page walk. The window itself holds nothing; the generators read the
// same tables.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

// House shapes (NewHouseShape) and page numbers (NewHousePage; 0 and 4 are the footprint page).
enum NewHouseShapes : int16_t { StraightHouse = 1, LShapedHouse = 2, HouseWithGarage = 3 };
enum NewHousePages : int16_t {
  FootprintPage = 0,
  MainRoofBottomPage = 5,
  MainRoofTopPage = 6,
  RightHipPage = 7,
  LeftHipPage = 8,
  AnnexBottomPage = 9,
  AnnexTopPage = 10,
  RafterPage = 11,
  CeilingPage = 12,
  WallPage = 13,
  FinishPage = 14,
};

inline constexpr int NewHouseFieldRows = 61;  // fields 0 to 60
inline constexpr int NewHouseColumns = 15;    // page columns 1 to 14 (0 and 4 unused)

inline int16_t NewHouseShape = 0;
inline int16_t NewHousePage = 0;
inline int16_t NewHouseMirror = 1;
// Bits: 8 roof profiles, 4 rafters, 2 ceilings, 1 walls.
inline int16_t NewHouseBuildParts = 8;
inline int16_t NewHouseFromWallLines = 0;
inline std::string NewHouseFieldCaption;
// The value box's registers NumericEntryState, InputValue and PlainNumberEntry are the tool
// panel's (state/interaction_registers.h).

// What the user entered on every page: [field][page column]. Rows 0..49 values (999 and above: not
// entered), 50..57 ticks (or storey tab and kinds), 58/59 option choices, 60 page complete.
inline std::array<std::array<float, NewHouseColumns>, NewHouseFieldRows> NewHouseInputs{};
// The working values of the page shown: 1000 not set, 1001 cleared by a click on its box.
inline std::array<float, NewHouseFieldRows> NewHouseValues{};

// The tab slots 1 to 11 of the page strip: present flag and caption (slot s is page s + 3).
struct WizardTabSlot {
  int16_t Present = 0;
  std::string Caption;
};
inline std::array<WizardTabSlot, 12> WizardTabSlots{};

// What the house generator hands to the services of other areas, kept in order for the tests: the
// ceiling of a storey (its outline at the raw floor top), the wall of a storey (its four plan
// corners P, Q, Q', P' as the wall creator takes them), the eaves steps for the profile's eaves
// tool and the marks whose purlins are read into the plan.
struct NewHousePoint {
  float X = 0, Y = 0;
};
struct NewHouseCeiling {
  int32_t Storey = 0;
  std::vector<NewHousePoint> Outline;
  float Level = 0, Thickness = 0, BeamAngle = 0;
  int32_t Kind = 0;
  int32_t HeadRow = 0;  // the ceiling's head row when it was built, 0 otherwise
};
struct NewHouseWall {
  int32_t Storey = 0;
  std::vector<NewHousePoint> Points;
  float Width = 0, Lower = 0, Upper = 0, Angle = 0;
  int32_t Kind = 0, Mark = 0;
  int32_t HeadRow = 0;  // the wall's member head row when it was built, 0 otherwise
};
struct NewHouseEavesStep {
  int32_t Mark = 0, Line = 0;
};
inline std::vector<NewHouseCeiling> NewHouseCeilings;
inline std::vector<NewHouseWall> NewHouseWalls;
inline std::vector<NewHouseEavesStep> NewHouseEavesStepRequests;
// The profile members a roof part asked for whose profile tool is not built (tool numbers).
inline std::vector<int32_t> NewHouseMissingTools;
// The mark found by the last roof-over-point search, and its crossing counters by profile.
inline int32_t ProfileMarkUnderPoint = 0;

// The page column of the page shown: the page above 4, else the footprint column of the shape.
inline int NewHousePageColumn() { return NewHousePage > 4 ? NewHousePage : NewHouseShape; }

inline void ResetNewHouseState() {
  NewHouseShape = 0;
  NewHousePage = 0;
  NewHouseMirror = 1;
  NewHouseBuildParts = 8;
  NewHouseFromWallLines = 0;
  NewHouseFieldCaption.clear();
  NewHouseInputs = {};
  NewHouseValues = {};
  WizardTabSlots = {};
  NewHouseCeilings.clear();
  NewHouseWalls.clear();
  NewHouseEavesStepRequests.clear();
  NewHouseMissingTools.clear();
  ProfileMarkUnderPoint = 0;
}

}  // namespace vovida
