// The notch marks of a roof profile: where a rafter of one profile sits on a purlin, sill or other
// member of another, a pair of drawing rows marks the notch (kind 204 for a rafter rising to the
// right, 205 otherwise, followed by a 219 row with the depth label). They are kept up to date after
// a profile tool changed a member, and hidden (never removed) when they no longer fit.
#pragma once

namespace vovida {

// By operation code in OpCode, with a row in OpArg1, on the overlay CurrentOverlay:
//   1  OpArg1 the first row of a member block: every live rafter of the overlay from another profile
//      whose lower edge runs through the member's outer edge gets its notch mark there, appended when
//      it has none at that point, else rewritten in place. The depth label shows when the depth is
//      not 0 and differs from the standard notch depth (NotchDepth; 999 or more = none).
//      ProfilePitch and ProfileBaseX are kept; RafterRefX/Y, ProfileValueA, B, J and K are left
//      with the values of the last rafter handled.
//   2  OpArg1 a member head: the notch marks of other profiles at the member's outer top corner are
//      hidden.
//   3  OpArg1 a rafter row: operation 2 for every live ridge purlin, sill and middle purlin of the
//      overlay from another profile (OpCode is left at 2).
//   4  OpArg1 a member row: every notch mark of the member's profile is hidden.
// Every change is saved for undo first. Any other code does nothing.
void ProfileEditRefreshOps();

}  // namespace vovida
