#include "base/param_block.h"

namespace vovida {

void PackFlags5() {
  OpArg1 = 0;
  if (OpFlag1) OpArg1 += 1;
  if (OpFlag2) OpArg1 += 2;
  if (OpFlag3) OpArg1 += 4;
  if (OpFlag4) OpArg1 += 8;
  if (OpFlag5) OpArg1 += 16;
}

void UnpackFlags5() {
  OpFlag1 = OpFlag2 = OpFlag3 = OpFlag4 = OpFlag5 = VbFalse;
  if (OpArg1 > 15) { OpFlag5 = VbTrue; OpArg1 -= 16; }
  if (OpArg1 > 7) { OpFlag4 = VbTrue; OpArg1 -= 8; }
  if (OpArg1 > 3) { OpFlag3 = VbTrue; OpArg1 -= 4; }
  if (OpArg1 > 1) { OpFlag2 = VbTrue; OpArg1 -= 2; }
  if (OpArg1 == 1) OpFlag1 = VbTrue;
}

void ResetParamBlock() {
  for (float* r : {&OpCode, &OpArg1, &OpArg2, &OpArg3, &OpArg4, &OpArg5, &OpArg6, &OpArg7, &OpArg8,
                   &OpArg9, &OpArg10, &OpArg11, &OpArg12, &OpArg13, &OpArg14, &OpArg15, &OpArg16,
                   &OpArg17, &OpArg18, &OpArg19, &OpArg21, &OpArg22, &OpArg23, &OpArg24, &OpArg25,
                   &OpWithParameterRecord, &PlaneOriginX, &PlaneOriginY, &PlaneOriginZ,
                   &OpPoint1X, &OpPoint1Y, &OpPoint1Z, &OpPoint2X, &OpPoint2Y, &OpPoint2Z,
                   &OpPoint3X, &OpPoint3Y, &OpPoint3Z, &OpPoint4X, &OpPoint4Y, &OpPoint4Z,
                   &OpPoint5X, &OpPoint5Y, &OpPoint5Z, &OpPoint6X, &OpPoint6Y, &OpPoint6Z,
                   &OpPoint7X, &OpPoint7Y, &OpPoint7Z, &OpPoint8X, &OpPoint8Y, &OpPoint8Z,
                   &OpPoint9X, &OpPoint9Y, &OpPoint9Z, &OpPoint10X, &OpPoint10Y, &OpPoint10Z,
                   &OpOutline1X, &OpOutline1Y, &OpOutline2X, &OpOutline2Y, &OpOutline3X,
                   &OpOutline3Y, &OpOutline4X, &OpOutline4Y, &OpOutline5X, &OpOutline5Y,
                   &OpOutline6X, &OpOutline6Y, &OpOutline7X, &OpOutline7Y, &OpOutline8X,
                   &OpOutline8Y, &OpOutline9X, &OpOutline9Y, &OpOutline10X, &OpOutline10Y, &OpOutline11X,
                   &OpOutline11Y, &OpOutline12X, &OpOutline12Y})
    *r = 0;
  OpFlag1 = OpFlag2 = OpFlag3 = OpFlag4 = OpFlag5 = OpFlag6 = OpFlag7 = VbFalse;
  OpText.clear();
  OpText2.clear();
  OpText3.clear();
  OpTextScratch.clear();
}

}  // namespace vovida
