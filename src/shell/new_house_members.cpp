// The profile members of a roof part: the generator drives the profile tools a user drives by hand
// (rafter, eaves purlin or sill, middle purlin, ridge purlin, tie) with their parameters taken from
// the roof part's page, and rescales the sketch for the second wing of an L-shaped house.
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/redraw.h"
#include "geometry/line_geometry.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "roof/profile_tools/profile_menu.h"
#include "shell/new_house_internal.h"
#include "shell/new_house_wizard.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/new_house_state.h"
#include "state/profile_tool_state.h"
#include "state/redraw_state.h"
#include "state/roof_tool_presets.h"
#include "state/work_registers.h"

namespace vovida {

namespace new_house_members {

// The tie of the bottom side, repeated on the top side of a two-sided roof without its own tie.
float gTieHeight = 0, gTieLevel = 0;

float F(int n) { return NewHouseValues[n]; }
float Bottom(int n) { return NewHouseInputs[n][MainRoofBottomPage]; }

void Preset(std::initializer_list<std::pair<int, float>> params) {
  for (auto [i, v] : params) ProfileToolParams[static_cast<size_t>(i)] = v;
}

// Drives profile tool `tool`: false when the tool is not built.
bool Drive(int tool) {
  const ProfileToolProc proc = ProfileToolProcedure(tool);
  if (!proc) {
    NewHouseMissingTools.push_back(tool);
    return false;
  }
  ProfileTool = tool;
  SelectedIndex = -1;
  WallFlag = 0;
  int32_t ev = 0, inp = 0;
  float a = 0, b = 0;
  proc(ev, inp, a, b);
  return true;
}

bool Mono() {
  return (NewHouseShape == StraightHouse && NewHouseInputs[50][1] == 1) ||
         (NewHouseShape == LShapedHouse && (NewHouseInputs[50][2] == 1 || NewHouseInputs[52][2] == 1));
}

}  // namespace new_house_members

void ForgetRememberedTie() {
  new_house_members::gTieHeight = 0;
  new_house_members::gTieLevel = 0;
}

void SecondWingSketch() {
  const auto G = [](int k) { return static_cast<double>(NewHouseInputs[k][NewHouseShape]); };
  const double a = G(2) + G(18) + G(17), b = G(3) + G(20) + G(19);
  if (!(a > 0.001 && b > 0.001)) {
    OpArg2 = 0;
    return;
  }
  const int flag = static_cast<int>(std::lround(OpArg1));
  const double k = b / a;
  const double offset = flag != 1 ? k * G(17) - G(19) : k * G(18) - G(20);
  for (int32_t i = 1; i <= PointBuffer.Count; ++i) {
    PointBuffer.X[i] = static_cast<float>(offset + k * PointBuffer.X[i]);
    PointBuffer.Code[i] = static_cast<float>(offset + k * PointBuffer.Code[i]);
  }
  if (WorkLong5 > 0) {
    const int32_t r = WorkLong5;
    const double angle = SegmentAngle(PointBuffer.X[r], PointBuffer.Y[r], PointBuffer.Code[r], PointBuffer.Attr1[r]);
    NewHouseValues[5] = static_cast<float>(std::fabs(angle) > 90 ? 180 - std::fabs(angle) : std::fabs(angle));
    double x = 0, y = 0;
    int parallel = 0;
    IntersectLinesByAngle(PointBuffer.X[r], PointBuffer.Y[r], angle, 0, 0, 90, parallel, y, x);
    OpArg1 = static_cast<float>(y);
  }
  OpArg2 = 1;
}

void FillRoofPartProfile(int slot) {
  using namespace new_house_members;
  auto& t = ElementTable;
  const int32_t mark = CurrentRefRecord;
  if (!t.IsRef(mark) || !t.IsRef(mark + 3)) return;
  const int wing = NewHouseShape == LShapedHouse ? (slot == 6 ? 1 : slot == 7 ? 2 : 0) : 0;
  bool wingScaled = false;
  float wingHeight = 0;
  if (wing != 0) {
    OpCode = 8;
    OpArg1 = static_cast<float>(wing);
    SecondWingSketch();
    wingScaled = OpArg2 == 1;
    wingHeight = OpArg1;
  }
  WorkLong17 = 4712;
  RedrawSuppressed = 1;
  const int ref = static_cast<int>(std::lround(NewHouseInputs[58][NewHousePage]));
  const float notchReduced = Bottom(0) - Bottom(1);
  // Rafter.
  CurrentOverlay = static_cast<int32_t>(std::lround(t.Z1[mark]));
  ProfileBaseX = t.X2[mark + 3];
  const int rafterSlots[5] = {1, 8, 9, 11, 5};
  for (int i = 0; i < 5; ++i) SetToolFlag(ToolFlagsA, i, 1, rafterSlots[i]);
  const float base = ViewDistanceForTools();
  Preset({{2, F(0)}, {1, base}, {3, F(2)}, {4, F(3)}, {5, F(4)}, {8, F(5)}});
  if (WorkLong5 > 0) Preset({{18, PointBuffer.X[WorkLong5]}, {19, PointBuffer.Code[WorkLong5]}});
  if (wing != 0 && wingScaled) {
    SetToolFlag(ToolFlagsA, 0, 1, 6);
    Preset({{3, -wingHeight}, {4, 0}, {5, 0}});
  } else if (ref == 0) {
    if (WorkLong6 > 0) Preset({{6, F(7)}, {7, F(8)}});
    else SetToolFlag(ToolFlagsA, 0, 1, 6);
  } else {
    SetToolFlag(ToolFlagsA, 0, 1, 6);
    if (ref == 1) Preset({{4, -F(3)}, {5, -F(4)}});
    else if (ref == 2) Preset({{4, F(3)}, {5, -F(4)}});
    else Preset({{4, F(3)}, {5, F(4)}});
  }
  Drive(1);
  // Eaves purlin or sill.
  const bool eaves = wing != 0 ? WorkLong6 > 0 : WorkLong6 > 0 && ref != 0;
  if (eaves) {
    ProfileValueC = 0;
    Preset({{0, F(7)}, {1, F(8)}, {2, notchReduced}, {4, 0}, {5, 0}, {6, 0},
            {7, wing != 0 && ref == 0 ? F(3) : F(6)}, {19, 0}});
    SetToolFlag(ToolFlagsA, 0, 3, 0);
    Drive(3);
  }
  if (WorkLong7 > 0) {
    Preset({{0, F(10)}, {1, F(11)}, {2, notchReduced}, {4, 0}, {5, 0}, {6, F(9)}});
    SetToolFlag(ToolFlagsA, 0, 5, 0);
    Drive(5);
  }
  const bool sideTurned = (slot == 6 || slot == 7) && ProfileSide == -1;
  if (sideTurned) WorkLong8 = 0;
  if (WorkLong8 > 0 && !sideTurned) {
    Preset({{0, F(13)}, {1, F(14)}, {2, notchReduced}, {4, 0}, {5, 0}});
    SetToolFlag(ToolFlagsA, 0, 2, 0);
    if (Mono() && slot < 6) {
      Preset({{6, PointBuffer.X[WorkLong8]}});
      SetToolFlag(ToolFlagsA, 1, 2, 1);
    } else {
      Preset({{6, F(12)}});
      SetToolFlag(ToolFlagsA, 1, 2, 10);
    }
    SetToolFlag(ToolFlagsB, 1, 2, -300);
    SetToolFlag(ToolFlagsC, 1, 2, 1500);
    Drive(2);
  }
  if (WorkLong9 > 0) {
    Preset({{0, F(15)}, {1, 0.01f}, {2, F(16)}});
    SetToolFlag(ToolFlagsA, 0, 4, 1);
    gTieHeight = F(15);
    gTieLevel = F(16);
    Drive(4);
  } else if (slot == 3 && gTieHeight > 0.01f) {
    Preset({{0, gTieHeight}, {1, 0.01f}, {2, gTieLevel}});
    SetToolFlag(ToolFlagsA, 0, 4, 1);
    Drive(4);
    ForgetRememberedTie();
  }
  RedrawSuppressed = 0;
  CurrentOverlay = 2;
  WorkLong17 = 0;
}

}  // namespace vovida
