/*
 * Builds a name that differs between the users of one machine: base "tray" gives "tray-1000" for
 * user id 1000.
 */
#include "platform/ui/qt/qt_per_user_name.h"

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace zx {

QString PerUserName(const char* base) {
#if defined(Q_OS_UNIX)
    const QString user = QString::number(::getuid());
#else
    const QString user = qEnvironmentVariable("USERNAME");
#endif
    return QStringLiteral("%1-%2").arg(QString::fromLatin1(base), user);
}

}  // namespace zx
