// One running instance per user: a lock file plus a Unix socket.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QSocketNotifier;

// One running instance per user: a lock held on a file for the whole run,
// and a Unix socket in a folder only the user can enter, through which a
// later start asks the running instance to come to the front.
namespace app::previnst {

struct InstanceNames {
    QString lockFile;   // full path of the lock file
    QString serverName; // full path of the socket
};

// The names derived from a base name ("Vnl") in the user's own runtime folder.
InstanceNames namesFor(const QString &base);

// The first of the folders, made when missing, that is the user's alone: a
// real folder owned by the user with mode 0700. Empty when none is.
QString firstOwnFolder(const QStringList &candidates);

// True when the other end of a connected Unix socket runs as this user.
bool peerIsThisUser(int socket);

class SingleInstance : public QObject {
    Q_OBJECT

public:
    // Takes the lock at once.
    explicit SingleInstance(const InstanceNames &names, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another instance of this user runs.
    bool PreviousInstance() const { return m_previous; }
    // True when this process holds the lock.
    bool holdsLock() const { return m_lockFd >= 0; }

    // First instance: starts answering requests of later starts.
    bool listen();
    // Later start: asks the running instance to come to the front, handing
    // over the activation token this process was started with (Wayland's
    // XDG_ACTIVATION_TOKEN), if any; true when it confirmed the request within
    // the time given.
    bool askToActivate(int timeoutMs = 3000) const;
    bool askToActivate(const QByteArray &token, int timeoutMs) const;
    // The later starts being listened to now.
    int callers() const;

signals:
    // A later start asked this instance to come to the front; the token it
    // handed over, empty when it had none.
    void activationRequested(const QString &token);

private:
    void acceptConnections();
    bool someoneAnswers() const;

    InstanceNames m_names;
    int m_lockFd = -1;
    int m_serverFd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QList<QObject *> m_callers; // oldest first
    bool m_previous = false;
};

} // namespace app::previnst
