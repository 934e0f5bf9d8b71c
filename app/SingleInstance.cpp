// One running instance per user: a lock file plus a Unix socket.
#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace app::previnst {
namespace {

const QByteArray kActivate = QByteArrayLiteral("activate");
const QByteArray kDone = QByteArrayLiteral("ok\n");
// "activate", optionally a space and an activation token, and a line end.
constexpr qsizetype kLongestToken = 200;
constexpr qsizetype kLongestRequest = 256;
// A caller that connects and says nothing is dropped after this long.
constexpr int kIdleMs = 10000;
// A later start says its request at once: a few callers at a time are
// plenty, and one more drops the one that has waited longest.
constexpr int kMaxCallers = 4;
// Out of files (or memory for a socket): a pause before the next accept,
// not a loop that spins on the same error.
constexpr int kBackOffMs = 250;

// A folder of this user's alone: a real folder (no link), owned by the
// user, that only the user may enter. One made now is made so.
bool isOwnFolder(const QString &dir)
{
    const QByteArray path = QFile::encodeName(dir);
    ::mkdir(path.constData(), 0700);
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 07777) == 0700;
}

// The session's runtime folder, or, when the session has none, the first of
// ours under /tmp, then in the user's cache folder, that is the user's alone:
// a folder someone else made under one of the names is passed over, and
// every start of this user passes over the same ones.
QString userFolder()
{
    QStringList candidates;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) {
        candidates << runtime;
    }
    const QString tmp = QStringLiteral("/tmp/vornel-%1").arg(::geteuid());
    candidates << tmp;
    for (int n = 1; n <= 8; ++n) {
        candidates << QStringLiteral("%1.%2").arg(tmp).arg(n);
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty()) {
        ::mkdir(QFile::encodeName(cache).constData(), 0700);
        candidates << cache + QStringLiteral("/vornel-runtime");
    }
    return firstOwnFolder(candidates);
}

bool socketAddress(const QString &name, sockaddr_un &address)
{
    const QByteArray path = QFile::encodeName(name);
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof(address.sun_path)) {
        return false;
    }
    std::copy(path.begin(), path.end(), address.sun_path);
    return true;
}

enum class Reached { Nobody, Busy, Connected };

// Connects without waiting; a full queue of a running instance counts as busy.
Reached connectTo(const QString &name, int &socket)
{
    socket = -1;
    sockaddr_un address;
    if (!socketAddress(name, address)) {
        return Reached::Nobody;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return Reached::Nobody;
    }
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EAGAIN ? Reached::Busy : Reached::Nobody;
    }
    if (!peerIsThisUser(fd)) {
        ::close(fd);
        return Reached::Nobody;
    }
    socket = fd;
    return Reached::Connected;
}

int remainingMs(const QDeadlineTimer &deadline)
{
    return int(std::max<qint64>(0, deadline.remainingTime()));
}

// Tokens are opaque, but printable and without spaces.
bool isToken(const QByteArray &token)
{
    return !token.isEmpty() && token.size() <= kLongestToken &&
           std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

// The request line; a token that could not be one is left out.
QByteArray activationRequest(const QByteArray &token)
{
    return (isToken(token) ? kActivate + ' ' + token : kActivate) + '\n';
}

// The token of a request line, or nothing when the line is no request.
std::optional<QByteArray> requestedToken(const QByteArray &line)
{
    if (line == kActivate + '\n') {
        return QByteArray();
    }
    const QByteArray head = kActivate + ' ';
    if (line.startsWith(head) && line.endsWith('\n')) {
        const QByteArray token = line.mid(head.size(), line.size() - head.size() - 1);
        if (isToken(token)) {
            return token;
        }
    }
    return std::nullopt;
}

// Sends the request and waits for the confirmation line.
bool requestActivation(int socket, const QByteArray &request, const QDeadlineTimer &deadline)
{
    if (::send(socket, request.constData(), size_t(request.size()), MSG_NOSIGNAL) != request.size()) {
        return false;
    }
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() <= kLongestRequest) {
        pollfd wait{socket, POLLIN, 0};
        const int ready = ::poll(&wait, 1, remainingMs(deadline));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return false;
        }
        char buffer[kLongestRequest];
        const ssize_t n = ::read(socket, buffer, sizeof buffer);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        answer.append(buffer, n);
    }
    return answer == kDone;
}

// One later start talking to the running instance.
class Connection : public QObject {
public:
    // Listed in callers while its socket is open.
    Connection(int socket, SingleInstance *instance, QList<QObject *> *callers)
        : QObject(instance), m_socket(socket), m_notifier(socket, QSocketNotifier::Read), m_callers(callers)
    {
        m_callers->append(this);
        connect(&m_notifier, &QSocketNotifier::activated, this, [this, instance] { read(instance); });
        QTimer::singleShot(kIdleMs, this, [this] { finish(); });
    }
    ~Connection() override { close(); }

    // Done with the caller: its socket goes at once, the object a moment later.
    void finish()
    {
        close();
        deleteLater();
    }

private:
    void close()
    {
        m_notifier.setEnabled(false);
        if (m_socket >= 0) {
            ::close(m_socket);
            m_socket = -1;
            m_callers->removeOne(this);
        }
    }

    void read(SingleInstance *instance)
    {
        if (m_socket < 0) {
            return;
        }
        char buffer[kLongestRequest];
        const ssize_t n = ::read(m_socket, buffer, sizeof buffer);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            return;
        }
        if (n <= 0) {
            finish();
            return;
        }
        m_request.append(buffer, n);
        const qsizetype end = m_request.indexOf('\n');
        if (end < 0) {
            if (m_request.size() > kLongestRequest) {
                finish();
            }
            return;
        }
        const std::optional<QByteArray> token = requestedToken(m_request.left(end + 1));
        if (token) {
            ::send(m_socket, kDone.constData(), size_t(kDone.size()), MSG_NOSIGNAL);
        }
        finish();
        if (token) {
            emit instance->activationRequested(QString::fromLatin1(*token));
        }
    }
    int m_socket;
    QSocketNotifier m_notifier;
    QList<QObject *> *m_callers;
    QByteArray m_request;
};

} // namespace

QString firstOwnFolder(const QStringList &candidates)
{
    for (const QString &dir : candidates) {
        if (isOwnFolder(dir)) {
            return dir;
        }
    }
    return {};
}

InstanceNames namesFor(const QString &base)
{
    const QString dir = userFolder();
    if (dir.isEmpty()) {
        return {};
    }
    return {dir + u'/' + base + QStringLiteral(".lock"), dir + u'/' + base + QStringLiteral(".socket")};
}

bool peerIsThisUser(int socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::geteuid();
}

SingleInstance::SingleInstance(const InstanceNames &names, QObject *parent) : QObject(parent), m_names(names)
{
    // The kernel drops the lock with its holder, so a lock file left by an
    // instance that was killed never counts; the file itself stays.
    const QByteArray path = QFile::encodeName(names.lockFile);
    const int fd = path.isEmpty() ? -1 : ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_lockFd = fd;
            return;
        }
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            m_previous = true;
            return;
        }
    }
    // The lock cannot be taken at all (folder not writable, disk full): were
    // that a running instance, the program could never start. Ask instead.
    m_previous = someoneAnswers();
}

SingleInstance::~SingleInstance()
{
    // The callers go first, while the list they leave is still there.
    while (!m_callers.isEmpty()) {
        delete m_callers.front();
    }
    if (m_serverFd >= 0) {
        delete m_notifier;
        m_notifier = nullptr;
        ::close(m_serverFd);
        // Gone before the lock is, so the next instance never loses its own socket.
        ::unlink(QFile::encodeName(m_names.serverName).constData());
    }
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
    }
}

bool SingleInstance::someoneAnswers() const
{
    int socket = -1;
    const Reached reached = connectTo(m_names.serverName, socket);
    if (socket >= 0) {
        ::close(socket);
    }
    return reached != Reached::Nobody;
}

bool SingleInstance::listen()
{
    if (m_serverFd >= 0) {
        return true;
    }
    sockaddr_un address;
    if (!socketAddress(m_names.serverName, address)) {
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    // A socket left by an instance that was killed; only the lock holder gets here.
    ::unlink(address.sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return false;
    }
    ::chmod(address.sun_path, 0600);
    m_serverFd = fd;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::acceptConnections()
{
    for (;;) {
        const int connection = ::accept4(m_serverFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // The caller stays queued; ask again a little later.
                m_notifier->setEnabled(false);
                QTimer::singleShot(kBackOffMs, this, [this] {
                    if (m_notifier) {
                        m_notifier->setEnabled(true);
                    }
                });
            }
            return;
        }
        if (!peerIsThisUser(connection)) {
            ::close(connection);
            continue;
        }
        while (m_callers.size() >= kMaxCallers) {
            static_cast<Connection *>(m_callers.front())->finish(); // the oldest
        }
        new Connection(connection, this, &m_callers);
    }
}

int SingleInstance::callers() const
{
    return int(m_callers.size());
}

bool SingleInstance::askToActivate(int timeoutMs) const
{
    return askToActivate(qgetenv("XDG_ACTIVATION_TOKEN"), timeoutMs);
}

bool SingleInstance::askToActivate(const QByteArray &token, int timeoutMs) const
{
    const QByteArray request = activationRequest(token);
    // The running instance may have taken the lock a moment ago and not yet
    // be listening: keep trying until the time is up.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        int socket = -1;
        if (connectTo(m_names.serverName, socket) == Reached::Connected) {
            const bool confirmed = requestActivation(socket, request, deadline);
            ::close(socket);
            return confirmed;
        }
        ::usleep(50 * 1000);
    }
    return false;
}

} // namespace app::previnst
