/*
 * Holds a per-user name by listening on a local socket.
 */
#include "platform/ui/qt/qt_hook_lock.h"

#include "platform/ui/qt/qt_per_user_name.h"

namespace zx {

const char* const KeyboardHookLockName = "KbdHook";

QString KeyboardHookLockServerName() { return PerUserName(KeyboardHookLockName); }

// Must be set before listen(); an abstract name leaves no stale socket file behind.
KeyboardHookLock::KeyboardHookLock() { server_.setSocketOptions(QLocalServer::AbstractNamespaceOption); }

bool KeyboardHookLock::Acquire(const QString& name) {
    if (server_.isListening()) return true;
    return server_.listen(name);
}

}  // namespace zx
