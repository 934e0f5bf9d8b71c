// Tests of the search bar and the name search.
#include "search/SearchBar.h"

#include "app/CatalogueView.h"
#include "app/MainWindow.h"
#include "numerology/NameNumberWindow.h"
#include "tests/NumerologySupport.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QWindow>
#include <gtest/gtest.h>

using platform::MessageIcon;
using testing_support::maleGroup;
using testing_support::node;

namespace {

const QColor kGreen(192, 220, 192);
const QColor kEmpty(212, 208, 200);
const QColor kRed(255, 0, 0);

const QString kForbidden = QStringLiteral("Не следует пытаться вводить недопустимые символы в строку поиска");
const QString kNoLongNames = QStringLiteral("В этой программе нет таких длинных имен!");
const QString kNoLongWords = QStringLiteral("Нету здесь таких длинных слов!");
const QString kFillIn = QStringLiteral("Вам необходимо заполнить поле ввода!");

// Types text key by key, Cyrillic included.
void type(QWidget *w, const QString &text)
{
    for (QChar ch : text) {
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_A, QString(ch), Qt::NoModifier);
    }
}

class SearchBar : public ::testing::Test {
protected:
    QColor fieldColor() const { return f.Edit1->palette().color(QPalette::Base); }
    QString selected() const { return f.selectedNode() ? f.selectedNode()->displayText() : QString(); }
    void expectMessage(int i, const QString &text, const QString &caption, MessageIcon icon)
    {
        ASSERT_GT(rec.messages().size(), i);
        EXPECT_EQ(rec.messages()[i].text, text);
        EXPECT_EQ(rec.messages()[i].caption, caption);
        EXPECT_EQ(rec.messages()[i].icon, icon);
    }

    TForm1 f;
    testing_support::MessageRecorder rec;
};

} // namespace

TEST_F(SearchBar, hasTheDesignedControls)
{
    EXPECT_TRUE(f.ToolBar2->isHidden());
    EXPECT_FALSE(f.N15->isChecked());
    EXPECT_EQ(f.N15->text(), QStringLiteral("&Поиск"));
    EXPECT_EQ(f.N15->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_EQ(f.ToolBar2->height(), 27);
    EXPECT_EQ(f.Edit1->maxLength(), 35);
    EXPECT_EQ(f.Edit1->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(f.Edit1->font().pixelSize(), 13);
    EXPECT_EQ(f.Button1->text(), QStringLiteral("Найти"));
    EXPECT_TRUE(f.Button1->toolTip().isEmpty());
    EXPECT_TRUE(f.RadioButton1->isChecked());
    EXPECT_EQ(f.RadioButton1->toolTip(),
              QStringLiteral("Задействуйте эту опцию, чтобы\r\nначать поиск имени в списке"));
    EXPECT_EQ(f.RadioButton2->toolTip(),
              QStringLiteral("Задействуйте эту опцию, чтобы\r\nначать поиск слова по документу"));
    EXPECT_TRUE(f.Edit1->text().isEmpty());
}

TEST_F(SearchBar, n15TogglesTheBarAndShowsTheCatalogueInNameMode)
{
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.N6Click(); // catalogue hidden
    ASSERT_TRUE(f.TreeView1->isHidden());
    QTest::keyClick(&f, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(f.N15->isChecked());
    EXPECT_TRUE(f.ToolBar2->isVisible());
    EXPECT_FALSE(f.TreeView1->isHidden());
    EXPECT_TRUE(f.Edit1->hasFocus());
    f.N15Click();
    EXPECT_FALSE(f.N15->isChecked());
    EXPECT_TRUE(f.ToolBar2->isHidden());

    // In document mode the catalogue stays hidden.
    f.N6Click();
    f.RadioButton2->setChecked(true);
    f.N15Click();
    EXPECT_TRUE(f.ToolBar2->isVisible());
    EXPECT_TRUE(f.TreeView1->isHidden());
}

TEST_F(SearchBar, typedForbiddenCharactersClearTheFieldWithAWarning)
{
    const QString typed[] = {QStringLiteral("q"), QStringLiteral("Z"), QStringLiteral("5"), QStringLiteral(" "),
                             QStringLiteral("'"), QStringLiteral("№"), QStringLiteral("-"), QStringLiteral("%")};
    for (const QString &t : typed) {
        rec.clear();
        f.Edit1->setText(QStringLiteral("Ан"));
        EXPECT_EQ(fieldColor(), kGreen);
        type(f.Edit1, t);
        EXPECT_TRUE(f.Edit1->text().isEmpty()) << t.toStdString();
        EXPECT_EQ(fieldColor(), kEmpty);
        ASSERT_EQ(rec.messages().size(), 1) << t.toStdString();
        expectMessage(0, kForbidden, QStringLiteral("Будьте внимательны"), MessageIcon::Warning);
    }
}

TEST_F(SearchBar, pastedTextIsTakenOrClearedWhole)
{
    struct Case {
        QString pasted;
        QString field;   // what stays
        QString message; // empty: none
    };
    const Case cases[] = {
        {QStringLiteral("Анна"), QStringLiteral("Анна"), {}},
        {QStringLiteral("ab12 !?"), {}, kForbidden},
        {QStringLiteral("Анна中"), {}, kForbidden},
        {QString(35, u'ж'), {}, kNoLongNames},
        {QString(80, u'ж'), {}, kNoLongNames}, // cut to 35 by the field first
        {QString(34, u'ж'), QString(34, u'ж'), {}},
    };
    for (const Case &c : cases) {
        rec.clear();
        f.Edit1->clear();
        QApplication::clipboard()->setText(c.pasted);
        f.Edit1->paste();
        EXPECT_EQ(f.Edit1->text(), c.field) << c.pasted.toStdString();
        EXPECT_EQ(fieldColor(), c.field.isEmpty() ? kEmpty : kGreen);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(rec.messages().isEmpty());
        } else {
            ASSERT_EQ(rec.messages().size(), 1) << c.pasted.toStdString();
            EXPECT_EQ(rec.messages()[0].text, c.message);
        }
    }
}

TEST_F(SearchBar, theThirtyFifthCharacterEmptiesTheFieldWithTheModesMessage)
{
    f.Edit1->setText(QString(34, u'ж'));
    EXPECT_EQ(f.Edit1->text().size(), 34);
    type(f.Edit1, QStringLiteral("ж"));
    EXPECT_TRUE(f.Edit1->text().isEmpty());
    EXPECT_EQ(fieldColor(), kEmpty);
    expectMessage(0, kNoLongNames, QStringLiteral("Будьте внимательны"), MessageIcon::Information);

    f.RadioButton2->setChecked(true);
    f.Edit1->setText(QString(35, u'ж'));
    expectMessage(1, kNoLongWords, QStringLiteral("Будьте внимательны"), MessageIcon::Information);
    EXPECT_TRUE(f.Edit1->text().isEmpty());
}

TEST_F(SearchBar, emptySearchTurnsTheFieldRedUntilTyping)
{
    for (QRadioButton *mode : {f.RadioButton1, f.RadioButton2}) {
        rec.clear();
        mode->setChecked(true);
        f.Button1->click();
        ASSERT_EQ(rec.messages().size(), 1);
        expectMessage(0, kFillIn, QStringLiteral("Поле ввода пусто"), MessageIcon::Warning);
        EXPECT_EQ(fieldColor(), kRed);
        type(f.Edit1, QStringLiteral("А"));
        EXPECT_EQ(fieldColor(), kGreen);
        f.Edit1->clear();
    }
}

TEST_F(SearchBar, nameSearchNormalisesAndSelectsTheFirstNodeInCatalogueOrder)
{
    struct Case {
        QString typed, field;
        const catalogue::CatalogueNode *node;
    };
    const Case cases[] = {
        {QStringLiteral("анна"), QStringLiteral("Анна"), node(f.catalogue(), QStringLiteral("Анна"))},
        {QStringLiteral("АнНа"), QStringLiteral("Анна"), node(f.catalogue(), QStringLiteral("Анна"))},
        {QStringLiteral("а"), QStringLiteral("А"), node(f.catalogue(), QStringLiteral("Женские"))->children()[0]},
        {QStringLiteral("мужские"), QStringLiteral("Мужские"), node(f.catalogue(), QStringLiteral("Мужские"))},
        {QStringLiteral("фёдор"), QStringLiteral("Фёдор"), node(f.catalogue(), QStringLiteral("Фёдор"))},
    };
    ASSERT_NE(maleGroup(f.catalogue(), QStringLiteral("А")), cases[2].node);
    for (const Case &c : cases) {
        f.Edit1->setText(c.typed);
        QTest::keyClick(f.Edit1, Qt::Key_Return);
        EXPECT_EQ(f.Edit1->text(), c.field);
        EXPECT_EQ(f.selectedNode(), c.node) << c.typed.toStdString();
        EXPECT_EQ(fieldColor(), kGreen);
    }
    EXPECT_TRUE(rec.messages().isEmpty());
}

TEST_F(SearchBar, unknownNameLeavesTheSelectionAndTurnsTheFieldRed)
{
    f.selectNode(node(f.catalogue(), QStringLiteral("Ольга")));
    const QString document = f.RichEdit1->toPlainText();
    f.Edit1->setText(QStringLiteral("федор"));
    f.Button1->click();
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("Федор"));
    ASSERT_EQ(rec.messages().size(), 1);
    expectMessage(0, QStringLiteral("Имя \"Федор\" не найдено в списке!"), QStringLiteral("Поиск завершен"),
                  MessageIcon::Information);
    EXPECT_EQ(fieldColor(), kRed);
    EXPECT_EQ(selected(), QStringLiteral("Ольга"));
    EXPECT_EQ(f.RichEdit1->toPlainText(), document);
}

TEST_F(SearchBar, nameSearchShowsTheHiddenCatalogueFoundOrNot)
{
    for (const QString &name : {QStringLiteral("Ольга"), QStringLiteral("Федор")}) {
        rec.clear();
        f.N6Click();
        ASSERT_TRUE(f.TreeView1->isHidden());
        f.Edit1->setText(name);
        f.Button1->click();
        EXPECT_FALSE(f.TreeView1->isHidden()) << name.toStdString();
        EXPECT_TRUE(f.N6->isChecked());
    }
}

TEST_F(SearchBar, foundNameGetsTheFocusAndRowsAboveIt)
{
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.N15Click();
    f.Edit1->setText(QStringLiteral("Ольга"));
    QTest::keyClick(f.Edit1, Qt::Key_Return);
    const catalogue::CatalogueNode *olga = node(f.catalogue(), QStringLiteral("Ольга"));
    ASSERT_EQ(f.selectedNode(), olga);
    EXPECT_TRUE(f.TreeView1->hasFocus());
    const int rows = qRound(f.TreeView1->height() / 30.0) - 1;
    ASSERT_GT(rows, 0);
    QTreeWidgetItem *item = f.TreeView1->itemOf(olga);
    const int rowHeight = f.TreeView1->visualItemRect(item).height();
    EXPECT_EQ(f.TreeView1->visualItemRect(item).top() / rowHeight, rows);
}

TEST_F(SearchBar, clicksIntoTheFieldAlternateSelectAllAndPlacingTheCaret)
{
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.N15Click();
    f.Edit1->setText(QStringLiteral("Александра"));
    const QPoint inside(f.Edit1->width() / 4, 12);
    const int caret = f.Edit1->cursorPositionAt(inside);
    ASSERT_GT(caret, 0);
    ASSERT_LT(caret, f.Edit1->text().size());

    QTest::mouseClick(f.Edit1, Qt::LeftButton, {}, inside);
    EXPECT_EQ(f.Edit1->selectedText(), QStringLiteral("Александра"));
    // The click after select-all drops the selection and leaves the caret where it landed.
    QTest::mouseClick(f.Edit1, Qt::LeftButton, {}, inside);
    EXPECT_FALSE(f.Edit1->hasSelectedText());
    EXPECT_EQ(f.Edit1->cursorPosition(), caret);
    QTest::mouseClick(f.Edit1, Qt::LeftButton, {}, inside);
    EXPECT_EQ(f.Edit1->selectedText(), QStringLiteral("Александра"));
}

TEST_F(SearchBar, aDoubleClickIsOneClickAndSelectsTheWord)
{
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.N15Click();
    f.Edit1->setText(QStringLiteral("Александра"));
    ASSERT_FALSE(f.search().selectAllToggle());
    // Through the window, as the platform delivers it: press, release, press, double-click, release.
    QTest::mouseDClick(f.windowHandle(), Qt::LeftButton, {}, f.Edit1->mapTo(&f, QPoint(20, 12)));
    EXPECT_TRUE(f.search().selectAllToggle()); // the click handler ran once
    EXPECT_EQ(f.Edit1->selectedText(), QStringLiteral("Александра"));
}

TEST_F(SearchBar, aPastedTextEndsAtItsFirstLineBreak)
{
    struct Case {
        QString field;
        int caret;
        QString pasted, result;
        int caretAfter;
    };
    const Case cases[] = {
        {{}, 0, QStringLiteral("Анна\nЖенское"), QStringLiteral("Анна"), 4},
        {{}, 0, QStringLiteral("Анна\r\nЖенское"), QStringLiteral("Анна"), 4},
        {{}, 0, QStringLiteral("Анна\rЖенское"), QStringLiteral("Анна"), 4},
        {{},
         0,
         QStringLiteral("Анна") + QChar(QChar::ParagraphSeparator) + QStringLiteral("Ж"),
         QStringLiteral("Анна"),
         4},
        {{}, 0, QStringLiteral("\nАнна"), {}, 0},
        {QStringLiteral("Оксана"), 2, QStringLiteral("Анна\nЖ"), QStringLiteral("ОкАннасана"), 6},
        {QStringLiteral("Ок"), 2, QStringLiteral("сана\n"), QStringLiteral("Оксана"), 6},
    };
    for (const Case &c : cases) {
        rec.clear();
        f.Edit1->setText(c.field);
        f.Edit1->setCursorPosition(c.caret);
        QApplication::clipboard()->setText(c.pasted);
        f.Edit1->paste();
        EXPECT_EQ(f.Edit1->text(), c.result) << c.pasted.toStdString();
        EXPECT_EQ(f.Edit1->cursorPosition(), c.caretAfter) << c.pasted.toStdString();
        EXPECT_TRUE(rec.messages().isEmpty());
    }
    // The keyboard's paste takes the same way.
    f.Edit1->clear();
    QApplication::clipboard()->setText(QStringLiteral("Ольга\nОльга"));
    QTest::keyClick(f.Edit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("Ольга"));
    EXPECT_EQ(fieldColor(), kGreen);
}

TEST_F(SearchBar, undoDoesNotBringARefusedTextBack)
{
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.N15Click();
    for (const QString &last : {QStringLiteral("q"), QStringLiteral("ж")}) {
        rec.clear();
        f.Edit1->clear();
        type(f.Edit1, last == QStringLiteral("q") ? QStringLiteral("Ан") : QString(34, u'ж'));
        type(f.Edit1, last);
        ASSERT_TRUE(f.Edit1->text().isEmpty());
        ASSERT_EQ(rec.messages().size(), 1);
        QTest::keyClick(f.Edit1, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(f.Edit1->text().isEmpty()) << f.Edit1->text().toStdString();
        EXPECT_EQ(rec.messages().size(), 1);
    }
}

TEST_F(SearchBar, theFieldIsClearedBeforeTheWarningAndAfterTheLengthMessage)
{
    // What the field holds while each message is on the screen.
    QStringList heldWhileShown;
    const platform::MessageHandler previous =
        platform::setMessageHandler([&](const platform::MessageRequest &) { heldWhileShown << f.Edit1->text(); });
    f.Edit1->setText(QStringLiteral("Анq"));
    f.Edit1->setText(QString(35, u'ж'));
    platform::setMessageHandler(previous);
    EXPECT_EQ(heldWhileShown, (QStringList{QString(), QString(35, u'ж')}));
    EXPECT_TRUE(f.Edit1->text().isEmpty());
}

TEST_F(SearchBar, aFoundNameIsPassedToTheOpenNameNumberWindow)
{
    testing_support::LayoutOverride layout(testing_support::kRussianLayout);
    auto *form5 = new TForm5(&f);
    SecondaryWindows windows;
    windows.form5 = form5;
    f.setSecondaryWindows(windows);
    f.selectNode(node(f.catalogue(), QStringLiteral("Анна")));
    f.ToolButton21Click();
    ASSERT_TRUE(form5->isVisible());
    f.Edit1->setText(QStringLiteral("ольга"));
    f.Button1->click();
    EXPECT_EQ(form5->windowTitle(), QStringLiteral("Ольга"));
    form5->close();
}

TEST_F(SearchBar, nameModeShowsTheCatalogueAgain)
{
    f.RadioButton2->setChecked(true);
    f.N6Click();
    f.RadioButton1->setChecked(true);
    EXPECT_FALSE(f.TreeView1->isHidden());
    EXPECT_TRUE(rec.messages().isEmpty());
}

TEST_F(SearchBar, copyAndSelectAllInTheFieldActOnTheTextView)
{
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.selectNode(node(f.catalogue(), QStringLiteral("Анна")));
    QTextCursor c = f.RichEdit1->textCursor();
    c.setPosition(0);
    c.setPosition(4, QTextCursor::KeepAnchor);
    f.RichEdit1->setTextCursor(c);
    f.N15Click();
    f.Edit1->setText(QStringLiteral("Ольга"));
    f.Edit1->selectAll();
    ASSERT_TRUE(f.Edit1->hasFocus());
    QApplication::clipboard()->clear();
    QTest::keyClick(f.Edit1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), c.selectedText());

    f.Edit1->setFocus();
    QTest::keyClick(f.Edit1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(f.RichEdit1->hasFocus());
    EXPECT_EQ(f.RichEdit1->textCursor().selectedText().size(), f.RichEdit1->document()->characterCount() - 1);
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("Ольга"));
}
