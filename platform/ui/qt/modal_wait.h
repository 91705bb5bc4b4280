// Work that must not run under an open modal box or dialog waits for its end.
#pragma once

#include <QObject>

#include <functional>

namespace zx {

// Calls `again` once, queued on `context`, when the modal box or dialog open now has closed (a
// dialog's finished, another window's destruction); false, and nothing is called, when none is open.
bool CallWhenModalCloses(QObject* context, std::function<void()> again);

}  // namespace zx
