#include "model/project_file.h"

#include "platform/file_lock.h"
#include "state/project_state.h"


#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/view_definitions.h"
#include "model/current_element.h"
#include "model/element_table.h"
#include "model/member_index.h"
#include "model/model_changes.h"
#include "model/library_record.h"
#include "base/param_block.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "base/vb_math.h"
#include "platform/backend.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "state/roof_tool_presets.h"
#include "state/command_state.h"
#include "state/master_data.h"
#include "state/selection.h"
#include "state/wall_tool_presets.h"
#include "model/upcalls.h"
#include "state/polyline_buffer.h"
#include "state/main_window_state.h"

namespace vovida {
namespace project_file_detail {

using library_record_detail::GetI16;
using library_record_detail::GetU32;
using library_record_detail::PutU32;

constexpr std::size_t RecordSize = ProjectFileRecordSize;
constexpr std::size_t OldRecordSize = LibraryRecordSize;
constexpr std::int32_t MaxOverlays = OverlayTableColumns::Size;

inline void PutF(unsigned char* p, float v) { PutU32(p, std::bit_cast<std::uint32_t>(v)); }
inline void PutL(unsigned char* p, std::int32_t v) { PutU32(p, static_cast<std::uint32_t>(v)); }
inline float GetF(const unsigned char* p) { return std::bit_cast<float>(GetU32(p)); }
inline std::int32_t GetL(const unsigned char* p) { return static_cast<std::int32_t>(GetU32(p)); }

// A stored float taken to the nearest whole number (halves to even); false when it is not a
// number or does not fit the target.
bool RoundTo32(double v, std::int32_t& out) {
  const double r = VbRound(v);
  if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max())) return false;
  out = static_cast<std::int32_t>(r);
  return true;
}
bool RoundTo16(double v, std::int16_t& out) {
  const double r = VbRound(v);
  if (!(r >= std::numeric_limits<std::int16_t>::min() && r <= std::numeric_limits<std::int16_t>::max())) return false;
  out = static_cast<std::int16_t>(r);
  return true;
}
bool To16(std::int32_t v, std::int16_t& out) {
  if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max()) return false;
  out = static_cast<std::int16_t>(v);
  return true;
}

// The writer's whole numbers: values the writer has already brought into range.
std::int32_t RoundForFile(double v) {
  std::int32_t out = 0;
  return RoundTo32(v, out) ? out : 0;
}

// ---- writing ----------------------------------------------------------------------------------

void EncodeRow(const ElementTableColumns& t, std::int64_t n, unsigned char* p) {
  PutF(p + 0, t.X1[n]);
  PutF(p + 4, t.Y1[n]);
  PutF(p + 8, t.Z1[n]);
  PutF(p + 12, t.X2[n]);
  PutF(p + 16, t.Y2[n]);
  PutF(p + 20, t.Z2[n]);
  PutF(p + 24, t.Angle[n]);
  PutL(p + 28, t.Param[n]);
  PutL(p + 32, t.Kind[n]);
  PutL(p + 36, t.Owner[n]);
  PutL(p + 40, t.Link[n]);
  PutL(p + 44, t.SubCode[n]);
  PutL(p + 48, t.Code[n]);
  PutL(p + 52, t.State[n]);
  PutL(p + 56, t.Ref[n]);
}

void DecodeRow(ElementTableColumns& t, std::int64_t n, const unsigned char* p) {
  t.X1[n] = GetF(p + 0);
  t.Y1[n] = GetF(p + 4);
  t.Z1[n] = GetF(p + 8);
  t.X2[n] = GetF(p + 12);
  t.Y2[n] = GetF(p + 16);
  t.Z2[n] = GetF(p + 20);
  t.Angle[n] = GetF(p + 24);
  t.Param[n] = GetL(p + 28);
  t.Kind[n] = GetL(p + 32);
  t.Owner[n] = GetL(p + 36);
  t.Link[n] = GetL(p + 40);
  t.SubCode[n] = GetL(p + 44);
  t.Code[n] = GetL(p + 48);
  t.State[n] = GetL(p + 52);
  t.Ref[n] = GetL(p + 56);
}

// A row of the older layout: the same floats, then the eight integers as 16-bit values.
void DecodeOldRow(ElementTableColumns& t, std::int64_t n, const unsigned char* p) {
  t.X1[n] = GetF(p + 0);
  t.Y1[n] = GetF(p + 4);
  t.Z1[n] = GetF(p + 8);
  t.X2[n] = GetF(p + 12);
  t.Y2[n] = GetF(p + 16);
  t.Z2[n] = GetF(p + 20);
  t.Angle[n] = GetF(p + 24);
  t.Param[n] = GetI16(p + 28);
  t.Kind[n] = GetI16(p + 30);
  t.Owner[n] = GetI16(p + 32);
  t.Link[n] = GetI16(p + 34);
  t.SubCode[n] = GetI16(p + 36);
  t.Code[n] = GetI16(p + 38);
  t.State[n] = GetI16(p + 40);
  t.Ref[n] = GetI16(p + 42);
}

ProjectFileRecord Header1(std::int32_t n, std::int32_t k) {
  ProjectFileRecord r;
  r.F1 = -static_cast<float>(n);
  r.F2 = ProjectDefaultHeight;
  r.F7 = HeaderSpare;
  r.L1 = k;
  r.L5 = CurrentStorey;
  return r;
}

// Header 2 after the end-cut corrections, which stay in the model.
ProjectFileRecord Header2() {
  for (float* angle : {&RafterEndCutAngle1, &RafterEndCutAngle2})
    if (!(*angle <= 179.9f && *angle >= 0.1f)) *angle = 90;
  if (!(std::fabs(RafterEndCutLength) <= 1)) RafterEndCutLength = 0;
  ProjectFileRecord r;
  const float depth = ProfileDefaultDepth > 99 ? 0.365f : ProfileDefaultDepth;
  r.F1 = ViewDistance;
  r.F2 = depth + 100.0f * (WallRailsInTimberList != 0 ? 1 : 0) + 1000.0f * (TakePositionNumbers != 0 ? 1 : 0);
  r.F3 = NotchDepth + 1000.0f;
  r.F4 = ProjectPresets[7];
  r.F5 = static_cast<float>(RafterEndCutKind);
  r.F6 = RafterEndCutValue;
  r.F7 = ProjectPresets[8];
  r.L1 = RoundForFile(static_cast<double>(RafterEndCutAngle1) * 1000);
  r.L2 = RoundForFile(static_cast<double>(RafterEndCutLength) * 10000);
  r.L3 = RoundForFile(static_cast<double>(RafterEndCutAngle2) * 1000);
  r.L7 = TailRowSwitch == 1 ? 1000 : 0;
  return r;
}

// The project data inputs in the order 1, 20, 3, 2, 5, 4, 6.
constexpr int Header3Inputs[7] = {1, 20, 3, 2, 5, 4, 6};

ProjectFileRecord Header3() {
  ProjectFileRecord r;
  float* f[7] = {&r.F1, &r.F2, &r.F3, &r.F4, &r.F5, &r.F6, &r.F7};
  for (int i = 0; i < 7; ++i) *f[i] = ProjectPresets[Header3Inputs[i]];
  r.L1 = 47;
  return r;
}

// Overlay k's record for a file of n rows and k overlays. An overlay whose chains point at rows
// the file does not hold (the member view's work rows, left out of the file) is written empty.
ProjectFileRecord OverlayRecord(std::int32_t k, std::int32_t n, std::int32_t overlays, std::int32_t polylineEntries,
                                bool withPolylineBuffer) {
  const auto& o = OverlayTable;
  ProjectFileRecord r;
  r.F1 = o.ViewX1[k];
  r.F2 = o.ViewY1[k];
  r.F3 = o.ViewX2[k];
  r.F4 = o.ViewY2[k];
  r.F5 = static_cast<float>(o.RefA[k]);
  r.F6 = static_cast<float>(o.RefB[k]);
  const std::int32_t chains[6] = {o.LineChainFirst[k], o.MemberChainTail[k], o.MemberChainAnchor[k],
                                  o.MemberChainHead[k], o.LineChainAnchor[k], o.LineChainLast[k]};
  const bool held = std::all_of(std::begin(chains), std::end(chains), [n](std::int32_t v) { return v >= 0 && v <= n; });
  if (held) {
    r.F7 = static_cast<float>(chains[0]);
    r.L1 = chains[1];
    r.L2 = chains[2];
    r.L3 = chains[3];
    r.L4 = chains[4];
    r.L5 = chains[5];
  }
  if (k == 2 && withPolylineBuffer) {
    r.L6 = overlays + n + 149;
    r.L7 = RoundForFile(polylineEntries / 3.0 + 0.49);
    r.L8 = polylineEntries;
  }
  return r;
}

void AppendPresetRecords(std::vector<ProjectFileRecord>& out) {
  for (int t = 1; t <= 10; ++t) {
    ProjectFileRecord a, b;
    a.F1 = RoofLayerParams(1, t);
    a.F2 = RoofLayerParams(2, t);
    a.F3 = RoofLayerParams(3, t);
    a.F4 = RoofLayerParams(4, t);
    a.F5 = RoofLayerParams(5, t);
    b.F1 = RoofLayerParams(6, t);
    b.F2 = RoofLayerParams(7, t);
    b.F3 = RoofLayerParams(8, t);
    b.F4 = RoofLayerParams(9, t);
    b.F5 = RoofLayerParams(10, t);
    b.F6 = RoofLayerParams(0, t);
    out.push_back(a);
    out.push_back(b);
  }
  // Three records per tool: parameters 0-6, 7-13, 14-20, and the four slots of one flag table
  // in L2, L4, L5 and L6.
  auto toolRecords = [&out](auto&& param, auto&& flags, int t) {
    for (int part = 0; part < 3; ++part) {
      ProjectFileRecord r;
      float* f[7] = {&r.F1, &r.F2, &r.F3, &r.F4, &r.F5, &r.F6, &r.F7};
      for (int i = 0; i < 7; ++i) *f[i] = param(7 * part + i, t);
      r.L2 = flags(part, 1, t);
      r.L4 = flags(part, 2, t);
      r.L5 = flags(part, 3, t);
      r.L6 = flags(part, 4, t);
      out.push_back(r);
    }
  };
  for (int t = 1; t <= 25; ++t)
    toolRecords([](int p, int t) { return ProfileToolDefaults(p, t); },
                [](int part, int slot, int t) -> std::int32_t {
                  const ToolFlagTable* tables[3] = {&ToolFlagsA, &ToolFlagsB, &ToolFlagsC};
                  return (*tables[part])(slot, t);
                },
                t);
  for (int t = 1; t <= 12; ++t)
    toolRecords([](int p, int t) { return WallDefaults(p, t); },
                [](int part, int slot, int t) -> std::int32_t {
                  const WallToolPickTable* tables[3] = {&WallToolPickChoice, &WallToolPickX, &WallToolPickY};
                  return (*tables[part])(slot, t);
                },
                t);
  for (int v = 1; v <= 7; ++v) {
    const ViewDefinition& d = ViewTable[v];
    ProjectFileRecord a, b;
    a.F1 = d.X[1];
    a.F2 = d.Y[1];
    a.F3 = d.Layers[0];
    a.F4 = d.X[2];
    a.F5 = d.Y[2];
    a.F6 = d.Z[2];
    a.F7 = d.Scale;
    a.L1 = d.Storey;
    a.L2 = d.Layers[1];
    a.L3 = d.SourceRow;
    a.L4 = d.Layers[2];
    a.L5 = d.Layers[3];
    a.L6 = d.Layers[4];
    a.L7 = d.InUse;
    a.L8 = d.ViewKind;
    b.F1 = d.X[3];
    b.F2 = d.Y[3];
    b.F3 = d.Z[3];
    b.F4 = d.Layers[5];
    b.F5 = d.Layers[6];
    b.F6 = d.X[4];
    b.F7 = d.Layers[7];
    b.L1 = d.Layers[8];
    b.L2 = d.Layers[10];
    b.L3 = d.Layers[9];
    b.L4 = d.Layers[11];
    b.L5 = d.Layers[12];
    b.L6 = d.Layers[13];
    b.L7 = d.Layers[14];
    b.L8 = d.Layers[15];
    out.push_back(a);
    out.push_back(b);
  }
}

void AppendPolylineRecords(std::vector<ProjectFileRecord>& out, std::int32_t p) {
  const auto& b = PolylineBuffer;
  auto at = [](const std::vector<float>& v, std::int64_t i) {
    return i >= 0 && i < static_cast<std::int64_t>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0f;
  };
  auto x = [&](std::int64_t i) { return at(b.X, i); };
  auto y = [&](std::int64_t i) { return at(b.Y, i); };
  for (std::int64_t k = 1; k <= p; k += 3) {
    ProjectFileRecord r;
    r.F1 = x(k);
    r.F2 = y(k);
    r.F3 = x(k + 1);
    r.F4 = y(k + 1);
    r.F5 = x(k + 2);
    r.F6 = y(k + 2);
    r.L7 = 1;
    out.push_back(r);
  }
}

// Every record the file holds apart from the rows: headers, overlays (from index 3), presets
// and curve points (from index 3 + k).
std::vector<ProjectFileRecord> RecordsBesideRows(std::int32_t n, std::int32_t k, bool withPolylineBuffer) {
  const std::int32_t p = std::max<std::int32_t>(PolylineBufferLength, 0);
  std::vector<ProjectFileRecord> out;
  out.reserve(3 + k + ProjectPresetRecords + (withPolylineBuffer ? PolylineRecordCount(p) : 0));
  out.push_back(Header1(n, k));
  out.push_back(Header2());
  out.push_back(Header3());
  for (std::int32_t o = 1; o <= k; ++o) out.push_back(OverlayRecord(o, n, k, p, withPolylineBuffer));
  AppendPresetRecords(out);
  if (withPolylineBuffer) AppendPolylineRecords(out, p);
  return out;
}

// The records of a file encoded a piece at a time into one buffer, which is written out whenever it
// is full and then reused: a file of any size is written with this much memory, and no fresh
// memory as large as the file is touched (on a large project that costs more than the write).
class PieceWriter {
 public:
  PieceWriter(platform::ReplacingFile& file, std::size_t records, std::size_t pieceRecords)
      : file_(file), capacity_(std::max<std::size_t>(std::min(records, pieceRecords), 1)),
        buffer_(new unsigned char[capacity_ * RecordSize]) {}
  // The place of the next record; the record must be written there in full before the next call.
  unsigned char* Next() {
    if (used_ == capacity_) Flush();
    return buffer_.get() + used_++ * RecordSize;
  }
  void Flush() {
    if (used_ > 0) file_.Write(std::string_view(reinterpret_cast<const char*>(buffer_.get()), used_ * RecordSize));
    used_ = 0;
  }

 private:
  platform::ReplacingFile& file_;
  std::size_t capacity_;
  std::unique_ptr<unsigned char[]> buffer_;
  std::size_t used_ = 0;
};

// ---- reading ----------------------------------------------------------------------------------

struct OverlayImage {
  float ViewX1 = 0, ViewY1 = 0, ViewX2 = 0, ViewY2 = 0;
  std::int32_t RefA = 0, RefB = 0;
  std::int32_t LineChainFirst = 0, MemberChainTail = 0, MemberChainAnchor = 0, MemberChainHead = 0,
               LineChainAnchor = 0, LineChainLast = 0;
};

struct PresetImage {
  float Roof[11][11] = {};  // (parameter 1..10, tool 1..10)
  float Profile[21][26] = {};
  std::int16_t FlagsA[5][26] = {}, FlagsB[5][26] = {}, FlagsC[5][26] = {};
  float Wall[21][13] = {};
  std::int16_t PickChoice[5][13] = {}, PickX[5][13] = {}, PickY[5][13] = {};
  ViewDefinition Views[8];
};

// Everything of a project file but its rows, checked.
struct ProjectImage {
  bool OldLayout = false;
  std::size_t RecordBytes = RecordSize;
  std::int32_t N = 0, K = 0;
  float DefaultHeight = 0, Spare = 0;
  std::int32_t Storey = 0;
  float ViewDistance = 0, Depth = 0, Notch = 0;
  std::int16_t Rails = 0, Take = 0, Tail = 0;
  bool Marker = false;
  std::int32_t CutKind = 0;
  float CutValue = 0, CutAngle1 = 0, CutAngle2 = 0, CutLength = 0;
  std::array<float, 21> Presets{};
  std::array<OverlayImage, MaxOverlays + 1> Overlays{};
  PresetImage PresetSections;
};

// Records read into memory: the file's records first, first + 1, ... (numbered from 1 in the file)
// as far as the bytes go, in a file of `records` records.
class RecordReader {
 public:
  RecordReader(std::string_view bytes, std::size_t size, std::int64_t first, std::int64_t records)
      : bytes_(bytes), size_(size), first_(first), records_(records) {}
  // The records of the whole file.
  std::int64_t Records() const { return records_; }
  const unsigned char* At(std::int64_t r) const {
    return reinterpret_cast<const unsigned char*>(bytes_.data()) + static_cast<std::size_t>(r - first_) * size_;
  }
  // Record r (one of those read); in the older layout the 16-bit integers take the places of L1..L8.
  ProjectFileRecord Get(std::int64_t r) const {
    if (size_ == RecordSize) return LoadProjectFileRecord(At(r));
    const LibraryRecord o = LoadLibraryRecord(At(r));
    ProjectFileRecord p;
    p.F1 = o.F1, p.F2 = o.F2, p.F3 = o.F3, p.F4 = o.F4, p.F5 = o.F5, p.F6 = o.F6, p.F7 = o.F7;
    p.L1 = o.I1, p.L2 = o.I2, p.L3 = o.I3, p.L4 = o.I4, p.L5 = o.I5, p.L6 = o.I6, p.L7 = o.I7, p.L8 = o.I8;
    return p;
  }

 private:
  std::string_view bytes_;
  std::size_t size_;
  std::int64_t first_, records_;
};

// The rows of a project file, read a piece of pieceRecords rows at a time into one buffer that is
// reused for every piece: the rows pass through memory that stays in the cache, and no memory of the
// file's size is taken.
class RowPieces {
 public:
  RowPieces(const platform::ReadingFile& file, std::size_t pieceRecords)
      : file_(file), pieceRecords_(std::max<std::size_t>(pieceRecords, 1)) {}
  // Calls step(row, count, bytes) for the rows row .. row + count - 1 of each piece in turn, rows 1
  // to img.N; stops at the first read error or at the first step that returns no FileOk, and
  // returns that.
  template <class Step>
  int ForEach(const ProjectImage& img, Step&& step) {
    const std::size_t pieceBytes = std::min<std::size_t>(pieceRecords_, static_cast<std::size_t>(std::max(img.N, 1))) * img.RecordBytes;
    if (pieceBytes_ < pieceBytes) {
      buffer_.reset(new unsigned char[pieceBytes]);
      pieceBytes_ = pieceBytes;
    }
    const std::uint64_t firstRow = (3 + static_cast<std::uint64_t>(img.K)) * img.RecordBytes;
    for (std::int64_t row = 1; row <= img.N;) {
      const auto count = static_cast<std::size_t>(std::min<std::int64_t>(img.N - row + 1, static_cast<std::int64_t>(pieceRecords_)));
      const std::uint64_t at = firstRow + static_cast<std::uint64_t>(row - 1) * img.RecordBytes;
      if (const int error = file_.ReadAt(at, buffer_.get(), count * img.RecordBytes); error != platform::FileOk)
        return error;
      if (const int result = step(row, count, buffer_.get()); result != platform::FileOk) return result;
      row += static_cast<std::int64_t>(count);
    }
    return platform::FileOk;
  }

 private:
  const platform::ReadingFile& file_;
  std::size_t pieceRecords_;
  std::unique_ptr<unsigned char[]> buffer_;
  std::size_t pieceBytes_ = 0;
};

// True when every value is a number (no NaN, no infinity): a stored value that is none is damage.
bool AllFinite(std::initializer_list<float> values) {
  return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

bool ReadPresets(const RecordReader& in, std::int64_t first, PresetImage& p) {
  std::int64_t r = first;
  for (int t = 1; t <= 10; ++t) {
    const ProjectFileRecord a = in.Get(r++), b = in.Get(r++);
    if (!AllFinite({a.F1, a.F2, a.F3, a.F4, a.F5, b.F1, b.F2, b.F3, b.F4, b.F5})) return false;
    const float av[5] = {a.F1, a.F2, a.F3, a.F4, a.F5}, bv[5] = {b.F1, b.F2, b.F3, b.F4, b.F5};
    for (int i = 0; i < 5; ++i) {
      p.Roof[1 + i][t] = av[i];
      p.Roof[6 + i][t] = bv[i];
    }
  }
  auto toolRecords = [&](int tools, auto& param, auto& flagsA, auto& flagsB, auto& flagsC) {
    for (int t = 1; t <= tools; ++t) {
      for (int part = 0; part < 3; ++part) {
        const ProjectFileRecord x = in.Get(r++);
        if (!AllFinite({x.F1, x.F2, x.F3, x.F4, x.F5, x.F6, x.F7})) return false;
        const float f[7] = {x.F1, x.F2, x.F3, x.F4, x.F5, x.F6, x.F7};
        for (int i = 0; i < 7; ++i) param[7 * part + i][t] = f[i];
        auto& table = part == 0 ? flagsA : part == 1 ? flagsB : flagsC;
        const std::int32_t slots[4] = {x.L2, x.L4, x.L5, x.L6};
        for (int s = 0; s < 4; ++s)
          if (!To16(slots[s], table[1 + s][t])) return false;
      }
    }
    return true;
  };
  if (!toolRecords(25, p.Profile, p.FlagsA, p.FlagsB, p.FlagsC)) return false;
  if (!toolRecords(12, p.Wall, p.PickChoice, p.PickX, p.PickY)) return false;
  for (int v = 1; v <= 7; ++v) {
    const ProjectFileRecord a = in.Get(r++), b = in.Get(r++);
    if (!AllFinite({a.F1, a.F2, a.F4, a.F5, a.F6, b.F1, b.F2, b.F3, b.F6})) return false;
    ViewDefinition& d = p.Views[v];
    d.X[1] = a.F1;
    d.Y[1] = a.F2;
    d.X[2] = a.F4;
    d.Y[2] = a.F5;
    d.Z[2] = a.F6;
    d.SourceRow = a.L3;
    d.X[3] = b.F1;
    d.Y[3] = b.F2;
    d.Z[3] = b.F3;
    d.X[4] = b.F6;
    bool ok = RoundTo16(std::min(a.F3, 32000.0f), d.Layers[0]) && RoundTo16(a.F7, d.Scale) &&
              To16(a.L1, d.Storey) && To16(a.L2, d.Layers[1]) && To16(a.L4, d.Layers[2]) &&
              To16(a.L5, d.Layers[3]) && To16(a.L6, d.Layers[4]) && To16(a.L7, d.InUse) &&
              To16(a.L8, d.ViewKind) && RoundTo16(b.F4, d.Layers[5]) &&
              RoundTo16(std::min(b.F5, 32000.0f), d.Layers[6]) && RoundTo16(b.F7, d.Layers[7]) &&
              To16(b.L1, d.Layers[8]) && To16(b.L2, d.Layers[10]) && To16(b.L3, d.Layers[9]) &&
              To16(b.L4, d.Layers[11]) && To16(b.L5, d.Layers[12]) && To16(b.L6, d.Layers[13]) &&
              To16(b.L7, d.Layers[14]) && To16(b.L8, d.Layers[15]);
    if (!ok) return false;
  }
  return true;
}

// True when the seven floats of each of the count row records (coordinates, heights, angle) are
// numbers.
bool RowsFinite(const unsigned char* p, std::size_t count, std::size_t recordBytes) {
  for (std::size_t i = 0; i < count; ++i, p += recordBytes)
    for (int f = 0; f < 7; ++f)
      if ((GetU32(p + 4 * f) & 0x7F800000u) == 0x7F800000u) return false;
  return true;
}

// Reads and checks the whole file: the headers and overlays, the presets and every row. Returns 0,
// ErrInputPastEnd for a file shorter than its headers announce, ErrInvalidFileFormat for other
// damage, or the error of a read that failed.
int ParseProject(const platform::ReadingFile& file, ProjectImage& img, RowPieces& rows) {
  constexpr int Short = platform::ErrInputPastEnd;
  constexpr int Damaged = platform::ErrInvalidFileFormat;
  if (file.Size() < RecordSize) return Short;
  // The headers and overlays lie at the start: as many bytes as the most overlays take.
  std::string head(static_cast<std::size_t>(std::min<std::uint64_t>(file.Size(), (3 + MaxOverlays) * RecordSize)), '\0');
  if (const int error = file.ReadAt(0, head.data(), head.size()); error != platform::FileOk) return error;
  // The layout: the row count is stored negated (or 0) in the 60-byte layout.
  const ProjectFileRecord probe = LoadProjectFileRecord(reinterpret_cast<const unsigned char*>(head.data()));
  std::int32_t first = 0;
  if (!RoundTo32(probe.F1, first)) return Damaged;
  img.OldLayout = first >= 1;
  img.RecordBytes = img.OldLayout ? OldRecordSize : RecordSize;
  const std::int64_t n = img.OldLayout ? first : -static_cast<std::int64_t>(first);
  if (n > std::numeric_limits<std::int32_t>::max()) return Damaged;
  img.N = static_cast<std::int32_t>(n);

  const RecordReader in(head, img.RecordBytes, 1, static_cast<std::int64_t>(file.Size() / img.RecordBytes));
  if (in.Records() < 3) return Short;
  const ProjectFileRecord h1 = in.Get(1), h2 = in.Get(2), h3 = in.Get(3);
  if (h1.L1 < 0 || h1.L1 > MaxOverlays) return Damaged;
  img.K = h1.L1;
  std::int16_t storey = 0;
  if (!To16(h1.L5, storey)) return Damaged;
  // A file shorter than the count it stores is cut short (the overlays can only raise the count).
  const bool marked = !img.OldLayout && h2.F3 > 899.9999f;
  if (in.Records() < 3 + static_cast<std::int64_t>(img.K) + img.N + (marked ? ProjectPresetRecords : 0)) return Short;
  if (!AllFinite({h1.F2, h1.F7, h2.F1, h2.F2, h2.F3, h2.F4, h2.F6, h2.F7, h3.F1, h3.F2, h3.F3, h3.F4, h3.F5, h3.F6,
                  h3.F7}))
    return Damaged;
  img.Storey = storey;
  img.DefaultHeight = h1.F2;
  img.Spare = h1.F7;

  img.ViewDistance = h2.F1;
  if (img.OldLayout) {
    img.Depth = h2.F2;
    img.Notch = h2.F3;
  } else {
    float depth = h2.F2;
    img.Take = depth > 999.9999f ? 1 : 0;
    if (img.Take) depth -= 1000.0f;
    img.Rails = depth > 99.9999f ? 1 : 0;
    if (img.Rails) depth -= 100.0f;
    img.Depth = depth;
    float notch = h2.F3;
    img.Marker = notch > 899.9999f;
    if (img.Marker) notch -= 1000.0f;
    img.Notch = static_cast<float>(VbRound(static_cast<double>(notch) * 10000) / 10000);
    img.CutAngle1 = static_cast<float>(h2.L1 / 1000.0);
    img.CutLength = static_cast<float>(h2.L2 / 10000.0);
    img.CutAngle2 = static_cast<float>(h2.L3 / 1000.0);
    img.Tail = h2.L7 == 1000 ? 1 : 0;
  }
  img.Presets.fill(0);
  img.Presets[7] = h2.F4;
  img.Presets[8] = h2.F7;
  if (!RoundTo32(h2.F5, img.CutKind)) return Damaged;
  img.CutValue = h2.F6;
  const float h3v[7] = {h3.F1, h3.F2, h3.F3, h3.F4, h3.F5, h3.F6, h3.F7};
  for (int i = 0; i < 7; ++i) img.Presets[Header3Inputs[i]] = h3v[i];

  if (in.Records() < 3 + static_cast<std::int64_t>(img.K)) return Short;
  std::int32_t raised = img.N;
  for (std::int32_t k = 1; k <= img.K; ++k) {
    const ProjectFileRecord r = in.Get(3 + k);
    OverlayImage& o = img.Overlays[k];
    if (!AllFinite({r.F1, r.F2, r.F3, r.F4})) return Damaged;
    o.ViewX1 = r.F1;
    o.ViewY1 = r.F2;
    o.ViewX2 = r.F3;
    o.ViewY2 = r.F4;
    if (!RoundTo32(r.F5, o.RefA) || !RoundTo32(r.F6, o.RefB) || !RoundTo32(r.F7, o.LineChainFirst)) return Damaged;
    o.MemberChainTail = r.L1;
    o.MemberChainAnchor = r.L2;
    o.MemberChainHead = r.L3;
    o.LineChainAnchor = r.L4;
    o.LineChainLast = r.L5;
    // A row number below 0 is never written.
    for (std::int32_t c : {o.LineChainFirst, o.MemberChainTail, o.MemberChainAnchor, o.MemberChainHead,
                           o.LineChainAnchor, o.LineChainLast})
      if (c < 0) return Damaged;
    raised = std::max({raised, o.LineChainLast, o.MemberChainHead});
  }
  // The 60-byte layout counts the rows up to the last one an overlay's chain ends at.
  if (!img.OldLayout) img.N = raised;
  // A project has its start rows.
  if (img.N < 3) return Damaged;

  // Everything the headers announce must be in the file; what lies beyond is not read.
  const std::int64_t needed = 3 + static_cast<std::int64_t>(img.K) + img.N + (img.Marker ? ProjectPresetRecords : 0);
  if (in.Records() < needed) return Short;
  if (!img.OldLayout) {
    // A chain field that still points beyond the rows read (the member view's work rows of an
    // older save) is emptied; the overlay's other fields stay. The older layout keeps its overlays
    // as stored: the walks stop at rows outside the table.
    for (std::int32_t k = 1; k <= img.K; ++k) {
      OverlayImage& o = img.Overlays[k];
      for (std::int32_t* c : {&o.LineChainFirst, &o.MemberChainTail, &o.MemberChainAnchor, &o.MemberChainHead,
                              &o.LineChainAnchor, &o.LineChainLast})
        if (*c > img.N) *c = 0;
    }
  }
  if (img.Marker) {
    const std::int64_t first = 4 + static_cast<std::int64_t>(img.K) + img.N;
    std::string presets(ProjectPresetRecords * RecordSize, '\0');
    if (const int error = file.ReadAt(static_cast<std::uint64_t>(first - 1) * RecordSize, presets.data(), presets.size());
        error != platform::FileOk)
      return error;
    if (!ReadPresets(RecordReader(presets, RecordSize, first, in.Records()), first, img.PresetSections)) return Damaged;
  }
  return rows.ForEach(img, [&img](std::int64_t, std::size_t count, const unsigned char* p) {
    return RowsFinite(p, count, img.RecordBytes) ? platform::FileOk : Damaged;
  });
}

// The rows of a checked file into rows 1..img.N of the table. Returns the error of a read that
// failed (the file was cut short since it was checked, or the drive failed): the rows read until
// then are in the table.
int DecodeRows(RowPieces& rows, const ProjectImage& img, ElementTableColumns& t) {
  return rows.ForEach(img, [&img, &t](std::int64_t row, std::size_t count, const unsigned char* p) {
    for (std::size_t i = 0; i < count; ++i, p += img.RecordBytes) {
      if (img.OldLayout)
        DecodeOldRow(t, row + static_cast<std::int64_t>(i), p);
      else
        DecodeRow(t, row + static_cast<std::int64_t>(i), p);
    }
    return platform::FileOk;
  });
}

void ApplyPresets(const PresetImage& p) {
  for (int t = 1; t <= 10; ++t)
    for (int i = 1; i <= 10; ++i) RoofLayerParams(i, t) = p.Roof[i][t];
  for (int t = 1; t <= 25; ++t) {
    for (int i = 0; i <= 20; ++i) ProfileToolDefaults(i, t) = p.Profile[i][t];
    for (int s = 1; s <= 4; ++s) {
      ToolFlagsA(s, t) = p.FlagsA[s][t];
      ToolFlagsB(s, t) = p.FlagsB[s][t];
      ToolFlagsC(s, t) = p.FlagsC[s][t];
    }
  }
  for (int t = 1; t <= 12; ++t) {
    for (int i = 0; i <= 20; ++i) WallDefaults(i, t) = p.Wall[i][t];
    for (int s = 1; s <= 4; ++s) {
      WallToolPickChoice(s, t) = p.PickChoice[s][t];
      WallToolPickX(s, t) = p.PickX[s][t];
      WallToolPickY(s, t) = p.PickY[s][t];
    }
  }
  // Only the stored members change; the others keep their values.
  for (int v = 1; v <= 7; ++v) {
    const ViewDefinition& s = p.Views[v];
    ViewDefinition& d = ViewTable[v];
    d.Name = std::to_string(v);
    d.InUse = s.InUse;
    d.ViewKind = s.ViewKind;
    d.Scale = s.Scale;
    d.SourceRow = s.SourceRow;
    for (int i = 1; i <= 4; ++i) d.X[i] = s.X[i];
    for (int i = 1; i <= 3; ++i) d.Y[i] = s.Y[i];
    for (int i = 2; i <= 3; ++i) d.Z[i] = s.Z[i];
    d.Storey = s.Storey;
    for (int i = 0; i <= 15; ++i) d.Layers[i] = s.Layers[i];
  }
}

// Takes a checked project into the model: header values, overlays, presets; the rows are already
// in place.
void ApplyProject(const ProjectImage& img) {
  ProjectDefaultHeight = img.DefaultHeight;
  HeaderSpare = img.Spare;
  OverlayCount = img.K;
  CurrentStorey = img.Storey;
  ViewDistance = img.ViewDistance;
  ProfileDefaultDepth = img.Depth;
  NotchDepth = img.Notch;
  for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 20}) ProjectPresets[i] = img.Presets[i];
  RafterEndCutKind = img.CutKind;
  RafterEndCutValue = img.CutValue;
  if (!img.OldLayout) {
    // The older layout has no place for these; they keep the values they had.
    TakePositionNumbers = img.Take;
    WallRailsInTimberList = img.Rails;
    TailRowSwitch = img.Tail;
    RafterEndCutAngle1 = img.CutAngle1;
    RafterEndCutAngle2 = img.CutAngle2;
    RafterEndCutLength = img.CutLength;
  }
  auto& o = OverlayTable;
  o.Clear();
  for (std::int32_t k = 1; k <= img.K; ++k) {
    const OverlayImage& s = img.Overlays[k];
    o.ViewX1[k] = s.ViewX1;
    o.ViewY1[k] = s.ViewY1;
    o.ViewX2[k] = s.ViewX2;
    o.ViewY2[k] = s.ViewY2;
    o.RefA[k] = s.RefA;
    o.RefB[k] = s.RefB;
    o.LineChainFirst[k] = s.LineChainFirst;
    o.MemberChainTail[k] = s.MemberChainTail;
    o.MemberChainAnchor[k] = s.MemberChainAnchor;
    o.MemberChainHead[k] = s.MemberChainHead;
    o.LineChainAnchor[k] = s.LineChainAnchor;
    o.LineChainLast[k] = s.LineChainLast;
  }
  if (img.Marker) ApplyPresets(img.PresetSections);
  PolylineBufferLength = 0;
}

}  // namespace project_file_detail

// ---- records ------------------------------------------------------------------------------------

void StoreProjectFileRecord(const ProjectFileRecord& r, unsigned char* out) {
  using namespace project_file_detail;
  const float f[7] = {r.F1, r.F2, r.F3, r.F4, r.F5, r.F6, r.F7};
  for (int k = 0; k < 7; ++k) PutF(out + 4 * k, f[k]);
  const std::int32_t l[8] = {r.L1, r.L2, r.L3, r.L4, r.L5, r.L6, r.L7, r.L8};
  for (int k = 0; k < 8; ++k) PutL(out + 28 + 4 * k, l[k]);
}

ProjectFileRecord LoadProjectFileRecord(const unsigned char* in) {
  using namespace project_file_detail;
  ProjectFileRecord r;
  float* f[7] = {&r.F1, &r.F2, &r.F3, &r.F4, &r.F5, &r.F6, &r.F7};
  for (int k = 0; k < 7; ++k) *f[k] = GetF(in + 4 * k);
  std::int32_t* l[8] = {&r.L1, &r.L2, &r.L3, &r.L4, &r.L5, &r.L6, &r.L7, &r.L8};
  for (int k = 0; k < 8; ++k) *l[k] = GetL(in + 28 + 4 * k);
  return r;
}

ProjectFileRecord ProjectRowRecord(const ElementTableColumns& t, std::int64_t n) {
  unsigned char bytes[ProjectFileRecordSize];
  project_file_detail::EncodeRow(t, n, bytes);
  return LoadProjectFileRecord(bytes);
}

void PutProjectRowRecord(ElementTableColumns& t, std::int64_t n, const ProjectFileRecord& r) {
  unsigned char bytes[ProjectFileRecordSize];
  StoreProjectFileRecord(r, bytes);
  project_file_detail::DecodeRow(t, n, bytes);
}

std::int32_t PolylineRecordCount(std::int32_t p) { return p <= 0 ? 0 : (p + 2) / 3; }

// ---- writing ------------------------------------------------------------------------------------

int WriteProjectFile(std::string_view path, bool withPolylineBuffer) {
  return project_file_detail::WriteProjectFileInPieces(path, withPolylineBuffer,
                                                       project_file_detail::WritePieceRecords);
}

int project_file_detail::WriteProjectFileInPieces(std::string_view path, bool withPolylineBuffer,
                                                  std::size_t pieceRecords) {
  const auto& t = ElementTable;
  const std::int32_t n = std::clamp(t.Count, 0, t.Capacity);
  const std::int32_t k = std::clamp(OverlayCount, 0, MaxOverlays);
  const std::vector<ProjectFileRecord> beside = RecordsBesideRows(n, k, withPolylineBuffer);

  platform::ReplacingFile file;
  if (const int error = file.Open(path); error != platform::FileOk) return error;
  PieceWriter out(file, beside.size() + static_cast<std::size_t>(n), pieceRecords);
  const std::size_t headAndOverlays = 3 + static_cast<std::size_t>(k);
  for (std::size_t i = 0; i < headAndOverlays; ++i) StoreProjectFileRecord(beside[i], out.Next());
  for (std::int32_t i = 1; i <= n; ++i) EncodeRow(t, i, out.Next());
  for (std::size_t i = headAndOverlays; i < beside.size(); ++i) StoreProjectFileRecord(beside[i], out.Next());
  out.Flush();
  RecordLength = static_cast<int>(RecordSize);
  return file.Commit();
}

int WriteProjectFileColumns(const std::string& path, const ElementTableColumns& table, std::int32_t rowCount,
                            std::int32_t headerRecords, std::int32_t overlayCount, std::int32_t presetRecords) {
  using namespace project_file_detail;
  constexpr int InvalidCall = 5;
  if (rowCount < 0 || headerRecords < 0 || overlayCount < 0 || presetRecords < 0) return InvalidCall;
  const std::int64_t staged = static_cast<std::int64_t>(headerRecords) + overlayCount + presetRecords;
  if (rowCount + staged > table.Capacity) return InvalidCall;
  platform::ReplacingFile file;
  if (const int error = file.Open(path); error != platform::FileOk) return error;
  PieceWriter out(file, static_cast<std::size_t>(staged + rowCount), WritePieceRecords);
  const std::int64_t headAndOverlays = static_cast<std::int64_t>(headerRecords) + overlayCount;
  for (std::int64_t i = 1; i <= headAndOverlays; ++i) EncodeRow(table, rowCount + i, out.Next());
  for (std::int64_t i = 1; i <= rowCount; ++i) EncodeRow(table, i, out.Next());
  for (std::int64_t i = 1; i <= presetRecords; ++i) EncodeRow(table, rowCount + headAndOverlays + i, out.Next());
  out.Flush();
  return file.Commit();
}

void CopyBackupFile() {
  if (SaveAsInProgress || ProjectPath.size() < 4 || !platform::FileExists(ProjectPath)) return;
  const std::string backup = ProjectPath.substr(0, ProjectPath.size() - 4) + ".zig";
  // The save puts a new file in the project's place, so the old one can simply be kept under the
  // backup's name.
  platform::KeepFileAs(ProjectPath, backup);
}

void ShowProjectFileError(int error, std::string_view path) {
  if (error == platform::FileOk) return;
  std::string reason;
  if (error == platform::ErrInvalidFileFormat) {
    reason = "Die Datei ist beschädigt und kann nicht geöffnet werden";
  } else {
    int text = platform::FileErrorUiText(error);
    // Errors the drive texts leave out still say what went wrong: no rights to the file (a
    // read-only folder or file system), a folder that is not there, anything else by its number.
    if (text == 0 && error == platform::ErrPermissionDenied) text = 437;
    if (text == 0 && error == platform::ErrFileNotFound) text = 438;
    reason = text > 0 ? UiText[text] : "Dateifehler " + std::to_string(error);
  }
  platform::MsgBox(reason + ":\n" + std::string(path), platform::MbWarning, UiText[3118]);
}

namespace project_file_detail {

bool EndsWithZim(const std::string& name) { return name.size() >= 4 && name.compare(name.size() - 4, 4, ".zim") == 0; }

// Asks for the project's name; false when the save ends here.
bool AskProjectName() {
  platform::FileDialogRequest request;
  request.Save = true;
  request.DefaultExt = "zim";
  request.Flags = platform::FdOverwritePrompt;
  request.Filter = UiText[1906];
  request.FilterIndex = 2;
  if (!ProjectFolder.empty()) request.InitDir = ProjectFolder;
  if (!platform::ShowFileDialog(request)) return false;
  if (!EndsWithZim(request.FileName)) {
    platform::MsgBox(UiText[1907], platform::MbWarning, UiText[665]);
    return false;
  }
  ProjectPath = request.FileName;
  return true;
}

// The board objects of every view brought up to date for the file, seen from the floor plan.
void UpdateBoardsForFile() {
  const std::int32_t overlay = CurrentOverlay;
  const float section[6] = {SectionOriginX, SectionOriginY, SectionOriginZ, SectionDirX, SectionDirY, SectionDirZ};
  CurrentOverlay = 2;
  SectionOriginX = SectionOriginY = SectionOriginZ = 0;
  SectionDirX = SectionDirY = 0;
  SectionDirZ = -1;
  SavedUpperZoneEnd = ElementTable.UpperZoneEnd;
  SavedUpperZoneEnd2 = ElementTable.UpperZoneEnd2;
  OpCode = 1;
  up::BoardObjectOps();
  OpCode = 5;
  up::DrawPolylines();
  CurrentOverlay = overlay;
  SectionOriginX = section[0], SectionOriginY = section[1], SectionOriginZ = section[2];
  SectionDirX = section[3], SectionDirY = section[4], SectionDirZ = section[5];
  OpCode = 12;
  up::MasterDataOps();
}

// The writing by the component: headers, overlays and presets staged above the rows.
int WriteThroughComponent(std::int32_t n, std::int32_t k) {
  auto& t = ElementTable;
  const std::vector<ProjectFileRecord> beside = RecordsBesideRows(n, k, true);
  const auto staged = static_cast<std::int32_t>(beside.size());
  // The staged records must lie below the scratch zone.
  while (static_cast<std::int64_t>(t.Capacity) - t.ScratchSize - UpperZoneRows < static_cast<std::int64_t>(n) + staged)
    GrowElementTableStep();
  for (std::int32_t i = 0; i < staged; ++i) PutProjectRowRecord(t, n + 1 + i, beside[i]);
  return up::KorVovidaWriteProjectFile(ProjectPath, n, 3, k, staged - 3 - k);
}

}  // namespace project_file_detail

void SaveProject() {
  using namespace project_file_detail;
  auto& t = ElementTable;
  if (t.Count < 3) return;
  if (OpFlag1 == 0 && ModelFaulty) return;
  // The held project file is given back for the write and taken again after it.
  platform::ReleaseHeldFile(ProjectFileHandle);
  if (ProjectPath.empty() && !AskProjectName()) return;
  // A project that another program holds open is not overwritten.
  if (platform::FileHeldElsewhere(ProjectPath)) {
    ShowProjectFileError(platform::ErrFileAlreadyOpen, ProjectPath);
    return;
  }

  // Rows hidden by the shortcut key are shown again.
  for (std::int32_t i = 1; i <= HiddenRecordCount && i < static_cast<std::int32_t>(HiddenRecordList.size()); ++i) {
    const std::int32_t row = HiddenRecordList[i];
    if (t.IsRef(row) && t.State[row] >= -2) t.State[row] = StateShown;
  }
  HiddenRecordCount = 0;

  for (std::int32_t k = MaxOverlays; k >= 1; --k) {
    if (OverlayTable.MemberChainHead[k] > 0 && OverlayTable.MemberChainTail[k] > 0 &&
        OverlayTable.MemberChainHead[k] <= t.Count) {
      OverlayCount = k;
      break;
    }
  }

  // The member view's work rows are left out of the file.
  const std::int32_t count = t.Count, workStart = WorkOverlayStart;
  const bool memberView = CurrentOverlay == 170 && OverlayTable.MemberChainTail[170] > 2;
  if (memberView) {
    OpCode = 35;
    CurrentElementOps();
  }

  platform::SetScreenMousePointer(platform::PointerHourglass);
  int error = platform::FileOk;
  if (SettingStrings[163] != "1") {
    CopyBackupFile();
    const bool boards = CurrentOverlay != 2;
    if (boards) UpdateBoardsForFile();
    error = WriteProjectFile(ProjectPath);
    if (boards) {
      OpCode = 5;
      up::DrawPolylines();
    }
  } else {
    error = WriteThroughComponent(t.Count, std::clamp(OverlayCount, 0, MaxOverlays));
  }

  if (error == platform::FileOk) {
    ProjectFileHandle = platform::HoldFileExclusive(ProjectPath);
    up::Datei_namen(ProjectPath);
    SavedCount = t.Count;
    SavedChangeCount = ModelChangeCount;
  }
  if (memberView) {
    t.Count = count;
    WorkOverlayStart = workStart;
  }
  platform::SetScreenMousePointer(platform::PointerDefault);
  if (error != platform::FileOk) {
    ShowProjectFileError(error, ProjectPath);
    return;
  }
  const std::size_t slash = ProjectPath.find_last_of("\\/");
  MainWindowCaption = " " + ProgramTitle + " ...\\" +
                      (slash == std::string::npos ? ProjectPath : ProjectPath.substr(slash + 1));
}

// ---- reading ------------------------------------------------------------------------------------

int ReadProjectFile(std::string_view path, std::int32_t heldFile) {
  return project_file_detail::ReadProjectFileInPieces(path, heldFile, project_file_detail::ReadPieceRecords);
}

int project_file_detail::ReadProjectFileInPieces(std::string_view path, std::int32_t heldFile,
                                                 std::size_t pieceRecords) {
  // The file is read twice a piece at a time through one small buffer: every row is checked before
  // anything of the model changes, then decoded. A held file is read through its hold, so both
  // passes see the same file.
  platform::ReadingFile file;
  int error = heldFile > 0 ? file.Attach(heldFile) : file.Open(path);
  if (error != platform::FileOk) return error;
  RowPieces rows(file, pieceRecords);
  auto img = std::make_unique<ProjectImage>();
  error = ParseProject(file, *img, rows);
  if (error != platform::FileOk) return error;

  auto& t = ElementTable;
  // Room for the rows below the zones; growing keeps the model as it is.
  const std::int64_t room = static_cast<std::int64_t>(img->N) + t.ScratchSize + StartCapacity;
  if (room > std::numeric_limits<std::int32_t>::max()) return platform::ErrInvalidFileFormat;
  if (t.Capacity < room) {
    t.UpperZoneEnd = 0;
    GrowElementTableTo(static_cast<std::int32_t>(room));
  }
  if (SettingStrings[162] == "1" && !img->OldLayout) {
    std::int32_t count = 0;
    if (!up::KorVovidaReadProjectFile(std::string(path), count)) return platform::ErrInputPastEnd;
    if (static_cast<std::int32_t>(t.X1.size()) - 1 != t.Capacity) t.ResizeColumns(static_cast<std::int32_t>(t.X1.size()) - 1);
    img->N = count;
  } else if (error = DecodeRows(rows, *img, t); error != platform::FileOk) {
    // The checked file could not be read again (cut short by a program that ignores the hold, or a
    // drive that failed): some rows are already replaced, so the model must not be saved over a
    // good file.
    ModelFaulty = true;
    return error;
  }
  t.UpperZoneEnd = 0;
  t.Count = img->N;
  InvalidateMemberIndex();
  ApplyProject(*img);
  if (t.Kind[1] == 188) t.Kind[1] = ElementKind::ReferencePoint;
  t.Kind[2] = 1;
  RecordLength = static_cast<int>(img->RecordBytes);
  return platform::FileOk;
}

bool ReadProjectFileColumns(const std::string& path, ElementTableColumns& table, std::int32_t& rowCount) {
  using namespace project_file_detail;
  platform::ReadingFile file;
  if (file.Open(path) != platform::FileOk) return false;
  RowPieces rows(file, ReadPieceRecords);
  auto img = std::make_unique<ProjectImage>();
  if (ParseProject(file, *img, rows) != platform::FileOk || img->OldLayout) return false;
  if (table.Capacity < img->N) table.ResizeColumns(img->N);
  if (DecodeRows(rows, *img, table) != platform::FileOk) return false;
  rowCount = img->N;
  return true;
}

void ResetProjectFileState() {
  ProjectPath.clear();
  ProjectFolder.clear();
  ModelFaulty = false;
  SaveAsInProgress = false;
  SavedCount = 0;
  OverlayCount = 0;
  ProjectDefaultHeight = HeaderSpare = ViewDistance = ProfileDefaultDepth = 0;
  WallRailsInTimberList = TakePositionNumbers = TailRowSwitch = 0;
  RafterEndCutKind = 0;
  RafterEndCutValue = 0;
  RafterEndCutAngle1 = RafterEndCutAngle2 = 90;
  RafterEndCutLength = 0;
  ProjectPresets.fill(1000);
}

}  // namespace vovida
