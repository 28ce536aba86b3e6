#include "model/library_capture.h"

#include <stdexcept>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/element_table.h"
#include "model/library_files.h"
#include "base/param_block.h"
#include "model/ui_text.h"
#include "base/vb_math.h"
#include "platform/color.h"
#include "state/dormer_state.h"
#include "state/selection.h"
#include "model/upcalls.h"
#include "platform/controls.h"

namespace vovida {
namespace library_capture_detail {

constexpr int SelectionSlot = 1000;  // the extents slot of a selection about to be stored

bool IsEntry(std::int64_t e) { return e >= 1 && e <= LibraryEntries; }

void Widen(int e, float x, float y) {
  auto& x_ = LibraryExtents;
  x_.MinX[e] = std::min(x_.MinX[e], x);
  x_.MaxX[e] = std::max(x_.MaxX[e], x);
  x_.MinY[e] = std::min(x_.MinY[e], y);
  x_.MaxY[e] = std::max(x_.MaxY[e], y);
}

bool NearAngle(float a, float b) { return std::fabs(a - b) <= 0.001f; }

// Row n is taken: shown rows, kinds 256 and 260 in any state, and the two deleted rows of kind 272
// that stand directly before a row of kind 112.
bool TakesRow(std::int64_t n) {
  const auto& t = ElementTable;
  if (t.State[n] > 0 || t.Kind[n] == 256 || t.Kind[n] == 260) return true;
  if (t.Kind[n] != 272 || t.State[n] != StateDeleted) return false;
  auto kindAt = [&](std::int64_t r) { return t.IsRow(r) ? t.Kind[r] : 0; };
  auto deleted272 = [&](std::int64_t r) { return t.IsRow(r) && t.Kind[r] == 272 && t.State[r] == StateDeleted; };
  return (kindAt(n + 1) == 112 && deleted272(n - 1)) || (deleted272(n + 1) && kindAt(n + 2) == 112);
}

// A hidden tool-parameter row: kind 256 with Ref 1771 on itself or one of the three rows before.
bool HiddenToolParameters(std::int64_t n) {
  const auto& t = ElementTable;
  if (t.Kind[n] != 256) return false;
  for (std::int64_t r = n; r >= n - 3 && r >= 0; --r)
    if (t.Ref[r] == 1771) return true;
  return false;
}

void StartEntry(float x0, float y0, std::int32_t& row) {
  auto& x = LibraryExtents;
  int found = 0, used = 0;
  for (int i = 1; i <= LibraryEntries; ++i) {
    if (found == 0 && x.FirstRecord[i] == 0 && x.LastRecord[i] == 0) found = i;
    if (x.FirstRecord[i] != 0 && x.LastRecord[i] > 0) ++used;
    if (LibraryEntryGroup[i] == 0) break;
  }
  CurrentLibraryEntry = static_cast<std::int16_t>(found);
  LibraryEntryCount = static_cast<std::int16_t>(used + 1);
  if (found == 0) {
    // Every entry of the directory is taken: nothing is captured.
    LibraryCaptureRow = 0;
    row = 0;
    return;
  }
  LibraryCaptureRow = 1;
  x.FirstRecord[found] = x.LastRecord[found] = MachineProcessingCount;
  LibraryEntryPosition[found] = CurrentLibraryPosition;
  LibraryEntryGroup[found] = CurrentLibraryGroup;
  auto& b = LibraryBuffer;
  b.X1[1] = x0;
  b.Y1[1] = y0;
  b.X2[1] = b.Y2[1] = b.Z1[1] = b.Z2[1] = b.Angle[1] = 0;
  b.Param[1] = b.Owner[1] = b.Ref[1] = 0;
  x.MinX[found] = x.MinY[found] = -0.001f;
  x.MaxX[found] = x.MaxY[found] = 0.001f;
  row = 1;
}

void CaptureRow(std::int64_t n, float x0, float y0, std::int32_t& row) {
  const auto& t = ElementTable;
  const int e = CurrentLibraryEntry;
  if (!IsEntry(e) || LibraryCaptureRow < 1 || !t.IsRef(n) || !TakesRow(n)) return;
  if (LibraryCaptureRow >= LibraryBufferRows) return;
  const std::int32_t r = ++LibraryCaptureRow;
  LibraryExtents.LastRecord[e] += 1;
  auto& b = LibraryBuffer;
  const std::int32_t kind = t.Kind[n];
  b.X1[r] = t.X1[n];
  b.Y1[r] = t.Y1[n];
  b.Z1[r] = t.Z1[n];
  b.X2[r] = t.X2[n];
  b.Y2[r] = t.Y2[n];
  b.Z2[r] = t.Z2[n];
  b.Angle[r] = t.Angle[n];
  b.Param[r] = t.Param[n];
  b.Kind[r] = kind;
  b.Owner[r] = t.Owner[n];
  b.SubCode[r] = t.SubCode[n];
  b.Ref[r] = t.Ref[n];
  if (kind >= 200) {
    b.State[r] = t.State[n];
    if (!HiddenToolParameters(n) && kind != ElementKind::TextBlockLine) {
      b.X1[r] = t.X1[n] - x0;
      b.Y1[r] = -(t.Y1[n] + y0);
      if (kind == ElementKind::Dimension) {
        b.X2[r] = t.X2[n] - x0;
        b.Y2[r] = -(t.Y2[n] + y0);
      }
    }
    // Chains of dimension rows keep their head as a buffer row number.
    if (kind == ElementKind::Dimension && t.Param[n] > 0) {
      if (t.Param[n] == n) {
        b.Param[r] = r;
        OpArg1 = static_cast<float>(n);
        OpArg2 = static_cast<float>(r);
      } else if (t.Param[n] == OpArg1) {
        b.Param[r] = VbRoundInt32(OpArg2);  // a buffer row number (whole) this chain set
      } else {
        OpArg1 = OpArg2 = 0;
      }
    }
    if (t.Param[n] != OpArg1) OpArg1 = OpArg2 = 0;
  } else {
    b.X1[r] = t.X1[n] - x0;
    b.Y1[r] = t.Y1[n] - y0;
    if (kind != ElementKind::Arc) {
      b.X2[r] = t.X2[n] - x0;
      b.Y2[r] = t.Y2[n] - y0;
    }
    b.State[r] = StateShown;
    const bool openArc = kind == ElementKind::Arc && !NearAngle(t.X2[n], 0) && !NearAngle(t.X2[n], 360) &&
                         !NearAngle(t.Y2[n], 0) && !NearAngle(t.Y2[n], 360);
    if (!openArc) Widen(e, b.X1[r], b.Y1[r]);
    if (kind != ElementKind::Arc) Widen(e, b.X2[r], b.Y2[r]);
  }
  b.CodeDigit[r] = t.Code[n] - 10 * static_cast<std::int32_t>(VbFix(t.Code[n] / 10.0));
  row = r;
}

// ---- drawing ----------------------------------------------------------------------------------

// Points farther out than this (in twips) are not drawn, as the picture would refuse them.
constexpr double FarOut = 1e7;

struct PreviewFrame {
  double cx = 0, cy = 0, s = 1;
  bool Map(double x, double y, float& px, float& py) const {
    const double u = PreviewCentreX - s * (cx - x), v = PreviewCentreY - s * (cy - y);
    if (!(std::fabs(u) < FarOut && std::fabs(v) < FarOut)) return false;
    px = static_cast<float>(u);
    py = static_cast<float>(v);
    return true;
  }
};

PreviewFrame FrameFor(double minX, double minY, double maxX, double maxY) {
  PreviewFrame f;
  f.cx = (minX + maxX) / 2;
  f.cy = (minY + maxY) / 2;
  f.s = std::min((PreviewCellWidth - 200) / std::max(std::fabs(maxX - minX), 0.01),
                 (PreviewCellHeight - 200) / std::max(std::fabs(maxY - minY), 0.01));
  return f;
}

// The library dialog's preview picture. The program installs the dialog's seam at start-up; a
// preview without it is a fault of the program, not of the user's data.
platform::PictureBox& Picture() {
  platform::PictureBox* picture = up::LibraryPreviewPicture();
  if (!picture) throw std::logic_error("library preview without the library dialog");
  return *picture;
}

// A circle of radius r (picture units) about a model point, full or as an arc from start to end
// in degrees.
void DrawCircle(const PreviewFrame& f, double x, double y, double r, double start, double end,
                platform::Color colour) {
  const bool full = std::fabs(start) < 0.001 && (std::fabs(end) < 0.001 || std::fabs(end - 360) < 0.001);
  float px = 0, py = 0;
  if (!f.Map(x, y, px, py) || !(r >= 0 && r < FarOut)) return;
  if (full) {
    Picture().Circle(px, py, static_cast<float>(r), colour);
    return;
  }
  const double a = start * std::numbers::pi / 180, b = end * std::numbers::pi / 180;
  // The picture takes arc angles from -2 pi to 2 pi only.
  if (!(std::fabs(a) <= 2 * std::numbers::pi && std::fabs(b) <= 2 * std::numbers::pi)) return;
  Picture().Circle(px, py, static_cast<float>(r), colour, a, b);
}

void DrawLine(const PreviewFrame& f, double x1, double y1, double x2, double y2, platform::Color colour) {
  float a = 0, b = 0, c = 0, d = 0;
  if (f.Map(x1, y1, a, b) && f.Map(x2, y2, c, d)) Picture().Line(a, b, c, d, colour);
}

// Line style Ref div 10 and width Ref mod 10 (0 meaning 1); values the picture does not know
// leave the previous ones.
void SetPen(std::int32_t ref) {
  const std::int32_t style = ref / 10, width = ref % 10;
  if (style >= 0 && style <= 6) Picture().SetDrawStyle(static_cast<std::int16_t>(style));
  if (width >= 0) Picture().SetDrawWidth(static_cast<std::int16_t>(width == 0 ? 1 : width));
}

void DrawBufferRow(const PreviewFrame& f, std::int32_t i) {
  const auto& b = LibraryBuffer;
  if (b.State[i] < 1 || b.Kind[i] >= 200) return;
  const platform::Color colour = platform::QBColor(b.SubCode[i]);
  SetPen(b.Ref[i]);
  if (b.Kind[i] == ElementKind::Arc) {
    if (b.Angle[i] < 0.0001f) return;
    DrawCircle(f, b.X1[i], b.Y1[i], f.s * b.Angle[i], b.X2[i], b.Y2[i], colour);
    return;
  }
  if (b.SubCode[i] > 15 || f.s * b.Y2[i] >= 100000) return;
  DrawLine(f, b.X1[i], b.Y1[i], b.X2[i], b.Y2[i], colour);
}

void PreviewEntry() {
  const int e = CurrentLibraryEntry;
  if (e < 1 || e > LibraryEntries) return;
  const auto& x = LibraryExtents;
  const PreviewFrame f = FrameFor(x.MinX[e], x.MinY[e], x.MaxX[e], x.MaxY[e]);
  std::int64_t last = 0;
  if (LibraryEntryLoaded != 1) {
    const auto& b = LibraryBuffer;
    const float names[5] = {b.Z1[1], b.Z2[1], b.X2[1], b.Y2[1], b.Angle[1]};
    const std::int32_t ints[2] = {b.Param[1], b.Owner[1]};
    const int position = CurrentLibraryPosition;
    if (position >= 0 && position < static_cast<int>(LibraryEntryName.size()))
      LibraryEntryName[position] = UnpackLibraryName(names, ints, 150);
    last = static_cast<std::int64_t>(x.LastRecord[e]) - x.FirstRecord[e] + 1;
  } else {
    last = x.FirstRecord[e];
  }
  last = std::min<std::int64_t>(last, LibraryBufferRows);
  for (std::int64_t i = 2; i <= last; ++i) DrawBufferRow(f, static_cast<std::int32_t>(i));
  if (DormerMode == 0 && x.FirstRecord[e] < x.LastRecord[e]) DrawCircle(f, 0, 0, 25, 0, 0, platform::QBColor(12));
  Picture().SetDrawStyle(static_cast<std::int16_t>(0));
  Picture().SetDrawWidth(1);
}

void DrawTableRow(const PreviewFrame& f, std::int64_t r, platform::Color colour) {
  const auto& t = ElementTable;
  if (t.Kind[r] == ElementKind::Arc) {
    if (t.Angle[r] < 0.0001f) return;
    DrawCircle(f, t.X1[r], t.Y1[r], f.s * t.Angle[r], t.X2[r], t.Y2[r], colour);
  } else {
    DrawLine(f, t.X1[r], t.Y1[r], t.X2[r], t.Y2[r], colour);
  }
}

void PreviewSelection() {
  const auto& t = ElementTable;
  const auto& x = LibraryExtents;
  const platform::Color colour = platform::QBColor(9);
  const int s = SelectionSlot;
  if (DormerMode < 1 && RecordList.Count >= 1) {
    const PreviewFrame f = FrameFor(std::min(x.MinX[s], PickDX), std::min(x.MinY[s], PickDY),
                                    std::max(x.MaxX[s], PickDX), std::max(x.MaxY[s], PickDY));
    auto& list = RecordList;
    const std::int32_t entries = std::min<std::int32_t>(list.Count, static_cast<std::int32_t>(list.C.size()) - 1);
    for (std::int32_t i = 1; i <= entries; ++i) {
      const std::int32_t m = list.C[i];
      if (!t.IsRef(m) || t.State[m] < 1) continue;
      if (t.Kind[m] == ElementKind::MemberHead && t.IsRef(m + 1) && t.Kind[m + 1] == -1)
        list.A[i] = m - 29 >= 1 && t.Kind[m - 29] == ElementKind::MemberHead && t.Owner[m - 29] + 2 == m ? m - 29 : m - 9;
      const std::int64_t first = std::max<std::int64_t>(list.A[i], 3), last = std::min<std::int64_t>(list.B[i], t.Capacity);
      for (std::int64_t r = first; r <= last; ++r) {
        if (t.Kind[r] >= 200 || t.State[r] < -2 || (t.SubCode[r] == 1 && t.Ref[r] == 21)) continue;
        DrawTableRow(f, r, colour);
      }
    }
    DrawCircle(f, PickDX, PickDY, 25, 0, 0, colour);
    return;
  }
  if (DormerMode < 1) return;
  PreviewFrame f = FrameFor(x.MinX[s], x.MinY[s], x.MaxX[s], x.MaxY[s]);
  f.cx -= 1;
  std::int64_t overlay = CurrentOverlay;
  if (SelectedDormerRecord != -4711) {
    if (!t.IsRef(SelectedDormerRecord)) return;
    overlay = static_cast<std::int64_t>(VbRound(t.Z1[SelectedDormerRecord]));
  }
  if (!OverlayTableColumns::IsOverlay(overlay)) return;
  const std::int32_t tail = OverlayTable.MemberChainTail[overlay];
  std::int64_t r = OverlayTable.MemberChainHead[overlay];
  // Each row is visited once, whatever the links say.
  std::vector<bool> seen(static_cast<std::size_t>(t.Capacity) + 1);
  while (t.IsRef(r) && !seen[r]) {
    seen[r] = true;
    if (t.State[r] >= 1 && t.Kind[r] >= 144 && t.Kind[r] <= 150) DrawLine(f, t.X1[r], t.Y1[r], t.X2[r], t.Y2[r], colour);
    if (r == tail) break;
    r = t.Link[r];
  }
}

// Places the cell of grid position p for the group's grid kind; false for other kinds.
bool PlaceCell(int layout, double p) {
  int columns = 0, rows = 0;
  double row = 0;
  switch (layout) {
    case 1: columns = 2, rows = 4, row = VbInt((p + 1) / 2); break;
    case 2: columns = 3, rows = 6, row = VbRound((p + 1.4) / 3); break;
    case 3: columns = 4, rows = 8, row = VbRound((p + 1.9) / 4); break;
    default: return false;
  }
  const auto& pic = Picture();
  PreviewCellWidth = (pic.Width() - 40) / columns;
  PreviewCellHeight = (pic.Height() - 60) / rows;
  const double column = p - columns * (row - 1);
  PreviewCentreX = static_cast<float>(PreviewCellWidth * column - PreviewCellWidth / 2);
  PreviewCentreY = static_cast<float>(PreviewCellHeight * row - PreviewCellHeight / 2);
  return true;
}

int GroupLayout() {
  const int g = CurrentLibraryGroup;
  return g >= 1 && g <= LibraryGroups ? LibraryGroupLayout[g] : 0;
}

void ShowCurrentEntry() {
  PlaceCell(GroupLayout(), CurrentLibraryPosition);
  ReadLibraryFile(3);
  PreviewEntry();
}

}  // namespace library_capture_detail

void CaptureLibraryRow(std::int64_t n, float x0, float y0, std::int32_t& row) {
  if (n == 0)
    library_capture_detail::StartEntry(x0, y0, row);
  else if (n > 0)
    library_capture_detail::CaptureRow(n, x0, y0, row);
}

void LibraryEntryPreviewOps(int op) {
  if (op == 1) library_capture_detail::PreviewEntry();
  if (op == 2) library_capture_detail::PreviewSelection();
}

void LayoutLibraryPreviews(int op) {
  using namespace library_capture_detail;
  if (op == 1) {
    ShowCurrentEntry();
    return;
  }
  const std::int16_t entry = CurrentLibraryEntry, position = CurrentLibraryPosition;
  for (int i = 1; i <= LibraryEntries; ++i) {
    if (LibraryEntryGroup[i] == CurrentLibraryGroup && LibraryExtents.FirstRecord[i] > 0 && LibraryExtents.LastRecord[i] > 0) {
      CurrentLibraryEntry = static_cast<std::int16_t>(i);
      CurrentLibraryPosition = static_cast<std::int16_t>(std::clamp(LibraryEntryPosition[i], -32768, 32767));
      ShowCurrentEntry();
    }
    if (LibraryEntryGroup[i] == 0) break;
  }
  CurrentLibraryEntry = entry;
  CurrentLibraryPosition = position;
  const std::string caption = up::LibraryDialogCaption();
  if (caption == UiText[895] || caption == UiText[896]) return;
  ShowCurrentEntry();
}

void ResetLibraryCaptureState() {
  LibraryCaptureRow = 0;
  PreviewCellWidth = PreviewCellHeight = 0;
  PreviewCentreX = PreviewCentreY = 0;
}

}  // namespace vovida
