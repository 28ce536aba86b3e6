// The DXF entities the plan rendering engine writes into the entity section of an export file:
// LINE entities of the line primitive and of the export's sheet-frame line writer, TEXT entities
// of dimension numbers and text blocks, the colour table from the engine's colour numbers to DXF
// colours, and the number rule (a point as decimal separator, whatever the locale). Lines end with
// CR LF.
#pragma once
#include <cstdint>
#include <string>

namespace vovida {

// ---- export files ----
// Export text files open for output, by file number: the text written so far.
int32_t OpenOutputText();
// The text of an open file; nullptr when the number names no open file.
std::string* OutputText(int32_t fileNumber);
// Closes the file and gives its text back (empty for a number that was not open).
std::string CloseOutputText(int32_t fileNumber);

// ---- the rules ----
// DXF colour of a colour number: 0→8, 1→13, 2→11, 3→12, 4→9, 5→14, 6→10, 7→0, 8→8, 9→5, 10→3,
// 11→4, 12→1, 13→6, 14→2, 15→7, any other→0.
int32_t DxfColour(int32_t colourNumber);
// A value by the number rule: fraction written with a point ("2.5", "-0.25", ".25" never), a whole
// value as a printed integer (" 3 ", "-3 "). single: the value is a 32-bit float (7 digits).
std::string DxfNumber(double v, bool single = true);
// A whole number as printed ("" blank or "-", the digits, one blank).
std::string DxfPrintedInteger(int64_t v);

// ---- entities ----
// One LINE entity into CurrentFileNumber's file: the coordinates as given (already scaled),
// the DXF colour of the colour number, thickness "0" or "2.5".
void WriteDxfLine(double x1, double y1, double x2, double y2, int32_t colourNumber, bool sheetLine,
                  bool single = true);
// One TEXT entity: colourText is the value line of group 62 as written; rotation written when
// writeRotation.
void WriteDxfText(double x, double y, const std::string& text, double height,
                  const std::string& colourText, bool writeRotation, double rotation);

// The export's sheet frame (set by the DXF export before it draws its own symbols).
inline float SheetUnitsPerMetre = 2835.0f;
inline float SheetCentreX = 0.0f, SheetCentreY = 0.0f;
inline float SheetModelCentreX = 0.0f, SheetModelCentreY = 0.0f;
// A line of the export's own symbols in sheet units, mapped back to the model and written as a
// LINE entity of thickness 2.5 (without DxfScale) into CurrentFileNumber's file.
void WriteDxfSheetLine(double x1, double y1, double x2, double y2, int32_t colour);

// What the export writes around the engine's passes, so that the file is a complete DXF drawing:
// the header, the tables that declare the layer FOLIE2, the line type CONTINUOUS and the text
// style ROMAN that the entities name, and the start of the entity section; then the end of the
// section and of the file.
void WriteDxfPlanStart(int32_t fileNumber);
void WriteDxfPlanEnd(int32_t fileNumber);

void ResetDxfEntitiesState();

}  // namespace vovida
