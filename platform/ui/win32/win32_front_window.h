// The program in front on Windows: foreground events, or the foreground window read twice a
// second where the event hook cannot be set.
#pragma once

#include <memory>

#include "platform/ui/front_window.h"

namespace zx {

std::unique_ptr<FrontWindowSource> MakeWin32FrontWindowSource();

}  // namespace zx
