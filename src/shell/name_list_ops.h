// The main window's element-row and name-list dispatcher.
#pragma once

namespace vovida {

// By operation code in OpCode:
//   3  reads the three user name lists of the master-data folder into UiText (cutting classes,
//      packages, verge lines) and refreshes CuttingClassMasterNames (ReadUserNameLists).
// Any other code does nothing.
void NameListOps();

}  // namespace vovida
