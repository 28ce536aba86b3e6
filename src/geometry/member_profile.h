// Member profile from a polyline: instead of a rectangle of width and height, the member input can
// give a member a profile, a closed polyline drawn as a cross-section in the library
// ("Querschnitte"). MemberProfileOps reads such a polyline from the library entry in memory into
// the current profile outline (profile_outline.h), which member creation stamps on the members it
// makes, and works out the preview of the current cross-section for the tool panel. Two further
// codes find, in the wall view, the highest upper or lowest lower face of the horizontal members
// within a height range at a given x (the recess tool fits a recess between rails with them).
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

namespace platform {
class PictureBox;
class Control;
}  // namespace platform

// The number of the profile choice that the member panel currently shows (set by code 1).
inline int16_t ProfileChoiceId = 0;

// One line of the cross-section preview, in the picture's twips (y grows downwards), with its
// colour number of the 16-colour palette.
struct ProfilePreviewLine {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int16_t Colour = 0;
};

// The preview as code 1 worked it out, for the tool panel's preview picture Picture4 (Picture) and
// its two size boxes txtStab (0) and (1).
struct ProfilePreviewRequest {
  int16_t Picture = 0;             // index of the preview picture
  bool Visible = false;            // false: the picture is hidden
  float Left = 0, Top = 0;         // position of a shown picture, twips
  int16_t BackColour = -1;         // palette colour of the cleared picture; -1 keeps its colour
  std::vector<ProfilePreviewLine> Lines;
  int16_t SizeBoxes = 0;           // 0 left as they are, 1 enabled, 2 disabled
  float Scale = 0;                 // twips per model unit of the drawing, 0 when nothing is drawn
};
// The last preview request; Pending until the tool panel has shown it.
inline ProfilePreviewRequest ProfilePreview;
inline bool ProfilePreviewPending = false;

// Shows a preview request on a picture and the two size boxes: hides the picture, or shows it
// cleared at its place with the lines drawn on it (automatic redraw on), and enables or disables
// the size boxes as asked.
void ShowProfilePreview(const ProfilePreviewRequest& preview, platform::PictureBox& picture,
                        platform::Control& widthBox, platform::Control& heightBox);

// By OpCode:
//  1  works out the profile preview of the running member input (ProfileChoiceId,
//     PolylineProfileActive and ProfileBlockHead are set; the request goes to ProfilePreview);
//  2  reads the profile from the library entry in LibraryBuffer (OpFlag1 set: x and y exchanged)
//     into the profile outline, sets the section of the running member input from its box and
//     draws the preview; a polyline of two lines or fewer gives message 4666;
//  3  OpArg1 lower bound, OpArg2 upper bound, OpArg3 x: the highest upper face of a horizontal
//     member of the current overlay strictly within the bounds at x;
//  4  OpArg1 upper bound, OpArg2 lower bound, OpArg3 x: the lowest lower face likewise.
//  Codes 3 and 4 return OpCode 1 and the height in OpArg1 when they find one, else OpCode 0 and
//  OpArg1 unchanged. Other codes do nothing.
void MemberProfileOps();
// The same procedure under its other name.
inline void ReadProfileFromPolyline() { MemberProfileOps(); }

void ResetMemberProfileState();

}  // namespace vovida
