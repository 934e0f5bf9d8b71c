// Tests of the single-instance rule.
#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Names of a private lock and socket, so tests never meet a running program.
class InstanceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    app::previnst::InstanceNames names() const
    {
        return {m_folder.filePath(QStringLiteral("Vnl.lock")), m_folder.filePath(QStringLiteral("Vnl.socket"))};
    }

    // Starts a stand-in for the program; a first instance lives lifetimeMs.
    std::unique_ptr<QProcess> start(int lifetimeMs = 20000, const QStringList &more = {}) const
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(VORNEL_INSTANCE_HELPER),
                 QStringList{names().lockFile, names().serverName, QString::number(lifetimeMs)} + more);
        return p;
    }

    static QString firstLine(QProcess &p, int timeoutMs = 20000)
    {
        while (!p.canReadLine() && p.waitForReadyRead(timeoutMs)) {
        }
        return QString::fromUtf8(p.readLine()).trimmed();
    }

    QTemporaryDir m_folder;
};

const QString kSecondsMessage = QStringLiteral("message Предупреждение|Программа уже запущена!|warning");

// Generous: only there so that a fault ends the test instead of hanging it.
constexpr int kNoHangMs = 120000;

sockaddr_un addressOf(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    std::copy(bytes.begin(), bytes.end(), address.sun_path);
    return address;
}

// Connects without a word and stays; -1 when the queue is full.
int idleCaller(const QString &socketPath)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_un address = addressOf(socketPath);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Processor time a process has used, in clock ticks.
long processorTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray line = stat.readAll();
    // The fields after the name, which ends at the last ')'; utime and stime are the 12th and 13th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLong() + fields[12].toLong() : -1;
}

void processEventsFor(int ms)
{
    const QDeadlineTimer until(ms);
    while (!until.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

} // namespace

TEST_F(InstanceTest, secondInProcessSeesTheFirst)
{
    app::previnst::SingleInstance first(names());
    EXPECT_FALSE(first.PreviousInstance());
    EXPECT_TRUE(first.holdsLock());
    app::previnst::SingleInstance second(names());
    EXPECT_TRUE(second.PreviousInstance());
    EXPECT_FALSE(second.holdsLock());
}

TEST_F(InstanceTest, lockReleasedAtTheEndLetsTheNextStart)
{
    {
        app::previnst::SingleInstance first(names());
    }
    app::previnst::SingleInstance next(names());
    EXPECT_FALSE(next.PreviousInstance());
}

TEST_F(InstanceTest, twoStartsAtOnceLeaveExactlyOneRunning)
{
    auto a = start();
    auto b = start();
    ASSERT_TRUE(a->waitForStarted());
    ASSERT_TRUE(b->waitForStarted());
    const QString lineA = firstLine(*a);
    const QString lineB = firstLine(*b);
    const bool aFirst = lineA == QStringLiteral("first");
    QProcess &first = aFirst ? *a : *b;
    QProcess &second = aFirst ? *b : *a;
    ASSERT_NE(lineA == QStringLiteral("first"), lineB == QStringLiteral("first"))
        << lineA.toStdString() << " / " << lineB.toStdString();
    EXPECT_EQ(aFirst ? lineB : lineA, kSecondsMessage);
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);
    // The first was minimised; the second's request restored it.
    EXPECT_EQ(firstLine(first), QStringLiteral("activated minimized=0 visible=1"));
    first.kill();
    first.waitForFinished();
}

TEST_F(InstanceTest, startsAtOnceLeaveExactlyOneRunning)
{
    for (const int count : {2, 10}) {
        std::vector<std::unique_ptr<QProcess>> starts;
        for (int i = 0; i < count; ++i) {
            starts.push_back(start(kNoHangMs * 2));
        }
        QProcess *first = nullptr;
        int handedOver = 0;
        for (auto &p : starts) {
            ASSERT_TRUE(p->waitForStarted(kNoHangMs)) << count;
            const QString line = firstLine(*p, kNoHangMs);
            if (line == QStringLiteral("first")) {
                EXPECT_EQ(first, nullptr) << count << ": two instances run";
                first = p.get();
            } else {
                EXPECT_EQ(line, kSecondsMessage) << count;
                ++handedOver;
            }
        }
        ASSERT_NE(first, nullptr) << count << ": none runs";
        EXPECT_EQ(handedOver, count - 1);
        for (auto &p : starts) {
            if (p.get() != first) {
                ASSERT_TRUE(p->waitForFinished(kNoHangMs)) << count;
                EXPECT_EQ(p->exitStatus(), QProcess::NormalExit) << count;
                EXPECT_EQ(p->exitCode(), 0) << count;
            }
        }
        // The others have gone; the first still runs.
        EXPECT_EQ(first->state(), QProcess::Running) << count;
        first->kill();
        first->waitForFinished(kNoHangMs);
    }
}

TEST_F(InstanceTest, killedInstanceDoesNotBlockTheNextStart)
{
    auto crashed = start();
    ASSERT_EQ(firstLine(*crashed), QStringLiteral("first"));
    crashed->kill();
    ASSERT_TRUE(crashed->waitForFinished());
    ASSERT_TRUE(QFile::exists(names().lockFile));

    auto next = start();
    EXPECT_EQ(firstLine(*next), QStringLiteral("first"));
    // It answers later starts on the socket the killed one left behind.
    auto later = start();
    EXPECT_EQ(firstLine(*later), kSecondsMessage);
    EXPECT_EQ(firstLine(*next), QStringLiteral("activated minimized=0 visible=1"));
    later->waitForFinished();
    next->kill();
    next->waitForFinished();
}

TEST_F(InstanceTest, lockThatCannotBeTakenAsksTheSocketInstead)
{
    const QString unreachable = m_folder.filePath(QStringLiteral("missing/folder/Vnl.lock"));
    {
        app::previnst::SingleInstance alone({unreachable, names().serverName});
        EXPECT_FALSE(alone.PreviousInstance()) << "nobody runs, so the program must start";
    }
    app::previnst::SingleInstance running(names());
    ASSERT_TRUE(running.listen());
    app::previnst::SingleInstance later({unreachable, names().serverName});
    EXPECT_TRUE(later.PreviousInstance());
}

TEST_F(InstanceTest, lockAndSocketLeftBehindDoNotBlockTheNextStart)
{
    // What an instance that was killed leaves: a lock file with its details
    // and a socket file that nobody listens on any more.
    {
        QFile lock(names().lockFile);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(QCoreApplication::applicationPid()) + "\nvornel\nlocalhost\n");
    }
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = addressOf(names().serverName);
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        ::close(fd);
    }
    ASSERT_TRUE(QFileInfo::exists(names().serverName));

    auto next = start();
    ASSERT_EQ(firstLine(*next), QStringLiteral("first"));
    auto later = start();
    EXPECT_EQ(firstLine(*later), kSecondsMessage);
    EXPECT_EQ(firstLine(*next), QStringLiteral("activated minimized=0 visible=1"));
    later->waitForFinished();
    next->kill();
    next->waitForFinished();
}

TEST_F(InstanceTest, programStartedByTheInstanceDoesNotKeepItsLock)
{
    auto first = std::make_unique<app::previnst::SingleInstance>(names());
    ASSERT_TRUE(first->listen());
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(child.waitForStarted());
    first.reset();
    app::previnst::SingleInstance next(names());
    EXPECT_FALSE(next.PreviousInstance()) << "the child inherited the lock";
    child.kill();
    child.waitForFinished();
}

TEST_F(InstanceTest, anotherUsersRequestIsRefused)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "acting as another user needs root";
    }
    app::previnst::SingleInstance running(names());
    ASSERT_TRUE(running.listen());
    int activations = 0;
    QObject::connect(&running, &app::previnst::SingleInstance::activationRequested, [&] { ++activations; });
    // Open the folder and the socket, so that only the check of the caller is left.
    ASSERT_EQ(::chmod(QFile::encodeName(m_folder.path()).constData(), 0711), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(names().serverName).constData(), 0666), 0);

    const sockaddr_un address = addressOf(names().serverName);
    const pid_t child = ::fork();
    if (child == 0) {
        // As "nobody": 0 when refused, 1 when confirmed, 2 when not reached.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(2);
        }
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            ::_exit(2);
        }
        if (::write(fd, "activate\n", 9) != 9) {
            ::_exit(2);
        }
        pollfd wait{fd, POLLIN, 0};
        char answer[8] = {};
        const bool confirmed = ::poll(&wait, 1, kNoHangMs) == 1 && ::read(fd, answer, sizeof answer) > 0;
        ::_exit(confirmed ? 1 : 0);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    const QDeadlineTimer noHang(kNoHangMs);
    pid_t ended = 0;
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && !noHang.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    if (ended != child) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "the other user's start did not end";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: another user's request was confirmed; 2: the socket was not reached";
    QCoreApplication::processEvents();
    EXPECT_EQ(activations, 0);
}

// Callers that connect and say nothing: the instance listens to a few at a
// time, the oldest making room, so a later start still gets its answer.
TEST_F(InstanceTest, manyIdleCallersLeaveRoomForALaterStart)
{
    app::previnst::SingleInstance running(names());
    ASSERT_TRUE(running.listen());
    int activations = 0;
    QObject::connect(&running, &app::previnst::SingleInstance::activationRequested, [&] { ++activations; });
    std::vector<int> idle;
    for (int i = 0; i < 200; ++i) {
        const int fd = idleCaller(names().serverName);
        if (fd >= 0) {
            idle.push_back(fd);
        }
        if (i % 8 == 0) {
            QCoreApplication::processEvents();
        }
    }
    processEventsFor(200);
    EXPECT_GE(idle.size(), 50u);
    EXPECT_LE(running.callers(), 4);

    auto later = start();
    ASSERT_TRUE(later->waitForStarted());
    const QDeadlineTimer noHang(kNoHangMs);
    while (later->state() != QProcess::NotRunning && !noHang.hasExpired()) {
        processEventsFor(20);
    }
    ASSERT_EQ(later->state(), QProcess::NotRunning);
    EXPECT_EQ(activations, 1);
    EXPECT_LE(running.callers(), 4);
    for (const int fd : idle) {
        ::close(fd);
    }
}

// Out of open files, the instance waits between accepts instead of spinning
// on the error, and its close is not held up by the callers still queued.
TEST_F(InstanceTest, outOfFilesTheInstanceWaitsAndStillCloses)
{
    constexpr int lifetimeMs = 4000;
    auto first = start(lifetimeMs, {QStringLiteral("exhaust-files")});
    ASSERT_EQ(firstLine(*first), QStringLiteral("first"));
    ASSERT_EQ(firstLine(*first), QStringLiteral("exhausted"));
    std::vector<int> queued;
    for (int i = 0; i < 8; ++i) {
        const int fd = idleCaller(names().serverName);
        if (fd >= 0) {
            queued.push_back(fd);
        }
    }
    ASSERT_FALSE(queued.empty());
    const long before = processorTicks(first->processId());
    QThread::msleep(1500);
    const long used = processorTicks(first->processId()) - before;
    EXPECT_LT(used, ::sysconf(_SC_CLK_TCK) / 2) << "ticks in 1.5 s: the instance spins";
    ASSERT_TRUE(first->waitForFinished(lifetimeMs + 10000)) << "the close hangs";
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
    for (const int fd : queued) {
        ::close(fd);
    }
}

// With no session runtime folder the socket goes into a folder of the user's
// own; one that another user made, or that others may enter, is passed over.
TEST(InstanceFolder, onlyAFolderOfTheUsersOwnIsUsed)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const auto made = [&](const char *name, mode_t mode, uid_t owner) {
        const QString path = base.filePath(QLatin1String(name));
        const QByteArray native = QFile::encodeName(path);
        EXPECT_EQ(::mkdir(native.constData(), 0700), 0);
        EXPECT_EQ(::chmod(native.constData(), mode), 0);
        if (owner != ::geteuid()) {
            EXPECT_EQ(::chown(native.constData(), owner, owner), 0);
        }
        return path;
    };
    const QString open = made("open", 0777, ::geteuid());
    const QString group = made("group", 0750, ::geteuid());
    const QString mine = made("mine", 0700, ::geteuid());
    const QString fresh = base.filePath(QStringLiteral("fresh"));
    const QString link = base.filePath(QStringLiteral("link"));
    ASSERT_EQ(::symlink(QFile::encodeName(mine).constData(), QFile::encodeName(link).constData()), 0);
    const QString file = base.filePath(QStringLiteral("file"));
    QFile(file).open(QIODevice::WriteOnly);

    struct Case {
        const char *what;
        QStringList candidates;
        QString chosen;
    };
    QList<Case> cases = {
        {"one's own folder", {mine}, mine},
        {"a missing folder is made", {fresh}, fresh},
        {"open to all", {open, mine}, mine},
        {"open to the group", {group, mine}, mine},
        {"a link to one's own folder", {link, mine}, mine},
        {"a file", {file, mine}, mine},
        {"nothing safe", {open, group}, QString()},
    };
    if (::geteuid() == 0) {
        cases.append({"another user's", {made("theirs", 0700, 65534), mine}, mine});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(app::previnst::firstOwnFolder(c.candidates), c.chosen);
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
}

TEST(InstancePeer, theCallerOfAPairIsThisUser)
{
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    EXPECT_TRUE(app::previnst::peerIsThisUser(pair[0]));
    ::close(pair[0]);
    ::close(pair[1]);
    EXPECT_FALSE(app::previnst::peerIsThisUser(-1));
}
