// Face operation 22: the designation of a cross-section, first as a flat bar ("Bl 200x8.0"), then
// from the customer profile table when a row of its sizes (and kind code) is found.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "editing/face_cut_parts.h"
#include "state/customer_profiles.h"

namespace vovida {

void LookUpSectionDesignation() {
  const int32_t kind = VbRoundInt32(OpArg4);
  OpArg3 = 0;
  OpText.clear();
  const double a = OpArg1, b = OpArg2;
  const double big = std::max(a, b), small = std::min(a, b);
  if (!(big <= 1.5 && small <= 1)) return;
  // Whole millimetres only: the size to a tenth of a millimetre must equal the size to a millimetre.
  auto wholeMm = [](double metres, double& mm) {
    const double tenths = VbRound(metres * 10000) / 10;
    mm = VbRound(metres * 1000);
    return std::fabs(tenths - mm) < 1e-6;
  };
  double K = 0, L = 0;
  if (!wholeMm(big, K) || !wholeMm(small, L)) return;
  auto number = [](double v) { return std::to_string(static_cast<long long>(v)); };
  OpArg3 = 30;
  OpText = "Bl " + number(K) + "x" + number(L) + (L <= 20 ? ".0" : "");
  OpText2 = "50x30x4.0";
  OpArg4 = 0;
  const auto& p = CustomerProfileTable;
  const int n = std::clamp<int>(CustomerProfileCount, 0, CustomerProfileLimit);
  for (int r = 1; r <= n; ++r) {
    const bool sameA = std::fabs(p.SizeA[r] - K) <= 0.01;
    const bool sameB = std::fabs(p.SizeB[r] - L) <= 0.01;
    if (sameA && sameB) {
      if (p.Code1[r] > 0 && p.Code2[r] > 0 && kind != p.Code1[r] && kind != p.Code2[r]) continue;
      OpArg3 = 1;
      OpText = p.Name[r];
      OpText2 = p.ProfileKey[r];
      OpArg4 = p.Value[r];
      OpText3 = p.SectionName[r];
      OpArg5 = p.Turned[r];
      OpArg6 = static_cast<float>(r);
      return;
    }
    // The rows run from the largest sizes down: a row below the sought sizes ends the search.
    if (!sameA && p.SizeA[r] - 0.01 < K) return;
    if (sameA && !sameB && p.SizeB[r] - 0.01 < L) return;
  }
}

}  // namespace vovida
