// Operations on the element being worked on (reached through OpCode).
#pragma once

namespace vovida {

// In the work overlay 170 only:
//   34  drops the rows appended since WorkOverlayStart (the count goes back to it when it lies
//       between 0 and the count), sets WorkOverlayStart to 0 and empties overlay 170's chains;
//   35  the same without touching the chains, and only when WorkOverlayStart lies in that range.
// In other overlays, and for other codes, nothing happens here.
void CurrentElementOps();

}  // namespace vovida
