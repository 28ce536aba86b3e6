// The detail view of hip, valley and other special rafters (kinds 150 to 153).
#pragma once
#include <cstdint>

namespace vovida {

// Draws the detail view of the special rafter whose head row is r + 7. Least form: the row asked
// for is kept in LastDetailViewRequest; the member detail views complete it.
void DrawMemberDetail(int32_t r);
inline int32_t LastDetailViewRequest = 0;

}  // namespace vovida
