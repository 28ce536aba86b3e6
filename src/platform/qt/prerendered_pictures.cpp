#include "platform/qt/prerendered_pictures.h"

#include <cstring>

namespace vovida::platform::qt {

const PrerenderedPicture* FindPrerenderedPicture(std::string_view bytes) {
  for (const PrerenderedPicture* const* p = kPrerenderedPictures; *p; ++p)
    if ((*p)->sourceSize == bytes.size() && std::memcmp((*p)->source, bytes.data(), bytes.size()) == 0) return *p;
  return nullptr;
}

}  // namespace vovida::platform::qt
