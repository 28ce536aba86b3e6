// The base of both implementations of IKorVovida: every operation answers NotAvailable. The
// null implementation, which stands in when no component could be created, is this base as it
// is; the in-process implementation overrides the operations it offers.
#pragma once
#include "korvovida/korvovida.h"

namespace vovida::korvovida {

class UnavailableOperations : public IKorVovida {
 public:
  // Undo history
  using IKorVovida::UndoPushDetails;
  using IKorVovida::UndoPushDetailsOverlay170;
  Result SizeUndoChangeArray(std::vector<UndoChangeDetail>& array, int32_t entries) override;
  Result UndoPushDetails(const UndoHeader& before, const UndoHeader& after,
                         const std::vector<UndoChangeDetail>& records, int32_t count) override;
  Result UndoPushDetailsOverlay170(const UndoHeader& before, const UndoHeader& after,
                                   const std::vector<UndoChangeDetail>& records, int32_t count) override;
  Result UndoHistoryState(int32_t& state) override;
  Result UndoHistoryStateOverlay170(int32_t& state) override;
  Result UndoReadStep(int32_t mode, UndoHeader& header, std::vector<UndoChangeDetail>& records,
                      int32_t& count) override;
  Result UndoReadStepOverlay170(int32_t mode, UndoHeader& header, std::vector<UndoChangeDetail>& records,
                                int32_t& count) override;
  Result UndoReadStepBack(int32_t mode, UndoHeader& header, std::vector<UndoChangeDetail>& records,
                          int32_t& count) override;
  Result UndoReadStepBackOverlay170(int32_t mode, UndoHeader& header, std::vector<UndoChangeDetail>& records,
                                    int32_t& count) override;
  Result UndoStepCount(int32_t& count) override;
  Result UndoStepCountOverlay170(int32_t& count) override;
  Result UndoClearHistory() override;
  Result UndoClearHistoryOverlay170() override;

  // Model mirror and project file
  Result SendElementTable(const ElementTableColumns& table, int32_t rowCount) override;
  Result GetRecordCount(int32_t& count) override;
  Result WriteProjectFile(const std::string& path, const ElementTableColumns& table, int32_t rowCount,
                          int32_t headerRecords, int32_t overlayCount, int32_t presetRecords) override;
  Result ReadProjectFile(const std::string& path, ElementTableColumns& table, int32_t& rowCount) override;

  // Exchange list and point transformation
  Result SizeExchangeList(std::vector<ExchangePointRecord>& list, int32_t entries) override;
  Result ProcessExchangeList(int32_t request, std::vector<ExchangePointRecord>& list, int32_t count, bool flag,
                             int16_t mode, float& value, int16_t& applies) override;
  Result FetchExchangeList(std::vector<ExchangePointRecord>& list, int16_t& mode, int32_t& count) override;
  Result TransformPoints(float& x1, float& y1, float& z1, float& x2, float& y2, float& z2) override;

  // Print hand-overs
  Result BeginPrint() override;
  Result SendPolylineBuffer(const std::vector<float>& x, const std::vector<float>& y, int32_t length) override;
  Result SendTextBuffers(const std::vector<std::string>& textLines, const std::vector<std::string>& names,
                         const std::vector<std::string>& texts2, const std::vector<std::string>& texts3,
                         const std::vector<std::string>& texts4) override;

  // Model mirror
  Result RebuildModel(RebuildModelCall& call) override;
  Result SetLayerState(SetLayerStateCall& call) override;
  Result SendOverlayChains(SendOverlayChainsCall& call) override;
  Result RegisterElement(RegisterElementCall& call) override;
  Result FinishRegistration(FinishRegistrationCall& call) override;
  Result ExchangeMemberView(ExchangeMemberViewCall& call) override;

  // Record arrays and point lists
  Result InitRecordArray(InitRecordArrayCall& call) override;
  Result InitRecordArray2(InitRecordArray2Call& call) override;
  Result InitRecordArray3(InitRecordArray3Call& call) override;
  Result CreatePointArray(CreatePointArrayCall& call) override;
  Result NewPointArray(NewPointArrayCall& call) override;
  Result SizePointArray(SizePointArrayCall& call) override;
  Result SizePointList(SizePointListCall& call) override;
  Result SizeRecordArray(SizeRecordArrayCall& call) override;
  Result SizeContourArray(SizeContourArrayCall& call) override;
  Result SizeExchangeArrays(SizeExchangeArraysCall& call) override;
  Result ResizeExchangeArrays(ResizeExchangeArraysCall& call) override;
  Result AllocateExchangeRows(AllocateExchangeRowsCall& call) override;
  Result ResizeExchangeRows(ResizeExchangeRowsCall& call) override;

  // 3D work view
  Result InitWorkView(InitWorkViewCall& call) override;
  Result ResizeWorkView(ResizeWorkViewCall& call) override;
  Result RenderWorkView(RenderWorkViewCall& call) override;
  Result RedrawWorkView(RedrawWorkViewCall& call) override;
  Result CloseWorkView(CloseWorkViewCall& call) override;
  Result SetWorkViewHome(SetWorkViewHomeCall& call) override;
  Result SetWorkViewProjection(SetWorkViewProjectionCall& call) override;
  Result SetWorkViewTransparency(SetWorkViewTransparencyCall& call) override;
  Result SetWorkViewFrame(SetWorkViewFrameCall& call) override;
  Result LoadWorkViewModel(LoadWorkViewModelCall& call) override;
  Result SetPickMode(SetPickModeCall& call) override;
  Result WorkViewCommand(WorkViewCommandCall& call) override;
  Result WorkViewMouseDown(WorkViewMouseDownCall& call) override;
  Result WorkViewMouseMove(WorkViewMouseMoveCall& call) override;
  Result WorkViewMouseUp(WorkViewMouseUpCall& call) override;
  Result WorkViewTick(WorkViewTickCall& call) override;
  Result WorkViewWheel(WorkViewWheelCall& call) override;
  Result WorkViewPick(WorkViewPickCall& call) override;
  Result PutSegmentList(PutSegmentListCall& call) override;

  // Solids and faces
  Result RunSolidBoolean(RunSolidBooleanCall& call) override;
  Result RunSolidBoolean2(RunSolidBoolean2Call& call) override;
  Result BeginFaceContour(BeginFaceContourCall& call) override;
  Result AddFaceContour(AddFaceContourCall& call) override;
  Result GetFaceTriangles(GetFaceTrianglesCall& call) override;
  Result AddTessContour(AddTessContourCall& call) override;
  Result GetTessPieces(GetTessPiecesCall& call) override;

  // Hidden-line views
  Result SetHiddenLineView(SetHiddenLineViewCall& call) override;
  Result GetVisibleEdges(GetVisibleEdgesCall& call) override;
  Result GetBoardVisibleEdges(GetBoardVisibleEdgesCall& call) override;
  Result GetVisibleSegments(GetVisibleSegmentsCall& call) override;
  Result PutBoardProcessing(PutBoardProcessingCall& call) override;
  Result GetBoardOutlines(GetBoardOutlinesCall& call) override;
  Result GetBoardOfElement(GetBoardOfElementCall& call) override;
  Result ProcessJobLines(ProcessJobLinesCall& call) override;

  // Boards
  Result CreateBoard(CreateBoardCall& call) override;
  Result CreateBoardFromNodes(CreateBoardFromNodesCall& call) override;
  Result PlateAdd_Dxf(PlateAdd_DxfCall& call) override;
  Result AddBoardHole(AddBoardHoleCall& call) override;
  Result DeleteBoard(DeleteBoardCall& call) override;
  Result ResetObjects(ResetObjectsCall& call) override;
  Result GetBoard(GetBoardCall& call) override;
  Result GetBoardHeader(GetBoardHeaderCall& call) override;
  Result SetBoard(SetBoardCall& call) override;
  Result PutBoard(PutBoardCall& call) override;
  Result SizeBoardArray(SizeBoardArrayCall& call) override;
  Result GetBoardFrame(GetBoardFrameCall& call) override;
  Result SetBoardFrame(SetBoardFrameCall& call) override;
  Result TestBoardFrame(TestBoardFrameCall& call) override;
  Result GetBoardOutline(GetBoardOutlineCall& call) override;
  Result GetBoardContours(GetBoardContoursCall& call) override;
  Result GetBoardRecords(GetBoardRecordsCall& call) override;
  Result GetBoardProcessingEdges(GetBoardProcessingEdgesCall& call) override;
  Result GetBoardPoints(GetBoardPointsCall& call) override;
  Result GetBoardSideProcessings(GetBoardSideProcessingsCall& call) override;
  Result ApplyBoardContour(ApplyBoardContourCall& call) override;
  Result ApplyFaceMachining(ApplyFaceMachiningCall& call) override;
  Result ApplyEdgeMachining(ApplyEdgeMachiningCall& call) override;
  Result AddBoardProcessing(AddBoardProcessingCall& call) override;
  Result StoreBoardProcessing(StoreBoardProcessingCall& call) override;
  Result EditBoardHole(EditBoardHoleCall& call) override;
  Result EditBoardProcessing(EditBoardProcessingCall& call) override;
  Result ComputeMountingHoles(ComputeMountingHolesCall& call) override;
  Result PlaceAssemblyHoles(PlaceAssemblyHolesCall& call) override;
  Result NumberBoard(NumberBoardCall& call) override;
  Result HasBoardCutouts(HasBoardCutoutsCall& call) override;
  Result GetBoardCutouts(GetBoardCutoutsCall& call) override;
  Result GetCoveringArea(GetCoveringAreaCall& call) override;

  // Polylines
  Result ClearPolyline(ClearPolylineCall& call) override;
  Result ClosePolyline(ClosePolylineCall& call) override;
  Result AddPolylineNode(AddPolylineNodeCall& call) override;
  Result IsPolylineEndNode(IsPolylineEndNodeCall& call) override;
  Result PolylineNodeOperation(PolylineNodeOperationCall& call) override;
  Result AllocatePolylineNodes(AllocatePolylineNodesCall& call) override;
  Result GetPolylineNodes(GetPolylineNodesCall& call) override;
  Result SetPolylineNodes(SetPolylineNodesCall& call) override;
  Result GetPolylineSegments(GetPolylineSegmentsCall& call) override;
  Result GetCurvePoints(GetCurvePointsCall& call) override;
  Result GetTrimPreview(GetTrimPreviewCall& call) override;
  Result TrimPolyline(TrimPolylineCall& call) override;
  Result CutPolyline(CutPolylineCall& call) override;
  Result AllocateTracePoints(AllocateTracePointsCall& call) override;
  Result CreateShapePolyline(CreateShapePolylineCall& call) override;

  // Openings and shapes
  Result ComputeOpeningPosition(ComputeOpeningPositionCall& call) override;
  Result ComputeOpeningOutline(ComputeOpeningOutlineCall& call) override;
  Result ComputeOpeningFrame(ComputeOpeningFrameCall& call) override;
  Result ComputeShapeOffset(ComputeShapeOffsetCall& call) override;
  Result BuildWindowShape(BuildWindowShapeCall& call) override;
  Result BuildInstallation(BuildInstallationCall& call) override;
  Result ComputeWindowShapeFrame(ComputeWindowShapeFrameCall& call) override;
  Result ComputeInstallationFrame(ComputeInstallationFrameCall& call) override;
  Result InitWindowShape(InitWindowShapeCall& call) override;
  Result InitWindowShapeArray(InitWindowShapeArrayCall& call) override;
  Result InitDoorShape(InitDoorShapeCall& call) override;
  Result InitInstallationType(InitInstallationTypeCall& call) override;
  Result InitInstallationTypeArray(InitInstallationTypeArrayCall& call) override;
  Result InitOpeningPartArray(InitOpeningPartArrayCall& call) override;
  Result GetDoorShapeDrawing(GetDoorShapeDrawingCall& call) override;

  // Preview pictures
  Result CreateWindowShapeBitmap(CreateWindowShapeBitmapCall& call) override;
  Result CreateDoorShapeBitmap(CreateDoorShapeBitmapCall& call) override;
  Result CreateSegmentBitmap(CreateSegmentBitmapCall& call) override;
  Result RenderShapeBitmap(RenderShapeBitmapCall& call) override;
  Result RenderLibraryPreview(RenderLibraryPreviewCall& call) override;
  Result WritePreviewBitmaps(WritePreviewBitmapsCall& call) override;

  // Glulam
  Result CreateLamellas(CreateLamellasCall& call) override;
  Result GetLamellaLayout(GetLamellaLayoutCall& call) override;
  Result GetLamellaContour(GetLamellaContourCall& call) override;

  // Machine jobs
  Result BeginMachineJob(BeginMachineJobCall& call) override;
  Result SetMemberRange(SetMemberRangeCall& call) override;
  Result PutProcessingRows(PutProcessingRowsCall& call) override;
  Result FinishProcessingRows(FinishProcessingRowsCall& call) override;
  Result PutPartHeader(PutPartHeaderCall& call) override;
  Result PutPartTransform(PutPartTransformCall& call) override;
  Result PutSettingString(PutSettingStringCall& call) override;
  Result PutSettingStrings(PutSettingStringsCall& call) override;
  Result HandOverMachineFile(HandOverMachineFileCall& call) override;
  Result QueryProcessingSides(QueryProcessingSidesCall& call) override;
  Result ComputeFaceProcessing(ComputeFaceProcessingCall& call) override;

  // Exchange files
  Result ReadExchangeFile(ReadExchangeFileCall& call) override;
  Result ReadDrawingFile(ReadDrawingFileCall& call) override;
  Result ReadModelFile(ReadModelFileCall& call) override;
  Result ReadSegmentFile(ReadSegmentFileCall& call) override;
  Result GetImportedIfcModel(GetImportedIfcModelCall& call) override;
  Result WriteIfcFile(WriteIfcFileCall& call) override;

  // Materials and costing
  Result GetArticleCatalogue(GetArticleCatalogueCall& call) override;
  Result PutArticles(PutArticlesCall& call) override;
  Result PutTimberList(PutTimberListCall& call) override;
  Result ImportProjectCsv(ImportProjectCsvCall& call) override;
  Result SizeMaterialRecords(SizeMaterialRecordsCall& call) override;
  Result TransferMaterialLibrary(TransferMaterialLibraryCall& call) override;

  // Printing
  Result GetPrintScale(GetPrintScaleCall& call) override;
  Result SendListPrintTexts(SendListPrintTextsCall& call) override;
  Result SetSheetHeader(SetSheetHeaderCall& call) override;
  Result PrintSheet(PrintSheetCall& call) override;

  // Runtime
  Result GetFrameworkVersion(GetFrameworkVersionCall& call) override;
};

// The implementation used when the component cannot be created: nothing is available.
class NullKorVovida final : public UnavailableOperations {};

}  // namespace vovida::korvovida
