#include "platform/ui/qt/qt_hook_lock.h"

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace zx {

const char* const KeyboardHookLockName = "KbdHook";

QString KeyboardHookLockServerName() {
    // The abstract socket namespace is shared by every user; the user's id keeps them apart.
#if defined(Q_OS_UNIX)
    const QString user = QString::number(::getuid());
#else
    const QString user = qEnvironmentVariable("USERNAME");
#endif
    return QStringLiteral("%1-%2").arg(QString::fromLatin1(KeyboardHookLockName), user);
}

KeyboardHookLock::KeyboardHookLock() { server_.setSocketOptions(QLocalServer::AbstractNamespaceOption); }

bool KeyboardHookLock::Acquire(const QString& name) {
    if (server_.isListening()) return true;
    return server_.listen(name);
}

}  // namespace zx
