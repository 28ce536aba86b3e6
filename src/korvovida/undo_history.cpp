#include "korvovida/undo_history.h"

#include <algorithm>
#include <utility>

namespace vovida::korvovida {

void UndoHistory::Push(const UndoHeader& before, const UndoHeader& after,
                       const std::vector<UndoChangeDetail>& records, int32_t count) {
  const size_t n = std::min(static_cast<size_t>(std::max(count, 0)), records.size());
  steps_.resize(position_);
  steps_.push_back(Step{before, after, std::vector<UndoChangeDetail>(records.begin(), records.begin() + n)});
  position_ = steps_.size();
  ++pushCount_;
}

void UndoHistory::Push(const UndoHeader& before, const UndoHeader& after, std::vector<UndoChangeDetail>&& records,
                       int32_t count) {
  // Shorter only: the records kept are those a copy would have taken.
  records.resize(std::min(static_cast<size_t>(std::max(count, 0)), records.size()));
  steps_.resize(position_);
  steps_.push_back(Step{before, after, std::move(records)});
  position_ = steps_.size();
  ++pushCount_;
}

void UndoHistory::Clear() {
  steps_.clear();
  position_ = 0;
  pushCount_ = 0;
}

int32_t UndoHistory::State() const { return steps_.empty() ? -2 : static_cast<int32_t>(position_); }

int32_t UndoHistory::LargestRowCount() const {
  int32_t largest = 0;
  for (const Step& s : steps_) largest = std::max({largest, s.Before.RowCount, s.After.RowCount});
  return largest;
}

bool UndoHistory::ReadForward(int32_t mode, UndoHeader& header, std::vector<UndoChangeDetail>& records,
                              int32_t& count) {
  if ((mode != -1 && mode != 0) || position_ >= steps_.size()) return false;
  const Step& step = steps_[position_];
  header = step.After;
  if (mode == 0) {
    records = step.Records;
    count = static_cast<int32_t>(step.Records.size());
    ++position_;
  }
  return true;
}

bool UndoHistory::ReadBack(int32_t mode, UndoHeader& header, std::vector<UndoChangeDetail>& records,
                           int32_t& count) {
  if ((mode != -1 && mode != 0) || position_ == 0) return false;
  const Step& step = steps_[position_ - 1];
  header = step.Before;
  if (mode == 0) {
    records = step.Records;
    count = static_cast<int32_t>(step.Records.size());
    --position_;
  }
  return true;
}

}  // namespace vovida::korvovida
