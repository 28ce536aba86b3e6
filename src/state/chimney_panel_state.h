// The chimney, trimmer and post parameter area of the tool panel (Picture2): which tool it serves,
// the chosen item of its combo, the field being asked, the values of its sixteen fields and the
// values kept for the next use of the tool. The chimney input and the panel walk set them; the
// drawing step of the chimney and the trimmers reads them.
#pragma once
#include <array>
#include <cstdint>

namespace vovida {

inline constexpr int PostChimneyFields = 16;  // fields 0 to 15
inline constexpr float FieldNotGiven = 1000;  // the field will be asked
inline constexpr float FieldLeftEmpty = 999;  // the label shows two blanks

// 1 the post tool, 2 the chimney and its trimmers.
inline int16_t PostChimneyPanelKind = 0;
// The combo item: 0 none yet, 1 "Kamin zeichnen", 2 "Sparrenwechsel", 3 "Zangenwechsel",
// 4 "Balkenwechsel". It survives a reset of the panel.
inline int16_t ChimneyPanelItem = 0;
// The field being asked; -1 = just opened, the defaults are still to be loaded.
inline int16_t PostChimneyPanelStep = -1;
// The current value of each field in metres.
inline std::array<float, PostChimneyFields> PostChimneyFieldValues{};
// The last accepted value of each field per panel kind (index 1 the post, 2 the chimney); kept for
// the rest of the program run.
inline std::array<std::array<float, PostChimneyFields>, 3> PostChimneyStoredValues{};
// The trimmer options "Mit Zapfen" and "mit Schwalb." (exclusive).
inline int16_t TrimmerTenon = 0, TrimmerDovetail = 0;

inline void ResetChimneyPanelState() {
  PostChimneyPanelKind = 0;
  ChimneyPanelItem = 0;
  PostChimneyPanelStep = -1;
  PostChimneyFieldValues.fill(FieldNotGiven);
  for (auto& kind : PostChimneyStoredValues) kind.fill(0);
  TrimmerTenon = TrimmerDovetail = 0;
}

}  // namespace vovida
