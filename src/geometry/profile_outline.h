// The current cross-section profile outline, read from a library entry, that member creation
// gives to the members it creates instead of the rectangular section.
#pragma once
#include <array>
#include <cstdint>

namespace vovida {

// Slot 0: the profile choice the outline belongs to; slot 1: the box width and height; slots 2 to
// ProfileOutlineCount: the outline points; slot ProfileOutlineCount + 1: the first point again;
// slot ProfileOutlineCount + 2 of X: a further value of the library entry that member creation
// takes over. The count never exceeds 1000.
inline constexpr int32_t ProfileOutlineSlots = 1003;
struct ProfileOutlineColumns {
  std::array<float, ProfileOutlineSlots> X{}, Y{};
};
inline ProfileOutlineColumns ProfileOutline;
inline int16_t ProfileOutlineCount = 0;
// 1 when the stored outline belongs to the current profile choice.
inline int16_t PolylineProfileActive = 0;
// Head row (kind 284) of the hidden rows in which member creation keeps the outline; 0 makes the
// next member creation find or store it anew.
inline int32_t ProfileBlockHead = 0;

inline void ResetProfileOutlineState() {
  ProfileOutline = {};
  ProfileOutlineCount = 0;
  PolylineProfileActive = 0;
  ProfileBlockHead = 0;
}

}  // namespace vovida
