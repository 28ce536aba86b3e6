// Special folders of the host system and copies of whole folders.
#pragma once
#include <string>
#include <string_view>

namespace vovida::platform {

enum class SpecialFolder {
  ProgramFiles,  // where the program is installed: the prefix above a "bin" folder, else the
                 // folder of the executable itself
  System,        // the system's own program tree, "/usr"
  UserData,      // per-user data: $XDG_DATA_HOME, by default ~/.local/share
};

// The folder's host path without a trailing separator; empty when it cannot be told.
std::string SpecialFolderHostPath(SpecialFolder folder);

// Where programs count as installed in place of the one the executable's folder gives, empty for
// none: tests install a program into a temporary folder with it.
inline std::string InstallFolderOverride;

// The folder of the running executable, without a trailing separator.
std::string ExecutableFolder();

// Copies a file, or a folder with everything in it, to the target path (paths as the program
// writes them). A file copied onto an existing folder goes into it under its own name; a folder
// is merged into the target folder, creating what is missing. Existing files are kept unless
// overwrite is set. Folder links inside the source are not followed, and a target inside the
// source folder is refused. Returns FileOk or the first file error; the copy goes on past errors.
int CopyFilesOrFolder(std::string_view source, std::string_view target, bool overwrite);

}  // namespace vovida::platform
