// IKorVovida: the modelling component as the program sees it. The component keeps the undo
// histories, a mirror of the model, the 3D work view, boards, polylines, openings, lamellas and the
// exchange with outside files; the program reaches it only through the bridge in src/component/.
//
// Every operation answers a Result: Yes or No where the operation answers true or false (or is
// simply done), NotAvailable where this implementation does not offer it. Values come back in
// by-reference arguments. Operations whose argument layout belongs to the code that uses them take
// one call record, <Operation>Call, defined with that code; the set of operations is complete here.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "korvovida/exchange_records.h"

namespace vovida {
struct ElementTableColumns;
struct UndoHeader;
struct UndoChangeDetail;
}  // namespace vovida

namespace vovida::korvovida {

enum class Result : int8_t {
  No = 0,             // done; the answer is false or nothing was delivered
  Yes = 1,            // done; the answer is true or something was delivered
  NotAvailable = -1,  // the operation is not offered (or no component could be created)
};
inline bool IsYes(Result r) { return r == Result::Yes; }

// Call records of the operations further down, one per operation.
// Model mirror
struct RebuildModelCall; struct SetLayerStateCall; struct SendOverlayChainsCall;
struct RegisterElementCall; struct FinishRegistrationCall; struct ExchangeMemberViewCall;
// Record arrays and point lists
struct InitRecordArrayCall; struct InitRecordArray2Call; struct InitRecordArray3Call;
struct CreatePointArrayCall; struct NewPointArrayCall; struct SizePointArrayCall;
struct SizePointListCall; struct SizeRecordArrayCall; struct SizeContourArrayCall;
struct SizeExchangeArraysCall; struct ResizeExchangeArraysCall; struct AllocateExchangeRowsCall;
struct ResizeExchangeRowsCall;
// 3D work view
struct InitWorkViewCall; struct ResizeWorkViewCall; struct RenderWorkViewCall;
struct RedrawWorkViewCall; struct CloseWorkViewCall; struct SetWorkViewHomeCall;
struct SetWorkViewProjectionCall; struct SetWorkViewTransparencyCall; struct SetWorkViewFrameCall;
struct LoadWorkViewModelCall; struct SetPickModeCall; struct WorkViewCommandCall;
struct WorkViewMouseDownCall; struct WorkViewMouseMoveCall; struct WorkViewMouseUpCall;
struct WorkViewTickCall; struct WorkViewWheelCall; struct WorkViewPickCall;
struct PutSegmentListCall;
// Solids and faces
struct RunSolidBooleanCall; struct RunSolidBoolean2Call; struct BeginFaceContourCall;
struct AddFaceContourCall; struct GetFaceTrianglesCall; struct AddTessContourCall;
struct GetTessPiecesCall;
// Hidden-line views
struct SetHiddenLineViewCall; struct GetVisibleEdgesCall; struct GetBoardVisibleEdgesCall;
struct GetVisibleSegmentsCall; struct PutBoardProcessingCall; struct GetBoardOutlinesCall;
struct GetBoardOfElementCall; struct ProcessJobLinesCall;
// Boards
struct CreateBoardCall; struct CreateBoardFromNodesCall; struct PlateAdd_DxfCall;
struct AddBoardHoleCall; struct DeleteBoardCall; struct ResetObjectsCall; struct GetBoardCall;
struct GetBoardHeaderCall; struct SetBoardCall; struct PutBoardCall; struct SizeBoardArrayCall;
struct GetBoardFrameCall; struct SetBoardFrameCall; struct TestBoardFrameCall;
struct GetBoardOutlineCall; struct GetBoardContoursCall; struct GetBoardRecordsCall;
struct GetBoardProcessingEdgesCall; struct GetBoardPointsCall; struct GetBoardSideProcessingsCall;
struct ApplyBoardContourCall; struct ApplyFaceMachiningCall; struct ApplyEdgeMachiningCall;
struct AddBoardProcessingCall; struct StoreBoardProcessingCall; struct EditBoardHoleCall;
struct EditBoardProcessingCall; struct ComputeMountingHolesCall; struct PlaceAssemblyHolesCall;
struct NumberBoardCall; struct HasBoardCutoutsCall; struct GetBoardCutoutsCall;
struct GetCoveringAreaCall;
// Polylines
struct ClearPolylineCall; struct ClosePolylineCall; struct AddPolylineNodeCall;
struct IsPolylineEndNodeCall; struct PolylineNodeOperationCall; struct AllocatePolylineNodesCall;
struct GetPolylineNodesCall; struct SetPolylineNodesCall; struct GetPolylineSegmentsCall;
struct GetCurvePointsCall; struct GetTrimPreviewCall; struct TrimPolylineCall;
struct CutPolylineCall; struct AllocateTracePointsCall; struct CreateShapePolylineCall;
// Openings and shapes
struct ComputeOpeningPositionCall; struct ComputeOpeningOutlineCall; struct ComputeOpeningFrameCall;
struct ComputeShapeOffsetCall; struct BuildWindowShapeCall; struct BuildInstallationCall;
struct ComputeWindowShapeFrameCall; struct ComputeInstallationFrameCall; struct InitWindowShapeCall;
struct InitWindowShapeArrayCall; struct InitDoorShapeCall; struct InitInstallationTypeCall;
struct InitInstallationTypeArrayCall; struct InitOpeningPartArrayCall;
struct GetDoorShapeDrawingCall;
// Preview pictures
struct CreateWindowShapeBitmapCall; struct CreateDoorShapeBitmapCall;
struct CreateSegmentBitmapCall; struct RenderShapeBitmapCall; struct RenderLibraryPreviewCall;
struct WritePreviewBitmapsCall;
// Glulam
struct CreateLamellasCall; struct GetLamellaLayoutCall; struct GetLamellaContourCall;
// Machine jobs
struct BeginMachineJobCall; struct SetMemberRangeCall; struct PutProcessingRowsCall;
struct FinishProcessingRowsCall; struct PutPartHeaderCall; struct PutPartTransformCall;
struct PutSettingStringCall; struct PutSettingStringsCall; struct HandOverMachineFileCall;
struct QueryProcessingSidesCall; struct ComputeFaceProcessingCall;
// Exchange files
struct ReadExchangeFileCall; struct ReadDrawingFileCall; struct ReadModelFileCall;
struct ReadSegmentFileCall; struct GetImportedIfcModelCall; struct WriteIfcFileCall;
// Materials and costing
struct GetArticleCatalogueCall; struct PutArticlesCall; struct PutTimberListCall;
struct ImportProjectCsvCall; struct SizeMaterialRecordsCall; struct TransferMaterialLibraryCall;
// Printing
struct GetPrintScaleCall; struct SendListPrintTextsCall; struct SetSheetHeaderCall;
struct PrintSheetCall;
// Runtime
struct GetFrameworkVersionCall;

class IKorVovida {
 public:
  virtual ~IKorVovida() = default;

  // ---- Undo history: one history for the normal overlays and one for the member view
  // (overlay 170). A step is the state before it, the state after it and its change records.
  // Makes the change array hold `entries` cleared records.
  virtual Result SizeUndoChangeArray(std::vector<UndoChangeDetail>& array, int32_t entries) = 0;
  // Adds a step with the first `count` records of `records`. Steps that were taken back and not
  // applied again are dropped: the new step follows the current position.
  virtual Result UndoPushDetails(const UndoHeader& before, const UndoHeader& after,
                                 const std::vector<UndoChangeDetail>& records, int32_t count) = 0;
  virtual Result UndoPushDetailsOverlay170(const UndoHeader& before, const UndoHeader& after,
                                           const std::vector<UndoChangeDetail>& records,
                                           int32_t count) = 0;
  // The same with the records handed over: the component may keep the array's storage instead of
  // copying it (a large step is then stored without a second copy). The array is left valid and
  // unspecified. Without a form of its own the records are copied as above.
  virtual Result UndoPushDetails(const UndoHeader& before, const UndoHeader& after,
                                 std::vector<UndoChangeDetail>&& records, int32_t count) {
    return UndoPushDetails(before, after, static_cast<const std::vector<UndoChangeDetail>&>(records), count);
  }
  virtual Result UndoPushDetailsOverlay170(const UndoHeader& before, const UndoHeader& after,
                                           std::vector<UndoChangeDetail>&& records, int32_t count) {
    return UndoPushDetailsOverlay170(before, after, static_cast<const std::vector<UndoChangeDetail>&>(records),
                                     count);
  }
  // The history's state: -2 while it holds no step, otherwise the number of steps that can be
  // taken back (0 when all are taken back).
  virtual Result UndoHistoryState(int32_t& state) = 0;
  virtual Result UndoHistoryStateOverlay170(int32_t& state) = 0;
  // The next step forward (redo). Mode -1 reads only its header, the state after the step, and
  // leaves the position; mode 0 also delivers its records (into `records`, their number into
  // `count`) and moves past it. Yes when a step was delivered.
  virtual Result UndoReadStep(int32_t mode, UndoHeader& header, std::vector<UndoChangeDetail>& records,
                              int32_t& count) = 0;
  virtual Result UndoReadStepOverlay170(int32_t mode, UndoHeader& header,
                                        std::vector<UndoChangeDetail>& records, int32_t& count) = 0;
  // The next step back (undo), the same way; its header is the state before the step.
  virtual Result UndoReadStepBack(int32_t mode, UndoHeader& header, std::vector<UndoChangeDetail>& records,
                                  int32_t& count) = 0;
  virtual Result UndoReadStepBackOverlay170(int32_t mode, UndoHeader& header,
                                            std::vector<UndoChangeDetail>& records, int32_t& count) = 0;
  // The number of steps pushed since the history was last cleared. It only grows between clears,
  // so a caller that keeps it can tell whether a step was pushed since, even across undo and redo.
  virtual Result UndoStepCount(int32_t& count) = 0;
  virtual Result UndoStepCountOverlay170(int32_t& count) = 0;
  // Empties the history.
  virtual Result UndoClearHistory() = 0;
  virtual Result UndoClearHistoryOverlay170() = 0;

  // ---- Model mirror: the component's copy of the model.
  // Takes the fifteen saved columns of the table, whole, and the table's row count.
  virtual Result SendElementTable(const ElementTableColumns& table, int32_t rowCount) = 0;
  // The component's count of model rows: at least the row count last handed over, and every row
  // count that a step of either history can restore, so that rows appended for a work view never
  // overwrite rows that an undo or redo brings back.
  virtual Result GetRecordCount(int32_t& count) = 0;

  // ---- Project file.
  // Writes the project file at `path` from rows 1..rowCount of the fifteen saved columns and the
  // records staged above them (header records, overlays, preset records).
  virtual Result WriteProjectFile(const std::string& path, const ElementTableColumns& table, int32_t rowCount,
                                  int32_t headerRecords, int32_t overlayCount, int32_t presetRecords) = 0;
  // Reads the project file at `path` into the fifteen saved columns, resizing them, and sets the
  // row count. Yes when the file was read.
  virtual Result ReadProjectFile(const std::string& path, ElementTableColumns& table, int32_t& rowCount) = 0;

  // ---- Exchange list and point transformation.
  // Makes the list hold `entries` records, keeping those it has.
  virtual Result SizeExchangeList(std::vector<ExchangePointRecord>& list, int32_t entries) = 0;
  // Runs request `request` on the first `count` points. `applies` comes back non-zero when the
  // request applies to them, `value` with the first value of the answer.
  virtual Result ProcessExchangeList(int32_t request, std::vector<ExchangePointRecord>& list, int32_t count,
                                     bool flag, int16_t mode, float& value, int16_t& applies) = 0;
  // Replaces the points and their count with the answer of the last request.
  virtual Result FetchExchangeList(std::vector<ExchangePointRecord>& list, int16_t& mode, int32_t& count) = 0;
  // Transforms two points (component orientation) through the current 3D view.
  virtual Result TransformPoints(float& x1, float& y1, float& z1, float& x2, float& y2, float& z2) = 0;

  // ---- Print hand-overs.
  // A print through the component begins; shows the component's printer set-up.
  virtual Result BeginPrint() = 0;
  // The polyline point buffer: x and y of points 1..length.
  virtual Result SendPolylineBuffer(const std::vector<float>& x, const std::vector<float>& y, int32_t length) = 0;
  // The text lines and the four name columns of the machine part header.
  virtual Result SendTextBuffers(const std::vector<std::string>& textLines, const std::vector<std::string>& names,
                                 const std::vector<std::string>& texts2, const std::vector<std::string>& texts3,
                                 const std::vector<std::string>& texts4) = 0;

  // ---- Model mirror, continued: rebuilding the copy and the members the component knows.
  // Rebuilds the component's model from the tables handed over (-1 = all overlays).
  virtual Result RebuildModel(RebuildModelCall& call) = 0;
  // Chain ends of the floor plan, layer colours, grey level and the class-colour switch.
  virtual Result SetLayerState(SetLayerStateCall& call) = 0;
  // The chain ends of every overlay and the sorted rows, so that the component can walk the chains.
  virtual Result SendOverlayChains(SendOverlayChainsCall& call) = 0;
  // Registers one member head row with the component.
  virtual Result RegisterElement(RegisterElementCall& call) = 0;
  // Registers every member of the model.
  virtual Result FinishRegistration(FinishRegistrationCall& call) = 0;
  // Mode 1 takes the rows of the member view, mode 2 hands member-view records back.
  virtual Result ExchangeMemberView(ExchangeMemberViewCall& call) = 0;

  // ---- Record arrays and point lists: arrays of the component's record types, sized for the
  // program.
  // Sizes a face or edge machining record array.
  virtual Result InitRecordArray(InitRecordArrayCall& call) = 0;
  // Sizes a face pattern record array.
  virtual Result InitRecordArray2(InitRecordArray2Call& call) = 0;
  // Sizes an extra-hole record array.
  virtual Result InitRecordArray3(InitRecordArray3Call& call) = 0;
  // An array of x, y pairs for the given count.
  virtual Result CreatePointArray(CreatePointArrayCall& call) = 0;
  // An array of point records (x, y, z, flag) for the given count.
  virtual Result NewPointArray(NewPointArrayCall& call) = 0;
  // An array of 16-byte point records holding the indexes 0 to n.
  virtual Result SizePointArray(SizePointArrayCall& call) = 0;
  // The point array of a member Boolean.
  virtual Result SizePointList(SizePointListCall& call) = 0;
  // A fresh array of n model records.
  virtual Result SizeRecordArray(SizeRecordArrayCall& call) = 0;
  // The contour array of a face tessellation.
  virtual Result SizeContourArray(SizeContourArrayCall& call) = 0;
  // The four face or segment exchange arrays.
  virtual Result SizeExchangeArrays(SizeExchangeArraysCall& call) = 0;
  // Enlarges the four face exchange arrays, keeping what was written.
  virtual Result ResizeExchangeArrays(ResizeExchangeArraysCall& call) = 0;
  // The exchange rows of a view job (x, y, z, codes).
  virtual Result AllocateExchangeRows(AllocateExchangeRowsCall& call) = 0;
  // Enlarges the exchange rows of a view job.
  virtual Result ResizeExchangeRows(ResizeExchangeRowsCall& call) = 0;

  // ---- 3D work view: the component's interactive 3D window.
  // Attaches the renderer to the picture box.
  virtual Result InitWorkView(InitWorkViewCall& call) = 0;
  // New size of the work view in pixels.
  virtual Result ResizeWorkView(ResizeWorkViewCall& call) = 0;
  // Draws one frame.
  virtual Result RenderWorkView(RenderWorkViewCall& call) = 0;
  // Redraws after a state change.
  virtual Result RedrawWorkView(RedrawWorkViewCall& call) = 0;
  // The work window is closed.
  virtual Result CloseWorkView(CloseWorkViewCall& call) = 0;
  // Start view or whole picture.
  virtual Result SetWorkViewHome(SetWorkViewHomeCall& call) = 0;
  // Parallel or perspective projection.
  virtual Result SetWorkViewProjection(SetWorkViewProjectionCall& call) = 0;
  // Transparency on or off with its opacity.
  virtual Result SetWorkViewTransparency(SetWorkViewTransparencyCall& call) = 0;
  // Shows only the part of the model inside four corners.
  virtual Result SetWorkViewFrame(SetWorkViewFrameCall& call) = 0;
  // The selection shown: everything or the marked rows.
  virtual Result LoadWorkViewModel(LoadWorkViewModelCall& call) = 0;
  // The pick mode derived from the running tool.
  virtual Result SetPickMode(SetPickModeCall& call) = 0;
  // An interaction state code with its values.
  virtual Result WorkViewCommand(WorkViewCommandCall& call) = 0;
  // A mouse press in the work view.
  virtual Result WorkViewMouseDown(WorkViewMouseDownCall& call) = 0;
  // A mouse move; may deliver a measured or placement value.
  virtual Result WorkViewMouseMove(WorkViewMouseMoveCall& call) = 0;
  // A mouse release; delivers the pick result code and record.
  virtual Result WorkViewMouseUp(WorkViewMouseUpCall& call) = 0;
  // The work window's timer tick.
  virtual Result WorkViewTick(WorkViewTickCall& call) = 0;
  // One wheel notch.
  virtual Result WorkViewWheel(WorkViewWheelCall& call) = 0;
  // A pick request of a given kind.
  virtual Result WorkViewPick(WorkViewPickCall& call) = 0;
  // Preview segments to show in the work view.
  virtual Result PutSegmentList(PutSegmentListCall& call) = 0;

  // ---- Solids and faces: member Booleans and face tessellation.
  // Evaluates the queued Boolean jobs of a member from a point list.
  virtual Result RunSolidBoolean(RunSolidBooleanCall& call) = 0;
  // The same with a point count passed by reference.
  virtual Result RunSolidBoolean2(RunSolidBoolean2Call& call) = 0;
  // Starts a face contour of the given number of points.
  virtual Result BeginFaceContour(BeginFaceContourCall& call) = 0;
  // Adds the filled contour (-1 for the first, 0 for a hole).
  virtual Result AddFaceContour(AddFaceContourCall& call) = 0;
  // The triangles of the face.
  virtual Result GetFaceTriangles(GetFaceTrianglesCall& call) = 0;
  // Adds a contour of a member face (true for the first contour).
  virtual Result AddTessContour(AddTessContourCall& call) = 0;
  // The tessellated pieces of the member face.
  virtual Result GetTessPieces(GetTessPiecesCall& call) = 0;

  // ---- Hidden-line views: visible edges of faces, boards and segments for a view job.
  // The faces of a hidden-line view with the eye and target.
  virtual Result SetHiddenLineView(SetHiddenLineViewCall& call) = 0;
  // The visible edges of the faces handed over.
  virtual Result GetVisibleEdges(GetVisibleEdgesCall& call) = 0;
  // The visible edges of one board.
  virtual Result GetBoardVisibleEdges(GetBoardVisibleEdgesCall& call) = 0;
  // The visible pieces of two-point segments.
  virtual Result GetVisibleSegments(GetVisibleSegmentsCall& call) = 0;
  // The job header and camera of a view job.
  virtual Result PutBoardProcessing(PutBoardProcessingCall& call) = 0;
  // The visible or projected outlines of one body.
  virtual Result GetBoardOutlines(GetBoardOutlinesCall& call) = 0;
  // The projected outline of a board for the current job.
  virtual Result GetBoardOfElement(GetBoardOfElementCall& call) = 0;
  // Two-point lines of the current job, marked when hidden.
  virtual Result ProcessJobLines(ProcessJobLinesCall& call) = 0;

  // ---- Boards: board objects with their frames, outlines and processings.
  // A new board object.
  virtual Result CreateBoard(CreateBoardCall& call) = 0;
  // A board from a frame and the nodes of its outer contour.
  virtual Result CreateBoardFromNodes(CreateBoardFromNodesCall& call) = 0;
  // A board from a drawing file (reached by name).
  virtual Result PlateAdd_Dxf(PlateAdd_DxfCall& call) = 0;
  // Adds an inner contour to a board.
  virtual Result AddBoardHole(AddBoardHoleCall& call) = 0;
  // Deletes a board.
  virtual Result DeleteBoard(DeleteBoardCall& call) = 0;
  // All boards are handed over anew.
  virtual Result ResetObjects(ResetObjectsCall& call) = 0;
  // The board record and name of a board number.
  virtual Result GetBoard(GetBoardCall& call) = 0;
  // The board record alone.
  virtual Result GetBoardHeader(GetBoardHeaderCall& call) = 0;
  // Changes a board record.
  virtual Result SetBoard(SetBoardCall& call) = 0;
  // Hands a rebuilt board over.
  virtual Result PutBoard(PutBoardCall& call) = 0;
  // The record array of a rebuilt board.
  virtual Result SizeBoardArray(SizeBoardArrayCall& call) = 0;
  // The board's frame and thickness.
  virtual Result GetBoardFrame(GetBoardFrameCall& call) = 0;
  // Sets a new frame.
  virtual Result SetBoardFrame(SetBoardFrameCall& call) = 0;
  // Whether a new frame may be set.
  virtual Result TestBoardFrame(TestBoardFrameCall& call) = 0;
  // Frame, thickness and outline of a board.
  virtual Result GetBoardOutline(GetBoardOutlineCall& call) = 0;
  // The contours and nodes of a board.
  virtual Result GetBoardContours(GetBoardContoursCall& call) = 0;
  // The part records of a board.
  virtual Result GetBoardRecords(GetBoardRecordsCall& call) = 0;
  // The edges of a board's processings.
  virtual Result GetBoardProcessingEdges(GetBoardProcessingEdgesCall& call) = 0;
  // The outline points of a board with their edge flags.
  virtual Result GetBoardPoints(GetBoardPointsCall& call) = 0;
  // The processings of one board side.
  virtual Result GetBoardSideProcessings(GetBoardSideProcessingsCall& call) = 0;
  // Takes an edited contour into the board.
  virtual Result ApplyBoardContour(ApplyBoardContourCall& call) = 0;
  // Previews or creates a face machining.
  virtual Result ApplyFaceMachining(ApplyFaceMachiningCall& call) = 0;
  // Previews or creates an edge machining.
  virtual Result ApplyEdgeMachining(ApplyEdgeMachiningCall& call) = 0;
  // Adds a processing to a board.
  virtual Result AddBoardProcessing(AddBoardProcessingCall& call) = 0;
  // Reads or writes a stored processing.
  virtual Result StoreBoardProcessing(StoreBoardProcessingCall& call) = 0;
  // Moves or deletes a hole.
  virtual Result EditBoardHole(EditBoardHoleCall& call) = 0;
  // Moves or deletes a processing.
  virtual Result EditBoardProcessing(EditBoardProcessingCall& call) = 0;
  // The mounting hole positions of an element outline.
  virtual Result ComputeMountingHoles(ComputeMountingHolesCall& call) = 0;
  // Places assembly holes on a board.
  virtual Result PlaceAssemblyHoles(PlaceAssemblyHolesCall& call) = 0;
  // Numbers a board for the machine transfer.
  virtual Result NumberBoard(NumberBoardCall& call) = 0;
  // Whether a member has board cut-outs.
  virtual Result HasBoardCutouts(HasBoardCutoutsCall& call) = 0;
  // The cut-out records of a member.
  virtual Result GetBoardCutouts(GetBoardCutoutsCall& call) = 0;
  // The area of a covering face in square metres.
  virtual Result GetCoveringArea(GetCoveringAreaCall& call) = 0;

  // ---- Polylines: the component's current polyline and its nodes.
  // Empties the current polyline.
  virtual Result ClearPolyline(ClearPolylineCall& call) = 0;
  // Closes the current polyline.
  virtual Result ClosePolyline(ClosePolylineCall& call) = 0;
  // Extends the current polyline.
  virtual Result AddPolylineNode(AddPolylineNodeCall& call) = 0;
  // Whether a position equals the first or last node.
  virtual Result IsPolylineEndNode(IsPolylineEndNodeCall& call) = 0;
  // A node operation by code.
  virtual Result PolylineNodeOperation(PolylineNodeOperationCall& call) = 0;
  // Sizes the node array.
  virtual Result AllocatePolylineNodes(AllocatePolylineNodesCall& call) = 0;
  // The nodes of the current polyline.
  virtual Result GetPolylineNodes(GetPolylineNodesCall& call) = 0;
  // Replaces the nodes of the current polyline.
  virtual Result SetPolylineNodes(SetPolylineNodesCall& call) = 0;
  // The current polyline as a point list with colours.
  virtual Result GetPolylineSegments(GetPolylineSegmentsCall& call) = 0;
  // The points of one curved segment.
  virtual Result GetCurvePoints(GetCurvePointsCall& call) = 0;
  // The trimmed outline at the cursor.
  virtual Result GetTrimPreview(GetTrimPreviewCall& call) = 0;
  // Reworks a 2D polyline.
  virtual Result TrimPolyline(TrimPolylineCall& call) = 0;
  // Cuts the polyline along a trace.
  virtual Result CutPolyline(CutPolylineCall& call) = 0;
  // The trace point array.
  virtual Result AllocateTracePoints(AllocateTracePointsCall& call) = 0;
  // A polyline of a standard shape.
  virtual Result CreateShapePolyline(CreateShapePolylineCall& call) = 0;

  // ---- Openings and shapes: window and door openings, their frames, parts and installation.
  // The slopes and angles of an opening's top and bottom edges.
  virtual Result ComputeOpeningPosition(ComputeOpeningPositionCall& call) = 0;
  // The outline of an opening in its wall.
  virtual Result ComputeOpeningOutline(ComputeOpeningOutlineCall& call) = 0;
  // The frame parts and cut points of an opening.
  virtual Result ComputeOpeningFrame(ComputeOpeningFrameCall& call) = 0;
  // The depth offset of a window shape.
  virtual Result ComputeShapeOffset(ComputeShapeOffsetCall& call) = 0;
  // The 3D parts and panels of a window or door.
  virtual Result BuildWindowShape(BuildWindowShapeCall& call) = 0;
  // The installation parts of an opening.
  virtual Result BuildInstallation(BuildInstallationCall& call) = 0;
  // The sash drawing and frame parts of an opening.
  virtual Result ComputeWindowShapeFrame(ComputeWindowShapeFrameCall& call) = 0;
  // The installation frame parts of an opening.
  virtual Result ComputeInstallationFrame(ComputeInstallationFrameCall& call) = 0;
  // Creates the inner arrays of a window shape record.
  virtual Result InitWindowShape(InitWindowShapeCall& call) = 0;
  // The same for an array of window shapes.
  virtual Result InitWindowShapeArray(InitWindowShapeArrayCall& call) = 0;
  // Creates the inner arrays of a door shape record.
  virtual Result InitDoorShape(InitDoorShapeCall& call) = 0;
  // Creates the inner arrays of an installation type record.
  virtual Result InitInstallationType(InitInstallationTypeCall& call) = 0;
  // The same for an array of installation types.
  virtual Result InitInstallationTypeArray(InitInstallationTypeArrayCall& call) = 0;
  // Sizes an opening part array.
  virtual Result InitOpeningPartArray(InitOpeningPartArrayCall& call) = 0;
  // The drawing list of a door shape.
  virtual Result GetDoorShapeDrawing(GetDoorShapeDrawingCall& call) = 0;

  // ---- Preview pictures: bitmaps written for catalogues and libraries.
  // The preview bitmaps of a window shape.
  virtual Result CreateWindowShapeBitmap(CreateWindowShapeBitmapCall& call) = 0;
  // The preview bitmaps of a door shape.
  virtual Result CreateDoorShapeBitmap(CreateDoorShapeBitmapCall& call) = 0;
  // A bitmap of a drawing list.
  virtual Result CreateSegmentBitmap(CreateSegmentBitmapCall& call) = 0;
  // A bitmap of a window shape for the window list.
  virtual Result RenderShapeBitmap(RenderShapeBitmapCall& call) = 0;
  // The preview bitmaps of a library entry.
  virtual Result RenderLibraryPreview(RenderLibraryPreviewCall& call) = 0;
  // The two preview pictures of a catalogue entry.
  virtual Result WritePreviewBitmaps(WritePreviewBitmapsCall& call) = 0;

  // ---- Glulam: lamellas of glued laminated beams.
  // Creates the lamellas of a beam's boards.
  virtual Result CreateLamellas(CreateLamellasCall& call) = 0;
  // The lamella layout for the plan.
  virtual Result GetLamellaLayout(GetLamellaLayoutCall& call) = 0;
  // The contour of the first board.
  virtual Result GetLamellaContour(GetLamellaContourCall& call) = 0;

  // ---- Machine jobs: the component's share of the machine transfer.
  // A new member or element transfer begins.
  virtual Result BeginMachineJob(BeginMachineJobCall& call) = 0;
  // The oldest and newest member row of the floor plan.
  virtual Result SetMemberRange(SetMemberRangeCall& call) = 0;
  // Sizes the processing row array.
  virtual Result PutProcessingRows(PutProcessingRowsCall& call) = 0;
  // Takes the filled processing rows over.
  virtual Result FinishProcessingRows(FinishProcessingRowsCall& call) = 0;
  // One part begins.
  virtual Result PutPartHeader(PutPartHeaderCall& call) = 0;
  // One member of the current part.
  virtual Result PutPartTransform(PutPartTransformCall& call) = 0;
  // One setting text by code.
  virtual Result PutSettingString(PutSettingStringCall& call) = 0;
  // All setting texts.
  virtual Result PutSettingStrings(PutSettingStringsCall& call) = 0;
  // Writes and hands over the machine file.
  virtual Result HandOverMachineFile(HandOverMachineFileCall& call) = 0;
  // Which sides of a member a processing touches.
  virtual Result QueryProcessingSides(QueryProcessingSidesCall& call) = 0;
  // The rows of a face processing.
  virtual Result ComputeFaceProcessing(ComputeFaceProcessingCall& call) = 0;

  // ---- Exchange files: drawing, survey, model and IFC files.
  // A survey or IFC file as records.
  virtual Result ReadExchangeFile(ReadExchangeFileCall& call) = 0;
  // The entities of a drawing file.
  virtual Result ReadDrawingFile(ReadDrawingFileCall& call) = 0;
  // The polylines of a model file.
  virtual Result ReadModelFile(ReadModelFileCall& call) = 0;
  // The segments of a survey file.
  virtual Result ReadSegmentFile(ReadSegmentFileCall& call) = 0;
  // The IFC model read last.
  virtual Result GetImportedIfcModel(GetImportedIfcModelCall& call) = 0;
  // Writes the IFC file of the model handed over.
  virtual Result WriteIfcFile(WriteIfcFileCall& call) = 0;

  // ---- Materials and costing: the article database and material libraries.
  // The article catalogue of the article table.
  virtual Result GetArticleCatalogue(GetArticleCatalogueCall& call) = 0;
  // Article rows for the costing.
  virtual Result PutArticles(PutArticlesCall& call) = 0;
  // The timber rows of one cutting class.
  virtual Result PutTimberList(PutTimberListCall& call) = 0;
  // A project CSV file for the article database.
  virtual Result ImportProjectCsv(ImportProjectCsvCall& call) = 0;
  // The material record array.
  virtual Result SizeMaterialRecords(SizeMaterialRecordsCall& call) = 0;
  // Writes or reads a material library file.
  virtual Result TransferMaterialLibrary(TransferMaterialLibraryCall& call) = 0;

  // ---- Printing: sheets printed through the component.
  // Paper sizes, orientation and printer.
  virtual Result GetPrintScale(GetPrintScaleCall& call) = 0;
  // The cell texts and letterhead of a list print.
  virtual Result SendListPrintTexts(SendListPrintTextsCall& call) = 0;
  // The header data of a sheet.
  virtual Result SetSheetHeader(SetSheetHeaderCall& call) = 0;
  // Prints, previews or writes the prepared sheet as PDF.
  virtual Result PrintSheet(PrintSheetCall& call) = 0;

  // ---- Runtime: the environment the component runs in.
  // The major version of the runtime.
  virtual Result GetFrameworkVersion(GetFrameworkVersionCall& call) = 0;
};

}  // namespace vovida::korvovida
