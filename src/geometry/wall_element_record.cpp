#include "geometry/wall_element_record.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/layer_contours.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "state/roof_plan_state.h"

namespace vovida {
namespace wall_element_record {

constexpr int32_t LayerRowKind = 145;  // first row of a layer outline (kinds 145 to 148)
constexpr int32_t FaceKind = 279, FaceHeadKind = 272, FaceEdgeKind = 117, FaceMaterialWall = 50;
constexpr float OffsetsPresent = -4711.0f;

bool Row(int64_t r) { return r >= 1 && r <= ElementTable.Count; }

struct Pt {
  double x, y;
};

// A row's stored points: first, or second when `second`.
Pt Point(int32_t r, bool second) {
  const auto& t = ElementTable;
  return second ? Pt{t.X2[r], t.Y2[r]} : Pt{t.X1[r], t.Y1[r]};
}

// The thickness the layer row keeps, through the layer outlines' own query.
float QueryLayerThickness(int32_t r148) {
  OpCode = 15;
  OpArg5 = static_cast<float>(r148);
  LayerContourOps();
  return OpArg6;
}

// The ten-layer build-up: thicknesses into the registers and the record, then the layer styles and
// the end offsets of each layer against the wall's sides.
void ReadTenLayers(WallElementRecord& rec, int32_t h0, const Pt& a, const Pt& b, const Pt& c, const Pt& d) {
  const auto& t = ElementTable;
  const int32_t n = rec.Row;
  const int32_t coreRow = h0 + 95;
  OpArg4 = h0 > 0 && Row(coreRow) ? t.Angle[coreRow] : 0.0f;
  auto r148 = [n](int i) { return n - 42 + 4 * i; };
  static constexpr int kOrder[10] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 3};
  float thickness[10] = {};
  for (int i : kOrder) thickness[i] = QueryLayerThickness(r148(i));
  OpArg3 = thickness[0], OpArg2 = thickness[1], OpArg1 = thickness[2];
  for (int i = 4; i <= 9; ++i) rec.Layers[static_cast<size_t>(9 - i)] = thickness[i];
  OpCode = thickness[3];

  auto& ox = OutlineBuffer.X;
  if (ox.size() <= 46) ox.resize(OutlineBufferLast + 1, 0.0f);
  ox[46] = OffsetsPresent;
  const bool swapped = t.Param[n] != 0;
  const double ab = SegmentAngle(a.x, a.y, b.x, b.y);
  const double ex = CosDeg(-ab), ey = SinDeg(-ab);
  auto along = [&](const Pt& p, const Pt& base) {
    const double v = ex * (p.x - base.x) + ey * (p.y - base.y);
    return std::fabs(v) > 25 ? 0.0f : static_cast<float>(v);
  };
  for (int i = 0; i <= 9; ++i) {
    const int32_t r1 = n - 45 + 4 * i, r3 = n - 43 + 4 * i;
    const size_t slot = static_cast<size_t>(45 - 4 * i);
    ProfileDirty[slot] = t.SubCode[r1] + (t.Ref[r1] == 21 ? 200 : 0);
    const bool referenceSide = i <= 1 || i >= 7;
    const Pt& s = referenceSide ? a : d;
    const Pt& e = referenceSide ? b : c;
    ox[slot] = along(Point(r1, swapped), s);
    ox[slot - 1] = along(Point(r1, !swapped), e);
    ox[slot - 2] = along(Point(r3, !swapped), e);
    ox[slot - 3] = along(Point(r3, swapped), s);
  }
}

// The heights from the rows of the head block.
void ReadRowHeights(WallElementRecord& rec) {
  const auto& t = ElementTable;
  const int32_t n = rec.Row;
  rec.BaseHeight = t.Z1[n];
  if (!Row(n + 8)) return;
  const double top = t.Z1[n + 4];
  bool level = true;
  for (int32_t r = n + 4; r <= n + 8; ++r)
    level = level && std::fabs(t.Z1[r] - top) < 0.001 && std::fabs(t.Z2[r] - top) < 0.001;
  rec.TopHeight = level ? top : 1000.0;
}

// The heights from the face record: the outline keeps heights negated, so its lowest horizontal
// edge is the top and its highest the base.
void ReadFaceHeights(WallElementRecord& rec) {
  const auto& t = ElementTable;
  const int32_t n = rec.Row, face = n + 11;
  if (!Row(face) || t.Kind[face] != FaceKind || t.Kind[n + 10] != FaceHeadKind || t.Param[n + 10] != FaceMaterialWall)
    return;
  double ymin = 0, ymax = 0, lowY = 0, highY = 0;
  bool any = false, anyFlat = false;
  int32_t r = t.Param[face];
  for (int k = 0; k < 1500 && r >= 4 && Row(r) && t.Kind[r] == FaceEdgeKind && t.Owner[r] == face; ++k, r = t.Param[r]) {
    const double y1 = t.Y1[r], y2 = t.Y2[r];
    ymin = any ? std::min({ymin, y1, y2}) : std::min(y1, y2);
    ymax = any ? std::max({ymax, y1, y2}) : std::max(y1, y2);
    any = true;
    if (std::fabs(y1 - y2) < 0.0001 && std::fabs(t.X1[r] - t.X2[r]) > 0.01) {
      if (!anyFlat || y1 < lowY) lowY = y1;
      if (!anyFlat || y1 > highY) highY = y1;
      anyFlat = true;
    }
  }
  if (!anyFlat) return;
  if (std::fabs(lowY - ymin) < 0.0001) rec.TopHeight = -ymin;
  if (std::fabs(highY - ymax) < 0.0001) rec.BaseHeight = -ymax;
}

}  // namespace wall_element_record

bool ReadWallElementRecord(WallElementRecord& rec) {
  using namespace wall_element_record;
  const auto& t = ElementTable;
  const int32_t n = rec.Row;
  if (!Row(n) || !Row(n + 2) || t.Kind[n + 1] != -1) return false;

  const bool swapped = t.Param[n] != 0;
  const Pt a = Point(n, swapped), b = Point(n, !swapped);
  const bool farSecond = t.Param[n + 2] == 1;
  const Pt c = Point(n + 2, farSecond), d = Point(n + 2, !farSecond);
  rec.Ax = a.x, rec.Ay = a.y, rec.Bx = b.x, rec.By = b.y;
  rec.Cx = c.x, rec.Cy = c.y, rec.Dx = d.x, rec.Dy = d.y;

  // The element's own view overlay and its header rows.
  int32_t h0 = 0;
  if (Row(n - 2)) {
    const int32_t overlay = VbRoundInt32(t.Z1[n - 2]);
    if (OverlayTableColumns::IsOverlay(overlay) && static_cast<size_t>(overlay) < OverlayTable.MemberChainTail.size())
      h0 = OverlayTable.MemberChainTail[static_cast<size_t>(overlay)];
  }
  if (h0 > 0 && Row(h0 + 11)) {
    double w = t.Param[h0 + 11] / 100.0;
    if (w > 0.99) w /= 100;
    rec.Width = w;
    rec.Storey = VbRoundInt32(t.Z1[h0 + 1]);
  }
  if (Row(n - 1)) rec.LinkRow = VbRoundInt32(t.Z2[n - 1]);

  // The layer build-up in front of the head row.
  auto layerHead = [&](int32_t r) { return Row(r) && t.Kind[r] == LayerRowKind && t.Owner[r] == n - 2; };
  if (layerHead(n - 29)) {
    if (layerHead(n - 45)) {
      ReadTenLayers(rec, h0, a, b, c, d);
    } else {
      for (int k = 0; k < 6; ++k) rec.Layers[static_cast<size_t>(5 - k)] = t.Owner[n - 26 + 4 * k];
    }
  } else if (Row(n - 6)) {
    rec.Layers[0] = t.Owner[n - 6];
  }

  ReadRowHeights(rec);
  ReadFaceHeights(rec);
  return true;
}

}  // namespace vovida
