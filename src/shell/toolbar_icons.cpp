#include "shell/toolbar_icons.h"

#include <cstddef>
#include <optional>

#include "platform/image.h"
#include "shell/main_window.h"

namespace vovida {
extern const unsigned char ToolbarIcon_zoom_fit_best[];
extern const std::size_t ToolbarIcon_zoom_fit_bestSize;
extern const unsigned char ToolbarIcon_area[];
extern const std::size_t ToolbarIcon_areaSize;
extern const unsigned char ToolbarIcon_line[];
extern const std::size_t ToolbarIcon_lineSize;
extern const unsigned char ToolbarIcon_member[];
extern const std::size_t ToolbarIcon_memberSize;
extern const unsigned char ToolbarIcon_rectangle[];
extern const std::size_t ToolbarIcon_rectangleSize;
extern const unsigned char ToolbarIcon_document_new[];
extern const std::size_t ToolbarIcon_document_newSize;
extern const unsigned char ToolbarIcon_document_open[];
extern const std::size_t ToolbarIcon_document_openSize;
extern const unsigned char ToolbarIcon_document_save[];
extern const std::size_t ToolbarIcon_document_saveSize;
extern const unsigned char ToolbarIcon_document_print[];
extern const std::size_t ToolbarIcon_document_printSize;
extern const unsigned char ToolbarIcon_edit_undo[];
extern const std::size_t ToolbarIcon_edit_undoSize;
extern const unsigned char ToolbarIcon_edit_redo[];
extern const std::size_t ToolbarIcon_edit_redoSize;
extern const unsigned char ToolbarIcon_help_contents[];
extern const std::size_t ToolbarIcon_help_contentsSize;
extern const unsigned char ToolbarIcon_house_3d[];
extern const std::size_t ToolbarIcon_house_3dSize;
extern const unsigned char ToolbarIcon_work_3d[];
extern const std::size_t ToolbarIcon_work_3dSize;
extern const unsigned char ToolbarIcon_wall_element[];
extern const std::size_t ToolbarIcon_wall_elementSize;
extern const unsigned char ToolbarIcon_processing[];
extern const std::size_t ToolbarIcon_processingSize;
extern const unsigned char ToolbarIcon_polyline[];
extern const std::size_t ToolbarIcon_polylineSize;

namespace toolbar_icons {

std::string_view Text(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace toolbar_icons

std::string_view ToolbarIconSvg(int16_t button) {
  using toolbar_icons::Text;
  switch (button) {
    case 1: return Text(ToolbarIcon_zoom_fit_best, ToolbarIcon_zoom_fit_bestSize);
    case 2: return Text(ToolbarIcon_area, ToolbarIcon_areaSize);
    case 4: return Text(ToolbarIcon_line, ToolbarIcon_lineSize);
    case 5: return Text(ToolbarIcon_member, ToolbarIcon_memberSize);
    case 11: return Text(ToolbarIcon_rectangle, ToolbarIcon_rectangleSize);
    case 17: return Text(ToolbarIcon_document_new, ToolbarIcon_document_newSize);
    case 18: return Text(ToolbarIcon_document_open, ToolbarIcon_document_openSize);
    case 19: return Text(ToolbarIcon_document_save, ToolbarIcon_document_saveSize);
    case 20: return Text(ToolbarIcon_document_print, ToolbarIcon_document_printSize);
    case 21: return Text(ToolbarIcon_edit_undo, ToolbarIcon_edit_undoSize);
    case 22: return Text(ToolbarIcon_edit_redo, ToolbarIcon_edit_redoSize);
    case 23: return Text(ToolbarIcon_help_contents, ToolbarIcon_help_contentsSize);
    case 24: return Text(ToolbarIcon_house_3d, ToolbarIcon_house_3dSize);
    case 25: return Text(ToolbarIcon_work_3d, ToolbarIcon_work_3dSize);
    case 26: return Text(ToolbarIcon_wall_element, ToolbarIcon_wall_elementSize);
    case 27: return Text(ToolbarIcon_processing, ToolbarIcon_processingSize);
    case 28: return Text(ToolbarIcon_polyline, ToolbarIcon_polylineSize);
    default: return {};
  }
}

void LoadToolbarPictures(forms::MDIForm1& f) {
  for (int16_t i = 0; i <= 28; ++i) {
    const std::string_view svg = ToolbarIconSvg(i);
    if (svg.empty() || !f.bild3.Exists(i)) continue;
    platform::PictureBox& b = f.bild3[i];
    if (std::optional<platform::Image> img = platform::DecodePicture(svg, b.BackColor())) b.SetPicture(std::move(*img));
  }
}

}  // namespace vovida
