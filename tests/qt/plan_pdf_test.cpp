// The plan printed as a PDF page through the printer object of the Qt backend, checked by the
// outside readers qpdf and pdftotext.
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>

#include "drawing/plan_pass.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "platform/printer.h"
#include "platform/qt/qt_backend.h"
#include "state/plot_context.h"
#include "support/fixture.h"
#include "support/qt_application.h"
#include "support/test_plan.h"

namespace vovida {
namespace {

std::string Shell(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  return out;
}

class PlanPdfTest : public test::WithQtApplication<> {
 protected:
};

TEST_F(PlanPdfTest, ThePlanPrintsAsAPdfPageWithItsTexts) {
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/Plan.pdf").toStdString();
  SetDefaultSettingsMatrix();
  WriteProjectStartRows();
  CurrentOverlay = 2;
  test::BuildTestPlan();
  test::ViewTestPlan(400, 300);
  auto& prn = platform::Printer();
  prn.SetPdfTarget(path);
  prn.SetOrientation(2);
  // A plan sheet at 1:50 on the page, through the device calls (printer texts in TrueType).
  const double dpi = 1440.0 / prn.TwipsPerPixelX();
  const double w = prn.Width() / prn.TwipsPerPixelX(), h = prn.Height() / prn.TwipsPerPixelY();
  SettingsMatrix(10, 2) = 2;
  PrintMode = 5;
  PlotScale = static_cast<float>(dpi / 0.0254 / 50);
  PlotRefX = static_cast<float>(w / 2);
  PlotRefY = static_cast<float>(h / 2);
  PlotOriginX = 5;
  PlotOriginY = -4;
  PrintScaleDivisor = static_cast<float>(11823 * dpi / 1440);
  ClipMinX = -2, ClipMaxX = 12, ClipMinY = -10, ClipMaxY = 2;
  DeviceClipMinX = 0, DeviceClipMaxX = static_cast<float>(w), DeviceClipMinY = 0, DeviceClipMaxY = static_cast<float>(h);
  DrawPlan();
  prn.EndDoc();
  EXPECT_NE(Shell("qpdf --check '" + path + "' 2>&1").find("No syntax or stream encoding errors"), std::string::npos);
  const std::string text = Shell("pdftotext '" + path + "' - 2>&1");
  for (const char* expected : {"Grundriss EG", "M 1:50", "Wohnen", "10.00", "4.00", "2.50"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in:\n" << text;
}

}  // namespace
}  // namespace vovida
