// Tests of the hand-over between a later start and the running instance: the
// activation token travels with the request.
#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

class HandOver : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_running = std::make_unique<app::previnst::SingleInstance>(names());
        ASSERT_TRUE(m_running->listen());
        QObject::connect(m_running.get(), &app::previnst::SingleInstance::activationRequested,
                         [this](const QString &token) { m_tokens.push_back(token); });
    }

    app::previnst::InstanceNames names() const
    {
        return {m_folder.filePath(QStringLiteral("Vnl.lock")), m_folder.filePath(QStringLiteral("Vnl.socket"))};
    }

    // Sends a raw request line; the answer, or nothing when none came.
    std::optional<QByteArray> send(const QByteArray &line)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(names().serverName);
        std::copy(path.begin(), path.end(), address.sun_path);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
            ::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL) != line.size()) {
            ::close(fd);
            return std::nullopt;
        }
        QByteArray answer;
        bool closed = false;
        const QDeadlineTimer deadline(3000);
        while (!closed && !answer.contains('\n') && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            pollfd wait{fd, POLLIN, 0};
            if (::poll(&wait, 1, 10) == 1) {
                char buffer[64];
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                closed = n <= 0;
                answer.append(buffer, n > 0 ? n : 0);
            }
        }
        ::close(fd);
        QCoreApplication::processEvents();
        return answer.isEmpty() ? std::nullopt : std::optional<QByteArray>(answer);
    }

    QTemporaryDir m_folder;
    std::unique_ptr<app::previnst::SingleInstance> m_running;
    std::vector<QString> m_tokens;
};

TEST_F(HandOver, theRequestCarriesAnActivationTokenOrNone)
{
    const struct {
        QByteArray line;
        std::optional<QString> token; // none: the request is refused
    } cases[] = {
        {"activate\n", QString()},
        {"activate kwin-5f3a2c_TIME123\n", QStringLiteral("kwin-5f3a2c_TIME123")},
        {"activate gnome-shell/Vornel/4021-0-host_TIME59\n", QStringLiteral("gnome-shell/Vornel/4021-0-host_TIME59")},
        {"activate a b\n", std::nullopt},
        {"activate \n", std::nullopt},
        {"activate\ttoken\n", std::nullopt},
        {"activate " + QByteArray(201, 'x') + "\n", std::nullopt},
        {"activatex\n", std::nullopt},
        {"activate tok\x01"
         "en\n",
         std::nullopt},
    };
    for (const auto &c : cases) {
        m_tokens.clear();
        const std::optional<QByteArray> answer = send(c.line);
        if (c.token) {
            EXPECT_EQ(answer, QByteArray("ok\n")) << c.line.constData();
            EXPECT_EQ(m_tokens, std::vector<QString>{*c.token}) << c.line.constData();
        } else {
            EXPECT_EQ(answer, std::nullopt) << c.line.constData();
            EXPECT_TRUE(m_tokens.empty()) << c.line.constData();
        }
    }
}

TEST_F(HandOver, aLaterStartHandsOverTheTokenItWasStartedWith)
{
    const struct {
        QByteArray token;
        QString received;
    } cases[] = {
        {"wayland-token-1", QStringLiteral("wayland-token-1")},
        {{}, QString()},
        // One that could not be a token is left out; the request still goes.
        {"two words", QString()},
    };
    for (const auto &c : cases) {
        m_tokens.clear();
        app::previnst::SingleInstance later(names());
        ASSERT_TRUE(later.PreviousInstance());
        bool confirmed = false;
        std::thread asking([&] { confirmed = later.askToActivate(c.token, 3000); });
        const QDeadlineTimer deadline(4000);
        while (m_tokens.empty() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        asking.join();
        EXPECT_TRUE(confirmed) << c.token.constData();
        EXPECT_EQ(m_tokens, std::vector<QString>{c.received}) << c.token.constData();
    }
    // Without a token of its own, the one it was started with goes.
    m_tokens.clear();
    qputenv("XDG_ACTIVATION_TOKEN", "from-the-launcher");
    app::previnst::SingleInstance later(names());
    std::thread asking([&] { later.askToActivate(3000); });
    const QDeadlineTimer deadline(4000);
    while (m_tokens.empty() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    asking.join();
    qunsetenv("XDG_ACTIVATION_TOKEN");
    EXPECT_EQ(m_tokens, std::vector<QString>{QStringLiteral("from-the-launcher")});
}

} // namespace
