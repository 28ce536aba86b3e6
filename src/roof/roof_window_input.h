// The roof window trimmer and the dormer input as the line tool reaches them. Until they are
// built, each call is kept in RoofWindowInputRequests as "<name> <mode>" (for example
// "BuildRoofWindowTrimmer 71"), and the arguments come back unchanged.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

inline std::vector<std::string> RoofWindowInputRequests;

// The roof window trimmer: mode 2 takes the picked roof face, mode 71 "Um 180° drehen", code 301
// its widths for the cursor preview.
void BuildRoofWindowTrimmer(float& a, float& b, float& c, float& d, int32_t mode);
// The dormer input: mode 2 takes the picked roof face.
void InputDormer(float& a, float& b, float& c, float& d, int32_t mode);

inline void ResetRoofWindowInputState() { RoofWindowInputRequests.clear(); }

}  // namespace vovida
