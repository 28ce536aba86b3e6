#include "shell/shared_ops.h"

#include <cmath>

#include "base/param_block.h"
#include "base/text.h"
#include "base/vb_math.h"
#include "model/element_table.h"
#include "state/machine_processing_list.h"
#include "state/picture_registers.h"

namespace vovida {
namespace shared_ops_detail {

// The byte position of the separator from byte `from` on, or npos; compare 1 ignores letter case.
std::size_t Find(const std::string& text, const std::string& sep, std::size_t from, int32_t compare) {
  if (compare != 1) return text.find(sep, from);
  const std::string a = TextLower(text), b = TextLower(sep);
  // Lower-casing keeps the byte lengths of the letters the program's texts use.
  if (a.size() != text.size() || b.size() != sep.size()) return text.find(sep, from);
  return a.find(b, from);
}

}  // namespace shared_ops_detail

void FlagBitsOps() {
  if (OpCode == 1) {
    const int16_t flags[7] = {OpFlag1, OpFlag2, OpFlag3, OpFlag4, OpFlag5, OpFlag6, OpFlag7};
    int32_t sum = 0;
    for (int i = 0; i < 7; ++i)
      if (flags[i] != 0) sum += 1 << i;
    OpArg2 = static_cast<float>(sum);
  } else if (OpCode == 2) {
    const double r = VbRound(OpArg2);
    double a = std::isfinite(r) ? r : 0;
    int16_t* flags[7] = {&OpFlag1, &OpFlag2, &OpFlag3, &OpFlag4, &OpFlag5, &OpFlag6, &OpFlag7};
    for (int bit = 6; bit >= 1; --bit) {
      const double weight = 1 << bit;
      if (a >= weight) {
        *flags[bit] = VbTrue;
        a -= weight;
      } else {
        *flags[bit] = VbFalse;
      }
    }
    OpFlag1 = a == 1 ? VbTrue : VbFalse;
  }
}

std::vector<std::string> SplitText(const std::string& text, const std::string& separator, int32_t limit,
                                   int32_t compare) {
  using namespace shared_ops_detail;
  std::vector<std::string> parts;
  if (text.empty() || limit == 0) return parts;
  if (separator.empty()) {
    parts.push_back(text);
    return parts;
  }
  const int64_t uses = limit < 0 ? static_cast<int64_t>(TextLen(text) / TextLen(separator)) : limit - 1;
  std::size_t start = 0;
  for (int64_t used = 0; used < uses; ++used) {
    const std::size_t at = Find(text, separator, start, compare);
    if (at == std::string::npos) break;
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.push_back(text.substr(start));
  return parts;
}

void SplitOpText() {
  if (OpCode != 1) return;
  const std::string text = OpText, sep = OpText2;
  OpText.clear();
  OpText2.clear();
  OpFlag1 = VbFalse;
  if (sep.empty() || text.size() <= sep.size()) return;
  // The separator must start at byte 0 .. len(text) - len(sep) - 1: one that ends the text is not
  // found.
  const std::size_t at = text.find(sep);
  if (at == std::string::npos || at + sep.size() >= text.size()) return;
  OpText = text.substr(0, at);
  OpText2 = text.substr(at + sep.size());
  OpFlag1 = VbTrue;
}

void MemberViewComponentOps() {
  // The modelling component has no member-view exchange: it never takes the member view, and
  // gives no rows back.
  if (OpCode == 1) OpFlag1 = VbFalse;
}

}  // namespace vovida
