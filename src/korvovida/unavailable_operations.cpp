#include "korvovida/unavailable_operations.h"

namespace vovida::korvovida {

Result UnavailableOperations::SizeUndoChangeArray(std::vector<UndoChangeDetail>&, int32_t) {
  return Result::NotAvailable;
}
Result UnavailableOperations::UndoPushDetails(const UndoHeader&, const UndoHeader&,
                                              const std::vector<UndoChangeDetail>&, int32_t) {
  return Result::NotAvailable;
}
Result UnavailableOperations::UndoPushDetailsOverlay170(const UndoHeader&, const UndoHeader&,
                                                        const std::vector<UndoChangeDetail>&, int32_t) {
  return Result::NotAvailable;
}
Result UnavailableOperations::UndoHistoryState(int32_t&) { return Result::NotAvailable; }
Result UnavailableOperations::UndoHistoryStateOverlay170(int32_t&) { return Result::NotAvailable; }
Result UnavailableOperations::UndoReadStep(int32_t, UndoHeader&, std::vector<UndoChangeDetail>&, int32_t&) {
  return Result::NotAvailable;
}
Result UnavailableOperations::UndoReadStepOverlay170(int32_t, UndoHeader&, std::vector<UndoChangeDetail>&,
                                                     int32_t&) {
  return Result::NotAvailable;
}
Result UnavailableOperations::UndoReadStepBack(int32_t, UndoHeader&, std::vector<UndoChangeDetail>&, int32_t&) {
  return Result::NotAvailable;
}
Result UnavailableOperations::UndoReadStepBackOverlay170(int32_t, UndoHeader&, std::vector<UndoChangeDetail>&,
                                                         int32_t&) {
  return Result::NotAvailable;
}
Result UnavailableOperations::UndoStepCount(int32_t&) { return Result::NotAvailable; }
Result UnavailableOperations::UndoStepCountOverlay170(int32_t&) { return Result::NotAvailable; }
Result UnavailableOperations::UndoClearHistory() { return Result::NotAvailable; }
Result UnavailableOperations::UndoClearHistoryOverlay170() { return Result::NotAvailable; }

Result UnavailableOperations::SendElementTable(const ElementTableColumns&, int32_t) {
  return Result::NotAvailable;
}
Result UnavailableOperations::GetRecordCount(int32_t&) { return Result::NotAvailable; }
Result UnavailableOperations::WriteProjectFile(const std::string&, const ElementTableColumns&, int32_t, int32_t,
                                               int32_t, int32_t) {
  return Result::NotAvailable;
}
Result UnavailableOperations::ReadProjectFile(const std::string&, ElementTableColumns&, int32_t&) {
  return Result::NotAvailable;
}

Result UnavailableOperations::SizeExchangeList(std::vector<ExchangePointRecord>&, int32_t) {
  return Result::NotAvailable;
}
Result UnavailableOperations::ProcessExchangeList(int32_t, std::vector<ExchangePointRecord>&, int32_t, bool, int16_t,
                                                  float&, int16_t&) {
  return Result::NotAvailable;
}
Result UnavailableOperations::FetchExchangeList(std::vector<ExchangePointRecord>&, int16_t&, int32_t&) {
  return Result::NotAvailable;
}
Result UnavailableOperations::TransformPoints(float&, float&, float&, float&, float&, float&) {
  return Result::NotAvailable;
}

Result UnavailableOperations::BeginPrint() { return Result::NotAvailable; }
Result UnavailableOperations::SendPolylineBuffer(const std::vector<float>&, const std::vector<float>&, int32_t) {
  return Result::NotAvailable;
}
Result UnavailableOperations::SendTextBuffers(const std::vector<std::string>&, const std::vector<std::string>&,
                                              const std::vector<std::string>&, const std::vector<std::string>&,
                                              const std::vector<std::string>&) {
  return Result::NotAvailable;
}

Result UnavailableOperations::RebuildModel(RebuildModelCall&) { return Result::NotAvailable; }
Result UnavailableOperations::SetLayerState(SetLayerStateCall&) { return Result::NotAvailable; }
Result UnavailableOperations::SendOverlayChains(SendOverlayChainsCall&) { return Result::NotAvailable; }
Result UnavailableOperations::RegisterElement(RegisterElementCall&) { return Result::NotAvailable; }
Result UnavailableOperations::FinishRegistration(FinishRegistrationCall&) { return Result::NotAvailable; }
Result UnavailableOperations::ExchangeMemberView(ExchangeMemberViewCall&) { return Result::NotAvailable; }
Result UnavailableOperations::InitRecordArray(InitRecordArrayCall&) { return Result::NotAvailable; }
Result UnavailableOperations::InitRecordArray2(InitRecordArray2Call&) { return Result::NotAvailable; }
Result UnavailableOperations::InitRecordArray3(InitRecordArray3Call&) { return Result::NotAvailable; }
Result UnavailableOperations::CreatePointArray(CreatePointArrayCall&) { return Result::NotAvailable; }
Result UnavailableOperations::NewPointArray(NewPointArrayCall&) { return Result::NotAvailable; }
Result UnavailableOperations::SizePointArray(SizePointArrayCall&) { return Result::NotAvailable; }
Result UnavailableOperations::SizePointList(SizePointListCall&) { return Result::NotAvailable; }
Result UnavailableOperations::SizeRecordArray(SizeRecordArrayCall&) { return Result::NotAvailable; }
Result UnavailableOperations::SizeContourArray(SizeContourArrayCall&) { return Result::NotAvailable; }
Result UnavailableOperations::SizeExchangeArrays(SizeExchangeArraysCall&) { return Result::NotAvailable; }
Result UnavailableOperations::ResizeExchangeArrays(ResizeExchangeArraysCall&) { return Result::NotAvailable; }
Result UnavailableOperations::AllocateExchangeRows(AllocateExchangeRowsCall&) { return Result::NotAvailable; }
Result UnavailableOperations::ResizeExchangeRows(ResizeExchangeRowsCall&) { return Result::NotAvailable; }
Result UnavailableOperations::InitWorkView(InitWorkViewCall&) { return Result::NotAvailable; }
Result UnavailableOperations::ResizeWorkView(ResizeWorkViewCall&) { return Result::NotAvailable; }
Result UnavailableOperations::RenderWorkView(RenderWorkViewCall&) { return Result::NotAvailable; }
Result UnavailableOperations::RedrawWorkView(RedrawWorkViewCall&) { return Result::NotAvailable; }
Result UnavailableOperations::CloseWorkView(CloseWorkViewCall&) { return Result::NotAvailable; }
Result UnavailableOperations::SetWorkViewHome(SetWorkViewHomeCall&) { return Result::NotAvailable; }
Result UnavailableOperations::SetWorkViewProjection(SetWorkViewProjectionCall&) { return Result::NotAvailable; }
Result UnavailableOperations::SetWorkViewTransparency(SetWorkViewTransparencyCall&) {
  return Result::NotAvailable;
}
Result UnavailableOperations::SetWorkViewFrame(SetWorkViewFrameCall&) { return Result::NotAvailable; }
Result UnavailableOperations::LoadWorkViewModel(LoadWorkViewModelCall&) { return Result::NotAvailable; }
Result UnavailableOperations::SetPickMode(SetPickModeCall&) { return Result::NotAvailable; }
Result UnavailableOperations::WorkViewCommand(WorkViewCommandCall&) { return Result::NotAvailable; }
Result UnavailableOperations::WorkViewMouseDown(WorkViewMouseDownCall&) { return Result::NotAvailable; }
Result UnavailableOperations::WorkViewMouseMove(WorkViewMouseMoveCall&) { return Result::NotAvailable; }
Result UnavailableOperations::WorkViewMouseUp(WorkViewMouseUpCall&) { return Result::NotAvailable; }
Result UnavailableOperations::WorkViewTick(WorkViewTickCall&) { return Result::NotAvailable; }
Result UnavailableOperations::WorkViewWheel(WorkViewWheelCall&) { return Result::NotAvailable; }
Result UnavailableOperations::WorkViewPick(WorkViewPickCall&) { return Result::NotAvailable; }
Result UnavailableOperations::PutSegmentList(PutSegmentListCall&) { return Result::NotAvailable; }
Result UnavailableOperations::RunSolidBoolean(RunSolidBooleanCall&) { return Result::NotAvailable; }
Result UnavailableOperations::RunSolidBoolean2(RunSolidBoolean2Call&) { return Result::NotAvailable; }
Result UnavailableOperations::BeginFaceContour(BeginFaceContourCall&) { return Result::NotAvailable; }
Result UnavailableOperations::AddFaceContour(AddFaceContourCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetFaceTriangles(GetFaceTrianglesCall&) { return Result::NotAvailable; }
Result UnavailableOperations::AddTessContour(AddTessContourCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetTessPieces(GetTessPiecesCall&) { return Result::NotAvailable; }
Result UnavailableOperations::SetHiddenLineView(SetHiddenLineViewCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetVisibleEdges(GetVisibleEdgesCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetBoardVisibleEdges(GetBoardVisibleEdgesCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetVisibleSegments(GetVisibleSegmentsCall&) { return Result::NotAvailable; }
Result UnavailableOperations::PutBoardProcessing(PutBoardProcessingCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetBoardOutlines(GetBoardOutlinesCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetBoardOfElement(GetBoardOfElementCall&) { return Result::NotAvailable; }
Result UnavailableOperations::ProcessJobLines(ProcessJobLinesCall&) { return Result::NotAvailable; }
Result UnavailableOperations::CreateBoard(CreateBoardCall&) { return Result::NotAvailable; }
Result UnavailableOperations::CreateBoardFromNodes(CreateBoardFromNodesCall&) { return Result::NotAvailable; }
Result UnavailableOperations::PlateAdd_Dxf(PlateAdd_DxfCall&) { return Result::NotAvailable; }
Result UnavailableOperations::AddBoardHole(AddBoardHoleCall&) { return Result::NotAvailable; }
Result UnavailableOperations::DeleteBoard(DeleteBoardCall&) { return Result::NotAvailable; }
Result UnavailableOperations::ResetObjects(ResetObjectsCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetBoard(GetBoardCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetBoardHeader(GetBoardHeaderCall&) { return Result::NotAvailable; }
Result UnavailableOperations::SetBoard(SetBoardCall&) { return Result::NotAvailable; }
Result UnavailableOperations::PutBoard(PutBoardCall&) { return Result::NotAvailable; }
Result UnavailableOperations::SizeBoardArray(SizeBoardArrayCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetBoardFrame(GetBoardFrameCall&) { return Result::NotAvailable; }
Result UnavailableOperations::SetBoardFrame(SetBoardFrameCall&) { return Result::NotAvailable; }
Result UnavailableOperations::TestBoardFrame(TestBoardFrameCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetBoardOutline(GetBoardOutlineCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetBoardContours(GetBoardContoursCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetBoardRecords(GetBoardRecordsCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetBoardProcessingEdges(GetBoardProcessingEdgesCall&) {
  return Result::NotAvailable;
}
Result UnavailableOperations::GetBoardPoints(GetBoardPointsCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetBoardSideProcessings(GetBoardSideProcessingsCall&) {
  return Result::NotAvailable;
}
Result UnavailableOperations::ApplyBoardContour(ApplyBoardContourCall&) { return Result::NotAvailable; }
Result UnavailableOperations::ApplyFaceMachining(ApplyFaceMachiningCall&) { return Result::NotAvailable; }
Result UnavailableOperations::ApplyEdgeMachining(ApplyEdgeMachiningCall&) { return Result::NotAvailable; }
Result UnavailableOperations::AddBoardProcessing(AddBoardProcessingCall&) { return Result::NotAvailable; }
Result UnavailableOperations::StoreBoardProcessing(StoreBoardProcessingCall&) { return Result::NotAvailable; }
Result UnavailableOperations::EditBoardHole(EditBoardHoleCall&) { return Result::NotAvailable; }
Result UnavailableOperations::EditBoardProcessing(EditBoardProcessingCall&) { return Result::NotAvailable; }
Result UnavailableOperations::ComputeMountingHoles(ComputeMountingHolesCall&) { return Result::NotAvailable; }
Result UnavailableOperations::PlaceAssemblyHoles(PlaceAssemblyHolesCall&) { return Result::NotAvailable; }
Result UnavailableOperations::NumberBoard(NumberBoardCall&) { return Result::NotAvailable; }
Result UnavailableOperations::HasBoardCutouts(HasBoardCutoutsCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetBoardCutouts(GetBoardCutoutsCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetCoveringArea(GetCoveringAreaCall&) { return Result::NotAvailable; }
Result UnavailableOperations::ClearPolyline(ClearPolylineCall&) { return Result::NotAvailable; }
Result UnavailableOperations::ClosePolyline(ClosePolylineCall&) { return Result::NotAvailable; }
Result UnavailableOperations::AddPolylineNode(AddPolylineNodeCall&) { return Result::NotAvailable; }
Result UnavailableOperations::IsPolylineEndNode(IsPolylineEndNodeCall&) { return Result::NotAvailable; }
Result UnavailableOperations::PolylineNodeOperation(PolylineNodeOperationCall&) { return Result::NotAvailable; }
Result UnavailableOperations::AllocatePolylineNodes(AllocatePolylineNodesCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetPolylineNodes(GetPolylineNodesCall&) { return Result::NotAvailable; }
Result UnavailableOperations::SetPolylineNodes(SetPolylineNodesCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetPolylineSegments(GetPolylineSegmentsCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetCurvePoints(GetCurvePointsCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetTrimPreview(GetTrimPreviewCall&) { return Result::NotAvailable; }
Result UnavailableOperations::TrimPolyline(TrimPolylineCall&) { return Result::NotAvailable; }
Result UnavailableOperations::CutPolyline(CutPolylineCall&) { return Result::NotAvailable; }
Result UnavailableOperations::AllocateTracePoints(AllocateTracePointsCall&) { return Result::NotAvailable; }
Result UnavailableOperations::CreateShapePolyline(CreateShapePolylineCall&) { return Result::NotAvailable; }
Result UnavailableOperations::ComputeOpeningPosition(ComputeOpeningPositionCall&) {
  return Result::NotAvailable;
}
Result UnavailableOperations::ComputeOpeningOutline(ComputeOpeningOutlineCall&) { return Result::NotAvailable; }
Result UnavailableOperations::ComputeOpeningFrame(ComputeOpeningFrameCall&) { return Result::NotAvailable; }
Result UnavailableOperations::ComputeShapeOffset(ComputeShapeOffsetCall&) { return Result::NotAvailable; }
Result UnavailableOperations::BuildWindowShape(BuildWindowShapeCall&) { return Result::NotAvailable; }
Result UnavailableOperations::BuildInstallation(BuildInstallationCall&) { return Result::NotAvailable; }
Result UnavailableOperations::ComputeWindowShapeFrame(ComputeWindowShapeFrameCall&) {
  return Result::NotAvailable;
}
Result UnavailableOperations::ComputeInstallationFrame(ComputeInstallationFrameCall&) {
  return Result::NotAvailable;
}
Result UnavailableOperations::InitWindowShape(InitWindowShapeCall&) { return Result::NotAvailable; }
Result UnavailableOperations::InitWindowShapeArray(InitWindowShapeArrayCall&) { return Result::NotAvailable; }
Result UnavailableOperations::InitDoorShape(InitDoorShapeCall&) { return Result::NotAvailable; }
Result UnavailableOperations::InitInstallationType(InitInstallationTypeCall&) { return Result::NotAvailable; }
Result UnavailableOperations::InitInstallationTypeArray(InitInstallationTypeArrayCall&) {
  return Result::NotAvailable;
}
Result UnavailableOperations::InitOpeningPartArray(InitOpeningPartArrayCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetDoorShapeDrawing(GetDoorShapeDrawingCall&) { return Result::NotAvailable; }
Result UnavailableOperations::CreateWindowShapeBitmap(CreateWindowShapeBitmapCall&) {
  return Result::NotAvailable;
}
Result UnavailableOperations::CreateDoorShapeBitmap(CreateDoorShapeBitmapCall&) { return Result::NotAvailable; }
Result UnavailableOperations::CreateSegmentBitmap(CreateSegmentBitmapCall&) { return Result::NotAvailable; }
Result UnavailableOperations::RenderShapeBitmap(RenderShapeBitmapCall&) { return Result::NotAvailable; }
Result UnavailableOperations::RenderLibraryPreview(RenderLibraryPreviewCall&) { return Result::NotAvailable; }
Result UnavailableOperations::WritePreviewBitmaps(WritePreviewBitmapsCall&) { return Result::NotAvailable; }
Result UnavailableOperations::CreateLamellas(CreateLamellasCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetLamellaLayout(GetLamellaLayoutCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetLamellaContour(GetLamellaContourCall&) { return Result::NotAvailable; }
Result UnavailableOperations::BeginMachineJob(BeginMachineJobCall&) { return Result::NotAvailable; }
Result UnavailableOperations::SetMemberRange(SetMemberRangeCall&) { return Result::NotAvailable; }
Result UnavailableOperations::PutProcessingRows(PutProcessingRowsCall&) { return Result::NotAvailable; }
Result UnavailableOperations::FinishProcessingRows(FinishProcessingRowsCall&) { return Result::NotAvailable; }
Result UnavailableOperations::PutPartHeader(PutPartHeaderCall&) { return Result::NotAvailable; }
Result UnavailableOperations::PutPartTransform(PutPartTransformCall&) { return Result::NotAvailable; }
Result UnavailableOperations::PutSettingString(PutSettingStringCall&) { return Result::NotAvailable; }
Result UnavailableOperations::PutSettingStrings(PutSettingStringsCall&) { return Result::NotAvailable; }
Result UnavailableOperations::HandOverMachineFile(HandOverMachineFileCall&) { return Result::NotAvailable; }
Result UnavailableOperations::QueryProcessingSides(QueryProcessingSidesCall&) { return Result::NotAvailable; }
Result UnavailableOperations::ComputeFaceProcessing(ComputeFaceProcessingCall&) { return Result::NotAvailable; }
Result UnavailableOperations::ReadExchangeFile(ReadExchangeFileCall&) { return Result::NotAvailable; }
Result UnavailableOperations::ReadDrawingFile(ReadDrawingFileCall&) { return Result::NotAvailable; }
Result UnavailableOperations::ReadModelFile(ReadModelFileCall&) { return Result::NotAvailable; }
Result UnavailableOperations::ReadSegmentFile(ReadSegmentFileCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetImportedIfcModel(GetImportedIfcModelCall&) { return Result::NotAvailable; }
Result UnavailableOperations::WriteIfcFile(WriteIfcFileCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetArticleCatalogue(GetArticleCatalogueCall&) { return Result::NotAvailable; }
Result UnavailableOperations::PutArticles(PutArticlesCall&) { return Result::NotAvailable; }
Result UnavailableOperations::PutTimberList(PutTimberListCall&) { return Result::NotAvailable; }
Result UnavailableOperations::ImportProjectCsv(ImportProjectCsvCall&) { return Result::NotAvailable; }
Result UnavailableOperations::SizeMaterialRecords(SizeMaterialRecordsCall&) { return Result::NotAvailable; }
Result UnavailableOperations::TransferMaterialLibrary(TransferMaterialLibraryCall&) {
  return Result::NotAvailable;
}
Result UnavailableOperations::GetPrintScale(GetPrintScaleCall&) { return Result::NotAvailable; }
Result UnavailableOperations::SendListPrintTexts(SendListPrintTextsCall&) { return Result::NotAvailable; }
Result UnavailableOperations::SetSheetHeader(SetSheetHeaderCall&) { return Result::NotAvailable; }
Result UnavailableOperations::PrintSheet(PrintSheetCall&) { return Result::NotAvailable; }
Result UnavailableOperations::GetFrameworkVersion(GetFrameworkVersionCall&) { return Result::NotAvailable; }

}  // namespace vovida::korvovida
