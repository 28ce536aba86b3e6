#include "model/change_record.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/dimension_ops.h"
#include "model/number_width.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "base/trig.h"
#include "model/ui_text.h"
#include "base/vb_math.h"
#include "state/work_registers.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "model/upcalls.h"
#include "state/view_state.h"

namespace vovida {

namespace change_record_detail {

constexpr float KeepMarker = 1000.0f;

float KeepOr(float argument, float stored) { return argument >= KeepMarker ? stored : argument; }

void NoteRedrawState() {
  DrawnCount = 0;
  if (CurrentOverlay == 2) TextScale = 0;
}

// The outer wall edge was changed: warn, naming the profile mark when one cuts it.
void WarnOuterWallChanged(int32_t n) {
  const auto& t = ElementTable;
  const int32_t o = t.Owner[n];
  const bool cutByMark = o > 3 && t.IsRef(o) && t.Kind[o] == ElementKind::ProfileMark && IsLiveState(t.State[o]) &&
                         t.Z2[o] == static_cast<float>(n);
  platform::MsgBox(UiText[cutByMark ? 2061 : 2062], platform::MbWarning, UiText[3368]);
}

void UpdateFit(int32_t ov) {
  const auto& o = OverlayTable;
  const float w = std::max(std::fabs(o.ViewX2[ov] - o.ViewX1[ov]), 0.01f);
  const float h = std::max(std::fabs(o.ViewY1[ov] - o.ViewY2[ov]), 0.01f);
  FitZoom = std::min(8300 / w, 5600 / h);
  FitCentreX = (o.ViewX1[ov] + o.ViewX2[ov]) / 2;
  FitCentreY = (o.ViewY1[ov] + o.ViewY2[ov]) / 2;
}

}  // namespace change_record_detail

void ChangeRecordLine(int32_t n, float x1, float y1, ByRef<float> x2, ByRef<float> y2, float code, ByRef<float> kind,
                      int32_t mode) {
  using namespace change_record_detail;
  auto& t = ElementTable;
  // A row number outside the table names no row.
  if (!t.IsRef(n)) return;
  const bool arc = t.Kind[n] == ElementKind::Arc;
  float nx1 = x1, ny1 = y1, nx2 = x2, ny2 = y2;
  if (!arc) {
    nx1 = KeepOr(x1, t.X1[n]);
    ny1 = KeepOr(y1, t.Y1[n]);
    nx2 = KeepOr(x2, t.X2[n]);
    ny2 = KeepOr(y2, t.Y2[n]);
  }
  auto near = [](float a, float b) { return std::fabs(a - b) < 0.0001f; };
  const bool firstOnStoredEnd = (near(nx1, t.X1[n]) && near(ny1, t.Y1[n])) || (near(nx1, t.X2[n]) && near(ny1, t.Y2[n]));
  const float movingX = firstOnStoredEnd ? nx2 : nx1;
  const float movingY = firstOnStoredEnd ? ny2 : ny1;
  const int32_t k = kind.Value() == KeepMarker ? t.Kind[n] : VbRoundInt32(kind);
  if (kind.Value() == KeepMarker) kind.Set(static_cast<float>(k));

  if (PointDistance(nx1, ny1, nx2, ny2) < 0.0001 && mode < 1000 && k >= 5 && k <= 8 && WindowMode == 2 &&
      CurrentTool == 0 && ToolStep == 3) {
    UndoSaveRecord(n);
    t.State[n] = StateDeleted;
  }
  UndoSaveRecord(n);
  NoteRedrawState();

  if (arc) {
    t.Angle[n] = OpArg1;
    t.State[n] = StateShown;
    double a1 = nx2, a2 = ny2;
    NormaliseArcAngles(a1, a2);
    t.X1[n] = nx1;
    t.Y1[n] = ny1;
    t.X2[n] = static_cast<float>(a1);
    t.Y2[n] = static_cast<float>(a2);
    t.Z1[n] = t.Z2[n] = 0;
    x2.Set(t.X2[n]);
    y2.Set(t.Y2[n]);
  } else {
    if (nx1 > nx2) {
      std::swap(nx1, nx2);
      std::swap(ny1, ny2);
      std::swap(MemberLengthA, MemberLengthB);
      RowPointsSwapped = 1;
    }
    if (std::fabs(nx1 - nx2) < 0.0001f && ny2 > ny1) {
      std::swap(nx1, nx2);
      std::swap(ny1, ny2);
      std::swap(MemberLengthA, MemberLengthB);
      RowPointsSwapped = RowPointsSwapped == 1 ? 0 : 1;
    }
    t.Angle[n] = PointDistance(nx1, ny1, nx2, ny2) > 0.0001 ? static_cast<float>(SegmentAngle(nx1, ny1, nx2, ny2)) : 0.0f;
    t.X1[n] = nx1;
    t.Y1[n] = ny1;
    t.X2[n] = nx2;
    t.Y2[n] = ny2;
    t.Kind[n] = k;
  }
  if (CurrentOverlay == 2 && t.Kind[n] >= 6 && t.Kind[n] <= 19) {
    t.Z1[n] = MemberLengthA;
    t.Z2[n] = MemberLengthB;
  }
  if (code != KeepMarker) {
    DecodeRowCode(code, t.Ref[n], t.SubCode[n]);
  }
  if (t.Kind[n] == 2 && WindowMode != 62 && WorkLong15 != 3745) WarnOuterWallChanged(n);

  if (!OverlayTableColumns::IsOverlay(CurrentOverlay)) return;
  const int32_t ov = CurrentOverlay;
  auto& o = OverlayTable;
  const float ex1 = t.X1[n], ex2 = arc ? t.X1[n] : t.X2[n];
  const float eyLow = arc ? t.Y1[n] : std::min(t.Y1[n], t.Y2[n]);
  const float eyHigh = arc ? t.Y1[n] : std::max(t.Y1[n], t.Y2[n]);
  bool widened = false;
  if (ex1 < o.ViewX1[ov]) o.ViewX1[ov] = ex1, widened = true;
  if (ex2 > o.ViewX2[ov]) o.ViewX2[ov] = ex2, widened = true;
  if (eyLow < o.ViewY1[ov]) o.ViewY1[ov] = eyLow, widened = true;
  if (eyHigh > o.ViewY2[ov]) o.ViewY2[ov] = eyHigh, widened = true;
  if (mode == -100) return;
  if (widened) UpdateFit(ov);
  if (mode > 0 && mode != 1000) {
    float vx1, vy1, vx2, vy2;
    up::VisibleModelArea(vx1, vy1, vx2, vy2);
    vx1 = std::min(vx1, movingX);
    vx2 = std::max(vx2, movingX);
    vy1 = std::min(vy1, movingY);
    vy2 = std::max(vy2, movingY);
    up::Redraw(vx1, vy1, vx2, vy2, ov);
  }
}

void ChangeRecord(int32_t n, float z1, float z2, float x1, float y1, float x2, float y2, ByRef<float> angle,
                  ByRef<float> style, float kind, int32_t mode) {
  using namespace change_record_detail;
  auto& t = ElementTable;
  // Mode 0, a row number outside the table and member rows change nothing.
  if (mode == 0 || !t.IsRef(n)) return;
  if (t.Kind[n] >= 1 && t.Kind[n] <= 199) return;
  UndoSaveRecord(n);
  const float oldZ1 = t.Z1[n], oldZ2 = t.Z2[n], oldX1 = t.X1[n], oldX2 = t.X2[n], oldY1 = t.Y1[n], oldY2 = t.Y2[n];
  const int32_t s = style.Value() == KeepMarker ? t.SubCode[n] : ReduceStyleNumber(VbRoundInt32(style));
  if (style.Value() == KeepMarker || style.Value() > 99) style.Set(static_cast<float>(s));
  NoteRedrawState();
  t.Ref[n] = CurrentRefRecord;
  t.SubCode[n] = s;
  auto write = [](float argument, float& stored) {
    if (argument < KeepMarker) stored = argument;
    return stored;
  };
  z1 = write(z1, t.Z1[n]);
  z2 = write(z2, t.Z2[n]);
  if (kind < KeepMarker) t.Kind[n] = VbRoundInt32(kind);
  const int32_t k = t.Kind[n];
  x1 = write(x1, t.X1[n]);
  x2 = write(x2, t.X2[n]);
  y1 = write(y1, t.Y1[n]);
  y2 = write(y2, t.Y2[n]);
  const float a = write(angle, t.Angle[n]);
  if (angle.Value() >= KeepMarker) angle.Set(a);
  if (mode != 1) return;

  t.SubCode[n] = ConvertPlainLineStyle(s);
  t.State[n] = StateShown;
  auto W = [](float v) { return static_cast<int32_t>(NumberTextWidth(v, 0)); };
  auto N = [](double v) { return VbRoundInt32(v); };
  switch (k) {
    case 201:
      t.Param[n] = W(z1);
      t.Owner[n] = N(a);
      t.Z2[n] = x1;
      t.X1[n] = (x1 + x2) / 2;
      break;
    case 203: case 210: case 211: case 214: case 237: case 244: case 245: case 247: case 248: case 257:
      t.Param[n] = W(z1);
      break;
    case 204:
      t.Param[n] = W(z2);
      t.Owner[n] = N(x2);
      break;
    case 205:
      t.Param[n] = W(z1);
      t.Owner[n] = N(x2);
      break;
    case 206: case 278:
      t.Param[n] = N(x2);
      t.Owner[n] = N(x2 + 100.0);
      break;
    case 207:
      t.Param[n] = N(-x2 - W(z1));
      t.Owner[n] = N(-W(z1) / 2.0 - x2);
      break;
    case 208:
      t.Param[n] = N(-W(z1) / 2.0);
      t.Owner[n] = 0;
      break;
    case 212:
      t.Param[n] = W(z1);
      t.Owner[n] = W(z2);
      break;
    default:
      break;
  }
  if (SettingsMatrix(7, 31) > 0) {
    // Dimension the row when, for the heights, x and y each, the first point's value moved by more
    // than 0.0001 or the second point's value stayed as it was.
    auto test = [](float newFirst, float oldFirst, float newSecond, float oldSecond) {
      return std::fabs(newFirst - oldFirst) > 0.0001f || newSecond == oldSecond;
    };
    if (test(t.Z1[n], oldZ1, t.Z2[n], oldZ2) && test(t.X1[n], oldX1, t.X2[n], oldX2) &&
        test(t.Y1[n], oldY1, t.Y2[n], oldY2))
      DimensionOps(a, n, 80);
  }
}

void FlagLinkedRecordSides(int32_t first, int32_t last) {
  auto& t = ElementTable;
  first = std::max(first, 1);
  last = std::min(last, t.Capacity);
  for (int32_t r = first; r <= last; ++r) {
    const int32_t kind = t.Kind[r];
    if (!((kind >= 5 && kind <= 9) || kind == 77)) continue;
    const int32_t o = t.Owner[r];
    if (o < 1 || o > t.Capacity - 1) continue;
    WorkLong1 = o;
    // The owner's owner carries the roof slope; a number outside the table names none.
    const int32_t p = t.Owner[o];
    const bool hasP = t.IsRef(p);
    if (t.Ref[r] == 21 && hasP && t.IsRef(p + 2) && t.Param[p + 1] == 4114 && t.Z1[p + 2] > static_cast<float>(p))
      continue;

    float inner = t.Angle[r] + 90;
    WalkConnectedLines(r, inner);
    const double diff = static_cast<double>(t.Angle[r]) + 90 - inner;
    if (!(std::fabs(diff) < 1 || std::fabs(diff + 360) < 1 || std::fabs(diff - 360) < 1))
      t.Param[r] = t.Param[r] == 0 ? -1 : -std::abs(t.Param[r]);

    if (t.Kind[o - 1] == ElementKind::ProfileMark) {
      auto heightAt = [&](float x, float y, float old) {
        int32_t oc = o, status = 3;
        float h = old, xc = x, yc = y;
        up::ProfileMarkGeometryOps(oc, h, xc, yc, status);
        return status == 1 ? old : h;
      };
      t.Z1[r] = heightAt(t.X1[r], t.Y1[r], t.Z1[r]);
      t.Z2[r] = heightAt(t.X2[r], t.Y2[r], t.Z2[r]);
    } else if (hasP && t.IsRef(o + 3)) {
      const double s = t.Angle[p];
      if (s > 89 || s < -89) {
        t.Z1[r] = t.Z2[r] = 0;
      } else {
        double a = -static_cast<double>(t.Angle[o]);
        if (a < -179.999) a += 360;
        const double d = s > 0 ? static_cast<double>(t.X1[p]) - t.X1[o + 3] : static_cast<double>(t.X1[o + 3]) - t.X1[p];
        const double slope = std::fabs(TanDeg(s));
        const double sinA = SinDeg(a), cosA = CosDeg(a);
        auto height = [&](double x, double y) {
          return -static_cast<double>(t.Y1[p]) + slope * (sinA * (y + t.Y1[o]) + cosA * (x - t.X1[o]) - d);
        };
        t.Z1[r] = static_cast<float>(height(t.X1[r], t.Y1[r]));
        t.Z2[r] = static_cast<float>(height(t.X2[r], t.Y2[r]));
      }
    }
  }
}

}  // namespace vovida
