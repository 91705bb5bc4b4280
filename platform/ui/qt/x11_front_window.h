// The program in front on an X11 desktop: the root window's _NET_ACTIVE_WINDOW, read on its own
// connection to the server whenever the window manager changes it.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/front_window.h"

namespace zx {

// A source on the X server `display` (as DISPLAY names it). Not available, with the reason, where
// that server cannot be reached or its window manager does not keep _NET_ACTIVE_WINDOW.
std::unique_ptr<FrontWindowSource> MakeX11FrontWindowSource(const std::string& display);

}  // namespace zx
