// Library capture and preview: drawing rows of the element table copied, relative to an insertion
// point, into the LibraryBuffer as a new library entry; the preview of an entry or of a selection
// in the library dialog's picture; and the grid of thumbnails of a group's entries.
#pragma once
#include <cstdint>

namespace vovida {

// The row counter of the running capture: the buffer row of the last captured row.
inline std::int32_t LibraryCaptureRow = 0;

// The preview cell in the library dialog's picture (twips): its size and centre.
inline float PreviewCellWidth = 0, PreviewCellHeight = 0;
inline float PreviewCentreX = 0, PreviewCentreY = 0;

// n = 0 starts a new entry with the insertion point (x0, y0) in the first free entry of the
// directory; n > 0 copies ElementTable row n into it when the row is taken. row returns the
// buffer row just written. The chain memory of dimension rows (kind 226) is carried between the
// calls in OpArg1 (the head row) and OpArg2 (its buffer row). Beyond 19,997 rows nothing more is
// taken.
void CaptureLibraryRow(std::int64_t n, float x0, float y0, std::int32_t& row);

// op 1 draws CurrentLibraryEntry into its cell of the dialog's picture; op 2 draws the selection
// about to be stored (the marked records, or the dormer members while a dormer is being built).
void LibraryEntryPreviewOps(int op);

// op 1 places the current entry's cell, reads its rows and draws it; any other op draws every
// entry of the current group and then the current one again.
void LayoutLibraryPreviews(int op);

void ResetLibraryCaptureState();

}  // namespace vovida
