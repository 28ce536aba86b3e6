#include "platform/backend.h"

#include "platform/headless/headless.h"

namespace vovida::platform {

namespace backend_detail {
Backend*& Current() {
  static Backend* current = nullptr;
  return current;
}
int16_t& ScreenPointer() {
  static int16_t pointer = 0;
  return pointer;
}
}  // namespace backend_detail

Backend& CurrentBackend() {
  Backend* b = backend_detail::Current();
  return b ? *b : headless::Instance();
}

void SetBackend(Backend* b) { backend_detail::Current() = b; }

void DoEvents() { CurrentBackend().DoEvents(); }
std::uint32_t TickCount() { return CurrentBackend().TickCount(); }
ScreenMetrics Screen() { return CurrentBackend().Screen(); }
float ScreenTwipsPerPixelX() { return Screen().TwipsPerPixelX; }
float ScreenTwipsPerPixelY() { return Screen().TwipsPerPixelY; }
float ScreenWidthTwips() {
  const ScreenMetrics m = Screen();
  return static_cast<float>(m.WidthPx) * m.TwipsPerPixelX;
}
std::vector<ScreenArea> ScreenAreas() {
  const ScreenMetrics m = Screen();
  if (!m.Areas.empty()) return m.Areas;
  return {ScreenArea{0, 0, m.WidthPx, m.HeightPx}};
}
float ScreenHeightTwips() {
  const ScreenMetrics m = Screen();
  return static_cast<float>(m.HeightPx) * m.TwipsPerPixelY;
}
int16_t ScreenMousePointer() { return backend_detail::ScreenPointer(); }
void SetScreenMousePointer(int16_t shape) {
  backend_detail::ScreenPointer() = shape;
  CurrentBackend().SetScreenPointer(shape);
}
void ShowHelp(const std::string& file, int context) { CurrentBackend().ShowHelp(file, context); }
void EndProgram(int code) { CurrentBackend().Quit(code); }

}  // namespace vovida::platform
