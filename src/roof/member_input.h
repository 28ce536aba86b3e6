// The member input commands as the line tool and the drawing panel reach them: the beam under,
// members by length, posts, members from a band and the member drawing panel. Until the commands
// are built, each call is kept in MemberInputRequests as "<name> <mode>" (for example
// "BeamUnderInput 301"), and the arguments come back unchanged.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

inline std::vector<std::string> MemberInputRequests;

// Between (x1, y1) and (x2, y2): mode 117 creates the beam under ("Unterzug") with the width
// MemberDrawWidth on the ToolSide side, mode 71 turns it by 180 degrees, code 301 answers its
// widths for the cursor preview.
void BeamUnderInput(float& x1, float& y1, float& x2, float& y2, int32_t mode);
// Member drawing by length; code 301 answers its widths for the cursor preview.
void DrawMemberByLength(float& a, float& b, float& c, float& d, int32_t mode);
// The post input ("Säule"): event 1 sets up the post panel, events 2, 3, 4 and 70 continue it with
// the forwarded point, click or typed value.
void PostInput(float& a, float& b, float& c, float& d, int32_t event);
// The member of the current member tool from the band (x1, y1) to (x4, y4); mode 0.
void MemberFromProfile(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, int32_t mode);
// Mode 1 sets up the member drawing panel for the current tool, mode 2 handles a click on its
// value label.
void SetupMemberDrawPanel(float& a, float& b, float& c, float& d, int32_t mode);

inline void ResetMemberInputState() { MemberInputRequests.clear(); }

}  // namespace vovida
