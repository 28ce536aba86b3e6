// Widths and switches of the member tools that the cursor preview reads after asking the running
// tool for its preview: the roof window and trimmer, the dormer, the beam under and the joint.
// Model units (metres). The tools set them as the user types.
#pragma once
#include <cstdint>

namespace vovida {

inline float RoofWindowWidth = 0;      // roof window width
inline float LineToolDistance = 0;     // the gap typed in the line tool (each side of the window)
inline float TrimmerWidth = 0;         // "Wechselbreite=" of the trimmer variant
inline float OpeningWidth = 0;         // the dormer width
inline float BeamUnderHeight = 0;      // "Balkenbreite" of the beam-under tool
inline float ProfileElementWidth = 0;  // "Elementbreite=" of its variant "Elem. aus Profil"
inline float JointWidth = 0;           // "Stossbreite=" of the joint tool
inline int16_t JointWidthOn = 0;       // -1 while the joint tool's box "Stoßbreite" is ticked

inline void ResetToolPreviewState() {
  RoofWindowWidth = LineToolDistance = TrimmerWidth = OpeningWidth = 0;
  BeamUnderHeight = ProfileElementWidth = JointWidth = 0;
  JointWidthOn = 0;
}

}  // namespace vovida
