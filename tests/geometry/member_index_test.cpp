// The index of members by position against the walk of the floor plan's member chain that it
// stands in for: over random scenes of members (equal ones, ones described from their other long
// edge, parallel neighbours that overlap or just miss, sloped ones, members of another overlay),
// changed, deleted and undone, every duplicate test and every overlap marking of member
// creation answers as the walk does, in the walk's order.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "base/param_block.h"
#include "geometry/change_member.h"
#include "geometry/create_member.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/member_index.h"
#include "model/upcalls.h"
#include "state/command_state.h"
#include "state/segment_buffers.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

using test::MemberSpec;
using MemberIndexTest = test::ProgramTest;

TEST_F(MemberIndexTest, AnswersAsTheChainWalkOverRandomScenes) {
  int64_t refused = 0, marked = 0, created = 0;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    ResetProgramState();
    MemberIndexCheck = true;
    up::DrawHighlightSegments = [] {};  // the marks are counted, not drawn
    WriteProjectStartRows();
    PlanMode = 1;
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    std::mt19937 rng(seed);
    auto uni = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const int32_t categories[] = {10, 20, 30, 40, 50, 60, 70, 90};
    std::vector<MemberSpec> specs;
    std::vector<int32_t> heads;
    for (int step = 0; step < 500; ++step) {
      const int what = pick(20);
      if (what < 12 || heads.empty()) {
        // A new member: fresh, or after one made before (equal, from its other edge, reversed,
        // a parallel neighbour a little across and along, turned by less or a little more than
        // the parallel tolerance, sloped).
        MemberSpec s;
        if (specs.empty() || pick(3) == 0) {
          s.x1 = std::round(uni(0, 12) * 4) / 4, s.y1 = std::round(uni(0, 12) * 4) / 4;
          const double a = pick(4) * M_PI / 2 + (pick(3) == 0 ? uni(-0.3, 0.3) : 0), l = uni(0.5, 6);
          s.x2 = s.x1 + l * std::cos(a), s.y2 = s.y1 + l * std::sin(a);
          s.z1 = s.z2 = std::round(uni(0, 3) * 2) / 2;
          s.width = pick(2) ? 0.1 : uni(0.06, 0.3);
          s.height = pick(2) ? 0.2 : uni(0.1, 0.3);
          s.category = categories[pick(8)];
        } else {
          s = specs[pick(static_cast<int>(specs.size()))];
          const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l = std::hypot(dx, dy);
          const double ux = dx / l, uy = dy / l;
          switch (pick(7)) {
            case 0: break;  // equal
            case 1: std::swap(s.x1, s.x2), std::swap(s.y1, s.y2), std::swap(s.z1, s.z2); break;
            case 2: {  // a parallel neighbour
              const double across = uni(-0.3, 0.3), along = uni(-3, 3);
              s.x1 += along * ux + across * uy, s.y1 += along * uy - across * ux;
              s.x2 += along * ux + across * uy, s.y2 += along * uy - across * ux;
              break;
            }
            case 3: case 4: {  // turned about its start
              const double t = (pick(2) ? 0.9 : 1.3) * (pick(2) ? 1 : -1) * M_PI / 180;
              s.x2 = s.x1 + l * std::cos(std::atan2(dy, dx) + t), s.y2 = s.y1 + l * std::sin(std::atan2(dy, dx) + t);
              break;
            }
            case 5: s.z2 = s.z1 + uni(0.5, 2); break;  // sloped
            default: s.width += 0.004; break;         // another section
          }
        }
        const bool elsewhere = pick(10) == 0;
        if (elsewhere) CurrentOverlay = 3;
        CreateMemberArgs a = test::CreateArgsFor(s);
        const int16_t highlights = HighlightCount;
        CreateMember(a);
        CurrentOverlay = 2;
        if (a.Result == ElementTable.Capacity - 10) {
          ++refused;
        } else if (a.Result > 0 && a.Result < ElementTable.Capacity - 10) {
          ++created;
          if (!elsewhere) heads.push_back(a.Result), specs.push_back(s);
        }
        marked += HighlightCount != highlights;
        if (pick(8) == 0) HighlightCount = 0;
      } else if (what < 15) {
        // Moved or turned in place.
        const int i = pick(static_cast<int>(heads.size()));
        MemberSpec s = specs[i];
        const double dx = uni(-0.2, 0.2), dy = uni(-0.2, 0.2);
        s.x1 += dx, s.y1 += dy, s.x2 += dx, s.y2 += dy;
        CreateMemberArgs a = test::CreateArgsFor(s);
        ChangeMember(heads[i], a);
        if (a.Result == heads[i]) specs[i] = s;
      } else if (what < 17) {
        // Deleted, saved for undo first.
        const int32_t h = heads[pick(static_cast<int>(heads.size()))];
        UndoSaveRecord(h);
        ElementTable.State[h] = StateDeleted;
      } else if (what < 19) {
        EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
      } else {
        // Undo of the last step: the rows come back, the count may fall.
        EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
        EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
        std::vector<int32_t> kept;
        std::vector<MemberSpec> keptSpecs;
        for (size_t i = 0; i < heads.size(); ++i)
          if (heads[i] <= ElementTable.Count) kept.push_back(heads[i]), keptSpecs.push_back(specs[i]);
        heads.swap(kept);
        specs.swap(keptSpecs);
      }
      ASSERT_EQ(MemberIndexMismatches, 0) << "seed " << seed << ", step " << step;
      ASSERT_EQ(FirstStaleMemberEntry(), 0) << "seed " << seed << ", step " << step;
    }
    EXPECT_EQ(MemberIndexMismatches, 0) << "seed " << seed;
  }
  // The scenes did hold equal and overlapping members.
  EXPECT_GT(created, 500);
  EXPECT_GT(refused, 50);
  EXPECT_GT(marked, 50);
}

}  // namespace
}  // namespace vovida
