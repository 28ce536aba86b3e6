// The member and special lists (`Form13.Holzauf2`): the rail lists of all walls, the dowel and
// shield-board lists, the frame of the steel, plate and weight lists, the rail take-off of one wall
// element, and their option handlers.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/member_frame.h"
#include "lists/list_grid.h"
#include "lists/list_window.h"
#include "lists/lists_state.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "platform/input_box.h"
#include "state/master_data.h"
#include "state/work_registers.h"

namespace vovida::forms {

namespace member_lists {

using platform::CellAlign;
using platform::CellType;

const std::string& T(int n) { return UiText[static_cast<size_t>(n)]; }

bool Is(const std::string& title, int text) { return title == T(text); }

// The titles the frame lays out itself (every other title is the rail take-off of one element).
bool FrameTitle(const std::string& title) {
  for (int n : {735, 2427, 2426, 4060, 4061, 4062, 759, 4059, 4063, 4064, 4984, 4998})
    if (Is(title, n)) return true;
  return title == "Gesamt kg" || title == "Raumzelle kg";
}

// The measured length of an element part: its edges projected on the part's direction.
double MeasuredLength(int32_t p) {
  const auto& t = ElementTable;
  const size_t i = static_cast<size_t>(p);
  const double a = t.Angle[i];
  const double ox = t.X1[i], oy = t.Y1[i];
  const double pts[3][2] = {{t.X2[i], t.Y2[i]}, {t.X1[i + 2], t.Y1[i + 2]}, {t.X2[i + 2], t.Y2[i + 2]}};
  double lo = 0, hi = 0;
  for (const auto& q : pts) {
    const double v = SinDeg(a) * (q[1] - oy) - CosDeg(a) * (q[0] - ox);
    lo = std::min(lo, v), hi = std::max(hi, v);
  }
  return std::max(0.0, hi - lo);
}

// One group of the rail lists of all walls.
struct RailEntry {
  double b = 0, h = 0, length = 0;
  int32_t type = 0, count = 0;
  double wall = 0, angle1 = 0, angle2 = 0;
  int32_t stored = 0, total = 0;
  std::string name;
};

std::string TypeName(int32_t type) {
  switch (type) {
    case 170: return T(146);
    case 70: return T(144);
    case 1070: return T(145);
    case 60: return T(28);
    case 90: return T(203);
    default: return std::string();
  }
}

// The end-cut angles of a source member (1000 = not determinable).
void EndAngles(int32_t s, double b, double& a1, double& a2) {
  MemberFrameArgs f;
  f.Row = s;
  WorkLong19 = WorkLong21 = 0;
  GetMemberFrame(f);
  const double WX = MemberFrame.WX, WY = MemberFrame.WY, WZ = MemberFrame.WZ;
  const auto along = [&](double x, double y, double z) { return x * WX + y * WY + z * WZ; };
  // The reference edge's corner at each end against the corner one width away.
  const double d1 = along(f.B0X - f.A0X, f.B0Y - f.A0Y, CutPoint.Y1 - f.A0Z);
  const double d2 = along(f.B1X - f.A1X, f.B1Y - f.A1Y, CutPoint.X1 - f.A1Z);
  a1 = WorkLong19 == 1 || b <= 0 ? 1000 : AtnDeg(d1 / b);
  a2 = WorkLong21 == 1 || b <= 0 ? 1000 : -AtnDeg(d2 / b);
  WorkLong19 = WorkLong21 = 0;
}

}  // namespace member_lists

using namespace member_lists;

void Form13::Holzauf2() {
  platform::Grid& g = Grid1;
  const std::string title = Caption();
  Text1.SetWidth(8205);
  Command1.SetVisible(false);
  chkFläche.SetVisible(false);
  chkHobeln.SetVisible(false);
  Check1.SetVisible(true);
  cmdP8.SetVisible(false);
  float roomCell = 0;
  if (title == "Raumzelle kg") {
    std::string answer = InputBoxEx("Raumzellennummer");
    roomCell = answer.empty() ? 0.0f : static_cast<float>(ReadLeadingNumber(NormalizeNumberText(answer)));
  }
  if (!FrameTitle(title)) {
    ElementRailTakeOff();
  } else {
    befehl2.SetVisible(false);
    Command2.SetVisible(false);
    Bezeichnung1.SetCaption("");
    Bezeichnung2.SetCaption("");
    Check1.SetCaption(title == "Gesamt kg" || title == "Raumzelle kg" ? "Nur lfm" : T(706));
    if (Is(title, 4998)) Check1.SetVisible(false);
    if (Is(title, 4063)) {
      Command2.SetCaption(T(4076));
      Command2.Move(5100, Command2.Top(), 1200, Command2.Height());
      Command2.SetVisible(true);
    }
    if (Is(title, 2426)) {
      Command1.SetVisible(true);
      Text1.SetWidth(3915);
    }
    StandardGridStyle(g);
    // Columns, widths and formats.
    const bool angles = Is(title, 2426), steel = Is(title, 4063), weights = title == "Gesamt kg" || title == "Raumzelle kg";
    const bool ohne = Is(title, 4064);
    const int32_t last = ohne ? 13 : (angles || steel || weights) ? 9 : 8;
    g.SetMaxCols(last);
    const double d101[9] = {0, 350, 1500, 650, 550, 600, 800, 900, 800};
    BaseColumnWidths.fill(0);
    BaseColumnWidths[0] = 4;
    for (int c = 1; c <= 8; ++c) BaseColumnWidths[static_cast<size_t>(c)] = d101[c] / 101;
    if (angles) BaseColumnWidths[4] = 500.0 / 117, BaseColumnWidths[8] = 650.0 / 117;
    if (steel) {
      const double w[10] = {4, 350, 1260, 550, 550, 500, 700, 700, 700, 800};
      for (int c = 1; c <= 9; ++c) BaseColumnWidths[static_cast<size_t>(c)] = w[c] / 101;
    }
    if (ohne) {
      const double w[14] = {4, 450.0 / 145, 1500.0 / 101, 500.0 / 145, 500.0 / 145, 500.0 / 145, 800.0 / 101, 800.0 / 145,
                            650.0 / 145, 350.0 / 145, 650.0 / 145, 350.0 / 145, 800.0 / 145, 800.0 / 145};
      for (int c = 1; c <= 13; ++c) BaseColumnWidths[static_cast<size_t>(c)] = w[c];
    }
    ApplyColumnWidths();
    const auto fmt = [&](int32_t c, CellType ty, int16_t dec) {
      g.Format(c, -1, c, -1, [&](platform::CellStyle& s) {
        s.type = ty, s.decimals = dec, s.align = ty == CellType::Edit ? CellAlign::Left : CellAlign::Right;
      });
    };
    fmt(1, CellType::Integer, 0);
    fmt(2, CellType::Edit, 0);
    fmt(3, CellType::Number, 1);
    fmt(4, CellType::Number, 1);
    fmt(5, CellType::Integer, 0);
    fmt(6, CellType::Number, 3);
    fmt(7, CellType::Number, 3);
    fmt(8, CellType::Number, steel ? 1 : 3);
    if (steel) fmt(9, CellType::Number, 1);
    if (angles) fmt(9, CellType::Edit, 0);
    if (ohne) {
      for (int32_t c : {8, 10, 12}) fmt(c, CellType::Number, 2);
      fmt(13, CellType::Number, 3);
      for (int32_t c : {9, 11}) fmt(c, CellType::Edit, 0);
    }
    // Row 0, column 0 and the header rows.
    const int32_t shown = weights ? 8 : last;
    g.SetText(0, 0, "-");
    for (int32_t c = 1; c <= shown; ++c) g.SetText(c, 0, "A-Z");
    for (int32_t r = 1; r <= 3; ++r) g.SetText(0, r, "-");
    g.SetText(0, 4, T(2400));
    for (int32_t r = 7; r <= g.MaxRows(); ++r) g.SetText(0, r, std::to_string(r - 6));
    g.Format(1, 1, shown, 1, [](platform::CellStyle& s) { s.back = platform::Rgb(255, 255, 190); });
    g.Format(3, 1, 5, 1, [](platform::CellStyle& s) { s.type = CellType::Edit; });
    g.Format(1, 1, 1, 1, [](platform::CellStyle& s) {
      s.type = CellType::Edit, s.fontSize = 20, s.overflow = true, s.align = CellAlign::General;
    });
    const std::string C = ReadProjectTexts()[0];
    std::string line;
    const auto withC = [&](const std::string& head) { return C.empty() ? head : head + " " + C; };
    if (Is(title, 4062)) line = withC(T(4066));
    else if (Is(title, 4061)) line = withC(T(4065));
    else if (Is(title, 4060)) line = withC(T(4060));
    else if (Is(title, 4059) || steel) line = withC(T(4059));
    else if (Is(title, 2427)) line = C.empty() ? T(2429) : T(2428) + C;
    else if (Is(title, 759)) line = C.empty() ? T(2431) : T(2430) + C;
    else if (Is(title, 735)) line = C.empty() ? T(2433) : T(2432) + C;
    else if (angles) line = C.empty() ? T(2435) : T(2434) + C;
    else if (ohne) line = withC(T(4064));
    else if (title == "Gesamt kg") line = C.empty() ? T(2431) : "Gesamtgewicht" + C;
    else if (title == "Raumzelle kg") line = C.empty() ? T(2431) : "Gewicht RZ " + NumberText(roomCell) + " " + C;
    else if (Is(title, 4984)) line = withC(T(4984));
    else if (Is(title, 4998)) line = withC(T(4998));
    g.SetText(1, 1, line);
    g.Format(1, 2, 7, 3, [](platform::CellStyle& s) { s.type = CellType::Edit, s.overflow = true, s.align = CellAlign::General; });
    g.SetText(1, 2, T(2403) + FirmName + "," + UserFirmTown);
    g.SetText(8, 2, ListDateText());
    g.SetText(1, 3, T(2405));
    g.SetText(5, 3, T(2404) + FirmText2);
    g.Format(1, 4, last, 4, [](platform::CellStyle& s) { s.type = CellType::Button; });
    const int heads[6] = {738, 739, 740, 741, 2419, 2420};
    for (int32_t c = 1; c <= 6; ++c) g.SetText(c, 4, T(heads[c - 1]));
    std::vector<std::string> more;
    if (steel) more = {T(2421), "kg/m", "kg"};
    else if (weights) more = {"kg/m", "kg"};
    else if (angles) more = {T(2436), T(2437), T(760)};
    else if (ohne) more = {T(4068), T(2436), T(4069), T(2437), T(4069), T(2421), T(2422)};
    else more = {T(2421), T(2422)};
    for (size_t k = 0; k < more.size(); ++k) g.SetText(7 + static_cast<int32_t>(k), 4, more[k]);
    g.SetRow(3);

    const double Q = SettingsMatrix(6, 26) == 2 ? 0.04 : 0.02;
    double totalLength = 0, totalVolume = 0;
    bool own = true;
    if (Is(title, 4998) || Is(title, 4984) || ohne || Is(title, 759) || Is(title, 4059) || weights || steel) {
      own = false;
      OpArg2 = title == "Raumzelle kg" ? roomCell : 0;
      if (Is(title, 4998)) OpCode = 7;
      else if (Is(title, 4984)) OpCode = 6;
      else if (ohne) OpCode = 1;
      else if (steel) OpCode = 2;
      else {
        OpCode = 3;
        OpArg1 = Is(title, 759) ? 0.0f : Is(title, 4059) ? 1.0f : 2.0f;
      }
      Holzauf8();
    } else if (Is(title, 4061)) {
      ShieldBoards(totalLength, totalVolume);
    } else if (!Is(title, 4062)) {
      if (!RailLists(title, Q, totalLength, totalVolume)) return;
    }
    if (own && !Is(title, 4062)) {
      char buf[40];
      std::snprintf(buf, sizeof buf, "%.3f ", totalLength);
      Bezeichnung1.SetCaption(buf);
      std::snprintf(buf, sizeof buf, "%.3f ", totalVolume);
      Bezeichnung2.SetCaption(buf);
    }
    // The sum row.
    const int32_t s = g.Row() + 1;
    if (s > g.MaxRows()) g.SetMaxRows(s + 1);
    g.SetText(0, s, T(757));
    g.Format(1, s, 6, s, [](platform::CellStyle& st) { st.type = CellType::StaticText; });
    g.Format(1, s, steel ? 9 : 8, s, [](platform::CellStyle& st) { st.back = platform::Rgb(192, 192, 192); });
    if (ohne) {
      g.Format(9, s, 13, s, [](platform::CellStyle& st) { st.type = CellType::StaticText, st.back = platform::Rgb(192, 192, 192); });
    }
    if (!angles) {
      nummern();
    } else {
      g.SetBackColor(9, s, platform::Rgb(192, 192, 192));
      for (int32_t r = 5; r < s; ++r) g.SetText(0, r, TakePositionNumbers == 1 ? std::to_string(r - 4) : g.Text(1, r));
    }
  }
  g.SetEditEnterAction(platform::GridEnterNextCell);
  SaveUndoCopy();
}

// The shield boards of the floor plan (kind 173), one row per size.
void Form13::ShieldBoards(double& totalLength, double& totalVolume) {
  platform::Grid& g = Grid1;
  const auto& t = ElementTable;
  g.SetRow(4);
  std::vector<int32_t> boards;
  int32_t m = OverlayTable.MemberChainHead[2];
  for (int64_t steps = 0; t.IsRef(m) && steps <= t.Capacity; ++steps) {
    const size_t i = static_cast<size_t>(m);
    if (m > 3 && t.Kind[i] == 173 && IsLiveState(t.State[i]) && t.IsRef(static_cast<int64_t>(m) + 1) && t.Kind[i + 1] == -1)
      boards.push_back(m);
    if (m == OverlayTable.MemberChainTail[2]) break;
    m = t.Link[i];
  }
  for (int32_t b : boards) {
    const size_t i = static_cast<size_t>(b);
    const double w = t.Z1[i - 2], h = t.Z2[i - 2], L = t.Z1[i - 3];
    std::string name = T(3961);
    if (chkFläche.Value() == 1) {
      const int32_t o = t.Owner[i];
      name += T(2425) + std::to_string(t.IsRef(o) ? t.Param[static_cast<size_t>(o)] : 0) + ")";
    }
    const double hCm = VbRound(h * 1000) / 10;
    bool matched = false;
    for (int32_t r = 5; r <= g.Row() && g.Row() > 4; ++r) {
      if (!CellFilled(g, 6, r) || std::fabs(L - CellNumber(g, 6, r)) >= 0.01 || std::fabs(100 * w - CellNumber(g, 3, r)) >= 0.002 ||
          std::fabs(hCm - CellNumber(g, 4, r)) >= 0.002 || g.Text(2, r) != name)
        continue;
      g.SetNumber(5, r, CellNumber(g, 5, r) + 1);
      g.SetNumber(6, r, L);
      matched = true;
    }
    if (!matched) {
      if (g.MaxRows() - 5 < g.Row()) g.SetMaxRows(g.MaxRows() + 10);
      const int32_t r = g.Row() + 1;
      g.SetRow(r);
      const std::string R = std::to_string(r);
      g.SetNumber(1, r, r - 4);
      g.SetText(2, r, name);
      g.SetNumber(3, r, 100 * w);
      g.SetNumber(4, r, 100 * h);
      g.SetText(5, r, "1");
      g.SetNumber(6, r, L);
      g.SetFormula(7, r, "E" + R + "*F" + R);
      g.SetFormula(8, r, "C" + R + "*D" + R + "*E" + R + "*F" + R + "/10000");
    }
    totalLength += L;
    totalVolume += w * h * L;
  }
}

// The rail and dowel lists of all walls; false when no wall is registered (the build ends there).
bool Form13::RailLists(const std::string& title, double Q, double& totalLength, double& totalVolume) {
  platform::Grid& g = Grid1;
  auto& t = ElementTable;
  const bool angles = Is(title, 2426), equal = Is(title, 735), metres = Is(title, 2427), dowels = Is(title, 4060);
  if (OverlayTable.LineChainLast[1] == 0) return false;
  const bool railsOnly = Check1.Value() == 1;
  std::vector<RailEntry> entries;
  ListRowsCollected = 0;
  int32_t w = OverlayTable.LineChainLast[1];
  for (int64_t steps = 0; t.IsRef(w) && steps <= t.Capacity; ++steps) {
    const size_t wi = static_cast<size_t>(w);
    if (IsLiveState(t.State[wi]) && t.Kind[wi] == 246 && t.IsRef(static_cast<int64_t>(w) + 5) && t.Kind[wi + 1] == 232) {
      const int32_t ov = static_cast<int32_t>(t.Z1[wi]);
      if (OverlayTableColumns::IsOverlay(ov) && OverlayTable.MemberChainTail[static_cast<size_t>(ov)] > 0) {
        const int32_t tail = OverlayTable.MemberChainTail[static_cast<size_t>(ov)];
        // The element's span (the list of equal rails leaves pieces as long as it out).
        double span = t.IsRef(static_cast<int64_t>(tail) + 1) ? t.X1[static_cast<size_t>(tail) + 1] - t.X1[static_cast<size_t>(tail)] : 0;
        const double c = t.Angle[wi + 2];
        const double wallLength = std::fabs(CosDeg(c) * (t.Y2[wi + 5] - t.Y1[wi + 5]) + SinDeg(c) * (t.X2[wi + 5] - t.X1[wi + 5]));
        WallNumber = 0;
        if (std::fabs(wallLength - std::fabs(span)) < 0.01) {
          int32_t k = OverlayTable.MemberChainHead[static_cast<size_t>(ov)];
          for (int64_t s2 = 0; t.IsRef(k) && s2 <= t.Capacity; ++s2) {
            if (t.Kind[static_cast<size_t>(k)] == 150 && k > 1) {
              span = t.X2[static_cast<size_t>(k) - 1] - t.X1[static_cast<size_t>(k)];
              WallNumber = k;
              break;
            }
            if (k == tail) break;
            k = t.Link[static_cast<size_t>(k)];
          }
        }
        const double wallNo = angles ? t.Z1[static_cast<size_t>(tail) + 11] : dowels ? t.Z1[wi + 1] : 0;
        int32_t p = OverlayTable.MemberChainHead[static_cast<size_t>(ov)];
        for (int64_t s2 = 0; t.IsRef(p) && s2 <= t.Capacity; ++s2) {
          const size_t pi = static_cast<size_t>(p);
          const int32_t part = t.Param[pi];
          const bool live = IsLiveState(t.State[pi]) && t.Kind[pi] == 145 && t.IsRef(static_cast<int64_t>(p) + 3);
          const bool typeOk = dowels ? (part == 178 || part == 168) : (part == 170 || (!railsOnly && (part == 90 || part == 60 || part == 70)));
          const bool headOk = !(angles || metres) || t.Kind[pi + 1] == 146;
          if (live && typeOk && headOk) {
            const int32_t s = t.Owner[pi + 1];
            const int32_t sk = s > 3 && t.IsRef(s) ? t.Kind[static_cast<size_t>(s)] : 0;
            const bool source = s > 3 && (sk == 171 || sk == 170 || sk == 60 || sk == 90 || sk == 70 || (dowels && sk == 172)) &&
                                (!angles || IsLiveState(t.State[static_cast<size_t>(s)]));
            double b = 0, h = 0, stored = 0;
            int32_t type = part;
            if (source) {
              const size_t si = static_cast<size_t>(s);
              h = t.Z1[si - 2], b = t.Z2[si - 2], stored = t.Z1[si - 3];
              if (t.Owner[si - 2] == 70) type += 1000;
            }
            if (dowels) b = h = 0.03;
            if (equal && b > h) std::swap(b, h);
            const double minimum = angles ? 0.0001 : 0.001;
            bool take = source && b > minimum && h > minimum && (b > Q || h > Q);
            double length = stored;
            if (take) {
              if (angles) {
                take = stored > 0;
              } else if (equal) {
                const double measured = MeasuredLength(p);
                const double a = t.Angle[pi];
                const bool square = (std::fabs(a - 90) < 0.001 && std::fabs(t.Y1[pi] - t.Y1[pi + 2]) < 0.001 &&
                                     std::fabs(t.Y2[pi] - t.Y2[pi + 2]) < 0.001) ||
                                    (std::fabs(a) < 0.001 && std::fabs(t.X1[pi] - t.X1[pi + 2]) < 0.001 &&
                                     std::fabs(t.X2[pi] - t.X2[pi + 2]) < 0.001);
                take = square && (stored <= 0 || std::fabs(measured - stored) <= 0.002) && std::fabs(measured - std::fabs(span)) > 0.01;
                length = measured;
              } else if (length <= 0) {
                length = MeasuredLength(p);
              }
            }
            if (take) {
              RailEntry e;
              e.b = b, e.h = h, e.length = length, e.type = type, e.count = 1, e.wall = wallNo;
              if (angles) EndAngles(s, b, e.angle1, e.angle2), e.stored = static_cast<int32_t>(t.Z1[static_cast<size_t>(s) - 4]);
              if (dowels) e.name = T(4070) + T(4071) + NumberText(wallNo) + " )";
              const auto sameSection = [&](const RailEntry& x) {
                return (std::fabs(x.b - b) < 0.001 && std::fabs(x.h - h) < 0.001) || (std::fabs(x.b - h) < 0.001 && std::fabs(x.h - b) < 0.001);
              };
              int32_t into = 0, twin = 0;
              for (size_t k = 0; k < entries.size(); ++k) {
                RailEntry& x = entries[k];
                if (x.type != type || !sameSection(x)) continue;
                if (metres) {
                  x.length += length;
                  into = static_cast<int32_t>(k) + 1;
                  break;
                }
                if (std::fabs(x.length - length) >= 0.001) continue;
                if (angles && (std::fabs(x.wall - wallNo) >= 0.001 || std::fabs(x.angle1 - e.angle1) >= 0.1 ||
                               std::fabs(x.angle2 - e.angle2) >= 0.1))
                  continue;
                if (dowels && (k + 1 >= 9999 || x.name != e.name)) continue;
                ++x.count;
                into = static_cast<int32_t>(k) + 1;
                break;
              }
              if (angles) {
                for (size_t k = 0; k < entries.size(); ++k) {
                  RailEntry& x = entries[k];
                  if (x.type == type && sameSection(x) && std::fabs(x.length - length) < 0.001 &&
                      std::fabs(x.angle1 - e.angle1) < 0.1 && std::fabs(x.angle2 - e.angle2) < 0.1 && x.total > 0) {
                    ++x.total;
                    twin = static_cast<int32_t>(k) + 1;
                    break;
                  }
                }
              }
              if (into == 0) {
                e.total = twin == 0 ? 1 : -twin;
                if (dowels && entries.size() + 1 >= 500) e.name.clear();
                entries.push_back(e);
                into = static_cast<int32_t>(entries.size());
                ListRowsCollected = 1;
              }
              // Group numbers handed to the members' position labels.
              if (angles && WorkLong15 == 1514) {
                const int32_t k = static_cast<int32_t>(t.Z2[pi + 3]);
                if (k > 0 && t.IsRef(static_cast<int64_t>(k) + 2) && t.Kind[static_cast<size_t>(k)] == 255 &&
                    t.Kind[static_cast<size_t>(k) + 1] == 248 && t.Kind[static_cast<size_t>(k) + 2] == 247) {
                  UndoSaveRecord(k);
                  t.Z1[static_cast<size_t>(k)] = static_cast<float>(into);
                  t.State[static_cast<size_t>(k)] = 1;
                  UndoSaveRecord(s - 4);
                  t.Z1[static_cast<size_t>(s) - 4] = static_cast<float>(into);
                }
              }
            }
          }
          if (p == tail) break;
          p = t.Link[pi];
        }
      }
    }
    if (w == OverlayTable.LineChainFirst[1]) break;
    w = t.Link[wi];
  }
  // Output.
  g.SetRow(4);
  if (ListRowsCollected != 1) return true;
  for (size_t k = 0; k < entries.size(); ++k) {
    const RailEntry& e = entries[k];
    if (equal && e.count < 2) continue;
    if (g.MaxRows() - 5 < g.Row()) g.SetMaxRows(g.MaxRows() + 10);
    const int32_t r = g.Row() + 1;
    g.SetRow(r);
    const std::string R = std::to_string(r);
    g.SetNumber(1, r, angles && TakePositionNumbers == 1 && e.stored >= 0 ? e.stored : r - 4);
    g.SetText(2, r, dowels ? e.name : angles ? TypeName(e.type) + T(2438) + NumberText(e.wall) : TypeName(e.type));
    g.SetNumber(3, r, 100 * e.b);
    g.SetNumber(4, r, 100 * e.h);
    g.SetNumber(5, r, e.count);
    g.SetNumber(6, r, e.length);
    if (angles) {
      for (int c = 0; c < 2; ++c) {
        const double a = c == 0 ? e.angle1 : e.angle2;
        if (a == 1000) {
          g.SetCellType(7 + c, r, CellType::Edit);
          g.SetText(7 + c, r, "        ? ");
        } else {
          g.SetNumber(7 + c, r, a);
        }
      }
      g.SetText(9, r, e.total > 0 ? std::to_string(e.total) + " " : T(761) + std::to_string(-e.total) + " ");
    } else {
      g.SetFormula(7, r, "E" + R + "*F" + R);
      g.SetFormula(8, r, "C" + R + "*D" + R + "*E" + R + "*F" + R + "/10000");
    }
    totalLength += e.count * e.length;
    totalVolume += e.count * e.length * e.b * e.h;
  }
  return true;
}

// The rail take-off of the wall element shown in the current drawing window.
void Form13::ElementRailTakeOff() {
  platform::Grid& g = Grid1;
  auto& t = ElementTable;
  const int32_t ov = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(ov)) return;
  const int32_t e = OverlayTable.MemberChainTail[static_cast<size_t>(ov)];
  if (!t.IsRef(static_cast<int64_t>(e) + 11) || t.Z2[static_cast<size_t>(e)] != 3) {
    befehl2.SetVisible(true);
    return;
  }
  const bool mm = SettingsMatrix(6, 26) == 1;
  StandardGridStyle(g);
  g.SetMaxCols(9);
  const double widths[10] = {4, 3, 15, 6.5, 5.5, 6, 8, 9, 8, 0};
  for (int32_t c = 0; c <= 9; ++c) g.SetColWidth(c, widths[c]);
  const auto fmt = [&](int32_t c, CellType ty, int16_t dec) {
    g.Format(c, -1, c, -1, [&](platform::CellStyle& s) {
      s.type = ty, s.decimals = dec, s.align = ty == CellType::Edit ? CellAlign::Left : CellAlign::Right;
    });
  };
  fmt(1, CellType::Integer, 0);
  fmt(2, CellType::Edit, 0);
  fmt(3, mm ? CellType::Integer : CellType::Number, 1);
  fmt(4, mm ? CellType::Integer : CellType::Number, 1);
  fmt(5, CellType::Integer, 0);
  fmt(6, mm ? CellType::Integer : CellType::Number, 3);
  fmt(7, mm ? CellType::Integer : CellType::Number, 3);
  fmt(8, CellType::Number, 3);
  g.SetText(0, 0, "-");
  for (int32_t c = 1; c <= 8; ++c) g.SetText(c, 0, "A-Z");
  for (int32_t r = 1; r <= 3; ++r) g.SetText(0, r, "-");
  g.SetText(0, 4, T(2400));
  g.Format(1, 1, 8, 1, [](platform::CellStyle& s) { s.back = platform::Rgb(255, 255, 190); });
  g.Format(1, 1, 1, 1, [](platform::CellStyle& s) { s.type = CellType::Edit, s.fontSize = 20, s.overflow = true, s.align = CellAlign::General; });
  const std::string C = ReadProjectTexts()[0];
  const double n = t.Z1[static_cast<size_t>(e) + 11];
  std::string line;
  if (!mm) {
    line = T(2439) + T(2530) + NumberText(n) + (C.empty() ? std::string() : T(3455) + C);
  } else if (RailListExportActive == 1 && !PrintDrawingName.empty()) {
    line = C.empty() ? PrintDrawingName : C + " " + PrintDrawingName;
  } else {
    const int64_t number = static_cast<int64_t>(n), m = number % 1000000;
    const std::string code = (number > 999999 ? "BA." + std::to_string(number / 1000000) + "-RM." : "  RM.") + std::to_string(m / 1000) +
                             "-" + std::to_string((m % 1000) / 10) + "." + std::to_string(m % 10);
    line = C + code;
  }
  g.SetText(1, 1, line);
  g.Format(1, 2, 7, 3, [](platform::CellStyle& s) { s.type = CellType::Edit, s.overflow = true, s.align = CellAlign::General; });
  g.SetText(1, 2, T(2403) + FirmName + "," + UserFirmTown);
  g.SetText(8, 2, ListDateText());
  g.SetText(1, 3, T(2405));
  g.SetText(5, 3, T(2404) + FirmText2);
  g.Format(1, 4, 8, 4, [](platform::CellStyle& s) { s.type = CellType::Button; });
  const std::vector<std::string> heads =
      mm ? std::vector<std::string>{T(738), T(739), "b(mm)/", "h(mm)", T(2419), "L(mm)", "lfmm", T(2422)}
         : std::vector<std::string>{T(738), T(739), T(740), T(741), T(2419), T(2420), T(2421), T(2422)};
  for (int32_t c = 1; c <= 8; ++c) g.SetText(c, 4, heads[static_cast<size_t>(c - 1)]);
  if (OverlayTable.LineChainLast[1] == 0) return;

  const double Q = SettingsMatrix(6, 26) == 2 ? 0.04 : mm ? 0.019 : 0.02;
  double totalLength = 0, totalVolume = 0;
  g.SetRow(4);
  for (int pass = 0; pass < 2; ++pass) {
    int32_t p = OverlayTable.MemberChainHead[static_cast<size_t>(ov)];
    for (int64_t steps = 0; t.IsRef(p) && steps <= t.Capacity; ++steps) {
      const size_t pi = static_cast<size_t>(p);
      const int32_t part = t.Param[pi];
      const bool want = pass == 0 ? part == 170 : (part == 70 || part == 90 || part == 60);
      if (IsLiveState(t.State[pi]) && t.Kind[pi] == 145 && want && t.IsRef(static_cast<int64_t>(p) + 3)) {
        const int32_t s = t.Owner[pi + 1];
        const int32_t sk = s > 3 && t.IsRef(s) ? t.Kind[static_cast<size_t>(s)] : 0;
        const bool source = pass == 0 ? (sk == 170 || sk == 171) : (sk == 70 || sk == 60 || sk == 90);
        double L = 0, h = 0, b = 0;
        const int32_t group = VbRoundInt32(t.Z1[pi + 3]);
        if (source) {
          const size_t si = static_cast<size_t>(s);
          L = t.Z1[si - 3], h = t.Z1[si - 2], b = t.Z2[si - 2];
          if (mm && pass == 0 && h > b) std::swap(b, h);
        }
        if (source && b > 0.001 && h > 0.001 && (b > Q || h > Q)) {
          if (L == 0) L = MeasuredLength(p);
          const int32_t k = static_cast<int32_t>(t.Z2[pi + 3]);
          const bool label = k > 1 && t.IsRef(static_cast<int64_t>(k) + 2) && t.Kind[static_cast<size_t>(k)] == 255 &&
                             t.Kind[static_cast<size_t>(k) + 1] == 248 && t.Kind[static_cast<size_t>(k) + 2] == 247 &&
                             t.Z1[static_cast<size_t>(k)] > 0;
          int source2 = 0;
          if (label) source2 = 1;
          else if (pass == 0 && TakePositionNumbers == 1 && s > 4 && t.Z1[static_cast<size_t>(s) - 4] > 0.9f) source2 = 2;
          const int32_t labelNumber = label ? VbRoundInt32(t.Z1[static_cast<size_t>(k)]) : 0;
          std::string name;
          if (pass == 0) name = T(146);
          else name = sk == 60 ? T(28) : sk == 90 ? T(203) : t.Owner[static_cast<size_t>(s) - 2] == 70 ? T(145) : T(144);
          const double hShown = mm ? VbRound(h * 1000) : VbRound(h * 1000) / 10;
          int32_t match = 0;
          for (int32_t r = 5; r <= g.Row() && g.Row() >= 5; ++r) {
            if (!CellFilled(g, 6, r)) continue;
            const bool sizes = mm ? std::fabs(L - CellNumber(g, 6, r) / 1000) < 0.0011 && std::fabs(1000 * b - CellNumber(g, 3, r)) < 0.002 &&
                                        std::fabs(hShown - CellNumber(g, 4, r)) < 0.002
                                  : std::fabs(L - CellNumber(g, 6, r)) < 0.0011 && std::fabs(100 * b - CellNumber(g, 3, r)) < 0.002 &&
                                        std::fabs(hShown - CellNumber(g, 4, r)) < 0.002;
            if (!sizes) continue;
            if (pass == 0 && !mm && VbRoundInt32(CellNumber(g, 9, r)) != group) continue;
            if (pass == 1 && g.Text(2, r) != name) continue;
            if (source2 != 0 && VbRoundInt32(CellNumber(g, 1, r)) != labelNumber) continue;
            match = r;
            break;
          }
          if (match) {
            g.SetNumber(5, match, CellNumber(g, 5, match) + 1);
            t.Param[pi + 3] = match - 4;
            if (!mm) g.SetNumber(6, match, L);
          } else {
            if (g.MaxRows() - 5 < g.Row()) g.SetMaxRows(g.MaxRows() + 10);
            const int32_t r = g.Row() + 1;
            g.SetRow(r);
            const std::string R = std::to_string(r);
            if (source2 == 0) {
              g.SetNumber(1, r, r - 4);
              t.Param[pi + 3] = r - 4;
            } else {
              g.SetNumber(1, r, source2 == 2 ? VbRound(t.Z1[static_cast<size_t>(s) - 4]) : labelNumber);
            }
            g.SetText(2, r, name);
            g.SetNumber(3, r, mm ? VbRound(b * 1000) : 100 * b);
            g.SetNumber(4, r, mm ? VbRound(h * 1000) : 100 * h);
            g.SetText(5, r, "1");
            g.SetNumber(6, r, mm ? VbRound(L * 1000) : L);
            g.SetFormula(7, r, "E" + R + "*F" + R);
            g.SetFormula(8, r, "C" + R + "*D" + R + "*E" + R + "*F" + R + (mm ? "/1000000000" : "/10000"));
            if (pass == 0 && !mm) g.SetNumber(9, r, group);
            ListRowsCollected = 1;
          }
          totalLength += L;
          totalVolume += b * h * L;
        }
      }
      if (p == OverlayTable.MemberChainTail[static_cast<size_t>(ov)]) break;
      p = t.Link[pi];
    }
  }
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.3f ", totalLength);
  Bezeichnung1.SetCaption(buf);
  std::snprintf(buf, sizeof buf, "%.3f ", totalVolume);
  Bezeichnung2.SetCaption(buf);
  const int32_t s = g.Row() + 1;
  if (s > g.MaxRows()) g.SetMaxRows(s + 1);
  g.SetText(0, s, T(757));
  g.Format(1, s, 6, s, [](platform::CellStyle& st) { st.type = CellType::StaticText; });
  g.Format(1, s, 8, s, [](platform::CellStyle& st) { st.back = platform::Rgb(192, 192, 192); });
  nummern();
}

// ---- option handlers ---------------------------------------------------------------------------

void Form13::Combo1_Click() {
  ClearGrid();
  const std::string title = Caption();
  if (title == T(796)) {
    Holzauf5();
  } else if (title == "Varnonenliste") {
    Holzauf6();
  } else {
    SetCaption(Combo1.Text());
    Holzauf2();
  }
}

void Form13::Check1_Click() {
  if (Check1.Caption() != "Mit Skizzen") {
    ClearGrid();
    if (WorkLong15 == 4711) return;
    ClearGrid();
    Holzauf2();
    return;
  }
  ClearGrid();
  if (WorkLong15 == 4711) return;
  ClearGrid();
  Bezeichnung1.SetCaption("");
  Bezeichnung2.SetCaption("");
  Holzauf5();
}

void Form13::Command1_Click() {
  WorkLong15 = 1514;
  ClearGrid();
  Text1.SetText(Combo1.Text());
  Holzauf2();
  WorkLong15 = 0;
}

}  // namespace vovida::forms
