#include "platform/gl_api.h"

namespace vovida::platform {

namespace gl_api_detail {
const GlApi* Installed = nullptr;
}

const GlApi* CurrentGlApi() { return gl_api_detail::Installed; }
void SetGlApi(const GlApi* api) { gl_api_detail::Installed = api; }

}  // namespace vovida::platform
