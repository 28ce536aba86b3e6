// Text blocks: up to eight lines of text kept in the element table as one head row (kind 259:
// place, size, angle, style, font, colour) followed by character rows (kind 260) that hold the
// characters as two-digit text codes, 19 a row, at most 10 rows a line. Plan texts and labels
// are text blocks, and many commands keep their stored strings in them.
#pragma once
#include <cstdint>

namespace vovida {

// Operations (Op): 0 create in the model zone; 3087 read all lines into TextLines (0 to 7); 3088
// read one row per line (TextLines (0) = the last row read); 3089 rewrite the block of head
// OpArg1 in place; 3090 measure the block of head A1 (size into A4, underline flag into A7, the
// widest line in twips into OpArg1); any other value creates in the upper zone. Create and
// rewrite take the lines from TextLines (0 to 7): A1, A2 the anchor (plot coordinates), A4 the
// size, A5 = 1 bold and downward, A6 = 1 bold, A7 = 1 underlined, A8 the colour number.
void TextRecordOps(float& a1, float& a2, float& a3, float& a4, float& a5, float& a6, float& a7, float& a8, int32_t op);

// The style number of a head: 100 + 1 italic + 2 underlined + 4 framed, + 1000 x column + 10000 x
// row of the placement cell; below 100 the older form (the value is the underline flag).
struct TextBlockStyle {
  bool italic = false, underline = false, frame = false;
  int32_t column = 0, row = 0;
};
TextBlockStyle DecodeTextBlockStyle(float styleCode, float angle);

}  // namespace vovida
