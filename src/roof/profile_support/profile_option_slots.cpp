#include "roof/profile_support/profile_option_slots.h"

#include <array>
#include <cstddef>
#include <initializer_list>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "model/ui_text.h"
#include "state/dormer_state.h"
#include "state/interaction_registers.h"
#include "state/profile_tool_state.h"

namespace vovida {

namespace profile_option_slots {

constexpr int KeptColumns = 18;  // dormer parts and layers 0 to 17
constexpr int KeptParams = 36;   // parameters 0 to 35
constexpr int KeptOptions = 7;   // options 0 to 6 are taken over, 0 to 7 cleared

// One placement: the label point and the UiText numbers of the two caption lines (0 = empty).
struct Label {
  int value;
  float x, y;
  int caption1, caption2;
};

std::string Caption(int n) { return n > 0 && n <= UiTextCount ? UiText[static_cast<std::size_t>(n)] : std::string(); }

void Place(int slot, const Label& l) {
  const auto s = static_cast<std::size_t>(slot);
  ToolOptionLabelX[s] = l.x;
  ToolOptionLabelY[s] = l.y;
  ToolOptionCaption1[s] = Caption(l.caption1);
  ToolOptionCaption2[s] = Caption(l.caption2);
}

// Sets slot `slot` to `value` and places its label when the list has the value.
void SetSlot(int slot, int value, std::initializer_list<Label> list) {
  ProfileToolOptions[static_cast<std::size_t>(slot)] = value;
  for (const Label& l : list)
    if (l.value == value) {
      Place(slot, l);
      return;
    }
}

// Places the label of `slot` by `value` without setting the slot.
void PlaceOnly(int slot, int value, std::initializer_list<Label> list) {
  for (const Label& l : list)
    if (l.value == value) {
      Place(slot, l);
      return;
    }
}

void Rafter(const std::array<int, 5>& v) {
  for (int s = 0; s <= 1; ++s) {
    SetSlot(s, v[static_cast<std::size_t>(s)],
            {{1, -700, 1750, 391, 3079},
             {2, 100, 1350, 392, 3080},
             {3, 1200, 800, 393, 3081},
             {4, -1300, 1900, 2359, 2359},
             {5, 1300, 600, 2306, 2306},
             {6, -1000, 1620, 2919, 2919},
             {7, 700, 750, 2919, 2919},
             {s == 1 ? 8 : -1, 0, 0, 2920, 2920}});
  }
  SetSlot(2, v[2], {{9, -1100, 1900, 2359, 2359}, {10, -1100, 1900, 2359, 2359}});
  SetSlot(3, v[3], {{11, 1300, 600, 2306, 2306}, {12, 1300, 600, 2306, 2306}, {13, 1300, 600, 2306, 2306}});
  SetSlot(4, v[4], {{3, -1400, 830, 0, 0}, {4, -1400, 830, 2250, 2250}, {5, 1300, 600, 0, 0}});
}

// Ridge purlin (2), sill (3) and middle purlin (5).
void Purlin(int tool, const std::array<int, 5>& v) {
  const int c = tool == 2 ? 618 : tool == 3 ? 622 : 624;  // "Ok ..."; the "Uk ..." caption follows it
  const float right = tool == 2 ? 0 : 300;
  const float low = tool == 3 ? 1700 : 2000;
  SetSlot(0, v[0],
          {{5, -300, 1050, 2921, 0}, {6, -300, 1050, c, 0}, {7, right, 1050, c, 0}, {8, -300, low, c + 1, 0},
           {9, right, low, c + 1, 0}});
  const float x2 = tool == 5 ? 300 : 0;
  const Label one = tool == 3 ? Label{1, -500, 1900, 0, 0} : Label{1, -300, 1550, 0, 0};
  const Label eleven = tool == 2 ? Label{11, 300, 1050, 621, 0} : Label{11, -300, 1300, 2101, 0};
  const Label ten = tool == 5 ? Label{-1, 0, 0, 0, 0} : Label{10, -300, 1500, 0, 0};
  const Label elevenListed = tool == 3 ? Label{-1, 0, 0, 0, 0} : eleven;
  SetSlot(1, v[1], {one, {2, x2, 1550, 0, 0}, {3, -300, 1050, 0, 0}, {4, -300, low, 0, 0}, ten, elevenListed});
}

bool DormerModeIn(std::initializer_list<int> modes) {
  for (int m : modes)
    if (DormerMode == m) return true;
  return false;
}

void DormerRafter(const std::array<int, 5>& v) {
  if (DormerModeIn({2, 3, 4, 6, 7})) {
    SetSlot(0, v[0], {{1, -1230, 600, 2105, 0}, {2, 300, 1400, 0, 0}});
    SetSlot(1, v[1], {{3, -770, 600, 331, 0}, {4, -770, 800, 628, 0}});
    return;
  }
  SetSlot(0, v[0], {{1, -1230, 600, 2105, 0}, {2, -1000, 2200, 0, 0}});
  ProfileToolOptions[2] = v[2];
  // Slot 1's value places slot 2's label; slot 1 itself is not set in these modes.
  PlaceOnly(2, v[1], {{3, -1300, 1900, 0, 0}, {4, -1000, 1800, 632, 0}});
}

void DormerFront(const std::array<int, 5>& v) {
  SetSlot(0, v[0], {{1, -1000, 2000, 630, 3385}, {2, -1050, 2200, 2922, 0}});
  SetSlot(1, v[1], {{3, -1050, 2200, 2922, v[0] == 2 ? 3385 : 0}, {4, -1000, 1800, 632, 0}});
  SetSlot(2, v[2], {{3, -1100, 2200, 2102, 0}, {4, -1000, 1800, 324, 0}});
  if (DormerModeIn({1, 5, 8, 9})) SetSlot(3, v[3], {{5, 0, 0, 643, 0}, {6, 1150, 800, 2103, 2103}});
}

void DormerSideWall(const std::array<int, 5>& v) {
  if (DormerModeIn({1, 2, 3, 6, 7})) SetSlot(0, v[0], {{1, 300, 1400, 0, 0}, {2, -700, 1100, 2104, 0}});
  else SetSlot(0, v[0], {{1, -500, 800, 340, 0}, {2, -200, 800, 2104, 0}});
}

void SetToolSlots() {
  const int tool = VbRoundInt32(OpArg1);
  const std::array<int, 5> v{VbRoundInt32(OpArg2), VbRoundInt32(OpArg3), VbRoundInt32(OpArg4), VbRoundInt32(OpArg5),
                             VbRoundInt32(OpArg6)};
  switch (tool) {
    case 1: Rafter(v); break;
    case 2: case 3: case 5: Purlin(tool, v); break;
    case 4: SetSlot(0, v[0], {{1, 300, 1200, 151, 0}, {2, 300, 1400, 151, 0}}); break;
    case 6: SetSlot(0, v[0], {{1, 150, 2100, 0, 0}, {2, -150, 2100, 0, 0}}); break;
    case 7: SetSlot(0, v[0], {{1, -200, 1500, 144, 0}, {2, -200, 1750, 144, 0}}); break;
    case 8: DormerRafter(v); break;
    case 10: DormerFront(v); break;
    case 15: DormerSideWall(v); break;
    default: break;
  }
}

void TakeKept() {
  const int c = CancelFlag;
  // A column outside the kept table has nothing kept (its cells would read as 0, a value).
  if (c < 0 || c >= KeptColumns) return;
  for (int i = 0; i < KeptParams; ++i) {
    float& p = ProfileToolParams[static_cast<std::size_t>(i)];
    const float kept = SavedToolParams(i, c);
    if (p == 1000 && kept < 1000) p = kept;
  }
  for (int k = 0; k < KeptOptions; ++k) {
    const int32_t kept = SavedToolOptions(k, c);
    if (kept < 1000) ProfileToolOptions[static_cast<std::size_t>(k)] = kept;
  }
}

void ClearKept() {
  for (int c = 0; c < KeptColumns; ++c) {
    for (int i = 0; i < KeptParams; ++i) SavedToolParams(i, c) = 1000;
    for (int k = 0; k <= KeptOptions; ++k) SavedToolOptions(k, c) = 1000;
  }
}

}  // namespace profile_option_slots

void ProfileToolOptionOps() {
  using namespace profile_option_slots;
  switch (VbRoundInt32(OpCode)) {
    case 1: SetToolSlots(); break;
    case 2: TakeKept(); break;
    case 3: ClearKept(); break;
    default: break;
  }
}

void SetOpenToolOptionSlots() {
  OpCode = 1;
  OpArg1 = static_cast<float>(ProfileTool);
  float* args[5] = {&OpArg2, &OpArg3, &OpArg4, &OpArg5, &OpArg6};
  for (std::size_t k = 0; k < 5; ++k) *args[k] = static_cast<float>(ProfileToolOptions[k]);
  ProfileToolOptionOps();
}

void OpenToolOptionSlots() {
  if (DormerMode > 0) {
    OpCode = 2;
    ProfileToolOptionOps();
    SetOpenToolOptionSlots();
  } else if (WallFlag > 0) {
    SetOpenToolOptionSlots();
  }
}

}  // namespace vovida
