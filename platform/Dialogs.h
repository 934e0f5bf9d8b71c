// Message boxes, the standard error box, modal showing and the shell, behind seams.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QWidget;
class QDialog;
class QMessageBox;

// Seams for everything that waits on the user or leaves the program: message
// boxes, the standard error box, modal showing and the shell. Tests replace
// the handlers with recorders that answer at once.
namespace platform {

enum class MessageIcon { None, Information, Warning, Error, Question };

struct MessageRequest {
    QWidget *parent = nullptr;
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::None;
};

using MessageHandler = std::function<void(const MessageRequest &)>;
using ModalHandler = std::function<int(QDialog *)>;
using ShellHandler = std::function<bool(const QString &target)>;

// While a window of the program that stays on top is shown, a message box or
// a modal window opened under it would block the program unseen. Alive, this
// gives the window the same hint (and then the window manager stacks it above,
// as the newest of that layer); at its end the window has its own flags again.
class AboveStayOnTop {
public:
    explicit AboveStayOnTop(QWidget *window);
    ~AboveStayOnTop();
    AboveStayOnTop(const AboveStayOnTop &) = delete;
    AboveStayOnTop &operator=(const AboveStayOnTop &) = delete;

    // Whether a window other than this one that stays on top is shown.
    static bool stayOnTopWindowShown(const QWidget *except);

private:
    QWidget *m_window;
    bool m_added = false;
};

// A message box with one OK button.
void showMessage(QWidget *parent, const QString &text, const QString &caption, MessageIcon icon);

// The box showMessage shows: CR LF breaks a line, and a line that fits the screen is not wrapped.
std::unique_ptr<QMessageBox> createMessageBox(const MessageRequest &request);

// The application's title, used as the caption of the standard error box.
QString applicationTitle();
void setApplicationTitle(const QString &title);

// The standard error box: the message with a full stop added when its last
// character's code is above that of '.', the application's title, the error icon.
QString errorBoxText(const QString &message);
void showErrorBox(const QString &message);

// Shows a dialog modally and returns its result.
int execModal(QDialog *dialog);

// Shows a modeless window, or brings it to the front when it is shown already.
void showInFront(QWidget *window);

// Opens a document, folder, web address or mail link with the desktop's handler.
bool shellOpen(const QString &target);

// The address shellOpen hands to the desktop: a bare file name is a file of the current folder.
QUrl shellUrl(const QString &target);

// Replace the handlers; an empty function restores the real one. Each returns the previous handler.
MessageHandler setMessageHandler(MessageHandler handler);
ModalHandler setModalHandler(ModalHandler handler);
ShellHandler setShellHandler(ShellHandler handler);

} // namespace platform
