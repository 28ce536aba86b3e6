#include "geometry/create_member.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/dimension_ops.h"
#include "geometry/cut_planes.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_block.h"
#include "geometry/member_frame.h"
#include "geometry/member_overlap.h"
#include "geometry/member_parts.h"
#include "geometry/vector3.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/library_files.h"
#include "base/param_block.h"
#include "geometry/profile_outline.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "base/text.h"
#include "model/text_records.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "state/work_registers.h"
#include "state/command_state.h"
#include "geometry/upcalls.h"

namespace vovida {

int32_t NotBuiltMarker() { return ElementTable.Capacity - 3; }

namespace create_member_detail {

enum class Mode { Space, Plan, Vertical };

struct Pt {
  double x = 0, y = 0, z = 0;
};

// The plan direction brought into (-89.999, 90] by steps of 180.
double Fold(double a) {
  while (a > 90) a -= 180;
  while (a < -89.999) a += 180;
  return a;
}

// ---- section-profile block ----------------------------------------------------------------------

std::string ProfileName() {
  if (LibraryEntryLoaded != 1 || CurrentLibraryEntry < 1 || CurrentLibraryEntry > 49) return {};
  const std::string& path = LibraryEntryPath[static_cast<size_t>(CurrentLibraryEntry)];
  if (path.empty()) return {};
  const std::u32string cps = TextToCodePoints(path);
  const int64_t len = static_cast<int64_t>(cps.size());
  int64_t slash = -1;
  for (int64_t i = len - 5; i >= 0; --i) {
    if (cps[static_cast<size_t>(i)] == U'\\') {
      slash = i;
      break;
    }
  }
  const int64_t from = slash + 1, to = len - 4;
  if (to <= from) return {};
  return TextLeft(CodePointsToText(cps.substr(static_cast<size_t>(from), static_cast<size_t>(to - from))), 18);
}

// The outline point of entry k as the block stores it.
void ProfilePoint(int32_t k, float& x, float& y) {
  const float px = ProfileOutline.X[static_cast<size_t>(k)], py = ProfileOutline.Y[static_cast<size_t>(k)];
  x = PlanMode == 20 ? py : px;
  y = PlanMode == 20 ? px : py;
}

// Point j (0..2) of a block row.
void BlockRowPoint(int32_t r, int j, float& x, float& y) {
  const auto& t = ElementTable;
  if (j == 0) x = t.X1[r], y = t.Y1[r];
  if (j == 1) x = t.X2[r], y = t.Y2[r];
  if (j == 2) x = t.Z1[r], y = t.Z2[r];
}

bool BlockMatches(int32_t head, int32_t count, int32_t owner, const std::string& name) {
  const auto& t = ElementTable;
  if (t.State[head] != StateDeleted || t.Kind[head] != MemberRowKind::ProfileHead) return false;
  if (t.Angle[head] != static_cast<float>(count) || t.Owner[head] != owner) return false;
  const int32_t before = head - 1;
  if (t.IsRef(before) && t.Kind[before] == MemberRowKind::SpareText && t.State[before] == StateDeleted) {
    const std::string text = DecodeTextRecord(before);
    if (!text.empty() && text != name) return false;
  }
  int32_t r = head;
  int j = 0;
  for (int32_t k = 1; k <= count; ++k) {
    if (j == 3) {
      ++r;
      j = 0;
      if (!t.IsRow(r) || t.Kind[r] != MemberRowKind::ProfilePoints) return false;
    }
    float x = 0, y = 0, sx = 0, sy = 0;
    ProfilePoint(k, x, y);
    BlockRowPoint(r, j++, sx, sy);
    if (std::fabs(x - sx) > 0.0001 || std::fabs(y - sy) > 0.0001) return false;
  }
  return true;
}

// Finds the block of the active profile in the floor plan's drawing chain or writes a new one.
void EnsureProfileBlock() {
  auto& t = ElementTable;
  const int32_t count = std::min<int32_t>(ProfileOutlineCount, ProfileOutlineSlots - 3);
  const double extra = std::clamp<double>(ProfileOutline.X[static_cast<size_t>(count) + 2], 0.0, 2000.0);
  const int32_t owner = static_cast<int32_t>(VbRound(100 * extra));
  const std::string name = ProfileName();
  int32_t found = 0;
  WalkChain(OverlayTable.LineChainLast[2], OverlayTable.LineChainFirst[2], [&](int32_t r) {
    if (BlockMatches(r, count, owner, name)) {
      found = r;
      return false;
    }
    return true;
  });
  if (found != 0) {
    ProfileBlockHead = found;
    return;
  }
  const int32_t savedOverlay = CurrentOverlay;
  CurrentOverlay = 2;
  MemberCreatedFlag = 1;
  AddTextRecord(name, 0, 0, 0, 0, 0);
  t.State[t.Count] = StateDeleted;
  int32_t k = 1;
  bool head = true;
  while (k <= count || head) {
    MemberCreatedFlag = 1;
    AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, head ? MemberRowKind::ProfileHead : MemberRowKind::ProfilePoints, 1);
    const int32_t r = t.Count;
    t.X1[r] = t.Y1[r] = t.X2[r] = t.Y2[r] = t.Z1[r] = t.Z2[r] = 0;
    t.SubCode[r] = t.Code[r] = t.Ref[r] = 0;
    int32_t held = 0;
    for (int j = 0; j < 3 && k <= count; ++j, ++k, ++held) {
      float x = 0, y = 0;
      ProfilePoint(k, x, y);
      if (j == 0) t.X1[r] = x, t.Y1[r] = y;
      if (j == 1) t.X2[r] = x, t.Y2[r] = y;
      if (j == 2) t.Z1[r] = x, t.Z2[r] = y;
    }
    t.Param[r] = held;
    t.Owner[r] = head ? owner : 0;
    t.Angle[r] = head ? static_cast<float>(count) : 0.0f;
    t.State[r] = StateDeleted;
    if (head) ProfileBlockHead = r;
    head = false;
  }
  CurrentOverlay = savedOverlay;
}

// ---- rows ----------------------------------------------------------------------------------------

// Appends a drawing row of the block and hides it.
int32_t AppendHidden(float z1, float z2, float x1, float y1, float x2, float y2, float angle, float style,
                     int32_t kind) {
  return AppendHiddenLabelRow(z1, z2, x1, y1, x2, y2, angle, style, kind);
}

// A spare row: every numeric column 0, hidden.
int32_t AppendSpare(int32_t kind) {
  auto& t = ElementTable;
  const int32_t r = AppendHidden(0, 0, 0, 0, 0, 0, 0, 0, kind);
  t.X1[r] = t.Y1[r] = t.Z1[r] = t.X2[r] = t.Y2[r] = t.Z2[r] = t.Angle[r] = 0;
  t.Param[r] = t.Owner[r] = t.SubCode[r] = t.Code[r] = t.Ref[r] = 0;
  return r;
}

// The four spare rows n - 9 to n - 6 of a plan or vertical member; returns the spare text row.
int32_t AppendPlanSpares() {
  const int32_t spareText = AppendSpare(MemberRowKind::SpareText);
  for (int i = 0; i < 3; ++i) AppendSpare(MemberRowKind::Spare);
  return spareText;
}

// Appends a member row through the edit-step append with the heights of its two points; Param
// takes the reversal flag of the append.
int32_t AppendMemberRow(const Pt& p, const Pt& q, int32_t kind, int32_t code, int32_t stepCode) {
  auto& t = ElementTable;
  RowPointsSwapped = 0;
  MemberLengthA = static_cast<float>(p.z);
  MemberLengthB = static_cast<float>(q.z);
  EditStepOps(p.x, p.y, q.x, q.y, code, kind, 0, stepCode);
  const int32_t r = t.Count;
  t.Param[r] = RowPointsSwapped;
  return r;
}

// The seven edge rows k = 1..7 from the corner pairs; the last (and a row given in ridgeRow) with
// edit-step code -1.
void AppendEdgeRows(const Pt (&from)[8], const Pt (&to)[8], int32_t code, int32_t refRow, int32_t ridgeRow,
                    bool show) {
  auto& t = ElementTable;
  for (int32_t k = 1; k <= 7; ++k) {
    const int32_t stepCode = (k == 7 || k == ridgeRow) ? -1 : 0;
    const int32_t r = AppendMemberRow(from[k], to[k], -k, code, stepCode);
    t.Kind[r] = -k;
    t.Owner[r] = k == 1 ? refRow : 0;
    if (show) t.State[r] = StateShown;
  }
}

// Label settings of a category: the cells that show the distance, length and section labels and
// the colour cell with its default.
struct LabelCells {
  int distance = 0, length = 0, section = 0, colourRow = 0, column = 0, fallback = 2;
};

bool CategoryCells(int32_t category, bool girder, LabelCells& c) {
  switch (category) {
    case 10: c = {1, 2, 3, 8, 3, 3}; return true;
    case 20: case 30: case 50: c = {1, 2, 3, 5, 8, 2}; return true;
    case 40: c = {1, 2, 3, 6, 4, 2}; return true;
    case 60: c = {1, 2, 3, 10, 7, 2}; return true;
    case 70:
      c = girder ? LabelCells{1, 2, 3, 5, 6, 2} : LabelCells{1, 2, 3, 7, 5, 2};
      return true;
    default: return false;
  }
}

// What the label rows of one creation need.
struct LabelInput {
  Mode mode = Mode::Plan;
  double direction = 0;               // the folded plan direction
  double centreX = 0, centreY = 0;    // model x, y
  double labelX = 0, labelY = 0;      // row n - 4
  bool anchorAtCentre = true;         // row n - 5 holds the centre (not in 3D mode)
  double length = 0, startOffset = 0;
  bool storeOffset = true;            // plan and vertical modes
  double p2x = 0, p2y = 0;            // model x, y of P2
  double nearX[2] = {}, nearY[2] = {};  // the two candidate points of the distance label
  bool lookUpZeroPoint = false;       // the face's own zero point applies
};

struct LabelRows {
  int32_t anchor = 0, position = 0, length = 0, section = 0, distance = 0;
};

// Members of categories 10, 20, 30 and 50 built for an element (CurrentRefRecord) measure their
// distance label from the element's own zero point.
bool LooksUpOwnZeroPoint(int32_t category) {
  return (category == 10 || category == 20 || category == 30 || category == 50) && CurrentRefRecord > 0;
}

void ZeroPoint(bool lookUp, double& rx, double& ry) {
  const float savedCode = OpCode, saved1 = OpArg1, saved2 = OpArg2;
  up::DimensionZeroPoint(CurrentRefRecord, lookUp, rx, ry);
  OpCode = savedCode, OpArg1 = saved1, OpArg2 = saved2;
}

// Appends rows n - 5 to n - 1 with their visibility and colour; code is replaced by the colour.
LabelRows AppendLabelRows(const LabelInput& in, int32_t category, int32_t& code, float height, float width) {
  auto& t = ElementTable;
  auto f = [](double v) { return static_cast<float>(v); };
  const float angle = f(in.direction);
  LabelRows rows;
  rows.anchor = AppendHidden(0, 0, in.anchorAtCentre ? f(in.centreX) : 0.0f,
                             in.anchorAtCentre ? f(-in.centreY) : 0.0f, 0, 0, in.anchorAtCentre ? angle : 0.0f,
                             0, MemberRowKind::LabelAnchor);
  t.SubCode[rows.anchor] = 0;
  t.Param[rows.anchor] = 0;
  t.Owner[rows.anchor] = 0;
  rows.position = AppendHidden(0, 0, f(in.labelX), f(-in.labelY), 0, 0, angle, static_cast<float>(code),
                               MemberRowKind::LabelPosition);
  if (in.storeOffset) {
    t.Param[rows.position] = in.startOffset <= -32 ? -320000 : VbRoundInt32(10000 * in.startOffset);
  }
  rows.length = AppendHidden(f(in.mode == Mode::Space ? 0.0 : in.length), 0, f(in.centreX), f(-in.centreY), 0,
                             in.mode == Mode::Space ? f(in.p2y) : 0.0f, angle, static_cast<float>(code),
                             MemberRowKind::LengthLabel);
  t.Owner[rows.length] = 0;
  rows.section = AppendHidden(width, height, f(in.centreX), f(-in.centreY), 0, 0, angle, static_cast<float>(code),
                              MemberRowKind::SectionLabel);
  t.Owner[rows.section] = 0;

  // The distance label: the candidate nearer to the zero point across the member.
  double rx = 0, ry = 0;
  ZeroPoint(in.lookUpZeroPoint, rx, ry);
  const double q = Fold(in.direction - 90);
  auto dist = [&](double x, double y) {
    return in.mode == Mode::Vertical ? SinDeg(q) * (x - rx) + CosDeg(q) * (y - ry)
                                     : CosDeg(q) * (x - rx) - SinDeg(q) * (y - ry);
  };
  const double d0 = dist(in.nearX[0], in.nearY[0]), d1 = dist(in.nearX[1], in.nearY[1]);
  const int nearIdx = std::fabs(d1) < std::fabs(d0) ? 1 : 0;
  const double d = nearIdx == 0 ? d0 : d1;
  const int32_t kind = d > 0 ? MemberRowKind::DistancePositive : MemberRowKind::DistanceOther;
  double sign = d > 0 ? -1 : 1;
  double labelAngle = in.mode == Mode::Vertical ? q : q + 90;
  if (labelAngle > 90) {
    labelAngle -= 180;
    sign = -sign;
  }
  rows.distance = AppendHidden(f(std::fabs(d)), f(230 * sign), f(in.nearX[nearIdx]), f(-in.nearY[nearIdx]),
                               f(in.p2x), f(in.p2y), f(labelAngle), static_cast<float>(code), kind);

  // Visibility and colour from the settings of the category.
  const bool girder = OpArg9 == GirderMarker;
  if (girder) OpArg9 = 0;
  LabelCells cells;
  const bool hasCells = CategoryCells(category, girder, cells) &&
                        (in.mode != Mode::Vertical || category == 60);
  if (hasCells) {
    const int col = cells.column;
    if (SettingsMatrix(cells.distance, col) > 0) t.State[rows.distance] = StateShown;
    if (SettingsMatrix(cells.length, col) > 0) t.State[rows.length] = StateShown;
    if (SettingsMatrix(cells.section, col) > 0) t.State[rows.section] = StateShown;
    bool takeColour = true;
    if (category == 60) {
      takeColour = in.mode == Mode::Vertical ? (code != 1 && code != 8) : (code != 1 && code != 6 && code != 8);
    }
    if (takeColour) {
      const double colour = VbRound(SettingsMatrix(cells.colourRow, col) * 100.0);
      code = colour >= 0 && colour <= 15 ? static_cast<int32_t>(colour) : cells.fallback;
    }
  }
  const int32_t far = 1 - nearIdx;
  t.X2[rows.distance] = f(in.nearX[far]);
  t.Y2[rows.distance] = f(in.nearY[far]);
  for (int32_t r : {rows.position, rows.length, rows.section, rows.distance}) t.SubCode[r] = code;
  return rows;
}

void PlaceLabels(const LabelRows& rows) {
  const auto& t = ElementTable;
  for (int32_t r : {rows.distance, rows.section, rows.length}) {
    if (t.State[r] == StateShown) DimensionOps(t.Angle[r], r, 80);
  }
}

// In 3D mode with -1111: the label rows take the visibility of the replaced member's rows.
void TakeOverVisibility(const LabelRows& rows, int32_t oldHead) {
  auto& t = ElementTable;
  const int32_t mine[4] = {rows.position, rows.length, rows.section, rows.distance};
  for (int i = 0; i < 4; ++i) {
    const int64_t old = static_cast<int64_t>(oldHead) - 4 + i;
    if (t.IsRef(old) && IsLiveState(t.State[old])) t.State[mine[i]] = t.State[old];
  }
}

// The four outline sub-rows of a vertical member with an orientation, chained from row n + 5.
void AppendVerticalSubRows(int32_t n, const Pt (&p)[9], int32_t code) {
  auto& t = ElementTable;
  const int pairs[4][2] = {{1, 5}, {4, 8}, {1, 8}, {4, 5}};
  int32_t previous = n + 5;
  for (int i = 0; i < 4; ++i) {
    const Pt a{p[pairs[i][0]].x, p[pairs[i][0]].y, 0}, b{p[pairs[i][1]].x, p[pairs[i][1]].y, 0};
    const int32_t r = AppendMemberRow(a, b, MemberRowKind::OutlineSubRow, code, i == 3 ? -1 : 0);
    t.Kind[r] = n - r;
    t.Owner[previous] = r;
    previous = r;
  }
}

// The profile finishing of a plan or vertical member: its axis row and its end faces as cuts.
void FinishProfiledMember(int32_t n, const Pt (&p)[9], bool vertical, int32_t code) {
  auto& t = ElementTable;
  const int32_t ax = n - 6;
  const Vector3 a0{p[1].x, p[1].y, p[1].z}, a1{p[2].x, p[2].y, p[2].z};
  const Vector3 w = Unit(a1 - a0);
  t.Kind[ax] = MemberRowKind::Axis;
  t.X1[ax] = static_cast<float>(a0.x), t.Y1[ax] = static_cast<float>(a0.y), t.Z1[ax] = static_cast<float>(a0.z);
  t.X2[ax] = static_cast<float>(w.x), t.Y2[ax] = static_cast<float>(w.y), t.Z2[ax] = static_cast<float>(w.z);
  t.Angle[ax] = 0;
  if (vertical) {
    t.Angle[ax] = static_cast<float>(SegmentAngle(p[1].x, p[1].y, p[4].x, p[4].y));
    AppendVerticalSubRows(n, p, code);
  }
  int32_t tail = n + 7;
  double v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
  int16_t flag = 0;
  const Vector3 before = a0 - w, beyond = a1 + w;
  MemberSubRowOps(n, p[1].x, p[1].y, p[1].z, p[4].x, p[4].y, p[4].z, p[5].x, p[5].y, p[5].z, before.x, before.y,
                  before.z, v1, v2, v3, v4, v5, flag, 1, tail);
  MemberCutState = flag;
  MemberSubRowOps(n, p[2].x, p[2].y, p[2].z, p[3].x, p[3].y, p[3].z, p[6].x, p[6].y, p[6].z, beyond.x, beyond.y,
                  beyond.z, v1, v2, v3, v4, v5, flag, 1, tail);
  MemberCutState = flag;
  int32_t partsTail = n + 7;
  CollectMemberParts(n, 10, 0, partsTail);
  OpArg1 = 1;
  CollectMemberParts(n, 0, 0, partsTail);
}

// The new member's plan as the duplicate and overlap tests read it: P1 to P4, the heights of P1
// and P2, the section and the category.
NewMemberPlan PlanOf(const Pt (&p)[9], const CreateMemberArgs& a) {
  NewMemberPlan plan;
  for (int k = 1; k <= 4; ++k) plan.x[k] = p[k].x, plan.y[k] = p[k].y;
  plan.z1 = p[1].z;
  plan.z2 = p[2].z;
  plan.width = a.Width;
  plan.height = a.Height;
  plan.category = a.Category;
  return plan;
}

// Replaces the current layer and storey during a creation and restores them.
struct LayerSwitch {
  int32_t layer, storey;
  bool active = true;
  LayerSwitch(int32_t newLayer, int32_t newStorey) : layer(CurrentDrawingLayer), storey(CurrentStorey) {
    if (newLayer > 0) CurrentDrawingLayer = newLayer;
    if (newStorey > 0) CurrentStorey = newStorey;
  }
  LayerSwitch(const LayerSwitch&) = delete;
  LayerSwitch& operator=(const LayerSwitch&) = delete;
  void Restore() {
    if (!active) return;
    CurrentDrawingLayer = layer;
    CurrentStorey = storey;
    active = false;
  }
  ~LayerSwitch() { Restore(); }
};

// A live new member is handed to the modelling component's model mirror when the settings ask for it.
void RegisterWithComponent(int32_t n) {
  if (!(SettingsMatrix(11, 30) > 0) || !IsLiveState(ElementTable.State[n])) return;
  OpCode = 7;
  OpArg1 = static_cast<float>(n);
  up::RegisterElementsWithComponent();
}

void Refuse(CreateMemberArgs& a, int32_t marker) {
  a.Result = marker;
  WorkLong19 = 0;
}

// ---- the three modes -----------------------------------------------------------------------------

void CreateSpace(CreateMemberArgs& a, const Pt (&given)[9], bool profile) {
  auto& t = ElementTable;
  const Vector3 s{OpPoint1X, OpPoint1Y, OpPoint1Z}, e{OpPoint2X, OpPoint2Y, OpPoint2Z};
  const Vector3 o{OpPoint3X, OpPoint3Y, OpPoint3Z};
  const double len = Length(e - s);
  LayerSwitch layers(a.Layer, a.Storey);
  if (len < 0.001) return;
  Pt p[9];
  for (int k = 1; k <= 8; ++k) p[k] = given[k];
  const float heights[6] = {OpArg2, OpArg3, OpArg4, OpArg5, OpArg6, OpArg7};
  for (int k = 3; k <= 8; ++k) p[k].z = heights[k - 3];
  const int32_t oldHead = VbRoundInt32(OpArg8);
  const bool replacing = a.Result == Create3DMode && OpArg8 > 4;

  if (a.Category == 150 || a.Category == 151 || a.Category == 152) AppendSpare(MemberRowKind::SpareText);
  const int32_t spareText = AppendSpare(MemberRowKind::SpareText);
  AppendSpare(MemberRowKind::Spare);
  AppendSpare(MemberRowKind::Spare);
  // The axis row: start, unit direction and the roll of the section about the axis.
  const int32_t ax = AppendSpare(MemberRowKind::Axis);
  const Vector3 w = (1.0 / len) * (e - s);
  double roll = 0;
  bool verticalSubRows = false;
  if (!(std::fabs(o.x) < 0.0001 && std::fabs(o.y) < 0.0001 && std::fabs(o.z) < 0.0001)) {
    if (std::fabs(w.x) < 0.0001 && std::fabs(w.y) < 0.0001) {
      roll = SegmentAngle(p[1].x, p[1].y, o.x, o.y) + 90;
      verticalSubRows = true;
    } else {
      Vector3 nrm{};
      const int flag = PlaneNormal(s, e, o, nrm);
      MemberCutState = static_cast<int16_t>(flag);
      if (flag == 0) {
        const Vector3 v0 = Unit(Cross({0, 0, 1}, w));
        const Vector3 u0 = Unit(Cross(w, v0));
        const Vector3 tt = Unit(Cross(w, nrm));
        roll = std::atan2(Dot(v0, tt), Dot(u0, tt)) * 180.0 / Pi;
      }
    }
  }
  t.X1[ax] = OpPoint1X, t.Y1[ax] = OpPoint1Y, t.Z1[ax] = OpPoint1Z;
  t.X2[ax] = static_cast<float>(w.x), t.Y2[ax] = static_cast<float>(w.y), t.Z2[ax] = static_cast<float>(w.z);
  t.Angle[ax] = static_cast<float>(roll);

  LabelInput in;
  in.mode = Mode::Space;
  in.direction = Fold(SegmentAngle(s.x, s.y, e.x, e.y));
  const double m34x = (p[3].x + p[4].x) / 2, m34y = (p[3].y + p[4].y) / 2;
  const double m56x = (p[5].x + p[6].x) / 2, m56y = (p[5].y + p[6].y) / 2;
  in.centreX = (m34x + m56x) / 2;
  in.centreY = (m34y + m56y) / 2;
  in.labelX = in.centreX;
  in.labelY = in.centreY;
  in.anchorAtCentre = false;
  in.storeOffset = false;
  in.p2x = p[2].x;
  in.p2y = p[2].y;
  in.nearX[0] = m34x, in.nearY[0] = m34y;
  in.nearX[1] = m56x, in.nearY[1] = m56y;
  in.lookUpZeroPoint = LooksUpOwnZeroPoint(a.Category);
  const LabelRows rows = AppendLabelRows(in, a.Category, a.CodeValue, a.Height, a.Width);

  const int32_t n = AppendMemberRow(p[1], p[2], a.Category, a.CodeValue, 0);
  t.State[n] = StateShown;
  a.Result = n;
  RegisterWithComponent(n);
  t.Owner[rows.anchor] = n;
  const Pt from[8] = {{}, p[2], p[3], p[4], p[5], p[6], p[7], p[8]};
  const Pt to[8] = {{}, p[3], p[4], p[1], p[6], p[7], p[8], p[5]};
  AppendEdgeRows(from, to, a.CodeValue, a.RefRow, 0, true);
  if (verticalSubRows) AppendVerticalSubRows(n, p, a.CodeValue);
  if (profile) t.Ref[spareText] = ProfileBlockHead;
  PlaceLabels(rows);
  if (replacing) TakeOverVisibility(rows, oldHead);
  WorkLong19 = 0;
  WorkLong21 = 0;
}

void CreatePlan(CreateMemberArgs& a, const Pt (&given)[9], bool profile) {
  auto& t = ElementTable;
  Pt p[9];
  for (int k = 1; k <= 8; ++k) p[k] = given[k];
  const double x1Given = p[1].x, y1Given = p[1].y;
  double theta = -SegmentAngle(p[1].x, p[1].y, p[2].x, p[2].y);
  const double planLength = PointDistance(p[1].x, p[1].y, p[2].x, p[2].y);
  const double tanS = (p[2].z - p[1].z) / planLength;
  const double slope = AtnDeg(tanS);
  const double cosS = CosDeg(slope), sinS = SinDeg(slope);
  auto pos = [&](const Pt& q) { return CosDeg(theta) * (q.x - p[1].x) + SinDeg(theta) * (q.y - p[1].y); };
  auto side = [&](const Pt& q) { return CosDeg(theta) * (p[1].y - q.y) - SinDeg(theta) * (p[1].x - q.x); };

  // Orientation: B to the right of the axis, else the member is mirrored.
  if (!(side(p[3]) > 0)) {
    const double z1 = p[1].z + tanS * pos(p[4]);
    const double z2 = p[2].z + tanS * (CosDeg(theta) * (p[3].x - p[2].x) + SinDeg(theta) * (p[3].y - p[2].y));
    const Pt m[9] = {{}, p[4], p[3], p[2], p[1], p[8], p[7], p[6], p[5]};
    for (int k = 1; k <= 8; ++k) p[k] = m[k];
    p[1].z = z1;
    p[2].z = z2;
    std::swap(SegA, SegB);
    std::swap(SegProjA, SegProjB);
    std::swap(SegDepth, SegDepth2);
    theta = -SegmentAngle(p[1].x, p[1].y, p[2].x, p[2].y);
  }

  NewMemberPlan plan = PlanOf(p, a);
  plan.theta = theta;
  plan.cosTheta = CosDeg(theta);
  plan.sinTheta = SinDeg(theta);
  plan.tanSlope = tanS;
  plan.cosSlope = cosS;
  plan.direction = -theta;
  if (FindDuplicateMember(plan)) {
    Refuse(a, NoMemberMarker());
    return;
  }
  LayerSwitch layers(a.Layer, a.Storey);

  if (a.Category == 20 || a.Category == 30 || a.Category == 50) {
    const float savedCode = OpCode, s1 = OpArg1, s2 = OpArg2, s3 = OpArg3, s4 = OpArg4, s5 = OpArg5;
    OpPoint7X = static_cast<float>(p[1].x), OpPoint7Y = static_cast<float>(p[1].y);
    OpPoint7Z = static_cast<float>(p[1].z);
    OpPoint8X = static_cast<float>(p[2].x), OpPoint8Y = static_cast<float>(p[2].y);
    OpPoint9X = static_cast<float>(p[3].x), OpPoint9Y = static_cast<float>(p[3].y);
    OpPoint10X = static_cast<float>(p[4].x), OpPoint10Y = static_cast<float>(p[4].y);
    OpArg1 = static_cast<float>(SinDeg(theta));
    OpArg2 = static_cast<float>(CosDeg(theta));
    OpArg3 = static_cast<float>(-theta);
    OpArg4 = a.Height;
    OpArg5 = static_cast<float>(a.CodeValue);
    OpCode = 18;
    up::CommandUtilityOps();
    OpCode = savedCode, OpArg1 = s1, OpArg2 = s2, OpArg3 = s3, OpArg4 = s4, OpArg5 = s5;
  }

  // Heights of the corners and positions along the sloped axis.
  const double h = a.Height;
  for (int k = 3; k <= 4; ++k) p[k].z = p[1].z + tanS * pos(p[k]);
  for (int k = 5; k <= 8; ++k) p[k].z = p[1].z + tanS * pos(p[k]) - h / cosS;
  double lo = 0, hi = 0;
  bool firstPos = true;
  auto take = [&](double v) {
    if (firstPos) lo = hi = v, firstPos = false;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  };
  for (int k = 1; k <= 4; ++k) take(pos(p[k]) / cosS);
  for (int k = 5; k <= 8; ++k) take(pos(p[k]) / cosS - h * tanS);
  auto ridgePos = [&](double x, double y, double z) {
    const double q = CosDeg(theta) * (x - p[1].x) + SinDeg(theta) * (y - p[1].y);
    return q / cosS - sinS * (p[1].z + tanS * q - z);
  };
  if (WorkLong19 == 1) {
    take(ridgePos(SegA.X, SegA.Y, SegA.Z));
    take(ridgePos(SegB.X, SegB.Y, SegB.Z));
  }
  if (WorkLong21 == 1) {
    take(ridgePos(SegProjA.X, SegProjA.Y, SegDepth));
    take(ridgePos(SegProjB.X, SegProjB.Y, SegDepth2));
  }
  const double startOffset = std::min(0.0, lo);
  const double length = hi - lo;

  const int32_t spareText = AppendPlanSpares();
  LabelInput in;
  in.mode = Mode::Plan;
  in.direction = Fold(-theta);
  const double m12x = (p[1].x + p[2].x) / 2, m12y = (p[1].y + p[2].y) / 2;
  const double m43x = (p[4].x + p[3].x) / 2, m43y = (p[4].y + p[3].y) / 2;
  in.centreX = (m12x + m43x) / 2;
  in.centreY = (m12y + m43y) / 2;
  if (length > 0.7) {
    in.labelX = ((p[1].x + (p[2].x - p[1].x) / 7) + (p[4].x + (p[3].x - p[4].x) / 7)) / 2;
    in.labelY = ((p[1].y + (p[2].y - p[1].y) / 7) + (p[4].y + (p[3].y - p[4].y) / 7)) / 2;
  } else {
    in.labelX = in.centreX;
    in.labelY = in.centreY;
  }
  in.length = length;
  in.startOffset = startOffset;
  in.p2x = p[2].x;
  in.p2y = p[2].y;
  in.nearX[0] = m12x, in.nearY[0] = m12y;
  in.nearX[1] = m43x, in.nearY[1] = m43y;
  in.lookUpZeroPoint = LooksUpOwnZeroPoint(a.Category);
  const LabelRows rows = AppendLabelRows(in, a.Category, a.CodeValue, a.Height, a.Width);

  const int32_t n = AppendMemberRow(p[1], p[2], a.Category, a.CodeValue, 0);
  a.Result = n;
  RegisterWithComponent(n);
  t.Owner[rows.anchor] = n;
  // Row n + 5 holds the end ridge line, row n + 7 the start ridge line of two-plane cuts.
  Pt from[8] = {{}, p[2], p[3], p[4], p[5], p[6], p[7], p[8]};
  Pt to[8] = {{}, p[3], p[4], p[1], p[6], p[7], p[8], p[5]};
  int32_t ridgeRow = 0;
  if (WorkLong21 == 1) {
    Pt pa{SegProjA.X, SegProjA.Y, SegDepth}, pb{SegProjB.X, SegProjB.Y, SegDepth2};
    const double givenTheta = theta;
    const double offset = CosDeg(givenTheta) * (y1Given - pa.y) - SinDeg(givenTheta) * (x1Given - pa.x);
    if (std::fabs(offset) > 0.001) std::swap(pa, pb);
    from[5] = pb;
    to[5] = pa;
    ridgeRow = 5;
  }
  if (WorkLong19 == 1) {
    Pt sa{SegA.X, SegA.Y, SegA.Z}, sb{SegB.X, SegB.Y, SegB.Z};
    const double axisDir = SegmentAngle(p[1].x, p[1].y, p[2].x, p[2].y);
    auto off = [&](const Pt& q) {
      double d = std::fabs(SegmentAngle(q.x, q.y, p[2].x, p[2].y) - axisDir);
      return d > 180 ? 360 - d : d;
    };
    if (off(sa) > off(sb)) std::swap(sa, sb);
    from[7] = sb;
    to[7] = sa;
  }
  AppendEdgeRows(from, to, a.CodeValue, a.RefRow, ridgeRow, false);
  if (profile) t.Ref[spareText] = ProfileBlockHead;
  PlaceLabels(rows);
  WorkLong19 = 0;
  WorkLong21 = 0;
  if (profile) FinishProfiledMember(n, p, false, a.CodeValue);
  layers.Restore();
  MarkMemberOverlaps(plan, n);
}

void CreateVertical(CreateMemberArgs& a, const Pt (&given)[9], bool profile) {
  auto& t = ElementTable;
  Pt p[9];
  for (int k = 1; k <= 8; ++k) p[k] = given[k];
  if (std::fabs(p[1].z - p[2].z) < 0.001) {
    Refuse(a, NotBuiltMarker());
    return;
  }
  double theta = -SegmentAngle(p[1].x, p[1].y, p[5].x, p[5].y);
  auto side = [&](const Pt& q) { return CosDeg(theta) * (p[1].y - q.y) - SinDeg(theta) * (p[1].x - q.x); };
  if (!(side(p[7]) > 0)) {
    const double z1 = p[1].z, z2 = p[2].z;
    const Pt m[9] = {{}, p[4], p[3], p[2], p[1], p[8], p[7], p[6], p[5]};
    for (int k = 1; k <= 8; ++k) p[k] = m[k];
    p[1].z = z1;
    p[2].z = z2;
    theta = -SegmentAngle(p[1].x, p[1].y, p[5].x, p[5].y);
  }
  if (a.Category == 185 || a.Category == 187) {
    if (FindDuplicateOpening(PlanOf(p, a))) {
      Refuse(a, NoMemberMarker());
      return;
    }
  }
  LayerSwitch layers(a.Layer, a.Storey);
  double z1 = p[1].z, z2 = p[2].z;
  double length = z2 - z1, startOffset = 0;
  if (WorkLong19 == 1) {
    const double lower = std::min<double>(SegA.Y, z1), upper = std::max<double>(SegB.Y, z2);
    length = upper - lower;
    startOffset = lower - z1;
  }
  const int32_t spareText = AppendPlanSpares();
  LabelInput in;
  in.mode = Mode::Vertical;
  const double dir15 = SegmentAngle(p[1].x, p[1].y, p[5].x, p[5].y);
  in.direction = Fold(dir15);
  in.centreX = (p[1].x + p[8].x) / 2;
  in.centreY = (p[1].y + p[8].y) / 2;
  in.labelX = in.centreX;
  in.labelY = in.centreY;
  in.length = length;
  in.startOffset = startOffset;
  in.p2x = p[2].x;
  in.p2y = p[2].y;
  in.nearX[0] = p[5].x, in.nearY[0] = p[5].y;
  in.nearX[1] = p[4].x, in.nearY[1] = p[4].y;
  in.lookUpZeroPoint = false;
  const LabelRows rows = AppendLabelRows(in, a.Category, a.CodeValue, a.Height, a.Width);

  const Pt q1{p[1].x, p[1].y, z1}, q2{p[2].x, p[2].y, z2};
  const int32_t n = AppendMemberRow(q1, q2, a.Category, a.CodeValue, 0);
  t.State[n] = StateShown;
  a.Result = n;
  RegisterWithComponent(n);
  t.Owner[rows.anchor] = n;
  const double lowC = WorkLong19 == 1 ? SegA.Y : z1, highC = WorkLong19 == 1 ? SegB.Y : z2;
  const Pt from[8] = {{},
                      {p[2].x, p[2].y, z2},
                      {p[3].x, p[3].y, z2},
                      {p[4].x, p[4].y, z1},
                      {p[5].x, p[5].y, lowC},
                      {p[6].x, p[6].y, highC},
                      {p[7].x, p[7].y, highC},
                      {p[8].x, p[8].y, lowC}};
  const Pt to[8] = {{},
                    {p[3].x, p[3].y, z2},
                    {p[4].x, p[4].y, z1},
                    {p[1].x, p[1].y, z1},
                    {p[6].x, p[6].y, highC},
                    {p[7].x, p[7].y, highC},
                    {p[8].x, p[8].y, lowC},
                    {p[5].x, p[5].y, lowC}};
  AppendEdgeRows(from, to, a.CodeValue, a.RefRow, 0, true);
  double upright = dir15;
  while (upright > 90.0001) upright -= 180;
  while (upright < -89.9999) upright += 180;
  for (int32_t r : {n, n + 2, n + 4, n + 6}) t.Angle[r] = static_cast<float>(upright);
  if (profile) t.Ref[spareText] = ProfileBlockHead;
  PlaceLabels(rows);
  WorkLong19 = 0;
  WorkLong21 = 0;
  if (profile) {
    // The corners with the heights their rows were given.
    const double heights[9] = {0, z1, z2, z2, z1, lowC, highC, highC, lowC};
    for (int k = 1; k <= 8; ++k) p[k].z = heights[k];
    FinishProfiledMember(n, p, true, a.CodeValue);
  }
}

}  // namespace create_member_detail

void CreateMember(CreateMemberArgs& a) {
  using namespace create_member_detail;
  // Without a current overlay no row of the block could be appended.
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay)) {
    Refuse(a, NoMemberMarker());
    return;
  }
  const bool profile = ProfileOutlineCount > 0 && PolylineProfileActive == 1;
  if (profile && ProfileBlockHead == 0) EnsureProfileBlock();

  const bool space = a.Result == Create3DMode || (a.Category >= 150 && a.Category <= 153);
  const bool plan = !space && PointDistance(a.X1, a.Y1, a.X2, a.Y2) > 0.001;
  const double least = space ? 0.001 : 0.0001;
  if (a.Width < least || a.Height < least) {
    Refuse(a, NoMemberMarker());
    return;
  }
  const Pt p[9] = {{},
                   {a.X1, a.Y1, a.Z1},
                   {a.X2, a.Y2, a.Z2},
                   {a.X3, a.Y3, 0},
                   {a.X4, a.Y4, 0},
                   {a.X5, a.Y5, 0},
                   {a.X6, a.Y6, 0},
                   {a.X7, a.Y7, 0},
                   {a.X8, a.Y8, 0}};
  if (space) {
    CreateSpace(a, p, profile);
  } else if (plan) {
    CreatePlan(a, p, profile);
  } else {
    CreateVertical(a, p, profile);
  }
}

}  // namespace vovida
