// Registers and texts that the plan rendering engine reads and that commands and dialogs above
// it set: the layer view of the menu window, the storey count, the member edit window's
// dimensioning option, the placeholder texts of title blocks, the lines of a text block and of a
// list block, and the print page of the plan passes.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

// 1 while the roof-layer view of the menu window is on (FillIndex then names the selected layer's
// name row).
inline int16_t LayerViewMode = 0;
// The member edit window drives the drawing windows with its option "Bemaßung" chosen (or its
// member-edit dimensioning on) and "Wandmarke" not chosen: drawn numbers get hit entries.
inline bool MemberEditDimensioningOption = false;
// Project texts the title-block placeholders expand (cells 1 to 4); the plan pass fills them.
inline std::array<std::string, 5> PlaceholderProjectTexts;
// 1 once a text block has drawn the element list of a table cell in this pass.
inline int16_t TextBlockDrawn = 0;
// Decoded lines of a text block while it is measured or drawn (cells 1 to 8).
inline std::array<std::string, 10> TextLineBuffer;
// The text line a legend placeholder operation works on.
inline std::string RecordText;
// Printable page size of the printer in pixels (portrait when the height is not smaller).
inline int32_t PrintPageWidthPx = 0, PrintPageHeightPx = 0;
// The picture part picked on a plan sheet (its handles in colour 13).
inline int32_t PickedPicturePart = 0;
// The plan-sheet change mode of the menu window (its label "  Ändern" shown white).
inline bool PlanSheetChangeMode = false;

// 1: the running tool's transient graphics are not drawn; 1 while a tool replays stored tool
// parameters (the focus is then not moved).
inline int16_t SuppressRedraw = 0;
inline int16_t ToolReplayActive = 0;

// Printer origin offsets of the active printer profile, in twips (set with the profile).
struct PrinterProfileOffsetValues {
  int16_t LandscapeHeightAdjust = 0, LandscapeWidthAdjust = 0, LandscapeTop = 0, LandscapeLeft = 0;
  int16_t PortraitHeightAdjust = 0, PortraitWidthAdjust = 0, PortraitTop = 0, PortraitLeft = 0;
};
inline PrinterProfileOffsetValues PrinterProfileOffsets;

// The text dialog's registers: the current font number of the plan texts (3 after start-up), the
// font number written into new text-block heads, the text angle, colour number and option flag.
inline int16_t TextFontIndex = 3;
inline int16_t TextRecordFontIndex = 3;
inline float TextAngle = 0;
inline int16_t TextColour = 0;
inline int16_t TextOption = 0;

// The print sheet of the preview: its centre on the plan (plot coordinates), its size in model
// units (its scales: state/redraw_state.h), the "Info" box of the print dialog, the information
// block's width register and the frame the preview leaves.
inline float PrintOffsetX = 0, PrintOffsetY = 0, PrintSheetWidth = 0, PrintSheetHeight = 0;
inline float PrintRefY = 0;
inline bool PreviewInfoBlock = false;
inline float PrintFrameLeft = 0, PrintFrameRight = 0, PrintFrameTop = 0, PrintFrameBottom = 0;
// Where the current mouse drag or pick started (window twips).
inline float DragStartX = 0, DragStartY = 0;

inline void ResetPlanRenderState() {
  PrintOffsetX = PrintOffsetY = PrintSheetWidth = PrintSheetHeight = 0;
  PrintRefY = 0;
  PreviewInfoBlock = false;
  PrintFrameLeft = PrintFrameRight = PrintFrameTop = PrintFrameBottom = 0;
  DragStartX = DragStartY = 0;
  TextFontIndex = TextRecordFontIndex = 3;
  TextAngle = 0;
  TextColour = 0;
  TextOption = 0;
  PrinterProfileOffsets = PrinterProfileOffsetValues{};
  SuppressRedraw = 0;
  ToolReplayActive = 0;
  LayerViewMode = 0;
  MemberEditDimensioningOption = false;
  PlaceholderProjectTexts.fill(std::string());
  TextBlockDrawn = 0;
  TextLineBuffer.fill(std::string());
  RecordText.clear();
  PrintPageWidthPx = PrintPageHeightPx = 0;
  PickedPicturePart = 0;
  PlanSheetChangeMode = false;
}

}  // namespace vovida
