// Stands in for the program on a real X server in the stacking tests:
//   vornel_stacking_helper PROGRAM_FOLDER
// Builds the program's windows as the program does, opens the birthday window
// (which stays on top) over the main window, then each message box and modal
// window in turn, and prints for each "<name> above" or "<name> below": where
// the X server stacks it against the birthday window.
#include "app/MainWindow.h"
#include "app/ProgramBody.h"
#include "numerology/BirthdayWindow.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <X11/Xlib.h>
#include <cstdio>
#include <functional>

namespace {

void say(const QString &line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// The child of the root window that holds a window: the window manager's frame, or the window itself.
Window topOf(Display *display, Window w)
{
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, w, &root, &parent, &children, &count)) {
            return w;
        }
        if (children) {
            XFree(children);
        }
        if (parent == root || parent == 0) {
            return w;
        }
        w = parent;
    }
}

// Whether a is shown and stacked above b.
bool above(Display *display, Window a, Window b)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, a, &attributes) || attributes.map_state != IsViewable) {
        return false;
    }
    const Window ta = topOf(display, a);
    const Window tb = topOf(display, b);
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    int ia = -1;
    int ib = -1;
    for (unsigned int i = 0; i < count; ++i) { // bottom to top
        ia = children[i] == ta ? int(i) : ia;
        ib = children[i] == tb ? int(i) : ib;
    }
    if (children) {
        XFree(children);
    }
    return ia >= 0 && ib >= 0 && ia > ib;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        return 2;
    }
    QApplication app(argc, argv);
    QDir::setCurrent(QString::fromLocal8Bit(argv[1])); // letters.dll is looked for here
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        return 3;
    }
    TForm1 form1;
    app::ProgramBody::CreateSecondaryWindows(form1, QString(), QDir::currentPath());
    form1.show();
    if (!QTest::qWaitForWindowExposed(&form1)) {
        return 4;
    }
    form1.selectNode(form1.catalogue().FindNodeByText(QByteArray("\xc0\xed\xed\xe0"))); // Анна
    form1.ToolButton24Click();
    TForm2 *birthday = form1.secondaryWindows().form2;
    if (!birthday || !QTest::qWaitForWindowExposed(birthday)) {
        return 4;
    }
    QTest::qWait(300);

    const struct {
        const char *name;
        std::function<void()> open;
    } cases[] = {
        {"message",
         [&] {
             form1.RadioButton1->setChecked(true);
             form1.Edit1->setText(QStringLiteral("Федор"));
             form1.Button1Click();
         }},
        {"letters", [&] { form1.ToolButton27Click(); }},
        {"statistics", [&] { form1.StatusBar1DblClick(); }},
        {"settings", [&] { form1.N27Click(); }},
        {"about", [&] { form1.N12Click(); }},
    };
    for (const auto &c : cases) {
        bool answered = false;
        const QString name = QString::fromLatin1(c.name);
        QElapsedTimer waited;
        waited.start();
        // Runs inside the modal window's own loop until the window is seen above, or for 5 s.
        std::function<void()> look = [&] {
            QWidget *modal = QApplication::activeModalWidget();
            const bool seen = modal && above(display, modal->winId(), birthday->winId());
            if (!seen && waited.elapsed() < 5000) {
                QTimer::singleShot(50, look);
                return;
            }
            say(name + (seen ? QStringLiteral(" above") : QStringLiteral(" below")));
            answered = true;
            if (auto *dialog = qobject_cast<QDialog *>(modal)) {
                dialog->reject();
            } else if (modal) {
                modal->close();
            }
        };
        QTimer::singleShot(0, look);
        c.open();
        if (!answered) {
            say(name + QStringLiteral(" not shown"));
        }
    }
    XCloseDisplay(display);
    return 0;
}
