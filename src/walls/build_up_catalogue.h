// The build-up catalogues on disk: one root folder per family in the master-data folder
// ("wand_def", "decke_def", "dach_def"), entries as grid files (name + ".ss") with two preview
// pictures, and one colour table per family ("Wandfarb.ss", "Deckefarb.ss", "Dachfarb.ss") that
// gives every layer kind its colour and line style.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "state/build_up_state.h"

namespace vovida {
namespace platform {
class Grid;
}

// The family's root folder, the file of its first entry when the root is missing, the colour
// table and the stem of a new entry's name ("Neue Wand " + number).
std::string BuildUpCatalogueRoot(BuildUpFamily f);
std::string_view BuildUpFirstEntryName(BuildUpFamily f);
std::string BuildUpColourFile(BuildUpFamily f);
std::string_view BuildUpNewEntryStem(BuildUpFamily f);

// The layer grid of a definition dialog: 11 layer rows, 23 columns, its headers in the current
// language (row 6 "Wand", "Decke" or "Dach"), the core row's colour, the column widths and the
// hidden board-layout columns 12 to 23.
void SetUpLayerGrid(platform::Grid& layerGrid, BuildUpFamily f);
// Only the headers and the hidden columns (what loading an entry applies again).
void ApplyLayerGridHeaders(platform::Grid& layerGrid, BuildUpFamily f);

// The colour table of a dialog: 20 columns by 7 rows; slot columns 1, 6, 11, 16 (width 8, the
// rest hidden), the slot cells with background palette colour 7 and their own colour as text.
// Each slot's text is the sample line ("--------" solid, "- - - - -" dashed) until a colour
// file is read.
void SetUpColourTable(platform::Grid& colourTable);

// The style code of slot (col, row): 1 -> row - 1, 6 -> row + 7, 11 and 16 the same plus 200.
int32_t ColourSlotCode(int32_t col, int32_t row);
// The style code of a layer kind: its slot (the slot text, or it followed by "_Ext" or "_Int");
// columns 1, 6, 11, 16 in turn, the first match within a column, a later column's match wins.
// -1000 for an empty name or one with no slot.
int32_t LayerColourCode(const platform::Grid& colourTable, std::string_view name);

// Loads a catalogue entry into the layer grid and applies the headers again. A missing file or an
// empty path changes nothing. A file that is no grid file or is damaged is refused with a message
// naming it, and the grid stays as it was. Returns whether the entry was loaded.
bool LoadBuildUpEntry(platform::Grid& layerGrid, const std::string& path, BuildUpFamily f);
// Reads the family's colour table into the grid; a missing file keeps the sample texts, a damaged
// one is refused with a message. Returns whether it was read.
bool LoadColourTable(platform::Grid& colourTable, BuildUpFamily f);

// True when a file name counts as a catalogue entry: it ends with ".ss" and the whole name is
// longer than 4 characters. The entry's name is the file name without ".ss".
bool IsBuildUpEntryFile(std::string_view fileName);

}  // namespace vovida
