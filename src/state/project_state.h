// State of the project commands (open, new, save, backups) and of the view switches they reset,
// read by the model and the drawing code below the shell.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_lock.h"

namespace vovida {

// The open project file, held with exclusive access from a successful open or save until the next
// open, new project or save (0: no file held).
inline int32_t ProjectFileHandle = 0;
// The folder for PDF output of the open project.
inline std::string PdfOutputFolder;

// ---- backups and automatic saves (the main window's 60-second timer) ----
inline int32_t AutoBackupSeenCount = 0;  // record count at the last backup
inline int32_t AutoBackupLastCount = 0;  // record count at the last automatic save
inline int32_t BackupTicks = 0;          // minutes counted towards the next backup
inline int32_t BackupSlot = 0;           // number of the last backup file, 1 to 14
inline int32_t AutoSaveTicks = 0;        // minutes counted towards the next automatic save
inline int32_t PendingEnterKeys = 0;     // Enter keystrokes still to send to another program

// ---- view switches that the project commands reset ----
// 0 no 3D window, 1 the simple 3D view, 2 the 3D work window.
inline int16_t WorkViewMode = 0;
// The layer panel's visible storeys: 0 all, 1 to 6 the storeys, 8 the switch "Stockwerke".
inline std::array<float, 9> VisibleStoreys{};
// Roof covering layers switched on in the layer panel (1 to 16).
inline std::array<int16_t, 17> RoofLayerVisible{};
inline int16_t RoofLayerEditMode = 0;
// 1 while a drawing window switch runs (the storey filter then does not redraw).
inline int16_t WindowSwitchInProgress = 0;
// The OpenGL drawing window: switched on by the settings, and in use for the plan.
inline int16_t GlDrawingWindowOn = 0;
inline int16_t UseGlDrawing = 0;
// The plan tool state of the roof-plan tools.
inline int32_t PlanToolState = 0;
// The dormer profile marks of the dormer being entered.
inline int32_t DormerProfileMark1 = 0, DormerProfileMark2 = 0;
// The overlay that new heights refer to.
inline int32_t CurrentHeightCode = 0;
// State of the tool panel's layout (0: as at start).
inline int32_t ToolPanelState = 0;
// A storey marked with Ctrl+click on the storey strip (-1 while Ctrl is held, 0 none).
inline int16_t ExtraStoreyMark = 0;
// The covering layer of element views: SelectedCovering as chosen in the tool bar's combo box
// (0 no layer, 1 all, 15 to 25 one layer), ActiveCovering the layer index of the layer operations.
inline uint8_t SelectedCovering = 0;
inline int32_t ActiveCovering = 0;
// 1 after a zoom window was dragged; 1 while the plan tools hold their angle.
inline int16_t ZoomWindowActive = 0;
inline int16_t AngleLocked = 0;

inline void ResetProjectState() {
  platform::ReleaseHeldFile(ProjectFileHandle);
  PdfOutputFolder.clear();
  AutoBackupSeenCount = AutoBackupLastCount = BackupTicks = BackupSlot = AutoSaveTicks = PendingEnterKeys = 0;
  WorkViewMode = 0;
  VisibleStoreys.fill(0);
  RoofLayerVisible.fill(0);
  RoofLayerEditMode = 0;
  WindowSwitchInProgress = 0;
  GlDrawingWindowOn = UseGlDrawing = 0;
  PlanToolState = 0;
  DormerProfileMark1 = DormerProfileMark2 = 0;
  CurrentHeightCode = 0;
  ToolPanelState = 0;
  ExtraStoreyMark = 0;
  SelectedCovering = 0;
  ActiveCovering = 0;
  ZoomWindowActive = AngleLocked = 0;
}

}  // namespace vovida

namespace vovida {

// Registers that the main menu's handlers set for the commands they start (their owners give
// their meanings): the purpose of the next picked point, the click lock of the plan tools, the
// pick filter of the polyline tools, the element pick kind, the section and click modes, and the
// list the catalogue windows' pop-up menu works on.
inline int32_t PickPointPurpose = 0;
inline int32_t ClickLock = 0;
// The pick filter: entry 1 the filter mode (0 none, 1, 2, 4, 5), entries 2 to 5 the kinds it prefers.
inline std::array<int32_t, 7> PickFilter{};
inline int32_t ElementPickKind = 0;
inline int32_t SectionMode = 0;  // (ClickMode is state/plot_context.h)
inline int32_t CatalogMenuContext = 0;
// The windows the menu handlers opened whose own windows are built by later areas, in order.
inline std::vector<std::string> MenuWindowRequests;

inline void ResetMenuRegisters() {
  PickPointPurpose = ClickLock = ElementPickKind = SectionMode = CatalogMenuContext = 0;
  PickFilter.fill(0);
  MenuWindowRequests.clear();
}

}  // namespace vovida
