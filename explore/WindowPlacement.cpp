// How the explore windows sit beside the main window and answer Escape.
#include "explore/WindowPlacement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace explore {
namespace {

// A drop-down closes itself on Escape while the key is checked for shortcuts,
// and leaves the key unaccepted, so a window-wide Escape would fire next, in
// the same delivery of the key. The application sees the check first, while
// the drop-down is still open, and remembers it for that key stroke: until
// its release, or a check of another Escape.
class EscapeWatch : public QObject {
public:
    static EscapeWatch *instance()
    {
        static QPointer<EscapeWatch> watch;
        if (!watch) {
            watch = new EscapeWatch(qApp);
            qApp->installEventFilter(watch);
        }
        return watch;
    }

    bool escapeClosedADropDown() const { return m_dropDown; }

    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyRelease) {
            return false;
        }
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Escape) {
            return false;
        }
        if (type == QEvent::KeyRelease) {
            m_dropDown = false;
        } else if (QApplication::activePopupWidget()) {
            m_dropDown = true;
            m_stroke = key->timestamp();
        } else if (key->timestamp() != m_stroke) {
            m_dropDown = false;
        }
        return false;
    }

private:
    using QObject::QObject;
    bool m_dropDown = false;
    quint64 m_stroke = 0;
};

constexpr int kStep = 32; // how much lower each further window opens
constexpr int kGap = 4;   // between the main window's frame and the window's

} // namespace

void closeOnEscape(QWidget *window)
{
    EscapeWatch *watch = EscapeWatch::instance();
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, [window, watch] {
        if (!watch->escapeClosedADropDown()) {
            window->close(); // closing only hides
        }
    });
}

void ownBy(QWidget *window, QWidget *owner)
{
    // X11 names an owner only for dialog and tool windows; a plain window
    // would stay a stranger that a click in the main window covers.
    if (window->windowType() != Qt::Dialog) {
        window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    }
    window->winId();
    if (QWindow *handle = window->windowHandle()) {
        handle->setTransientParent(owner->window()->windowHandle());
    }
}

QPoint placeBeside(QSize frame, const QRect &owner, const QRect &screen, int nth)
{
    const int down = nth * kStep;
    const int maxTop = std::max(screen.top(), screen.bottom() + 1 - frame.height());
    const int top = std::clamp(owner.top() + down, screen.top(), maxTop);
    const int right = owner.right() + 1 + kGap;
    if (right + frame.width() <= screen.right() + 1) {
        return {right, top};
    }
    const int left = owner.left() - kGap - frame.width();
    if (left >= screen.left()) {
        return {left, top};
    }
    // No room beside it: over the owner's right part, where its text is, not its middle.
    const int maxLeft = std::max(screen.left(), screen.right() + 1 - frame.width());
    const int x = std::clamp(owner.right() + 1 - frame.width() - down, screen.left(), maxLeft);
    const int y = std::clamp(owner.top() + owner.height() / 8 + down, screen.top(), maxTop);
    return {x, y};
}

} // namespace explore
