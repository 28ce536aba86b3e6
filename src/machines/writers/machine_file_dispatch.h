// The single entry of the machine file writers for the member transfer: operation 1 chooses the
// machine file for the machine type in SettingsMatrix(5,26), opens it and writes its head;
// operation 2 writes every part of the machine processing list in the type's format. The
// transfer driver closes the file at the end.
#pragma once
#include <cstdint>
#include <string>

#include "state/cutting_class.h"

namespace vovida {


// Operation 1 out: OpText2 the full path of the chosen file (empty: none), OpText the client text
// for the formats that carry it; MachineFileNumber, MachineFilePath, MachineFileName, GridText and
// MachineTypeCaption; CancelFlag 1 when the dialog returned an empty name.
// Operation 2 in: OpArg1 the number of entries of EqualMemberRows.
// File errors end the call with one warning naming the error; the file stays open.
void WriteMemberMachineFile(int32_t operation);

// The letter number (A = 1 to Z = 26, else 27) and letter digit (the number modulo 10 for a
// letter, else 0) of a text's first character, upper or lower case alike.
int32_t LetterNumber(const std::string& text);
int32_t LetterDigit(const std::string& text);

// The default file name of the machine type (before any dialog), from the client text.
std::string DefaultMachineFileName(int32_t machineType, const std::string& clientText, int32_t helpContext);

// Every global of the machine file writers back to its start value.
void ResetMachineFileWriters();

}  // namespace vovida
