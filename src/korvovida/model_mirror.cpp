#include "korvovida/model_mirror.h"

#include "model/element_table.h"

namespace vovida::korvovida {

void ModelMirror::Take(const ElementTableColumns& t, int32_t rowCount) {
  X1.assign(t.X1.begin(), t.X1.end());
  Y1.assign(t.Y1.begin(), t.Y1.end());
  Z1.assign(t.Z1.begin(), t.Z1.end());
  X2.assign(t.X2.begin(), t.X2.end());
  Y2.assign(t.Y2.begin(), t.Y2.end());
  Z2.assign(t.Z2.begin(), t.Z2.end());
  Angle.assign(t.Angle.begin(), t.Angle.end());
  Kind.assign(t.Kind.begin(), t.Kind.end());
  Param.assign(t.Param.begin(), t.Param.end());
  Owner.assign(t.Owner.begin(), t.Owner.end());
  SubCode.assign(t.SubCode.begin(), t.SubCode.end());
  Link.assign(t.Link.begin(), t.Link.end());
  Code.assign(t.Code.begin(), t.Code.end());
  State.assign(t.State.begin(), t.State.end());
  Ref.assign(t.Ref.begin(), t.Ref.end());
  RowCount = rowCount;
}

}  // namespace vovida::korvovida
