// One page's settings as the exit flow and the title's modified marker weigh them.
#pragma once

#include <functional>

namespace zx {

struct SettingsArea {
    // Something differs from what the receiver holds and could be saved into it.
    std::function<bool()> unsaved;
    // The area's save, with its own messages; true only when the receiver now holds it all.
    std::function<bool()> save;
};

}  // namespace zx
