#include "korvovida/model_mirror.h"

#include "model/element_table.h"

namespace vovida::korvovida {

void ModelMirror::Take(const ElementTableColumns& t, int32_t rowCount) {
  X1 = t.X1;
  Y1 = t.Y1;
  Z1 = t.Z1;
  X2 = t.X2;
  Y2 = t.Y2;
  Z2 = t.Z2;
  Angle = t.Angle;
  Kind = t.Kind;
  Param = t.Param;
  Owner = t.Owner;
  SubCode = t.SubCode;
  Link = t.Link;
  Code = t.Code;
  State = t.State;
  Ref = t.Ref;
  RowCount = rowCount;
}

}  // namespace vovida::korvovida
