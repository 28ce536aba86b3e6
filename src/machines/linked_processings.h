// The converter of member crossings: the rows that the crossing of member a with member b (b
// resting on a, carrying it, or crossing it) gives a's machine part, by the plan method (0: the
// plan outlines and the edge heights at the crossing) or the 3D method (1: the contact plane left
// in the PointBuffer); and the test whether two members are already joined by a processing pair.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// Appends the rows of the crossing of a with b to the machine processing list, each with Kind =
// part. Any method but 0 and 1 writes nothing.
void ConvertLinkedProcessings(int32_t a, int32_t b, int32_t part, int32_t method);

// The last of the three PointBuffer entries (WorkPointCursor - 2 to WorkPointCursor, X, Y, Z) that
// hold the contact plane for the 3D method; the birdsmouth converter leaves its probe plane there.
inline int32_t WorkPointCursor = 0;

// True when the member in OpArg1 carries a processing pair (a code-37 and a code-38 processing
// row, six rows apart) whose other half belongs to the member in OpArg2. Writes no register.
bool HasJointPairWithMember();

// Every call of ConvertLinkedProcessings (a, b, part, method), for the transfer's tests.
struct LinkedProcessingCall {
  int32_t A = 0, B = 0, Part = 0, Method = 0;
};
inline std::vector<LinkedProcessingCall> LinkedProcessingCalls;

void ResetLinkedProcessingsState();

// The 3D method: member b bears on a in the contact plane at WorkPointCursor.
void ConvertContactIn3D(int32_t a, int32_t b, int32_t part);

}  // namespace vovida
