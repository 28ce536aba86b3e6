#include "shell/project_preview.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "base/vb_math.h"
#include "geometry/point_buffer.h"
#include "model/project_file.h"
#include "platform/color.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "state/master_data.h"

namespace vovida {
namespace project_preview_detail {

struct PreviewLine {
  float X1, Y1, X2, Y2;
  int32_t Colour;
};

bool Run(bool save) {
  platform::FileDialogRequest r;
  r.Save = save;
  r.FileName = CdlgEx.FileName;
  r.Filter = CdlgEx.Filter;
  r.FilterIndex = CdlgEx.FilterIndex;
  r.InitDir = CdlgEx.InitDir.empty() ? DataFolder : CdlgEx.InitDir;
  r.DefaultExt = CdlgEx.DefaultExt;
  r.DialogTitle = CdlgEx.DialogTitle;
  r.Flags = CdlgEx.flags | platform::FdExplorer | 0x20;
  r.Left = CdlgEx.Left;
  r.Top = CdlgEx.Top;
  if (!save) {
    r.PreviewBox = PreviewPictureBox;
    r.OnSelectionChanged = [](const std::string& path) { PreviewSelectedFile(path); };
  }
  const bool chosen = platform::ShowFileDialog(r);
  if (!chosen) {
    if (CdlgEx.CancelError) throw platform::DialogCancelled();
    return false;
  }
  CdlgEx.FileName = r.FileName;
  CdlgEx.FileTitle = r.FileTitle;
  return true;
}

bool EndsWith(const std::string& s, const char* tail) {
  const std::size_t n = std::char_traits<char>::length(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// Member heads drawn with their stored edge lines: how many edge lines each kind draws.
int EdgeLinesOf(int32_t kind) {
  switch (kind) {
    case 10: case 20: case 30: case 40: case 50: case 70: case 90: case 145: return 3;
    case 60: case 185: case 187: case 188: return 13;
    case 115: case 131: return 0;
    default: return -1;
  }
}

}  // namespace project_preview_detail

bool FileDialogEx::ShowOpen() { return project_preview_detail::Run(false); }
bool FileDialogEx::ShowSave() { return project_preview_detail::Run(true); }

void PreviewSelectedFile(const std::string& path) {
  using namespace project_preview_detail;
  if (!PreviewPictureBox || !platform::FileExists(path)) return;
  platform::PictureBox& box = *PreviewPictureBox;
  platform::Font font = box.Font();
  font.Size = 8;
  box.SetFont(font);
  if (EndsWith(path, ".zim") || EndsWith(path, ".ZIM")) {
    box.Cls();
    try {
      DrawProjectFilePreview(box, path);
    } catch (...) {
    }
  }
  box.Refresh();
}

void DrawProjectFilePreview(platform::PictureBox& box, const std::string& path) {
  using namespace project_preview_detail;
  const std::optional<std::string> bytes = platform::ReadFileBytes(path);
  if (!bytes || bytes->size() < ProjectFileRecordSize) return;
  const auto records = static_cast<int64_t>(bytes->size() / ProjectFileRecordSize);
  auto record = [&](int64_t n) -> std::optional<ProjectFileRecord> {
    if (n < 1 || n > records) return std::nullopt;
    return LoadProjectFileRecord(reinterpret_cast<const unsigned char*>(bytes->data()) +
                                 static_cast<std::size_t>(n - 1) * ProjectFileRecordSize);
  };
  const ProjectFileRecord head = *record(1);
  if (!std::isfinite(head.F1)) return;
  const double n = std::fabs(VbRound(head.F1));
  const int32_t overlays = head.L1;
  if (overlays <= 1 || n > 2147483647.0) return;
  const std::optional<ProjectFileRecord> plan = record(5);
  if (!plan) return;
  const float x1 = plan->F1, y1 = plan->F2, x2 = plan->F3, y2 = plan->F4;
  const int32_t tail = plan->L1, headRow = plan->L3;
  const int32_t polyFirst = plan->L6, polyRecords = plan->L7, polyPoints = plan->L8;

  // The picture fitted to the box (a small margin on every side).
  const double w = box.ScaleWidth(), h = box.ScaleHeight();
  const double spanX = std::max(std::fabs(static_cast<double>(x2) - x1), 0.01);
  const double spanY = std::max(std::fabs(static_cast<double>(y1) - y2), 0.01);
  const double s = std::min(w * 0.92 / spanX, h * 0.92 / spanY);
  const double cx = (static_cast<double>(x1) + x2) / 2, cy = (static_cast<double>(y1) + y2) / 2;
  auto sx = [&](double x) { return static_cast<float>(w / 2 - (cx - x) * s); };
  auto sy = [&](double y) { return static_cast<float>(h / 2 - (cy - y) * s); };

  // The floor plan's member chain, newest first, as far as the file holds it.
  const int64_t limit = std::max<int64_t>(0, static_cast<int64_t>(PointBufferCapacity) - 105);
  std::vector<PreviewLine> lines;
  PreviewLine edges[14] = {};
  const int64_t rowCount = static_cast<int64_t>(n);
  int64_t row = headRow;
  for (int64_t steps = 0; steps < rowCount && row >= 1 && row <= rowCount; ++steps) {
    if (static_cast<int64_t>(lines.size()) >= limit) break;
    const std::optional<ProjectFileRecord> r = record(3 + overlays + row);
    if (!r) break;
    const PreviewLine own{r->F1, r->F2, r->F4, r->F5, r->L5};
    const int32_t kind = r->L2;
    if (r->L7 >= 1) {
      const int edgeLines = EdgeLinesOf(kind);
      if (edgeLines >= 0) {
        lines.push_back(own);
        for (int e = 1; e <= edgeLines; ++e) lines.push_back(edges[e]);
      } else if (kind == 116) {
      } else if (kind >= -13 && kind <= -1) {
        edges[-kind] = own;
      } else if (kind >= 1 && kind <= 199) {
        lines.push_back(own);
      }
    }
    if (row == tail || r->L4 < 0 || r->L4 > rowCount) break;
    row = r->L4;
  }
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    if (it->Colour < 0 || it->Colour > 15) continue;
    if (it->X1 == 0 && it->Y1 == 0 && it->X2 == 0 && it->Y2 == 0) continue;
    box.Line(sx(it->X1), sy(it->Y1), sx(it->X2), sy(it->Y2), platform::QBColor(it->Colour));
  }

  // The curves of the polyline section: three points per record.
  if (polyFirst > 3 && polyPoints > 2 && polyRecords > 0) {
    std::vector<float> px(1, 0), py(1, 0);
    for (int64_t k = polyFirst; static_cast<int32_t>(px.size()) - 1 < polyPoints; ++k) {
      const std::optional<ProjectFileRecord> r = record(k);
      if (!r) break;
      const float xs[3] = {r->F1, r->F3, r->F5}, ys[3] = {r->F2, r->F4, r->F6};
      for (int i = 0; i < 3 && static_cast<int32_t>(px.size()) - 1 < polyPoints; ++i) {
        px.push_back(xs[i]);
        py.push_back(ys[i]);
      }
    }
    const int64_t v = static_cast<int64_t>(px.size()) - 1;
    if (v > 2) {
      double penX = px[2], penY = py[2];
      for (int64_t i = 3; i <= v - 1; ++i) {
        box.Line(sx(penX), sy(penY), sx(px[i]), sy(py[i]), platform::QBColor(8));
        penX = px[i];
        penY = py[i];
        if (i + 2 <= v && py[i + 2] == -1001 && std::fabs(px[i] - px[i + 1]) < 0.00001 &&
            std::fabs(py[i] - py[i + 1]) < 0.00001) {
          i += 3;
          if (i > v) break;
          penX = px[i];
          penY = py[i];
        }
      }
    }
  }
}

void ResetProjectPreviewState() {
  CdlgEx = FileDialogEx();
  PreviewPictureBox = nullptr;
}

}  // namespace vovida
