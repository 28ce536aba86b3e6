// The layer build-up of a wall, ceiling or roof element read back from the rows that describe it:
// the current element's thicknesses, running offsets, layer names and codes (name-list operation
// 18), the running offsets of one wall element (20) and the layer labels of an element's legend
// (5).
#include <cmath>
#include <cstdint>
#include <string>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "model/element_table.h"
#include "model/text_blocks.h"
#include "model/text_records.h"
#include "geometry/point_buffer.h"
#include "shell/build_up_layer_ops.h"
#include "shell/name_list_ops.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/element_build_up.h"
#include "state/main_window_state.h"
#include "state/project_state.h"

namespace vovida {
namespace element_build_up_read {

// A row of the table, or 0 for a place outside it.
bool Row(int64_t r) { return ElementTable.IsRef(r); }
int32_t KindAt(int64_t r) { return Row(r) ? ElementTable.Kind[static_cast<int32_t>(r)] : 0; }

bool MemberHead(int64_t h) { return KindAt(h) == 145 && KindAt(h + 1) == -1; }

// A layer thickness in metres from a layer row's owner column; with the state test a deleted row
// (state below -2) gives 0.
float Thickness(int64_t r, bool stateTest) {
  const auto& t = ElementTable;
  if (!Row(r)) return 0;
  const auto n = static_cast<int32_t>(r);
  if (stateTest && t.State[n] < -2) return 0;
  return static_cast<float>(t.Owner[n] / 2000.0);
}

// The distance before the head of each wall layer row, side 1 and side 2 by index from the core.
constexpr int WallSide1[5] = {18, 22, 26, 30, 34}, WallSide2[5] = {6, 10, 14, 38, 42};
// The distance after the chain tail of each ceiling and roof layer row.
constexpr int SlabSide1[5] = {108, 104, 100, 96, 92}, SlabSide2[5] = {120, 116, 112, 88, 84};

void RunningSums(std::array<float, 5>& a) {
  for (size_t i = 1; i < a.size(); ++i) a[i] += a[i - 1];
}

int32_t TailOf(int32_t overlay) {
  if (!OverlayTableColumns::IsOverlay(overlay)) return 0;
  return OverlayTable.MemberChainTail[overlay];
}

// The characters of a label's character row: up to 19 two-digit codes, ending at the first code
// below 0.1 or beyond a byte.
std::string DecodeLabelRow(int32_t r) {
  const auto& t = ElementTable;
  double codes[19] = {};
  int k = 0;
  auto triple = [&](double v) {
    const double c1 = std::trunc(v / 10000), c2 = std::trunc((v - 10000 * c1) / 100);
    codes[k++] = c1;
    codes[k++] = c2;
    codes[k++] = std::trunc(v - 10000 * c1 - 100 * c2);
  };
  const double z1 = t.Z1[r];
  triple(z1 - std::trunc(z1 / 1000000) * 1000000);
  for (double v : {static_cast<double>(t.Z2[r]), static_cast<double>(t.X2[r]), static_cast<double>(t.Y2[r]),
                   static_cast<double>(t.Angle[r])})
    triple(v);
  for (int32_t v : {t.Param[r], t.Owner[r]}) {
    const double hi = std::trunc(v / 100.0);
    codes[k++] = hi;
    codes[k++] = std::trunc(v - 100 * hi);
  }
  std::string out;
  for (double c : codes) {
    if (c < 0.1 || c + 30 > 255) break;
    out += TextRecordCodeChar(c);
  }
  return out;
}

// The layer name of a label "name thickness unit": the part before the last blank when the last
// word is longer than two characters; otherwise the whole label without its outer blanks (a blank
// label names nothing).
std::string LabelName(const std::string& label) {
  const size_t blank = label.rfind(' ');
  const size_t n = blank == std::string::npos ? label.size() : label.size() - blank;
  if (n < label.size() && n > 2) return label.substr(0, blank);
  const size_t from = label.find_first_not_of(' ');
  if (from == std::string::npos) return {};
  return label.substr(from, label.find_last_not_of(' ') - from + 1);
}

}  // namespace element_build_up_read

using namespace element_build_up_read;

void LoadCurrentElementBuildUp() {
  const auto& t = ElementTable;
  auto& b = BuildUpOffsets;
  CurrentBuildUpElement = 0;
  BuildUpCoreName.clear();
  BuildUpCoreCode = 0;
  for (size_t i = 0; i < 5; ++i) {
    b.Side1[i] = b.Side2[i] = b.LayerValue1[i] = b.LayerValue2[i] = 0;
    b.LayerColour1[i] = b.LayerColour2[i] = 0;
    b.LayerName1[i].clear();
    b.LayerName2[i].clear();
    BuildUpLayerName.Side1[i].clear();
    BuildUpLayerName.Side2[i].clear();
  }
  const int64_t h = VbRound(OpArg1);
  const int32_t tail = TailOf(CurrentOverlay);
  bool read = false;
  if (PlanMode == 20 && MemberHead(h)) {
    for (size_t i = 0; i < 5; ++i) {
      b.Side1[i] = Thickness(h - WallSide1[i], true);
      b.Side2[i] = Thickness(h - WallSide2[i], true);
    }
    read = true;
  } else if (PlanMode == 40 || PlanMode == 50) {
    for (size_t i = 0; i < 5; ++i) {
      b.Side1[i] = Thickness(int64_t{tail} + SlabSide1[i], false);
      b.Side2[i] = Thickness(int64_t{tail} + SlabSide2[i], false);
    }
    read = true;
  }
  if (read) {
    b.LayerValue1 = b.Side1;
    b.LayerValue2 = b.Side2;
    RunningSums(b.Side1);
    RunningSums(b.Side2);
  }
  if (Row(int64_t{tail} + 11)) CurrentBuildUpElement = static_cast<float>(t.Param[tail + 11] / 10000.0);

  ElementTextCount = 0;
  int64_t p = 0;
  if (PlanMode == 20) p = int64_t{tail} + 97;
  else if (PlanMode == 40 || PlanMode == 50) p = int64_t{tail} + 163;
  else return;
  if (p <= 0 || !Row(p) || t.Z1[p] != 48800 || t.Z2[p] != 48800) return;
  for (int k = 1; k <= 11; ++k) {
    const int64_t row = p + 2 + 3 * (k - 1);
    if (KindAt(row) != 259) continue;
    if (TextLines.empty()) TextLines.resize(8);
    TextLines[0].clear();
    float a1 = static_cast<float>(row), a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0, a7 = 0, a8 = 0;
    TextRecordOps(a1, a2, a3, a4, a5, a6, a7, a8, 3087);
    const std::string line = TextLines.empty() ? std::string() : TextLines[0];
    if (line.empty() || line == " ") continue;
    ++ElementTextCount;
    const auto code = static_cast<uint8_t>(t.SubCode[row]);
    if (k <= 5) {
      const size_t i = static_cast<size_t>(5 - k);
      b.LayerName2[i] = BuildUpLayerName.Side2[i] = line;
      b.LayerColour2[i] = code;
    } else if (k == 6) {
      BuildUpCoreName = line;
      BuildUpCoreCode = code;
    } else {
      const size_t i = static_cast<size_t>(k - 7);
      b.LayerName1[i] = BuildUpLayerName.Side1[i] = line;
      b.LayerColour1[i] = code;
    }
  }
}

void ComputeLayerOffsetsAlt() {
  LayerOffsetsAlt = LayerOffsetArrays{};
  const int64_t h = VbRound(OpArg1);
  if (!MemberHead(h)) return;
  for (size_t i = 0; i < 5; ++i) {
    LayerOffsetsAlt.Side1[i] = Thickness(h - WallSide1[i], true);
    LayerOffsetsAlt.Side2[i] = Thickness(h - WallSide2[i], true);
  }
  RunningSums(LayerOffsetsAlt.Side1);
  RunningSums(LayerOffsetsAlt.Side2);
}

void ReadLegendLabels() {
  const auto& t = ElementTable;
  const auto& o = OverlayTable;
  const int32_t v = VbRoundInt32(OpArg1);
  if (NameList.size() < 12) NameList.resize(12);
  for (int s = 1; s <= 11; ++s) NameList[static_cast<size_t>(s)].clear();
  if (!OverlayTableColumns::IsOverlay(v)) return;
  const int32_t tail = o.MemberChainTail[v];

  // The reference height: the marker row of kind 140 (Z1 1140) of the member chain, else the chain
  // tail's y + 1.3.
  double r = Row(tail) ? t.Y1[tail] + 1.3 : 1.3;
  int32_t row = o.MemberChainHead[v];
  for (int32_t steps = 0; Row(row) && steps <= t.Capacity; ++steps) {
    if (t.Kind[row] == 140 && t.Z1[row] == 1140) {
      r = t.Y1[row];
      break;
    }
    if (row == tail) break;
    row = t.Link[row];
  }

  // The element's depth from the tail's build-up parameter.
  double p = Row(int64_t{tail} + 11) ? t.Param[tail + 11] : 0;
  if (p > 100) p /= 100;
  const double d = std::fabs(p / 100);
  double offset[12] = {};
  for (int s = 1; s <= 5; ++s) offset[s] = 0.15 + (5 - s) * 0.17;
  offset[6] = -0.05 - d / 3;
  for (int s = 7; s <= 11; ++s) offset[s] = 0.15 - d - 0.37 - (s - 7) * 0.17;

  // Labels stand at the reference height less their slot's offset.
  row = o.LineChainLast[v];
  const int32_t first = o.LineChainFirst[v];
  for (int32_t steps = 0; Row(row) && steps <= t.Capacity; ++steps) {
    if (t.State[row] >= -2 && t.Kind[row] == 259 && std::fabs(t.X1[row] + 1.3) <= 0.01 && Row(int64_t{row} + 1)) {
      for (int s = 1; s <= 11; ++s) {
        if (std::fabs(offset[s] - (r - t.Y1[row])) >= 0.01) continue;
        const std::string label = DecodeLabelRow(row + 1);
        if (label.empty()) continue;
        NameList[static_cast<size_t>(s)] = LabelName(label);
        if (s < static_cast<int>(PointBuffer.Attr5.size())) PointBuffer.Attr5[s] = static_cast<float>(t.SubCode[row]);
      }
    }
    if (row == first) break;
    row = t.Link[row];
  }
}

}  // namespace vovida
