// The customer profile table of room-module production: cross-sections with their designations,
// filled from the customer profile file "Modarel_pro_ini.txt" when the master data are loaded in
// customer mode (SettingsMatrix(6,26) = 1). Rows 1 to CustomerProfileCount (at most
// CustomerProfileLimit); row 0 is unused. The customer settings reader owns the filling.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace vovida {

inline constexpr int CustomerProfileLimit = 291;

struct CustomerProfileColumns {
  std::array<float, CustomerProfileLimit + 1> SizeA{}, SizeB{};  // the two sizes in mm
  // Match codes: when both are above 0 a row applies only to a request with one of them.
  std::array<int16_t, CustomerProfileLimit + 1> Code1{}, Code2{};
  std::array<std::string, CustomerProfileLimit + 1> Name{};         // the designation
  std::array<std::string, CustomerProfileLimit + 1> ProfileKey{};   // normalised profile name ("50x30x4.0")
  std::array<float, CustomerProfileLimit + 1> Value{};              // a number handed back with the row
  std::array<int16_t, CustomerProfileLimit + 1> Turned{};           // 1: the sizes are swapped
  std::array<std::string, CustomerProfileLimit + 1> SectionName{};  // cross-section name for STEP files
};

inline CustomerProfileColumns CustomerProfileTable;
inline int16_t CustomerProfileCount = 0;

inline void ResetCustomerProfileState() {
  CustomerProfileTable = CustomerProfileColumns{};
  CustomerProfileCount = 0;
}

}  // namespace vovida
