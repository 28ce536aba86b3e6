#include "walls/customer_settings_file.h"

#include <optional>
#include <string>
#include <string_view>

#include "base/number_text.h"
#include "base/text.h"
#include "base/vb_math.h"
#include "platform/files.h"
#include "state/customer_profiles.h"
#include "state/master_data.h"

namespace vovida {
namespace {

// Characters first to last (1-based) of a line, trimmed.
std::string Columns(std::string_view line, std::size_t first, std::size_t last) {
  return TextTrim(TextMid(line, first, last - first + 1));
}

// The number at the start of the columns; it ends at the first blank, so that a later field
// sharing the columns (the one-digit number at 93 within the value's 81-99) is not read into it.
double Number(std::string_view line, std::size_t first, std::size_t last) {
  std::string text = Columns(line, first, last);
  text = text.substr(0, text.find(' '));
  const double v = text.empty() ? 0.0 : ReadLeadingNumber(NormalizeNumberText(std::string_view(text)));
  return v > -1e30 && v < 1e30 ? v : 0.0;  // a damaged column reads as 0
}

int16_t Code(std::string_view line, std::size_t first, std::size_t last) {
  const double v = Number(line, first, last);
  return v > -32768 && v < 32768 ? static_cast<int16_t>(VbRoundInt32(v)) : 0;
}

}  // namespace

void LoadCustomerSettingsFile() {
  ResetCustomerProfileState();
  const std::optional<std::string> bytes = platform::ReadFileBytes(platform::JoinPath(DataFolder, "Modarel_pro_ini.txt"));
  if (!bytes) return;
  const std::string content = DecodeTextFile(*bytes);
  auto& p = CustomerProfileTable;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < content.size() && CustomerProfileCount < CustomerProfileLimit) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string_view line(content.data() + start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (++lineNumber <= 4 || TextTrim(line).empty()) continue;
    const int r = ++CustomerProfileCount;
    p.SizeA[r] = static_cast<float>(Number(line, 1, 9));
    p.SizeB[r] = static_cast<float>(Number(line, 11, 19));
    p.Code1[r] = Code(line, 21, 29);
    p.Code2[r] = Code(line, 31, 39);
    p.Name[r] = Columns(line, 41, 59);
    p.ProfileKey[r] = Columns(line, 61, 79);
    p.Value[r] = static_cast<float>(Number(line, 81, 99));
    p.Turned[r] = Code(line, 93, 93);
    p.SectionName[r] = Columns(line, 97, 126);
  }
}

}  // namespace vovida
