#include "support/reference_scene.h"

namespace vovida::test {

CreateMemberArgs ReferencePurlinArgs() {
  CreateMemberArgs a;
  a.X1 = 0, a.Y1 = 0, a.Z1 = 3.0f, a.X2 = 6, a.Y2 = 0, a.Z2 = 3.0f;
  a.Category = 50;
  a.CodeValue = 2;
  a.Width = 0.12f, a.Height = 0.16f;
  a.X3 = 6, a.Y3 = -0.12f, a.X4 = 0, a.Y4 = -0.12f;
  a.X5 = 0, a.Y5 = 0, a.X6 = 6, a.Y6 = 0;
  a.X7 = 6, a.Y7 = -0.12f, a.X8 = 0, a.Y8 = -0.12f;
  return a;
}

CreateMemberArgs ReferenceRafterArgs() {
  CreateMemberArgs a;
  a.X1 = 2, a.Y1 = -1, a.Z1 = 2.3f, a.X2 = 2, a.Y2 = 2, a.Z2 = 5.3f;
  a.Category = 10;
  a.CodeValue = 3;
  a.Width = 0.08f, a.Height = 0.2f;
  a.X3 = 2.08f, a.Y3 = 2, a.X4 = 2.08f, a.Y4 = -1;
  a.X5 = 2, a.Y5 = -1, a.X6 = 2, a.Y6 = 2;
  a.X7 = 2.08f, a.Y7 = 2, a.X8 = 2.08f, a.Y8 = -1;
  return a;
}

int32_t CreateReference(CreateMemberArgs a) {
  CreateMember(a);
  return a.Result;
}

}  // namespace vovida::test
