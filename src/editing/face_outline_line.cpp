#include "editing/face_outline_line.h"

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/redraw.h"
#include "geometry/upcalls.h"
#include "model/change_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "state/command_state.h"
#include "state/view_state.h"

namespace vovida {

namespace face_outline_line {

// Outline kinds: along the face direction, at right angles to it, any other direction.
constexpr int32_t AlongKind = 5, AcrossKind = 6, OtherKind = 8;
// Param of row o + 1 of a face head o whose outline is rebuilt from its lines.
constexpr int32_t RebuiltFromLinesMarker = 4114;

int32_t OutlineKind(double x1, double y1, double x2, double y2, double faceDirection) {
  double r = 90.0 - faceDirection;
  if (r < -179.999) r += 360;
  const double c = CosDeg(r), s = SinDeg(r);
  const double v1 = x1 * c + y1 * s, v2 = x2 * c + y2 * s;
  const double u1 = y1 * c - x1 * s, u2 = y2 * c - x2 * s;
  if (std::fabs(v1 - v2) < 0.001) return AlongKind;
  if (std::fabs(u1 - u2) < 0.001) return AcrossKind;
  return OtherKind;
}

// The face is rebuilt once its head o carries the marker and row o + 2 names a row above o.
bool OutlineComplete(int32_t face) {
  const auto& t = ElementTable;
  if (face < 1 || !t.IsRef(face)) return false;
  const int32_t o = t.Owner[face];
  if (o <= 4 || !t.IsRef(o + 2)) return false;
  return t.Param[o + 1] == RebuiltFromLinesMarker && t.Z1[o + 2] > static_cast<float>(o);
}

}  // namespace face_outline_line

void AppendFaceOutlineLine(double x1, double y1, double x2, double y2, int32_t mode) {
  using namespace face_outline_line;
  (void)mode;
  if (std::hypot(x2 - x1, y2 - y1) < 0.0001) return;
  auto& t = ElementTable;
  const int32_t face = CurrentRefRecord;
  const int32_t before = t.Count;
  EditStepOps(x1, y1, x2, y2, FaceHoleMode == 1 ? 1306 : 6, AcrossKind, 0, 1);
  if (t.Count == before) return;
  const int32_t n = t.Count;
  const float direction = t.IsRef(face) ? t.Angle[face] : 0.0f;
  t.Kind[n] = OutlineKind(x1, y1, x2, y2, direction);
  t.Owner[n] = face;
  FlagLinkedRecordSides(n, n);

  if (!OutlineComplete(face)) return;
  const int32_t tool = CurrentTool;
  CurrentTool = 0;
  OpCode = 13, OpArg1 = static_cast<float>(face);
  up::RoofFaceOps();
  OpCode = 12, OpArg1 = static_cast<float>(face), OpArg2 = 3;
  up::RoofFaceOps();
  CurrentTool = tool;
  float ax = 0, ay = 0, bx = 0, by = 0;
  VisibleModelArea(ax, ay, bx, by);
  Redraw(ax, ay, bx, by, CurrentOverlay);
}

}  // namespace vovida
