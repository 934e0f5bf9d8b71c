// Tests of the single-instance rule.
#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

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
