#include "model/text_blocks.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "base/text.h"
#include "base/vb_math.h"
#include "model/change_record.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/text_records.h"
#include "model/upcalls.h"
#include "model/zone_rows.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"

namespace vovida {

namespace text_blocks_detail {

constexpr int RowChars = 19;
constexpr int MaxRows = 10;

void EnsureLines(std::size_t n) {
  if (TextLines.size() < n) TextLines.resize(n);
}

// Writes up to 19 codes of the text into row n; returns the number of characters taken.
std::size_t EncodeRow(int32_t n, const std::u32string& text, std::size_t from, bool skipReturns) {
  auto& t = ElementTable;
  int32_t codes[RowChars] = {};
  int slot = 0;
  std::size_t i = from;
  for (; i < text.size() && slot < RowChars; ++i) {
    if (skipReturns && text[i] == U'\r') {
      ++slot;  // the slot of a carriage return stays 0
      continue;
    }
    codes[slot++] = TextRecordCharCode(text[i]);
  }
  auto group = [&](int k) { return static_cast<float>(10000 * codes[k] + 100 * codes[k + 1] + codes[k + 2]); };
  t.Z1[n] = group(0);
  t.Z2[n] = group(3);
  t.X2[n] = group(6);
  t.Y2[n] = group(9);
  t.Angle[n] = group(12);
  t.Param[n] = 100 * codes[15] + codes[16];
  t.Owner[n] = 100 * codes[17] + codes[18];
  t.Ref[n] = 0;
  return i - from;
}

// The characters of one character row.
std::string DecodeRow(int32_t n) {
  const auto& t = ElementTable;
  std::vector<double> codes;
  const double groups[5] = {std::fmod(static_cast<double>(t.Z1[n]), 1000000.0), t.Z2[n], t.X2[n], t.Y2[n], t.Angle[n]};
  for (double v : groups) {
    const double c1 = std::trunc(v / 10000), c2 = std::trunc((v - 10000 * c1) / 100);
    codes.push_back(c1);
    codes.push_back(c2);
    codes.push_back(v - 10000 * c1 - 100 * c2);
  }
  for (int32_t v : {t.Param[n], t.Owner[n]}) {
    codes.push_back(std::trunc(v / 100.0));
    codes.push_back(v - 100 * std::trunc(v / 100.0));
  }
  std::string out;
  for (double c : codes) {
    if (c < 0.1 || c > 256) break;
    out += TextRecordCodeChar(c);
  }
  return out;
}

bool IsKind(int64_t r, int32_t kind) { return ElementTable.IsRef(r) && ElementTable.Kind[r] == kind; }

// First and last non-empty cell of TextLines (0 to 7); false when all are empty.
bool LineRange(int& first, int& last) {
  EnsureLines(8);
  first = last = -1;
  for (int i = 0; i < 8; ++i)
    if (!TextLines[i].empty()) {
      if (first < 0) first = i;
      last = i;
    }
  return first >= 0;
}

// Writes the lines first..last as character rows: appended (append) or into the rows after the
// head (rewrite, while they are character rows). A line longer than 10 rows is cut at its tenth
// row, which is marked as the line's last.
void WriteLines(int32_t head, int first, int last, bool append, bool upperZone) {
  auto& t = ElementTable;
  int32_t next = head;
  for (int cell = first; cell <= last; ++cell) {
    const std::u32string text = TextToCodePoints(TextLines[cell]);
    std::size_t pos = 0;
    for (int rowNo = 0; rowNo < MaxRows; ++rowNo) {
      int32_t r;
      if (append) {
        if (upperZone) {
          const int32_t before = t.UpperZoneNext;
          AppendUpperZoneRecord(0, 0, 0, 0, 0, 0, 0, 0, 260);
          if (t.UpperZoneNext == before) return;
          r = t.UpperZoneNext;
        } else {
          const int32_t before = t.Count;
          MemberCreatedFlag = 1;
          AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 260, 1);
          if (t.Count == before) return;
          r = t.Count;
        }
      } else {
        r = next + 1;
        if (!IsKind(r, 260)) return;
        UndoSaveRecord(r);
      }
      next = r;
      t.Z1[r] = t.Z2[r] = t.X2[r] = t.Y2[r] = t.Angle[r] = 0;
      t.Param[r] = t.Owner[r] = t.Ref[r] = 0;
      const std::size_t remaining = text.size() - pos;
      pos += EncodeRow(r, text, pos, append && !upperZone);
      if (remaining < RowChars + 1 || rowNo == MaxRows - 1) {
        t.SubCode[r] = -3;
        break;
      }
      t.SubCode[r] = -1;
    }
    if (!append) return;  // a rewrite writes the first line only
  }
}

void Read(int32_t h, bool oneRow) {
  auto& t = ElementTable;
  if (!IsKind(h, 259) || !IsKind(h + 1, 260)) {
    if (oneRow) {
      EnsureLines(8);
      TextLines[0].clear();
    }
    return;
  }
  EnsureLines(8);
  const int lines = static_cast<int>(VbRound(t.Z1[h])) + 1;
  int32_t r = h;
  std::string lastRow;
  for (int line = 1; line <= lines && line <= 8; ++line) {
    if (!IsKind(r + 1, 260)) break;
    if (oneRow) {
      ++r;
      lastRow = DecodeRow(r);
      TextLines[line - 1].clear();
      continue;
    }
    std::string text;
    for (int k = 0; k < MaxRows; ++k) {
      ++r;
      text += DecodeRow(r);
      if (t.SubCode[r] == -3 || !IsKind(r + 1, 260)) break;
    }
    TextLines[line - 1] = text;
  }
  if (oneRow) TextLines[0] = lastRow;
}

}  // namespace text_blocks_detail

TextBlockStyle DecodeTextBlockStyle(float styleCode, float angle) {
  TextBlockStyle s;
  int32_t g = static_cast<int32_t>(VbRound(styleCode));
  if (g > 99) {
    if (g > 19000) {
      s.row = 2;
      g -= 20000;
    } else if (g > 9000) {
      s.row = 1;
      g -= 10000;
    }
    if (g > 1900) {
      s.column = 2;
      g -= 2000;
    } else if (g > 900) {
      s.column = 1;
      g -= 1000;
    }
    const int32_t bits = g - 100;
    if (bits >= 0 && bits <= 7) {
      s.italic = bits & 1;
      s.underline = bits & 2;
      s.frame = bits & 4;
    }
  } else {
    s.italic = VbRound(angle) == 1;
    s.underline = g == 1;
  }
  return s;
}

void TextRecordOps(float& a1, float& a2, float& a3, float& a4, float& a5, float& a6, float& a7, float& a8, int32_t op) {
  using namespace text_blocks_detail;
  auto& t = ElementTable;
  (void)a3;
  if (op == 3087 || op == 3088) {
    Read(static_cast<int32_t>(VbRound(a1)), op == 3088);
    return;
  }
  if (op == 3090) {
    const int32_t h = static_cast<int32_t>(VbRound(a1));
    if (!IsKind(h, 259) || !IsKind(h + 1, 260)) return;
    double size = VbRound(t.Z2[h]);
    if (size < 1) size = 1;
    a4 = static_cast<float>(size);
    int32_t g = static_cast<int32_t>(VbRound(t.Y2[h]));
    bool italic = false, underline = false;
    if (g >= 100) {
      g -= 100;
      italic = g == 1 || g == 3 || g == 5 || g == 7;
      underline = g == 2 || g == 3 || g == 6 || g == 7;
    } else {
      italic = VbRound(t.Angle[h]) == 1;
      underline = g == 1;
    }
    a7 = underline ? 1.0f : 0.0f;
    const std::vector<std::string> keep = TextLines;
    Read(h, false);
    double widest = 0;
    for (int i = 0; i < 8; ++i) {
      TextLineBuffer[i + 1] = i < static_cast<int>(TextLines.size()) ? TextLines[i] : std::string();
      if (i > VbRound(t.Z1[h])) TextLineBuffer[i + 1].clear();
      const double w = up::MeasureTextWidthTwips(t.Owner[h] / 10, static_cast<int32_t>(-10 * size / 6),
                                                 t.Owner[h] % 10 == 1, italic, underline, TextLineBuffer[i + 1]);
      if (w > widest) widest = w;
    }
    TextLines = keep;
    OpArg1 = static_cast<float>(widest);
    return;
  }
  int first, last;
  if (!LineRange(first, last)) return;
  const int32_t style = 100 + 2 * (a7 == 1 ? 1 : 0) + 4 * TextOption;
  const int32_t bold = (a5 == 1 || a6 == 1) ? 1 : 0;
  const int32_t down = (a5 == 1 || OpArg8 == 4711) ? 1 : 0;
  if (op == 3089) {
    const int32_t h = static_cast<int32_t>(VbRound(OpArg1));
    if (!IsKind(h, 259)) return;
    ChangeRecord(h, static_cast<float>(last - first), a4, a1, -a2, TextRecordFontIndex, static_cast<float>(style),
                 TextAngle, TextColour, 259, 1);
    t.Param[h] = down;
    t.Owner[h] = bold;
    t.Ref[h] = 0;
    t.SubCode[h] = static_cast<int32_t>(a8);
    WriteLines(h, first, last, false, false);
    return;
  }
  const bool upper = op != 0;
  int32_t h;
  if (upper) {
    const int32_t before = t.UpperZoneNext;
    AppendUpperZoneRecord(static_cast<float>(last - first), a4, a1, -a2, TextRecordFontIndex,
                          static_cast<float>(style), TextAngle, TextColour, 259);
    if (t.UpperZoneNext == before) return;
    h = t.UpperZoneNext;
  } else {
    const int32_t before = t.Count;
    AppendRecord(static_cast<float>(last - first), a4, a1, -a2, TextRecordFontIndex, static_cast<float>(style),
                 TextAngle, TextColour, 259, 1);
    if (t.Count == before) return;
    h = t.Count;
  }
  t.Param[h] = down;
  t.Owner[h] = bold;
  t.SubCode[h] = static_cast<int32_t>(a8);
  if (upper) t.Ref[h] = 0;
  WriteLines(h, first, last, true, upper);
}

}  // namespace vovida
