// A 10 × 8 m plan of every kind of annotation record that the plan rendering engine draws: wall
// lines, a dimension chain and free dimensions, level and height marks, texts and text blocks,
// profile marks, symbols, processing symbols, wall labels and position numbers, detail frames.
#pragma once
#include <cstdint>

namespace vovida::test {

// Appends the plan to the floor plan of the started empty project (overlay 2) and returns the
// number of rows appended. Settings as the program starts.
int32_t BuildTestPlan();

// The view of the 10 × 8 m plan in a window of w × h pixels (twips: 15 per pixel): view scale,
// origin and screen reference, and the clip rectangles of the whole window.
void ViewTestPlan(int widthPixels, int heightPixels);

}  // namespace vovida::test
