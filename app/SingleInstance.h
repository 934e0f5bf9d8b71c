// One running instance per user: lock file plus a local socket.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLocalSocket;

// One running instance per user: a lock file held for the whole run, and a
// local socket through which a later start asks the running instance to come
// to the front.
namespace previnst {

struct InstanceNames {
    QString lockFile;   // full path of the lock file
    QString serverName; // full path of the local socket
};

// The names derived from a base name ("Vnl") in the user's own runtime folder.
InstanceNames namesFor(const QString &base);

class SingleInstance : public QObject {
    Q_OBJECT

public:
    // Takes the lock at once.
    explicit SingleInstance(const InstanceNames &names, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another instance of this user runs.
    bool PreviousInstance() const { return m_previous; }
    // True when this process holds the lock.
    bool holdsLock() const { return m_holdsLock; }

    // First instance: starts answering requests of later starts.
    bool listen();
    // Later start: asks the running instance to come to the front; true when
    // it confirmed the request within the time given.
    bool askToActivate(int timeoutMs = 3000) const;

signals:
    // A later start asked this instance to come to the front.
    void activationRequested();

private:
    void serve(QLocalSocket *socket);
    bool someoneAnswers() const;

    InstanceNames m_names;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    bool m_previous = false;
    bool m_holdsLock = false;
};

} // namespace previnst
