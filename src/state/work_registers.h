// Shared 32-bit work registers without a fixed meaning; each procedure that uses one says what it
// stores there and for whom.
#pragma once
#include <cstdint>

namespace vovida {

inline int32_t WorkLong1 = 0, WorkLong2 = 0, WorkLong3 = 0, WorkLong4 = 0, WorkLong5 = 0,
               WorkLong6 = 0, WorkLong7 = 0, WorkLong8 = 0, WorkLong9 = 0, WorkLong10 = 0,
               WorkLong11 = 0, WorkLong12 = 0, WorkLong13 = 0, WorkLong14 = 0, WorkLong15 = 0,
               WorkLong16 = 0, WorkLong17 = 0, WorkLong18 = 0, WorkLong19 = 0, WorkLong20 = 0,
               WorkLong21 = 0, WorkLong22 = 0, WorkLong23 = 0, WorkLong24 = 0, WorkLong25 = 0;

inline void ResetWorkRegisters() {
  WorkLong1 = WorkLong2 = WorkLong3 = WorkLong4 = WorkLong5 = WorkLong6 = WorkLong7 = WorkLong8 = 0;
  WorkLong9 = WorkLong10 = WorkLong11 = WorkLong12 = WorkLong13 = WorkLong14 = WorkLong15 = 0;
  WorkLong16 = WorkLong17 = WorkLong18 = WorkLong19 = WorkLong20 = WorkLong21 = WorkLong22 = 0;
  WorkLong23 = WorkLong24 = WorkLong25 = 0;
}

}  // namespace vovida
