// A private network namespace for the tests that start the program. Its per-user instance name and
// keyboard lock are abstract sockets, which belong to the network namespace: in a private one such
// a test neither hands over to a copy the user runs nor disturbs it. X and D-Bus may use abstract
// sockets too, so whatever the test talks to must run in the same namespace.
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace zx::testing {

// Set to "1" for whatever already runs in a test's private namespace (tests/xvfb and tests/atspi
// use it too).
inline constexpr char kPrivateNetworkMark[] = "ZX_PRIVATE_NETWORK";

inline bool InPrivateNetwork() { return qEnvironmentVariable(kPrivateNetworkMark) == QLatin1String("1"); }

// The command that runs its arguments in a network namespace of their own: unshare(1) with -n
// where this process may (root), else with -rn through a user namespace. Empty, with the reason in
// `refused`, where neither works.
inline QStringList PrivateNetworkCommand(QString& refused) {
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty()) {
        refused = QStringLiteral("unshare is not installed");
        return {};
    }
    for (const QString& flags : {QStringLiteral("-n"), QStringLiteral("-rn")}) {
        QProcess probe;
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(unshare, {flags, QStringLiteral("true")});
        if (!probe.waitForFinished(-1)) {
            refused = probe.errorString();
            continue;
        }
        if (probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0) return {unshare, flags};
        refused = QString::fromLocal8Bit(probe.readAll()).trimmed();
    }
    return {};
}

}  // namespace zx::testing
