// The project open command: end the running command, offer to save, choose the file, read it,
// repair and normalise what was read, hand the model to the modelling component, restore the
// project texts and storeys, and redraw.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "component/undo_push.h"
#include "drawing/drawing_window.h"
#include "drawing/redraw.h"
#include "geometry/member_frame.h"
#include "machines/polyline_editor.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/model_changes.h"
#include "model/project_file.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/text_records.h"
#include "model/ui_text.h"
#include "model/zone_rows.h"
#include "platform/dialogs.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/backend.h"
#include "platform/keys.h"
#include "roof/profile_mark_geometry.h"
#include "shell/build_up_layer_ops.h"
#include "shell/command_ui.h"
#include "shell/drawing_info.h"
#include "shell/main_window.h"
#include "shell/menu_window.h"
#include "shell/name_list_ops.h"
#include "shell/project_commands.h"
#include "shell/project_preview.h"
#include "shell/storey_filter.h"
#include "shell/storey_strip.h"
#include "shell/tool_panel.h"
#include "shell/user_data_folder.h"
#include "state/command_state.h"
#include "state/dormer_state.h"
#include "state/main_window_state.h"
#include "state/polyline_buffer.h"
#include "state/project_state.h"
#include "state/roof_tool_presets.h"
#include "state/selection.h"
#include "state/view_definitions.h"
#include "state/view_state.h"
#include "state/wall_tool_presets.h"
#include "state/work_registers.h"

namespace vovida {
namespace project_open_detail {

// The tool flags and wall-tool picks that a file without presets leaves at 0; kept aside so that
// a file that cannot be read leaves them as they were.
struct ToolFlagState {
  ToolFlagTable A, B, C;
  WallToolPickTable Choice, X, Y;
};

ToolFlagState TakeToolFlags() {
  ToolFlagState s{ToolFlagsA, ToolFlagsB, ToolFlagsC, WallToolPickChoice, WallToolPickX, WallToolPickY};
  for (int t = 1; t <= 25; ++t)
    for (int slot = 1; slot <= 4; ++slot) ToolFlagsA(slot, t) = ToolFlagsB(slot, t) = ToolFlagsC(slot, t) = 0;
  for (int t = 1; t <= 8; ++t)
    for (int slot = 1; slot <= 4; ++slot)
      WallToolPickChoice(slot, t) = WallToolPickX(slot, t) = WallToolPickY(slot, t) = 0;
  return s;
}

void PutBackToolFlags(const ToolFlagState& s) {
  ToolFlagsA = s.A;
  ToolFlagsB = s.B;
  ToolFlagsC = s.C;
  WallToolPickChoice = s.Choice;
  WallToolPickX = s.X;
  WallToolPickY = s.Y;
}

bool Live(int32_t row) { return ElementTable.IsRef(row) && ElementTable.State[row] >= -2; }

// Walks a chain of overlay v from its newest row to its oldest (bounded by the capacity).
template <class Fn>
void WalkDrawingChain(int32_t v, Fn&& fn) {
  const auto& t = ElementTable;
  int32_t row = OverlayTable.LineChainLast[v];
  const int32_t end = OverlayTable.LineChainFirst[v];
  for (int64_t steps = 0; steps < t.Capacity && row >= 1 && row <= t.Count; ++steps) {
    fn(row);
    if (row == end) return;
    const int32_t next = t.Link[row];
    if (next == row) return;
    row = next;
  }
}
template <class Fn>
void WalkMemberChain(int32_t v, Fn&& fn) {
  const auto& t = ElementTable;
  int32_t row = OverlayTable.MemberChainHead[v];
  const int32_t end = OverlayTable.MemberChainTail[v];
  for (int64_t steps = 0; steps < t.Capacity && row >= 1 && row <= t.Count; ++steps) {
    fn(row);
    if (row == end) return;
    const int32_t next = t.Link[row];
    if (next == row) return;
    row = next;
  }
}

// The street row of the project texts: the first text row of overlay 1's drawing chain (newest
// first) whose Y1 is 0; 0 when there is none.
int32_t StreetRow() {
  int32_t found = 0;
  WalkDrawingChain(1, [&found](int32_t row) {
    if (found == 0 && ElementTable.Kind[row] == ElementKind::Text && ElementTable.Y1[row] == 0) found = row;
  });
  return found;
}

bool IsTextRow(int32_t row) { return row >= 1 && row <= ElementTable.Count && ElementTable.Kind[row] == ElementKind::Text; }

int32_t LayerOf(int32_t row) { return ElementTable.Code[row] / 1000; }
void SetLayer(int32_t row, int32_t layer) {
  int32_t& code = ElementTable.Code[row];
  code = code - 1000 * (code / 1000) + 1000 * layer;
}

// Step 15: the storeys from the storey row before the project texts.
void RestoreStoreys(int32_t street) {
  auto& t = ElementTable;
  StoreyHeights[1] = StoreyHeights[2] = 0;
  HasBasement = 0;
  PointBufferImportEnd = 0;
  if (street > 4) {
    const int32_t s = street - 4;
    const double n = VbRound(t.X1[s]);
    auto small = [](float v) { return std::fabs(v) > 0.001f ? v : 0.0f; };
    if ((n >= 3 && n <= 19) || n == 1) {
      int32_t count = static_cast<int32_t>(n);
      if (count > 9) {
        count -= 10;
        HasBasement = 1;
      }
      StoreyCount = count;
      StoreyHeights[1] = t.Y1[s];
      StoreyHeights[2] = t.X2[s];
      StoreyHeights[3] = small(t.Y2[s]);
      StoreyHeights[4] = small(t.Z1[s]);
      StoreyHeights[5] = small(t.Z2[s]);
      StoreyHeights[6] = small(t.Angle[s]);
      const float nine = static_cast<float>(t.Param[s]) / 1000.0f;
      StoreyHeights[9] = small(nine);
    } else {
      StoreyCount = 2;
      StoreyHeights[1] = t.Y1[s];
      StoreyHeights[2] = t.X2[s];
    }
  }
  if (CurrentStorey > StoreyCount && CurrentStorey != 9) CurrentStorey = StoreyCount;
  if (CurrentStorey == 9 && HasBasement != 1) CurrentStorey = StoreyCount;
}

// Step 17: rows far outside the floor plan are removed, edge rows of frames and layers out of range
// are put on a layer. True when rows were removed.
bool CheckFloorPlanMembers() {
  auto& t = ElementTable;
  const auto& o = OverlayTable;
  bool removed = false;
  WalkMemberChain(2, [&](int32_t row) {
    const float xs[2] = {t.X1[row], t.X2[row]}, ys[2] = {t.Y1[row], t.Y2[row]};
    const bool far = std::any_of(std::begin(xs), std::end(xs), [](float v) { return v < -2900 || v > 2900; }) ||
                     std::any_of(std::begin(ys), std::end(ys), [](float v) { return v < -2900 || v > 2900; });
    const bool outside = std::any_of(std::begin(xs), std::end(xs), [&](float v) { return v < o.ViewX1[2] - 200 || v > o.ViewX2[2] + 200; }) ||
                         std::any_of(std::begin(ys), std::end(ys), [&](float v) { return v < o.ViewY1[2] - 200 || v > o.ViewY2[2] + 200; });
    if (far && outside) {
      t.State[row] = StateDeleted;
      removed = true;
    }
    const int32_t kind = t.Kind[row];
    if (kind < 0) {
      const int64_t head = static_cast<int64_t>(row) + kind;
      const bool frameEdge = kind == -1 || kind == -5 || (kind <= -8 && kind >= -11);
      if (frameEdge && head >= 1 && head <= t.Count && t.Kind[head] == 171) SetLayer(row, 10);
    } else if (kind > 0) {
      const int32_t layer = LayerOf(row);
      if (layer < 0 || layer > 15) SetLayer(row, 15);
    }
  });
  return removed;
}

// Step 18: the depth of reference rows of kind 255 from the member four rows after them.
void SetSectionDepths() {
  auto& t = ElementTable;
  std::vector<int32_t> rows;
  WalkDrawingChain(2, [&](int32_t row) {
    if (t.Kind[row] == 255 && row + 5 <= t.Count && t.Kind[row + 5] == -1 && t.Param[row] == 0) rows.push_back(row);
  });
  for (int32_t row : rows) {
    MemberFrameArgs a;
    a.Row = row + 4;
    GetMemberFrame(a);
    if (a.Status == t.Capacity - 10) continue;
    const double ax = static_cast<double>(a.A1X) - a.A0X, ay = static_cast<double>(a.A1Y) - a.A0Y,
                 az = static_cast<double>(a.A1Z) - a.A0Z;
    const double points[3][3] = {{a.B1X, a.B1Y, CutPoint.X1}, {a.B0X, a.B0Y, CutPoint.Y1}, {a.C0X, a.C0Y, CutPoint.Z1}};
    double depth = 0;
    if (std::fabs(ax) < 0.001 && std::fabs(ay) < 0.001) {
      for (const auto& p : points) depth = std::min(depth, p[2] - a.A0Z);
    } else {
      const double len = std::sqrt(ax * ax + ay * ay + az * az);
      for (const auto& p : points)
        depth = std::min(depth, ((p[0] - a.A0X) * ax + (p[1] - a.A0Y) * ay + (p[2] - a.A0Z) * az) / len);
    }
    t.Param[row] = depth > -32 ? static_cast<int32_t>(VbRound(10000 * depth)) : -320000;
  }
}

// Step 21: member heads of the floor plan whose third row names an owner beyond the table.
void RepairMemberOwners() {
  auto& t = ElementTable;
  static constexpr int32_t kinds[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 150, 151, 152, 153, 170, 171};
  WalkMemberChain(2, [&](int32_t row) {
    if (t.Kind[row] < -2 || row + 2 > t.Count || t.Kind[row + 1] != -1) return;
    if (std::find(std::begin(kinds), std::end(kinds), t.Kind[row]) == std::end(kinds)) return;
    if (t.Owner[row + 2] > t.Capacity) t.Owner[row + 2] = 0;
  });
}

// Step 23: drawing rows of the roof covering layers are kept but not shown.
void HideRoofLayerRows() {
  auto& t = ElementTable;
  WalkDrawingChain(2, [&](int32_t row) {
    if (!Live(row) || t.Kind[row] < 200 || t.State[row] <= 0) return;
    const int32_t ref = t.Ref[row];
    if (IsTextRow(ref) && (t.Y1[ref] == 47121 || t.Y1[ref] == 47122)) t.State[row] = -1;
  });
}

// Step 26: drawing rows on a layer beyond the sixteen drawing layers go to layer 0.
void NormaliseDrawingLayers() {
  auto& t = ElementTable;
  WalkDrawingChain(2, [&](int32_t row) {
    if (Live(row) && t.Kind[row] > 200 && LayerOf(row) > 17) SetLayer(row, 0);
  });
}

// Step 30: the cutting-class and package names of the project.
constexpr int kCuttingClassTexts[16] = {1732, 1731, 989, 990, 991, 992, 993, 994, 995, 996, 997, 1730, 1729, 1728, 3640, 1705};

void RestoreClassNames() {
  auto& t = ElementTable;
  for (int k = 0; k < 16; ++k) UiText[kCuttingClassTexts[k]] = CuttingClassMasterNames[k];
  WalkDrawingChain(1, [&](int32_t row) {
    if (!Live(row) || t.Kind[row] != ElementKind::Text) return;
    const int32_t k = (t.Code[row] / 1000) % 1000;
    if (k < 0 || k > 15) return;
    if (t.Y1[row] == 47113) UiText[kCuttingClassTexts[k]] = DecodeTextRecord(row);
    if (t.Y1[row] == 47116) UiText[5221 + k] = DecodeTextRecord(row);
  });
}

// Step 27: client, project name, town and street from the project's text rows.
void RestoreProjectTexts(int32_t r) {
  ProjectClient = ProjectName = ProjectTown = ProjectStreet = "";
  if (r < 5) return;
  auto& t = ElementTable;
  bool continued = true;
  for (int i = 1; i <= 4; ++i)
    if (!IsTextRow(r + i) || t.Y1[r + i] != -131) continued = false;
  std::string* targets[4] = {&ProjectClient, &ProjectName, &ProjectTown, &ProjectStreet};
  for (int i = 0; i < 4; ++i) {
    const int32_t row = r - 3 + i;
    *targets[i] = IsTextRow(row) ? DecodeTextRecord(row) : std::string();
    if (continued) *targets[i] += DecodeTextRecord(r + 1 + i);
  }
}

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Chooses the file with the dialog; false when the user cancelled.
bool ChooseFile(bool backups) {
  forms::MDIForm1* main = MDIForm1.IfLoaded();
  CdlgEx.flags = platform::FdFileMustExist;
  CdlgEx.DefaultExt = backups ? "zig" : "zim";
  CdlgEx.Filter = backups ? UiText[1904] : UiText[1861];
  CdlgEx.CancelError = false;
  CdlgEx.FilterIndex = 2;
  CdlgEx.Top = 200;
  CdlgEx.Left = main ? static_cast<int32_t>(main->Left()) + 200 : 200;
  CdlgEx.DialogTitle.clear();
  CdlgEx.InitDir = DefaultProjectFolder;
  // A fresh preview box for the dialog.
  platform::PictureBox* box = nullptr;
  if (main) {
    if (main->picPreview.Exists(1)) main->picPreview.Unload(1);
    box = &main->picPreview.Add(1);
    box->Move(0, 0, 4500, 4500);
    box->SetBackColor(platform::Rgb(255, 255, 255));
  }
  PreviewPictureBox = box;
  bool chosen = false;
  if (SettingsMatrix(10, 30) < 1) {
    chosen = CdlgEx.ShowOpen();
  } else {
    platform::FileDialogRequest r;
    r.Flags = CdlgEx.flags;
    r.DefaultExt = CdlgEx.DefaultExt;
    r.Filter = CdlgEx.Filter;
    r.FilterIndex = 2;
    r.InitDir = DefaultProjectFolder;
    chosen = platform::ShowFileDialog(r);
    if (chosen) CdlgEx.FileName = r.FileName;
  }
  PreviewPictureBox = nullptr;
  if (main && main->picPreview.Exists(1)) main->picPreview.Unload(1);
  if (!chosen) return false;
  ProjectPath = CdlgEx.FileName;
  return true;
}

void SetPdfFolder() {
  if (SettingStrings[167].empty())
    PdfOutputFolder.clear();
  else if (PdfOutputFolder.empty())
    PdfOutputFolder = SettingStrings[167];
}

void UnloadFurtherDrawingWindows() {
  for (int32_t slot = 5; slot >= 2; --slot) {
    if (forms::Zeichnung1* w = DrawingWindows[slot].IfLoaded()) w->Unload();
    WindowOpen[slot] = 0;
  }
}

// The file is held again after a failed or cancelled open, so that nothing changes.
void HoldAgain(const std::string& path) {
  if (ProjectFileHandle == 0 && !path.empty() && platform::FileExists(path))
    ProjectFileHandle = platform::HoldFileExclusive(path);
}

// Steps 12 and 14: the registers of a freshly opened project.
void ResetRegistersForFreshProject() {
  auto& t = ElementTable;
  ModelFaulty = false;
  WorkLong20 = 0;
  ToolMenuPaintState = 200;
  if (t.Count >= 2) t.Kind[2] = 1;
  PolylineBufferLength = 0;
  SavedKindSelection = 8;
  PlanMode = 1;
  OpCode = 3;
  BuildUpLayerOps();
  if (forms::MDIForm1* main = MDIForm1.IfLoaded()) {
    if (main->bild3.Exists(16)) main->bild3[16].SetVisible(false);
    for (int32_t i : {13, 14, 15}) DrawToolbarButtonUp(i);
  }
  if (forms::Zeichnung1* w = ActiveDrawingWindow())
    for (int16_t i : {10, 11, 12})
      if (w->cmdM.Exists(i)) w->cmdM[i].SetVisible(true);
  t.UpperZoneEnd = t.UpperZoneEnd2 = t.ScratchEnd = 0;
  WindowMode = 0;
  MarkModelSaved();
  CurrentRoofLayerRow = 0;
  for (int i = 1; i <= 16; ++i) RoofLayerVisible[i] = 0;
  CurrentOverlay = 2;
  CurrentDrawingLayer = 0;
  ShowHint("", "", "", 0);
  ToolSide = -1;
  DrawnCount = 0;
  TextScale = 0;
  SelectedDormerRecord = 0;
  DormerProfileMark1 = DormerProfileMark2 = 0;
  FitZoom = 200010;
  ComponentFlagA = ComponentFlagB = 0;
  ProfileSide = 1;
  if (t.Count >= 1 && t.Kind[1] == 188) t.Kind[1] = ElementKind::ReferencePoint;
  VisibleStoreys.fill(0);
}

// Step 13: the current reference record from the profile marks of the project rows.
void FindCurrentReference() {
  auto& t = ElementTable;
  CurrentRefRecord = 0;
  CurrentOwnerRecord = 0;
  WalkDrawingChain(1, [&](int32_t row) {
    if (!Live(row) || t.Kind[row] != ElementKind::ProfileMark || t.Owner[row] <= 0) return;
    int32_t o = row, mode = 1;
    float h = 0, x = 0, y = 0;
    ProfileMarkGeometryOps(o, h, x, y, mode);
    if (mode == 1 && o > 0 && o != row && o <= t.Count) {
      CurrentRefRecord = o;
      CurrentOwnerRecord = t.Param[o];
    }
  });
  if (CurrentRefRecord > 0) {
    PickedX = t.X1[CurrentRefRecord];
    PickedY = -t.Y1[CurrentRefRecord];
    CurrentOwnerRecord = t.Owner[CurrentRefRecord];
    CurrentParam = t.Param[CurrentRefRecord];
  }
}

void ShowMenuWindowCleared() {
  forms::frmMenü& menu = frmMenü.Get();
  menu.Show();
  menu.Cls();
}

void RedrawCentred(int32_t overlay) {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  VisibleModelArea(x1, y1, x2, y2);
  Redraw(x1, y1, x2, y2, overlay);
}

}  // namespace project_open_detail

void OpenProjectCommand(int32_t mode, const std::string& path) {
  using namespace project_open_detail;
  auto& t = ElementTable;
  const bool backups = OpFlag1 != 0;

  // 1. Rows hidden for the moment by a shortcut key are shown again.
  for (int32_t i = 1; i <= HiddenRecordCount && i < static_cast<int32_t>(HiddenRecordList.size()); ++i) {
    const int32_t row = HiddenRecordList[i];
    if (Live(row)) t.State[row] = StateShown;
  }
  HiddenRecordCount = 0;
  // 2, 3. End the running command; the save question.
  ReturnToFloorPlan(0);
  if (!AskSaveBeforeReplace()) return;

  // 4, 5. The held file is given back; the file to open.
  const std::string previousPath = ProjectPath;
  platform::ReleaseHeldFile(ProjectFileHandle);
  try {
    if (mode == 1 && !path.empty()) {
      ProjectPath = path;
    } else if (!ChooseFile(backups)) {
      HoldAgain(previousPath);
      return;
    }
  } catch (const platform::VbError&) {
    HoldAgain(previousPath);
    return;
  }
  const std::string chosen = ProjectPath;

  // The file is held before it is read: a file another program holds is not read.
  int error = platform::FileOk;
  int32_t handle = platform::HoldFileExclusive(chosen, &error);
  if (handle == 0) {
    ProjectPath = previousPath;
    HoldAgain(previousPath);
    ShowProjectFileError(error == platform::ErrFileNotFound ? platform::ErrPathNotFound : error, chosen);
    return;
  }
  SetPdfFolder();

  // 6, 7. Only the first drawing window stays; the tool flags start from 0.
  UnloadFurtherDrawingWindows();
  ToolFlagState flagsBefore = TakeToolFlags();
  const int32_t storeyCountBefore = StoreyCount;
  ActiveWindowIndex = 1;
  StoreyCount = 1;
  platform::SetScreenMousePointer(platform::PointerHourglass);

  // 8. The file is read; a file that cannot be read changes nothing of the model.
  error = ReadProjectFile(chosen, handle);
  if (error != platform::FileOk) {
    PutBackToolFlags(flagsBefore);
    StoreyCount = storeyCountBefore;
    platform::ReleaseHeldFile(handle);
    ProjectPath = previousPath;
    HoldAgain(previousPath);
    platform::SetScreenMousePointer(platform::PointerDefault);
    ShowProjectFileError(error, chosen);
    return;
  }

  // 9. The file stays held; the recent-file list.
  ProjectFileHandle = handle;
  ProjectPath = chosen;
  Datei_namen(ProjectPath);

  // 10, 11. The client text into the drawing-info window; the DXF refresh item.
  const int32_t street = StreetRow();
  if (street > 3) bildname->txtBildname.SetText(DecodeTextRecord(street - 3));
  if (forms::MDIForm1* main = MDIForm1.IfLoaded()) main->mnuDxfAktuell.SetVisible(false);

  // 12 to 14.
  ResetRegistersForFreshProject();
  FindCurrentReference();
  ResetCommand();
  WindowMode = 0;
  ShowMenuWindowCleared();
  t.UpperZoneEnd = t.UpperZoneEnd2 = 0;
  OpArg1 = -1;
  OpCode = 10;
  NameListOps();
  ShowHint("", "", "", 0);

  // 15, 16. Storeys; the drawing window.
  RestoreStoreys(street);
  if (forms::MDIForm1* main = MDIForm1.IfLoaded()) {
    for (int16_t i : {13, 15})
      if (main->bild3.Exists(i)) main->bild3[i].SetVisible(false);
    if (main->bild3.Exists(14)) main->bild3[14].SetWidth(1500);
  }
  LayoutDrawingWindow();
  ActiveWindowIndex = 1;
  DrawingWindow(1).Show();
  if (GlDrawingWindowOn == 1) UseGlDrawing = 1;

  // 17 to 19. Repairs of the floor plan. An empty member chain runs them too (they find nothing).
  const bool removed = CheckFloorPlanMembers();
  SetSectionDepths();
  if (removed) {
    // The floor plan's view rectangle is recomputed by the measuring tool's view fit.
    CommandStateRequests.push_back("lösch 71");
  }
  if (std::fabs(ProjectDefaultHeight) > 20) ProjectDefaultHeight = 1;

  // 20. Hand-over to the modelling component.
  WindowSwitchInProgress = 1;
  OpCode = 4;
  BoardObjectOps();
  OpCode = 5;
  BoardObjectOps();
  eg_klick(1);
  WindowSwitchInProgress = 0;
  OpCode = 2;
  UndoHistoryOps();

  // 21 to 26.
  RepairMemberOwners();
  DrawStoreyButtons(CurrentStorey);
  HideRoofLayerRows();
  if (ProjectPath.size() >= 6) {
    const std::string picture = ProjectPath.substr(0, ProjectPath.size() - 4) + ".bmp";
    if (platform::FileExists(picture))
      if (std::optional<platform::Image> img = platform::LoadPicture(picture))
        if (forms::MDIForm1* main = MDIForm1.IfLoaded()) main->Picture5.SetPicture(std::move(img));
  }
  const auto& o = OverlayTable;
  Redraw(o.ViewX1[2], o.ViewY1[2], o.ViewX2[2], o.ViewY2[2], 2);
  NormaliseDrawingLayers();

  // 27, 28. Project texts; the tool panel and the edit step.
  RestoreProjectTexts(street);
  if (forms::Form1* panel = Form1.IfLoaded()) panel->Hide();
  PlanMode = 1;
  SectionOriginX = SectionOriginY = SectionOriginZ = SectionDirX = SectionDirY = 0;
  SectionDirZ = -1;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 1000);
  PlanToolState = 0;
  DrawFloorPlanMenu(1);

  // 29. Caption.
  MainWindowCaption = " " + ProgramTitle + " ...\\" + FileNameOf(ProjectPath);
  if (forms::MDIForm1* main = MDIForm1.IfLoaded()) main->SetCaption(MainWindowCaption);

  // 30. Cutting classes and packages.
  RestoreClassNames();

  // 31. A stored imported drawing gets its scratch zone back.
  if (ProjectPath.size() >= 4) {
    const std::string drawing = ProjectPath.substr(0, ProjectPath.size() - 4) + ".zid";
    if (platform::FileExists(drawing)) {
      t.ScratchSize = ScratchZoneRows;
      if (t.Capacity < static_cast<int64_t>(t.Count) + 420000) {
        t.UpperZoneEnd = 0;
        GrowElementTableTo(t.Count + 420000);
      }
      RedrawCentred(CurrentOverlay);
    }
  }
  MarkModelSaved();
  platform::SetScreenMousePointer(platform::PointerDefault);
}

}  // namespace vovida
