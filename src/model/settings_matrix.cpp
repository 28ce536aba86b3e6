#include "model/settings_matrix.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "model/library_record.h"
#include "base/vb_math.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "model/upcalls.h"
#include "state/print_options.h"

namespace vovida {
namespace settings_matrix_detail {

// The integer field that holds each of rows 8 to 15 (rows 9/10 and 14/15 sit crossed in the file).
std::int16_t LibraryRecord::*const IntegerField[8] = {
    &LibraryRecord::I1,  // row 8
    &LibraryRecord::I3,  // row 9
    &LibraryRecord::I2,  // row 10
    &LibraryRecord::I4,  // row 11
    &LibraryRecord::I5,  // row 12
    &LibraryRecord::I6,  // row 13
    &LibraryRecord::I8,  // row 14
    &LibraryRecord::I7,  // row 15
};
float LibraryRecord::*const FloatField[7] = {&LibraryRecord::F1, &LibraryRecord::F2, &LibraryRecord::F3,
                                             &LibraryRecord::F4, &LibraryRecord::F5, &LibraryRecord::F6,
                                             &LibraryRecord::F7};

constexpr int SavedColumns = 41;  // a full save writes columns 1 to 41
constexpr int FileColumns = 50;

// Rows 8 to 15 hold the value times 10000, except in the colour columns 34 to 37 and the printer
// profile columns 42 to 50, which hold whole numbers.
bool ScaledColumn(int column) { return !(column >= 34 && column <= 37) && column < 42; }

struct DefaultCell {
  int column, row;
  float value;
};

// The cells a new settings file starts with; every other cell is -1.
// clang-format off
constexpr DefaultCell DefaultCells[] = {
    {1, 1, 15}, {1, 2, 45}, {1, 3, 1}, {1, 4, 1}, {1, 6, 10}, {1, 8, 1}, {1, 10, 0.224f}, {1, 11, 0.205f},
       {1, 12, 0.139f}, {1, 13, 0.223f}, {1, 14, 0.223f}, {1, 15, 0.223f},
    {2, 1, 1}, {2, 2, 1}, {2, 3, 1}, {2, 4, 1}, {2, 5, 1}, {2, 6, 1}, {2, 8, 0}, {2, 9, 0}, {2, 10, 2},
       {2, 11, 0}, {2, 12, 0}, {2, 13, 0}, {2, 14, -0.03f}, {2, 15, -0.03f},
    {3, 1, 1}, {3, 4, 0}, {3, 5, 0.07f}, {3, 6, 0}, {3, 7, 0}, {3, 8, 0.03f},
    {4, 4, 0}, {4, 5, 0.07f}, {4, 6, 0.01f},
    {5, 1, 1}, {5, 4, 0}, {5, 5, 0.07f}, {5, 6, 0}, {5, 7, 0.02f},
    {6, 1, 1}, {6, 2, 1}, {6, 3, 1}, {6, 4, 0}, {6, 5, 0.02f}, {6, 6, 0},
    {7, 4, 0}, {7, 5, 0}, {7, 6, 0}, {7, 7, 0}, {7, 8, 0}, {7, 9, 0}, {7, 10, 0.03f},
    {8, 1, 1}, {8, 2, 1}, {8, 3, 1}, {8, 4, 0}, {8, 5, 0.04f},
    {9, 4, 0}, {9, 5, 0}, {9, 6, 0}, {9, 7, 0}, {9, 8, 0},
    {10, 1, 1}, {10, 2, 1}, {10, 3, 1}, {10, 4, 0}, {10, 5, 0}, {10, 6, 0}, {10, 7, 0}, {10, 8, 0},
    {11, 1, 1}, {11, 2, 0.025f}, {11, 8, 1},
    {12, 1, 0.06f}, {12, 2, 0.06f}, {12, 3, 0.0001f}, {12, 4, 0.06f}, {12, 5, 0.0001f}, {12, 6, 0.0001f},
       {12, 7, 0},
    {13, 1, 0.06f}, {13, 2, 0.06f}, {13, 3, 2.135f}, {13, 4, 1.01f}, {13, 5, 0.015f}, {13, 6, 0.015f},
    {14, 1, 0.06f}, {14, 2, 0.06f}, {14, 3, 2.135f}, {14, 4, 1.26f}, {14, 5, 1.01f}, {14, 6, 0.015f},
       {14, 7, 0.015f}, {14, 8, 0.015f},
    {15, 1, 0.06f}, {15, 2, 0.625f}, {15, 3, 1},
    {16, 1, 0.0001f}, {16, 2, 0}, {16, 3, 0},
    {17, 1, 0.05f}, {17, 2, 0}, {17, 3, 0.02f}, {17, 4, 0}, {17, 5, 0.02f}, {17, 6, 0.03f},
    {18, 1, 0.05f}, {18, 2, 0.035f}, {18, 3, 0.035f}, {18, 4, 0.0001f}, {18, 5, 0.06f},
    {19, 1, 0.0001f}, {19, 2, 0.06f}, {19, 3, 0.0001f}, {19, 4, 0.06f}, {19, 5, 0.0001f}, {19, 6, 0},
    {20, 1, 0.06f}, {20, 2, 0.06f}, {20, 3, 0.0001f}, {20, 4, 0.06f}, {20, 5, 0.0001f}, {20, 6, 0.0001f},
       {20, 7, 0},
    {21, 1, 0.06f}, {21, 2, 0.06f}, {21, 3, 2.01f}, {21, 4, 0.9f},
    {22, 1, 0.06f}, {22, 2, 0.06f}, {22, 3, 2.01f}, {22, 4, 0.9f}, {22, 5, 0.9f},
    {23, 1, 0.06f}, {23, 2, 0.625f}, {23, 3, 1},
    {24, 1, 0.0001f}, {24, 2, 0}, {24, 3, 0},
    {25, 1, 0.0001f}, {25, 2, 0.06f}, {25, 3, 0.0001f}, {25, 4, 0.06f}, {25, 5, 0.0001f}, {25, 6, 0},
    {31, 1, 0.8f}, {31, 2, 0.5f}, {31, 3, 1}, {31, 4, -0.25f}, {31, 5, 1}, {31, 7, 1}, {31, 8, -0.5f},
       {31, 9, -0.25f}, {31, 10, -0.25f}, {31, 11, 10},
    {48, 8, 0}, {48, 9, 0}, {48, 10, -30}, {48, 11, -30}, {48, 12, 0}, {48, 13, 0}, {48, 14, -30},
       {48, 15, -30},
    {49, 8, 0}, {49, 9, 0}, {49, 10, -30}, {49, 11, -30}, {49, 12, 0}, {49, 13, 0}, {49, 14, -30},
       {49, 15, -30},
    {50, 8, 0}, {50, 9, 0}, {50, 10, -30}, {50, 11, -30}, {50, 12, 0}, {50, 13, 0}, {50, 14, -30},
       {50, 15, -30},
};
// clang-format on

void FillDefaults(SettingsMatrixTable& m) {
  for (int r = 1; r <= SettingsMatrixTable::Rows; ++r)
    for (int c = 1; c <= SettingsMatrixTable::Columns; ++c) m(r, c) = -1.0f;
  for (const DefaultCell& d : DefaultCells) m(d.row, d.column) = d.value;
  // The driver-mode margins of the three printer profiles start at 0.
  for (int c = 42; c <= 44; ++c)
    for (int r = 8; r <= 15; ++r) m(r, c) = 0.0f;
}

// Cells (5,1) and (11,31) trade places between memory and file.
void ExchangeCells(SettingsMatrixTable& m) { std::swap(m(5, 1), m(11, 31)); }

// The file image of a column of a matrix in file layout; false when a value of rows 8 to 15 does
// not fit into a 16-bit integer after scaling and rounding.
bool BuildImage(const SettingsMatrixTable& fileLayout, int column, LibraryRecord& out) {
  out = LibraryRecord{};
  for (int r = 1; r <= 7; ++r) out.*FloatField[r - 1] = fileLayout(r, column);
  const bool scaled = ScaledColumn(column);
  for (int r = 8; r <= 15; ++r) {
    const float v = fileLayout(r, column);
    const double stored = VbRound(scaled ? static_cast<double>(v * 10000.0f) : static_cast<double>(v));
    if (!(stored >= -32768.0 && stored <= 32767.0)) return false;  // also false for NaN
    out.*IntegerField[r - 8] = static_cast<std::int16_t>(stored);
  }
  return true;
}

// Puts a record into column `column` of a matrix in file layout; floats that are not finite are
// damaged and leave the cell as it was.
void TakeRecord(SettingsMatrixTable& fileLayout, int column, const LibraryRecord& rec) {
  for (int r = 1; r <= 7; ++r) {
    const float v = rec.*FloatField[r - 1];
    if (std::isfinite(v)) fileLayout(r, column) = v;
  }
  const bool scaled = ScaledColumn(column);
  for (int r = 8; r <= 15; ++r) {
    const std::int16_t i = rec.*IntegerField[r - 8];
    fileLayout(r, column) = scaled ? static_cast<float>(i / 10000.0) : static_cast<float>(i);
  }
}

void CopyCells(const SettingsMatrixTable& from, SettingsMatrixTable& to) {
  for (int r = 1; r <= SettingsMatrixTable::Rows; ++r)
    for (int c = 1; c <= SettingsMatrixTable::Columns; ++c) to(r, c) = from(r, c);
}

SettingsMatrixTable FileLayoutOfMemory() {
  SettingsMatrixTable m = SettingsMatrix;
  ExchangeCells(m);
  return m;
}

void PutImage(std::string& bytes, int column, const LibraryRecord& rec) {
  const std::size_t offset = LibraryRecordSize * static_cast<std::size_t>(column - 1);
  if (bytes.size() < offset + LibraryRecordSize) bytes.resize(offset + LibraryRecordSize, '\0');
  StoreLibraryRecord(rec, reinterpret_cast<unsigned char*>(bytes.data() + offset));
}

// Writes columns first..last of the memory matrix into the file; stops at a column that cannot be
// stored, keeping the columns before it. Records missing between the end of a short file and
// the first written column are filled from memory (or, should one not fit, from the defaults),
// so that the file never gets a gap. True when every column was written.
bool SaveColumns(int first, int last) {
  using namespace platform;
  RecordLength = static_cast<int>(LibraryRecordSize);
  std::string bytes;
  if (FileExists(StammLibPath)) {
    auto old = ReadFileBytes(StammLibPath);
    if (!old) return false;  // the other records could not be kept
    bytes = std::move(*old);
  }
  const SettingsMatrixTable image = FileLayoutOfMemory();
  bool complete = true;
  bool changed = false;
  LibraryRecord rec;
  const int present = static_cast<int>(bytes.size() / LibraryRecordSize);
  for (int c = present + 1; c < first; ++c) {
    if (!BuildImage(image, c, rec)) {
      SettingsMatrixTable defaults;
      FillDefaults(defaults);
      ExchangeCells(defaults);
      BuildImage(defaults, c, rec);
    }
    PutImage(bytes, c, rec);
  }
  for (int c = first; c <= last; ++c) {
    if (!BuildImage(image, c, rec)) {
      complete = false;
      break;
    }
    PutImage(bytes, c, rec);
    changed = true;
  }
  if (changed && WriteFileReplacing(StammLibPath, bytes) != FileOk) return false;
  return complete;
}

// D1 to D3: defaults in memory, saved when the file may be replaced, derived values, profile.
void ApplyDefaults(bool save) {
  SetDefaultSettingsMatrix();
  if (save) SaveColumns(1, FileColumns);
  SetSettingsDerivedValues();
  up::SelectPrinterProfile();
}

}  // namespace settings_matrix_detail

using namespace settings_matrix_detail;

void SetDefaultSettingsMatrix() { FillDefaults(SettingsMatrix); }

void SetSettingsDerivedValues() {
  const float minutes = SettingsMatrix(1, 1);
  const double rounded = VbRound(minutes);
  if (minutes > 0 && rounded <= std::numeric_limits<std::int32_t>::max()) {
    AutoSaveMinutes = static_cast<std::int32_t>(rounded);
  } else {
    AutoSaveMinutes = 0;
  }
  // The timer also writes the backups: it runs for every positive interval, also one that rounds
  // to no minutes of automatic saving.
  up::EnableAutoSaveTimer(minutes > 0);
  const float lineWidth = SettingsMatrix(1, 2);
  PrintLineWidthMode = lineWidth == 1 ? 2 : lineWidth == 2 ? 3 : 1;
  const float notch = SettingsMatrix(2, 11);
  NotchDepth = notch > 0 ? notch : 1000.0f;
}

void ReadSettingsMatrix() {
  using namespace platform;
  RecordLength = static_cast<int>(LibraryRecordSize);
  const bool exists = FileExists(StammLibPath);
  std::optional<std::string> bytes;
  if (exists) bytes = ReadFileBytes(StammLibPath);
  if (exists && !bytes) {
    // The file is there but cannot be read: work with the defaults and leave the file alone.
    ApplyDefaults(false);
    return;
  }
  if (!bytes || bytes->empty()) {
    ApplyDefaults(true);
    return;
  }
  if (bytes->size() < LibraryRecordSize) {
    // Shorter than one record: damaged, not empty. The file is kept for the user to look at, the
    // defaults serve in memory, and the user hears of it once.
    ApplyDefaults(false);
    if (!ShortSettingsFileReported) {
      ShortSettingsFileReported = true;
      MsgBox("Die Datei " + StammLibPath + " ist beschädigt (kürzer als ein Datensatz). Es gelten die "
             "Standardeinstellungen; die Datei bleibt unverändert.",
             MbOk | MbWarning, ProgramTitle);
    }
    return;
  }
  // Columns the file holds replace the defaults; a short file leaves the rest at their defaults.
  SettingsMatrixTable m;
  FillDefaults(m);
  ExchangeCells(m);
  const std::size_t present = bytes->size() / LibraryRecordSize;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
  for (int c = 1; c <= FileColumns && static_cast<std::size_t>(c) <= present; ++c)
    TakeRecord(m, c, LoadLibraryRecord(data + LibraryRecordSize * static_cast<std::size_t>(c - 1)));
  if (m(10, 2) != 3) m(10, 2) = 2;
  ExchangeCells(m);
  CopyCells(m, SettingsMatrix);
  SetSettingsDerivedValues();
}

void WriteSettingsMatrix(int record) {
  if (record < 0 || record > FileColumns) return;
  platform::SetScreenMousePointer(platform::PointerHourglass);
  const bool ok = record == 0 ? SaveColumns(1, SavedColumns) : SaveColumns(record, record);
  if (!ok) {
    SetSettingsDerivedValues();
    up::SelectPrinterProfile();
  } else if (record == 0) {
    SetSettingsDerivedValues();
  } else if (record > 47) {
    // New printer-object margins take effect at once.
    up::SelectPrinterProfile();
  }
  platform::SetScreenMousePointer(platform::PointerDefault);
}

void ResetSettingsMatrixState() {
  SettingsMatrix = SettingsMatrixTable{};
  NotchDepth = 1000.0f;
  RecordLength = 0;
  ShortSettingsFileReported = false;
}

}  // namespace vovida
