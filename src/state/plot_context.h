// The plot context of a print pass that text printing reads outside the plan drawing.
#pragma once

namespace vovida {

// Scale divisor of the print being made (set by the print procedures before a printer pass).
inline float PrintScaleDivisor = 0.0f;

void ResetPlotContextState();

}  // namespace vovida
