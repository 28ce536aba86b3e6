// Profile marks over the plan: every mark of overlay 1 as an arrow, the current profile's mark by
// its direction marker and, in the floor plan, the roof-face lines of the current profile (and of
// its partner while the plan's line tool cuts roof faces) as bevelled edge marks.
#pragma once

namespace vovida {

void DrawProfileMarks();

}  // namespace vovida
