// A file held open with exclusive access: while one program holds it, no other program that asks
// for exclusive access (a second copy of this program opening or saving the same project) gets it.
#pragma once
#include <cstdint>
#include <string_view>

namespace vovida::platform {

// Opens the file and takes the exclusive hold without waiting. Returns a handle above 0, or 0 with
// the file error in *error: ErrFileAlreadyOpen when another program holds the file, the open
// error otherwise. Only a regular file is held (a folder gives ErrPathFileAccess, a FIFO or a device
// ErrBadFileMode); a FIFO is never waited for.
int32_t HoldFileExclusive(std::string_view path, int* error = nullptr);
// Gives the hold back and closes the file; 0 (no file) is allowed. The handle becomes 0.
void ReleaseHeldFile(int32_t& handle);
// True when another program holds the file (a file that does not exist is not held).
bool FileHeldElsewhere(std::string_view path);

}  // namespace vovida::platform
