// The preview pictures of a build-up catalogue entry: a section with the core in the middle and
// the coverings of both sides stacked on it in steps, each in its colour from the colour table,
// drawn into two bitmap files beside the entry: name + ".bmp" on a white ground and name + "_.bmp"
// on the highlight ground RGB(200, 240, 255).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {
namespace platform {
class Grid;
}

struct PreviewLine {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // metres, y up
  int32_t colour = 0;                    // palette colour 0 to 15
};

// The lines of the section in drawing order: the core (light grey, 0.08 high, 0.3 long, a crossed
// box at its left end), then side 1 (rows 7 to 11) upwards and side 2 (rows 5 to 1) downwards, each
// covering thicker than 0.1 cm indented 0.05 per row position. A covering without a colour slot is
// not drawn; one in a dashed slot is drawn black.
std::vector<PreviewLine> BuildUpPreviewLines(const platform::Grid& layerGrid, const platform::Grid& colourTable);

// Draws the two pictures for the entry file `entryPath` (its name without ".ss" is their base);
// false when nothing was drawn or a picture could not be written.
bool WriteBuildUpPreviews(const platform::Grid& layerGrid, const platform::Grid& colourTable,
                          const std::string& entryPath);

// Saves a catalogue entry: its previews, then the layer grid. A failed save is reported with a
// message naming the file; returns whether the entry file was written.
bool SaveBuildUpEntry(const platform::Grid& layerGrid, const platform::Grid& colourTable, const std::string& entryPath);

}  // namespace vovida
