// The lock that goes with the keyboard filter: one holder per user at a time. It is a name in
// the local-socket namespace, held while this object listens on it and freed by the system when
// the holding process ends, however it ends.
#pragma once

#include <QLocalServer>
#include <QString>

namespace zx {

extern const char* const KeyboardHookLockName;  // "KbdHook"

// The lock's name for the current user.
QString KeyboardHookLockServerName();

class KeyboardHookLock {
public:
    KeyboardHookLock();
    // Takes the name; false when someone else holds it. Taking it again is a no-op.
    bool Acquire(const QString& name = KeyboardHookLockServerName());
    bool Held() const { return server_.isListening(); }

private:
    QLocalServer server_;
};

}  // namespace zx
