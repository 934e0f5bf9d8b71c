// The text view of the main window under the mouse: no text drag out of the
// read-only text, and no press left "down" when its release went elsewhere.
#include "app/MainWindow.h"
#include "tests/TestSupport.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QDrag>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The main window with a long document in its text view.
class TextViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(735, 400);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.selectNode(testing_support::node(form.catalogue(), QStringLiteral("Анна")));
        view = form.RichEdit1;
        ASSERT_GT(view->document()->characterCount(), 500);
        view->setFocus();
    }

    QWidget *viewport() const { return view->viewport(); }
    // The point of a character of the text, on screen.
    QPoint pointOf(int position) const
    {
        QTextCursor c(view->document());
        c.setPosition(position);
        return view->cursorRect(c).center();
    }
    void select(int from, int to)
    {
        QTextCursor c(view->document());
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        view->setTextCursor(c);
    }
    // Any drag the view starts is noted and cancelled, so that the test goes on.
    void watchForDrags()
    {
        auto *watch = new QTimer(view);
        QObject::connect(watch, &QTimer::timeout, view, [this] {
            if (view->findChild<QDrag *>() || viewport()->findChild<QDrag *>()) {
                dragged = true;
                QDrag::cancel();
            }
        });
        watch->start(5);
    }

    TForm1 form;
    QPlainTextEdit *view = nullptr;
    bool dragged = false;
};

} // namespace

// A press inside the selection and a move: a new selection from the press,
// never a drag of the old one.
TEST_F(TextViewTest, aPressInsideTheSelectionSelectsAnewInsteadOfDragging)
{
    select(0, 40);
    watchForDrags();
    const QPoint from = pointOf(20);
    const QPoint to = pointOf(120);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 10; ++step) {
        QTest::mouseMove(viewport(), from + (to - from) * step / 10);
        QTest::qWait(10);
    }
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, to);
    EXPECT_FALSE(dragged);
    const QTextCursor c = view->textCursor();
    EXPECT_EQ(c.anchor(), view->cursorForPosition(from).position());
    EXPECT_EQ(c.position(), view->cursorForPosition(to).position());
}

// The left button held past the bottom of the view (the view scrolls on),
// then a right click: its context menu takes the pointer and the left
// button's release. Once the menu is gone the view must not go on selecting
// and scrolling toward the pointer as if the left button were still down.
TEST_F(TextViewTest, aContextMenuOpenedDuringASelectionEndsIt)
{
    watchForDrags();
    const QPoint from = pointOf(10);
    const QPoint below(from.x(), viewport()->height() + 30);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport(), from + QPoint(0, 20));
    QTest::mouseMove(viewport(), below); // the view's autoscroll starts
    QTest::qWait(150);
    // As the platform sends it for a press of the right button.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, below, viewport()->mapToGlobal(below));
    QCoreApplication::sendEvent(viewport(), &menuEvent);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::mouseRelease(menu, Qt::LeftButton, {}, QPoint(-5, -5));
    menu->close();

    // No button is down now: the pointer rests over the text.
    QCursor::setPos(viewport()->mapToGlobal(pointOf(30)));
    const QTextCursor before = view->textCursor();
    const int scrolled = view->verticalScrollBar()->value();
    QTest::qWait(500); // five turns of the autoscroll
    EXPECT_EQ(view->textCursor().position(), before.position());
    EXPECT_EQ(view->textCursor().anchor(), before.anchor());
    EXPECT_EQ(view->verticalScrollBar()->value(), scrolled);
    EXPECT_FALSE(dragged);

    // And the next press inside that selection starts no drag either.
    const QPoint inside = pointOf((before.anchor() + before.position()) / 2);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, inside);
    QTest::mouseMove(viewport(), inside + QPoint(0, 40));
    QTest::qWait(50);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, inside + QPoint(0, 40));
    EXPECT_FALSE(dragged);
}

// Each way the release of a press can go elsewhere ends the press: the view
// stops selecting and scrolling toward the pointer. While the button is
// really down, it goes on.
TEST_F(TextViewTest, aPressEndsWhereverItsReleaseWent)
{
    struct Case {
        const char *what;
        std::function<void(const QPoint &at)> happen;
        bool ended;
    };
    const Case cases[] = {
        {"nothing: the button is still down", [](const QPoint &) {}, false},
        {"the right button's press",
         [this](const QPoint &at) { QTest::mousePress(viewport(), Qt::RightButton, Qt::NoModifier, at); }, true},
        {"the menu key's context menu",
         [this](const QPoint &at) {
             QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at));
             QCoreApplication::sendEvent(viewport(), &menuEvent);
             if (QWidget *popup = QApplication::activePopupWidget()) {
                 popup->close();
             }
         },
         true},
        {"the focus gone to another window",
         [this](const QPoint &) {
             QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
             QCoreApplication::sendEvent(view, &focusOut);
         },
         true},
        {"the window no longer active",
         [this](const QPoint &) {
             QEvent deactivate(QEvent::WindowDeactivate);
             QCoreApplication::sendEvent(view, &deactivate);
         },
         true},
        {"the release gone to another window",
         [](const QPoint &) {
             QWidget other;
             other.resize(100, 100);
             other.show();
             QTest::mouseRelease(&other, Qt::LeftButton, {}, QPoint(5, 5));
         },
         true},
        {"the pointer taken by another window",
         [this](const QPoint &) {
             QEvent ungrab(QEvent::UngrabMouse);
             QCoreApplication::sendEvent(viewport(), &ungrab);
         },
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        view->verticalScrollBar()->setValue(0);
        select(0, 0);
        const QPoint from = pointOf(10);
        const QPoint below(from.x(), viewport()->height() + 30);
        QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport(), from + QPoint(0, 20));
        QTest::mouseMove(viewport(), below); // the view's autoscroll starts
        QCursor::setPos(viewport()->mapToGlobal(below));
        c.happen(below);
        QTest::qWait(150); // a turn of the autoscroll may come before the view sees that the button is up
        const int scrolled = view->verticalScrollBar()->value();
        QTest::qWait(400); // four more
        if (c.ended) {
            EXPECT_EQ(view->verticalScrollBar()->value(), scrolled);
        } else {
            EXPECT_GT(view->verticalScrollBar()->value(), scrolled);
        }
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, below);
    }
}
