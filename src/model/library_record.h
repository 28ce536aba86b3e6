// The 44-byte record of "Stamm.lib", the library files and the symbol files: seven 32-bit floats
// followed by eight 16-bit integers, little-endian, no padding.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>

namespace vovida {

struct LibraryRecord {
  float F1 = 0, F2 = 0, F3 = 0, F4 = 0, F5 = 0, F6 = 0, F7 = 0;
  std::int16_t I1 = 0, I2 = 0, I3 = 0, I4 = 0, I5 = 0, I6 = 0, I7 = 0, I8 = 0;
};

inline constexpr std::size_t LibraryRecordSize = 44;

// The record length of the random-access file opened last (44 for record files of this kind).
inline int RecordLength = 0;

namespace library_record_detail {
inline void PutU32(unsigned char* p, std::uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
  p[3] = static_cast<unsigned char>(v >> 24);
}
inline std::uint32_t GetU32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
inline void PutI16(unsigned char* p, std::int16_t v) {
  const auto u = static_cast<std::uint16_t>(v);
  p[0] = static_cast<unsigned char>(u);
  p[1] = static_cast<unsigned char>(u >> 8);
}
inline std::int16_t GetI16(const unsigned char* p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
}
}  // namespace library_record_detail

// Writes the record's 44 bytes to out (floats bit for bit).
inline void StoreLibraryRecord(const LibraryRecord& r, unsigned char* out) {
  using namespace library_record_detail;
  const float f[7] = {r.F1, r.F2, r.F3, r.F4, r.F5, r.F6, r.F7};
  for (int k = 0; k < 7; ++k) PutU32(out + 4 * k, std::bit_cast<std::uint32_t>(f[k]));
  const std::int16_t i[8] = {r.I1, r.I2, r.I3, r.I4, r.I5, r.I6, r.I7, r.I8};
  for (int k = 0; k < 8; ++k) PutI16(out + 28 + 2 * k, i[k]);
}

// Reads a record from 44 bytes.
inline LibraryRecord LoadLibraryRecord(const unsigned char* in) {
  using namespace library_record_detail;
  LibraryRecord r;
  float* f[7] = {&r.F1, &r.F2, &r.F3, &r.F4, &r.F5, &r.F6, &r.F7};
  for (int k = 0; k < 7; ++k) *f[k] = std::bit_cast<float>(GetU32(in + 4 * k));
  std::int16_t* i[8] = {&r.I1, &r.I2, &r.I3, &r.I4, &r.I5, &r.I6, &r.I7, &r.I8};
  for (int k = 0; k < 8; ++k) *i[k] = GetI16(in + 28 + 2 * k);
  return r;
}

}  // namespace vovida
