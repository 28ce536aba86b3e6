// The house generator: the finished wizard pages become outer-wall lines, one profile mark with its
// roof profile per eaves line of every roof part, the profile members, the roof faces, the rafter
// division and the purlins in the plan, then the ceilings and walls of every storey.
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/kernel_registers.h"
#include "geometry/point_buffer.h"
#include "model/change_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/record_chains.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "roof/profile_mark_geometry.h"
#include "roof/profile_mark_records.h"
#include "roof/profile_marks.h"
#include "roof/purlin_read_in.h"
#include "shell/new_house_internal.h"
#include "shell/new_house_wizard.h"
#include "shell/storey_strip.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/new_house_state.h"
#include "state/plan_render_state.h"
#include "state/project_state.h"
#include "state/roof_plan_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace new_house_build {

bool Live(int32_t r) { return ElementTable.IsRef(r) && IsLiveState(ElementTable.State[r]); }

template <class Fn>
void ForFloorPlanMembers(Fn&& fn) {
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], fn);
}

// The first live outer-wall line of the floor plan that closes a polygon of more than 2 points.
int32_t FindWallOutline() {
  int32_t found = 0;
  ForFloorPlanMembers([&](int32_t r) {
    if (ElementTable.Kind[r] != 2 || ElementTable.State[r] < 1) return true;
    CollectPolygonFromRows(r, 2, 2, 2, 2, 0, 0, 2);
    if (OpArg1 == 0 && FaceCount > 2) found = r;
    return found == 0;
  });
  return found;
}

float ListX(int32_t i) { return PointBuffer.X[i]; }

// The slots of the roof parts and whether a slot shares the profile of a mark made before.
bool SlotShares(int s) {
  if (s == 3) return WizardTabSlots[2].Present == 1;
  if (s == 6 || s == 7) {
    if (NewHouseShape == LShapedHouse && s == 7) return WizardTabSlots[6].Present == 1;
    return PointBuffer.X[17000 + s] > 0;
  }
  if (s == 4 || s == 5) return NewHouseShape == HouseWithGarage;
  return false;
}

// The page whose values build slot s.
int PageOfSlot(int s) {
  int page = s + 3;
  if (NewHouseShape == LShapedHouse) {
    if (s == 6) page = 5;
    if (s == 7) page = 6;
    if ((s == 3 || s == 7) && NewHouseInputs[52][LShapedHouse] == 1) page = 5;
  }
  return page;
}

double Wrap180(double a) {
  if (a > 180) a -= 360;
  if (a < -180) a += 360;
  return a;
}

}  // namespace new_house_build

float ViewDistanceForTools() { return ViewDistance >= 1000 ? 0.0f : ViewDistance; }
void SetProjectRafterEndCutKind(int32_t kind) { RafterEndCutKind = kind; }

void BuildNewHouse() {
  using namespace new_house_build;
  auto& t = ElementTable;
  const int op = static_cast<int>(std::lround(OpArg1));
  const int32_t picked = static_cast<int32_t>(std::lround(OpArg2));
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  WindowMode = 0;
  CurrentStorey = 1;
  int32_t listEnd = 18000;
  for (int s = 2; s <= 7; ++s) PointBuffer.X[17000 + s] = 0;
  ForgetRememberedTie();
  const bool takeOver = NewHouseFromWallLines == 1 && NewHousePage == FinishPage;
  bool existingFaces = false;
  const int32_t oldCount = t.Count;
  std::vector<int32_t> marks;
  if (takeOver) {
    const int32_t line = op == 17 && picked > 0 ? picked : FindWallOutline();
    if (line == 0) {
      platform::MsgBox(UiText[3871], platform::MbOk | platform::MbWarning, UiText[3746]);
      return;
    }
    OpCode = 11;
    OpArg1 = static_cast<float>(line);
    NewHouseStoreyOps();
    listEnd = static_cast<int32_t>(std::lround(OpArg2));
    for (int32_t i = 18001; i <= listEnd; ++i) marks.push_back(static_cast<int32_t>(PointBuffer.X[i]));
    ForFloorPlanMembers([&](int32_t r) {
      if (t.Kind[r] >= 5 && t.Kind[r] <= 8 && Live(r)) existingFaces = true;
      return !existingFaces;
    });
  } else {
    CurrentOverlay = 2;
    for (int32_t i = 301; i <= PointCursor1; ++i) {
      if (EdgeList.Flags[i] != 0) continue;
      EditStepOps(-PointBuffer.X[i], -PointBuffer.Y[i], -PointBuffer.Code[i], -PointBuffer.Attr1[i], 0, 2, 1, -1);
      const int32_t r = t.Count;
      t.Z1[r] = 0;
      t.Param[r] = 0;
      t.Owner[r] = 0;
      t.Z2[r] = PointBuffer.Attr5[i];
    }
    OpCode = 4;
    SetupNewHouseWizardPage();
    if (NewHouseShape == LShapedHouse) {
      if (NewHouseInputs[52][LShapedHouse] == 1) {
        WizardTabSlots[2].Present = 0;
        WizardTabSlots[3].Present = 1;
      }
      if (WizardTabSlots[2].Present == 1) WizardTabSlots[6].Present = 1;
      if (WizardTabSlots[3].Present == 1) WizardTabSlots[7].Present = 1;
    }
    RafterEndCutKind = 0;
    for (int s = 2; s <= 8; ++s) {
      for (int32_t i = 301; i <= PointCursor1; ++i) {
        if (EdgeList.Flags[i] != 0) continue;
        const int tag = static_cast<int>(std::lround(PointBuffer.Attr2[i]));
        int part = s;
        if (s <= 7) {
          if (WizardTabSlots[static_cast<size_t>(s)].Present != 1) continue;
          if (tag != s + 3 && tag != s + 19) continue;
        } else if (tag > 23) {
          part = tag - 29;
        } else if (tag > 13) {
          part = tag - 13;
        } else {
          continue;
        }
        EdgeList.Flags[i] = 6;
        const double mx = -(ListX(i) + PointBuffer.Code[i]) / 2, my = -(PointBuffer.Y[i] + PointBuffer.Attr1[i]) / 2;
        int32_t line = 0;
        for (int32_t r = oldCount + 1; r <= t.Count && line == 0; ++r)
          if (t.Kind[r] == 2 && std::fabs((t.X1[r] + t.X2[r]) / 2 - mx) < 0.001 &&
              std::fabs((t.Y1[r] + t.Y2[r]) / 2 - my) < 0.001)
            line = r;
        if (line == 0) continue;
        WorkLong23 = line;
        // The mark looks into the roof: the footprint runs with the outside to the left of each
        // edge, and the outer-wall line runs the stored segment's way, so the inward normal is the
        // stored segment's direction less 90 (the normal the roof faces and the rafter division
        // take a mark's angle for, as a mark placed on the line by hand gets it).
        ProfileLineAngle = static_cast<float>(
            Wrap180(SegmentAngle(ListX(i), PointBuffer.Y[i], PointBuffer.Code[i], PointBuffer.Attr1[i]) - 90));
        if (s == 8) {
          // An eaves step of a part that has a mark: the eaves tool of the profile builds its members.
          if (part >= 2 && part <= 7 && PointBuffer.X[17000 + part] > 0) {
            CurrentRefRecord = static_cast<int32_t>(PointBuffer.X[17000 + part]);
            NewHouseEavesStepRequests.push_back({CurrentRefRecord, line});
            RunNewHouseEavesStep(line);
          }
          continue;
        }
        double offset = 0;
        int32_t profile = 0;
        if (SlotShares(s)) {
          for (int32_t m : marks) {
            if (!Live(m) || t.Kind[m] != 231) continue;
            const double diff = std::fabs(t.Angle[m] - ProfileLineAngle);
            if (diff > 0.001 && std::fabs(diff - 180) > 0.001) continue;
            profile = static_cast<int32_t>(t.Z1[m]);
            const int32_t first = OverlayTableColumns::IsOverlay(profile) ? OverlayTable.MemberChainTail[profile] - 2 : 0;
            if (!t.IsRef(first)) break;
            ProfileSide = diff > 0.001 ? -1 : 1;
            const double a = t.Angle[first], xm = t.X1[first], ym = -t.Y1[first];
            // The segment's midpoint on its outer-wall line.
            const double xs = -(ListX(i) + PointBuffer.Code[i]) / 2, ys = -(PointBuffer.Y[i] + PointBuffer.Attr1[i]) / 2;
            offset = CosDeg(a) * (xs - xm) + SinDeg(a) * (ym - ys);
            break;
          }
        }
        if (profile == 0) {
          for (int32_t o = 3; o <= 170 && profile == 0; ++o)
            if (OverlayTable.MemberChainTail[o] == 0) profile = o;
          if (profile == 0) continue;
          OverlayTable.MemberChainHead[profile] = OverlayTable.MemberChainTail[profile] = 0;
          OverlayTable.MemberChainAnchor[profile] = 0;
          OverlayTable.LineChainFirst[profile] = OverlayTable.LineChainLast[profile] = 0;
          OverlayTable.LineChainAnchor[profile] = 0;
          ProfileSide = 1;
          offset = 0;
        }
        CurrentOverlay = profile;
        CurrentOwnerRecord = 0;
        OpCode = 11;
        OpArg1 = static_cast<float>(offset);
        NewHouseRoofOps();
        const int32_t mark = CurrentRefRecord;
        marks.push_back(mark);
        PointBuffer.X[++listEnd] = static_cast<float>(mark);
        PointBuffer.X[17000 + s] = static_cast<float>(mark);
        if (NewHouseBuildParts >= 8) {
          NewHousePage = static_cast<int16_t>(PageOfSlot(s));
          for (int f = 0; f <= 20; ++f) NewHouseValues[f] = NewHouseInputs[f][NewHousePage];
          OpCode = 19;
          NewHouseWizardOps();
          CurrentRefRecord = mark;
          FillRoofPartProfile(s);
        }
        CurrentOwnerRecord = t.Owner[mark];
        ToolPanelState = -1;
        CurrentOverlay = 2;
      }
    }
  }
  CurrentRefRecord = 0;
  CurrentOwnerRecord = 0;
  WindowMode = 0;
  const int32_t keptStorey = CurrentStorey;
  if (NewHouseBuildParts >= 8 && CurrentOverlay == 2) {
    if ((NewHouseBuildParts & 2) != 0)
      UpperStoreyCount = std::max(UpperStoreyCount, static_cast<int32_t>(std::lround(NewHouseInputs[0][CeilingPage])));
    CurrentStorey = UpperStoreyCount;
    if (!existingFaces) {
      ForFloorPlanMembers([&](int32_t r) {
        if (t.Kind[r] >= 5 && t.Kind[r] <= 8 && Live(r) && std::find(marks.begin(), marks.end(), t.Owner[r]) != marks.end()) {
          UndoSaveRecord(r);
          t.State[r] = -3;
        }
        return true;
      });
    }
    SuppressRedraw = 1;
    CurrentTool = 0;
    UpdateProfileMarks(3, 0, 0);
    FlagLinkedRecordSides(oldCount + 1, t.Count);
    SuppressRedraw = 0;
    t.UpperZoneEnd = 0;
    WorkLong7 = 0;
    OpCode = 7;
    OpArg1 = static_cast<float>(listEnd);
    NewHouseRoofOps();
    if (NewHouseBuildParts >= 12) {
      // The purlins of every profile into the plan, as the roof plan's read-in does it for one mark.
      for (int32_t m : marks)
        if (Live(m) && t.Kind[m] == 231) ReadInPurlins(m);
    }
    CurrentStorey = keptStorey;
    // The current mark for the roof-plan tools: the oldest live mark with an owner.
    WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t r) {
      if (t.Kind[r] == 231 && Live(r) && t.Owner[r] > 0) {
        int32_t o = r, mode = 1;
        float h = 0, x = 0, y = 0;
        ProfileMarkGeometryOps(o, h, x, y, mode);
        CurrentRefRecord = r;
        PickedX = t.X1[r];
        PickedY = -t.Y1[r];
        CurrentOwnerRecord = t.Owner[r];
        CurrentParam = t.Param[r];
      }
      return true;
    });
  }
  CurrentOverlay = 2;
  if ((NewHouseBuildParts & 2) != 0) {
    OpCode = 5;
    OpArg1 = static_cast<float>(listEnd);
    OpArg2 = 0;
    NewHouseStoreyOps();
  }
  if ((NewHouseBuildParts & 1) != 0 && CurrentOverlay == 2) {
    OpCode = 8;
    OpArg1 = static_cast<float>(listEnd);
    OpArg2 = 0;
    NewHouseStoreyOps();
  }
  DrawStoreyButtons(CurrentStorey);
}

}  // namespace vovida
