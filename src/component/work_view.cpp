#include "component/work_view.h"

namespace vovida {

// The work view's pick comes with the 3D work window; until then the value is not taken.
void PickInWorkView() {}

}  // namespace vovida
