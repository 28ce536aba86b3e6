#include "lists/cutting_classes.h"

#include <cmath>

#include "model/element_table.h"
#include "model/ui_text.h"

namespace vovida {

int ClassOptionRow(int32_t cls) {
  if (cls == 0 || cls == 16) return 15;
  if (cls >= 1 && cls <= 15) return cls - 1;
  return -1;
}

std::string ClassName(int32_t cls) {
  const int row = ClassOptionRow(cls);
  return row < 0 ? std::string() : UiText[static_cast<size_t>(ClassNameTexts[static_cast<size_t>(row)])];
}

int32_t ElementEntryRow(int32_t h) {
  const auto& t = ElementTable;
  if (!t.IsRef(h) || !t.IsRef(static_cast<int64_t>(h) + 2)) return 0;
  const int32_t w = t.Owner[static_cast<size_t>(h) + 2];
  if (!t.IsRef(w) || !t.IsRef(static_cast<int64_t>(w) + 3)) return 0;
  return t.Owner[static_cast<size_t>(w) + 1] == h ? w : 0;
}

bool IsElementMember(int32_t h) { return ElementEntryRow(h) != 0; }

int32_t MemberCuttingClass(int32_t h) {
  const auto& t = ElementTable;
  if (!t.IsRef(h) || !t.IsRef(static_cast<int64_t>(h) + 2)) return NoClass;
  double c = 0;
  if (const int32_t w = ElementEntryRow(h)) c = std::floor(t.Z1[static_cast<size_t>(w) + 3]);
  else c = t.Owner[static_cast<size_t>(h) + 2];
  return c >= 0 && c <= 17 ? static_cast<int32_t>(c) : NoClass;
}

bool HasPackageRow(int32_t h) {
  const auto& t = ElementTable;
  return h > 5 && t.IsRef(h) && t.Kind[static_cast<size_t>(h) - 5] == 272;
}

int32_t MemberPackage(int32_t h) {
  if (!HasPackageRow(h)) return 0;
  const int32_t p = -ElementTable.SubCode[static_cast<size_t>(h) - 5];
  return p >= 0 && p <= 17 ? p : 0;
}

}  // namespace vovida
