#include "app/single_instance.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

#include <utility>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#endif

#include "platform/ui/qt/qt_per_user_name.h"

namespace zx {

const char* const InstanceMarkerName = kWindowChannelBase;

namespace {

// A request is one line: "show", or "show", a tab and a file for the instance to open.
constexpr char kShowRequest[] = "show";
constexpr char kShownAnswer[] = "ok\n";

QByteArray RequestLine(const QString& openPath) {
    QByteArray line(kShowRequest);
    const QByteArray path = openPath.toUtf8();
    // A name that would end the line early is not passed on; the instance still comes forward.
    if (!path.isEmpty() && !path.contains('\n')) line += '\t' + path;
    return line + '\n';
}
// Between tries at a name whose holder is between claiming and listening, or going away.
constexpr int kRetryPauseMs = 10;

enum class Request { Answered, HolderGone, NoAnswer };

// What the receiver holds is the user's own: another user's process that finds the channel (an
// abstract name any user may reach) is told nothing. A pipe's default rights admit only the user.
bool PeerIsThisUser(const QLocalSocket& peer) {
#if defined(Q_OS_WIN)
    (void)peer;
    return true;
#else
    ucred credentials{};
    socklen_t length = sizeof credentials;
    return ::getsockopt(static_cast<int>(peer.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) ==
               0 &&
           credentials.uid == ::getuid();
#endif
}

}  // namespace

QString InstanceServerName() { return PerUserName(InstanceMarkerName); }

#if defined(Q_OS_WIN)

namespace {

Request AskToComeForward(const QString& name, const QByteArray& request, const QDeadlineTimer& deadline) {
    QLocalSocket socket;
    socket.connectToServer(name);
    // The holder listens only once its window exists; until then there is no one to ask.
    if (!socket.waitForConnected(100)) return Request::HolderGone;
    socket.write(request);
    socket.waitForBytesWritten(1000);
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (!socket.waitForReadyRead(static_cast<int>(qMax<qint64>(deadline.remainingTime(), 0))))
            return socket.state() == QLocalSocket::UnconnectedState ? Request::HolderGone : Request::NoAnswer;
        answer += socket.readAll();
    }
    return answer.startsWith(kShownAnswer) ? Request::Answered : Request::HolderGone;
}

}  // namespace

InstanceClaim InstanceClaim::Take(const QString& name, int answerTimeoutMs, const QString& openPath) {
    InstanceClaim claim;
    claim.name_ = name;
    const QDeadlineTimer deadline(answerTimeoutMs);
    const QByteArray request = RequestLine(openPath);
    const std::wstring mutexName = L"Local\\" + name.toStdWString();
    for (;;) {
        HANDLE mutex = ::CreateMutexW(nullptr, FALSE, mutexName.c_str());
        const DWORD error = ::GetLastError();
        if (mutex && error != ERROR_ALREADY_EXISTS) {
            claim.instance_ = true;
            claim.handle_ = reinterpret_cast<qintptr>(mutex);
            return claim;
        }
        if (mutex) ::CloseHandle(mutex);
        // No mutex at all (no rights, no resources): run rather than refuse to start.
        if (!mutex) {
            claim.instance_ = true;
            return claim;
        }
        const Request asked = AskToComeForward(name, request, deadline);
        if (asked != Request::HolderGone || deadline.hasExpired()) return claim;
        QThread::msleep(kRetryPauseMs);
    }
}

void InstanceClaim::Release() {
    if (handle_ != -1) ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
    handle_ = -1;
}

#else

namespace {

struct Address {
    sockaddr_un un{};
    socklen_t length = 0;
};

// A name in the abstract namespace: no file to leave behind, gone with its last socket.
Address AbstractAddress(const QString& name) {
    Address a;
    a.un.sun_family = AF_UNIX;
    const QByteArray bytes = name.toUtf8().left(static_cast<int>(sizeof(a.un.sun_path)) - 1);
    std::memcpy(a.un.sun_path + 1, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    a.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + bytes.size());
    return a;
}

int NewSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0); }

// Waits for the socket to become readable; false at the deadline.
bool WaitReadable(int fd, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int r = ::poll(&p, 1, static_cast<int>(qMax<qint64>(deadline.remainingTime(), 0)));
        if (r > 0) return true;
        if (r == 0) return false;
        if (errno != EINTR) return false;
    }
}

Request AskToComeForward(const Address& address, const QByteArray& request, const QDeadlineTimer& deadline) {
    const int fd = NewSocket();
    if (fd < 0) return Request::NoAnswer;
    Request result = Request::HolderGone;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address.un), address.length) == 0 &&
        ::send(fd, request.constData(), static_cast<std::size_t>(request.size()), MSG_NOSIGNAL) ==
            static_cast<ssize_t>(request.size())) {
        // The answer comes once the instance's window exists; nothing at all means it went away.
        char answer[8] = {};
        std::size_t got = 0;
        result = Request::NoAnswer;
        while (got < sizeof(kShownAnswer) - 1 && WaitReadable(fd, deadline)) {
            const ssize_t n = ::recv(fd, answer + got, sizeof(answer) - 1 - got, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                result = Request::HolderGone;
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        if (got >= sizeof(kShownAnswer) - 1)
            result = std::memcmp(answer, kShownAnswer, sizeof(kShownAnswer) - 1) == 0 ? Request::Answered
                                                                                     : Request::HolderGone;
    }
    ::close(fd);
    return result;
}

}  // namespace

InstanceClaim InstanceClaim::Take(const QString& name, int answerTimeoutMs, const QString& openPath) {
    InstanceClaim claim;
    claim.name_ = name;
    const QByteArray request = RequestLine(openPath);
    const Address address = AbstractAddress(name);
    const QDeadlineTimer deadline(answerTimeoutMs);
    for (;;) {
        const int fd = NewSocket();
        if (fd < 0) {
            // Without sockets there is no way to find another instance; run rather than refuse.
            claim.instance_ = true;
            return claim;
        }
        // Binding is the claim: the system lets exactly one socket have the name.
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address.un), address.length) == 0) {
            if (::listen(fd, SOMAXCONN) == 0) {
                claim.instance_ = true;
                claim.handle_ = fd;
                return claim;
            }
            ::close(fd);
            claim.instance_ = true;
            return claim;
        }
        const int error = errno;
        ::close(fd);
        if (error != EADDRINUSE) {
            claim.instance_ = true;
            return claim;
        }
        const Request asked = AskToComeForward(address, request, deadline);
        // An instance that does not answer in time is still there: never start a second one.
        if (asked != Request::HolderGone || deadline.hasExpired()) return claim;
        QThread::msleep(kRetryPauseMs);
    }
}

void InstanceClaim::Release() {
    if (handle_ != -1) ::close(static_cast<int>(handle_));
    handle_ = -1;
}

#endif

InstanceClaim::InstanceClaim(InstanceClaim&& other) noexcept
    : name_(std::move(other.name_)), instance_(other.instance_), handle_(std::exchange(other.handle_, -1)) {}

InstanceClaim& InstanceClaim::operator=(InstanceClaim&& other) noexcept {
    if (this != &other) {
        Release();
        name_ = std::move(other.name_);
        instance_ = other.instance_;
        handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
}

InstanceClaim::~InstanceClaim() { Release(); }

InstanceMarker::InstanceMarker(QObject* parent) : QObject(parent) {}

InstanceMarker::~InstanceMarker() { Close(); }

bool InstanceMarker::Adopt(InstanceClaim claim) {
    if (!claim.IsInstance()) return false;
    Close();
    claim_ = std::move(claim);
    server_ = std::make_unique<QLocalServer>();
    bool listening = false;
#if defined(Q_OS_WIN)
    listening = server_->listen(claim_.Name());
#else
    // The server takes over the claimed socket; requests queued since the claim are served now.
    // The name is abstract: nothing on disk for the server to remove when it closes.
    server_->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (claim_.handle_ != -1) {
        listening = server_->listen(claim_.handle_);
        if (listening) claim_.handle_ = -1;
    }
#endif
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = server_->nextPendingConnection()) {
            const auto answer = [this, peer] {
                // Only the one request this marker knows is acted on; anything else is dropped.
                if (!peer->canReadLine()) return;
                const QByteArray line = peer->readLine().chopped(1);
                if (line.startsWith(QByteArray(kWindowQueryRequest) + '\t')) {
                    const std::optional<WindowQuery> query = ParseWindowQuery(line.toStdString());
                    if (!query || !answerQuery_ || !PeerIsThisUser(*peer)) return;
                    peer->write(QByteArray::fromStdString(WindowAnswerBytes(answerQuery_(*query))));
                    peer->flush();
                    return;
                }
                const int tab = line.indexOf('\t');
                if (line.left(tab < 0 ? line.size() : tab) != kShowRequest) return;
                emit showRequested();
                if (tab >= 0) emit openRequested(QString::fromUtf8(line.mid(tab + 1)));
                peer->write(kShownAnswer);
                peer->flush();
            };
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, answer);
            // A request sent before the window existed may already be waiting.
            answer();
        }
    });
    return listening;
}

void InstanceMarker::AnswerQueriesWith(std::function<CommandOutput(const WindowQuery&)> answer) {
    answerQuery_ = std::move(answer);
}

void InstanceMarker::Close() {
    // The server's connections are its children and go with it.
    server_.reset();
    claim_ = InstanceClaim();
}

}  // namespace zx
