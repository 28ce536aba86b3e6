// The plan rendering engine: a 100,000-row plan drawn by DrawPlan onto the recorder surface of the
// headless backend and, where the Qt backend is built, onto a picture in memory through the Qt
// surface; each against drawing the same primitives raw on the same kind of target. Two plans:
// the full plan (dimension lines with their numbers, plain dimension lines, pitch marks with
// their arcs, text blocks) and a plan of lines only (plain dimension lines). The raw references
// draw every primitive the engine drew on the recorder (lines, arcs and texts alike), in the same
// order with the same pens: on the recorder by the surface's own calls, on the picture by a plain
// QPainter loop on a QImage of the same size (one painter, the pen set where it changes).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

#include "drawing/plan_pass.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "model/text_blocks.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/headless/recorder_surface.h"
#include "program_state.h"
#include "ratio_report.h"
#include "state/drawing_window_state.h"
#include "state/main_window_state.h"
#include "state/plot_context.h"
#include "state/view_state.h"
#ifdef VOVIDA_HAVE_QT
#include <QImage>
#include <QPainter>

#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_surface.h"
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
// pitch marks with their arcs, and text blocks; or only plain dimension lines. The view shows all
// of it.
void BuildPlan(int rows, bool linesOnly) {
  ResetProgramState();
  SetDefaultSettingsMatrix();
  SettingsMatrix(7, 31) = 0;  // no label spreading while the plan is built
  WriteProjectStartRows();
  CurrentOverlay = 2;
  for (int i = 0; ElementTable.Count < rows; ++i) {
    const float x = static_cast<float>(i % 100), y = static_cast<float>((i / 100) % 100);
    if (linesOnly) {
      AppendRecord(0, 0, x, y + 0.5f, x + 0.9f, y + 0.5f, 0, 0, 276, 1);
      continue;
    }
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

constexpr int Rows = 100000;

bool LinesOnly(const benchmark::State& state) { return state.range(0) != 0; }
void Plans(benchmark::internal::Benchmark* b) {
  b->Arg(0)->Arg(1)->ArgNames({"lines_only"})->Unit(benchmark::kMillisecond)->MinTime(2.0);
}

// The primitives the engine draws for the plan, as the recorder logged them.
std::vector<platform::headless::DrawRecord> EnginePrimitives(bool linesOnly) {
  BuildPlan(Rows, linesOnly);
  BenchForm f;
  f.Load();
  View(f.pic);
  auto& rec = static_cast<platform::headless::RecorderSurface&>(f.pic.GetSurface());
  PrintMode = 2;
  rec.ClearRecords();
  DrawPlan();
  return rec.Records();
}

void CountPrimitives(benchmark::State& state, const std::vector<platform::headless::DrawRecord>& records) {
  using Op = platform::headless::DrawRecord::Op;
  double lines = 0, arcs = 0, texts = 0, other = 0;
  for (const auto& r : records) {
    if (r.op == Op::Line) ++lines;
    else if (r.op == Op::Arc) ++arcs;
    else if (r.op == Op::Text) ++texts;
    else ++other;
  }
  state.counters["lines"] = lines;
  state.counters["arcs"] = arcs;
  state.counters["texts"] = texts;
  state.counters["other"] = other;
}

void BM_DrawPlanRecorder(benchmark::State& state) {
  BuildPlan(Rows, LinesOnly(state));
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
  CountPrimitives(state, rec.Records());
}
BENCHMARK(BM_DrawPlanRecorder)->Apply(Plans);

// Every primitive of the log drawn again on a surface by its own call.
void Replay(platform::Surface& s, const std::vector<platform::headless::DrawRecord>& records) {
  using Op = platform::headless::DrawRecord::Op;
  for (const auto& r : records) {
    switch (r.op) {
      case Op::Line: s.Line(r.state, r.points[0], r.points[1]); break;
      case Op::Polyline: s.Polyline(r.state, r.points); break;
      case Op::Polygon: s.Polygon(r.state, r.points, r.rule); break;
      case Op::FillRegion: s.FillRegion(r.state, r.rings, r.rule, r.color); break;
      case Op::Rectangle: s.Rectangle(r.state, r.points[0], r.points[1]); break;
      case Op::Ellipse: s.Ellipse(r.state, r.points[0], r.rx, r.ry); break;
      case Op::Arc: s.Arc(r.state, r.points[0], r.rx, r.ry, r.start, r.end, r.arc); break;
      case Op::SetPixel:
        s.SetPixel(r.state, static_cast<int>(r.points[0].X), static_cast<int>(r.points[0].Y), r.color);
        break;
      case Op::Text: s.Text(r.state, r.textSpec, r.points[0], r.text); break;
      default: break;
    }
  }
}

void BM_RawRecorder(benchmark::State& state) {
  const auto records = EnginePrimitives(LinesOnly(state));
  BenchForm f;
  f.Load();
  View(f.pic);
  auto& rec = static_cast<platform::headless::RecorderSurface&>(f.pic.GetSurface());
  for (auto _ : state) {
    rec.ClearRecords();
    Replay(rec, records);
    benchmark::DoNotOptimize(rec.Records().size());
  }
  CountPrimitives(state, records);
}
BENCHMARK(BM_RawRecorder)->Apply(Plans);

#ifdef VOVIDA_HAVE_QT
std::unique_ptr<platform::qt::Application> QtApp() {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  return std::make_unique<platform::qt::Application>(argc, argv);
}

void BM_DrawPlanQtImage(benchmark::State& state) {
  BuildPlan(Rows, LinesOnly(state));
  auto app = QtApp();
  BenchForm f;
  f.Load();
  View(f.pic);
  PrintMode = 2;
  for (auto _ : state) {
    DrawPlan();
    // The picture as a window would show it.
    benchmark::DoNotOptimize(f.pic.GetSurface().GetPixel(0, 0));
  }
}
BENCHMARK(BM_DrawPlanQtImage)->Apply(Plans);

// The same primitives with a plain QPainter on a QImage of the picture's size: one painter for the
// whole plan, the pen set where it changes, fonts made once.
void BM_RawQtPainter(benchmark::State& state) {
  const auto records = EnginePrimitives(LinesOnly(state));
  auto app = QtApp();
  using Op = platform::headless::DrawRecord::Op;
  QImage image(800, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  std::map<std::string, QFont> fonts;
  for (const auto& r : records)
    if (r.op == Op::Text && !fonts.count(r.textSpec.font.Name + std::to_string(r.textSpec.font.Size)))
      fonts[r.textSpec.font.Name + std::to_string(r.textSpec.font.Size)] = platform::qt::ToQFont(r.textSpec.font, 96, false);
  for (auto _ : state) {
    QPainter p(&image);
    platform::Color pen = -1;
    for (const auto& r : records) {
      const platform::Color c = r.op == Op::Text ? r.textSpec.color : r.state.pen.color;
      if (c != pen) {
        p.setPen(QPen(platform::qt::ToQColor(c), 0));
        pen = c;
      }
      switch (r.op) {
        case Op::Line:
          p.drawLine(QPointF(r.points[0].X, r.points[0].Y), QPointF(r.points[1].X, r.points[1].Y));
          break;
        case Op::Arc: {
          const QRectF box(r.points[0].X - r.rx, r.points[0].Y - r.ry, 2 * r.rx, 2 * r.ry);
          p.drawArc(box, static_cast<int>(r.start * 180 / std::numbers::pi * 16),
                    static_cast<int>((r.end - r.start) * 180 / std::numbers::pi * 16));
          break;
        }
        case Op::Text:
          p.setFont(fonts[r.textSpec.font.Name + std::to_string(r.textSpec.font.Size)]);
          p.drawText(QPointF(r.points[0].X, r.points[0].Y), QString::fromUtf8(r.text.data(), static_cast<qsizetype>(r.text.size())));
          break;
        default: break;
      }
    }
    p.end();
    benchmark::DoNotOptimize(image.pixel(0, 0));
  }
  CountPrimitives(state, records);
}
BENCHMARK(BM_RawQtPainter)->Apply(Plans);
#endif

}  // namespace
}  // namespace vovida

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"BM_DrawPlanRecorder", {"BM_RawRecorder"}}, {"BM_DrawPlanQtImage", {"BM_RawQtPainter"}}});
}
