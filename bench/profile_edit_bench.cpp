// A profile change carried into the floor plan: a plan of N profile marks, each profile with its
// rafter, middle purlin, eaves detail and a roof opening; each purlin with its copy in the floor
// plan beside a rafter and a tie of the plan, each opening with its hole in the plan (opening head,
// trimmer rafter linked to it, the opening's plan member, four hole lines and a label). One
// iteration changes one profile's purlin (the profile's old outlines shown first, the purlin re-run
// on a larger section) and applies it to the plan, or applies a changed opening of one profile
// (its old outline marked, the hole line moved to the new face, the rafters linked and divided
// anew); the change is taken back outside the timing. The raw reference walks the same floor-plan
// member chain with the tests a purlin copy and a hole line must pass and changes nothing: the
// ratio is the cost of finding and rewriting the copies against the bare walk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/redraw.h"
#include "geometry/create_member.h"
#include "geometry/member_frame.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "program_state.h"
#include "ratio_report.h"
#include "roof/profile_mark_records.h"
#include "roof/profile_support/profile_tool_edit.h"
#include "roof/profile_support/profile_update.h"
#include "roof/profile_tools/profile_member_build.h"
#include "roof/profile_tools/purlin_tool.h"
#include "roof/profile_rafter_scene.h"
#include "roof/profile_support/roof_opening_update.h"
#include "roof/roof_plan_builder.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/work_registers.h"

namespace {

using namespace vovida;

struct Profile {
  int32_t mark, overlay, rafter, purlin, copy;
  int32_t opening = 0, outline = 0, holeLine = 0;  // the profile's opening rows, their marked old outline
};

std::vector<Profile> profiles;
int builtFor = -1;

void Member(int32_t kind, double x1, double y1, double x2, double y2, double top, double w, double h, double nx,
            double ny) {
  CreateMemberArgs a;
  a.X1 = static_cast<float>(x1), a.Y1 = static_cast<float>(y1), a.Z1 = static_cast<float>(top);
  a.X2 = static_cast<float>(x2), a.Y2 = static_cast<float>(y2), a.Z2 = static_cast<float>(top);
  a.Category = kind;
  a.CodeValue = 2;
  a.Width = static_cast<float>(w), a.Height = static_cast<float>(h);
  a.X3 = static_cast<float>(x2 + nx * w), a.Y3 = static_cast<float>(y2 + ny * w);
  a.X4 = static_cast<float>(x1 + nx * w), a.Y4 = static_cast<float>(y1 + ny * w);
  a.X5 = a.X1, a.Y5 = a.Y1, a.X6 = a.X2, a.Y6 = a.Y2, a.X7 = a.X3, a.Y7 = a.Y3, a.X8 = a.X4, a.Y8 = a.Y4;
  CreateMember(a);
}

// The eaves detail of the profile, and a roof opening: in the plan its head, the trimmer rafter
// linked to it, its plan member with the hole block behind it (lines at offsets 2 and 3 between
// t = 1 and t = 2, owned by the mark); in the profile its rows of kind 131 (face 3.5) and the old
// outline with the marker (old face 3).
void AddOpening(Profile& pr, int32_t wall) {
  auto& t = ElementTable;
  const int32_t R = pr.mark;
  test::DriveScenePlainEaves(R, R + 51, 0.8f, ProfileBaseX, wall);
  const double x0 = t.X1[R], y0 = -t.Y1[R], s = SinDeg(t.Angle[R]), c = CosDeg(t.Angle[R]);
  auto row = [&](int32_t kind, double h1, double t1, double h2, double t2) {
    const double x1 = x0 - t1 * s + h1 * c, y1 = y0 - h1 * s - t1 * c;
    const double x2 = x0 - t2 * s + h2 * c, y2 = y0 - h2 * s - t2 * c;
    EditStepOps(x1, y1, x2, y2, 1, kind, 0, 0);
    return t.Count;
  };
  auto drawing = [&](int32_t kind) {
    AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, static_cast<float>(kind), 1);
    return t.Count;
  };
  CurrentOverlay = 2;
  CurrentRefRecord = R;
  drawing(203);
  const int32_t head = drawing(272);
  t.Param[head] = 298;
  const int32_t l9 = drawing(203), l8 = drawing(203);
  drawing(203);
  t.Param[l9] = 4, t.Param[l8] = 1, t.X1[l8] = static_cast<float>(head);
  for (int i = 0; i < 6; ++i) drawing(203);
  const int32_t rafter = row(10, 0.5, 1, 4, 1);
  t.Owner[rafter] = R;
  row(-1, 0.5, 1, 4, 1);
  row(131, 2.5, 1, 2.5, 2);
  const int32_t H = row(131, 2.5, 2, 2.5, 1);
  t.Code[H] = 203;
  row(5, 2, 1, 3, 1);
  row(6, 3, 1, 3, 2);
  row(5, 3, 2, 2, 2);
  row(6, 2, 2, 2, 1);
  for (int32_t r = H + 1; r <= H + 4; ++r) t.Owner[r] = R, t.SubCode[r] = 6, t.Ref[r] = 31;
  drawing(259);
  pr.holeLine = H + 2;
  CurrentOverlay = pr.overlay;
  EditStepOps(3.2, -2, 3.2, -2.6, 1, 131, 0, 0);
  pr.opening = t.Count;
  EditStepOps(3.2, -2, 3.5, -2.5, 1, 131, 0, 0);
  EditStepOps(3.5, -2.5, 3.9, -2.5, 1, 131, 0, 0);
  for (int i = 0; i < 3; ++i) EditStepOps(3.5, -2.6, 3.2, -2.6, 1, 131, 0, 0);
  EditStepOps(2.8, -2, 2.8, -2.6, 1, 145, 0, 0);
  pr.outline = t.Count;
  t.Z2[pr.outline] = 4711;
  EditStepOps(2.8, -2, 3, -2.5, 1, 145, 0, 0);
  EditStepOps(3, -2.5, 3.4, -2.5, 1, 145, 0, 0);
}

// N wall lines around a polygon, a profile on each, its purlin's copy and two more plan members.
void Build(int n) {
  if (builtFor == n) return;
  ResetProgramState();
  WriteProjectStartRows();
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  NotchDepth = 1000;
  std::vector<std::pair<double, double>> outline;
  const double radius = 4.0 * n / 6.2832 + 10;
  for (int k = 0; k < n; ++k)
    outline.push_back({radius * std::cos(-6.2832 * k / n), radius * std::sin(-6.2832 * k / n)});
  CurrentOverlay = 2;
  test::RoofPlan plan(outline);
  profiles.clear();
  for (int k = 1; k <= n; ++k) {
    CurrentOverlay = 2;
    OpCode = static_cast<float>(plan.Wall(k));
    int16_t six = 6;
    schnittmarke(six);
    Profile pr{CurrentRefRecord, CurrentOverlay, 0, 0, 0};
    ProfileMemberInput in;
    in.Tool = 1;
    in.Mark = pr.mark;
    in.Options = {1, 8, 9, 11, 5, 5};
    auto& p = in.Params;
    p[1] = 0, p[2] = 0.2f, p[3] = 2.0f, p[4] = 0.10f, p[5] = 0.15f, p[6] = 0.12f, p[7] = 0.10f, p[8] = 30;
    p[14] = 0.024f, p[15] = 0, p[18] = -0.6f, p[19] = 4, p[21] = 0.3f, p[22] = 0.3f;
    pr.rafter = BuildProfileMember(in);
    ProfileValueC = 0;
    ProfileMemberInput purlin;
    purlin.Tool = 5;
    purlin.Mark = pr.mark;
    purlin.Options = {5, 1, 0, 0, 0, 0};
    purlin.Params[0] = 0.14f, purlin.Params[1] = 0.20f, purlin.Params[2] = 0.05f, purlin.Params[6] = 2.0f;
    pr.purlin = BuildProfileMember(purlin);
    const float top = ProfileValueB;
    // The copy in the plan: outer face at offset 2.0 from the mark, 6 m along the wall.
    const auto& t = ElementTable;
    const double x0 = t.X1[pr.mark], y0 = -t.Y1[pr.mark], s = SinDeg(t.Angle[pr.mark]), c = CosDeg(t.Angle[pr.mark]);
    auto at = [&](double off, double along, double& x, double& y) {
      x = x0 - along * s + off * c;
      y = y0 - off * s - along * c;
    };
    CurrentOverlay = 2;
    CurrentRefRecord = pr.mark;
    double ax, ay, bx, by;
    at(2.0, -3, ax, ay);
    at(2.0, 3, bx, by);
    Member(50, ax, ay, bx, by, top, 0.14, 0.2, c, -s);
    pr.copy = ElementTable.Count;
    for (int32_t r = ElementTable.Count; r > 0; --r)
      if (ElementTable.Kind[r] == 50 && ElementTable.Kind[r + 1] == -1) {
        pr.copy = r;
        break;
      }
    at(1.0, -1, ax, ay);
    at(4.0, -1, bx, by);
    Member(10, ax, ay, bx, by, 3, 0.08, 0.2, -s, -c);
    Member(40, ax, ay, bx, by, 2.4, 0.06, 0.2, -s, -c);
    AddOpening(pr, plan.Wall(k));
    profiles.push_back(pr);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }
  PlanMode = 10;
  builtFor = n;
}

void ChangePurlin(const Profile& pr, float width) {
  CurrentOverlay = pr.overlay;
  CurrentRefRecord = pr.mark;
  PlanMode = 10;  // taking a step back leaves the plan mode
  OpCode = 11, OpArg1 = static_cast<float>(pr.mark), OpArg2 = 1;
  RoofProfileUpdateOps();
  CurrentOwnerRecord = pr.rafter;
  ProfileSide = 1;
  ProfileBaseX = 0;
  ProfileTool = 5;
  SelectedIndex = -1;
  WallFlag = 1;
  WallLoopIndex = pr.purlin;
  SkipProfileUpdateFlag = 0;
  ProfileToolParams.fill(1000);
  ProfileToolParams[0] = width, ProfileToolParams[1] = 0.24f, ProfileToolParams[2] = 0.05f;
  ProfileToolParams[4] = ProfileToolParams[5] = 0, ProfileToolParams[6] = 2.0f;
  WorkLong17 = 4712;
  int32_t ev = 0, inp = 0;
  float a = 0, b = 0;
  xtoolnr5(ev, inp, a, b);
}

void BM_ProfileEditApplied(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Build(n);
  int k = 0, applied = 0;
  for (auto _ : state) {
    const Profile& pr = profiles[static_cast<std::size_t>(k++ % n)];
    ChangePurlin(pr, 0.16f);
    state.PauseTiming();
    MemberFrameArgs f;
    f.Row = pr.copy;
    GetMemberFrame(f);
    if (std::fabs(f.Width - 0.16f) < 1e-4f) ++applied;
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
    state.ResumeTiming();
  }
  state.counters["marks"] = n;
  state.counters["applied"] = static_cast<double>(applied) / std::max(1, k);
}

// A changed opening of one profile applied to the plan: the hole line at the old face found on the
// floor plan's member chain and moved to the new face, the opening's rafter linked and divided anew.
void BM_OpeningEditApplied(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Build(n);
  int k = 0, applied = 0;
  for (auto _ : state) {
    const Profile& pr = profiles[static_cast<std::size_t>(k++ % n)];
    CurrentOverlay = pr.overlay;
    CurrentRefRecord = pr.mark;
    PlanMode = 10;
    OpCode = static_cast<float>(pr.outline);
    ApplyProfileToolEdit(pr.opening, 0, 0, 3);
    state.PauseTiming();
    const auto& t = ElementTable;
    const double c = CosDeg(t.Angle[pr.mark]), s = SinDeg(t.Angle[pr.mark]);
    const double h = (t.X1[pr.holeLine] - t.X1[pr.mark]) * c + (-t.Y1[pr.mark] - t.Y1[pr.holeLine]) * s;
    if (std::fabs(h - 3.5) < 1e-3) ++applied;
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
    state.ResumeTiming();
  }
  state.counters["marks"] = n;
  state.counters["applied"] = static_cast<double>(applied) / std::max(1, k);
}

// The bare walk over the floor plan's member chain with the tests a purlin copy and a hole line
// must pass.
void BM_RawChainWalk(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Build(n);
  int k = 0;
  for (auto _ : state) {
    const Profile& pr = profiles[static_cast<std::size_t>(k++ % n)];
    const auto& t = ElementTable;
    int32_t r = OverlayTable.MemberChainHead[2], found = 0;
    const int32_t tail = OverlayTable.MemberChainTail[2];
    const double s = SinDeg(t.Angle[pr.mark]), c = CosDeg(t.Angle[pr.mark]);
    for (int64_t steps = 0; steps < t.Capacity && t.IsRef(r); ++steps) {
      if (t.Kind[r] == 50 && t.Owner[r] == pr.mark && t.Kind[r + 1] == -1 &&
          std::fabs((t.X1[r] - t.X2[r]) * c - (t.Y1[r] - t.Y2[r]) * s) < 0.001 && std::fabs(t.Z1[r] - t.Z2[r]) < 0.001)
        found = r;
      if (t.Kind[r] == 6 && t.Owner[r] == pr.mark && t.SubCode[r] == 6 && t.Ref[r] == 31 &&
          std::fabs((t.X1[r] - t.X2[r]) * c - (t.Y1[r] - t.Y2[r]) * s) < 0.001)
        found += r;
      if (r == tail) break;
      r = t.Link[r];
    }
    benchmark::DoNotOptimize(found);
  }
  state.counters["marks"] = n;
}

BENCHMARK(BM_ProfileEditApplied)->ArgName("marks")->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Iterations(200);
BENCHMARK(BM_OpeningEditApplied)->ArgName("marks")->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Iterations(200);
BENCHMARK(BM_RawChainWalk)->ArgName("marks")->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"BM_ProfileEditApplied", {"BM_RawChainWalk"}}, {"BM_OpeningEditApplied", {"BM_RawChainWalk"}}}, "marks");
}
