// The master-data operations: loading and applying the master settings, resetting to an empty
// project, the undo snapshot capacity, and rebuilding the interface texts.
#pragma once

#include "state/master_data.h"

namespace vovida {

// The master-data operations, by operation code in OpCode:
//   1  load the master settings and apply them: StammLibPath, LoadSettings, the menu switches of
//      the main window, the colour scheme of the main windows, the interface language, the sign
//      switch (7,1), the board colours, UnitFactor, the print sheet options, the colour table, the
//      drawing windows' back colour, the user name lists, the recent-file texts and menu, the
//      library selections and the first hint; leaves OpCode 3.
//   3  OpArg1 = the overlap length of the intervals OpPoint1X..OpPoint2X and OpPoint3X..OpPoint4X
//      (each in either order), 0 when they do not overlap; nothing else changes.
//   4  merge the marked members and walls that continue each other (MergeMarkedElements,
//      merge_elements.h).
//   5  reset the model and view registers to an empty project (the rows stay).
//  12  put back the upper-zone marks remembered in SavedUpperZoneEnd and SavedUpperZoneEnd2
//      (each only when it is 0 or above) and set both to -1.
//  31  set the undo snapshot capacity to OpArg1 (rounded), keeping the entries that fit.
//  32  grow the undo snapshot by 2,000 entries when fewer than 20 are free.
//   6  the marked set as symbol lines in the library buffer (MarkedSetToSymbolLines).
// Any other code does nothing.
void MasterDataOps();

// The rows of the marked set (RecordList) as symbol lines in the library buffer, their points
// relative to the base point (PickDX, PickDY); the first line (kind 721) carries the base point.
// Plain lines, arcs and drawing rows are carried; members (a head with its edge rows) are not yet.
void MarkedSetToSymbolLines();

// Rebuilds the interface texts for the language in SettingsMatrix(10, 3): the German texts, the
// language file over them when `languageFile` is set, the language's own entries, and the texts
// into the open windows. Leaves OpCode 3.
void ReloadInterfaceTexts(bool languageFile);

}  // namespace vovida
