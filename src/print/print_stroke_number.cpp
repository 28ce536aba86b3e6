#include "print/print_stroke_number.h"

#include <cmath>

#include "base/trig.h"
#include "drawing/dimension_text.h"
#include "drawing/plot_output.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "platform/canvas.h"
#include "state/main_window_state.h"
#include "state/plot_context.h"
#include "state/work_registers.h"

namespace vovida {

namespace print_stroke_number_detail {

class PrinterSink : public StrokeSink {
 public:
  PrinterSink(platform::Canvas& c, platform::Color colour) : canvas_(c), colour_(colour) {}
  void Stroke(const float* xy, int points) override {
    for (int i = 0; i + 1 < points; ++i)
      canvas_.Line(xy[2 * i], xy[2 * i + 1], xy[2 * i + 2], xy[2 * i + 3], colour_);
  }

 private:
  platform::Canvas& canvas_;
  platform::Color colour_;
};

}  // namespace print_stroke_number_detail

void PrintStrokeNumber(float x, float y, float angle, float value, int32_t mode, int32_t colour) {
  if (SettingsMatrix(10, 2) > 0 || std::fabs(value) > 1000) return;
  platform::Canvas* p = PlotPrinterTarget();
  if (!p) return;
  double t = PlotTextScale;
  const float f331 = SettingsMatrix(3, 31);
  if (f331 > 0.29f && f331 < 3.1f) t *= f331;
  if (WorkLong14 == 4711) t = 1;
  if (ElementTable.IsRef(CurrentPlotRecord) && ElementTable.Kind[CurrentPlotRecord] == ElementKind::WallHead2) t *= 1.2;
  int32_t n = colour == 7 || colour == 8 || colour < 0 || colour > 15 ? 0 : colour;
  if (SettingsMatrix(11, 2) > 0) n = 0;
  print_stroke_number_detail::PrinterSink sink(*p, StandardColour(n));
  // Glyph units of the vector digits (a digit cell 120 high) at 10.5 points of text height.
  DrawStrokeDigits(sink, x, y, t * 210.0 / 120.0, CosDeg(angle), SinDeg(angle), value, mode, true);
}

}  // namespace vovida
