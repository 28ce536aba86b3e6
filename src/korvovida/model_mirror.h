// The modelling component's copy of the model: the fifteen saved columns of the element table as
// the program last handed them over, with the row count of that moment.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {
struct ElementTableColumns;
}

namespace vovida::korvovida {

struct ModelMirror {
  std::vector<float> X1, Y1, Z1, X2, Y2, Z2, Angle;
  std::vector<int32_t> Kind, Param, Owner, SubCode, Link, Code, State, Ref;
  int32_t RowCount = 0;

  // Copies the fifteen saved columns whole.
  void Take(const ElementTableColumns& table, int32_t rowCount);
};

}  // namespace vovida::korvovida
