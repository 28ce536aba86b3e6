// Material definitions of the project as the lists read them (the materials and costing side
// completes them): the definitions of one category, read into MaterialTable.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

struct MaterialRecord {
  // For the timber category the name begins with the two-digit class number, "01" to "16".
  std::string Name;
  // 0 to 14 the packages 1 to 15, 15 the rest package, 16 "Alle Anderen" (every package).
  int16_t PackageEntry = 0;
  // The row of the costing sheet ("Zeile" of the material definition dialog).
  int32_t CostingRow = 0;
};

inline std::vector<MaterialRecord> MaterialTable;
inline int32_t MaterialTableCount = 0;

// OpCode 2, OpArg1 = the category (0 the timber "Bauholz"): reads the material definitions of that
// category, kept as hidden records of the current overlay, into MaterialTable (0 to count - 1).
// Least form: the definitions are not stored in projects yet, so the table comes back empty.
void MaterialDefinitionOps();

inline void ResetMaterialDefinitions() {
  MaterialTable.clear();
  MaterialTableCount = 0;
}

}  // namespace vovida
