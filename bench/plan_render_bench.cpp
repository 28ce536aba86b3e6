// The plan rendering engine: a 100,000-row plan (dimension lines with numbers, plain dimension
// lines, pitch arcs, text blocks) drawn by DrawPlan onto the recorder surface of the headless
// backend and, where the Qt backend is built, onto a picture in memory through the Qt surface;
// each against drawing the same segments raw on the same target (a plain loop of line calls).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "drawing/plan_pass.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "model/text_blocks.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/headless/recorder_surface.h"
#include "program_state.h"
#include "state/drawing_window_state.h"
#include "state/main_window_state.h"
#include "state/plot_context.h"
#include "state/view_state.h"
#ifdef VOVIDA_HAVE_QT
#include "platform/qt/qt_backend.h"
#endif

namespace vovida {
namespace {

class BenchForm : public platform::Form {
 public:
  platform::PictureBox pic{this, "pic"};
  BenchForm() : Form("BenchForm") {
    pic.SetBorderStyle(0);
    pic.Move(0, 0, 800 * 15, 600 * 15);
    pic.SetBackColor(platform::Rgb(255, 255, 255));
  }
};

// 100,000 rows on a 100 x 100 m grid: three of every four dimension lines, plain dimension lines,
// pitch marks with their arcs, and text blocks; the view shows all of it.
void BuildPlan(int rows) {
  ResetProgramState();
  SetDefaultSettingsMatrix();
  SettingsMatrix(7, 31) = 0;  // no label spreading while the plan is built
  WriteProjectStartRows();
  CurrentOverlay = 2;
  for (int i = 0; ElementTable.Count < rows; ++i) {
    const float x = static_cast<float>(i % 100), y = static_cast<float>((i / 100) % 100);
    switch (i % 4) {
      case 0:
      case 1:
        AppendRecord(0.8f, 0, x, y, x + 0.8f, y, 0, 0, 226, 1);
        ElementTable.Z1[ElementTable.Count] = 0.8f;
        ElementTable.Param[ElementTable.Count] = 0;
        break;
      case 2:
        AppendRecord(0, 0, x, y + 0.5f, x + 0.9f, y + 0.5f, 0, 0, 276, 1);
        break;
      default:
        if (i % 8 == 3) {
          AppendRecord(30, 0, x, y, 0, 0, 30, 0, 209, 1);
        } else {
          TextLines.assign(8, "");
          TextLines[0] = "Raum " + std::to_string(i);
          float px = x, py = -y, a3 = 0, size = 8, a5 = 0, a6 = 0, u = 0, c = 0;
          TextRecordOps(px, py, a3, size, a5, a6, u, c, 0);
        }
        break;
    }
  }
}

void View(platform::Canvas& c) {
  PlotWindowCanvas = &c;
  ViewScale = 800 * 15 / 102.0f;
  ViewOriginX = 50;
  ViewOriginY = -50;
  ScreenRefX = 6000;
  ScreenRefY = 4500;
  ClipMinX = ViewOriginX - ScreenRefX / ViewScale;
  ClipMaxX = ViewOriginX + ScreenRefX / ViewScale;
  ClipMinY = ViewOriginY - ScreenRefY / ViewScale;
  ClipMaxY = ViewOriginY + ScreenRefY / ViewScale;
  DeviceClipMinX = 0, DeviceClipMaxX = 12000, DeviceClipMinY = 0, DeviceClipMaxY = 9000;
}

struct RawLine {
  float x1, y1, x2, y2;
  platform::Color c;
};

// The segments the engine drew, in twips, for the raw reference.
std::vector<RawLine> SegmentsOf(platform::headless::RecorderSurface& rec) {
  std::vector<RawLine> out;
  for (const auto& r : rec.Records())
    if (r.op == platform::headless::DrawRecord::Op::Line)
      out.push_back({static_cast<float>(r.points[0].X * 15), static_cast<float>(r.points[0].Y * 15),
                     static_cast<float>(r.points[1].X * 15), static_cast<float>(r.points[1].Y * 15), r.state.pen.color});
  return out;
}

constexpr int Rows = 100000;

void BM_DrawPlanRecorder(benchmark::State& state) {
  BuildPlan(Rows);
  BenchForm f;
  f.Load();
  View(f.pic);
  auto& rec = static_cast<platform::headless::RecorderSurface&>(f.pic.GetSurface());
  PrintMode = 2;
  for (auto _ : state) {
    rec.ClearRecords();
    DrawPlan();
    benchmark::DoNotOptimize(rec.Records().size());
  }
  state.counters["segments"] = static_cast<double>(rec.Count(platform::headless::DrawRecord::Op::Line));
}
BENCHMARK(BM_DrawPlanRecorder)->Unit(benchmark::kMillisecond);

void BM_RawSegmentsRecorder(benchmark::State& state) {
  BuildPlan(Rows);
  BenchForm f;
  f.Load();
  View(f.pic);
  auto& rec = static_cast<platform::headless::RecorderSurface&>(f.pic.GetSurface());
  PrintMode = 2;
  DrawPlan();
  const std::vector<RawLine> segs = SegmentsOf(rec);
  for (auto _ : state) {
    rec.ClearRecords();
    for (const RawLine& s : segs) f.pic.Line(s.x1, s.y1, s.x2, s.y2, s.c);
    benchmark::DoNotOptimize(rec.Records().size());
  }
  state.counters["segments"] = static_cast<double>(segs.size());
}
BENCHMARK(BM_RawSegmentsRecorder)->Unit(benchmark::kMillisecond);

#ifdef VOVIDA_HAVE_QT
std::unique_ptr<platform::qt::Application> QtApp() {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  return std::make_unique<platform::qt::Application>(argc, argv);
}

void BM_DrawPlanQtImage(benchmark::State& state) {
  BuildPlan(Rows);
  auto app = QtApp();
  BenchForm f;
  f.Load();
  View(f.pic);
  PrintMode = 2;
  for (auto _ : state) DrawPlan();
}
BENCHMARK(BM_DrawPlanQtImage)->Unit(benchmark::kMillisecond);

void BM_RawSegmentsQtImage(benchmark::State& state) {
  BuildPlan(Rows);
  std::vector<RawLine> segs;
  {
    BenchForm probe;
    probe.Load();
    View(probe.pic);
    PrintMode = 2;
    DrawPlan();
    segs = SegmentsOf(static_cast<platform::headless::RecorderSurface&>(probe.pic.GetSurface()));
  }
  auto app = QtApp();
  BenchForm f;
  f.Load();
  View(f.pic);
  for (auto _ : state)
    for (const RawLine& s : segs) f.pic.Line(s.x1, s.y1, s.x2, s.y2, s.c);
}
BENCHMARK(BM_RawSegmentsQtImage)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace vovida
