// KorVovida2008: the program's own, in-process modelling component. It keeps the two undo
// histories and the model mirror; every other operation of IKorVovida answers NotAvailable until
// it is built here.
#pragma once
#include <memory>

#include "korvovida/model_mirror.h"
#include "korvovida/undo_history.h"
#include "korvovida/unavailable_operations.h"

namespace vovida::korvovida {

class KorVovida2008 final : public UnavailableOperations {
 public:
  Result SizeUndoChangeArray(std::vector<UndoChangeDetail>& array, int32_t entries) override;
  Result UndoPushDetails(const UndoHeader& before, const UndoHeader& after,
                         const std::vector<UndoChangeDetail>& records, int32_t count) override;
  Result UndoPushDetailsOverlay170(const UndoHeader& before, const UndoHeader& after,
                                   const std::vector<UndoChangeDetail>& records, int32_t count) override;
  // The records handed over are kept as they are: no copy.
  Result UndoPushDetails(const UndoHeader& before, const UndoHeader& after, std::vector<UndoChangeDetail>&& records,
                         int32_t count) override;
  Result UndoPushDetailsOverlay170(const UndoHeader& before, const UndoHeader& after,
                                   std::vector<UndoChangeDetail>&& records, int32_t count) override;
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

  Result SendElementTable(const ElementTableColumns& table, int32_t rowCount) override;
  Result GetRecordCount(int32_t& count) override;

  Result WriteProjectFile(const std::string& path, const ElementTableColumns& table, int32_t rowCount,
                          int32_t headerRecords, int32_t overlayCount, int32_t presetRecords) override;
  Result ReadProjectFile(const std::string& path, ElementTableColumns& table, int32_t& rowCount) override;

  Result SizeExchangeList(std::vector<ExchangePointRecord>& list, int32_t entries) override;

  // Read access for the component's own later parts (the 3D model builds on the mirror).
  const UndoHistory& NormalHistory() const { return normal_; }
  const UndoHistory& MemberViewHistory() const { return memberView_; }
  const ModelMirror& Mirror() const { return mirror_; }

 private:
  UndoHistory normal_;      // floor plan, roof profiles, dormer profile and every other overlay
  UndoHistory memberView_;  // overlay 170
  ModelMirror mirror_;
};

// Creates the component object.
std::unique_ptr<IKorVovida> CreateKorVovida2008();

}  // namespace vovida::korvovida
