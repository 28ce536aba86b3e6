// What every BTL V10.1 writer shares: the number rule, text values, key lines and the
// PROCESSPARAMETERS line of a processing record. Files are Windows-1252 text with CR LF lines
// (platform/output_files.h writes them).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vovida {

// The number rule of the BTL file: the whole number nearest to v x 10,000 (halves to even), at
// least eight digits ("00012000"), or a minus sign and at least seven digits ("-0005000").
std::string FormatBtlNumber(double v);
// The same appended to a line being built.
void AppendBtlNumber(std::string& out, double v);
// The whole number nearest to v x 10,000 with the mask "00000000" (a negative value gets a minus
// sign before eight digits): the fixed-mask keys LENGTH, HEIGHT, WIDTH and the part offset.
std::string FormatBtlMask8(double v);
void AppendBtlMask8(std::string& out, double v);

// A text value between double quotes. The file has no escaping, so a double quote inside the text
// becomes an apostrophe and a line break a blank: a value can never break its line.
std::string BtlQuoted(std::string_view text);
void AppendBtlQuoted(std::string& out, std::string_view text);

// One line of the file put together in a small buffer of its own and appended to the text in one
// piece (when the buffer is full, and at the latest when the builder goes).
class BtlLineBuilder {
 public:
  explicit BtlLineBuilder(std::string& out) : out_(out) {}
  ~BtlLineBuilder() { Spill(); }
  BtlLineBuilder(const BtlLineBuilder&) = delete;
  BtlLineBuilder& operator=(const BtlLineBuilder&) = delete;

  BtlLineBuilder& Text(std::string_view text) {
    if (text.size() > sizeof chars_ - used_) {
      Spill();
      if (text.size() > sizeof chars_) {
        out_.append(text);
        return *this;
      }
    }
    std::memcpy(chars_ + used_, text.data(), text.size());
    used_ += text.size();
    return *this;
  }
  // The number rule (FormatBtlNumber).
  BtlLineBuilder& Number(double v);
  // The mask "00000000" (FormatBtlMask8).
  BtlLineBuilder& Mask8(double v);
  // A text value between double quotes (BtlQuoted).
  BtlLineBuilder& Quoted(std::string_view text);
  // The characters gathered so far appended to the text.
  void Spill() {
    out_.append(chars_, used_);
    used_ = 0;
  }

 private:
  BtlLineBuilder& Digits(double whole, bool negative, int width);

  std::string& out_;
  std::size_t used_ = 0;
  char chars_[496];
};

// The values V01 to V16 of one processing record, which of them are written, and P15 as a text.
struct BtlRecord {
  std::array<double, 17> V{};
  std::array<bool, 17> On{};
  bool P15IsText = false;
  std::string P15Text;

  void Enable(std::initializer_list<int> numbers) {
    for (int n : numbers) On[n] = true;
  }
  void EnableRange(int from, int to) {
    for (int n = from; n <= to; ++n) On[n] = true;
  }
  // Every value whose magnitude is below 0.0001 set to 0 (V16 kept when keepV16).
  void ZeroSmall(bool keepV16);
};

// "PROCESSPARAMETERS: " followed by "P01:" and its number and "  Pnn:" and its number for every
// further enabled parameter in rising order; P15 as a text writes "  P15:" and the quoted text.
std::string BtlParameterLine(const BtlRecord& record);
// The same appended to the text or line being built (without a line end).
void AppendBtlParameterLine(std::string& out, const BtlRecord& record);
void AppendBtlParameterLine(BtlLineBuilder& line, const BtlRecord& record);

}  // namespace vovida
