// The end of a session with the real program running: SIGTERM and SIGHUP
// close it as the user would, and a display that goes away takes nothing of
// the session with it.
#include "platform/Profile.h"
#include "tests/StagedProgram.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <csignal>
#include <gtest/gtest.h>

namespace {

constexpr int kStartMs = 60000; // a sanitized build starts slowly on a busy machine

// The program and the display end with the test.
class SessionEnd : public StagedProgram {
protected:
    void TearDown() override
    {
        for (QProcess *p : {&m_program, &m_display}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }

    // Starts the program and waits until it serves later starts: its windows are built.
    bool startProgram(const QString &platform, const QString &display = {})
    {
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (!display.isEmpty()) {
            env.insert(QStringLiteral("DISPLAY"), display);
        }
        m_program.setProcessEnvironment(env);
        m_program.setWorkingDirectory(programFolder());
        m_program.setStandardOutputFile(QProcess::nullDevice());
        m_program.setStandardErrorFile(m_folder.filePath(QStringLiteral("errors.log")));
        m_program.start(program(), {});
        return m_program.waitForStarted(5000) &&
               waitFor(
                   [this] {
                       return QFile::exists(runtime() + QStringLiteral("/Vnl.socket")) ||
                              m_program.state() == QProcess::NotRunning;
                   },
                   kStartMs) &&
               m_program.state() == QProcess::Running;
    }

    QString errors() const
    {
        QFile file(m_folder.filePath(QStringLiteral("errors.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    // What a close writes: every key of the main window, the selected node's name among them.
    void expectTheSessionSaved() const
    {
        const platform::Profile written(settingsFile());
        ASSERT_TRUE(written.exists()) << errors().toStdString();
        EXPECT_EQ(written.readText("Vornel", "Name", "none"), QByteArray("\xc6\xe5\xed\xf1\xea\xe8\xe5")); // Женские
        EXPECT_GT(written.readInteger("Me", "Width", 0), 0);
        EXPECT_EQ(written.readInteger("Tool", "Btn25", -1), 1);
    }

    QProcess m_program;
    QProcess m_display;
};

} // namespace

// SIGTERM and SIGHUP: the program closes through its event loop, ends
// normally and has written its settings as at a close.
TEST_F(SessionEnd, aTerminatingSignalClosesTheProgramAsTheUserWould)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGHUP");
        QFile::remove(settingsFile());
        ASSERT_TRUE(startProgram(QStringLiteral("offscreen"))) << errors().toStdString();
        ASSERT_FALSE(QFile::exists(settingsFile()));
        ::kill(pid_t(m_program.processId()), signal);
        ASSERT_TRUE(m_program.waitForFinished(kStartMs)) << "the program did not end";
        EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit) << "killed by the signal";
        EXPECT_EQ(m_program.exitCode(), 0) << errors().toStdString();
        expectTheSessionSaved();
        EXPECT_FALSE(QFile::exists(runtime() + QStringLiteral("/Vnl.socket"))) << "the instance did not end as usual";
    }
}

// The X server goes away under the running program: Qt ends it, but the
// settings of the session are written first.
TEST_F(SessionEnd, aDisplayThatGoesAwayTakesNothingWithIt)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    m_display.setProcessChannelMode(QProcess::SeparateChannels);
    m_display.setStandardErrorFile(QProcess::nullDevice());
    m_display.start(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(m_display.waitForStarted(5000));
    QByteArray number;
    ASSERT_TRUE(waitFor(
        [&] {
            m_display.waitForReadyRead(100);
            number += m_display.readAllStandardOutput();
            return number.contains('\n');
        },
        kStartMs));
    const QString display = u':' + QString::fromLatin1(number.trimmed());
    ASSERT_TRUE(startProgram(QStringLiteral("xcb"), display)) << errors().toStdString();
    // The socket serves before the window is on the screen; the session to
    // keep is the one the user saw, with its first node selected.
    if (!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        ASSERT_TRUE(waitFor(
            [&] {
                QProcess search;
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert(QStringLiteral("DISPLAY"), display);
                search.setProcessEnvironment(env);
                search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                         QStringLiteral("--name"), QStringLiteral("^Vornel")});
                search.waitForFinished(5000);
                return !search.readAllStandardOutput().trimmed().isEmpty();
            },
            kStartMs))
            << "the main window was not shown";
    }
    ASSERT_FALSE(QFile::exists(settingsFile()));
    m_display.kill();
    ASSERT_TRUE(m_program.waitForFinished(kStartMs)) << "the program did not end";
    EXPECT_TRUE(errors().contains(QStringLiteral("connection broke"))) << errors().toStdString();
    expectTheSessionSaved();
}
