#include "machines/member_edit_window.h"

namespace vovida {

void Form7Hide() { Form7Requests.emplace_back("Hide"); }

}  // namespace vovida
