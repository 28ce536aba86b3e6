#include "walls/opening_services.h"

#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

void InsertDoor() { OpeningServiceRequests.push_back("InsertDoor"); }
void InsertWindow() { OpeningServiceRequests.push_back("InsertWindow"); }
void InsertRecess() { OpeningServiceRequests.push_back("InsertRecess"); }
void InsertSocketsAndConduits() { OpeningServiceRequests.push_back("InsertSocketsAndConduits"); }
void WindowShapeOps() {
  OpeningServiceRequests.push_back("WindowShapeOps " + std::to_string(VbRoundInt32(OpCode)) + " " +
                                   std::to_string(VbRoundInt32(OpArg1)));
}

void ResetOpeningServicesState() { OpeningServiceRequests.clear(); }

}  // namespace vovida
