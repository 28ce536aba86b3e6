// View definitions: snapshots of what a 2D drawing window shows (kind of view, scale, centre,
// storey, 3D eye point or section plane, drawing layers in use), kept in the fixed table
// ViewTable: slots 1 to 7 the user's stored views (saved with the project), 8 the last view,
// 10 and 11 the picture part being placed and regenerated, 250 the section snapshot. Also the
// section plane of the drawing windows.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace vovida {

struct ViewDefinition {
  std::string Name;            // caption of the view button, or heading of a picture part
  std::int16_t InUse = 0;      // 1 when the slot holds a view
  std::int16_t ViewKind = 0;   // the PlanMode the view was captured in
  std::int16_t Scale = 0;      // ViewScale rounded
  std::int32_t SourceRow = 0;  // row of the object the view shows, 0 for plain overlay views
  std::array<float, 7> X{}, Y{};
  std::array<float, 4> Z{};
  std::int16_t Reserved = 0;
  std::int16_t Storey = 0;
  std::array<std::int16_t, 17> Layers{};  // 0..15: drawing layer n holds a shown row of the view
};

inline constexpr int ViewTableSize = 250;
inline std::array<ViewDefinition, ViewTableSize + 1> ViewTable;

// The section plane of the drawing windows: origin, direction and depth.
inline float SectionOriginX = 0, SectionOriginY = 0, SectionOriginZ = 0;
inline float SectionDirX = 0, SectionDirY = 0, SectionDirZ = 0;
inline float SectionDepth = 0;
// The element view's reference point: the second frame axis of the faces stored in an element view.
inline float RefPointX = 0, RefPointY = 0, RefPointZ = 0;
// The row the element view keeps its own values at (its plan strip's first wall-outline row); the
// element view sets it, the element commands read ElementTable.Y1 of it and of the rows after it.
inline int32_t NewRecordMark = 0;

void ResetViewDefinitions();

}  // namespace vovida
