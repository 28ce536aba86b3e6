// The values of the numeric circle entry: a radius, two angles (degrees) and a count. The circle
// tool reads them; the tube outline of a processing leaves its start and end angle and its step
// count here. The circle tool's reset clears them.
#pragma once

namespace vovida {

inline float EntryRadius = 0, EntryValue1 = 0, EntryValue2 = 0, EntryValue3 = 0;

}  // namespace vovida
