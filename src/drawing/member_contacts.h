// Contacts in the single-member view: which members of the floor plan touch a shown member, and
// what the contact does to it — the seat or hanging notch of a rafter on a crossing member with
// its depth mark, the notch cut into a tie or beam by a member passing through it, or the contact
// lines and ticks where a member lies on, under or beside a level member. Everything is written as
// rows of the work overlay in the view's coordinates (u along, w the negated height).
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// A member that may touch a shown member: its head row and six of its long edges.
struct ContactSlot {
  int32_t head = 0;
  int32_t positive = 0, negative = 0;  // the side edges, by the sign of their across value
  int32_t rear = 0, front = 0;         // the edges reaching furthest back and forward along it
  int32_t minX = 0, maxX = 0;          // the edges with the smallest first x and largest second x
};

// The slot of a member head (its edges found from its own axis).
ContactSlot ContactEdges(int32_t head);

// Slot 995 holds the shown member; candidates of the floor plan take slots 1 to 994 at most.
inline constexpr int32_t ShownContactSlot = 995;

// The members of the floor plan (overlay 2) that may touch a shown member, in the order of its
// member chain (then the upper zone): slots 1 and up, entry 0 unused; `except` is left out.
std::vector<ContactSlot> CollectContactCandidates(int32_t except);

// The frame of the single-member view: the reference member's axis points, plan length, plan
// direction β0 and slope α (degrees), its head row and the view's turn.
struct ContactView {
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
  double L = 0, beta0 = 0, alpha = 0;
  int32_t reference = 0;
  int32_t viewAngle = 0;
};

// Puts member `shown` into slot 995 and draws its contacts with every filled slot. `firstShown`:
// the member is the first marked one (only it gets the depth marks of rafter notches).
void DrawMemberContacts(const ContactView& view, std::vector<ContactSlot>& slots, int32_t shown, bool firstShown);

}  // namespace vovida
