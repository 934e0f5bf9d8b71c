// Message boxes, the standard error box, modal showing and the shell, behind seams.
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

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

void showMessage(QWidget *parent, const QString &text, const QString &caption, MessageIcon icon)
{
    if (g_message) {
        g_message({parent, text, caption, icon});
        return;
    }
    QMessageBox box(toQt(icon), caption, text, QMessageBox::Ok, parent);
    box.exec();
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
    if (g_modal) {
        return g_modal(dialog);
    }
    return dialog->exec();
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
