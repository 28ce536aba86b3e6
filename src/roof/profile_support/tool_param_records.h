// The hidden rows in which a member built by a profile tool, a wall-opening tool, the layer tool or
// the dormer quick builder keeps the inputs it was built from: the numbered parameters, the chosen
// options, the option label points and the profile side. Rows of kind 256, state -3, in sets of
// consecutive rows whose first row's Ref tells the set: 1771 four rows (rafter tool, layer tool,
// dormer quick builder), 1773 two rows (the other member tools and the opening tools). Being rows of
// the element table they are saved with the project and undone with their member.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

inline constexpr int32_t ToolParamKind = 256;
inline constexpr int32_t FourRowSetRef = 1771;
inline constexpr int32_t TwoRowSetRef = 1773;

// By mode: 0 appends a four-row set of the active profile tool; 1 rewrites the four-row set at row
// in place; 3 appends a two-row set (the opening tool's inputs in the element views, PlanMode 20, 40
// and 50, else the profile tool's); 4 rewrites the two-row set at row. A rewrite aimed at a member
// row (kind below 200) writes nothing. Appends set MemberCreatedFlag; rewrites save each row for
// undo first. Mode 5 re-opens the active profile tool (ProfileTool) on the member WallLoopIndex
// (row is set to it), whose stored inputs the caller loaded: WallFlag 1 unless ProfileReplayFlag is
// set, the sketch cleared and framed, the tool called once with empty arguments, the panel focused.
// The inputs stay as stored (the tools read the active rafter themselves); a tool without a
// procedure is only recorded (ToolPrepareCalls). Mode 6 prepares the active profile tool for a
// re-run on member row without the panel: the active rafter's frame (RafterRefX/Y, RafterStartX/Y,
// ProfilePitch from CurrentOwnerRecord, ProfileBaseX and ProfileSide) and the tool's option slots
// from its saved table; the tool is not called. The re-derivation of a tool's inputs from its drawn
// rows comes with the tools.
void ToolParamRecordStoreOps(int32_t& row, int32_t& mode);

// The mode-5 and mode-6 preparations asked for, in order: the member row, the tool and the mode.
struct ToolPrepareCall {
  int32_t Row = 0, Tool = 0, Mode = 5;
};
inline std::vector<ToolPrepareCall> ToolPrepareCalls;
inline void ResetToolParamRecordState() { ToolPrepareCalls.clear(); }

// By mode: 1 loads the newest four-row set of tool number arg in the current overlay; 2 the
// four-row set at row arg; 3 the two-row set at row arg; 4 the newest four-row set of tool arg as an
// extended set; 5 appends an extended set (the upper parameters and slots 5 and 6). A load fills the
// tables of the running tool (ProfileTool). After a load mode becomes 0; when nothing is loaded mode
// stays and modes 2 and 3 set OpCode to 1.
void ToolParamRecordLoadOps(int32_t& arg, int32_t& mode);

// The row of the given kind that belongs to the current profile (its Owner is CurrentRefRecord): of
// several the oldest; 0 when none. In overlay 0 or 1 result is left as it was.
void FindProfileRecordOfKind(int32_t& kind, int32_t& result);

}  // namespace vovida
