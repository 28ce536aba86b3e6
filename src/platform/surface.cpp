#include "platform/surface.h"

namespace vovida::platform {

Color ApplyDrawMode(DrawMode mode, Color pen, Color dest) {
  // The draw mode number less one is the truth table of the operation: bit (2p + d) gives the
  // result bit for pen bit p and destination bit d.
  const unsigned t = static_cast<unsigned>(mode) - 1u;
  const Color p = pen & 0xFFFFFFu, d = dest & 0xFFFFFFu;
  Color r = 0;
  if (t & 1u) r |= ~p & ~d;
  if (t & 2u) r |= ~p & d;
  if (t & 4u) r |= p & ~d;
  if (t & 8u) r |= p & d;
  return r & 0xFFFFFFu;
}

}  // namespace vovida::platform
