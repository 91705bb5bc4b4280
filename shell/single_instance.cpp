#include "shell/single_instance.h"

#include <QLocalSocket>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace zx {

const char* const InstanceMarkerName = "Zephyrix Pro";

namespace {
constexpr char kShowRequest[] = "show\n";
}

QString InstanceServerName() {
    // The abstract socket namespace is shared by every user; the user's id keeps them apart.
#if defined(Q_OS_UNIX)
    const QString user = QString::number(::getuid());
#else
    const QString user = qEnvironmentVariable("USERNAME");
#endif
    return QStringLiteral("%1-%2").arg(QString::fromLatin1(InstanceMarkerName), user);
}

bool FindRunningInstance(const QString& name, int timeoutMs) {
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(kShowRequest);
    socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return true;
}

InstanceMarker::InstanceMarker(QObject* parent) : QObject(parent) {
    server_.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = server_.nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                // Only the one request this marker knows is acted on; anything else is dropped.
                if (peer->readAll().startsWith(kShowRequest)) emit showRequested();
            });
        }
    });
}

bool InstanceMarker::Set(const QString& name) { return server_.listen(name); }

}  // namespace zx
