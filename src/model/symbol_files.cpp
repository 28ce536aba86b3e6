#include "model/symbol_files.h"

#include <algorithm>
#include <optional>

#include "model/library_files.h"
#include "model/text_records.h"
#include "platform/files.h"
#include "state/master_data.h"

namespace vovida {
namespace symbol_files_detail {

constexpr std::int16_t SingleEntryMarker = 4711;
constexpr std::int64_t SlotRecords = 1000;
// The rows of a slot that is followed by another slot: 999 in its own records, the rest in an
// overflow area of 19,000 records per slot behind the rows the last slot can hold.
constexpr std::int32_t RowsInSlot = 999;
constexpr std::int64_t OverflowStart = (ClipboardSlots - 1) * SlotRecords + 1 + LibraryBufferRows + 1;
constexpr std::int64_t OverflowPerSlot = 19000;

struct SymbolFile {
  std::string Path;
  bool Clipboard = false;  // the file of four slots
};

// A legend file name must stay inside the legend folder.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("\\/") == std::string::npos;
}

std::string LegendFolder() {
  using platform::JoinPath;
  return JoinPath(JoinPath(JoinPath(MasterDataFolder, "bib99"), "Legende"), "Allgemein");
}

std::optional<SymbolFile> FileForWrite(int op) {
  switch (op) {
    case 2:
    case 3:
      if (!StairsFolder.empty()) return SymbolFile{platform::JoinPath(StairsFolder, "Zbiblio2.lib"), false};
      return SymbolFile{ClipboardSymbolPath, true};
    case 4:
    case 5:
      if (!IsPlainName(PathBuffer)) return std::nullopt;
      return SymbolFile{platform::JoinPath(LegendFolder(), PathBuffer + ".lib"), false};
    case 6: return SymbolFile{LibraryPath, false};
    default: return std::nullopt;
  }
}

std::optional<SymbolFile> FileForRead(int op) {
  switch (op) {
    case 2:
    case 3: return SymbolFile{ClipboardSymbolPath, true};
    case 4:
    case 5:
      if (!IsPlainName(PathBuffer)) return std::nullopt;
      return SymbolFile{platform::JoinPath(LegendFolder(), PathBuffer), false};
    default: return std::nullopt;
  }
}

bool SlotInRange(const SymbolFile& f, int n) { return n >= 0 && n < (f.Clipboard ? ClipboardSlots : LegendSlots); }

std::int64_t HeaderRecord(int n) { return SlotRecords * n + 1; }

// The record of row i of slot n.
std::int64_t RowRecord(const SymbolFile& f, int n, std::int32_t i) {
  const bool followed = f.Clipboard && n < ClipboardSlots - 1;
  if (!followed || i <= RowsInSlot) return SlotRecords * n + 1 + i;
  return OverflowStart + OverflowPerSlot * n + (i - RowsInSlot - 1);
}

// The box of a symbol's rows: the first point that counts replaces the reset box, every later
// point widens it.
class SymbolBox {
 public:
  void Count(float x, float y) {
    if (!any_) {
      minX_ = maxX_ = x;
      minY_ = maxY_ = y;
      any_ = true;
      return;
    }
    minX_ = std::min(minX_, x);
    maxX_ = std::max(maxX_, x);
    minY_ = std::min(minY_, y);
    maxY_ = std::max(maxY_, y);
  }
  void Segment(float x1, float y1, float x2, float y2) {
    Count(x1, y1);
    Count(x2, y2);
  }
  void Store(int n) const {
    LegendExtents.MinX[n] = minX_;
    LegendExtents.MinY[n] = minY_;
    LegendExtents.MaxX[n] = maxX_;
    LegendExtents.MaxY[n] = maxY_;
  }

 private:
  bool any_ = false;
  float minX_ = 0.1f, minY_ = -0.1f, maxX_ = -0.1f, maxY_ = 0.1f;
};

// The box of buffer rows 1..count: drawing rows, empty rows and circles count for nothing; a row
// of kind 121 opens an outline run whose kind-122 rows trace the outline by their sub-code.
void RecomputeBox(int n, std::int32_t count) {
  const auto& b = LibraryBuffer;
  SymbolBox box;
  bool inRun = false, outline = false;
  float startX = 0, startY = 0, curX = 0, curY = 0;
  for (std::int32_t i = 1; i <= count; ++i) {
    const std::int32_t kind = b.Kind[i];
    const float x1 = b.X1[i], y1 = b.Y1[i], x2 = b.X2[i], y2 = b.Y2[i];
    if (kind >= 200 || kind == 0 || kind == 116) continue;
    if (kind == 121) {
      inRun = true;
      outline = false;
      continue;
    }
    if (kind == 122) {
      if (!inRun) continue;
      switch (b.SubCode[i]) {
        case 20:
          outline = b.Ref[i] / 10000.0 > 0.001;
          if (outline) {
            box.Segment(x1, y1, x2, y2);
            startX = x1, startY = y1, curX = x2, curY = y2;
          }
          break;
        case 0:
          if (!outline) break;
          box.Segment(curX, curY, x1, y1);
          box.Segment(x1, y1, x2, y2);
          curX = x2, curY = y2;
          break;
        case 21:
          if (!outline) break;
          box.Segment(curX, curY, x1, y1);
          box.Segment(x1, y1, startX, startY);
          break;
        case 22:
          if (!outline) break;
          box.Segment(curX, curY, x1, y1);
          box.Segment(x1, y1, x2, y2);
          box.Segment(x2, y2, startX, startY);
          break;
        default: break;
      }
      continue;
    }
    inRun = false;
    box.Segment(x1, y1, x2, y2);
  }
  box.Store(n);
}

}  // namespace symbol_files_detail

void WriteSymbolFile(int op, int n) {
  using namespace symbol_files_detail;
  RecordLength = static_cast<int>(LibraryRecordSize);
  const auto file = FileForWrite(op);
  if (!file || !SlotInRange(*file, n)) return;
  LibraryRecordFile f(file->Path);
  if (f.Error() != platform::FileOk) return;
  if (op == 5) {
    if (!f.Existed()) f.Save();
    return;
  }
  const std::int32_t rows = std::clamp(MachineProcessingCount, 0, LibraryBufferRows);
  bool ok = true;
  if (op == 2 || op == 4 || op == 6) {
    LibraryRecord head;
    head.F1 = LegendExtents.MinX[n];
    head.F2 = LegendExtents.MinY[n];
    head.F4 = LegendExtents.MaxX[n];
    head.F5 = LegendExtents.MaxY[n];
    head.I3 = static_cast<std::int16_t>(rows + (op == 6 ? 1 : 0));
    head.I5 = op == 6 ? SingleEntryMarker : 0;
    ok = f.Put(HeaderRecord(n), head);
  }
  if (ok && (op == 3 || op == 4 || op == 6)) {
    auto& b = LibraryBuffer;
    for (std::int32_t i = 1; i <= rows && ok; ++i) {
      if (b.Param[i] > 32000) b.Param[i] = 0;
      if (b.Owner[i] > 32000) b.Owner[i] = 1;
      if (b.SubCode[i] > 32000) b.SubCode[i] = 0;
      if (b.Ref[i] > 32000) b.Ref[i] = 1;
      LibraryRecord r;
      ok = LibraryRowRecord(i, r) && f.Put(RowRecord(*file, n, i), r);
    }
  }
  f.Save();
}

void ReadSymbolFile(int& op, int n) {
  using namespace symbol_files_detail;
  RecordLength = static_cast<int>(LibraryRecordSize);
  const auto file = FileForRead(op);
  if (!file || !SlotInRange(*file, n)) {
    op = -1;
    return;
  }
  const LibraryRecordFile f(file->Path);
  if (!f.Existed() || f.Error() != platform::FileOk) {
    op = -1;
    return;
  }
  if (op == 2 || op == 4) {
    if (f.Records() < HeaderRecord(n)) {
      op = -1;
      return;
    }
    const LibraryRecord head = f.Get(HeaderRecord(n));
    LegendExtents.MinX[n] = head.F1;
    LegendExtents.MinY[n] = head.F2;
    LegendExtents.MaxX[n] = head.F4;
    LegendExtents.MaxY[n] = head.F5;
    MachineProcessingCount = std::clamp<std::int32_t>(head.I3, 0, LibraryBufferRows);
    return;
  }
  const std::int32_t rows = std::clamp(MachineProcessingCount, 0, LibraryBufferRows);
  for (std::int32_t i = 1; i <= rows; ++i) PutLibraryRow(i, f.Get(RowRecord(*file, n, i)));
  MachineProcessingCount = rows;
  RecomputeBox(n, rows);
}

std::int64_t ClipboardRowRecord(int n, std::int32_t i) {
  return symbol_files_detail::RowRecord(symbol_files_detail::SymbolFile{ClipboardSymbolPath, true}, n, i);
}

void ResetSymbolFilesState() {
  StairsFolder.clear();
  auto& x = LegendExtents;
  for (auto* c : {&x.MinX, &x.MinY, &x.MaxX, &x.MaxY}) c->assign(LegendSlots, 0.0f);
}

}  // namespace vovida
