// Text files written line by line under a file number, the way the machine files, list exports
// and other outputs are written: a free number is taken, the file is opened for output (replacing
// an existing file) or for appending, lines are printed to it, and it is closed. The lines go into
// a new file beside the target (in pieces, so any size is written with little memory), which is
// put in place when the file is closed: a failed or abandoned output never leaves a half-written
// file where the old one was.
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
// outside 1 to 511 or an empty path, ErrPathNotFound when the folder does not exist, and the
// error of making the new file beside the target (a write-protected folder).
int OpenOutputFile(int32_t number, std::string_view path, bool append = false,
                   CodePage codePage = CodePage::Windows1252);
bool IsOutputFileOpen(int32_t number);

// Appends text to the file's current line, and text followed by CR LF. Both do nothing for a
// number that is not open (and return false).
bool PrintText(int32_t number, std::string_view text);
bool PrintLine(int32_t number, std::string_view text);
// Appends whole lines, each ended by CR LF already, the same as PrintLine for each of them. A large
// block goes to the file as it stands (after the text printed before it), without another copy.
bool PrintLines(int32_t number, std::string_view lines);

// The path the file was opened with; empty for a number that is not open.
std::string OutputFilePath(int32_t number);

// Writes the file in its code page and frees the number. Returns a file error number; on an error
// the previous file is untouched and the number is freed all the same.
int CloseOutputFile(int32_t number);
// Frees the number; the file in place stays as it was.
void DiscardOutputFile(int32_t number);
// Every open file discarded.
void ResetOutputFiles();

}  // namespace vovida::platform
