// Names in a namespace every user of the machine shares (abstract local sockets, Windows' local
// objects), made the current user's own.
#pragma once

#include <QString>

namespace zx {

// "<base>-<user>": the user's id on Unix, the user's name on Windows.
QString PerUserName(const char* base);

}  // namespace zx
