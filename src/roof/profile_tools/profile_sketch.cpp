#include "roof/profile_tools/profile_sketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "base/param_block.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "roof/upcalls.h"
#include "state/dormer_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"

namespace vovida {

namespace profile_sketch {

constexpr double Pi = std::numbers::pi;
constexpr int16_t Cyan = 3;

// The picture of the pass that runs, and the pass's tool state and step.
platform::PictureBox* Picture = nullptr;

platform::PictureBox* Target() {
  if (Picture) return Picture;
  return up::ProfilePanel().Bild8;
}

float PictureX(float x) { return 1700.0f + x * static_cast<float>(ProfileSide); }

const std::string& Text(int n) { return UiText[static_cast<std::size_t>(n)]; }

void PictureLine(float x1, float y1, float x2, float y2, int16_t colour) {
  if (platform::PictureBox* p = Target()) p->Line(x1, y1, x2, y2, platform::QBColor(colour));
}
void PicturePenLine(float x1, float y1, float x2, float y2) {
  if (platform::PictureBox* p = Target()) p->Line(x1, y1, x2, y2);
}

// A line in another style and width, the picture's pen state put back afterwards.
void StyledLine(float x1, float y1, float x2, float y2, int16_t colour, platform::DashStyle style, int16_t width) {
  platform::PictureBox* p = Target();
  if (!p) return;
  const platform::DashStyle oldStyle = p->DrawStyle();
  const int16_t oldWidth = p->DrawWidth();
  p->SetDrawStyle(style);
  p->SetDrawWidth(width);
  p->Line(PictureX(x1), y1, PictureX(x2), y2, platform::QBColor(colour));
  p->SetDrawStyle(oldStyle);
  p->SetDrawWidth(oldWidth);
}

void Circle(float x, float y, float r, int16_t colour) {
  if (platform::PictureBox* p = Target()) p->Circle(PictureX(x), y, r, platform::QBColor(colour));
}

// An arc given for side +1 (angles counter-clockwise on the screen); at side -1 about the mirrored
// centre from the larger of pi - end and 0 to pi - start.
void Arc(float cx, float cy, float r, double start, double end) {
  platform::PictureBox* p = Target();
  if (!p) return;
  if (ProfileSide == -1) {
    const double s = std::max(Pi - end, 0.0), e = Pi - start;
    p->Circle(PictureX(cx), cy, r, platform::QBColor(0), s, e);
  } else {
    p->Circle(PictureX(cx), cy, r, platform::QBColor(0), start, end);
  }
}
// An arc drawn as given, about the centre at its picture point.
void ArcDirect(float cx, float cy, float r, double start, double end) {
  if (platform::PictureBox* p = Target()) p->Circle(PictureX(cx), cy, r, platform::QBColor(0), start, end);
}

void Cross(float x, float y) {
  SketchPenLine(x - 50, y - 50, x + 50, y + 50);
  SketchPenLine(x - 50, y + 50, x + 50, y - 50);
}

bool Within(float px, float py, float cx, float cy, float reach) {
  const double dx = px - cx, dy = py - cy;
  return std::sqrt(dx * dx + dy * dy) < reach;
}

// True when the marker of this choice is neither drawn nor tested.
bool MarkerHidden(int32_t choice) {
  const int slot = std::clamp(CurrentOptionSlot, 0, ProfileOptionSlots - 1);
  if (choice == ProfileToolOptions[0] || choice == ProfileToolOptions[static_cast<std::size_t>(slot)]) return true;
  if (ProfileTool == 9 && CurrentOptionSlot == 1) {
    if (choice >= 1 && choice <= 3 && ProfileToolOptions[0] < 4) return true;
    if (choice >= 4 && choice <= 6 && ProfileToolOptions[0] > 3) return true;
  }
  return false;
}

// A hit: the choice becomes the option of the current slot with its label point and captions.
void RecordChoice(int32_t choice, float x, float y, const std::string& caption1, const std::string& caption2,
                  int32_t flagsAColumn) {
  const int slot = CurrentOptionSlot;
  if (slot < 0 || slot >= ProfileOptionSlots) return;
  const auto s = static_cast<std::size_t>(slot);
  ProfileToolOptions[s] = choice;
  ToolOptionLabelX[s] = x;
  ToolOptionLabelY[s] = y;
  SetToolFlag(ToolFlagsA, slot, flagsAColumn, choice);
  SetToolFlag(ToolFlagsB, slot, ProfileTool, x);
  SetToolFlag(ToolFlagsC, slot, ProfileTool, y);
  ProfileOptionCaption1ByTool(slot, ProfileTool) = caption1;
  ProfileOptionCaption2ByTool(slot, ProfileTool) = caption2;
  ToolOptionCaption1[s] = caption1;
  ToolOptionCaption2[s] = caption2;
  if (DormerMode > 0) SavedToolOptions(slot, CancelFlag) = choice;
}

// The pictures of the rafter foot kinds 0 to 6 (pen outlines), drawn in a colour (-1 = the pen).
void RafterFoot(int kind, int16_t colour) {
  auto line = [colour](float x1, float y1, float x2, float y2) {
    if (colour < 0) SketchPenLine(x1, y1, x2, y2);
    else SketchColouredLine(x1, y1, x2, y2, colour);
  };
  auto poly = [&line](std::initializer_list<std::pair<float, float>> pts) {
    const std::pair<float, float>* prev = nullptr;
    for (const auto& p : pts) {
      if (prev) line(prev->first, prev->second, p.first, p.second);
      prev = &p;
    }
  };
  switch (kind) {
    case 0: poly({{1300, 800}, {-1420, 2160}, {-1500, 2000}}); break;
    case 1: poly({{1300, 800}, {-1500, 2200}, {-1500, 2000}}); break;
    case 2: poly({{1300, 800}, {-1100, 2000}, {-1500, 2000}}); break;
    case 3: poly({{1300, 800}, {-1320, 2110}, {-1445, 2110}, {-1500, 2000}}); break;
    case 4: poly({{1300, 800}, {-1400, 2150}, {-1500, 2150}, {-1500, 2000}}); break;
    case 5: poly({{1300, 800}, {-1270, 2085}, {-1500, 2000}}); break;
    case 6:
      line(1300, 800, -1280, 2085);
      line(-1430, 2085, -1280, 2085);
      line(-1430, 2085, -1500, 2000);
      break;
    default: break;
  }
}

// The end-cut button, in picture points.
void EndCutButton() {
  const float o = ProfileSide == -1 ? 2800.0f : 0.0f;
  PictureLine(o + 450, 1900, o + 100, 1900, 15);
  PictureLine(o + 100, 1900, o + 100, 2250, 15);
  PicturePenLine(o + 80, 2250, o + 470, 2250);
  PicturePenLine(o + 470, 2250, o + 470, 1880);
  PictureLine(o + 100, 2230, o + 460, 2230, 8);
  PictureLine(o + 460, 2230, o + 460, 1860, 8);
}

enum class RafterPicture { Straight, Round, Barrel, BatWing, Onion };

RafterPicture RafterShapeOf(const std::string& text) {
  if (text == Text(4184) || text == Text(4188)) return RafterPicture::Round;
  if (text == Text(4185)) return RafterPicture::Barrel;
  if (text == Text(4186)) return RafterPicture::BatWing;
  if (text == Text(4187)) return RafterPicture::Onion;
  return RafterPicture::Straight;
}

void RafterSketch(int16_t mode) {
  const ProfilePanelControls panel = up::ProfilePanel();
  const std::string shapeText = panel.cmbWechsel ? panel.cmbWechsel->Text() : std::string();
  const RafterPicture shape = RafterShapeOf(shapeText);
  if (panel.cmbWechsel) {
    float left = ProfileSide == 1 ? 500.0f : 1200.0f;
    if (ProfileSide != 1 && (shape == RafterPicture::Barrel || shape == RafterPicture::BatWing ||
                             shape == RafterPicture::Onion))
      left = 1500.0f;
    panel.cmbWechsel->SetLeft(left);
  }
  const int step = SelectedIndex;
  const int kind = RafterEndCutKind;
  switch (shape) {
    case RafterPicture::Straight: {
      SketchPenLine(-800, 550, -1300, 800);
      SketchPenLine(-1300, 800, -1220, 960);
      SketchPenLine(-1220, 960, -800, 750);
      SketchPenLine(-800, 750, -800, 550);
      SketchColouredLine(-1400, 820, -800, 520, 6);
      SketchColouredLine(-1410, 770, -800, 460, 6);
      SketchColouredLine(-1400, 820, -1420, 770, 6);
      if (mode == 1 || mode == 3) {
        Cross(-1000, 1620);
        Cross(700, 750);
        SketchPenLine(1300, 600, -1500, 2000);
        SketchPenLine(1300, 600, 1300, 800);
        static constexpr int Ghost[7] = {5, 0, 1, 2, 3, 4, 4};
        if (kind >= 0 && kind <= 6) {
          RafterFoot(Ghost[kind], 7);
          RafterFoot(kind, -1);
        }
        if (step > 14) EndCutButton();
        if (step < 9) {
          xtools10(1400, 1200, 800, 1100, mode, 3, Text(393), Text(3081));
          xtools10(300, 100, 1350, 1650, mode, 2, Text(392), Text(3080));
          xtools10(-500, -700, 1750, 2050, mode, 1, Text(391), Text(3079));
        }
      }
      if (step < 9) {
        xtools7(-1000, 1620, mode, 6, Text(4671), Text(4671), 1);
        xtools7(700, 750, mode, 7, Text(4671), Text(4671), 1);
        xtools7(-1300, 1900, mode, 4, Text(2359), Text(394), 1);
        xtools7(1300, 600, mode, 5, Text(2306), Text(395), 1);
      }
      if (step == 8) xtools7(0, 0, mode, 8, {}, {}, 4);
      if (step == 18) {
        xtools7(-1500, 2000, mode, 9, Text(2359), Text(2359), 3);
        xtools7(-1300, 2000, mode, 10, Text(2359), {}, 2);
      }
      if (step == 19) {
        xtools7(1300, 600, mode, 11, Text(2306), Text(2306), 3);
        xtools7(1300, 600, mode, 12, Text(2306), {}, 2);
      }
      if (step == 15) {
        xtools7(-1400, 830, mode, 4, Text(2250), Text(2250), 3);
        xtools7(-1400, 830, mode, 3, Text(2250), Text(2250), 2);
        xtools71(-1400, 830, -1300, 800, mode, 5, Text(2308), {});
      }
      break;
    }
    case RafterPicture::Round: {
      static constexpr double InnerEnd[7] = {2.515, 2.62, 2.47, 2.51, 2.54, 2.48, 2.45};
      if (kind >= 0 && kind <= 6) {
        Arc(1150, 3700, 3000, Pi / 2, 2.51);
        Arc(1150, 3700, 2830, Pi / 2, InnerEnd[kind]);
        SketchPenLine(1150, 700, 1150, 870);
        switch (kind) {
          case 0: SketchPenLine(-1150, 2040, -1290, 1900); break;
          case 1: SketchPenLine(-1290, 2240, -1290, 1920); break;
          case 2: SketchPenLine(-1050, 1930, -1290, 1930); break;
          case 3:
            SketchPenLine(-1290, 1930, -1200, 2020);
            SketchPenLine(-1200, 2020, -1120, 2020);
            break;
          case 4:
            SketchPenLine(-1290, 2100, -1290, 1920);
            SketchPenLine(-1290, 2100, -1150, 2100);
            break;
          case 5: SketchPenLine(-1260, 1920, -1080, 1950); break;
          case 6:
            SketchPenLine(-1290, 1940, -1200, 1970);
            SketchPenLine(-1200, 1970, -1050, 1900);
            break;
          default: break;
        }
      }
      EndCutButton();
      SketchPenLine(1100, 2550, 1200, 2650);
      SketchPenLine(1100, 2650, 1200, 2550);
      if (step == 24) {
        xtools7(1150, 700, mode, 5, {}, {}, 2);
        xtools7(1150, 2600, mode, 6, {}, {}, 2);
      }
      if (step == 27) {
        xtools7(-1270, 1650, mode, 3, {}, {}, 3);
        xtools7(-1270, 1900, mode, 4, {}, {}, 2);
      }
      break;
    }
    case RafterPicture::Onion:
    case RafterPicture::BatWing:
    case RafterPicture::Barrel: {
      if (shape == RafterPicture::Onion) {
        if (ProfileSide == -1) {
          ArcDirect(-100, 1800, 1000, 3 * Pi - 3.4, Pi / 2 - 0.2);
          ArcDirect(-100, 1800, 830, 3 * Pi - 3.45, Pi / 2 - 0.2);
          ArcDirect(-300, 520, 300, Pi, 3 * Pi / 2);
          ArcDirect(-300, 520, 470, Pi + 0.95, 3 * Pi / 2);
        } else {
          Arc(-100, 1800, 1000, Pi / 2 + 0.2, 3.45);
          Arc(-100, 1800, 830, Pi / 2 + 0.2, 3.5);
          Arc(-300, 520, 300, 3 * Pi / 2, 6.0);
          Arc(-300, 520, 470, 3 * Pi / 2 + 0.1, 5.45);
        }
        SketchPenLine(-1200, 2200, -1000, 2200);
        SketchPenLine(-1200, 2200, -1050, 2050);
        SketchPenLine(-1000, 2200, -880, 2050);
        SketchPenLine(0, 500, 0, 880);
        SketchPenLine(50, 1850, -50, 1750);
        SketchPenLine(-50, 1850, 50, 1750);
      } else if (shape == RafterPicture::BatWing) {
        Arc(200, 1900, 1200, Pi / 2, 2.7);
        Arc(200, 1900, 1030, Pi / 2, 2.72);
        Arc(-1870, 700, 1200, 3 * Pi / 2, 5.7);
        Arc(-1870, 700, 1370, 3 * Pi / 2 + 0.5, 5.7);
        SketchPenLine(200, 700, 200, 870);
        SketchPenLine(-1870, 1900, -1230, 1900);
      } else {
        Arc(200, 1900, 1200, Pi / 2, Pi);
        Arc(200, 1900, 1030, Pi / 2, Pi + 0.01);
        SketchPenLine(200, 700, 200, 870);
        SketchPenLine(-1000, 1900, -830, 1900);
        SketchPenLine(150, 1850, 270, 1960);
        SketchPenLine(150, 1950, 270, 1830);
      }
      if (step == 24) {
        xtools7(200, 700, mode, 5, {}, {}, 2);
        xtools7(200, 1900, mode, 6, {}, {}, 2);
      }
      break;
    }
  }
}

void BraceSketch(int16_t mode) {
  const int32_t oldSide = ProfileSide;
  ProfileSide = ProfileSide * SavedSketchSide == 1 ? 1 : -1;
  SketchPenLine(800, 850, -600, 1550);
  SketchPenLine(-300, 1700, 1100, 1000);
  xtools6(1100, 1300, 500, 1700, mode);
  xtools6(-1400, 1300, 1700, 1900, mode);
  SketchColouredLine(-600, 1550, -900, 1700, 7);
  SketchColouredLine(-900, 1700, -300, 1700, 7);
  SketchColouredLine(-600, 1550, -600, 1850, 7);
  SketchColouredLine(-600, 1850, -300, 1700, 7);
  SketchColouredLine(800, 850, 1400, 850, 7);
  SketchColouredLine(1400, 850, 1100, 1000, 7);
  SketchColouredLine(800, 850, 1100, 700, 7);
  SketchColouredLine(1100, 700, 1100, 1000, 7);

  const int32_t o0 = ProfileToolOptions[0], o1 = ProfileToolOptions[1], o2 = ProfileToolOptions[2];
  if (o1 == 0) {
    if (o0 > 3) {
      BraceLowerEnd = 1;
      BraceUpperEnd = o0;
    } else {
      BraceUpperEnd = 4;
      BraceLowerEnd = o0;
    }
  }
  if (o1 > 0) {
    if (o1 >= 1 && o1 <= 3) BraceLowerEnd = o1;
    else if (o1 >= 4 && o1 <= 6) BraceUpperEnd = o1;
    else if (o1 == 7) (o0 > 3 ? BraceLowerEnd : BraceUpperEnd) = o2;
  }
  if (o0 == 0 && o1 == 0) {
    BraceLowerEnd = 1;
    BraceUpperEnd = 4;
  }
  switch (BraceLowerEnd) {
    case 1: SketchPenLine(-600, 1550, -900, 1700), SketchPenLine(-900, 1700, -300, 1700); break;
    case 2: SketchPenLine(-600, 1550, -600, 1700), SketchPenLine(-600, 1700, -300, 1700); break;
    case 3: SketchPenLine(-600, 1550, -600, 1850), SketchPenLine(-600, 1850, -300, 1700); break;
    default: break;
  }
  switch (BraceUpperEnd) {
    case 4: SketchPenLine(800, 850, 1100, 700), SketchPenLine(1100, 700, 1100, 1000); break;
    case 5: SketchPenLine(800, 850, 1100, 850), SketchPenLine(1100, 850, 1100, 1000); break;
    case 6: SketchPenLine(800, 850, 1400, 850), SketchPenLine(1400, 850, 1100, 1000); break;
    default: break;
  }

  const std::string& point = Text(396);
  if (SelectedIndex <= 7) {
    xtools7(-900, 1700, mode, 1, point, {}, 1);
    xtools7(1100, 700, mode, 4, point, {}, 1);
    xtools7(-600, 1850, mode, 3, point, {}, 1);
    xtools7(1400, 850, mode, 6, point, {}, 1);
    xtools7(-600, 1700, mode, 2, point, {}, 1);
    xtools7(1100, 850, mode, 5, point, {}, 1);
  } else {
    xtools7(-900, 1700, mode, 1, point, {}, 2);
    xtools7(1100, 580, mode, 4, point, {}, 3);
    xtools7(-600, 1850, mode, 3, point, {}, 3);
    xtools7(1000, 850, mode, 6, point, {}, 2);
  }
  if (SelectedIndex == 4) xtools7(0, 0, mode, 7, point, {}, 4);
  ProfileSide = oldSide;
}

void RoofLines() {
  xtools8(-1400, 2150, 1400, 750);
  xtools8(-1300, 2350, 1500, 950);
}

void RidgeOnTwoSides() {
  const ProfilePanelControls panel = up::ProfilePanel();
  for (platform::Label* l : {panel.Bezeichnung14, panel.Bezeichnung35, panel.Bezeichnung10})
    if (l) l->SetVisible(true);
  PictureLine(400, 800, 800, 600, 0);
  PictureLine(800, 600, 1200, 800, 0);
  PictureLine(400, 1100, 800, 900, 0);
  PictureLine(800, 900, 1200, 1100, 0);
  PictureLine(800, 600, 800, 900, 0);
  PictureLine(400, 1800, 800, 1600, 0);
  PictureLine(400, 2100, 800, 1900, 0);
  PictureLine(800, 1600, 800, 1900, 0);
  PictureLine(400, 1400, 1200, 1800, 8);
  PictureLine(400, 1700, 1200, 2100, 8);
  PictureLine(400, 2800, 800, 2600, 0);
  PictureLine(400, 3100, 600, 3000, 0);
  PictureLine(800, 2600, 600, 3000, 0);
  PictureLine(950, 2300, 500, 3200, 8);
}

void Frame() {
  const int state = ProfileTool;
  if (state < 16 || state == 17 || state == 18) {
    SketchColouredLine(-600, 2200, -1000, 2200, 8);
    SketchColouredLine(-1000, 2200, -1000, 2500, 8);
  } else if (state == 16) {
    SketchColouredLine(-600, 1700, -600, 2200, 11);
  } else if (state == 20) {
    SketchColouredLine(0, 1500, 0, 2000, 11);
  }
}

void Branch(int16_t mode) {
  const int step = SelectedIndex;
  switch (ProfileTool) {
    case 1: RafterSketch(mode); break;
    case 2:
      xtools8(0, 1000, 0, 400);
      xtools8(0, 1000, -1000, 1500);
      xtools8(0, 400, -1000, 900);
      xtools13(-300, 300, 1050, 2000, mode);
      xtools11(0, 200, 2800);
      if (step == 2) {
        xtools71(-300, 1050, -525, 650, mode, 5, Text(617), {});
        xtools7(-300, 1050, mode, 6, Text(618), {}, 1);
        xtools7(0, 1050, mode, 7, Text(618), {}, 1);
        xtools7(-300, 2000, mode, 8, Text(619), {}, 1);
        xtools7(0, 2000, mode, 9, Text(619), {}, 1);
      } else {
        xtools7(-300, 1550, mode, 1, {}, {}, 3);
        xtools7(0, 1550, mode, 2, {}, {}, 3);
        xtools7(-300, 1050, mode, 3, {}, {}, 2);
        xtools7(-300, 2000, mode, 4, {}, {}, 2);
        xtools71(-300, 1500, 0, 1500, mode, 10, Text(620), {});
        if (OppositeRafterFound == 1) xtools71(300, 1050, 525, 650, mode, 11, Text(621), {});
      }
      break;
    case 3:
      xtools8(1000, 500, -1000, 1500);
      xtools8(1000, -100, -1000, 900);
      SketchColouredLine(-500, 1700, 650, 1700, 8);
      SketchColouredLine(-500, 1700, -500, 2200, 8);
      SketchColouredLine(650, 1700, 650, 2200, 8);
      xtools13(-300, 300, 1050, 1700, mode);
      if (step == 2) {
        xtools71(-300, 1050, -525, 650, mode, 5, Text(617), {});
        xtools7(-300, 1050, mode, 6, Text(622), {}, 1);
        xtools7(300, 1050, mode, 7, Text(622), {}, 1);
        xtools7(-300, 1700, mode, 8, Text(623), {}, 1);
        xtools7(300, 1700, mode, 9, Text(623), {}, 1);
      } else {
        xtools7(-500, 1900, mode, 1, {}, {}, 5);
        SketchDimOffset = -300;
        xtools7(-300, 1050, mode, 3, {}, {}, 2);
        xtools7(-300, 1700, mode, 4, {}, {}, 2);
      }
      break;
    case 4:
      xtools5(-650, 1200, 800, 1200, 800, 1400, -1050, 1400, mode);
      xtools8(800, 400, -1600, 1600);
      xtools8(800, 700, -1200, 1700);
      SketchColouredLine(-500, 1300, -700, 1300, 0);
      SketchColouredLine(-520, 1265, -680, 1335, 0);
      xtools11(800, 200, 2500);
      xtools7(300, 1200, mode, 1, {}, {}, 2);
      xtools7(300, 1400, mode, 2, {}, {}, 2);
      break;
    case 5: {
      xtools8(1000, 500, -1000, 1500);
      xtools8(1000, -100, -1000, 900);
      xtools8(-300, 2000, -300, 2500);
      xtools8(300, 2000, 300, 2500);
      xtools13(-300, 300, 1050, 2000, mode);
      if (step == 2) {
        xtools71(-300, 1050, -525, 650, mode, 5, Text(617), {});
        xtools7(-300, 1050, mode, 6, Text(624), {}, 1);
        xtools7(300, 1050, mode, 7, Text(624), {}, 1);
        xtools7(-300, 2000, mode, 8, Text(625), {}, 1);
        xtools7(300, 2000, mode, 9, Text(625), {}, 1);
      } else {
        xtools7(-300, 1550, mode, 1, {}, {}, 3);
        xtools7(300, 1550, mode, 2, {}, {}, 3);
        xtools7(-300, 1050, mode, 3, {}, {}, 2);
        xtools7(-300, 2000, mode, 4, {}, {}, 2);
        if (OppositeRafterFound == 1) xtools71(0, 400, 100, 900, mode, 10, Text(621), {});
        const int64_t r = static_cast<int64_t>(CurrentOwnerRecord) + (ProfileSide == -1 ? 3 : 1);
        if (ElementTable.IsRef(r) && ElementTable.State[static_cast<std::size_t>(r)] > 0) {
          xtools8(1500, 300, 1500, 1600);
          xtools71(-300, 1300, 1500, 1300, mode, 11, Text(621), {});
        }
      }
      break;
    }
    case 6:
      xtools6(-150, 150, 800, 1150, mode);
      xtools8(600, 450, -600, 1050);
      xtools8(600, 100, -600, 700);
      xtools13(150, -150, 1150, 2250, mode);
      xtools7(150, 2100, mode, 1, {}, {}, 3);
      xtools7(-150, 2100, mode, 2, {}, {}, 3);
      break;
    case 7:
      xtools6(-1000, -800, 1300, 1750, mode);
      xtools6(800, 1000, 200, 2350, mode);
      xtools13(-800, 800, 1500, 1750, mode);
      xtools7(-200, 1500, mode, 1, {}, {}, 2);
      xtools7(-200, 1750, mode, 2, {}, {}, 2);
      break;
    case 9: BraceSketch(mode); break;
    case 12:
      RoofLines();
      SketchPenLine(-400, 500, -400, 2300);
      SketchPenLine(400, 500, 400, 2300);
      SketchPenLine(400, 500, -400, 500);
      xtools5(-700, 1800, -550, 1725, -450, 1925, -600, 2000, mode);
      xtools5(450, 1225, 600, 1150, 700, 1350, 550, 1425, mode);
      xtools7(-400, 1000, mode, 1, Text(637), {}, 3);
      xtools7(400, 1000, mode, 2, Text(3161), {}, 3);
      break;
    case 17:
      xtools6(-150, 150, 800, 1150, mode);
      xtools8(600, 450, -600, 1050);
      xtools8(600, 100, -600, 700);
      xtools13(150, -150, 1950, 2150, mode);
      xtools13(150, -150, 1150, 2150, mode);
      xtools7(150, 2100, mode, 1, {}, {}, 3);
      xtools7(-150, 2100, mode, 2, {}, {}, 3);
      break;
    case 18:
      xtools8(-1400, 2150, 1400, 750);
      xtools8(-1200, 2590, 1600, 1090);
      xtools5(-150, 1525, 150, 1375, 150, 1875, -150, 2025, mode);
      if (step <= 2) {
        xtools7(-150, 1750, mode, 1, Text(638), {}, 3);
        xtools7(150, 1750, mode, 2, Text(640), {}, 3);
      } else {
        xtools7(0, 2200, mode, 3, Text(641), {}, 2);
        xtools7(0, 1200, mode, 4, Text(639), {}, 2);
      }
      break;
    case 22: RidgeOnTwoSides(); break;
    default: break;
  }
}

}  // namespace profile_sketch

void SketchColouredLine(float x1, float y1, float x2, float y2, int16_t colour) {
  using namespace profile_sketch;
  PictureLine(PictureX(x1), y1, PictureX(x2), y2, colour);
}

void SketchPenLine(float x1, float y1, float x2, float y2) {
  using namespace profile_sketch;
  PicturePenLine(PictureX(x1), y1, PictureX(x2), y2);
}

void SketchPointMarks(float x1, float y1, float x2, float y2) {
  using namespace profile_sketch;
  Circle(x1, y1, 40, 8);
  Circle(x2, y2, 40, 8);
  SketchColouredLine(x1, y1, x2, y2, 8);
}

void xtools13(float xa, float xb, float ya, float yb, int16_t mode) {
  if (mode != 1) return;
  SketchPenLine(xa, ya, xb, ya);
  SketchPenLine(xb, ya, xb, yb);
  SketchPenLine(xb, yb, xa, yb);
  SketchPenLine(xa, yb, xa, ya);
}

void xtools6(float xa, float xb, float ya, float yb, int16_t mode) {
  if (mode != 1) return;
  platform::PictureBox* p = profile_sketch::Target();
  if (!p) return;
  p->SetDrawStyle(platform::DashStyle::DashDotDot);
  xtools13(xa, xb, ya, yb, 1);
  p->SetDrawStyle(platform::DashStyle::Solid);
}

void xtools5(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, int16_t mode) {
  if (mode != 1) return;
  SketchPenLine(x1, y1, x2, y2);
  SketchPenLine(x2, y2, x3, y3);
  SketchPenLine(x3, y3, x4, y4);
  SketchPenLine(x4, y4, x1, y1);
}

void xtools8(float x1, float y1, float x2, float y2) {
  platform::PictureBox* p = profile_sketch::Target();
  if (!p) return;
  const int16_t width = p->DrawWidth();
  p->SetDrawStyle(platform::DashStyle::DashDotDot);
  p->SetDrawWidth(1);
  SketchColouredLine(x1, y1, x2, y2, 8);
  p->SetDrawStyle(platform::DashStyle::Solid);
  p->SetDrawWidth(width);
}

void xtools11(float x, float y1, float y2) {
  platform::PictureBox* p = profile_sketch::Target();
  if (!p) return;
  const int16_t width = p->DrawWidth();
  p->SetDrawStyle(platform::DashStyle::Dot);
  p->SetDrawWidth(1);
  SketchColouredLine(x, y1, x, y2, 4);
  p->SetDrawStyle(platform::DashStyle::Solid);
  p->SetDrawWidth(width);
}

void xtools10(float xa, float xb, float ya, float yb, int16_t mode, int32_t choice, const std::string& caption1,
              const std::string& caption2) {
  if (mode == 1) xtools13(xa, xb, ya, yb, 1);
  else if (mode == 2 || mode == 3) xtools7(xb, ya, mode, choice, caption1, caption2, 1);
}

void xtools7(float x, float y, int16_t mode, int32_t choice, const std::string& caption1, const std::string& caption2,
             int32_t kind) {
  using namespace profile_sketch;
  if (MarkerHidden(choice)) return;
  // The side leader of the rafter's step 24 points toward the ridge.
  const float lead = ProfileTool == 1 && SelectedIndex == 24 ? 400.0f : -400.0f;
  const float ax = ProfileTool == 10 ? -1000.0f : -1500.0f, ay = ProfileTool == 10 ? 500.0f : 1300.0f;
  if (mode == 2) {
    switch (kind) {
      case 1: Circle(x, y, 100, Cyan); break;
      case 2: {
        const float tx = x + lead;
        SketchColouredLine(tx, y, x, y, Cyan);
        StyledLine(tx - 60, y - 100, tx + 60, y - 100, Cyan, platform::DashStyle::Solid, 2);
        StyledLine(tx + 60, y - 100, tx, y, Cyan, platform::DashStyle::Solid, 2);
        StyledLine(tx, y, tx - 60, y - 100, Cyan, platform::DashStyle::Solid, 2);
        break;
      }
      case 3:
        SketchColouredLine(x - 500, y + 100, x, y + 100, Cyan);
        SketchColouredLine(x - 100, y + 50, x, y + 100, Cyan);
        SketchColouredLine(x - 100, y + 150, x, y + 100, Cyan);
        break;
      case 4: {
        platform::PictureBox* p = Target();
        if (!p) break;
        // The angle symbol: legs from its apex level and up the pitch, and the arc between them.
        const double legAngle = std::atan2(1300.0 - 1076.0, 1500.0 - 1050.0);
        SketchColouredLine(ax + 500, ay, ax, ay, Cyan);
        SketchColouredLine(ax, ay, ax + 450, ay - 224, Cyan);
        if (ProfileSide == -1)
          p->Circle(PictureX(ax), ay, 400, platform::QBColor(Cyan), Pi - legAngle, Pi);
        else
          p->Circle(PictureX(ax), ay, 400, platform::QBColor(Cyan), 0.0, legAngle);
        break;
      }
      case 5:
        if (ProfileSide == 1) {
          StyledLine(SketchDimOffset, 1500, x, 1500, Cyan, platform::DashStyle::Solid, 3);
          Circle(SketchDimOffset, 1500, 40, Cyan);
          Circle(x, 1500, 40, Cyan);
        }
        break;
      default: break;
    }
    return;
  }
  if (mode != 3) return;
  const float cx = static_cast<float>(SketchClickX), cy = static_cast<float>(SketchClickY);
  bool hit = false;
  std::string first = caption1;
  int32_t flagsColumn = ProfileTool;
  switch (kind) {
    case 1: hit = Within(cx, cy, PictureX(x), y, 100); break;
    case 2:
      hit = Within(cx, cy, PictureX(x + lead), y - 50, 100);
      if (ProfileTool == 25) flagsColumn = 21 + CurrentProfileLayer;
      break;
    case 3: hit = Within(cx, cy, PictureX(x - 80), y + 100, 100); break;
    case 4:
      hit = Within(cx, cy, PictureX(ax + 250), ay - 110, 230);
      first = Text(643);
      break;
    case 5: {
      const float a = PictureX(SketchDimOffset), b = PictureX(x);
      hit = cy > 1400 && cy < 1600 && cx > std::min(a, b) - 50 && cx < std::max(a, b) + 50;
      break;
    }
    default: break;
  }
  if (hit) RecordChoice(choice, x, y, first, caption2, flagsColumn);
}

void xtools71(float x1, float y1, float x2, float y2, int16_t mode, int32_t choice, const std::string& caption1,
              const std::string& caption2) {
  using namespace profile_sketch;
  if (MarkerHidden(choice)) return;
  const float mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  if (mode == 2) {
    Circle(x1, y1, 40, Cyan);
    Circle(x2, y2, 40, Cyan);
    StyledLine(x1, y1, x2, y2, Cyan, platform::DashStyle::Solid, 2);
    Circle(mx, my, 100, Cyan);
  } else if (mode == 3) {
    if (!Within(static_cast<float>(SketchClickX), static_cast<float>(SketchClickY), PictureX(mx), my, 100)) return;
    RecordChoice(choice, x1, y1, caption1, caption2, ProfileTool);
    if (ProfileTool == 25) SetToolFlag(ToolFlagsA, CurrentOptionSlot, 21 + CurrentProfileLayer, choice);
  }
}

void DrawProfileToolSketch(int16_t mode) {
  using namespace profile_sketch;
  if (mode >= 4) return;
  const ProfilePanelControls panel = up::ProfilePanel();
  if (!panel.Bild8) return;
  Picture = panel.Bild8;
  if (mode == 1) Frame();
  Picture->SetWidth(ProfileTool == 25 ? 4595 : 3795);
  if (panel.Window) panel.Window->SetWidth(3800);
  Branch(mode);
  if (ProfileTool == 25 && mode >= 1 && mode <= 3) {
    OpCode = 1;
    OpArg1 = mode;
    DrawRoofProfileLayerLegend();
  }
  Picture = nullptr;
}

void ShowProfileCombo(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b) {
  (void)ev_nr, (void)inp_nr, (void)a, (void)b;
  if (SelectedIndex != -1) return;
  if (platform::ComboBox* c = up::ProfilePanel().Combo2) c->SetVisible(true);
}

void DrawRoofProfileLayerLegend() { ++LayerLegendCalls; }

}  // namespace vovida
