// The one modelling-component object of the run, for the bridge's own files. Code outside
// src/component/ reaches the component through the wrappers of korvovida_bridge.h.
#pragma once
#include <memory>

#include "korvovida/korvovida.h"

namespace vovida {

// Empty until EnsureKorVovida creates it; kept until the program ends.
inline std::unique_ptr<korvovida::IKorVovida> KorVovidaObject;

// The component object, or, while there is none, the null implementation, on which every
// operation answers NotAvailable: a call made without EnsureKorVovida does nothing.
korvovida::IKorVovida& KorVovida();

}  // namespace vovida
