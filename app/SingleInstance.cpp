// One running instance per user: lock file plus a local socket.
#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <unistd.h>

namespace previnst {
namespace {

const QByteArray kActivate = QByteArrayLiteral("activate\n");
const QByteArray kDone = QByteArrayLiteral("ok\n");

// A folder only this user can enter: the session's runtime folder, or one of
// our own under /tmp when the session has none.
QString userFolder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) {
        dir = QStringLiteral("/tmp/vornel-%1").arg(::getuid());
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return dir;
}

} // namespace

InstanceNames namesFor(const QString &base)
{
    const QString dir = userFolder();
    return {dir + u'/' + base + QStringLiteral(".lock"), dir + u'/' + base + QStringLiteral(".socket")};
}

SingleInstance::SingleInstance(const InstanceNames &names, QObject *parent)
    : QObject(parent), m_names(names), m_lock(std::make_unique<QLockFile>(names.lockFile))
{
    // A lock lives as long as its holder: only a holder that no longer runs
    // makes it stale, however old it is.
    m_lock->setStaleLockTime(0);
    m_holdsLock = m_lock->tryLock(0);
    if (m_holdsLock) {
        return;
    }
    if (m_lock->error() == QLockFile::LockFailedError) {
        m_previous = true;
        return;
    }
    // The lock cannot be taken at all (folder not writable, disk full): were
    // that a running instance, the program could never start. Ask instead.
    m_previous = someoneAnswers();
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::someoneAnswers() const
{
    QLocalSocket socket;
    socket.connectToServer(m_names.serverName);
    return socket.waitForConnected(500);
}

bool SingleInstance::listen()
{
    if (m_server) {
        return m_server->isListening();
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            serve(socket);
        }
    });
    // A socket left by an instance that was killed; only the lock holder gets here.
    QLocalServer::removeServer(m_names.serverName);
    return m_server->listen(m_names.serverName);
}

void SingleInstance::serve(QLocalSocket *socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto readRequest = [this, socket] {
        while (socket->canReadLine()) {
            if (socket->readLine() == kActivate) {
                socket->write(kDone);
                socket->flush();
                emit activationRequested();
            }
        }
    };
    connect(socket, &QLocalSocket::readyRead, this, readRequest);
    readRequest();
    if (socket->state() == QLocalSocket::UnconnectedState) {
        socket->deleteLater();
    }
}

bool SingleInstance::askToActivate(int timeoutMs) const
{
    // The running instance may have taken the lock a moment ago and not yet
    // be listening: keep trying until the time is up.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_names.serverName);
        if (socket.waitForConnected(std::max(1, static_cast<int>(deadline.remainingTime())))) {
            socket.write(kActivate);
            if (!socket.waitForBytesWritten(std::max(1, static_cast<int>(deadline.remainingTime())))) {
                return false;
            }
            while (!socket.canReadLine() &&
                   socket.waitForReadyRead(std::max(1, static_cast<int>(deadline.remainingTime())))) {
            }
            return socket.canReadLine() && socket.readLine() == kDone;
        }
        QThread::msleep(50);
    }
    return false;
}

} // namespace previnst
