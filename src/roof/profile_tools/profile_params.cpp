#include "roof/profile_tools/profile_params.h"

#include "base/number_text.h"
#include "base/vb_math.h"
#include "drawing/redraw.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/message_box.h"
#include "state/dormer_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/project_state.h"
#include "state/roof_tool_presets.h"

namespace vovida {

namespace profile_params {

bool Valid(int32_t i) { return i >= 0 && i < ProfileParamSlots; }
float& Param(int32_t i) { return ProfileToolParams[static_cast<std::size_t>(i)]; }

// A value shown as set: it becomes the default and the counter moves on.
void PassSet(int32_t ind, int32_t& nr, int32_t& inp_nr, bool plain, bool clearInput) {
  const float v = Param(ind);
  if (!(plain && VbRound(v) == 999)) SetProfileDefault(ind, ProfileDefaultColumn(), v);
  ++nr;
  if (clearInput) inp_nr = 0;
}

// An accepted value is stored, with its default and the dormer input's copy.
void Accept(int32_t ind, float v, int32_t& nr, int32_t& inp_nr, bool plain) {
  if (!(plain && v >= 999)) {
    SetProfileDefault(ind, ProfileDefaultColumn(), v);
    if (DormerMode > 0) SavedToolParams(ind, CancelFlag) = v;
  }
  if (Param(ind) == 1001.0f) ProfileToolParams[35] = 1;
  Param(ind) = v;
  ++nr;
  inp_nr = 0;
}

// The range check in order: hard upper refuses, soft upper asks, hard lower refuses, soft lower asks.
bool InRange(float v, float softMax, float hardMax, float softMin, float hardMin, const std::string& unit) {
  const std::string& title = UiText[1915];
  auto refuse = [&](int text, float limit) {
    platform::MsgBox(UiText[static_cast<std::size_t>(text)] + NumberText(limit) + unit, platform::MbWarning, title);
    return false;
  };
  auto ask = [&](int text, float limit) {
    return platform::MsgBox(UiText[static_cast<std::size_t>(text)] + NumberText(limit) + unit,
                            platform::MbOkCancel | platform::MbQuestion, title) == platform::MbResultOk;
  };
  if (v > hardMax) return refuse(484, hardMax);
  if (v > softMax && !ask(484, softMax)) return false;
  if (v < hardMin) return refuse(485, hardMin);
  if (v < softMin && !ask(485, softMin)) return false;
  return true;
}

void Prompt(const std::string& prompt, int hint, int32_t inputState, int32_t measure) {
  ProfileParamPrompt = prompt;
  up::ShowHint(UiText[static_cast<std::size_t>(hint)], "", "", 0);
  ToolInputState = inputState;
  MeasureTarget = measure;
  AngleEntryMode = 0;
}

const std::string& Caption(const std::array<std::string, ProfileOptionSlots>& captions) {
  static const std::string none;
  return CurrentOptionSlot >= 0 && CurrentOptionSlot < ProfileOptionSlots
             ? captions[static_cast<std::size_t>(CurrentOptionSlot)]
             : none;
}

}  // namespace profile_params

bool InputWithinLimits(float v, float softMax, float hardMax, float softMin, float hardMin, const std::string& unit) {
  return profile_params::InRange(v, softMax, hardMax, softMin, hardMin, unit);
}

float ProfilePlanX(float xi) { return ProfileBaseX + static_cast<float>(ProfileSide) * xi; }

void RestoreSlot0(int32_t tool, int32_t defaultChoice, float labelX, float labelY, const std::string& caption1) {
  if (WallFlag == 0 && ToolFlag(ToolFlagsB, 0, tool) == 0 && ToolFlag(ToolFlagsC, 0, tool) == 0) {
    ProfileToolOptions[0] = defaultChoice;
    ToolOptionLabelX[0] = labelX;
    ToolOptionLabelY[0] = labelY;
    ToolOptionCaption1[0] = caption1;
    ToolOptionCaption2[0].clear();
    return;
  }
  ProfileToolOptions[0] = ToolFlag(ToolFlagsA, 0, tool);
  ToolOptionLabelX[0] = ToolFlag(ToolFlagsB, 0, tool);
  ToolOptionLabelY[0] = ToolFlag(ToolFlagsC, 0, tool);
  ToolOptionCaption1[0] = ProfileOptionCaption1ByTool(0, tool);
  ToolOptionCaption2[0] = ProfileOptionCaption2ByTool(0, tool);
}

void RestoreSlotIfSaved(int32_t slot, int32_t tool, int32_t defaultChoice, float labelX, float labelY,
                        const std::string& caption1) {
  if (slot < 0 || slot >= ProfileOptionSlots) return;
  const auto k = static_cast<std::size_t>(slot);
  if (ToolFlag(ToolFlagsA, slot, tool) == 0 && ToolFlag(ToolFlagsB, slot, tool) == 0 &&
      ToolFlag(ToolFlagsC, slot, tool) == 0) {
    ProfileToolOptions[k] = defaultChoice;
    ToolOptionLabelX[k] = labelX;
    ToolOptionLabelY[k] = labelY;
    ToolOptionCaption1[k] = caption1;
    ToolOptionCaption2[k].clear();
    return;
  }
  ProfileToolOptions[k] = ToolFlag(ToolFlagsA, slot, tool);
  ToolOptionLabelX[k] = ToolFlag(ToolFlagsB, slot, tool);
  ToolOptionLabelY[k] = ToolFlag(ToolFlagsC, slot, tool);
  ToolOptionCaption1[k] = ProfileOptionCaption1ByTool(slot, tool);
  ToolOptionCaption2[k] = ProfileOptionCaption2ByTool(slot, tool);
}

int32_t ProfileDefaultColumn() { return ProfileTool == 25 ? 21 + CurrentProfileLayer : ProfileTool; }

float ProfileDefault(int32_t param, int32_t column) {
  if (param < 0 || param > ProfileToolDefaultTable::MaxParam || column < 0 || column > ProfileToolDefaultTable::MaxTool)
    return 0;
  return ProfileToolDefaults(param, column);
}

void SetProfileDefault(int32_t param, int32_t column, float v) {
  if (param < 0 || param > ProfileToolDefaultTable::MaxParam || column < 0 || column > ProfileToolDefaultTable::MaxTool)
    return;
  ProfileToolDefaults(param, column) = v;
}

void xtoolin(float mode, float top, float offset, const std::string& prompt, int32_t ind, int32_t& nr,
             int32_t& inp_nr, float x1, float y1, float x2, float y2, float labelX, float labelY, float softMax,
             float hardMax, float softMin, float hardMin) {
  using namespace profile_params;
  (void)mode, (void)top, (void)offset, (void)x1, (void)y1, (void)x2, (void)y2, (void)labelX, (void)labelY;
  if (nr != ind || !Valid(ind)) return;
  if (Param(ind) < 1000) {
    PassSet(ind, nr, inp_nr, true, true);
    return;
  }
  if (inp_nr > 0) {
    const float v = inp_nr == 1 ? ProfileDefault(ind, ProfileDefaultColumn()) : InputValue;
    if (InRange(v, softMax, hardMax, softMin, hardMin, UiText[2229])) {
      Accept(ind, v, nr, inp_nr, true);
      return;
    }
  }
  Prompt(prompt, 3130, -1, 2);
}

void xtoolin1(float x, float y, int32_t ind, int32_t& nr, int32_t& inp_nr, int32_t takeWidth) {
  using namespace profile_params;
  (void)x, (void)y;
  if (nr != ind || !Valid(ind)) return;
  if (Param(ind) < 1000) {
    PassSet(ind, nr, inp_nr, false, true);
    return;
  }
  bool take = false;
  float v = 0;
  if (inp_nr == 3) {
    PendingHeight = -InputValue;
    HeightPending = true;
  } else if (inp_nr == 1) {
    v = HeightPending ? PendingHeight : ProfileDefault(ind, ProfileDefaultColumn());
    take = true;
  } else if (inp_nr == 2) {
    v = InputValue + (HeightPending ? PendingHeight : 0.0f);
    take = true;
  } else if (inp_nr == 4 && HeightPending) {
    v = PendingHeight;
    take = true;
    if (takeWidth == 1 && Valid(ind + 1) && ProfileToolParams[25] < 1000) {
      const float px = ProfileToolParams[25];
      Param(ind + 1) = ProfileSide == 1 ? px - ProfileBaseX : ProfileBaseX - px;
      ProfileToolParams[25] = 1000;
    }
  }
  if (take) {
    Accept(ind, v, nr, inp_nr, false);
    ClickLock = 0;
    HeightPending = false;
    up::ShowHint("", "", "", 0);
    return;
  }
  Prompt(UiText[2341] + Caption(ToolOptionCaption1), 3131, 1, 4);
  ClickLock = 1;
}

void xtoolin2(float x, float y, int32_t ind, int32_t& nr, int32_t& inp_nr, int32_t row) {
  using namespace profile_params;
  (void)x, (void)y, (void)row;
  if (nr != ind || !Valid(ind)) return;
  if (Param(ind) < 1000) {
    PassSet(ind, nr, inp_nr, false, false);
    return;
  }
  bool take = false;
  float v = 0;
  if (inp_nr == 3) {
    PendingWidth = ProfileSide == 1 ? InputValue - ProfileBaseX : ProfileBaseX - InputValue;
    WidthPending = true;
  } else if (inp_nr == 1) {
    v = WidthPending ? PendingWidth : ProfileDefault(ind, ProfileDefaultColumn());
    take = true;
  } else if (inp_nr == 2) {
    v = InputValue + (WidthPending ? PendingWidth : 0.0f);
    take = true;
  } else if (inp_nr == 4 && WidthPending) {
    v = PendingWidth;
    take = true;
  } else if (inp_nr == 6) {
    v = InputValue;
    take = true;
  }
  if (take) {
    Accept(ind, v, nr, inp_nr, false);
    SketchClickToTool = 0;
    ClickLock = 0;
    WidthPending = false;
    up::ShowHint("", "", "", 0);
    return;
  }
  Prompt(UiText[486] + Caption(ToolOptionCaption2), 3132, 0, 3);
  ClickLock = 1;
}

void xtoolin4(int32_t ind, int32_t& nr, int32_t& inp_nr) {
  using namespace profile_params;
  if (nr != ind || !Valid(ind)) return;
  if (Param(ind) < 1000) {
    const float v = Param(ind);
    if (v < 999) SetProfileDefault(ind, ProfileDefaultColumn(), v);
    ++nr;
    inp_nr = 0;
    return;
  }
  if (inp_nr > 0) {
    const float v = inp_nr == 1 ? ProfileDefault(ind, ProfileTool) : InputValue;
    const float least = nr == 30 ? 0.0f : 0.01f;
    if (InRange(v, 89.9f, 89.9f, least, least, " °")) {
      Accept(ind, v, nr, inp_nr, true);
      AngleEntryMode = 0;
      up::ShowHint("", "", "", 0);
      return;
    }
  }
  Prompt(UiText[ProfileTool == 1 ? 489 : 490], ProfileTool == 1 ? 3134 : 3135, -1, 5);
  AngleEntryMode = 1;
}

void InputBraceParam(float x, float y, int32_t ind, int32_t& nr, int32_t& inp_nr) {
  using namespace profile_params;
  (void)x, (void)y;
  if (nr != ind || !Valid(ind)) return;
  if (Param(ind) < 1000) {
    PassSet(ind, nr, inp_nr, false, true);
    return;
  }
  if (inp_nr > 0) {
    float v = InputValue;
    if (inp_nr == 1) {
      v = ProfileTool == 9 ? ProfileDefault(ind, 9)
                           : static_cast<float>(VbRound((ProfileDefault(0, 1) - 0.025) * 10000) / 10000);
    }
    if (InRange(v, 1, 1, -1, -1, UiText[2229])) {
      Accept(ind, v, nr, inp_nr, false);
      up::ShowHint("", "", "", 0);
      return;
    }
  }
  Prompt(UiText[ProfileTool == 9 ? 488 : 487], 3130, -1, 2);
}

}  // namespace vovida
