// The sloped gable rafter ("Schäger Giebelsparren", tool 217): a rafter of the rafter division that
// does not run along the face's rafter direction. Its start point is taken by the line tool; the
// tool panel then switches to the roof-plan tools with the hip and valley rafter tool.
#pragma once
#include <cstdint>

namespace vovida {

// Marker in WorkLong9 once the start point of a sloped rafter has been taken (RoofWidth, RoofValueB).
inline constexpr int32_t SlopedRafterStartTaken = -345217;

// Mode 1: the panel shows "  Schräger Sparren" without the button "Um 180° drehen", ToolStep 2,
// CurrentTool 217. Mode 2: WorkLong9 = SlopedRafterStartTaken and the picture Bild5 hidden. The
// first four arguments are not read.
void SlopedRafterStep(float a, float b, float c, float d, int32_t mode);

// A panel request of mode 2 (Bild5 hidden), cleared by the shell's refresh.
inline bool SlopedRafterSampleHidden = false;

}  // namespace vovida
