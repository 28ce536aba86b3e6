#include "walls/build_up_apply.h"

#include "base/number_text.h"
#include "platform/grid.h"
#include "walls/build_up_catalogue.h"

namespace vovida {

float LayerGridNumber(const platform::Grid& g, int32_t col, int32_t row) {
  return static_cast<float>(ReadLeadingNumber(NormalizeNumberText(std::string_view(g.Text(col, row)))));
}

void ApplyLayerGrid(const platform::Grid& g, const platform::Grid& colours, BuildUpFamily f) {
  BuildUpNames& names = BuildUpNamesOf(f);
  BuildUpMatrix& m = BuildUpMatrixOf(f);
  for (int layer = 1; layer <= BuildUpLayerCount; ++layer) {
    names[static_cast<size_t>(layer)] = g.Text(1, layer);
    const int32_t code = LayerColourCode(colours, names[static_cast<size_t>(layer)]);
    m(1, layer) = static_cast<float>(code);
    BuildUpThicknessSlot(f, layer) = code == -1000 ? 0.0f : LayerGridNumber(g, 2, layer);
    for (int32_t k = 3; k <= 23; ++k)
      m(k + 3, layer) = k < 12 && g.IsEmpty(k, layer) ? BuildUpNotSet : LayerGridNumber(g, k, layer);
  }
  m(2, BuildUpCoreLayer) = 1;
}

void SwitchOffBuildUp(BuildUpFamily f) {
  BuildUpMatrixOf(f)(2, BuildUpCoreLayer) = 0;
  if (f == BuildUpFamily::Wall) {
    WallValue = 0;
    for (size_t i = 1; i <= 10; ++i) WallDefinition[i] = 0;
    return;
  }
  auto& slots = f == BuildUpFamily::Ceiling ? CeilingDefinition : RoofDefinition;
  for (size_t i = 0; i <= 9; ++i) slots[i] = 0;
}

}  // namespace vovida
