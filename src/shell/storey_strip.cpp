#include "shell/storey_strip.h"

#include <string>
#include <vector>

#include "base/vb_math.h"
#include "model/element_table.h"
#include "platform/controls.h"
#include "model/ui_text.h"
#include "shell/drawing_info.h"
#include "shell/main_window.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"
#include "state/project_state.h"

namespace vovida {

namespace storey_strip {

constexpr float kStripWidth = 1500, kStripHeight = 375;
const platform::Color kStripGrey = platform::Rgb(210, 210, 210);

// A label at x = buttons * w + offset, y (twips).
struct Label {
  int32_t storey;
  std::string text;
  float buttons, offset, y;
};

// The labels of the layout for a storey count, with or without a basement (count 1 to 6).
std::vector<Label> Layout(int32_t count, bool basement) {
  const std::string eg = UiText[1269], dg = UiText[694], kg = UiText[3778];
  auto L = [](int32_t s, std::string t, float buttons, float offset, float y) {
    return Label{s, std::move(t), buttons, offset, y};
  };
  std::vector<Label> v;
  if (!basement) {
    switch (count) {
      case 1: v = {L(1, UiText[2913], 0, 50, 70)}; break;
      case 2: v = {L(1, eg, 0, 80, 70), L(2, dg, 1, 80, 70), L(0, "[ ]", 2, 80, 60)}; break;
      case 3: v = {L(1, eg, 0, 50, 70), L(2, "1.", 1, 90, 70), L(3, dg, 2, 40, 70), L(0, "[ ]", 3, 60, 60)}; break;
      case 4:
        v = {L(1, eg, 0, 10, 70), L(2, "1.", 1, 60, 70), L(3, "2.", 2, 60, 70), L(4, dg, 3, 10, 70), L(0, "[ ]", 4, 15, 60)};
        break;
      case 5:
        v = {L(1, "E", 0, 30, 70), L(2, "1.", 1, 30, 70), L(3, "2.", 2, 30, 70), L(4, "3.", 3, 30, 70), L(5, "D", 4, 30, 70),
             L(0, "[ ]", 5, 0, 60)};
        break;
      case 6:
        v = {L(1, "E", 0, 15, 70), L(2, "1.", 1, 15, 70), L(3, "2.", 2, 15, 70), L(4, "3.", 3, 15, 70), L(5, "4.", 4, 15, 70),
             L(6, "D", 5, 15, 70), L(0, "[]", 6, 0, 60)};
        break;
      default: break;
    }
  } else {
    switch (count) {
      case 1: v = {L(1, eg, 0, 50, 70), L(0, "[ ]", 1, 60, 60), L(9, kg, 2, 60, 70)}; break;
      case 2: v = {L(1, eg, 0, 50, 70), L(2, dg, 1, 40, 70), L(0, "[ ]", 2, 60, 60), L(9, kg, 3, 60, 70)}; break;
      case 3:
        v = {L(1, eg, 0, 50, 70), L(2, "1.", 1, 90, 70), L(3, dg, 2, 40, 70), L(0, "[ ]", 3, 60, 40), L(9, "K", 4, 60, 70)};
        break;
      case 4:
        v = {L(1, eg, 0, 10, 70), L(2, "1.", 1, 60, 70), L(3, "2.", 2, 60, 70), L(4, dg, 3, 10, 70), L(0, "[ ]", 4, 15, 60),
             L(9, "K", 5, 60, 70)};
        break;
      case 5:
        v = {L(1, "E", 0, 30, 70), L(2, "1.", 1, 30, 70), L(3, "2.", 2, 30, 70), L(4, "3.", 3, 30, 70), L(5, "D", 4, 30, 70),
             L(0, "[ ]", 5, 0, 60), L(9, "K", 6, 60, 70)};
        break;
      case 6:
        v = {L(1, "E", 0, 15, 70), L(2, "1.", 1, 15, 70), L(3, "2.", 2, 15, 70), L(4, "3.", 3, 15, 70), L(5, "4.", 4, 15, 70),
             L(6, "D", 5, 15, 70), L(0, "[]", 6, 0, 60), L(9, "K", 7, 60, 70)};
        break;
      default: break;
    }
  }
  return v;
}

// The button width of the layout.
float ButtonWidth(int32_t count, bool basement) {
  if (!basement && count == 1) return 3000;
  return kStripWidth / static_cast<float>(count + (basement ? 2 : 1));
}

// Whether a label is drawn as the selected one.
bool Selected(const Label& l, int32_t count, int32_t shown) {
  if (l.storey == 9) return CurrentStorey == 9;
  if (count <= 3) return l.storey == CurrentStorey;
  if (count == 4 && l.storey == 1) return CurrentStorey == 1;
  return l.storey == shown;
}

void PrintAt(platform::PictureBox& p, const std::string& text, float x, float y, platform::Color colour) {
  p.SetForeColor(colour);
  p.SetCurrentX(x);
  p.SetCurrentY(y);
  p.Print(text, false);
}

void Title(int32_t shown) {
  if (ExtraStoreyMark >= 1 || CurrentOverlay != 2) return;
  int text = 0;
  if (shown == 0) text = 1625;
  else if (shown == StoreyCount) text = 13;
  else if (shown == 1) text = 1626;
  else if (shown >= 2 && shown <= 5) text = 2668 + (shown - 2);
  else if (shown == 9) text = 4632;
  if (text == 0) return;
  RecordText = UiText[text];
  if (forms::bildname* b = bildname.IfLoaded()) b->txtBildname.SetText(RecordText);
}

}  // namespace storey_strip

void DrawStoreyButtons(int32_t shown) {
  using namespace storey_strip;
  Title(shown);
  forms::MDIForm1* f = MDIForm1.IfLoaded();
  if (!f || !f->bild3.Exists(14)) return;
  platform::PictureBox& strip = f->bild3[14];
  const int32_t count = StoreyCount;
  const bool basement = HasBasement == 1;
  const platform::Color black = platform::QBColor(0), red = platform::QBColor(4);
  if (ExtraStoreyMark >= 1) {
    // The Ctrl mark: printed over the strip until its next repaint.
    strip.SetAutoRedraw(false);
    if (count == 1) {
      PrintAt(strip, UiText[13], 0, 0, strip.ForeColor());
    } else if (count >= 3) {
      const float w = kStripWidth / static_cast<float>(count + 1);
      for (const Label& l : Layout(count, false))
        if (l.storey == ExtraStoreyMark) PrintAt(strip, l.text, l.buttons * w + l.offset, l.y, red);
    }
    return;
  }
  strip.SetAutoRedraw(true);
  strip.SetBackColor(kStripGrey);
  strip.Cls();
  const float w = ButtonWidth(count, basement);
  const int32_t buttons = count + (basement ? 2 : 1);
  strip.Line(1475, 15, 1475, 360, platform::Rgb(90, 90, 90));
  for (int32_t i = 1; i <= buttons; ++i) strip.Line(i * w - 15, 0, i * w - 15, kStripHeight, black);
  int32_t s = CurrentStorey;
  if (s == 0) s = count + 1;
  else if (basement && s == 9) s = count + 2;
  if (s >= 1 && s <= buttons) {
    const platform::Color fill = !basement && count == 1 ? kStripGrey : HighlightBackColor;
    strip.Line((s - 1) * w, 0, (s - 1) * w + w - 15, kStripHeight, fill, platform::LineBox::BoxFilled);
    strip.Line(s * w - 15, 0, s * w - 15, kStripHeight, black);
  }
  const platform::Color before = strip.ForeColor();
  for (const Label& l : Layout(count, basement)) {
    const platform::Color c = !basement && count == 1 ? before : (Selected(l, count, shown) ? red : black);
    PrintAt(strip, l.text, l.buttons * w + l.offset, l.y, c);
  }
  strip.SetForeColor(before);
}

int32_t StoreyAtStripX(float x) {
  const bool basement = HasBasement == 1;
  const float w = storey_strip::kStripWidth / static_cast<float>(StoreyCount + (basement ? 2 : 1));
  const int32_t n = VbRoundInt32((x + w / 2) / w);
  if (n == StoreyCount + 1) return 0;
  if (basement && n == StoreyCount + 2) return 9;
  return n;
}

}  // namespace vovida
