// Registers of the beam and beam-under input that other tools read.
#pragma once

namespace vovida {

// Width of the beam under ("Unterzugbreite"), model units.
inline float BeamUnderWidth = 0;

inline void ResetBeamInputRegisters() { BeamUnderWidth = 0; }

}  // namespace vovida
