// Text files written line by line under a file number, the way the machine files, list exports
// and other outputs are written: a free number is taken, the file is opened for output (replacing
// an existing file) or for appending, lines are printed to it, and it is closed. The text is held
// until the file is closed and then put in place beside-then-replace, so a failed or abandoned
// output never leaves a half-written file where the old one was.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "base/text.h"

namespace vovida::platform {

// The smallest file number from 1 to 511 that is not open; 0 when all are.
int32_t FreeOutputFileNumber();

// Opens the file under the number for output (append: the existing file's bytes are kept and the
// new lines follow them). Lines are given in UTF-8 and written in the code page. Returns a file
// error number: ErrFileAlreadyOpen for a number in use, ErrBadFileNameOrNumber for a number
// outside 1 to 511 or an empty path, ErrPathNotFound when the folder does not exist.
int OpenOutputFile(int32_t number, std::string_view path, bool append = false,
                   CodePage codePage = CodePage::Windows1252);
bool IsOutputFileOpen(int32_t number);

// Appends text to the file's current line, and text followed by CR LF. Both do nothing for a
// number that is not open (and return false).
bool PrintText(int32_t number, std::string_view text);
bool PrintLine(int32_t number, std::string_view text);

// The text written so far (UTF-8, lines ended by CR LF); nullptr for a number that is not open.
const std::string* OutputFileText(int32_t number);
// The path the file was opened with; empty for a number that is not open.
std::string OutputFilePath(int32_t number);

// Writes the file in its code page and frees the number. Returns a file error number; on an error
// the previous file is untouched and the number is freed all the same.
int CloseOutputFile(int32_t number);
// Frees the number without writing anything.
void DiscardOutputFile(int32_t number);
// Every open file discarded.
void ResetOutputFiles();

}  // namespace vovida::platform
