#include "shell/backup_timer.h"
#include "shell/build_up_layer_ops.h"
#include "shell/project_data_dialog.h"
#include "shell/project_preview.h"
#include "state/element_build_up.h"
#include "state/build_up_state.h"
#include "state/new_house_state.h"
#include "state/wall_creation_state.h"
#include "walls/upcalls.h"
#include "walls/ceiling_dialog.h"
#include "walls/active_build_up.h"
#include "walls/wall_recompute.h"
#include "state/project_state.h"
#include "state/board_layout_settings.h"
#include "state/customer_profiles.h"
#include "program_state.h"
#include "drawing/members_labelled.h"

#include "shell/window_texts.h"
#include "shell/storey_filter.h"
#include "shell/master_data_ops.h"
#include "shell/main_window.h"
#include "shell/command_ui.h"
#include "shell/drawing_info.h"
#include "lists/planing.h"
#include "shell/tool_panel.h"
#include "shell/length_entry.h"
#include "roof/chimney/chimney_build.h"
#include "roof/profile_tools/rail_wall_tool.h"
#include "roof/profile_mark_geometry.h"
#include "roof/rafter_division.h"
#include "roof/roof_layer_stack.h"
#include "roof/joint_input.h"
#include "roof/length_tool_router.h"
#include "roof/trim_plane_pick.h"
#include "roof/end_cut_dialog.h"
#include "walls/wall_framing.h"
#include "print/printer_profile.h"
#include "print/library_dialog.h"
#include "model/upcalls.h"
#include "geometry/upcalls.h"
#include "editing/dimension_tool.h"
#include "editing/command_utility.h"
#include "editing/drawing_title_ops.h"
#include "drawing/overlay_upcalls.h"
#include "drawing/upcalls.h"
#include "component/undo_push.h"
#include "component/undo_fetch.h"
#include "component/korvovida_bridge.h"
#include "component/hidden_line_view.h"
#include "component/member_line_record.h"
#include "component/solid_registration.h"
#include "drawing/model_view_faces.h"
#include "drawing/processing_outline_ops.h"
#include "state/roof_plan_state.h"
#include "state/processing_panel_state.h"
#include "model/dimension_ops.h"
#include "drawing/drawing_window.h"
#include "state/drawing_window_state.h"
#include "state/plot_context.h"
#include "model/number_width.h"
#include "state/picture_registers.h"
#include "drawing/redraw.h"
#include "drawing/buffer_drawing.h"
#include "drawing/gl_window.h"
#include "drawing/plan_fill.h"
#include "state/marker_state.h"
#include "state/tool_preview_state.h"
#include "state/segment_buffers.h"
#include "state/view_definitions.h"
#include "state/beam_input_registers.h"
#include "editing/line_tool.h"
#include "editing/upcalls.h"
#include "editing/element_tool.h"
#include "editing/current_wall_record.h"
#include "editing/face_ops.h"
#include "editing/free_drawing_panel.h"
#include "editing/tilted_rail.h"
#include "editing/clipboard_copy.h"
#include "shell/copy_dialog.h"
#include "print/library_dialog.h"
#include "base/number_text.h"
#include "state/copy_state.h"
#include "machines/member_pick.h"
#include "state/element_mode_state.h"
#include "shell/length_entry.h"
#include "state/line_input_state.h"
#include "editing/delete_marked.h"
#include "editing/move_records.h"
#include "geometry/geometry_state.h"
#include "geometry/member_frame.h"
#include "state/machine_processing_list.h"
#include "machines/machine_transfer_state.h"
#include "machines/member_transfer.h"
#include "machines/machines_state.h"
#include "machines/writers/machine_file_dispatch.h"
#include "machines/writers/element_btl_file.h"
#include "machines/single_member_dimensions.h"
#include "editing/element_dimensions.h"
#include "component/work_view.h"
#include "state/corner_definition.h"
#include "walls/edit_openings.h"
#include "walls/wall_creation.h"
#include "walls/element_members.h"
#include "walls/opening_panels.h"
#include "walls/opening_services.h"
#include "state/work_view_state.h"
#include "print/layer_stack_dialog.h"
#include "print/library_ops.h"
#include "machines/steel_part_window.h"
#include "machines/transfer_window.h"
#include "shell/work_view_panels.h"
#include "machines/member_edit_window.h"
#include "machines/polyline_editor.h"
#include "machines/board_machining.h"
#include "machines/processing_editor.h"
#include "roof/member_input.h"
#include "drawing/dimension_input.h"
#include "drawing/section_view.h"
#include "print/legend_text_ops.h"
#include "print/library_ops.h"
#include "drawing/view_side_pick.h"
#include "geometry/processing_between_members.h"
#include "roof/roof_window_input.h"
#include "machines/pba_steps.h"
#include "machines/profile_processing.h"
#include "model/model_state.h"
#include "platform/platform_state.h"
#include "state/hatch_settings.h"
#include "print/print_state.h"
#include "state/dormer_state.h"
#include "state/roof_tool_presets.h"
#include "state/command_state.h"
#include "lists/lists_state.h"
#include "lists/glulam_layup.h"
#include "lists/material_definitions.h"
#include "state/element_input_registers.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "shell/project_commands.h"
#include "state/selection.h"
#include "state/tool_values.h"
#include "shell/work_overlay.h"
#include "shell/user_data_folder.h"
#include "state/wall_tool_presets.h"
#include "state/wall_tool_state.h"
#include "state/text_hits.h"
#include "state/plan_render_state.h"
#include "drawing/plot_output.h"
#include "drawing/dxf_entities.h"
#include "drawing/plan_fonts.h"
#include "drawing/dimension_text.h"
#include "drawing/text_block_drawing.h"
#include "drawing/label_spreading.h"
#include "drawing/preview_frame.h"
#include "drawing/circle_tool.h"
#include "print/print_stroke_number.h"
#include "shell/name_list_ops.h"
#include "drawing/drawing_mouse.h"
#include "drawing/element_pick.h"
#include "drawing/gl_drawing_window.h"
#include "drawing/hover_marker.h"
#include "drawing/plan_mark_pick.h"
#include "shell/window_mode_dispatch.h"
#include "shell/window_requests.h"
#include "shell/window_switch.h"
#include "drawing/window_slots.h"
#include "platform/input.h"
#include "shell/pick_dialog.h"
#include "shell/menu_window.h"
#include "shell/shortcuts.h"
#include "shell/tool_panel.h"
#include "shell/calculator.h"
#include "shell/face_cut_panel.h"
#include "shell/free_drawing_panel_view.h"
#include "state/gl_vertex.h"
#include "state/interaction_registers.h"
#include "state/redraw_state.h"
#include "state/trim_state.h"
#include "geometry/member_processing_ops.h"
#include "geometry/member_trim.h"
#include "geometry/trim_upcalls.h"
#include "roof/profile_marks.h"
#include "roof/run_roof_layout.h"
#include "roof/purlin_read_in.h"
#include "roof/roof_plan_dispatch.h"
#include "roof/roof_plan_options.h"
#include "roof/profile_mark_tool.h"
#include "geometry/trim_services.h"
#include "editing/tie_placement.h"
#include "geometry/members_in_section.h"
#include "roof/roof_face_ops.h"
#include "roof/roof_plan_upcalls.h"
#include "model/ui_text.h"
#include "state/chimney_panel_state.h"
#include "state/profile_tool_state.h"
#include "state/opening_tool_state.h"
#include "roof/upcalls.h"
#include "roof/profile_tools/profile_sketch.h"
#include "roof/chimney/chimney_input.h"
#include "roof/chimney/rafter_trimmer_plan.h"
#include "roof/profile_support/profile_notch_marks.h"
#include "roof/profile_support/profile_tool_edit.h"
#include "roof/profile_tools/rafter_moving.h"
#include "roof/profile_support/profile_update.h"
#include "roof/profile_tools/round_rafters.h"
#include "roof/profile_support/eaves_members.h"
#include "roof/profile_support/eaves_edge_members.h"
#include "roof/profile_tools/eaves_step_tool.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/tile_division_tool.h"
#include "roof/profile_tools/trimmer_tools.h"
#include "roof/profile_tools/ridge_batten_tools.h"
#include "roof/profile_tools/rafter_end_cut_form.h"
#include "roof/profile_support/profile_member_ops.h"
#include "roof/roof_layer_stack.h"
#include "roof/profile_support/face_rafter_refit.h"
#include "roof/profile_support/profile_plan_update.h"
#include "roof/profile_tools/profile_layer_tool.h"

namespace vovida {

void InstallUpcalls() {
  up::Redraw = Redraw;
  up::DrawToolbarIcon = DrawToolbarIcon;
  up::PressToolbarButton = PressToolbarButton;
  up::DrawFloorPlanMenu = DrawFloorPlanMenu;
  up::HideToolPanel = HideToolPanel;
  up::ShowHint = ShowHint;
  up::ResetCommand = ResetCommand;
  up::ApplyWindowColourScheme = ApplyColourScheme;
  up::SetDrawingTitle = [](const std::string& title) { bildname->txtBildname.SetText(title); };
  up::PlaningAndPackagingOps = [](int32_t operation) { PlaningAndPackagingOps(operation); };
  up::ClearActiveWindow = ClearActiveWindow;
  up::VisibleModelArea = VisibleModelArea;
  up::EnsureKorVovida = EnsureKorVovida;
  up::KorVovidaGetRecordCount = KorVovidaGetRecordCount;
  up::KorVovidaWriteProjectFile = KorVovidaWriteProjectFile;
  up::KorVovidaReadProjectFile = KorVovidaReadProjectFile;
  up::UndoPushChanges = UndoPushChanges;
  up::GetUndoStepCount = GetUndoStepCount;
  up::UndoFetchStep = UndoFetchStep;
  up::UndoFetchStepBack = UndoFetchStepBack;
  up::UndoPushChangesOverlay170 = UndoPushChangesOverlay170;
  up::GetUndoStepCountOverlay170 = GetUndoStepCountOverlay170;
  up::UndoFetchStepOverlay170 = UndoFetchStepOverlay170;
  up::UndoFetchStepBackOverlay170 = UndoFetchStepBackOverlay170;
  up::ProfileMarkGeometryOps = ProfileMarkGeometryOps;
  up::BoardObjectOps = BoardObjectOps;
  up::DrawPolylines = DrawPolylines;
  up::MasterDataOps = MasterDataOps;
  up::Datei_namen = Datei_namen;
  up::ApplyTextsToWindows = ApplyTextsToWindows;
  up::ShowLoadPlanMenu = ShowLoadPlanMenu;
  up::EnableAutoSaveTimer = EnableAutoSaveTimer;
  up::SelectPrinterProfile = SelectPrinterProfile;
  up::LibraryPreviewPicture = LibraryPreviewPicture;
  up::LibraryDialogCaption = LibraryDialogCaption;
  up::LibraryGroupFolder = LibraryGroupFolder;
  up::LibraryEntryFileNames = LibraryEntryFileNames;
  up::DimensionZeroPoint = DimensionZeroPoint;
  up::CommandUtilityOps = CommandUtilityOps;
  up::EnterWorkOverlay = EnterWorkOverlay;
  up::RegisterElementsWithComponent = RegisterElementsWithComponent;
  up::SizeFaceExchange = SizeFaceExchange;
  up::WallPlateHelper274 = WallPlateHelper274;
  up::ProcessingOutlineOps = ProcessingOutlineOps;
  up::MemberBoxOps = MemberBoxOps;
  up::Draw3DShapeOps = Draw3DShapeOps;
  up::BuildHiddenLineFaces = BuildHiddenLineFaces;
  up::DivideRafters = [](int32_t mode, int32_t face, int32_t edge) {
    float x = static_cast<float>(face), y = static_cast<float>(edge), third = 0, fourth = 0;
    DivideRafters(x, y, third, fourth, mode);
  };
  up::NameListOps = NameListOps;
  up::PreviewQuery = [](int32_t routine, int32_t event, float, float) {
    float x = 0, y = 0, third = 0, fourth = 0;
    if (routine == up::PreviewDivideRafters) DivideRafters(x, y, third, fourth, event);
  };
  up::HandleLineTool = [](int32_t event, float x, float y, int32_t record, int32_t key, int32_t pick, int32_t setUp,
                          float modelX, float modelY) {
    HandleLineTool(event, x, y, record, key, pick, setUp, modelX, modelY);
  };
  up::LineLengthEntryKey = [](int16_t& key, float& value, int32_t& result, float soft, float hard) {
    HandleLengthEntryKey(0, key, value, result, soft, hard);
  };
  up::PrepareToolInput = PrepareToolInput;
  up::FaceOps = FaceOps;
  up::RefreshFaceCutPanel = RefreshFaceCutPanel;
  up::UpdateElementMembers = UpdateElementMembers;
  up::ChimneyInput = ChimneyInput;
  up::CopyDormer = LengthToolStepRouter;
  up::CreateWallElement = CreateWallElement;
  up::EditOpenings = EditOpenings;
  up::WallPolylineChecked = [] {
    const forms::Form1* f = Form1.IfLoaded();
    return f != nullptr && f->chkLinienzug.Value() == 1;
  };
  up::CopyDialogSetZeichen = [] { (*frmKopieren).SetZeichen(); };
  up::LibraryDialogSetZeichen = LibraryDialogSetZeichen;
  up::BoardMachiningSetZeichen = BoardMachiningSetZeichen;
  up::ProcessingEditorSetZeichen = ProcessingEditorSetZeichen;
  up::DivideRaftersAt = DivideRafters;
  up::RecomputeWallElement = [](WallElementRecord& rec) {
    PropertyStoreyChoice = -1;
    RecomputeWallElement(rec);
  };
  up::JointInput = JointInput;
  up::RefreshFreeDrawingPanel = RefreshFreeDrawingPanel;
  up::ApplyProfileToolEdit = ApplyProfileToolEdit;
  up::ProfileEditRefreshOps = ProfileEditRefreshOps;
  up::Sp_versch = Sp_versch;
  up::RoofProfileUpdateOps = RoofProfileUpdateOps;
  up::MemberPickOps = MemberPickOps;
  up::ElementUtilityOps = BuildUpLayerOps;
  up::PolylineEditorOps = PolylineEditorOps;
  up::CutSurface = CutSurface;
  up::BoardProcessingOps = BoardProcessingOps;
  up::WritePbaFile = WritePbaFile;
  up::PlaceProcessing = PlaceProcessing;
  up::BeamUnderInput = BeamUnderInput;
  up::DrawMemberByLength = DrawMemberByLength;
  up::PostInput = PostInput;
  up::SetupMemberDrawPanel = SetupMemberDrawPanel;
  up::BuildRoofWindowTrimmer = BuildRoofWindowTrimmer;
  up::InputDormer = InputDormer;
  up::MemberFromProfile = MemberFromProfile;
  up::LibraryOps = LibraryOps;
  up::LegendTextOps = LegendTextOps;
  up::xtoolnr24 = [](int32_t event) { (*Form1).xtoolnr24(event); };
  up::ApplyProfileProcessing = ApplyProfileProcessing;
  up::CopyDialogFactors = [](float& height, float& width) {
    auto* d = frmKopieren.IfLoaded();
    auto read = [](const std::string& s) { return s.empty() ? 1.0f : static_cast<float>(ReadLeadingNumber(NormalizeNumberText(std::string_view(s)))); };
    height = d != nullptr ? read(d->Text1.Text()) : 1.0f;
    width = d != nullptr ? read(d->Text2.Text()) : 1.0f;
  };
  up::ShowCopyDialog = [] {
    forms::frmKopieren& d = *frmKopieren;
    d.SetLeft(0);
    d.SetWidth(3800);
    d.Show();
  };
  up::UnloadLibraryWindow = [] {
    if (auto* f = Form14.IfLoaded()) f->Unload();
  };
  up::PrintStrokeNumber = PrintStrokeNumber;
  up::DispatchToWindowMode = DispatchToWindowMode;
  up::SwitchToActiveWindow = fensterwechsel;
  up::MeasureTextWidthTwips = MeasureTextWidthTwips;
  up::SpreadLabels = SpreadLabels;
  up::PreviewSheetFrame = PreviewSheetFrame;
  up::PreviewRectangle = PreviewRectangle;
  up::TakeFreePointBox = TakeFreePointBox;
  up::PickQueryActive = PickQueryOn;
  up::ShowPickCandidates = ShowPickCandidates;
  up::CloseAngleDialog = CloseAngleDialog;
  up::PlaceZeroPoint = PlaceZeroPoint;
  up::DimensioningChosen = DimensioningChosen;
  up::WithdrawToolTip = WithdrawMenuToolTip;
  up::MeasureMenuItemChosen = MeasureMenuItemChosen;
  up::ProfilePanelShown = ProfilePanelShown;
  up::RepaintProfileMenu = RepaintProfileMenu;
  up::WallCutoutActive = WallCutoutActive;
  up::DoubleClickElement = DoubleClickElement;
  up::ShowLibraryWindow = ShowLibraryWindow;
  up::ShortcutKey = k_pre;
  up::DisplayGlDrawing = [] {
    if (!GlDrawingWindow()) return false;
    GlZeichnungDisplay();
    return true;
  };
  up::FocusGlDrawing = [] {
    if (forms::glZeichnung* g = GlDrawingWindow(); g && g->Visible()) g->SetFocus();
  };
  up::ReturnToFloorPlan = ReturnToFloorPlan;
  up::ShowStoreyRecords = eg_klick;
  up::WorkViewPanels = WorkViewPanels;
  up::StoreVarioSymbol = StoreWorkWindowAsVarioSymbol;
  up::ShowSteelPartWindow = ShowSteelPartWindow;
}

// The seams of the figures over the plan (markers, cursor symbols, aids, fills).
void InstallOverlayUpcalls() {
  up::DrawHighlightSegments = DrawHighlightSegments;
  up::ToolPanelPicture = [] {
    forms::Form1* f = Form1.IfLoaded();
    return f ? &f->Picture1 : static_cast<platform::PictureBox*>(nullptr);
  };
  up::SetToolPanelPointer = [](int16_t pointer) {
    if (forms::Form1* f = Form1.IfLoaded()) f->SetMousePointer(pointer);
  };
  up::DrawingTitleOps = DrawingTitleOps;
  up::SwitchWindowContext = fensterwechsel2;
  up::ToolPanelCaption29 = [] {
    forms::Form1* f = Form1.IfLoaded();
    return f ? f->Bezeichnung29.Caption() : std::string();
  };
}

// The seams of the trims (geometry/trim_upcalls.h).
void InstallTrimUpcalls() {
  up::ShowTrimPanelLabels = [](const std::string& distance, const std::string& slope) {
    forms::Form1& f = *Form1;
    f.lblFarbe.SetCaption(distance);
    f.lblFarbe.SetVisible(true);
    f.lblStrichst.SetCaption(slope);
    f.lblStrichst.SetVisible(true);
    f.chkFortmass.SetCaption(UiText[4642]);
    f.chkFortmass.SetTop(1850);
    f.chkFortmass.SetLeft(100);
    f.chkFortmass.SetVisible(true);
  };
  up::UpdateProfileMarks = UpdateProfileMarks;
  up::UpdateWallFraming = UpdateWallFraming;
  up::TrimElementDimensions = RegenerateElementDimensions;
  up::TrimRoofLayerStack = RoofLayerStackOps;
  up::TrimPlanePick = TrimPlanePickOps;
  up::EndCutDialog = EndCutDialogOps;
  up::RoofFaceOps = RoofFaceOps;
  up::DrawPurlinPanel = [] {
    forms::Form1& f = *Form1;
    for (platform::Label* l : {&f.lblGrMenü2, &f.lblGrmenü1, &f.lblGrMenü3}) l->SetVisible(false);
    f.Befehl44.SetVisible(false);
    f.Befehl45.SetVisible(false);
    f.Befehl43.SetCaption(UiText[2335]);
    f.Befehl43.SetTop(1000);
    f.Befehl33.SetTop(500);
    f.SetCaption(UiText[2336]);
  };
  up::LeaveRoofPlanTool = [] {
    DrawFloorPlanMenu(1);
    if (forms::Form1* panel = Form1.IfLoaded()) panel->Unload();
  };
  up::RoofPlanPanelForm = []() -> platform::Form* { return &*Form1; };
  up::TiePlacementOps = TiePlacementOps;
  up::RoofElementDimensions = RegenerateElementDimensions;
  up::ModeMenuOps = [](const std::string& caption, float height, int paint) {
    forms::frmMenü& m = *frmMenü;
    if (!caption.empty()) m.SetCaption(caption);
    if (height > 0) m.SetHeight(height);
    if (paint == 1) m.xtools(3);
  };
  up::ShowFloorPlanButton = [] {
    forms::MDIForm1* m = MDIForm1.IfLoaded();
    if (!m || !m->bild3.Exists(16)) return;
    platform::PictureBox& b = m->bild3[16];
    b.SetVisible(true);
    DrawToolbarButtonUp(16);
    b.SetCurrentX(290);
    b.SetCurrentY(70);
    b.Print(UiText[198], false);
  };
}

// The seams of the roof-profile tools into the tool panel.
void InstallWallUpcalls() {
  up::BuildUpLayerOps = BuildUpLayerOps;
  up::GlulamLayupOps = GlulamLayupOps;
  up::RegenerateElementDimensions = RegenerateElementDimensions;
  up::CurrentWallRecordOps = CurrentWallRecordOps;
  up::EnableAllWallsButton = [](bool on) {
    if (forms::Form1* f = Form1.IfLoaded()) f->cmdStab_Alle.SetEnabled(on);
  };
  up::ShowCatalogueFolderMenu = [] { MDIForm1->PopupMenu(MDIForm1->mnuPopup); };
  up::ShowDrawingInfoWindow = [] { bildname->Show(); };
  up::OpenMachineTransferForList = [] { OpenMachineTransferWindow(MachineWindowOpener::ListWindow); };
  up::ShowCeilingDialog = [] {
    // The tool panel closes; the dialog stands below the mode menu window.
    if (forms::Form1* panel = Form1.IfLoaded()) panel->Unload();
    const forms::frmMenü* menu = frmMenü.IfLoaded();
    ShowCeilingDialog(menu ? menu->Top() + menu->Height() : 0.0f);
  };
  up::ShowNextElementNumber = [](int32_t n) {
    forms::Form1* f = Form1.IfLoaded();
    if (f && f->txtStab.Exists(1) && f->txtStab[1].Visible()) f->txtStab[1].SetText(std::to_string(n));
  };
}

void InstallProfileToolUpcalls() {
  up::ProfilePanel = [] {
    forms::Form1& f = *Form1;
    ProfilePanelControls c;
    c.Window = &f;
    c.Bild8 = &f.Bild8;
    c.cmbWechsel = &f.cmbWechsel;
    c.Combo2 = &f.Combo2;
    c.Bezeichnung10 = &f.Bezeichnung10;
    c.Bezeichnung14 = &f.Bezeichnung14;
    c.Bezeichnung35 = &f.Bezeichnung35;
    c.chkBlatt = &f.chkBlatt, c.chkWechsel_l = &f.chkWechsel_l, c.chkWechsel_r = &f.chkWechsel_r;
    c.Bezeichnung19 = &f.Bezeichnung19, c.Bezeichnung20 = &f.Bezeichnung20, c.Bezeichnung21 = &f.Bezeichnung21;
    c.Bezeichnung13 = &f.Bezeichnung13, c.Bezeichnung34 = &f.Bezeichnung34;
    c.chkSenk = &f.chkSenk, c.chkWaag = &f.chkWaag, c.Befehl29 = &f.Befehl29, c.Befehl30 = &f.Befehl30;
    c.Command10 = &f.Command10, c.Bezeichnung33 = &f.Bezeichnung33, c.Bild6 = &f.Bild6;
    c.DeleteButton = f.beftool.Exists(3) ? &f.beftool[3] : nullptr;
    c.Text1_1 = f.Text1.Exists(1) ? &f.Text1[1] : nullptr;
    c.Bezeichnung7 = &f.Bezeichnung7, c.toolb2 = &f.toolb2;
    c.beftool0 = f.beftool.Exists(0) ? &f.beftool[0] : nullptr;
    c.Bild5 = &f.Bild5, c.stab_bild = &f.stab_bild, c.cmbStab = &f.cmbStab, c.chkLinienzug = &f.chkLinienzug;
    c.txtStab = [](int16_t i) -> platform::TextBox* {
      if (i < 0 || i > 10) return nullptr;
      if (!Form1->txtStab.Exists(i)) Form1->txtStab.Load(i);
      return &Form1->txtStab[i];
    };
    c.cmdStab_ok = &f.cmdStab_ok, c.cmdStab_uk = &f.cmdStab_uk, c.cmdStab_Alle = &f.cmdStab_Alle;
    c.Bezeichnung29 = &f.Bezeichnung29;
    return c;
  };
  up::ShowProjectDataDialog = ShowProjectDataDialog;
  up::LengthEntryKey = [](int16_t& key, float& value, int32_t& result, float soft, float hard) {
    HandleLengthEntryKey(0, key, value, result, soft, hard);
  };
  up::DeleteMarkedElements = [] { DeleteMarkedElements(); };
  up::MovePurlinOrOpening = MovePurlinOrOpening;
  up::Form7Hide = Form7Hide;
  up::SetUpModeMenu = [] { frmMenü->menü_bild(); };
  up::ShowModeMenu = [](bool shown) {
    if (shown) ShowMenuPanel(*frmMenü);
    else if (forms::frmMenü* m = frmMenü.IfLoaded()) m->Hide();
  };
  up::ChimneyPanel = [] {
    forms::Form1& f = *Form1;
    ChimneyPanelControls c;
    c.Window = &f;
    c.Picture2 = &f.Picture2;
    c.Bild4 = &f.Bild4;
    c.cmbPic2 = &f.cmbPic2;
    c.chkS = &f.chkS, c.chkRb = &f.chkRb, c.chkLb = &f.chkLb, c.chkSt = &f.chkSt;
    c.Check6 = [](int16_t i) -> platform::CheckBox* {
      return Form1->Check6.Exists(i) ? &Form1->Check6[i] : nullptr;
    };
    c.lblG_ein = [](int16_t i) -> platform::Label* {
      if (i < 0 || i > 15) return nullptr;
      if (!Form1->lblG_ein.Exists(i)) Form1->lblG_ein.Load(i);
      return &Form1->lblG_ein[i];
    };
    c.lblG_Enter = &f.lblG_Enter;
    c.Entry = f.Text1.Exists(5) ? &f.Text1[5] : nullptr;
    c.cmdMess = &f.cmdMess, c.cmdGZeichnen = &f.cmdGZeichnen, c.cmdAs = &f.cmdAs;
    return c;
  };
}

void ResetProgramState() {
  InstallOverlayUpcalls();
  InstallTrimUpcalls();
  InstallProfileToolUpcalls();
  InstallWallUpcalls();
  ResetActiveBuildUpState();
  ResetProfileToolState();
  ResetChimneyPanelState();
  ResetEavesMembersState();
  ResetEavesEdgeMembersState();
  ResetEavesStepToolState();
  ResetToolParamRecordState();
  ResetTileDivisionToolState();
  ResetTrimmerToolState();
  ResetRidgeBattenToolState();
  ResetRafterEndCutFormState();
  ResetRoofProfileMemberOps();
  ResetRoofLayerStackState();
  ResetLayerStackDialogState();
  ResetJointInputState();
  ResetLengthToolRouterState();
  ResetProfileLayerToolState();
  ResetRafterRefitState();
  ResetProfilePlanUpdateState();
  ResetChimneyBuildState();
  ResetRailWallState();
  ResetNewHouseState();
  ResetOpeningToolState();
  LayerLegendCalls = 0;
  ProfileToolEditRequests.clear();
  WallFramingRequests.clear();
  ProfileEditAxisFlag = 0;
  ResetProfileUpdateState();
  RoundRafterCalls.clear();
  InstallUpcalls();
  ResetListsState();
  ResetMaterialDefinitions();
  ResetGlulamLayup();
  ResetModelState();
  ResetGeometryState();
  ResetMemberGeometryState();
  ResetMemberProcessingOpsState();
  ResetMasterDataState();
  platform::ResetPlatformState();
  ResetMachinesState();
  ResetMachineTransferState();
  ResetMemberTransferState();
  ResetMachineFileWriters();
  ResetPrintState();
  ResetDrawingWindowState();
  ResetMembersLabelledState();
  ResetPlotContextState();
  ResetCommandState();
  ResetRedrawState();
  ResetMarkerState();
  ResetToolPreviewState();
  ResetPlanFillState();
  ResetGlWindowState();
  ResetDrawingTitleOpsState();
  ResetNumberWidthState();
  ResetDimensionOpsState();
  ResetSegmentBuffersState();
  ResetPictureRegisters();
  ResetKorVovidaBridgeState();
  ResetSolidRegistrationState();
  ResetHiddenLineViewState();
  ResetMemberLineRecordState();
  ResetModelViewFacesState();
  ResetRoofPlanState();
  ResetRafterDivisionState();
  ResetPurlinReadInState();
  ResetRoofFaceOpsState();
  ResetProfileMarkGeometryState();
  ResetTrimState();
  ResetMemberTrimState();
  ResetProfileMarksState();
  ResetRunRoofLayoutState();
  ResetRoofPlanDispatchState();
  DoubleRafterDialogOpened = DoubleRafterDialogClosed = 0;
  TiePlacementRequests.clear();
  MembersInSectionRequests.clear();
  SameEavesStepRequests.clear();
  ProfileTrimCalls.clear();
  TrimRoofFaceCalls.clear();
  ResetProcessingPanelState();
  ResetMachineProcessingList();
  ResetPolylineEditorState();
  ResetForm7State();
  ResetRafterTrimmerInPlanState();
  ResetViewDefinitions();
  ResetDormerState();
  ResetRoofToolPresets();
  ResetWallToolPresets();
  ResetSelectionState();
  ResetProjectCommandsState();
  ResetProjectState();
  ResetMenuRegisters();
  ResetProjectPreviewState();
  ResetBackupTimerState();
  ResetBuildUpLayerState();
  ResetBuildUpState();
  ResetElementBuildUpState();
  ResetWallCreationState();
  ResetWallRecomputeState();
  ResetHatchSettings();
  ResetToolValues();
  ResetWorkOverlayState();
  ResetElementInputRegisters();
  ResetWallToolState();
  ResetBeamInputRegisters();
  ResetMainWindowState();
  ResetUserDataFolderState();
  ResetDrawingWindowsState();
  ResetLineToolState();
  ResetCommandUtilityState();
  ResetFaceOpsState();
  ResetBoardLayoutSettingsState();
  ResetCustomerProfileState();
  ResetFreeDrawingPanelState();
  ResetTiltedRailState();
  ResetCurrentWallRecordState();
  ResetLineInputState();
  ResetElementToolState();
  ResetElementModeState();
  ResetCopyToolState();
  ResetDeleteMarkedState();
  ResetMoveRecordsState();
  ResetPlotOutputState();
  ResetDxfEntitiesState();
  ResetPlanFontsState();
  ResetTextHitsState();
  ResetPlanRenderState();
  ResetDimensionTextState();
  ResetElementPickState();
  ResetDrawingMouseState();
  ResetHoverState();
  ResetPlanMarkPickState();
  ResetGlDrawingWindowState();
  ResetInteractionRegisters();
  ResetGlVertex();
  ResetRedrawStateValues();
  ResetWindowModeDispatchState();
  ResetLabelSpreadingState();
  ResetCircleToolState();
  ResetMenuWindowState();
  ResetWindowSlotsState();
  // The main window's wheel messages zoom the active drawing window.
  platform::input::SetWheelHook(MouseWheelZoom);
  ResetToolPanelState();
  ResetCalculatorState();
  ResetElementBtlFileState();
  ResetSingleMemberDimensionsState();
  ResetElementDimensionsState();
  ResetCornerDefinition();
  ResetWorkViewState();
  ResetEditOpeningsState();
  ResetElementMembersState();
  ResetOpeningPanelsState();
  ResetOpeningServicesState();
  ResetWorkViewRegisters();
  ResetLibraryOpsState();
  ResetMemberInputState();
  ResetRoofWindowInputState();
  ResetViewSidePickState();
  ResetProcessingBetweenMembersState();
  ResetSectionViewState();
  ResetDimensionInputState();
  ResetLegendTextState();
  ResetSteelPartWindowState();
}

}  // namespace vovida
