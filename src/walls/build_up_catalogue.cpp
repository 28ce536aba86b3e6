#include "walls/build_up_catalogue.h"

#include <array>

#include "model/ui_text.h"
#include "platform/color.h"
#include "platform/files.h"
#include "platform/grid.h"
#include "platform/message_box.h"
#include "state/master_data.h"

namespace vovida {
namespace build_up_catalogue {

constexpr std::array<int32_t, 4> kSlotColumns = {1, 6, 11, 16};
constexpr int32_t kLayerColumns = 23;
constexpr double kWidthUnit = 1.67;
constexpr std::array<double, 12> kWallWidths = {4, 8.05, 3, 3, 3, 5, 5, 5, 5, 3, 3, 2.8};
constexpr std::array<double, 12> kDeckWidths = {4, 8.05, 3, 4.8, 4.8, 5.5, 5.5, 5.5, 0, 3, 3, 2.8};
// Column headers 1 to 11 as UI texts.
constexpr std::array<int, 12> kWallHeads = {0, 939, 940, 941, 942, 943, 944, 943, 944, 942, 941, 945};
constexpr std::array<int, 12> kDeckHeads = {0, 939, 940, 941, 942, 3901, 3902, 4409, 944, 942, 941, 945};
// Row headers of rows 1 to 11 (row 6 by family).
constexpr std::array<int, 12> kRowHeads = {0, 2519, 2520, 2521, 2522, 2523, 0, 2523, 2522, 2521, 2520, 2519};

int CoreHeadText(BuildUpFamily f) {
  return f == BuildUpFamily::Wall ? 657 : f == BuildUpFamily::Ceiling ? 3422 : 661;
}

void ReportDamagedFile(const std::string& path) {
  platform::MsgBox("Die Datei ist beschädigt oder keine Tabellendatei und wurde nicht geladen:\n" + path,
                   platform::MbOk | platform::MbWarning);
}

}  // namespace build_up_catalogue

using namespace build_up_catalogue;

std::string BuildUpCatalogueRoot(BuildUpFamily f) {
  return platform::JoinPath(MasterDataFolder, f == BuildUpFamily::Wall      ? "wand_def"
                                              : f == BuildUpFamily::Ceiling ? "decke_def"
                                                                            : "dach_def");
}

std::string_view BuildUpFirstEntryName(BuildUpFamily f) {
  return f == BuildUpFamily::Wall ? "Neue Wand 1.ss" : f == BuildUpFamily::Ceiling ? "Neue Decke 1.ss" : "Neues Dach 1.ss";
}

std::string BuildUpColourFile(BuildUpFamily f) {
  return platform::JoinPath(MasterDataFolder, f == BuildUpFamily::Wall      ? "Wandfarb.ss"
                                              : f == BuildUpFamily::Ceiling ? "Deckefarb.ss"
                                                                            : "Dachfarb.ss");
}

std::string_view BuildUpNewEntryStem(BuildUpFamily f) {
  return f == BuildUpFamily::Wall ? "Neue Wand " : f == BuildUpFamily::Ceiling ? "Neue Decke " : "Neues Dach ";
}

void ApplyLayerGridHeaders(platform::Grid& g, BuildUpFamily f) {
  g.SetMaxCols(kLayerColumns);
  for (int32_t c = 12; c <= kLayerColumns; ++c) {
    g.SetColWidth(c, 0);
    g.Format(c, 1, c, BuildUpLayerCount, [](platform::CellStyle& s) { s.type = platform::CellType::Edit; });
  }
  const auto& heads = f == BuildUpFamily::Wall ? kWallHeads : kDeckHeads;
  for (int32_t c = 1; c <= 11; ++c) g.SetText(c, 0, UiText[static_cast<size_t>(heads[static_cast<size_t>(c)])]);
  for (int32_t r = 1; r <= BuildUpLayerCount; ++r)
    g.SetText(0, r, UiText[static_cast<size_t>(r == BuildUpCoreLayer ? CoreHeadText(f) : kRowHeads[static_cast<size_t>(r)])]);
}

void SetUpLayerGrid(platform::Grid& g, BuildUpFamily f) {
  g.ClearAll();
  g.SetMaxRows(BuildUpLayerCount);
  g.SetMaxCols(kLayerColumns);
  const auto& widths = f == BuildUpFamily::Wall ? kWallWidths : kDeckWidths;
  for (int32_t c = 0; c <= 11; ++c) g.SetColWidth(c, widths[static_cast<size_t>(c)] * kWidthUnit);
  g.Format(1, 1, 1, BuildUpLayerCount, [](platform::CellStyle& s) { s.type = platform::CellType::StaticText; });
  g.Format(0, BuildUpCoreLayer, 11, BuildUpCoreLayer, [](platform::CellStyle& s) { s.back = platform::Rgb(255, 230, 255); });
  ApplyLayerGridHeaders(g, f);
}

int32_t ColourSlotCode(int32_t col, int32_t row) {
  const int32_t base = col == 1 || col == 11 ? row - 1 : row + 7;
  return col >= 11 ? base + 200 : base;
}

void SetUpColourTable(platform::Grid& g) {
  g.ClearAll();
  g.SetMaxRows(7);
  g.SetMaxCols(20);
  for (int32_t c = 1; c <= 20; ++c) g.SetColWidth(c, 0);
  for (int32_t col : kSlotColumns) {
    g.SetColWidth(col, 8);
    for (int32_t r = 1; r <= 7; ++r) {
      g.Format(col, r, col, r, [&](platform::CellStyle& s) {
        s.type = platform::CellType::StaticText;
        s.back = platform::QBColor(7);
        s.fore = platform::QBColor(ColourSlotCode(col, r) % 100);
      });
      g.SetText(col, r, col < 11 ? "--------" : "- - - - -");
    }
  }
}

int32_t LayerColourCode(const platform::Grid& table, std::string_view name) {
  int32_t code = -1000;
  if (name.empty()) return code;
  for (int32_t col : kSlotColumns) {
    for (int32_t r = 1; r <= 7; ++r) {
      const std::string t = table.Text(col, r);
      if (name == t || name == t + "_Ext" || name == t + "_Int") {
        code = ColourSlotCode(col, r);
        break;
      }
    }
  }
  return code;
}

bool LoadBuildUpEntry(platform::Grid& g, const std::string& path, BuildUpFamily f) {
  if (path.empty() || !platform::FileExists(path)) return false;
  // The grid reads the whole file before it changes: a damaged file leaves it as it was.
  if (!g.LoadFromFile(path)) {
    ReportDamagedFile(path);
    return false;
  }
  ApplyLayerGridHeaders(g, f);
  if (g.MaxRows() < BuildUpLayerCount) g.SetMaxRows(BuildUpLayerCount);
  return true;
}

bool LoadColourTable(platform::Grid& g, BuildUpFamily f) {
  const std::string path = BuildUpColourFile(f);
  if (!platform::FileExists(path)) return false;
  if (!g.LoadFromFile(path)) {
    ReportDamagedFile(path);
    return false;
  }
  return true;
}

bool IsBuildUpEntryFile(std::string_view name) {
  return name.size() > 4 && name.substr(name.size() - 3) == ".ss";
}

}  // namespace vovida
