// Tests that keys stay in their window.
#include "app/MainWindow.h"
#include "platform/Desktop.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using testing_support::node;

namespace {

// The main window beside another top-level window, as the name-number or
// birthday window stands beside it.
class KeyRouting : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        auto *layout = new QVBoxLayout(&other);
        edit = new QLineEdit;
        layout->addWidget(edit);
        other.setWindowTitle(QStringLiteral("Анна"));
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    }

    void activate(QWidget *window, QWidget *focus)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        focus->setFocus();
    }

    TForm1 form;
    QWidget other;
    QLineEdit *edit = nullptr;
};

} // namespace

TEST_F(KeyRouting, mainWindowShortcutsStayInTheMainWindow)
{
    form.selectNode(node(form.catalogue(), QStringLiteral("Анна")));
    const struct {
        QAction *item;
        QKeySequence key;
    } items[] = {
        {form.N29, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {form.N26, QKeySequence(Qt::Key_F1)},
        {form.N4, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {form.N15, QKeySequence(Qt::CTRL | Qt::Key_F)},
        {form.N8, QKeySequence(Qt::Key_F2)},
        {form.N35, QKeySequence(Qt::CTRL | Qt::Key_H)},
    };
    activate(&other, edit);
    for (const auto &i : items) {
        QSignalSpy spy(i.item, &QAction::triggered);
        QTest::keySequence(edit, i.key);
        EXPECT_EQ(spy.count(), 0) << i.key.toString().toStdString();
    }
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vornel - Анна"));

    // The same key in the main window runs its command: Ctrl+H goes to the letter group.
    activate(&form, form.RichEdit1);
    QSignalSpy home(form.N35, &QAction::triggered);
    QTest::keySequence(form.RichEdit1, QKeySequence(Qt::CTRL | Qt::Key_H));
    EXPECT_EQ(home.count(), 1);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vornel 1.5"));
}

TEST_F(KeyRouting, altInAnotherWindowDoesNotOpenTheMainMenu)
{
    activate(&other, edit);
    QTest::keyClick(edit, Qt::Key_Alt);
    // Alt+Ф, the access key of "&Файл".
    QTest::sendKeyEvent(QTest::Press, edit, Qt::Key(0x0424), QStringLiteral("ф"), Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, edit, Qt::Key(0x0424), QStringLiteral("ф"), Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(form.menuBar()->activeAction(), nullptr);
    EXPECT_FALSE(form.N1->isVisible());

    // In the main window the same key opens its menu.
    activate(&form, form.RichEdit1);
    QTest::sendKeyEvent(QTest::Press, form.RichEdit1, Qt::Key(0x0424), QStringLiteral("ф"), Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, form.RichEdit1, Qt::Key(0x0424), QStringLiteral("ф"), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return form.N1->isVisible(); }, 1000));
    form.N1->close();
}
