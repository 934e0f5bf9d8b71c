// Tests of the word search and the selected word.
#include "app/MainWindow.h"
#include "search/SearchBar.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

using platform::MessageIcon;
using testing_support::node;

namespace {

class SearchWord : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.RadioButton2->setChecked(true);
        f.selectNode(node(f.catalogue(), QStringLiteral("Анна")));
    }

    void search(const QString &pattern)
    {
        f.Edit1->setText(pattern);
        f.Button1->click();
    }
    std::pair<int, int> selection() const
    {
        const QTextCursor c = f.RichEdit1->textCursor();
        return {c.selectionStart(), c.selectionEnd()};
    }
    void select(int from, int to)
    {
        QTextCursor c = f.RichEdit1->textCursor();
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        f.RichEdit1->setTextCursor(c);
    }
    void expectMessage(int i, const QString &text, MessageIcon icon)
    {
        ASSERT_GT(rec.messages().size(), i);
        EXPECT_EQ(rec.messages()[i].text, text);
        EXPECT_EQ(rec.messages()[i].caption, QStringLiteral("Поиск завершен"));
        EXPECT_EQ(rec.messages()[i].icon, icon);
    }
    // Visible items of PopupMenu4 by name.
    QStringList shownItems() const
    {
        QStringList names;
        for (QAction *a : f.PopupMenu4->actions()) {
            if (a->isVisible()) {
                names << a->objectName();
            }
        }
        return names;
    }

    TForm1 f;
    testing_support::MessageRecorder rec;
};

} // namespace

TEST_F(SearchWord, chainWalksOverlappingOccurrencesThenRestartsFromTheTop)
{
    f.RichEdit1->setPlainText(QStringLiteral("Сказано многого"));
    search(QStringLiteral("ого"));
    EXPECT_EQ(selection(), (std::pair{10, 13}));
    f.Button1->click();
    EXPECT_EQ(selection(), (std::pair{12, 15}));
    EXPECT_TRUE(rec.messages().isEmpty());

    f.Button1->click();
    ASSERT_EQ(rec.messages().size(), 1);
    expectMessage(0, QStringLiteral("Слово \"ого\" больше не найдено!"), MessageIcon::Warning);
    EXPECT_EQ(selection(), (std::pair{12, 15})); // the selection stays
    EXPECT_EQ(f.search().wordFindPos(), 0);

    f.Button1->click();
    EXPECT_EQ(selection(), (std::pair{10, 13}));
    EXPECT_EQ(rec.messages().size(), 1);
}

TEST_F(SearchWord, oneCharacterPatternReachesEachOccurrenceInTurn)
{
    f.RichEdit1->setPlainText(QStringLiteral("баба"));
    search(QStringLiteral("а"));
    EXPECT_EQ(selection(), (std::pair{1, 2}));
    f.Button1->click();
    EXPECT_EQ(selection(), (std::pair{3, 4}));
    f.Button1->click();
    expectMessage(0, QStringLiteral("Слово \"а\" больше не найдено!"), MessageIcon::Warning);
}

TEST_F(SearchWord, comparisonIsCaseSensitive)
{
    f.RichEdit1->setPlainText(QStringLiteral("анна АННА"));
    select(1, 1);
    search(QStringLiteral("Анна"));
    ASSERT_EQ(rec.messages().size(), 1);
    expectMessage(0, QStringLiteral("Слово \"Анна\" не найдено в этом тексте!"), MessageIcon::Information);
    EXPECT_EQ(selection(), (std::pair{1, 1}));
    EXPECT_EQ(f.search().wordFindPos(), 0);

    search(QStringLiteral("нна"));
    EXPECT_EQ(selection(), (std::pair{1, 4}));
}

TEST_F(SearchWord, anotherDocumentContinuesFromTheOldPosition)
{
    f.RichEdit1->setPlainText(QStringLiteral("ааааааааааааа Олег"));
    search(QStringLiteral("Олег"));
    ASSERT_EQ(f.search().wordFindPos(), 17);
    f.RichEdit1->setPlainText(QStringLiteral("Олег"));
    f.Button1->click();
    expectMessage(0, QStringLiteral("Слово \"Олег\" больше не найдено!"), MessageIcon::Warning);
    f.Button1->click();
    EXPECT_EQ(selection(), (std::pair{0, 4}));
}

TEST_F(SearchWord, endOfTheChainScrollsToTheTopAndAFoundWordShowsBelowTheCaretLine)
{
    f.resize(730, 300);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QStringList lines;
    for (int i = 0; i < 80; ++i) {
        lines << QStringLiteral("строка");
    }
    lines << QStringLiteral("Конец");
    f.RichEdit1->setPlainText(lines.join(u'\n'));
    QScrollBar *bar = f.RichEdit1->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    search(QStringLiteral("Конец"));
    EXPECT_EQ(f.RichEdit1->textCursor().selectedText(), QStringLiteral("Конец"));
    EXPECT_GT(bar->value(), 0);
    f.Button1->click();
    EXPECT_EQ(rec.messages().size(), 1);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(SearchWord, emptyFieldEndsTheChainWithOnlyTheEmptyFieldMessage)
{
    f.resize(730, 300);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QStringList lines(80, QStringLiteral("строка"));
    lines.prepend(QStringLiteral("многого"));
    lines << QStringLiteral("многого");
    f.RichEdit1->setPlainText(lines.join(u'\n'));
    search(QStringLiteral("ого"));
    search(QStringLiteral("ого"));
    search(QStringLiteral("ого"));
    ASSERT_GT(f.search().wordFindPos(), 100);
    QScrollBar *bar = f.RichEdit1->verticalScrollBar();
    ASSERT_GT(bar->value(), 0);

    f.Edit1->clear();
    f.Button1->click();
    ASSERT_EQ(rec.messages().size(), 1);
    EXPECT_EQ(rec.messages()[0].text, QStringLiteral("Вам необходимо заполнить поле ввода!"));
    EXPECT_EQ(f.search().wordFindPos(), 0);
    EXPECT_EQ(bar->value(), 0);
    search(QStringLiteral("ого"));
    EXPECT_EQ(selection(), (std::pair{2, 5})); // the chain starts again from the top
}

TEST_F(SearchWord, aFoundWordIsScrolledFurtherButStaysInView)
{
    f.resize(730, 600);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QStringList lines;
    const QString letters = QStringLiteral("абвгдезиклмнопрстуфх"); // no "ж": it marks the ends
    for (int i = 0; i < 200; ++i) {
        lines << u'ж' + letters[i / 20] + letters[i % 20] + u'ж';
    }
    f.RichEdit1->setPlainText(lines.join(u'\n'));
    QScrollBar *bar = f.RichEdit1->verticalScrollBar();
    auto lineStart = [&](int line) { return int(f.RichEdit1->toPlainText().indexOf(lines[line])); };
    auto occurrenceInView = [&] { return f.RichEdit1->viewport()->rect().contains(f.RichEdit1->cursorRect()); };
    struct Case {
        int caretLine, foundLine, top; // top: the first shown line afterwards
    };
    const Case cases[] = {
        {0, 3, 3},     // shown already: k = 3 lines down brings it to the top
        {5, 8, 3},     // k = 3 from the caret's line
        {0, 150, 150}, // far below: scrolled into view, then no further than its own line
        {150, 150, 0}, // k = 0: only what showing the caret needs
    };
    for (const Case &c : cases) {
        f.search().restartWordSearch();
        bar->setValue(0);
        select(lineStart(c.caretLine), lineStart(c.caretLine));
        bar->setValue(0);
        search(lines[c.foundLine]);
        ASSERT_EQ(f.RichEdit1->textCursor().selectedText(), lines[c.foundLine]);
        EXPECT_TRUE(occurrenceInView()) << c.foundLine;
        if (c.caretLine != c.foundLine) {
            EXPECT_EQ(bar->value(), c.top) << c.caretLine << " " << c.foundLine;
        }
    }
}

TEST_F(SearchWord, popUpChoiceFollowsTheSelection)
{
    struct Case {
        QString selection;
        QMenu *TForm1::*menu;
        bool findEnabled;
    };
    const QString text = QStringLiteral("Анна слово ") + QString(30, u'я');
    const Case cases[] = {
        {QString(), &TForm1::PopupMenu1, false},
        {QStringLiteral("слово"), &TForm1::PopupMenu4, true},
        {QStringLiteral("Анна слово"), &TForm1::PopupMenu4, false}, // space
        {QString(24, u'я'), &TForm1::PopupMenu4, true},
        {QString(25, u'я'), &TForm1::PopupMenu4, false},
    };
    for (const Case &c : cases) {
        f.RichEdit1->setPlainText(text);
        const int at = c.selection.isEmpty() ? 3 : int(text.indexOf(c.selection));
        select(at, at + int(c.selection.size()));
        QMenu *menu = f.RichEdit1PopupMenu();
        EXPECT_EQ(menu, f.*c.menu) << c.selection.toStdString();
        if (menu == f.PopupMenu4) {
            EXPECT_EQ(f.N49->isEnabled(), c.findEnabled) << c.selection.toStdString();
        }
    }
}

TEST_F(SearchWord, selectedNameOffersTheNumerologyItemsAndLowerCaseTheSearch)
{
    f.RichEdit1->setPlainText(QStringLiteral("Анна\nанна"));
    select(0, 4);
    f.PopupMenu4Popup();
    EXPECT_EQ(shownItems(), (QStringList{QStringLiteral("N32"), QStringLiteral("N34"), QStringLiteral("N51"),
                                         QStringLiteral("N46"), QStringLiteral("N52"), QStringLiteral("N50")}));

    select(5, 9);
    f.PopupMenu4Popup();
    EXPECT_EQ(shownItems(), (QStringList{QStringLiteral("N32"), QStringLiteral("N34"), QStringLiteral("N51"),
                                         QStringLiteral("N49")}));
}

TEST_F(SearchWord, poppingTheMenuUpChoosesItsItems)
{
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    select(0, 4); // "Анна" in the document of Анна
    ASSERT_EQ(f.RichEdit1->textCursor().selectedText(), QStringLiteral("Анна"));
    f.RichEdit1ContextMenu(QPoint(10, 10));
    EXPECT_TRUE(f.PopupMenu4->isVisible());
    EXPECT_TRUE(f.N46->isVisible());
    EXPECT_FALSE(f.N49->isVisible());
    f.PopupMenu4->close();
}

TEST_F(SearchWord, findThisWordFillsTheFieldInDocumentMode)
{
    f.RadioButton1->setChecked(true);
    f.RichEdit1->setPlainText(QStringLiteral("Мария-Анна слово"));
    select(11, 16);
    f.N49Click();
    EXPECT_FALSE(f.ToolBar2->isHidden());
    EXPECT_TRUE(f.N15->isChecked());
    EXPECT_TRUE(f.RadioButton2->isChecked());
    EXPECT_FALSE(f.RadioButton1->isChecked());
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("слово"));
    EXPECT_TRUE(f.RichEdit1->textCursor().hasSelection()); // no search ran
    EXPECT_TRUE(rec.messages().isEmpty());

    // A hyphen is forbidden in the field.
    select(0, 10);
    f.N49Click();
    EXPECT_TRUE(f.Edit1->text().isEmpty());
    ASSERT_EQ(rec.messages().size(), 1);
    EXPECT_EQ(rec.messages()[0].text,
              QStringLiteral("Не следует пытаться вводить недопустимые символы в строку поиска"));
}

TEST_F(SearchWord, deselectPutsTheCaretAtTheStartOfTheFormerSelection)
{
    f.RichEdit1->setPlainText(QStringLiteral("Анна слово"));
    select(5, 10);
    f.N34Click();
    EXPECT_FALSE(f.RichEdit1->textCursor().hasSelection());
    EXPECT_EQ(f.RichEdit1->textCursor().position(), 5);
}
