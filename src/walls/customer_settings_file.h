// The room-module customer settings: the customer profile file of the data folder.
#pragma once

namespace vovida {

// Reads "Modarel_pro_ini.txt" of DataFolder into CustomerProfileTable (CustomerProfileCount rows,
// at most CustomerProfileLimit): the first four lines are skipped, blank lines too; each further
// line gives one row by character column: 1-9 SizeA, 11-19 SizeB, 21-29 and 31-39 the two kind
// codes, 41-59 the designation, 61-79 the profile key, 81-99 the value (decimal comma accepted),
// 93 the one-digit number, 97-126 the cross-section name; texts are trimmed. Without the file the
// table is left empty.
void LoadCustomerSettingsFile();

}  // namespace vovida
