// Services of the wall and opening tools that other areas call: the door, window, recess and socket
// insertion tools started with their numbered inputs, and the opening shape operations of the
// window and door library.
// Not built yet: each call records itself in OpeningServiceRequests (with the registers the
// tool starts from), so that callers can be tested until the tools come.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

// "InsertDoor", "InsertWindow", "InsertRecess",
// "InsertSocketsAndConduits", "WindowShapeOps <op> <OpArg1>" in order.
inline std::vector<std::string> OpeningServiceRequests;

// Each starts its tool's numbered inputs at the first one (OpCode and OpArg1 to OpArg3 0,
// WallInputStep 0), taking the start values from OpeningParams.
void InsertDoor();
void InsertWindow();
void InsertRecess();
void InsertSocketsAndConduits();
// The opening shape operations (OpCode) of the window and door library; OpArg1 the shape row.
void WindowShapeOps();

void ResetOpeningServicesState();

}  // namespace vovida
