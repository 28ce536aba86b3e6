#include "shell/name_list_ops.h"

#include "base/param_block.h"
#include "shell/user_data_folder.h"

namespace vovida {

void NameListOps() {
  if (OpCode == 3) ReadUserNameLists();
}

}  // namespace vovida
