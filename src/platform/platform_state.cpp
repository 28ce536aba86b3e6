#include "platform/platform_state.h"

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/form.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/output_files.h"
#include "platform/printer.h"

namespace vovida::platform {

void ResetPlatformState() {
  ResetAllFormRefs();
  Printer().ResetState();
  SetScreenMousePointer(0);
  input::SetWheelHook(nullptr);
  WriteProtectedFolder.clear();
  InstallFolderOverride.clear();
  headless::Reset();
  ResetOutputFiles();
}

}  // namespace vovida::platform
