// The ceilings and walls of the new house handed to the element builders: each request is kept in
// NewHouseCeilings / NewHouseWalls with the head row of the element that was built (0 when the
// builder refused it), and the element is built by the same builders the element tools use.
#include <cmath>

#include "base/param_block.h"
#include "model/element_table.h"
#include "shell/new_house_internal.h"
#include "shell/tool_panel.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/element_polygon.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/new_house_state.h"
#include "state/roof_plan_state.h"
#include "state/wall_creation_state.h"
#include "state/work_registers.h"
#include "walls/ceiling_element.h"
#include "walls/wall_creation.h"

namespace vovida {

void MakeNewHouseCeiling(NewHouseCeiling& ceiling) {
  const size_t n = ceiling.Outline.size();
  if (n >= 3) {
    ElementPolygon.Ensure(n + 1);
    for (size_t i = 0; i < n; ++i) {
      ElementPolygon.X[i + 1] = ceiling.Outline[i].X;
      ElementPolygon.Y[i + 1] = ceiling.Outline[i].Y;
      ElementPolygon.Z[i + 1] = ceiling.Level;
      ElementPolygon.Flag[i + 1] = 0;
    }
    ElementPolygonCount = static_cast<int32_t>(n);
    ElementPolygonFlag = 1;
    ElementPolygon.Flag2[1] = static_cast<int32_t>(n);
    OpArg1 = 0;
    OpArg2 = 1;
    OpArg3 = 0;
    CeilingThickness = ceiling.Thickness;
    RoofPlanTool = 26;
    CeilingType = static_cast<int16_t>(ceiling.Kind);
    CeilingBeamDirection = ceiling.BeamAngle;
    WorkLong17 = 4712;
    GenerateCeilingElement();
    WorkLong17 = 0;
    const int32_t head = static_cast<int32_t>(std::lround(OpArg1));
    ceiling.HeadRow = ElementTable.IsRef(head) ? head : 0;
  }
  NewHouseCeilings.push_back(ceiling);
}

void MakeNewHouseWall(NewHouseWall& wall) {
  const auto& t = ElementTable;
  if (wall.Points.size() == 4) {
    CurrentRefRecord = wall.Mark;
    CurrentOwnerRecord = t.IsRef(wall.Mark) ? t.Owner[wall.Mark] : 0;
    CurrentParam = t.IsRef(wall.Mark) ? t.Param[wall.Mark] : 0;
    ToolAngle = wall.Angle;
    ProfileWidth = wall.Width;
    WallDefinition[11] = static_cast<float>(wall.Kind);
    for (size_t k = 1; k <= 5; ++k) WallDefinition[k] = 0;
    WallValue = 0;
    Form1->chkLinienzug.SetValue(1);
    const size_t e = CurrentStorey >= 1 ? static_cast<size_t>(2 * CurrentStorey - 1) : 1;
    if (e + 1 < StoreyEdgeHeights.size()) {
      StoreyEdgeHeights[e] = wall.Lower;
      StoreyEdgeHeights[e + 1] = wall.Upper;
    }
    OpFlag1 = 0;
    OpFlag2 = -1;
    OpArg19 = 0;
    WorkLong17 = 4712;
    const float before = -1;
    OpCode = before;
    const NewHousePoint &p = wall.Points[0], &q = wall.Points[1], &q2 = wall.Points[2], &p2 = wall.Points[3];
    CreateWallElement(0, p.X, p.Y, q.X, q.Y, q2.X, q2.Y, p2.X, p2.Y, 0, 0);
    WorkLong17 = 0;
    const int32_t head = OpCode == before ? 0 : static_cast<int32_t>(std::lround(OpCode));
    wall.HeadRow = t.IsRef(head) && t.Kind[head] == 145 ? head : 0;
  }
  NewHouseWalls.push_back(wall);
}

}  // namespace vovida
