// The saved columns of a range of element-table rows, for exact (bit for bit) comparison, e.g.
// before a change and after its undo.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "model/element_table.h"

namespace vovida::test {

struct RowSnapshot {
  std::vector<float> f;
  std::vector<int32_t> i;
};

inline RowSnapshot TakeRows(int32_t first, int32_t last) {
  const auto& t = ElementTable;
  RowSnapshot s;
  for (int32_t r = first; r <= last; ++r) {
    for (const auto* c : {&t.X1, &t.Y1, &t.Z1, &t.X2, &t.Y2, &t.Z2, &t.Angle}) s.f.push_back((*c)[r]);
    for (const auto* c : {&t.Param, &t.Kind, &t.Owner, &t.Link, &t.SubCode, &t.Code, &t.State, &t.Ref})
      s.i.push_back((*c)[r]);
  }
  return s;
}

// The rows with every zero made +0: the undo history records a column only when it changed by more
// than its tolerance, so a zero comes back with the sign it had last; everything else must come
// back bit for bit.
inline RowSnapshot TakeRowsAnyZeroSign(int32_t first, int32_t last) {
  RowSnapshot s = TakeRows(first, last);
  for (float& f : s.f)
    if (f == 0) f = 0;
  return s;
}

// Adds a failure for every value that differs.
inline void ReportRowDifferences(const RowSnapshot& a, const RowSnapshot& b) {
  for (size_t k = 0; k < a.f.size() && k < b.f.size(); ++k)
    if (std::memcmp(&a.f[k], &b.f[k], sizeof(float)) != 0)
      ADD_FAILURE() << "row +" << k / 7 << " float column " << k % 7 << ": " << a.f[k] << " vs " << b.f[k];
  for (size_t k = 0; k < a.i.size() && k < b.i.size(); ++k)
    if (a.i[k] != b.i[k]) ADD_FAILURE() << "row +" << k / 8 << " int column " << k % 8 << ": " << a.i[k] << " vs " << b.i[k];
}

inline bool BitIdentical(const RowSnapshot& a, const RowSnapshot& b) {
  return a.f.size() == b.f.size() && std::memcmp(a.f.data(), b.f.data(), a.f.size() * sizeof(float)) == 0 &&
         a.i == b.i;
}

}  // namespace vovida::test
