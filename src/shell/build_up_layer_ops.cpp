#include "shell/build_up_layer_ops.h"

#include <cmath>
#include <cstdlib>

#include "base/param_block.h"
#include "base/text.h"
#include "drawing/redraw.h"
#include "model/element_table.h"
#include "model/text_blocks.h"
#include "state/main_window_state.h"
#include "shell/main_window.h"
#include "shell/project_commands.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/plan_render_state.h"
#include "state/wall_creation_state.h"
#include "base/number_text.h"
#include "model/ui_text.h"
#include "state/project_state.h"

namespace vovida {
namespace build_up_layer_ops_detail {

constexpr int32_t kCodes[11] = {25, 24, 23, 22, 21, 19, 18, 17, 16, 15, 20};

int32_t IndexOfCode(int32_t v) {
  for (int32_t i = 0; i < 11; ++i)
    if (kCodes[i] == v) return i;
  return -1;
}

bool ElementViewWithNames() {
  return (PlanMode == 20 || PlanMode == 40 || PlanMode == 50) && CurrentOverlay > 2 && ElementTextCount != 0;
}

bool InCount(int64_t r) { return r >= 4 && r <= ElementTable.Count - 1; }

// Rows of kinds 145 to 148: the head they belong to must link back to itself through its edges.
bool LinkedHeadPasses(int32_t row) {
  const auto& t = ElementTable;
  const int32_t kind = t.Kind[row];
  const int64_t h = static_cast<int64_t>(row) - (kind - 145);
  if (LayerCodeOfRow(row) <= 1 || h < 1 || h + 1 > t.Count) return false;
  const int64_t w = t.Owner[h + 1];
  if (!InCount(w) || w + 2 > t.Count || t.Kind[w + 1] != -1) return false;
  const int64_t back = t.Owner[w + 2];
  return InCount(back) && back == h;
}

// A row of a covering layer for the layer operations (kinds 145-148, 118, 117).
bool LayeredRow(int32_t row) {
  const auto& t = ElementTable;
  const int32_t kind = t.Kind[row];
  if (kind >= 145 && kind <= 148) return LinkedHeadPasses(row);
  if (kind == 118) return LayerCodeOfRow(row) > 1;
  if (kind == 117) {
    const int64_t o = t.Owner[row];
    if (o <= 3 || o - 1 > t.Count) return false;
    const int32_t p = t.Param[o - 1];
    return p != 50 && p != 51 && p != 52 && p != 53 && LayerCodeOfRow(row) > 1;
  }
  return false;
}

// Rows the covering combo box shows and hides: kinds 1, 145-148, 117 (with its owner test), 118.
bool CoveringRow(int32_t row) {
  const auto& t = ElementTable;
  const int32_t kind = t.Kind[row];
  if (kind == 1 || (kind >= 145 && kind <= 148) || kind == 118) return true;
  if (kind == 117) {
    const int64_t o = t.Owner[row];
    if (o <= 3 || o - 1 > t.Count) return false;
    const int32_t p = t.Param[o - 1];
    return p != 50 && p != 51 && p != 52 && p != 53;
  }
  return false;
}

template <class Fn>
void WalkCurrentMembers(Fn&& fn) {
  const auto& t = ElementTable;
  const int32_t v = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(v)) return;
  int32_t row = OverlayTable.MemberChainHead[v];
  const int32_t tail = OverlayTable.MemberChainTail[v];
  for (int64_t steps = 0; steps < t.Capacity && row >= 1 && row <= t.Count; ++steps) {
    if (!fn(row)) return;
    if (row == tail) return;
    const int32_t next = t.Link[row];
    if (next == row) return;
    row = next;
  }
}

std::string Named(const std::string& prefix, const std::string& name, const std::string& none) {
  return name.empty() ? none : prefix + TextLeft(name, 12);
}

void SetUpCombo() {
  forms::MDIForm1* main = MDIForm1.IfLoaded();
  const bool offered = ElementViewWithNames();
  const float s = offered ? 1750 : 0;
  SelectedCovering = 0;
  if (!main) return;
  platform::ComboBox& box = main->cmbBelag;
  if (offered) {
    box.SetEnabled(false);
    box.Clear();
    box.AddItem("---");
    box.AddItem("Belag 0");
    for (int layer = 5; layer >= 1; --layer) {
      const std::string n = std::to_string(layer);
      box.AddItem(Named(n + "   ", BuildUpLayerName.Side2[layer - 1], n + " ---"));
    }
    box.AddItem(Named("[ 0 ] ", BuildUpCoreName, "[0] ---"));
    for (int layer = 1; layer <= 5; ++layer) {
      const std::string n = "-" + std::to_string(layer);
      box.AddItem(Named(n + "   ", BuildUpLayerName.Side1[layer - 1], n + " ---"));
    }
    box.AddItem("Belag Alle");
    box.SetListIndex(0);
    box.SetEnabled(true);
    box.SetVisible(true);
  } else {
    box.SetVisible(false);
  }
  box.SetLeft(10890);
  main->Label1.SetLeft(10860 + s);
  main->lblfolie.SetLeft(11280 + s);
  main->Command1.SetLeft(12360 + s);
  main->Label2.SetLeft(12840 + s);
  main->Combo1.SetLeft(13230 + s);
}

// Operations 9 and 10: the rows of the layer with index OpArg1.
void ShowLayer(bool change) {
  auto& t = ElementTable;
  OpArg2 = 0;
  if (ElementTextCount == 0) return;
  ActiveCovering = static_cast<int32_t>(OpArg1 + (OpArg1 >= 0 ? 0.5f : -0.5f));
  const int32_t c = LayerCodeOfIndex(ActiveCovering);
  WalkCurrentMembers([&](int32_t row) {
    if (t.State[row] < -2 || !LayeredRow(row)) return true;
    const bool match = LayerCodeOfRow(row) == c;
    if (match) OpArg2 = 1;
    if (!change) return !match;
    t.State[row] = match ? 1 : 0;
    return true;
  });
}

void ClearFlags() {
  auto& t = ElementTable;
  const int32_t n = std::min(t.Count, t.Capacity);
  for (int32_t r = 0; r <= n; ++r) t.Flag[r] = 0;
  if (t.UpperZoneEnd > t.Count) {
    int32_t row = t.UpperZoneEnd;
    const int32_t tail = OverlayTable.MemberChainTail[2];
    for (int64_t steps = 0; steps < t.Capacity && row >= 1 && row <= t.Capacity; ++steps) {
      t.Flag[row] = 0;
      const int32_t next = t.Link[row];
      if (next == row || row == tail) break;
      row = next;
    }
  }
}

}  // namespace build_up_layer_ops_detail

int32_t LayerCodeOfIndex(int32_t index) {
  return index >= 0 && index <= 10 ? build_up_layer_ops_detail::kCodes[index] : 25;
}

int32_t LayerCodeOfRow(int32_t row) {
  const int32_t code = ElementTable.Code[row];
  return (code - 1000 * (code / 1000)) / 10;
}

namespace build_up_layer_ops_detail {

// The current text line as a layer label of the element view: a text block at x -1.3 and the
// view's y OpArg1 (drawing rows keep y negated), size code 6, colour OpArg2 (0 to 15, else 0). A
// block of a head and one character row gets a hidden empty row after it.
void WriteLayerLabel() {
  auto& t = ElementTable;
  const int32_t colour = OpArg2 >= 0 && OpArg2 <= 15 ? static_cast<int32_t>(OpArg2) : 0;
  float a1 = -1.3f, a2 = -OpArg1, a3 = 0, a4 = 6, a5 = 0, a6 = 0, a7 = 0, a8 = static_cast<float>(colour);
  const int32_t before = t.Count;
  TextRecordOps(a1, a2, a3, a4, a5, a6, a7, a8, 0);
  if (t.Count - before == 2) {
    AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 260, 0);
    const int32_t r = t.Count;
    t.Kind[r] = 260, t.State[r] = StateDeleted, t.SubCode[r] = -3;
  }
}

// Operation 7: the label of head OpArg3 rewritten in place with TextLines 0 at y OpArg1 in colour
// OpArg2.
void RewriteLayerLabel() {
  const int32_t colour = OpArg2 >= 0 && OpArg2 <= 15 ? static_cast<int32_t>(OpArg2) : 0;
  const float y = OpArg1;
  OpArg1 = OpArg3;
  float a1 = -1.3f, a2 = -y, a3 = 0, a4 = 8, a5 = 0, a6 = 0, a7 = 0, a8 = static_cast<float>(colour);
  TextRecordOps(a1, a2, a3, a4, a5, a6, a7, a8, 3089);
}

// Operations 6 and 8: the eleven labels of the legend of the element view shown rewritten from the
// build-up of its family (ceilings in the ceiling view, roofs in the roof view): name, thickness
// and colour of each layer; t the element thickness of the core label's place.
void RewriteLegend(double t) {
  auto& e = ElementTable;
  const int32_t overlay = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(overlay)) return;
  const int32_t tail = OverlayTable.MemberChainTail[overlay];
  const int64_t b = int64_t{tail} + 163;
  if (b <= 0 || !e.IsRef(b) || !e.IsRef(b + 2 + 3 * 10) || e.Z1[b] != 48800 || e.Z2[b] != 48800) return;
  const BuildUpFamily family = PlanMode == 50 ? BuildUpFamily::Roof : BuildUpFamily::Ceiling;
  const double y0 = (e.IsRef(tail) ? e.Y1[tail] : 0) + 1.3;
  TextOption = 0;
  if (TextLines.size() < 8) TextLines.resize(8);
  for (size_t i = 1; i <= 7; ++i) TextLines[i].clear();
  const double f = 0.15 - std::fabs(OpArg1);
  const double place[12] = {0, 0.83, 0.66, 0.49, 0.32, 0.15, -0.05 - t / 3, -0.37 + f, -0.54 + f, -0.71 + f,
                            -0.88 + f, -1.05 + f};
  const BuildUpNames& names = BuildUpNamesOf(family);
  const BuildUpMatrix& layers = BuildUpMatrixOf(family);
  for (int k = 1; k <= 11; ++k) {
    const float thickness = BuildUpThicknessSlot(family, k);
    std::string label;
    if (thickness > 0.001f) label = TextLeft(names[static_cast<size_t>(k)], 16) + " " + NumberText(thickness) + UiText[3071];
    OpText = label;
    OpCode = 4;
    BuildUpLayerOps();
    OpArg3 = static_cast<float>(b + 2 + 3 * (k - 1));
    OpArg1 = static_cast<float>(y0 - place[k]);
    OpArg2 = static_cast<float>(std::fmod(static_cast<double>(layers(1, k)), 100.0));
    RewriteLayerLabel();
  }
  OpArg8 = 0;
  for (size_t i : {1, 2, 3, 4, 5, 7}) TextLines[i].clear();
}

}  // namespace build_up_layer_ops_detail

void BuildUpLayerOps() {
  using namespace build_up_layer_ops_detail;
  const float code = OpCode;
  if (code == 4) {
    if (TextLines.size() < 8) TextLines.resize(8);
    TextLines[0] = OpText.empty() ? std::string(" ") : OpText;
  } else if (code == 5) {
    WriteLayerLabel();
  } else if (code == 7) {
    RewriteLayerLabel();
  } else if (code == 6) {
    RewriteLegend(OpArg1);
  } else if (code == 8) {
    RewriteLegend(CeilingThickness);
  } else if (code == 3) {
    SetUpCombo();
  } else if (code == 9) {
    ShowLayer(true);
  } else if (code == 10) {
    ShowLayer(false);
  } else if (code == 11) {
    OpArg2 = -1;
    const double r = OpArg1;
    if (r >= 1 && r <= ElementTable.Count) {
      const auto row = static_cast<int32_t>(r);
      if (LayeredRow(row)) OpArg2 = static_cast<float>(IndexOfCode(LayerCodeOfRow(row)));
    }
  } else if (code == 14 || code == 15) {
    EmptyModelForImport(code == 14);
  } else if (code == 16) {
    ClearFlags();
  }
}

void SelectCovering(int32_t listIndex) {
  using namespace build_up_layer_ops_detail;
  forms::MDIForm1* main = MDIForm1.IfLoaded();
  if (main && !main->cmbBelag.Enabled()) return;
  int32_t covering = -1;
  auto named = [](int32_t layer) -> bool {
    if (layer > 0) return !BuildUpLayerName.Side2[layer - 1].empty();
    if (layer < 0) return !BuildUpLayerName.Side1[-layer - 1].empty();
    return !BuildUpCoreName.empty();
  };
  if (listIndex == 1) covering = 0;
  else if (listIndex >= 2 && listIndex <= 6 && named(7 - listIndex)) covering = 20 + (7 - listIndex);
  else if (listIndex == 7 && named(0)) covering = 20;
  else if (listIndex >= 8 && listIndex <= 12 && named(-(listIndex - 7))) covering = 20 - (listIndex - 7);
  else if (listIndex == 13) covering = 1;
  if (covering < 0) return;
  SelectedCovering = static_cast<uint8_t>(covering);
  auto& t = ElementTable;
  WalkCurrentMembers([&](int32_t row) {
    if (t.State[row] < -2 || !CoveringRow(row)) return true;
    const int32_t v = LayerCodeOfRow(row);
    if (covering == 1) t.State[row] = 1;
    else if (covering == 0) t.State[row] = v <= 0 ? 1 : 0;
    else t.State[row] = v == covering || v == 0 ? 1 : 0;
    return true;
  });
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  VisibleModelArea(x1, y1, x2, y2);
  Redraw(x1, y1, x2, y2, CurrentOverlay);
}

void ResetBuildUpLayerState() {
  BuildUpLayerName = BuildUpLayerNames();
  BuildUpCoreName.clear();
}

}  // namespace vovida
