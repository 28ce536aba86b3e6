// Redraw of a plan of member rows (member blocks of a head row and seven edge rows in a roof
// profile overlay: each head filled as its face, every row drawn as a line) onto the headless
// drawing window, against drawing the same polygons and segments raw on the same window (a plain
// loop of region fills and polylines in pixels). Argument: the number of member rows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "drawing/drawing_window.h"
#include "drawing/redraw.h"
#include "model/element_table.h"
#include "platform/canvas.h"
#include "program_state.h"
#include "ratio_report.h"
#include "state/drawing_window_state.h"
#include "state/main_window_state.h"
#include "state/redraw_state.h"
#include "state/view_state.h"

namespace vovida {
namespace {

// Members of 0.8 by 0.1 m on a grid of 1 m over the rows; the view shows all of them.
float side = 0;

void Put(int32_t n, int32_t kind, float x1, float y1, float x2, float y2, int32_t state) {
  auto& e = ElementTable;
  e.Kind[n] = kind;
  e.X1[n] = x1;
  e.Y1[n] = y1;
  e.X2[n] = x2;
  e.Y2[n] = y2;
  e.Angle[n] = 0;
  e.State[n] = state;
  e.SubCode[n] = 4;
  e.Ref[n] = 1;
}

void BuildPlan(int rows) {
  ResetProgramState();
  const int members = rows / 8;
  GrowElementTableTo(members * 8 + 200000);
  auto& e = ElementTable;
  side = std::ceil(std::sqrt(static_cast<float>(members)));
  int32_t previous = 0;
  for (int m = 0; m < members; ++m) {
    const float x = static_cast<float>(m % static_cast<int>(side)), y = static_cast<float>(m / static_cast<int>(side));
    const int32_t h = 10 + 8 * m;
    Put(h, 70, x, y, x + 0.8f, y, 1);
    for (int k = 1; k <= 7; ++k) {
      const float dy = (k % 2 == 0) ? 0.1f : 0.0f;
      Put(h + k, -k, x, y + dy, x + 0.8f, y + dy, 1);
    }
    Put(h + 2, -2, x, y + 0.1f, x + 0.8f, y + 0.1f, 1);
    for (int k = 0; k < 8; ++k) {
      e.Link[h + k] = previous == 0 ? h + k : previous;
      if (previous == 0) OverlayTable.MemberChainTail[3] = h + k;
      previous = h + k;
    }
  }
  e.Count = 10 + 8 * members;
  OverlayTable.MemberChainHead[3] = previous;
  CurrentOverlay = 3;
  OverlayTable.ViewX1[3] = -1;
  OverlayTable.ViewY1[3] = -1;
  OverlayTable.ViewX2[3] = side + 1;
  OverlayTable.ViewY2[3] = side + 1;
  WindowFillSwitch[1] = {0, 0, 1, 1};
  ColourTable.Red[11] = 200;
  ColourTable.Green[11] = 220;
  ColourTable.Blue[11] = 160;
}

void BM_Redraw(benchmark::State& state) {
  BuildPlan(static_cast<int>(state.range(0)));
  for (auto _ : state) Redraw(-1, -1, side + 1, side + 1, 3);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same faces and segments drawn straight onto the window, in the view the redraw sets.
void BM_RawSegments(benchmark::State& state) {
  BuildPlan(static_cast<int>(state.range(0)));
  Redraw(-1, -1, side + 1, side + 1, 3);
  forms::Zeichnung1& w = DrawingWindow(1);
  const auto& e = ElementTable;
  const int members = static_cast<int>(state.range(0)) / 8;
  auto px = [&](double x) { return platform::PixelInt(std::nearbyint((ScreenRefX - (ViewOriginX - x) * ViewScale) / 15)); };
  auto py = [&](double y) { return platform::PixelInt(std::nearbyint((ScreenRefY - (ViewOriginY - y) * ViewScale) / 15)); };
  for (auto _ : state) {
    w.SetAutoRedraw(true);
    w.Cls();
    for (int m = 0; m < members; ++m) {
      const int32_t h = 10 + 8 * m;
      const platform::GdiPoint face[4] = {{px(e.X1[h]), py(e.Y1[h])}, {px(e.X2[h]), py(e.Y2[h])},
                                          {px(e.X2[h + 2]), py(e.Y2[h + 2])}, {px(e.X1[h + 2]), py(e.Y1[h + 2])}};
      w.GdiFillPolygonRegion(face, 4, platform::FillRule::Winding, platform::Rgb(200, 220, 160));
    }
    for (int m = 0; m < members; ++m)
      for (int k = 1; k <= 7; ++k) {
        const int32_t r = 10 + 8 * m + k;
        const platform::GdiPoint seg[2] = {{px(e.X1[r]), py(e.Y1[r])}, {px(e.X2[r]), py(e.Y2[r])}};
        w.GdiPolyline(seg, 2);
      }
    w.SetAutoRedraw(false);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Redraw)->ArgName("rows")->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSegments)->ArgName("rows")->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vovida

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"BM_Redraw", {"BM_RawSegments"}}}, "rows");
}
