// The member edit window "Bearbeiten" (Form7). Its panels are not built yet: what other commands
// ask of it is recorded, in order.
#pragma once
#include <string>
#include <vector>

namespace vovida {

// Form7.Hide: the window goes out of sight (a command that switches the drawing window to a roof
// profile hides it first).
void Form7Hide();

inline std::vector<std::string> Form7Requests;

inline void ResetForm7State() { Form7Requests.clear(); }

}  // namespace vovida
