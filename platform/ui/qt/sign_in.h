// Starting the program when the user signs in: the Run key of the user's registry on Windows, an
// XDG autostart entry elsewhere. The entry starts the program with --tray (the window stays in
// the tray while following runs).
#pragma once

#include <string>

namespace zx {

bool StartsAtSignIn();
// Adds or removes the entry; false with the reason.
bool SetStartAtSignIn(bool on, std::string* why);
// Where the autostart entry lies (not on Windows).
std::string SignInEntryPath();

}  // namespace zx
