// One undo history of the modelling component: the steps pushed by the program, each the state
// before it, the state after it and its change records, and the position between the steps that
// are applied and those that were taken back.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/edit_steps.h"

namespace vovida::korvovida {

class UndoHistory {
 public:
  // Adds a step with the first `count` records (fewer when the array is shorter). Steps taken back
  // and not applied again are dropped first.
  void Push(const UndoHeader& before, const UndoHeader& after, const std::vector<UndoChangeDetail>& records,
            int32_t count);
  // The same, keeping the array's storage for the step (no copy).
  void Push(const UndoHeader& before, const UndoHeader& after, std::vector<UndoChangeDetail>&& records,
            int32_t count);
  void Clear();

  // -2 while the history holds no step, otherwise the number of steps that can be taken back.
  int32_t State() const;
  // Steps pushed since the last clear.
  int32_t PushCount() const { return pushCount_; }
  // Steps held, and how many of them are applied.
  size_t Size() const { return steps_.size(); }
  size_t Position() const { return position_; }
  // The largest row count that any step held can restore.
  int32_t LargestRowCount() const;

  // The next step forward (after-header) or back (before-header). Mode -1 reads the header only
  // and keeps the position; mode 0 also hands over the records and moves over the step. False when
  // there is no such step or the mode is neither.
  bool ReadForward(int32_t mode, UndoHeader& header, std::vector<UndoChangeDetail>& records, int32_t& count);
  bool ReadBack(int32_t mode, UndoHeader& header, std::vector<UndoChangeDetail>& records, int32_t& count);

 private:
  struct Step {
    UndoHeader Before;
    UndoHeader After;
    std::vector<UndoChangeDetail> Records;
  };
  std::vector<Step> steps_;
  size_t position_ = 0;
  int32_t pushCount_ = 0;
};

}  // namespace vovida::korvovida
