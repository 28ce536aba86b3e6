// The parameter block: the global registers through which procedures without parameters take
// their operation and arguments and hand back their results.
#pragma once
#include <cstdint>
#include <string>

namespace vovida {

inline float OpCode = 0;
inline float OpArg1 = 0, OpArg2 = 0, OpArg3 = 0, OpArg4 = 0, OpArg5 = 0, OpArg6 = 0, OpArg7 = 0,
             OpArg8 = 0, OpArg9 = 0, OpArg10 = 0, OpArg11 = 0, OpArg12 = 0, OpArg13 = 0, OpArg14 = 0,
             OpArg15 = 0, OpArg16 = 0, OpArg17 = 0, OpArg18 = 0, OpArg19 = 0;
inline float OpArg21 = 0, OpArg22 = 0, OpArg23 = 0, OpArg24 = 0, OpArg25 = 0;
inline float OpWithParameterRecord = 0;

inline float OpPoint1X = 0, OpPoint1Y = 0, OpPoint1Z = 0;
inline float OpPoint2X = 0, OpPoint2Y = 0, OpPoint2Z = 0;
inline float OpPoint3X = 0, OpPoint3Y = 0, OpPoint3Z = 0;
inline float OpPoint4X = 0, OpPoint4Y = 0, OpPoint4Z = 0;
inline float OpPoint5X = 0, OpPoint5Y = 0, OpPoint5Z = 0;
inline float OpPoint6X = 0, OpPoint6Y = 0, OpPoint6Z = 0;
inline float OpPoint7X = 0, OpPoint7Y = 0, OpPoint7Z = 0;
inline float OpPoint8X = 0, OpPoint8Y = 0, OpPoint8Z = 0;
inline float OpPoint9X = 0, OpPoint9Y = 0, OpPoint9Z = 0;
inline float OpPoint10X = 0, OpPoint10Y = 0, OpPoint10Z = 0;

inline float PlaneOriginX = 0, PlaneOriginY = 0, PlaneOriginZ = 0;

inline float OpOutline1X = 0, OpOutline1Y = 0, OpOutline2X = 0, OpOutline2Y = 0;
inline float OpOutline3X = 0, OpOutline3Y = 0, OpOutline4X = 0, OpOutline4Y = 0;
inline float OpOutline5X = 0, OpOutline5Y = 0, OpOutline6X = 0, OpOutline6Y = 0;
inline float OpOutline7X = 0, OpOutline7Y = 0, OpOutline8X = 0, OpOutline8Y = 0;
inline float OpOutline9X = 0, OpOutline9Y = 0, OpOutline10X = 0, OpOutline10Y = 0;
inline float OpOutline11X = 0, OpOutline11Y = 0, OpOutline12X = 0, OpOutline12Y = 0;

// Truth registers: -1 true, 0 false.
inline int16_t OpFlag1 = 0, OpFlag2 = 0, OpFlag3 = 0, OpFlag4 = 0, OpFlag5 = 0, OpFlag6 = 0, OpFlag7 = 0;

inline std::string OpText, OpText2, OpText3, OpTextScratch;

inline constexpr int16_t VbTrue = -1;
inline constexpr int16_t VbFalse = 0;

// OpArg1 = sum of 1, 2, 4, 8, 16 for OpFlag1..OpFlag5 that are set.
void PackFlags5();
// Splits OpArg1 into OpFlag1..OpFlag5; OpArg1 is reduced as it goes (1 left when OpFlag1 was set).
void UnpackFlags5();

// All registers back to zero and empty texts.
void ResetParamBlock();

}  // namespace vovida
