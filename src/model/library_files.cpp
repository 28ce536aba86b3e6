#include "model/library_files.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/text.h"
#include "model/text_records.h"
#include "base/vb_math.h"
#include "platform/files.h"
#include "model/upcalls.h"

namespace vovida {
namespace library_files_detail {

constexpr std::int64_t GroupRecord = 0;  // group g lies in record g
constexpr std::int64_t CounterRecord = 31;
constexpr std::int64_t FirstLineRecord = 1031;  // line i lies in record 1031 + i
constexpr std::int16_t SingleEntryMarker = 4711;

bool To16(std::int32_t v, std::int16_t& out) {
  if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max()) return false;
  out = static_cast<std::int16_t>(v);
  return true;
}

// A stored float taken to the nearest whole number; false when it is not a number or does not fit.
bool RoundTo32(double v, std::int32_t& out) {
  const double r = VbRound(v);
  if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max())) return false;
  out = static_cast<std::int32_t>(r);
  return true;
}

bool IsEntry(std::int64_t e) { return e >= 1 && e <= LibraryEntries; }

// The extents of a directory record: hundredths of the odd entry in the low four digits, of the
// even entry above them.
float PackExtent(float odd, float even) {
  return static_cast<float>(std::floor(static_cast<double>(odd) * 100) + std::floor(static_cast<double>(even) * 100) * 10000);
}
void UnpackExtent(float v, float& odd, float& even) {
  const double high = std::trunc(static_cast<double>(v) / 10000);
  odd = static_cast<float>((v - 10000 * high) / 100);
  even = static_cast<float>(high / 100);
}

}  // namespace library_files_detail

// ---- the record file ----------------------------------------------------------------------------

LibraryRecordFile::LibraryRecordFile(std::string path) : path_(std::move(path)) {
  existed_ = platform::FileExists(path_);
  if (!existed_) return;
  auto bytes = platform::ReadFileBytes(path_, &error_);
  if (bytes) bytes_ = std::move(*bytes);
}

LibraryRecord LibraryRecordFile::Get(std::int64_t r) const {
  if (r < 1 || r > Records()) return LibraryRecord{};
  return LoadLibraryRecord(reinterpret_cast<const unsigned char*>(bytes_.data()) +
                           static_cast<std::size_t>(r - 1) * LibraryRecordSize);
}

bool LibraryRecordFile::Put(std::int64_t r, const LibraryRecord& rec) {
  if (r < 1 || r > MaxRecords) return false;
  const std::size_t end = static_cast<std::size_t>(r) * LibraryRecordSize;
  if (bytes_.size() < end) bytes_.resize(end, '\0');
  StoreLibraryRecord(rec, reinterpret_cast<unsigned char*>(bytes_.data()) + end - LibraryRecordSize);
  return true;
}

int LibraryRecordFile::Save() {
  const int error = platform::WriteFileReplacing(path_, bytes_);
  if (error == platform::FileOk) existed_ = true;
  return error;
}

// ---- rows and names -----------------------------------------------------------------------------

namespace library_files_detail {

// Row i as a record with the given Param and Owner.
bool BuildRecord(std::int32_t i, std::int32_t param, std::int32_t owner, LibraryRecord& out) {
  const auto& b = LibraryBuffer;
  out = LibraryRecord{};
  out.F1 = b.X1[i];
  out.F2 = b.Y1[i];
  out.F3 = b.Z1[i];
  out.F4 = b.X2[i];
  out.F5 = b.Y2[i];
  out.F6 = b.Z2[i];
  out.F7 = b.Angle[i];
  return To16(param, out.I1) && To16(b.Kind[i], out.I2) && To16(owner, out.I3) && To16(b.SubCode[i], out.I5) &&
         To16(b.CodeDigit[i], out.I6) && To16(b.State[i], out.I7) && To16(b.Ref[i], out.I8);
}

}  // namespace library_files_detail

bool LibraryRowRecord(std::int32_t i, LibraryRecord& out) {
  return library_files_detail::BuildRecord(i, LibraryBuffer.Param[i], LibraryBuffer.Owner[i], out);
}

void PutLibraryRow(std::int32_t i, const LibraryRecord& r) {
  auto& b = LibraryBuffer;
  b.X1[i] = r.F1;
  b.Y1[i] = r.F2;
  b.Z1[i] = r.F3;
  b.X2[i] = r.F4;
  b.Y2[i] = r.F5;
  b.Z2[i] = r.F6;
  b.Angle[i] = r.F7;
  b.Param[i] = r.I1;
  b.Kind[i] = r.I2;
  b.Owner[i] = r.I3;
  b.SubCode[i] = r.I5;
  b.CodeDigit[i] = r.I6;
  b.State[i] = r.I7;
  b.Ref[i] = r.I8;
}

void PackLibraryName(std::string_view name, LibraryRecord& r) {
  const std::u32string chars = TextToCodePoints(TextLeft(name, TextRecordLength));
  int codes[TextRecordLength] = {};
  for (std::size_t i = 0; i < chars.size() && i < TextRecordLength; ++i) codes[i] = TextRecordCharCode(chars[i]);
  auto three = [&codes](int k) { return static_cast<float>(codes[k] * 10000 + codes[k + 1] * 100 + codes[k + 2]); };
  r.F3 = three(0);
  r.F6 = three(3);
  r.F4 = three(6);
  r.F5 = three(9);
  r.F7 = three(12);
  r.I1 = static_cast<std::int16_t>(codes[15] * 100 + codes[16]);
  r.I3 = static_cast<std::int16_t>(codes[17] * 100 + codes[18]);
}

std::string UnpackLibraryName(const float (&f)[5], const std::int32_t (&i)[2], double maxCode) {
  double codes[TextRecordLength];
  for (int g = 0; g < 5; ++g) {
    const double v = f[g];
    const double c1 = VbFix(v / 10000);
    const double c2 = VbFix((v - 10000 * c1) / 100);
    codes[3 * g] = c1;
    codes[3 * g + 1] = c2;
    codes[3 * g + 2] = VbFix(v - 100 * c2 - 10000 * c1);
  }
  for (int p = 0; p < 2; ++p) {
    const double c1 = VbFix(i[p] / 100.0);
    codes[15 + 2 * p] = c1;
    codes[16 + 2 * p] = i[p] - 100 * c1;
  }
  std::string name;
  for (double c : codes) {
    if (!(c >= 0.1 && c <= maxCode)) break;
    const std::string ch = TextRecordCodeChar(c);
    if (ch.empty()) break;
    name += ch;
  }
  return name;
}

std::string UnpackLibraryName(const LibraryRecord& r) {
  const float f[5] = {r.F3, r.F6, r.F4, r.F5, r.F7};
  const std::int32_t i[2] = {r.I1, r.I3};
  return UnpackLibraryName(f, i);
}

// ---- reading ------------------------------------------------------------------------------------

namespace library_files_detail {

void ReadHeads(const LibraryRecordFile& f) {
  const LibraryRecord head = f.Get(1);
  if (head.I5 == SingleEntryMarker) {
    LibraryEntryLoaded = 1;
    MachineProcessingCount = std::clamp<std::int32_t>(head.I3, 0, MachineProcessingRows);
    return;
  }
  LibraryEntryLoaded = 0;
  LibraryGroupName[1] = UnpackLibraryName(head);
  LibraryGroupLayout[1] = head.I7;
  if (!LibraryGroupName[1].empty()) LibraryGroupNamed = 1;
  const LibraryRecord counter = f.Get(CounterRecord);
  std::int32_t lines = 0, entries = 0;
  RoundTo32(counter.F1, lines);
  RoundTo32(counter.F2, entries);
  // The line counter of the file; the entry count within the directory's 1000 entries.
  MachineProcessingCount = std::max(lines, 0);
  LibraryEntryCount = static_cast<std::int16_t>(std::clamp(entries, 0, LibraryEntries));
}

int ReadDirectory(const LibraryRecordFile& f) {
  const int pairs = (LibraryEntryCount + 1) / 2;
  for (int k = 1; k <= pairs && k <= LibraryEntries / 2; ++k) {
    const LibraryRecord r = f.Get(CounterRecord + k);
    const int odd = 2 * k - 1, even = 2 * k;
    auto& x = LibraryExtents;
    UnpackExtent(r.F1, x.MinX[odd], x.MinX[even]);
    UnpackExtent(r.F2, x.MinY[odd], x.MinY[even]);
    UnpackExtent(r.F4, x.MaxX[odd], x.MaxX[even]);
    UnpackExtent(r.F5, x.MaxY[odd], x.MaxY[even]);
    if (!RoundTo32(r.F3, x.FirstRecord[odd]) || !RoundTo32(r.F6, x.FirstRecord[even]) ||
        !RoundTo32(r.F7, x.LastRecord[odd]))
      return platform::ErrInputPastEnd;
    x.LastRecord[even] = r.I2;
    LibraryEntryGroup[odd] = r.I1;
    LibraryEntryGroup[even] = r.I3;
    LibraryEntryPosition[odd] = r.I7;
    LibraryEntryPosition[even] = r.I6;
    if (LibraryEntryGroup[odd] == 0) break;
  }
  return platform::FileOk;
}

// The header of every single-entry file that the dialog lists for its category and group.
void ReadEntryFileHeads() {
  LibraryEntryCount = 0;
  const std::vector<std::string> names = up::LibraryEntryFileNames();
  const std::string folder = up::LibraryGroupFolder();
  for (const std::string& name : names) {
    if (LibraryEntryCount >= static_cast<std::int16_t>(LibraryEntryPath.size() - 1)) break;
    const std::string path = platform::JoinPath(folder, name + ".lib");
    const LibraryRecordFile f(path);
    if (!f.Existed() || f.Error() != platform::FileOk) continue;
    const LibraryRecord head = f.Get(1);
    if (head.I5 != SingleEntryMarker) continue;
    const int n = ++LibraryEntryCount;
    LibraryEntryPath[n] = path;
    LibraryExtents.FirstRecord[n] = LibraryExtents.LastRecord[n] = head.I3;
    LibraryEntryPosition[n] = n;
    LibraryEntryGroup[n] = CurrentLibraryGroup;
    LibraryExtents.MinX[n] = head.F1;
    LibraryExtents.MinY[n] = head.F2;
    LibraryExtents.MaxX[n] = head.F4;
    LibraryExtents.MaxY[n] = head.F5;
  }
}

void ReadEntryRows(const LibraryRecordFile& f) {
  const int e = CurrentLibraryEntry;
  if (!IsEntry(e)) return;
  const std::int64_t first = LibraryExtents.FirstRecord[e], last = LibraryExtents.LastRecord[e];
  std::int32_t row = 0;
  for (std::int64_t line = first; line <= last && row < LibraryBufferRows; ++line)
    PutLibraryRow(++row, f.Get(FirstLineRecord + line));
}

int ReadSingleEntryRows() {
  const int e = CurrentLibraryEntry;
  if (e < 1 || e > 49 || LibraryEntryPath[e].empty()) return platform::FileOk;
  const LibraryRecordFile f(LibraryEntryPath[e]);
  if (f.Error() != platform::FileOk) return f.Error();
  const std::int64_t last = std::min<std::int64_t>(LibraryExtents.FirstRecord[e], LibraryBufferRows);
  for (std::int64_t r = 2; r <= last; ++r) PutLibraryRow(static_cast<std::int32_t>(r), f.Get(r));
  return platform::FileOk;
}

}  // namespace library_files_detail

int ReadLibraryFile(int op) {
  using namespace library_files_detail;
  RecordLength = static_cast<int>(LibraryRecordSize);
  if (op == 2 && LibraryEntryLoaded == 1) {
    ReadEntryFileHeads();
    return platform::FileOk;
  }
  if (op == 3 && LibraryEntryLoaded == 1) return ReadSingleEntryRows();
  if (op < 1 || op > 3) return platform::FileOk;
  const LibraryRecordFile f(LibraryPath);
  if (f.Error() != platform::FileOk) return f.Error();
  if (!f.Existed()) return platform::ErrFileNotFound;
  switch (op) {
    case 1: ReadHeads(f); break;
    case 2: return ReadDirectory(f);
    case 3: ReadEntryRows(f); break;
  }
  return platform::FileOk;
}

// ---- writing ------------------------------------------------------------------------------------

namespace library_files_detail {

LibraryRecord CounterRecordValue() {
  LibraryRecord r;
  r.F1 = static_cast<float>(MachineProcessingCount);
  r.F2 = LibraryEntryCount;
  return r;
}

bool WriteGroups(LibraryRecordFile& f) {
  for (int g = 1; g <= LibraryGroups; ++g) {
    LibraryRecord r;
    PackLibraryName(LibraryGroupName[g], r);
    r.I7 = LibraryGroupLayout[g];
    if (!f.Put(GroupRecord + g, r)) return false;
  }
  return f.Put(CounterRecord, CounterRecordValue());
}

bool WriteDirectory(LibraryRecordFile& f) {
  if (!f.Put(CounterRecord, CounterRecordValue())) return false;
  const int e = CurrentLibraryEntry;
  if (!IsEntry(e)) return false;
  const int odd = e % 2 == 1 ? e : e - 1, even = odd + 1;
  const auto& x = LibraryExtents;
  LibraryRecord r;
  r.F1 = PackExtent(x.MinX[odd], x.MinX[even]);
  r.F2 = PackExtent(x.MinY[odd], x.MinY[even]);
  r.F4 = PackExtent(x.MaxX[odd], x.MaxX[even]);
  r.F5 = PackExtent(x.MaxY[odd], x.MaxY[even]);
  r.F3 = static_cast<float>(x.FirstRecord[odd]);
  r.F6 = static_cast<float>(x.FirstRecord[even]);
  r.F7 = static_cast<float>(x.LastRecord[odd]);
  const bool fits = To16(x.LastRecord[even], r.I2) && To16(LibraryEntryGroup[odd], r.I1) &&
                    To16(LibraryEntryGroup[even], r.I3) && To16(LibraryEntryPosition[odd], r.I7) &&
                    To16(LibraryEntryPosition[even], r.I6);
  return fits && f.Put(CounterRecord + (odd + 1) / 2, r);
}

// Buffer row `row` as the record of line `line`; Param and Owner that a 16-bit field cannot take
// are written as 0.
bool WriteLine(LibraryRecordFile& f, std::int32_t row, std::int64_t line) {
  auto small = [](std::int32_t v) { return std::abs(static_cast<std::int64_t>(v)) > 32766 ? 0 : v; };
  LibraryRecord r;
  return BuildRecord(row, small(LibraryBuffer.Param[row]), small(LibraryBuffer.Owner[row]), r) &&
         f.Put(FirstLineRecord + line, r);
}

bool WriteEntryRows(LibraryRecordFile& f) {
  const int e = CurrentLibraryEntry;
  if (!IsEntry(e)) return false;
  const std::int64_t first = LibraryExtents.FirstRecord[e], last = LibraryExtents.LastRecord[e];
  std::int32_t row = 0;
  for (std::int64_t line = first; line <= last && row < LibraryBufferRows; ++line)
    if (!WriteLine(f, ++row, line)) return false;
  return true;
}

bool WriteHeadRow(LibraryRecordFile& f) {
  const int e = CurrentLibraryEntry;
  if (e <= 0) return true;
  if (!IsEntry(e)) return false;
  return WriteLine(f, 1, LibraryExtents.FirstRecord[e]);
}

}  // namespace library_files_detail

void WriteLibraryFile(int op) {
  using namespace library_files_detail;
  RecordLength = static_cast<int>(LibraryRecordSize);
  if (op != 1 && op != 2 && op != 3 && op != 5) return;
  if (op == 5 && CurrentLibraryEntry <= 0) return;
  LibraryRecordFile f(LibraryPath);
  if (f.Error() != platform::FileOk) return;
  switch (op) {
    case 1: WriteGroups(f); break;
    case 2: WriteDirectory(f); break;
    case 3: WriteEntryRows(f); break;
    case 5: WriteHeadRow(f); break;
  }
  // What was written up to a failure stays written.
  f.Save();
}

void ResetLibraryFilesState() {
  auto& x = LibraryExtents;
  for (auto* c : {&x.MinX, &x.MinY, &x.MaxX, &x.MaxY}) c->assign(LibraryEntries + 1, 0.0f);
  x.FirstRecord.assign(LibraryEntries + 1, 0);
  x.LastRecord.assign(LibraryEntries + 1, 0);
  LibraryEntryGroup.assign(LibraryEntries + 1, 0);
  LibraryEntryPosition.assign(LibraryEntries + 1, 0);
  LibraryEntryPath.fill({});
  LibraryEntryName.assign(LibraryEntries + 1, {});
  LibraryGroupName.fill({});
  LibraryGroupLayout.fill(0);
  LibraryEntryCount = CurrentLibraryEntry = CurrentLibraryGroup = CurrentLibraryPosition = 0;
  LibraryGroupNamed = 0;
  LibraryEntryLoaded = 0;
  LibraryPath.clear();
}

}  // namespace vovida
