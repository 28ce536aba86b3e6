// The single-member view ("Einzelbild"): the first marked member, with the marked members of its
// plan direction and slope, drawn as an elevation into the work overlay 170 with its cross-section
// sketch, slope and length marks and end-cut angles, turned about the vertical by
// SingleMemberViewAngle.
#pragma once
#include <cstdint>

namespace vovida {

// Draws the view of the marked records (RecordList) afresh; leaves InsertMode 11, WindowMode 30.
void DrawSingleMemberView();
// The rotation pictures that turn the view are the drawing window's (RotationPictureClick).

}  // namespace vovida
