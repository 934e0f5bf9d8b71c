// Tests of the real program on real display servers: a Wayland compositor
// (weston, headless and nested in an X server) and an X server (Xvfb).
#include "app/SingleInstance.h"
#include "platform/Desktop.h"
#include "platform/XkbState.h"
#include "tests/StagedProgram.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

constexpr int kStartMs = 30000; // a sanitized build starts slowly on a busy machine

// The session's processes end with the test.
class Session : public StagedProgram {
protected:
    void TearDown() override
    {
        for (QProcess *p : m_processes) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
            delete p;
        }
    }

    // A process whose error output goes to a file, errorLog, so that a
    // talkative one never waits for its reader.
    QProcess *start(const QString &path, const QStringList &arguments, const QProcessEnvironment &env,
                    const QString &errorLog = {})
    {
        auto *p = new QProcess;
        m_processes.push_back(p);
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(programFolder());
        p->setProcessChannelMode(QProcess::SeparateChannels);
        if (!errorLog.isEmpty()) {
            p->setStandardErrorFile(m_folder.filePath(errorLog));
        }
        p->start(path, arguments);
        p->waitForStarted(5000);
        return p;
    }

    static bool available(const QString &tool) { return !QStandardPaths::findExecutable(tool).isEmpty(); }

    // The program's instance socket: it serves later starts.
    bool instanceServes() const { return QFile::exists(runtime() + QStringLiteral("/Vnl.socket")); }

    QString logOf(const QString &errorLog) const
    {
        QFile file(m_folder.filePath(errorLog));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    // Gathers what a process wrote so far.
    static QString errorsOf(QProcess *p)
    {
        p->waitForReadyRead(0);
        return QString::fromLocal8Bit(p->readAllStandardError());
    }

    std::vector<QProcess *> m_processes;
};

class WaylandSession : public Session {
protected:
    // Weston on a socket of its own; nested in an X server (DISPLAY) when
    // given, which gives it a keyboard, else headless without any seat.
    bool startWeston(const QString &display = {})
    {
        QProcessEnvironment env = environment();
        QStringList arguments{QStringLiteral("--socket=vornel-test"), QStringLiteral("--width=1280"),
                              QStringLiteral("--height=720"), QStringLiteral("--no-config"),
                              QStringLiteral("--idle-time=0")};
        if (display.isEmpty()) {
            arguments << QStringLiteral("--backend=headless-backend.so");
        } else {
            env.insert(QStringLiteral("DISPLAY"), display);
            arguments << QStringLiteral("--backend=x11-backend.so") << QStringLiteral("--use-pixman");
        }
        m_weston = start(QStringLiteral("weston"), arguments, env);
        return waitFor([&] { return QFile::exists(runtime() + QStringLiteral("/vornel-test")); }, 10000);
    }
    QProcessEnvironment waylandEnvironment() const
    {
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("vornel-test"));
        return env;
    }
    QString westonLog() const { return m_weston ? errorsOf(m_weston) : QString(); }
    // The keyboard state this process reads from the compositor.
    bool readKeymap(platform::XkbGroupState &state) const
    {
        const QByteArray previous = qgetenv("WAYLAND_DISPLAY");
        qputenv("WAYLAND_DISPLAY", QFile::encodeName(runtime() + QStringLiteral("/vornel-test")));
        const bool read = platform::readWaylandGroupState(state);
        previous.isNull() ? qunsetenv("WAYLAND_DISPLAY") : qputenv("WAYLAND_DISPLAY", previous);
        return read;
    }

    QProcess *m_weston = nullptr;
};

bool waylandAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty() &&
           QFile::exists(QStringLiteral("/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so"));
}

// The first window of a Wayland client: its title and the size of its frame,
// as the client's protocol log (WAYLAND_DEBUG) tells them.
struct Toplevel {
    QString title;
    QSize frame;
};

std::optional<Toplevel> firstToplevel(const QString &log)
{
    static const QRegularExpression title(QStringLiteral(R"re(xdg_toplevel@\d+\.set_title\("([^"]*)"\))re"));
    static const QRegularExpression geometry(
        QStringLiteral(R"re(xdg_surface@\d+\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\))re"));
    const QRegularExpressionMatch t = title.match(log);
    QRegularExpressionMatchIterator g = geometry.globalMatch(log);
    if (!t.hasMatch() || !g.hasNext()) {
        return std::nullopt;
    }
    QRegularExpressionMatch last;
    while (g.hasNext()) {
        last = g.next();
    }
    return Toplevel{t.captured(1), QSize(last.captured(1).toInt(), last.captured(2).toInt())};
}

// A client has committed its first window's contents after the compositor configured it.
bool mapped(const QString &log)
{
    const qsizetype ack = log.indexOf(QStringLiteral(".ack_configure("));
    return ack >= 0 && log.indexOf(QStringLiteral(".commit()"), ack) >= 0;
}

} // namespace

// On a compositor without an input seat the program starts, maps its window
// inside the output (whose panel takes 32 pixels at the top) and serves later
// starts; the later start does not open a main window of its own.
TEST_F(WaylandSession, startsOnACompositorWithoutASeatAndFitsTheOutput)
{
    if (!waylandAvailable()) {
        GTEST_SKIP() << "weston or Qt's Wayland platform is not installed";
    }
    ASSERT_TRUE(startWeston()) << qPrintable(westonLog());
    platform::XkbGroupState keyboard;
    EXPECT_FALSE(readKeymap(keyboard)) << "a keyboard without a seat";
    QProcessEnvironment env = waylandEnvironment();
    env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    QProcess *first = start(program(), {}, env, QStringLiteral("first.log"));
    QString log;
    std::optional<Toplevel> window;
    ASSERT_TRUE(waitFor(
        [&] {
            log = logOf(QStringLiteral("first.log"));
            window = firstToplevel(log);
            return (window && instanceServes()) || first->state() == QProcess::NotRunning;
        },
        kStartMs));
    ASSERT_EQ(first->state(), QProcess::Running) << "exit code " << first->exitCode() << "\n"
                                                 << qPrintable(log.right(3000));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title, QStringLiteral("Vornel 1.5"));
    // The status bar is on the output, below weston's panel.
    EXPECT_LE(window->frame.height() + 32, 720) << window->frame.height();
    EXPECT_LE(window->frame.width(), 1280);

    QProcess *second = start(program(), {}, env, QStringLiteral("second.log"));
    QString secondLog;
    std::optional<Toplevel> box;
    ASSERT_TRUE(waitFor(
        [&] {
            secondLog = logOf(QStringLiteral("second.log"));
            box = firstToplevel(secondLog);
            return box.has_value() || second->state() == QProcess::NotRunning;
        },
        kStartMs))
        << qPrintable(secondLog.right(3000));
    // Nobody can close its message box without a seat; the box is its only window.
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title, QStringLiteral("Предупреждение"));
    EXPECT_EQ(first->state(), QProcess::Running);
}

namespace {

// An X server of the test's own, and what xdotool, xwininfo and xprop tell of it.
class XServer {
public:
    explicit XServer(const QString &size)
    {
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        // -displayfd 1: the server writes its display number to our end of its output.
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), size + QStringLiteral("x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        QByteArray number;
        waitFor(
            [&] {
                m_server.waitForReadyRead(50);
                number += m_server.readAllStandardOutput();
                return number.contains('\n') || m_server.state() == QProcess::NotRunning;
            },
            10000);
        if (number.trimmed().toInt() > 0 || number.trimmed() == "0") {
            m_display = u':' + QString::fromLatin1(number.trimmed());
        }
    }
    ~XServer()
    {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
    const QString &display() const { return m_display; }

    QString run(const QString &tool, const QStringList &arguments) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        p.setProcessEnvironment(env);
        p.start(tool, arguments);
        p.waitForFinished(10000);
        return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    }
    // The first window whose name matches, or empty.
    QString window(const QString &name, const QString &by = QStringLiteral("--name")) const
    {
        return run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), by, name})
            .section(u'\n', 0, 0);
    }
    // The client area of a window in screen coordinates.
    QRect geometry(const QString &window) const
    {
        const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
        auto value = [&](const char *key) {
            static const QRegularExpression any;
            const QRegularExpression re(QString::fromLatin1(key) + QStringLiteral(R"re(:\s+(-?\d+))re"));
            return re.match(info).captured(1).toInt();
        };
        return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height"));
    }
    // The window manager's frame around a window: left, right, top, bottom.
    QMargins frameExtents(const QString &window) const
    {
        const QString prop =
            run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")});
        static const QRegularExpression re(QStringLiteral(R"re(= (\d+), (\d+), (\d+), (\d+))re"));
        const QRegularExpressionMatch m = re.match(prop);
        return m.hasMatch() ? QMargins(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(2).toInt(),
                                       m.captured(4).toInt())
                            : QMargins();
    }

private:
    QProcess m_server;
    QString m_display;
};

} // namespace

// Nested in an X server, weston has a keyboard: the program reads its keymap,
// and a second start's message box is closed by a key and the start ends.
TEST_F(WaylandSession, aSecondStartHandsOverAndEndsWhenItsBoxIsClosed)
{
    if (!waylandAvailable() || !available(QStringLiteral("Xvfb")) || !available(QStringLiteral("xdotool"))) {
        GTEST_SKIP() << "weston, Qt's Wayland platform, Xvfb or xdotool is not installed";
    }
    XServer x(QStringLiteral("1280x800"));
    ASSERT_FALSE(x.display().isEmpty());
    ASSERT_TRUE(startWeston(x.display())) << qPrintable(westonLog());
    // The nested compositor's keyboard has the X server's layout, US English.
    platform::XkbGroupState keyboard;
    ASSERT_TRUE(readKeymap(keyboard));
    EXPECT_EQ(keyboard.groupNames, std::vector<std::string>{"English (US)"});
    QProcessEnvironment env = waylandEnvironment();
    env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    QProcess *first = start(program(), {}, env, QStringLiteral("first.log"));
    // Its window mapped, so that it cannot take the keyboard from the box below.
    ASSERT_TRUE(waitFor(
        [&] {
            return (mapped(logOf(QStringLiteral("first.log"))) && instanceServes()) ||
                   first->state() == QProcess::NotRunning;
        },
        kStartMs));
    ASSERT_EQ(first->state(), QProcess::Running) << qPrintable(logOf(QStringLiteral("first.log")).right(3000));
    QThread::msleep(300);

    QProcess *second = start(program(), {}, env, QStringLiteral("second.log"));
    QString westonWindow;
    ASSERT_TRUE(waitFor(
        [&] { return !(westonWindow = x.window(QStringLiteral("."), QStringLiteral("--class"))).isEmpty(); }, 10000))
        << qPrintable(x.display()) << qPrintable(westonLog());
    // Its box takes the keyboard when it maps; Enter presses its OK button.
    QString secondLog;
    std::optional<Toplevel> box;
    ASSERT_TRUE(waitFor(
        [&] {
            secondLog = logOf(QStringLiteral("second.log"));
            box = firstToplevel(secondLog);
            return (box.has_value() && mapped(secondLog)) || second->state() == QProcess::NotRunning;
        },
        kStartMs));
    ASSERT_TRUE(box) << "the second start ended before it showed its box";
    EXPECT_EQ(box->title, QStringLiteral("Предупреждение"));
    QThread::msleep(500);
    for (int tries = 0; tries < 10 && second->state() == QProcess::Running; ++tries) {
        x.run(QStringLiteral("xdotool"),
              {QStringLiteral("mousemove"), QStringLiteral("--window"), westonWindow, QStringLiteral("100"),
               QStringLiteral("100"), QStringLiteral("key"), QStringLiteral("Return")});
        second->waitForFinished(1000);
    }
    ASSERT_EQ(second->state(), QProcess::NotRunning);
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    ASSERT_EQ(first->state(), QProcess::Running);

    // The keyboard is back with the main window: Ctrl+Q ends the program,
    // which writes its settings and ends for good.
    for (int tries = 0; tries < 10 && first->state() == QProcess::Running; ++tries) {
        x.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+q")});
        first->waitForFinished(1000);
    }
    ASSERT_EQ(first->state(), QProcess::NotRunning);
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_TRUE(QFile::exists(settingsFile()));
    EXPECT_FALSE(instanceServes());
}

// At 1920 by 1080 under a window manager, the window opens centred with its
// real frame, inside the screen, also where it was first put partly off it; a later start brings the minimised window
// back to the front and ends when its box is closed.
TEST_F(Session, underAnXServerAt1920TheWindowIsCentredAndALaterStartBringsItBack)
{
    if (!available(QStringLiteral("Xvfb")) || !available(QStringLiteral("xdotool")) ||
        !available(QStringLiteral("xwininfo")) || !available(QStringLiteral("openbox"))) {
        GTEST_SKIP() << "Xvfb, xdotool, xwininfo or openbox is not installed";
    }
    XServer x(QStringLiteral("1920x1080"));
    ASSERT_FALSE(x.display().isEmpty());
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("DISPLAY"), x.display());
    start(QStringLiteral("openbox"), {}, env);
    QThread::sleep(1);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess *first = start(program(), {}, env);
    QString window;
    ASSERT_TRUE(waitFor([&] { return !(window = x.window(QStringLiteral("^Vornel"))).isEmpty() && instanceServes(); },
                        kStartMs))
        << qPrintable(errorsOf(first).right(3000));
    // A window manager that puts it partly off the screen as it maps it.
    x.run(QStringLiteral("xdotool"),
          {QStringLiteral("windowmove"), window, QStringLiteral("1500"), QStringLiteral("900")});
    // The window manager frames it, and the program centres it with that frame.
    QRect outer;
    QMargins frame;
    waitFor(
        [&] {
            QThread::msleep(300);
            frame = x.frameExtents(window);
            const QRect now = x.geometry(window).marginsAdded(frame);
            const bool settled = !frame.isNull() && now == outer && now.width() > 0;
            outer = now;
            return settled;
        },
        10000);
    EXPECT_FALSE(frame.isNull());
    EXPECT_TRUE(QRect(0, 0, 1920, 1080).contains(outer))
        << outer.x() << ',' << outer.y() << ' ' << outer.width() << 'x' << outer.height();
    EXPECT_LE(std::abs(outer.center().x() - QRect(0, 0, 1920, 1080).center().x()), 1) << outer.x();
    EXPECT_LE(std::abs(outer.center().y() - QRect(0, 0, 1920, 1080).center().y()), 1) << outer.y();

    x.run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QStringLiteral("--sync"), window});
    QProcess *second = start(program(), {}, env);
    QString box;
    ASSERT_TRUE(waitFor([&] { return !(box = x.window(QStringLiteral("^Предупреждение$"))).isEmpty(); }, kStartMs));
    EXPECT_TRUE(
        x.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}).contains(QStringLiteral("IsViewable")));
    for (int tries = 0; tries < 10 && second->state() == QProcess::Running; ++tries) {
        x.run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), box,
                                          QStringLiteral("key"), QStringLiteral("Return")});
        second->waitForFinished(1000);
    }
    ASSERT_EQ(second->state(), QProcess::NotRunning);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
}
