// The covering layers of the element views and the element utility operations of the main window.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace vovida {

// The layer names of the current element: Side2 (0..4) the outer layers 1 to 5, Side1 (0..4) the
// inner layers -1 to -5, and the core.
struct BuildUpLayerNames {
  std::array<std::string, 5> Side1, Side2;
};
inline BuildUpLayerNames BuildUpLayerName;
inline std::string BuildUpCoreName;

// The layer code of a layer index (0..4 outer layers 5..1, 5..9 inner layers -1..-5, 10 the core):
// 25..21, 19..15, 20; any other index gives 25.
int32_t LayerCodeOfIndex(int32_t index);
// The tens of a row's code modulo 1000: 20 + its layer number, 0 or 1 for no layer.
int32_t LayerCodeOfRow(int32_t row);

// By operation code in OpCode:
//   4   OpText becomes the current text line (TextLines 0; a blank when empty).
//   5   writes the current text line as a layer label of the element view at x -1.3, y OpArg1,
//       colour OpArg2 (0 to 15, else 0).
//   6   OpArg1 = the element thickness: the eleven legend labels of the ceiling or roof element
//       view shown (marker 48800 at its chain tail + 163) rewritten from the family's build-up
//       (name, thickness in cm, colour); 8 the same with the ceiling dialog's thickness.
//   7   OpArg3 = a label's head row, OpArg1 = y, OpArg2 = colour: that label rewritten with the
//       current text line.
//   3   the covering combo box of the element views: filled and shown in an element view with
//       layer names, hidden elsewhere; the tool bar controls to its right moved accordingly.
//   9   OpArg1 = layer index: shows the rows of that layer, hides the other layered rows; OpArg2 =
//       1 when a row was shown.
//   10  OpArg1 = layer index: OpArg2 = 1 when a row of that layer exists.
//   11  OpArg1 = a row: OpArg2 = its layer index, or -1.
//   14, 15  empty the model for a new drawing (DXF) or a new building project (IFC) after the
//       save question.
//   16  clears the run-time flag column of the model rows and of the upper zone.
// Any other code does nothing.
void BuildUpLayerOps();

// MDIForm1.cmbBelag.Click with the chosen list index.
void SelectCovering(int32_t listIndex);

void ResetBuildUpLayerState();

}  // namespace vovida
