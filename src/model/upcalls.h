// What the model asks of the layers above it. The model never includes a drawing, component,
// tool or shell header; where one of its steps must reach up (redraw the plan, end the running
// command, keep the modelling component in step, put a text into a window), it calls through one
// of these pointers. The program fills them once at start-up (InstallUpcalls in program_state.cpp,
// which ResetProgramState runs); until then each does nothing and returns its empty value.
// The geometry, component and drawing layers sit above the model and call the same pointers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vovida::platform {
class PictureBox;
class Form;
}

namespace vovida::up {

// ---- Plan and command (drawing/redraw.h, shell/command_ui.h) --------------------------------
inline void (*Redraw)(float x1, float y1, float x2, float y2, int32_t overlay) = [](float, float, float, float, int32_t) {};
inline void (*DrawToolbarIcon)(int32_t i) = [](int32_t) {};
inline void (*PressToolbarButton)(int32_t n) = [](int32_t) {};
inline void (*DrawFloorPlanMenu)(int32_t mode) = [](int32_t) {};
inline void (*HideToolPanel)() = [] {};
inline void (*ShowHint)(const std::string& a, const std::string& b, const std::string& c, int32_t colourMode) =
    [](const std::string&, const std::string&, const std::string&, int32_t) {};
inline void (*ResetCommand)() = [] {};
// The colour scheme of the master data on a window of a tool area and its plain controls.
inline void (*ApplyWindowColourScheme)(platform::Form& form) = [](platform::Form&) {};
// The drawing-information window's title (bildname.txtBildname), shown when it is loaded.
inline void (*SetDrawingTitle)(const std::string& title) = [](const std::string&) {};
// Opens the OpenGL model view with its settings window and the eye-point preview of the tool panel
// for the 3D sketch of a list (ModelViewScope, the eye and target points set); the 3D model views
// install it.
inline void (*OpenModelViewSketch)() = [] {};
// Switches the active window to persistent drawing and clears it.
inline void (*ClearActiveWindow)() = [] {};
// Draws the highlight buffer over the active drawing window (drawing/buffer_drawing.h).
inline void (*DrawHighlightSegments)() = [] {};
// The model rectangle visible in the active drawing window.
inline void (*VisibleModelArea)(float& x1, float& y1, float& x2, float& y2) = [](float&, float&, float&, float&) {};

// ---- The modelling component (component/korvovida_bridge.h, undo_push.h, undo_fetch.h) ------
inline bool (*EnsureKorVovida)() = [] { return false; };
inline int32_t (*KorVovidaGetRecordCount)() = [] { return int32_t{0}; };
inline int (*KorVovidaWriteProjectFile)(const std::string& path, int32_t rowCount, int32_t headerRecords,
                                        int32_t overlayCount, int32_t presetRecords) =
    [](const std::string&, int32_t, int32_t, int32_t, int32_t) { return 0; };
inline bool (*KorVovidaReadProjectFile)(const std::string& path, int32_t& rowCount) =
    [](const std::string&, int32_t&) { return false; };
inline void (*UndoPushChanges)() = [] {};
inline void (*GetUndoStepCount)() = [] {};
inline void (*UndoFetchStep)() = [] {};
inline void (*UndoFetchStepBack)() = [] {};
// The same for overlay 170's history, in any overlay.
inline void (*UndoPushChangesOverlay170)() = [] {};
inline void (*GetUndoStepCountOverlay170)() = [] {};
inline void (*UndoFetchStepOverlay170)() = [] {};
inline void (*UndoFetchStepBackOverlay170)() = [] {};

// ---- Tool areas (roof/profile_mark_geometry.h, machines/polyline_editor.h) -------------------
inline void (*ProfileMarkGeometryOps)(int32_t& o, float& h, float& x, float& y, int32_t& mode) =
    [](int32_t&, float&, float&, float&, int32_t&) {};
inline void (*BoardObjectOps)() = [] {};
// The timber list's planing operations (lists/planing.h), for the machine transfer's planing rows.
inline void (*PlaningAndPackagingOps)(int32_t operation) = [](int32_t) {};
inline void (*DrawPolylines)() = [] {};

// ---- Shell and dialogs (shell/, print/library_dialog.h, print/printer_profile.h) -------------
inline void (*MasterDataOps)() = [] {};
// The recent-file list of the main window: puts the path at its head.
inline void (*Datei_namen)(const std::string& path) = [](const std::string&) {};
// The texts of the current language into the windows that are loaded.
inline void (*ApplyTextsToWindows)() = [] {};
// The main window's "Lade Plan" menu item and its auto-save timer Timer2 (when it is loaded).
inline void (*ShowLoadPlanMenu)(bool visible) = [](bool) {};
inline void (*EnableAutoSaveTimer)(bool enabled) = [](bool) {};
inline void (*SelectPrinterProfile)() = [] {};
// The library dialog: its preview picture, its caption, the folder of its category and group and
// the entry files it lists.
inline platform::PictureBox* (*LibraryPreviewPicture)() = [] { return static_cast<platform::PictureBox*>(nullptr); };
inline std::string (*LibraryDialogCaption)() = [] { return std::string(); };
inline std::string (*LibraryGroupFolder)() = [] { return std::string(); };
inline std::vector<std::string> (*LibraryEntryFileNames)() = [] { return std::vector<std::string>(); };

// ---- Plan rendering (drawing/text_block_drawing.h) -----------------------------------------------
// The width in twips of a text line in a plan font (font number, height in pixels, bold, italic,
// underline) as the active drawing window measures it.
inline double (*MeasureTextWidthTwips)(int32_t fontNumber, int32_t heightPixels, bool bold, bool italic,
                                       bool underline, const std::string& text) =
    [](int32_t, int32_t, bool, bool, bool, const std::string&) { return 0.0; };

// The print preview's sheet frame (MeasureNumberText mode 302) and one rectangle of it (301).
inline void (*PreviewSheetFrame)() = [] {};
inline void (*PreviewRectangle)(int32_t colour) = [](int32_t) {};
// The label spreading of a drawing row whose labels may overlap others (DimensionOps 80).
inline void (*SpreadLabels)(int32_t row) = [](int32_t) {};

}  // namespace vovida::up
