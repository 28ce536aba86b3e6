#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "state/view_definitions.h"
#include "machines/polyline_editor.h"
#include "model/element_table.h"
#include "model/library_record.h"
#include "base/param_block.h"
#include "model/project_file.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "state/roof_tool_presets.h"
#include "state/command_state.h"
#include "state/master_data.h"
#include "shell/project_commands.h"
#include "state/selection.h"
#include "support/fixture.h"
#include "state/wall_tool_presets.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;
namespace headless = platform::headless;

std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Fields straight from the file's bytes, without the program's record decoder.
struct RawRecord {
  float F[8];   // F[1]..F[7]
  std::int32_t L[9];  // L[1]..L[8]
};
RawRecord RawAt(const std::string& bytes, int record) {
  RawRecord r{};
  const std::size_t base = 60 * static_cast<std::size_t>(record - 1);
  auto u32 = [&](std::size_t off) {
    std::uint32_t u = 0;
    for (int k = 3; k >= 0; --k) u = (u << 8) | static_cast<unsigned char>(bytes[base + off + k]);
    return u;
  };
  for (int i = 1; i <= 7; ++i) r.F[i] = std::bit_cast<float>(u32(4 * (i - 1)));
  for (int i = 1; i <= 8; ++i) r.L[i] = static_cast<std::int32_t>(u32(28 + 4 * (i - 1)));
  return r;
}

// The fifteen saved columns of one row, compared bit for bit.
struct RowImage {
  std::uint32_t f[7];
  std::int32_t l[8];
  bool operator==(const RowImage&) const = default;
};
RowImage RowOf(std::int32_t n) {
  const auto& t = ElementTable;
  return {{Bits(t.X1[n]), Bits(t.Y1[n]), Bits(t.Z1[n]), Bits(t.X2[n]), Bits(t.Y2[n]), Bits(t.Z2[n]), Bits(t.Angle[n])},
          {t.Param[n], t.Kind[n], t.Owner[n], t.Link[n], t.SubCode[n], t.Code[n], t.State[n], t.Ref[n]}};
}

struct OverlayImage {
  float v[4];
  std::int32_t c[8];
  bool operator==(const OverlayImage&) const = default;
};
OverlayImage OverlayOf(int k) {
  const auto& o = OverlayTable;
  return {{o.ViewX1[k], o.ViewY1[k], o.ViewX2[k], o.ViewY2[k]},
          {o.RefA[k], o.RefB[k], o.LineChainFirst[k], o.MemberChainTail[k], o.MemberChainAnchor[k],
           o.MemberChainHead[k], o.LineChainAnchor[k], o.LineChainLast[k]}};
}

class ProjectFileTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    folder_ = fs::temp_directory_path() / ("vovida_project_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    DataFolder = folder_.string();
  }
  void TearDown() override {
    for (const auto& f : headless::TakeFailures()) ADD_FAILURE() << f;
    EXPECT_EQ(headless::PendingAnswers(), 0u) << "scripted answers left unused";
    fs::remove_all(folder_);
  }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  // A model of n rows with values that every column would notice when lost: negative numbers,
  // integers beyond 2^24, fractions, the largest float and one below the normal range.
  static void FillModel(std::int32_t n, std::int32_t overlays) {
    auto& t = ElementTable;
    for (std::int32_t i = 1; i <= n; ++i) {
      t.X1[i] = i * 0.25f;
      t.Y1[i] = -i * 1.5f;
      t.Z1[i] = i % 7 == 0 ? std::numeric_limits<float>::denorm_min() * i : 3.0f / i;
      t.X2[i] = i % 11 == 0 ? std::numeric_limits<float>::max() : i * 1e-3f;
      t.Y2[i] = 1e30f / i;
      t.Z2[i] = -0.0f;
      t.Angle[i] = static_cast<float>(i % 360);
      t.Param[i] = 16777217 + i;
      t.Kind[i] = i % 2 ? 200 + i % 80 : -(i % 7);
      t.Owner[i] = -i;
      t.Link[i] = i - 1;
      t.SubCode[i] = i * 13;
      t.Code[i] = 1003 + i;
      t.State[i] = i % 5 - 3;
      t.Ref[i] = std::numeric_limits<std::int32_t>::max() - i;
    }
    t.Kind[1] = ElementKind::ReferencePoint;
    t.Kind[2] = 1;
    t.Count = n;
    for (int k = 1; k <= overlays; ++k) {
      auto& o = OverlayTable;
      o.ViewX1[k] = -k * 1.5f, o.ViewY1[k] = k * 2.5f, o.ViewX2[k] = k * 10.0f, o.ViewY2[k] = -k * 0.1f;
      o.RefA[k] = k * 3, o.RefB[k] = -k;
      o.LineChainFirst[k] = std::min(k + 1, n), o.MemberChainTail[k] = std::min(k, n);
      o.MemberChainAnchor[k] = std::min(k + 2, n), o.MemberChainHead[k] = std::min(k + 3, n);
      o.LineChainAnchor[k] = n, o.LineChainLast[k] = n;
    }
    OverlayCount = overlays;
  }

  static void FillPresets() {
    ProjectDefaultHeight = 0.45f;
    HeaderSpare = 17;
    CurrentStorey = 3;
    ViewDistance = 2.75f;
    ProfileDefaultDepth = 0.365f;
    WallRailsInTimberList = 1;
    TakePositionNumbers = 0;
    NotchDepth = 0.0225f;
    RafterEndCutKind = 2;
    RafterEndCutValue = 0.12f;
    RafterEndCutAngle1 = 45.5f;
    RafterEndCutAngle2 = 112.25f;
    RafterEndCutLength = -0.0375f;
    TailRowSwitch = 1;
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 20}) ProjectPresets[i] = 100.0f + i;
    for (int t = 1; t <= 10; ++t)
      for (int p = 1; p <= 10; ++p) RoofLayerParams(p, t) = p * 0.5f + t;
    for (int t = 1; t <= 25; ++t) {
      for (int p = 0; p <= 20; ++p) ProfileToolDefaults(p, t) = t * 100.0f + p;
      for (int s = 1; s <= 4; ++s) {
        ToolFlagsA(s, t) = static_cast<std::int16_t>(s + t);
        ToolFlagsB(s, t) = static_cast<std::int16_t>(-s * t);
        ToolFlagsC(s, t) = static_cast<std::int16_t>(1000 + s);
      }
    }
    for (int t = 1; t <= 12; ++t) {
      for (int p = 0; p <= 20; ++p) WallDefaults(p, t) = -t - p * 0.125f;
      for (int s = 1; s <= 4; ++s) {
        WallToolPickChoice(s, t) = static_cast<std::int16_t>(s);
        WallToolPickX(s, t) = static_cast<std::int16_t>(1200 + t);
        WallToolPickY(s, t) = static_cast<std::int16_t>(-1100 - t);
      }
    }
    for (int v = 1; v <= 7; ++v) {
      ViewDefinition& d = ViewTable[v];
      d.Name = "Ansicht " + std::to_string(v);
      d.InUse = 1, d.ViewKind = static_cast<std::int16_t>(v * 10), d.Scale = static_cast<std::int16_t>(500 + v);
      d.SourceRow = 70000 + v;
      for (int i = 1; i <= 4; ++i) d.X[i] = v + i * 0.5f;
      for (int i = 1; i <= 3; ++i) d.Y[i] = -v - i * 0.25f;
      for (int i = 2; i <= 3; ++i) d.Z[i] = v * i * 0.75f;
      d.Storey = static_cast<std::int16_t>(v % 3);
      for (int i = 0; i <= 15; ++i) d.Layers[i] = static_cast<std::int16_t>((v + i) % 2);
    }
    PolylineBuffer.X = {0, 7, 1.5f, 2.5f, 3.5f, 4.5f};
    PolylineBuffer.Y = {0, -1001, 1, 2, 3, 4};
    PolylineBufferLength = 5;
  }

  // Everything a project file carries, to compare before and after.
  struct ModelImage {
    std::int32_t count = 0, overlays = 0, storey = 0;
    std::vector<RowImage> rows;
    std::vector<OverlayImage> overlayTable;
    float values[9] = {};
    std::int32_t ints[6] = {};
    std::array<float, 21> presets{};
    std::vector<float> tables;
    std::vector<std::int32_t> flags;
    bool operator==(const ModelImage&) const = default;
  };
  static ModelImage Snapshot() {
    ModelImage m;
    m.count = ElementTable.Count;
    m.overlays = OverlayCount;
    m.storey = CurrentStorey;
    for (std::int32_t i = 1; i <= ElementTable.Count; ++i) m.rows.push_back(RowOf(i));
    for (int k = 1; k <= OverlayTableColumns::Size; ++k) m.overlayTable.push_back(OverlayOf(k));
    // The profile depth travels with two switches added to it and keeps about five digits.
    const float depth = std::round(ProfileDefaultDepth * 1e4f) / 1e4f;
    const float v[9] = {ProjectDefaultHeight, HeaderSpare, ViewDistance, depth, NotchDepth,
                        RafterEndCutValue, RafterEndCutAngle1, RafterEndCutAngle2, RafterEndCutLength};
    std::copy(std::begin(v), std::end(v), m.values);
    const std::int32_t n[6] = {WallRailsInTimberList, TakePositionNumbers, TailRowSwitch, RafterEndCutKind, 0, 0};
    std::copy(std::begin(n), std::end(n), m.ints);
    m.presets = ProjectPresets;
    for (int t = 1; t <= 10; ++t)
      for (int p = 1; p <= 10; ++p) m.tables.push_back(RoofLayerParams(p, t));
    for (int t = 1; t <= 25; ++t)
      for (int p = 0; p <= 20; ++p) m.tables.push_back(ProfileToolDefaults(p, t));
    for (int t = 1; t <= 12; ++t)
      for (int p = 0; p <= 20; ++p) m.tables.push_back(WallDefaults(p, t));
    for (int t = 1; t <= 25; ++t)
      for (int s = 1; s <= 4; ++s) m.flags.insert(m.flags.end(), {ToolFlagsA(s, t), ToolFlagsB(s, t), ToolFlagsC(s, t)});
    for (int t = 1; t <= 12; ++t)
      for (int s = 1; s <= 4; ++s)
        m.flags.insert(m.flags.end(), {WallToolPickChoice(s, t), WallToolPickX(s, t), WallToolPickY(s, t)});
    for (int v = 1; v <= 7; ++v) {
      const ViewDefinition& d = ViewTable[v];
      m.flags.insert(m.flags.end(), {d.InUse, d.ViewKind, d.Scale, d.SourceRow, d.Storey});
      m.flags.insert(m.flags.end(), d.Layers.begin(), d.Layers.begin() + 16);
      for (int i = 1; i <= 4; ++i) m.tables.push_back(d.X[i]);
      for (int i = 1; i <= 3; ++i) m.tables.push_back(d.Y[i]);
      for (int i = 2; i <= 3; ++i) m.tables.push_back(d.Z[i]);
    }
    return m;
  }

  // Changes every value a project file carries, so that a read that does nothing shows.
  static void Scribble() {
    FillModel(9, 4);
    ElementTable.X1[5] = 999;
    for (int k = 1; k <= 4; ++k) OverlayTable.RefA[k] = 4242;
    ProjectDefaultHeight = ViewDistance = ProfileDefaultDepth = -7;
    NotchDepth = 5;
    RafterEndCutAngle1 = 33;
    TakePositionNumbers = WallRailsInTimberList = TailRowSwitch = 0;
    RoofLayerParams(3, 4) = -1;
    ToolFlagsB(2, 2) = 99;
    ViewTable[3].SourceRow = -5;
  }

  fs::path folder_;
};

TEST_F(ProjectFileTest, AProjectWrittenAndReadBackIsTheSame) {
  FillModel(500, 170);
  FillPresets();
  const ModelImage before = Snapshot();
  const std::string path = PathOf("haus.zim");
  ASSERT_EQ(WriteProjectFile(path), platform::FileOk);

  ResetProgramState();
  Scribble();
  ASSERT_EQ(ReadProjectFile(path), platform::FileOk);
  EXPECT_TRUE(Snapshot() == before);
  EXPECT_EQ(RecordLength, 60);
  // The views are named by their numbers; the curve buffer is not read back.
  EXPECT_EQ(ViewTable[3].Name, "3");
  EXPECT_EQ(PolylineBufferLength, 0);
}

TEST_F(ProjectFileTest, RecordsLieWhereTheLayoutPutsThem) {
  FillModel(5, 2);
  FillPresets();
  const std::string path = PathOf("a.zim");
  ASSERT_EQ(WriteProjectFile(path), platform::FileOk);
  const std::string bytes = Bytes(path);
  // 3 headers, 2 overlays, 5 rows, 145 preset records and 2 records of the five curve points.
  ASSERT_EQ(bytes.size(), 60u * (3 + 2 + 5 + 145 + 2));
  const RawRecord h1 = RawAt(bytes, 1);
  EXPECT_EQ(h1.F[1], -5.0f);
  EXPECT_EQ(h1.L[1], 2);
  EXPECT_EQ(h1.L[5], 3);
  EXPECT_EQ(RawAt(bytes, 3).L[1], 47);
  EXPECT_EQ(RawAt(bytes, 4).F[1], OverlayTable.ViewX1[1]);
  const RawRecord o2 = RawAt(bytes, 5);
  EXPECT_EQ(o2.L[6], 2 + 5 + 149);
  EXPECT_EQ(o2.L[7], 2);
  EXPECT_EQ(o2.L[8], 5);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(RawAt(bytes, 5 + i).L[1], ElementTable.Param[i]) << i;
  // The first curve record starts at the pointer kept in overlay 2.
  const RawRecord curve = RawAt(bytes, o2.L[6]);
  EXPECT_EQ(curve.F[1], 7.0f);
  EXPECT_EQ(curve.F[2], -1001.0f);
  EXPECT_EQ(curve.L[7], 1);
}

TEST_F(ProjectFileTest, HeaderTwoCarriesSwitchesMarkerAndCorrectedEndCut) {
  FillModel(4, 1);
  ProfileDefaultDepth = 0.365f;
  WallRailsInTimberList = TakePositionNumbers = 1;
  NotchDepth = 1000;  // not set
  RafterEndCutAngle1 = 180;
  RafterEndCutAngle2 = 0.05f;
  RafterEndCutLength = -1.5f;
  const std::string path = PathOf("b.zim");
  ASSERT_EQ(WriteProjectFile(path), platform::FileOk);
  const RawRecord h2 = RawAt(Bytes(path), 2);
  EXPECT_FLOAT_EQ(h2.F[2], 1100.365f);
  EXPECT_EQ(h2.F[3], 2000.0f);
  EXPECT_EQ(h2.L[1], 90000);
  EXPECT_EQ(h2.L[3], 90000);
  EXPECT_EQ(h2.L[2], 0);
  // The corrections stay in the model.
  EXPECT_EQ(RafterEndCutAngle1, 90.0f);
  EXPECT_EQ(RafterEndCutLength, 0.0f);

  WallRailsInTimberList = TakePositionNumbers = 0;
  NotchDepth = 3;
  ASSERT_EQ(ReadProjectFile(path), platform::FileOk);
  EXPECT_NEAR(ProfileDefaultDepth, 0.365f, 1e-4);
  EXPECT_EQ(WallRailsInTimberList, 1);
  EXPECT_EQ(TakePositionNumbers, 1);
  EXPECT_EQ(NotchDepth, 1000.0f);
}

TEST_F(ProjectFileTest, ADepthAbove99IsWrittenAsTheDefault) {
  FillModel(4, 1);
  ProfileDefaultDepth = 150;
  const std::string path = PathOf("c.zim");
  ASSERT_EQ(WriteProjectFile(path), platform::FileOk);
  EXPECT_FLOAT_EQ(RawAt(Bytes(path), 2).F[2], 0.365f);
}

// A file of the older layout, made here byte by byte: 44-byte records, the row count positive,
// 16-bit integers, no presets.
std::string OldLayoutFile(std::int32_t rows, std::int16_t overlays) {
  std::string bytes;
  auto add = [&bytes](const LibraryRecord& r) {
    unsigned char b[44];
    StoreLibraryRecord(r, b);
    bytes.append(reinterpret_cast<const char*>(b), 44);
  };
  LibraryRecord h1;
  h1.F1 = static_cast<float>(rows), h1.F2 = 0.3f, h1.F7 = 5, h1.I1 = overlays, h1.I5 = 2;
  add(h1);
  LibraryRecord h2;
  h2.F1 = 1.25f, h2.F2 = 0.2f, h2.F3 = 0.04f, h2.F4 = 7, h2.F5 = 3, h2.F6 = 0.5f, h2.F7 = 8;
  add(h2);
  LibraryRecord h3;
  h3.F1 = 1, h3.F2 = 20, h3.F3 = 3, h3.F4 = 2, h3.F5 = 5, h3.F6 = 4, h3.F7 = 6, h3.I1 = 47;
  add(h3);
  for (int k = 1; k <= overlays; ++k) {
    LibraryRecord o;
    o.F1 = static_cast<float>(k), o.F5 = 2, o.F6 = 3, o.F7 = 1;
    o.I1 = 1, o.I2 = static_cast<std::int16_t>(rows), o.I3 = static_cast<std::int16_t>(rows), o.I4 = 2, o.I5 = 2;
    add(o);
  }
  for (int i = 1; i <= rows; ++i) {
    LibraryRecord r;
    r.F1 = i * 0.5f, r.F2 = -i * 1.0f, r.F7 = 45;
    r.I1 = static_cast<std::int16_t>(-i), r.I2 = static_cast<std::int16_t>(200 + i % 50), r.I3 = 1, r.I4 = static_cast<std::int16_t>(i - 1);
    r.I5 = 7, r.I6 = 1003, r.I7 = 1, r.I8 = 32767;
    add(r);
  }
  return bytes;
}

TEST_F(ProjectFileTest, TheOlderLayoutIsRead) {
  const std::string path = PathOf("alt.zim");
  Put(path, OldLayoutFile(120, 2));
  TakePositionNumbers = 1;
  RafterEndCutAngle1 = 60;
  ASSERT_EQ(ReadProjectFile(path), platform::FileOk);
  EXPECT_EQ(RecordLength, 44);
  ASSERT_EQ(ElementTable.Count, 120);
  EXPECT_EQ(OverlayCount, 2);
  EXPECT_EQ(CurrentStorey, 2);
  EXPECT_FLOAT_EQ(ProjectDefaultHeight, 0.3f);
  EXPECT_FLOAT_EQ(ProfileDefaultDepth, 0.2f);
  EXPECT_FLOAT_EQ(NotchDepth, 0.04f);
  EXPECT_EQ(RafterEndCutKind, 3);
  EXPECT_EQ(ProjectPresets[20], 20.0f);
  // What the older layout has no place for keeps its value.
  EXPECT_EQ(TakePositionNumbers, 1);
  EXPECT_EQ(RafterEndCutAngle1, 60.0f);
  EXPECT_EQ(OverlayTable.MemberChainHead[2], 120);
  EXPECT_EQ(OverlayTable.LineChainFirst[1], 1);
  const auto& t = ElementTable;
  EXPECT_EQ(t.Kind[1], 201);
  EXPECT_EQ(t.Kind[2], 1);  // row 2 is always a start row
  EXPECT_EQ(t.X1[100], 50.0f);
  EXPECT_EQ(t.Param[100], -100);
  EXPECT_EQ(t.Link[100], 99);
  EXPECT_EQ(t.Ref[100], 32767);
  EXPECT_EQ(t.Code[120], 1003);
}

TEST_F(ProjectFileTest, ACountRoundingBelowOneMeansTheCurrentLayout) {
  // -0.4 rounds to 0: the current layout, whose row count the overlays' chains then raise.
  FillModel(6, 1);
  const std::string path = PathOf("null.zim");
  ASSERT_EQ(WriteProjectFile(path), platform::FileOk);
  std::string bytes = Bytes(path);
  const float f = -0.4f;
  std::memcpy(bytes.data(), &f, 4);
  Put(path, bytes);
  FillModel(9, 1);
  ASSERT_EQ(ReadProjectFile(path), platform::FileOk);
  EXPECT_EQ(ElementTable.Count, 6);
  EXPECT_EQ(RecordLength, 60);
}

TEST_F(ProjectFileTest, FirstRowOfKind188BecomesAReferencePoint) {
  FillModel(4, 1);
  ElementTable.Kind[1] = 188;
  ElementTable.Kind[2] = 70;
  const std::string path = PathOf("d.zim");
  ASSERT_EQ(WriteProjectFile(path), platform::FileOk);
  ASSERT_EQ(ReadProjectFile(path), platform::FileOk);
  EXPECT_EQ(ElementTable.Kind[1], ElementKind::ReferencePoint);
  EXPECT_EQ(ElementTable.Kind[2], 1);
}

// ---- damaged files --------------------------------------------------------------------------

struct Damage {
  const char* what;
  std::function<void(std::string&)> apply;
  int error = platform::ErrInvalidFileFormat;  // or ErrInputPastEnd for a file shorter than it says
};

void SetFloat(std::string& b, std::size_t offset, float v) { std::memcpy(b.data() + offset, &v, 4); }
void SetInt(std::string& b, std::size_t offset, std::int32_t v) { std::memcpy(b.data() + offset, &v, 4); }

TEST_F(ProjectFileTest, DamagedFilesAreRefusedAndTheOpenModelStays) {
  FillModel(40, 3);
  FillPresets();
  const std::string good = PathOf("gut.zim");
  ASSERT_EQ(WriteProjectFile(good), platform::FileOk);
  const std::string original = Bytes(good);
  const std::size_t rowsEnd = 60 * (3 + 3 + 40);
  const std::size_t presets = rowsEnd;            // first preset record
  const std::size_t views = presets + 60 * 131;   // first view record
  const std::size_t overlay1 = 60 * 3;

  constexpr int Short = platform::ErrInputPastEnd;
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const std::size_t row5 = 60 * (3 + 3 + 4);
  const Damage cases[] = {
      {"empty file", [](std::string& b) { b.clear(); }, Short},
      {"shorter than one record", [](std::string& b) { b.resize(59); }, Short},
      {"only the headers", [](std::string& b) { b.resize(180); }, Short},
      {"cut inside the rows", [&](std::string& b) { b.resize(rowsEnd - 30); }, Short},
      {"cut inside the presets", [&](std::string& b) { b.resize(presets + 60 * 100); }, Short},
      {"row count beyond the file", [](std::string& b) { SetFloat(b, 0, -4000); }, Short},
      {"an overlay's chain beyond the rows the file holds", [&](std::string& b) { SetInt(b, overlay1 + 44, 200); }, Short},
      {"row count of no number", [](std::string& b) { SetFloat(b, 0, std::numeric_limits<float>::quiet_NaN()); }},
      {"row count beyond any table", [](std::string& b) { SetFloat(b, 0, -3e9f); }},
      {"overlay count 501", [](std::string& b) { SetInt(b, 28, 501); }},
      {"overlay count negative", [](std::string& b) { SetInt(b, 28, -1); }},
      {"storey beyond 16 bits", [](std::string& b) { SetInt(b, 44, 70000); }},
      {"end cut kind of no number", [](std::string& b) { SetFloat(b, 60 + 16, std::numeric_limits<float>::infinity()); }},
      {"negative chain row", [&](std::string& b) { SetInt(b, overlay1 + 36, -8); }},
      {"overlay reference of no number", [&](std::string& b) { SetFloat(b, overlay1 + 16, std::numeric_limits<float>::quiet_NaN()); }},
      {"tool flag beyond 16 bits", [&](std::string& b) { SetInt(b, presets + 60 * 20 + 32, 40000); }},
      {"view flag beyond 16 bits", [&](std::string& b) { SetInt(b, views + 56, -40000); }},
      {"view scale beyond 16 bits", [&](std::string& b) { SetFloat(b, views + 24, 1e6f); }},
      {"older layout shorter than its rows", [](std::string& b) { SetFloat(b, 0, 5000); }, Short},
      // A project has its start rows; a file of zeros has none.
      {"a file of zeros", [](std::string& b) { std::fill(b.begin(), b.end(), '\0'); }},
      {"no rows and no overlays", [](std::string& b) { SetFloat(b, 0, 0), SetInt(b, 28, 0); }},
      {"two rows and no overlays", [](std::string& b) { SetFloat(b, 0, -2), SetInt(b, 28, 0); }},
      // Values that are no numbers are damage wherever they stand.
      {"a coordinate of no number", [&](std::string& b) { SetFloat(b, row5 + 4, nan); }},
      {"an infinite height", [&](std::string& b) { SetFloat(b, row5 + 20, -inf); }},
      {"an angle of no number", [&](std::string& b) { SetFloat(b, row5 + 24, nan); }},
      {"an infinite view rectangle", [&](std::string& b) { SetFloat(b, overlay1 + 8, inf); }},
      {"a default height of no number", [&](std::string& b) { SetFloat(b, 4, nan); }},
      {"an infinite view distance", [&](std::string& b) { SetFloat(b, 60, inf); }},
      {"a project input of no number", [&](std::string& b) { SetFloat(b, 120 + 8, nan); }},
      {"a tool preset of no number", [&](std::string& b) { SetFloat(b, presets + 60 * 30, nan); }},
      {"an infinite view point", [&](std::string& b) { SetFloat(b, views + 60, inf); }},
  };
  for (const Damage& d : cases) {
    std::string bytes = original;
    d.apply(bytes);
    const std::string path = PathOf("kaputt.zim");
    Put(path, bytes);
    Scribble();
    const ModelImage before = Snapshot();
    EXPECT_EQ(ReadProjectFile(path), d.error) << d.what;
    EXPECT_TRUE(Snapshot() == before) << d.what;
  }
}

TEST_F(ProjectFileTest, AMissingFileReportsItsFileError) {
  Scribble();
  const ModelImage before = Snapshot();
  EXPECT_EQ(ReadProjectFile(PathOf("fehlt.zim")), platform::ErrFileNotFound);
  EXPECT_TRUE(Snapshot() == before);
}

// The row count is raised to the highest chain end of the overlays when the file holds those rows:
// nothing of the rows, the chains or the presets behind them is lost.
TEST_F(ProjectFileTest, TheOverlaysRaiseTheRowCountWhenTheFileHoldsTheRows) {
  FillModel(8, 2);
  FillPresets();
  PolylineBufferLength = 0;
  const ModelImage before = Snapshot();
  const std::string path = PathOf("acht.zim");
  ASSERT_EQ(WriteProjectFile(path), platform::FileOk);
  std::string bytes = Bytes(path);
  SetFloat(bytes, 0, -6);  // the header counts 6 rows; the overlays' chains end at row 8
  bytes += std::string(100, '\x7f');  // what a longer file saved over before left behind
  Put(path, bytes);

  ResetProgramState();
  Scribble();
  ASSERT_EQ(ReadProjectFile(path), platform::FileOk);
  EXPECT_EQ(ElementTable.Count, 8);
  EXPECT_TRUE(Snapshot() == before);
}

// Of an overlay's six chain fields only those that point beyond the rows read are emptied.
TEST_F(ProjectFileTest, OnlyTheChainFieldsBeyondTheRowsReadAreEmptied) {
  FillModel(30, 3);
  FillPresets();
  const std::string path = PathOf("e.zim");
  ASSERT_EQ(WriteProjectFile(path), platform::FileOk);
  std::string bytes = Bytes(path);
  const std::size_t overlay3 = 60 * 5;
  SetFloat(bytes, overlay3 + 24, 44);  // LineChainFirst
  SetInt(bytes, overlay3 + 28, 31);    // MemberChainTail
  SetInt(bytes, overlay3 + 40, 45);    // LineChainAnchor
  Put(path, bytes);
  ResetProgramState();
  ASSERT_EQ(ReadProjectFile(path), platform::FileOk);
  EXPECT_EQ(ElementTable.Count, 30);
  const auto& o = OverlayTable;
  EXPECT_EQ(o.LineChainFirst[3], 0);
  EXPECT_EQ(o.MemberChainTail[3], 0);
  EXPECT_EQ(o.LineChainAnchor[3], 0);
  EXPECT_EQ(o.MemberChainAnchor[3], 5);
  EXPECT_EQ(o.MemberChainHead[3], 6);
  EXPECT_EQ(o.LineChainLast[3], 30);
  EXPECT_EQ(o.RefA[3], 9);  // the rest of the record stays
  EXPECT_EQ(o.MemberChainHead[2], 5);
  EXPECT_EQ(ProfileToolDefaults(20, 25), 2520.0f);
  EXPECT_EQ(ViewTable[7].SourceRow, 70007);
}

// The older layout keeps its row count and its overlays as stored; walks stop at rows outside the
// table on their own.
TEST_F(ProjectFileTest, TheOlderLayoutKeepsCountAndOverlaysAsStored) {
  std::string bytes = OldLayoutFile(20, 2);
  const std::size_t overlay2 = 44 * 4;
  const std::int16_t beyond = 25;
  std::memcpy(bytes.data() + overlay2 + 28, &beyond, 2);  // MemberChainTail
  std::memcpy(bytes.data() + overlay2 + 32, &beyond, 2);  // MemberChainHead
  const std::string path = PathOf("alt.zim");
  Put(path, bytes);
  ASSERT_EQ(ReadProjectFile(path), platform::FileOk);
  EXPECT_EQ(ElementTable.Count, 20);
  EXPECT_EQ(OverlayTable.MemberChainTail[2], 25);
  EXPECT_EQ(OverlayTable.MemberChainHead[2], 25);
  EXPECT_EQ(OverlayTable.MemberChainAnchor[2], 20);
  EXPECT_EQ(OverlayTable.LineChainLast[2], 2);
}

// Every refusal names the file, and says what is wrong with it.
TEST_F(ProjectFileTest, TheFileErrorMessageNamesTheFile) {
  const std::string path = PathOf("haus.zim");
  struct Case {
    int error;
    std::string text;
  };
  const Case cases[] = {
      {platform::ErrInputPastEnd, UiText[441]},
      {platform::ErrInvalidFileFormat, "beschädigt"},
      {platform::ErrPermissionDenied, UiText[437]},
      {platform::ErrFileNotFound, UiText[438]},
      {platform::ErrDeviceIo, UiText[434]},
      {platform::ErrFileExists, "58"},
  };
  for (const Case& c : cases) {
    headless::ExpectMsgBox(platform::MbResultOk, c.text);
    ShowProjectFileError(c.error, path);
    ASSERT_FALSE(headless::Shown().empty());
    EXPECT_NE(headless::Shown().back().Text.find(path), std::string::npos) << c.error;
    EXPECT_EQ(headless::Shown().back().Title, UiText[3118]);
  }
}

// ---- saving -----------------------------------------------------------------------------------

TEST_F(ProjectFileTest, APlainSaveKeepsThePreviousFileAsZig) {
  FillModel(10, 2);
  ProjectPath = PathOf("haus.zim");
  OpFlag1 = 0;
  SaveProject();
  const std::string first = Bytes(ProjectPath);
  ASSERT_FALSE(first.empty());
  EXPECT_FALSE(fs::exists(PathOf("haus.zig")));
  EXPECT_EQ(SavedCount, 10);

  FillModel(6, 2);  // a shorter model: no stale records may remain
  SaveProject();
  EXPECT_EQ(Bytes(PathOf("haus.zig")), first);
  const std::string second = Bytes(ProjectPath);
  EXPECT_EQ(second.size(), 60u * (3 + 2 + 6 + 145));
  EXPECT_EQ(SavedCount, 6);
  // The next save keeps this one as the backup.
  FillModel(8, 2);
  SaveProject();
  EXPECT_EQ(Bytes(PathOf("haus.zig")), second);
  EXPECT_EQ(MainWindowCaption, " Korvane ...\\haus.zim");
  EXPECT_EQ(RecentFiles[0], ProjectPath);
  // Nothing is left beside the file.
  for (const auto& e : fs::directory_iterator(folder_))
    EXPECT_TRUE(e.path().extension() == ".zim" || e.path().extension() == ".zig" ||
                e.path().filename() == "Datoffen.txt")
        << e.path();
}

TEST_F(ProjectFileTest, SaveAsMakesNoZigCopy) {
  FillModel(10, 2);
  ProjectPath = PathOf("alt.zim");
  Put(ProjectPath, "vorher");
  SaveAsInProgress = true;
  OpFlag1 = -1;
  SaveProject();
  EXPECT_FALSE(fs::exists(PathOf("alt.zig")));
  EXPECT_EQ(Bytes(ProjectPath).size(), 60u * (3 + 2 + 10 + 145));
}

TEST_F(ProjectFileTest, AFaultyModelIsSavedOnlyBySaveAs) {
  FillModel(10, 2);
  ProjectPath = PathOf("f.zim");
  ModelFaulty = true;
  OpFlag1 = 0;
  SaveProject();
  EXPECT_FALSE(fs::exists(ProjectPath));
  OpFlag1 = -1;
  SaveProject();
  EXPECT_TRUE(fs::exists(ProjectPath));
}

TEST_F(ProjectFileTest, FewerThanThreeRowsAreNotSaved) {
  FillModel(2, 1);
  ProjectPath = PathOf("g.zim");
  OpFlag1 = -1;
  SaveProject();
  EXPECT_FALSE(fs::exists(ProjectPath));
}

TEST_F(ProjectFileTest, WithoutANameTheSaveDialogAsksAndOnlyZimIsTaken) {
  FillModel(10, 2);
  OpFlag1 = 0;
  headless::ExpectFileDialogCancel();
  SaveProject();
  EXPECT_TRUE(ProjectPath.empty());

  headless::ExpectFileDialog(PathOf("gross.ZIM"));
  headless::ExpectMsgBox(platform::MbResultOk, "Endung muss .zim");
  SaveProject();
  EXPECT_TRUE(ProjectPath.empty());
  EXPECT_FALSE(fs::exists(PathOf("gross.ZIM")));
  EXPECT_EQ(headless::Shown().back().Title, UiText[665]);

  ProjectFolder = folder_.string();
  headless::ExpectFileDialog(PathOf("neu.zim"));
  SaveProject();
  EXPECT_EQ(ProjectPath, PathOf("neu.zim"));
  EXPECT_TRUE(fs::exists(ProjectPath));
}

// The reader checks every row and then decodes them, a piece at a time through one small buffer.
// Whatever the piece size (one row, pieces ending just before, on or after the last row, the
// reader's own), the model read is that of the file, in both layouts; and a row that is damaged in
// the first, a middle or the last piece is found before any row of the open model changes.
TEST_F(ProjectFileTest, ReadingInPiecesOfAnySizeGivesTheFilesModel) {
  using project_file_detail::ReadProjectFileInPieces;
  const std::size_t sizes[] = {1, 7, 499, 500, 501, project_file_detail::ReadPieceRecords};
  FillModel(500, 170);
  FillPresets();
  const ModelImage file = Snapshot();
  const std::string path = PathOf("haus.zim");
  ASSERT_EQ(WriteProjectFile(path), platform::FileOk);
  for (const std::size_t size : sizes) {
    Scribble();
    ASSERT_EQ(ReadProjectFileInPieces(path, 0, size), platform::FileOk) << size;
    EXPECT_TRUE(Snapshot() == file) << "pieces of " << size;
  }

  const std::string old = PathOf("alt.zim");
  Put(old, OldLayoutFile(120, 2));
  Scribble();
  ASSERT_EQ(ReadProjectFileInPieces(old, 0, 1u << 20), platform::FileOk);
  const ModelImage oldFile = Snapshot();
  for (const std::size_t size : {std::size_t{1}, std::size_t{7}, std::size_t{119}, std::size_t{120}}) {
    Scribble();
    ASSERT_EQ(ReadProjectFileInPieces(old, 0, size), platform::FileOk) << size;
    EXPECT_TRUE(Snapshot() == oldFile) << "older layout in pieces of " << size;
  }

  // The open model has as many rows as the file, each differing from it, so that any row decoded
  // before the damage was found would show.
  const std::string original = Bytes(path);
  for (const std::int32_t row : {1, 250, 500}) {
    std::string bytes = original;
    SetFloat(bytes, 60 * (3 + 170 + static_cast<std::size_t>(row) - 1) + 8, std::numeric_limits<float>::infinity());
    const std::string damaged = PathOf("kaputt.zim");
    Put(damaged, bytes);
    for (const std::size_t size : sizes) {
      ASSERT_EQ(ReadProjectFile(path), platform::FileOk);
      for (std::int32_t i = 1; i <= 500; ++i) ElementTable.X1[i] += 1;
      const ModelImage before = Snapshot();
      EXPECT_EQ(ReadProjectFileInPieces(damaged, 0, size), platform::ErrInvalidFileFormat) << row << " " << size;
      EXPECT_TRUE(Snapshot() == before) << "damaged row " << row << ", pieces of " << size;
    }
  }
}

// A held project is read through its hold: the rows are those of the file held, also when another
// file has been put under its name since, and the hold stays usable after the read.
TEST_F(ProjectFileTest, AHeldProjectIsReadThroughItsHold) {
  const std::string path = PathOf("haus.zim");
  FillModel(40, 3);
  const ModelImage held = Snapshot();
  ASSERT_EQ(WriteProjectFile(path), platform::FileOk);
  std::int32_t handle = platform::HoldFileExclusive(path);
  ASSERT_GT(handle, 0);
  FillModel(60, 2);
  ElementTable.X1[7] = 12345;
  ASSERT_EQ(WriteProjectFile(path), platform::FileOk);
  Scribble();
  ASSERT_EQ(ReadProjectFile(path, handle), platform::FileOk);
  EXPECT_TRUE(Snapshot() == held);
  Scribble();
  ASSERT_EQ(ReadProjectFile(path, handle), platform::FileOk);
  EXPECT_TRUE(Snapshot() == held);
  platform::ReleaseHeldFile(handle);
  ASSERT_EQ(ReadProjectFile(path), platform::FileOk);
  EXPECT_EQ(ElementTable.Count, 60);
  EXPECT_EQ(ElementTable.X1[7], 12345.0f);
}

// The file is encoded and written a piece at a time. The bytes are those of the whole file built
// at once (one piece), whatever the piece size, also when the records end just before, on or just
// after the end of a piece.
TEST_F(ProjectFileTest, PiecesOfAnySizeGiveTheBytesOfTheWholeFile) {
  using project_file_detail::WriteProjectFileInPieces;
  constexpr std::size_t piece = project_file_detail::WritePieceRecords;
  FillPresets();
  FillModel(10, 2);
  ASSERT_EQ(WriteProjectFileInPieces(PathOf("probe.zim"), true, 1u << 30), platform::FileOk);
  const auto beside = static_cast<std::int32_t>(Bytes(PathOf("probe.zim")).size() / 60 - 10);
  const auto p = static_cast<std::int32_t>(piece);
  for (const std::int32_t rows : {p - beside - 1, p - beside, p - beside + 1, 2 * p - beside + 1}) {
    FillModel(rows, 2);
    ASSERT_EQ(WriteProjectFileInPieces(PathOf("whole.zim"), true, 1u << 30), platform::FileOk);
    const std::string whole = Bytes(PathOf("whole.zim"));
    ASSERT_EQ(whole.size(), 60u * static_cast<std::size_t>(rows + beside)) << rows;
    for (const std::size_t size : {std::size_t{1}, std::size_t{7}, piece}) {
      ASSERT_EQ(WriteProjectFileInPieces(PathOf("pieces.zim"), true, size), platform::FileOk);
      EXPECT_TRUE(Bytes(PathOf("pieces.zim")) == whole) << rows << " rows in pieces of " << size;
    }
    ASSERT_EQ(WriteProjectFile(PathOf("save.zim"), false), platform::FileOk);
    ASSERT_EQ(WriteProjectFileInPieces(PathOf("whole.zim"), false, 1u << 30), platform::FileOk);
    EXPECT_TRUE(Bytes(PathOf("save.zim")) == Bytes(PathOf("whole.zim"))) << rows << " rows, no curve buffer";
  }
}

// A write that fails after some pieces are out (here the file size limit of the process) is
// reported, and the project file stays as it was, with no part of the new file left beside it.
TEST_F(ProjectFileTest, AWriteFailingAfterSomePiecesKeepsThePreviousFile) {
  FillPresets();
  FillModel(2000, 2);
  ProjectPath = PathOf("haus.zim");
  OpFlag1 = -1;
  SaveProject();
  const std::string before = Bytes(ProjectPath);
  ASSERT_FALSE(before.empty());

  GrowElementTableTo(40000);
  FillModel(30000, 2);
  const std::size_t limit = 3 * project_file_detail::WritePieceRecords * 60 + 100;
  ASSERT_LT(limit, 30000u * 60u);
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit small = old;
  small.rlim_cur = limit;
  const auto oldSignal = ::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const int direct = WriteProjectFile(ProjectPath);
  OpFlag1 = 0;
  headless::ExpectMsgBox(platform::MbResultOk, ProjectPath);
  SaveProject();
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldSignal);

  EXPECT_NE(direct, platform::FileOk);
  ASSERT_FALSE(headless::Shown().empty());
  EXPECT_EQ(headless::Shown().back().Title, UiText[3118]);
  EXPECT_EQ(SavedCount, 2000);
  EXPECT_TRUE(Bytes(ProjectPath) == before);
  for (const auto& entry : fs::directory_iterator(folder_))
    EXPECT_EQ(entry.path().string().find(".new~"), std::string::npos) << entry.path();
  ASSERT_EQ(ReadProjectFile(ProjectPath), platform::FileOk);
  EXPECT_EQ(ElementTable.Count, 2000);
}

TEST_F(ProjectFileTest, AFailedSaveShowsTheDriveMessageAndKeepsThePreviousFile) {
  FillModel(10, 2);
  // The name is taken by a folder: the new file cannot replace it.
  ProjectPath = PathOf("ordner.zim");
  fs::create_directories(ProjectPath);
  OpFlag1 = 0;
  headless::ExpectMsgBox(platform::MbResultOk, UiText[437]);
  SaveProject();
  EXPECT_EQ(headless::Shown().back().Title, UiText[3118]);
  EXPECT_TRUE(fs::is_directory(ProjectPath));
  EXPECT_EQ(SavedCount, 0);
  EXPECT_EQ(platform::headless::PointerHistory().back(), platform::PointerDefault);
}

// Every failed save says which file could not be written and why; nothing of the model is lost.
TEST_F(ProjectFileTest, EveryFailedSaveNamesTheFile) {
  FillModel(10, 2);
  ProjectPath = PathOf("fehlt") + "/haus.zim";  // a folder that is not there
  OpFlag1 = 0;
  headless::ExpectMsgBox(platform::MbResultOk, ProjectPath);
  SaveProject();
  ASSERT_FALSE(headless::Shown().empty());
  EXPECT_EQ(headless::Shown().back().Title, UiText[3118]);
  EXPECT_NE(headless::Shown().back().Text.find(UiText[438]), std::string::npos);
  EXPECT_EQ(SavedCount, 0);
  EXPECT_EQ(ElementTable.Count, 10);
}

TEST_F(ProjectFileTest, HiddenRowsAreShownAgainBySaving) {
  FillModel(10, 2);
  ElementTable.State[4] = 0;
  ElementTable.State[5] = -3;  // deleted meanwhile: stays deleted
  HiddenRecordList[1] = 4;
  HiddenRecordList[2] = 5;
  HiddenRecordCount = 2;
  ProjectPath = PathOf("h.zim");
  OpFlag1 = 0;
  SaveProject();
  EXPECT_EQ(ElementTable.State[4], 1);
  EXPECT_EQ(ElementTable.State[5], -3);
  EXPECT_EQ(HiddenRecordCount, 0);
  EXPECT_EQ(RawAt(Bytes(ProjectPath), 3 + 2 + 4).L[7], 1);
}

TEST_F(ProjectFileTest, TheOverlayCountIsTheHighestOverlayWithMembers) {
  FillModel(20, 0);
  OverlayTable.MemberChainTail[7] = 3, OverlayTable.MemberChainHead[7] = 9;
  OverlayTable.MemberChainTail[9] = 3, OverlayTable.MemberChainHead[9] = 21;  // beyond the rows
  ProjectPath = PathOf("k.zim");
  OpFlag1 = 0;
  SaveProject();
  EXPECT_EQ(OverlayCount, 7);
  EXPECT_EQ(RawAt(Bytes(ProjectPath), 1).L[1], 7);
}

TEST_F(ProjectFileTest, TheMemberViewsWorkRowsStayOutOfTheFile) {
  FillModel(40, 2);
  CurrentOverlay = 170;
  WorkOverlayStart = 30;
  auto& o = OverlayTable;
  o.MemberChainTail[170] = 31, o.MemberChainHead[170] = 40, o.MemberChainAnchor[170] = 40;
  o.LineChainFirst[170] = 32, o.LineChainLast[170] = 38, o.LineChainAnchor[170] = 38;
  ProjectPath = PathOf("m.zim");
  OpFlag1 = 0;
  SaveProject();
  // The model is as before.
  EXPECT_EQ(ElementTable.Count, 40);
  EXPECT_EQ(WorkOverlayStart, 30);
  EXPECT_EQ(SavedCount, 30);
  const std::string bytes = Bytes(ProjectPath);
  EXPECT_EQ(RawAt(bytes, 1).F[1], -30.0f);
  EXPECT_EQ(RawAt(bytes, 1).L[1], 170);
  // Overlay 170's record points at no row the file does not hold.
  const RawRecord r170 = RawAt(bytes, 3 + 170);
  EXPECT_EQ(r170.F[7], 0.0f);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(r170.L[i], 0) << i;
  // Saving from an element view brought the boards up to date from the floor plan first.
  EXPECT_EQ(PolylineEditorRequests,
            (std::vector<std::string>{"BoardObjectOps 1", "DrawPolylines 5", "DrawPolylines 5"}));
  EXPECT_EQ(CurrentOverlay, 170);

  const std::string path = ProjectPath;
  ResetProgramState();
  ASSERT_EQ(ReadProjectFile(path), platform::FileOk);
  EXPECT_EQ(ElementTable.Count, 30);
  EXPECT_EQ(OverlayTable.MemberChainHead[170], 0);
}

TEST_F(ProjectFileTest, TheBoardUpdateRestoresSectionAndUpperZoneMarks) {
  FillModel(10, 2);
  CurrentOverlay = 20;
  SectionDirZ = 0.5f;
  SectionOriginX = 3;
  ElementTable.UpperZoneEnd = 110000;
  ElementTable.UpperZoneEnd2 = 110005;
  ProjectPath = PathOf("n.zim");
  OpFlag1 = 0;
  SaveProject();
  EXPECT_EQ(SectionDirZ, 0.5f);
  EXPECT_EQ(SectionOriginX, 3.0f);
  EXPECT_EQ(ElementTable.UpperZoneEnd, 110000);
  EXPECT_EQ(ElementTable.UpperZoneEnd2, 110005);
  EXPECT_EQ(SavedUpperZoneEnd, -1);
}

TEST_F(ProjectFileTest, TheComponentPathWritesAndReadsTheSameFile) {
  FillModel(60, 4);
  FillPresets();
  const std::string own = PathOf("eigen.zim");
  ASSERT_EQ(WriteProjectFile(own), platform::FileOk);
  const ModelImage before = Snapshot();

  SettingStrings[163] = "1";
  ProjectPath = PathOf("komponente.zim");
  OpFlag1 = 0;
  SaveProject();
  EXPECT_EQ(Bytes(ProjectPath), Bytes(own));
  EXPECT_FALSE(fs::exists(PathOf("komponente.zig")));
  EXPECT_EQ(ElementTable.Count, 60);

  ResetProgramState();
  SettingStrings[162] = "1";
  ASSERT_EQ(ReadProjectFile(PathOf("komponente.zim")), platform::FileOk);
  EXPECT_TRUE(Snapshot() == before);
}

TEST_F(ProjectFileTest, TheRecentFileListTakesTheSavedProject) {
  FillModel(10, 2);
  FirmName = "Zimmerei";
  ProjectPath = PathOf("p.zim");
  OpFlag1 = 0;
  SaveProject();  // no list yet: it starts as the single line "1"
  EXPECT_EQ(Bytes(PathOf("Datoffen.txt")), "1\r\n\r\n");
  SaveProject();
  EXPECT_EQ(Bytes(PathOf("Datoffen.txt")), "0\r\n" + ProjectPath + "\r\n\r\n\r\n\r\nZimmerei\r\n\r\n\r\n\r\n\r\n");
  const std::string list = Bytes(PathOf("Datoffen.txt"));
  SaveProject();  // already at the head: the file stays as it is
  EXPECT_EQ(Bytes(PathOf("Datoffen.txt")), list);
}

}  // namespace
}  // namespace vovida
