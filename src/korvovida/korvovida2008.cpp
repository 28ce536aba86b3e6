#include "korvovida/korvovida2008.h"

#include "model/project_file.h"

#include <algorithm>
#include <utility>

namespace vovida::korvovida {

namespace korvovida2008_detail {
Result Answer(bool delivered) { return delivered ? Result::Yes : Result::No; }
}  // namespace korvovida2008_detail

using korvovida2008_detail::Answer;

Result KorVovida2008::SizeUndoChangeArray(std::vector<UndoChangeDetail>& array, int32_t entries) {
  array.assign(static_cast<size_t>(std::max(entries, 0)), UndoChangeDetail{});
  return Result::Yes;
}

Result KorVovida2008::UndoPushDetails(const UndoHeader& before, const UndoHeader& after,
                                      const std::vector<UndoChangeDetail>& records, int32_t count) {
  normal_.Push(before, after, records, count);
  return Result::Yes;
}

Result KorVovida2008::UndoPushDetailsOverlay170(const UndoHeader& before, const UndoHeader& after,
                                                const std::vector<UndoChangeDetail>& records, int32_t count) {
  memberView_.Push(before, after, records, count);
  return Result::Yes;
}

Result KorVovida2008::UndoPushDetails(const UndoHeader& before, const UndoHeader& after,
                                      std::vector<UndoChangeDetail>&& records, int32_t count) {
  normal_.Push(before, after, std::move(records), count);
  return Result::Yes;
}

Result KorVovida2008::UndoPushDetailsOverlay170(const UndoHeader& before, const UndoHeader& after,
                                                std::vector<UndoChangeDetail>&& records, int32_t count) {
  memberView_.Push(before, after, std::move(records), count);
  return Result::Yes;
}

Result KorVovida2008::UndoHistoryState(int32_t& state) {
  state = normal_.State();
  return Result::Yes;
}

Result KorVovida2008::UndoHistoryStateOverlay170(int32_t& state) {
  state = memberView_.State();
  return Result::Yes;
}

Result KorVovida2008::UndoReadStep(int32_t mode, UndoHeader& header, std::vector<UndoChangeDetail>& records,
                                   int32_t& count) {
  return Answer(normal_.ReadForward(mode, header, records, count));
}

Result KorVovida2008::UndoReadStepOverlay170(int32_t mode, UndoHeader& header,
                                             std::vector<UndoChangeDetail>& records, int32_t& count) {
  return Answer(memberView_.ReadForward(mode, header, records, count));
}

Result KorVovida2008::UndoReadStepBack(int32_t mode, UndoHeader& header, std::vector<UndoChangeDetail>& records,
                                       int32_t& count) {
  return Answer(normal_.ReadBack(mode, header, records, count));
}

Result KorVovida2008::UndoReadStepBackOverlay170(int32_t mode, UndoHeader& header,
                                                 std::vector<UndoChangeDetail>& records, int32_t& count) {
  return Answer(memberView_.ReadBack(mode, header, records, count));
}

Result KorVovida2008::UndoStepCount(int32_t& count) {
  count = normal_.PushCount();
  return Result::Yes;
}

Result KorVovida2008::UndoStepCountOverlay170(int32_t& count) {
  count = memberView_.PushCount();
  return Result::Yes;
}

Result KorVovida2008::UndoClearHistory() {
  normal_.Clear();
  return Result::Yes;
}

Result KorVovida2008::UndoClearHistoryOverlay170() {
  memberView_.Clear();
  return Result::Yes;
}

Result KorVovida2008::SendElementTable(const ElementTableColumns& table, int32_t rowCount) {
  mirror_.Take(table, rowCount);
  return Result::Yes;
}

Result KorVovida2008::GetRecordCount(int32_t& count) {
  count = std::max({mirror_.RowCount, normal_.LargestRowCount(), memberView_.LargestRowCount()});
  return Result::Yes;
}

Result KorVovida2008::SizeExchangeList(std::vector<ExchangePointRecord>& list, int32_t entries) {
  list.resize(static_cast<size_t>(std::max(entries, 0)));
  return Result::Yes;
}

std::unique_ptr<IKorVovida> CreateKorVovida2008() { return std::make_unique<KorVovida2008>(); }

// The component writes and reads the project file in the program's own layout.
Result KorVovida2008::WriteProjectFile(const std::string& path, const ElementTableColumns& table, int32_t rowCount,
                                       int32_t headerRecords, int32_t overlayCount, int32_t presetRecords) {
  const int error = WriteProjectFileColumns(path, table, rowCount, headerRecords, overlayCount, presetRecords);
  return error == 0 ? Result::Yes : Result::No;
}

Result KorVovida2008::ReadProjectFile(const std::string& path, ElementTableColumns& table, int32_t& rowCount) {
  return ReadProjectFileColumns(path, table, rowCount) ? Result::Yes : Result::No;
}

}  // namespace vovida::korvovida
