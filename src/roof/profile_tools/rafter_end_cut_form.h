// The rafter end-cut dialog (Form12) of the profile's rafter tool: a click on the end-cut button
// of the sketch opens it, its "O.K." sets the rafter foot and lets the rafter tool build again.
//
// The dialog's own page comes with the end-cut work: until then opening it is recorded
// (Form12Openings) and its "O.K." is reached as a call with the chosen option and values.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// The profile sketch's mouse-up at (x, y) in picture twips: true when it hit the end-cut button and
// the dialog was opened. The button answers only for the straight, round and free-line rafters
// (RafterShape 0, 1, 5): with the rafter tool past step 14 at x 100 to 450 (2900 to 3250 on side
// -1) and y 1900 to 2250, with the dormer front tool past step 12 at the same x and y 1100 to 1450,
// the bounds excluded.
bool ProfileSketchEndCutClick(float x, float y);

// Opens the dialog.
void ShowForm12();

// "O.K." with option 1 to 7 (rafter foot 0 square, 1 plumb, 2 horizontal, 3 square with seat, 4
// plumb with seat, 5 free angle, 6 two angles) and its values: the end-cut registers set, the
// rafter's last build taken back and its sketch framed again, and the profile menu refreshed so
// that the rafter tool builds with the new foot. An option outside 1 to 7 changes nothing.
void Form12Ok(int32_t option, float value, float length, float angle1, float angle2);

struct Form12Opening {
  int32_t Tool = 0, Step = 0, Side = 0;  // ProfileTool, SelectedIndex, ProfileSide
};
inline std::vector<Form12Opening> Form12Openings;

inline void ResetRafterEndCutFormState() { Form12Openings.clear(); }

}  // namespace vovida
