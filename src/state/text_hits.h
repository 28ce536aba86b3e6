// The drawn numbers and texts that the pick and move commands search: each entry names the row
// that drew it and its position (window twips; plot coordinates for numbers drawn into the
// OpenGL window). Entries 1 to TextItemCounter; no entry is added once the count has reached 3995.
#pragma once
#include <array>
#include <cstdint>

namespace vovida {

inline constexpr int32_t TextHitLimit = 3995;

struct TextHitColumns {
  std::array<int32_t, TextHitLimit + 1> Record{};
  std::array<float, TextHitLimit + 1> X{}, Y{};
};
inline TextHitColumns TextHitList;
inline int32_t TextItemCounter = 0;
// The first number of a pair is waiting for its partner (its hit point remembered).
inline int16_t HitPairPending = 0;
inline float HitPairX = 0.0f, HitPairY = 0.0f;
// The entry the dimension-moving tool has picked (0 = none).
inline int32_t PickedTextHit = 0;

// Appends an entry while the list has room; false when it is full.
inline bool AddTextHit(int32_t record, float x, float y) {
  if (TextItemCounter >= TextHitLimit) return false;
  ++TextItemCounter;
  TextHitList.Record[TextItemCounter] = record;
  TextHitList.X[TextItemCounter] = x;
  TextHitList.Y[TextItemCounter] = y;
  return true;
}

inline void ResetTextHitsState() {
  TextHitList = TextHitColumns{};
  TextItemCounter = 0;
  HitPairPending = 0;
  HitPairX = HitPairY = 0.0f;
  PickedTextHit = 0;
}

}  // namespace vovida
