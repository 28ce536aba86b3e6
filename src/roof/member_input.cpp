#include "roof/member_input.h"

namespace vovida {
namespace {
void Note(const char* name, int32_t mode) { MemberInputRequests.push_back(std::string(name) + " " + std::to_string(mode)); }
}  // namespace

void BeamUnderInput(float&, float&, float&, float&, int32_t mode) { Note("BeamUnderInput", mode); }
void DrawMemberByLength(float&, float&, float&, float&, int32_t mode) { Note("DrawMemberByLength", mode); }
void PostInput(float&, float&, float&, float&, int32_t event) { Note("PostInput", event); }
void MemberFromProfile(float, float, float, float, float, float, float, float, int32_t mode) {
  Note("MemberFromProfile", mode);
}
void SetupMemberDrawPanel(float&, float&, float&, float&, int32_t mode) { Note("SetupMemberDrawPanel", mode); }

}  // namespace vovida
