// Message boxes, the standard error box, modal showing and the shell, behind seams.
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>
#include <algorithm>

namespace platform {
namespace {

QString g_title = QStringLiteral("Vornel");
MessageHandler g_message;
ModalHandler g_modal;
ShellHandler g_shell;

QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

AboveStayOnTop::AboveStayOnTop(QWidget *window) : m_window(window)
{
    if (window && !window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && stayOnTopWindowShown(window)) {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        m_added = true;
    }
}

AboveStayOnTop::~AboveStayOnTop()
{
    if (m_added) {
        const bool shown = m_window->isVisible();
        m_window->setWindowFlag(Qt::WindowStaysOnTopHint, false); // hides the window
        if (shown) {
            m_window->show();
        }
    }
}

bool AboveStayOnTop::stayOnTopWindowShown(const QWidget *except)
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [except](const QWidget *w) {
        return w != except && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

void showMessage(QWidget *parent, const QString &text, const QString &caption, MessageIcon icon)
{
    if (g_message) {
        g_message({parent, text, caption, icon});
        return;
    }
    createMessageBox({parent, text, caption, icon})->exec();
}

std::unique_ptr<QMessageBox> createMessageBox(const MessageRequest &request)
{
    // Texts break their lines with CR LF; the box shows each line once, unwrapped when it fits.
    QString text = request.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    auto box =
        std::make_unique<QMessageBox>(toQt(request.icon), request.caption, text, QMessageBox::Ok, request.parent);
    box->setTextFormat(Qt::PlainText);
    if (AboveStayOnTop::stayOnTopWindowShown(box.get())) {
        box->setWindowFlag(Qt::WindowStaysOnTopHint, true); // a box lives no longer than it is shown
    }
    if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        int longest = 0;
        for (const QString &line : text.split(u'\n')) {
            longest = std::max(longest, label->fontMetrics().horizontalAdvance(line));
        }
        const QScreen *screen = request.parent ? request.parent->screen() : QGuiApplication::primaryScreen();
        const int limit = screen ? screen->availableGeometry().width() * 3 / 4 : 800;
        // The box's own rule wraps at about 500 pixels, which tears two long lines into four ragged ones.
        label->setMinimumWidth(std::min(longest + 2, limit));
    }
    return box;
}

QString applicationTitle()
{
    return g_title;
}

void setApplicationTitle(const QString &title)
{
    g_title = title;
}

QString errorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + u'.';
    }
    return message;
}

void showErrorBox(const QString &message)
{
    showMessage(QApplication::activeWindow(), errorBoxText(message), applicationTitle(), MessageIcon::Error);
}

int execModal(QDialog *dialog)
{
    const AboveStayOnTop above(dialog);
    if (g_modal) {
        return g_modal(dialog);
    }
    return dialog->exec();
}

void showInFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

bool shellOpen(const QString &target)
{
    if (g_shell) {
        return g_shell(target);
    }
    return QDesktopServices::openUrl(shellUrl(target));
}

QUrl shellUrl(const QString &target)
{
    return QUrl::fromUserInput(target, QDir::currentPath(), QUrl::AssumeLocalFile);
}

MessageHandler setMessageHandler(MessageHandler handler)
{
    return std::exchange(g_message, std::move(handler));
}

ModalHandler setModalHandler(ModalHandler handler)
{
    return std::exchange(g_modal, std::move(handler));
}

ShellHandler setShellHandler(ShellHandler handler)
{
    return std::exchange(g_shell, std::move(handler));
}

} // namespace platform
