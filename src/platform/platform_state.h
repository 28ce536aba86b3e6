// The platform layer's state back to its start: every form unloaded without events, the
// printer's document dropped, the screen pointer normal and, in tests, the headless backend's
// script, records and clock cleared.
#pragma once

namespace vovida::platform {
void ResetPlatformState();
}  // namespace vovida::platform
