// A test's starting point on the PS3 model: what it shows, set directly, with no mark added and no
// icon moved, as no user action could.
#pragma once

#include "ps3/ps3_settings.h"

namespace zx::testing {

template <class Change>
void PutShown(Ps3Settings& model, Change change) {
    Ps3Shown shown = model.Shown();
    change(shown);
    model.Restore(shown);
}

}  // namespace zx::testing
