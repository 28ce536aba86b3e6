// The footprint preview of a roof-part page: the footprint's segments (copied from 90301 on by the
// footprint builder) drawn small into the lower part of the sketch picture, the edges of the roof
// part of the page in red so that the user sees which part of the house the page is about.
#include <algorithm>
#include <cmath>

#include "geometry/point_buffer.h"
#include "platform/color.h"
#include "shell/new_house_internal.h"
#include "shell/new_house_wizard.h"
#include "state/new_house_state.h"

namespace vovida {

void DrawFootprintPreview() {
  forms::frmNeuesHaus* w = frmNeuesHaus.IfLoaded();
  if (!w || !w->Picture3.Exists(0)) return;
  const auto& b = PointBuffer;
  const int32_t last = std::min<int32_t>(100301, PointBufferLast());
  // 1. The extent of the segments up to the end entry; entries marked 73 do not count.
  int32_t end = FootprintPreviewZone;
  double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
  for (int32_t i = FootprintPreviewZone; i <= last; ++i) {
    if (b.X[i] == -1000 && b.Y[i] == -1000) break;
    end = i + 1;
    if (EdgeList.Index[i] == 73) continue;
    minX = std::min({minX, static_cast<double>(b.X[i]), static_cast<double>(b.Code[i])});
    maxX = std::max({maxX, static_cast<double>(b.X[i]), static_cast<double>(b.Code[i])});
    minY = std::min({minY, static_cast<double>(b.Y[i]), static_cast<double>(b.Attr1[i])});
    maxY = std::max({maxY, static_cast<double>(b.Y[i]), static_cast<double>(b.Attr1[i])});
  }
  if (end == FootprintPreviewZone) return;
  // 2. The drawing area and the scale; without any extent every point falls on the centre.
  platform::PictureBox& p = w->Picture3[0];
  const double H = p.Height();
  const double a = p.Width() / 1.5 - 200, h = H / 3;
  const double ex = maxX - minX, ey = maxY - minY;
  double s = 0;
  if (ex > 0.1 && ey > 0.1) s = std::min((a - 100) / ex, (h - 100) / ey);
  else if (ex > 0.1) s = (a - 100) / ex;
  else if (ey > 0.1) s = (h - 100) / ey;
  const double cx = minX <= maxX ? (minX + maxX) / 2 : 0, cy = minY <= maxY ? (minY + maxY) / 2 : 0;
  auto X = [&](double x) { return static_cast<float>(100 + a / 2 + s * (cx - x)); };
  auto Y = [&](double y) { return static_cast<float>(H - h / 2 + s * (cy - y)); };
  // 3. The segments, coloured by their role tag against the page.
  const int page = NewHousePage;
  const int t = NewHouseShape == LShapedHouse && NewHouseInputs[52][2] == 1 && page == 5 ? 1 : 0;
  for (int32_t i = FootprintPreviewZone; i < end; ++i) {
    const int tag = EdgeList.State[i];
    int colour = 8, width = 1;
    if (tag == page + 30 + t) colour = 4;
    else if (tag == page + 20 + t) colour = 4, width = 2;
    else if (tag == page + 10 + t) colour = 12;
    else if (tag == page + t) colour = 12, width = 2;
    p.SetDrawWidth(static_cast<int16_t>(width));
    p.Line(X(b.X[i]), Y(b.Y[i]), X(b.Code[i]), Y(b.Attr1[i]), platform::QBColor(colour));
  }
  p.SetDrawWidth(static_cast<int16_t>(1));
}

}  // namespace vovida
