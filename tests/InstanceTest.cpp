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
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include <csignal>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Names of a private lock and socket, so tests never meet a running program.
class InstanceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    previnst::InstanceNames names() const
    {
        return {m_folder.filePath(QStringLiteral("Vnl.lock")), m_folder.filePath(QStringLiteral("Vnl.socket"))};
    }

    // Starts a stand-in for the program; a first instance lives lifetimeMs.
    std::unique_ptr<QProcess> start(int lifetimeMs = 20000) const
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(VORNEL_INSTANCE_HELPER),
                 {names().lockFile, names().serverName, QString::number(lifetimeMs)});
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

} // namespace

TEST_F(InstanceTest, secondInProcessSeesTheFirst)
{
    previnst::SingleInstance first(names());
    EXPECT_FALSE(first.PreviousInstance());
    EXPECT_TRUE(first.holdsLock());
    previnst::SingleInstance second(names());
    EXPECT_TRUE(second.PreviousInstance());
    EXPECT_FALSE(second.holdsLock());
}

TEST_F(InstanceTest, lockReleasedAtTheEndLetsTheNextStart)
{
    {
        previnst::SingleInstance first(names());
    }
    previnst::SingleInstance next(names());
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
        previnst::SingleInstance alone({unreachable, names().serverName});
        EXPECT_FALSE(alone.PreviousInstance()) << "nobody runs, so the program must start";
    }
    previnst::SingleInstance running(names());
    ASSERT_TRUE(running.listen());
    previnst::SingleInstance later({unreachable, names().serverName});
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
    auto first = std::make_unique<previnst::SingleInstance>(names());
    ASSERT_TRUE(first->listen());
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(child.waitForStarted());
    first.reset();
    previnst::SingleInstance next(names());
    EXPECT_FALSE(next.PreviousInstance()) << "the child inherited the lock";
    child.kill();
    child.waitForFinished();
}

TEST_F(InstanceTest, anotherUsersRequestIsRefused)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "acting as another user needs root";
    }
    previnst::SingleInstance running(names());
    ASSERT_TRUE(running.listen());
    int activations = 0;
    QObject::connect(&running, &previnst::SingleInstance::activationRequested, [&] { ++activations; });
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

TEST(InstancePeer, theCallerOfAPairIsThisUser)
{
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    EXPECT_TRUE(previnst::peerIsThisUser(pair[0]));
    ::close(pair[0]);
    ::close(pair[1]);
    EXPECT_FALSE(previnst::peerIsThisUser(-1));
}
