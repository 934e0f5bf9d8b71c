// Tests that keys stay in their window.
#include "app/MainWindow.h"
#include "numerology/BirthdayWindow.h"
#include "numerology/LetterWindow.h"
#include "numerology/NameNumberWindow.h"
#include "platform/Desktop.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::node;

namespace {

// The main window with its name-number, birthday and letter windows, owned
// by it as the program creates them.
class KeyRouting : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.selectNode(node(form.catalogue(), QStringLiteral("Анна")));
    }

    void activate(QWidget *window)
    {
        window->show();
        window->raise();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Where the key lands in a window: its focused control, or the window itself.
    static QWidget *target(QWidget *window)
    {
        QWidget *focus = window->focusWidget();
        return focus ? focus : window;
    }

    static void altKey(QWidget *w, Qt::Key key, const QString &text)
    {
        QTest::sendKeyEvent(QTest::Press, w, key, text, Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, w, key, text, Qt::AltModifier);
    }

    TForm1 form;
    TForm5 *form5 = new TForm5(&form);
    TForm2 *form2 = new TForm2(&form);
    TLetterBox *letterBox = new TLetterBox(form.RichEdit1->font(), QString(), &form);
};

} // namespace

TEST_F(KeyRouting, mainWindowShortcutsAndMenuKeysStayOutOfTheOtherWindows)
{
    const struct {
        QAction *item;
        QKeySequence key;
    } items[] = {
        {form.N29, QKeySequence(Qt::CTRL | Qt::Key_P)}, {form.N4, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {form.N15, QKeySequence(Qt::CTRL | Qt::Key_F)}, {form.N8, QKeySequence(Qt::Key_F2)},
        {form.N35, QKeySequence(Qt::CTRL | Qt::Key_H)}, {form.N6, QKeySequence(Qt::CTRL | Qt::Key_D)},
        {form.N27, QKeySequence(Qt::CTRL | Qt::Key_O)}, {form.N16, QKeySequence(Qt::CTRL | Qt::Key_A)},
        {form.N26, QKeySequence(Qt::Key_F1)},
    };
    const struct {
        const char *name;
        QWidget *window;
    } windows[] = {{"TForm5", form5}, {"TForm2", form2}, {"TLetterBox", letterBox}};
    for (const auto &w : windows) {
        activate(w.window);
        for (const auto &i : items) {
            // F1 is the letter window's own help key.
            if (w.window == letterBox && i.key == QKeySequence(Qt::Key_F1)) {
                continue;
            }
            QSignalSpy spy(i.item, &QAction::triggered);
            QTest::keySequence(target(w.window), i.key);
            EXPECT_EQ(spy.count(), 0) << w.name << " " << i.key.toString().toStdString();
        }
        // Alt+Ф, the access key of "&Файл", opens no menu of the main window.
        altKey(target(w.window), Qt::Key(0x0424), QStringLiteral("ф"));
        EXPECT_FALSE(form.N1->isVisible()) << w.name;
        EXPECT_EQ(form.menuBar()->activeAction(), nullptr) << w.name;
        EXPECT_TRUE(w.window->isVisible()) << w.name;
        w.window->hide();
    }
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vornel - Анна"));
    EXPECT_TRUE(form.isVisible());
}

TEST_F(KeyRouting, inTheMainWindowTheKeysWorkWhileAnotherWindowIsOpen)
{
    activate(form5);
    activate(&form);
    form.RichEdit1->setFocus();
    QSignalSpy home(form.N35, &QAction::triggered);
    QTest::keySequence(form.RichEdit1, QKeySequence(Qt::CTRL | Qt::Key_H));
    EXPECT_EQ(home.count(), 1);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vornel 1.5"));

    altKey(form.RichEdit1, Qt::Key(0x0424), QStringLiteral("ф"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return form.N1->isVisible(); }, 1000));
    form.N1->close();
}
