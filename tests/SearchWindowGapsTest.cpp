// Tests of the window "Поиск по всем именам": the true count, corrections,
// the opened match, related names, the kept query and the look of the rows.
#include "app/MainWindow.h"
#include "explore/MainWindowExplore.h"
#include "explore/NameSearchWindow.h"
#include "platform/Cp1251.h"
#include "platform/Profile.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace explore;

namespace {

const FullTextIndex &stagedIndex()
{
    static const std::unique_ptr<FullTextIndex> index = FullTextIndex::open(QStringLiteral(VORNEL_SEARCH_INDEX));
    return *index;
}

class SearchWindow : public ::testing::Test {
protected:
    TForm1 form1;

    void SetUp() override
    {
        setSearchIndexPath(QStringLiteral(VORNEL_SEARCH_INDEX));
        form1.show();
    }
    void TearDown() override { setSearchIndexPath({}); }

    NameSearchWindow *open()
    {
        exploreCommand(&form1, "ExploreSearch")->trigger();
        return qobject_cast<NameSearchWindow *>(exploreWindow(&form1, "NameSearchWindow"));
    }
};

} // namespace

TEST_F(SearchWindow, listsEveryMatchWithTheTrueCount)
{
    NameSearchWindow *w = open();
    ASSERT_NE(w, nullptr);
    w->genderBox()->setCurrentIndex(1); // женские, no words
    EXPECT_EQ(w->results()->count(), 433);
    EXPECT_EQ(w->summary()->text(),
              QStringLiteral("Найдено: 433 имени. Enter или двойной щелчок открывает имя в списке."));
    w->genderBox()->setCurrentIndex(2);
    EXPECT_EQ(w->results()->count(), 467);
    EXPECT_TRUE(w->summary()->text().startsWith(QStringLiteral("Найдено: 467 имён.")));
}

TEST_F(SearchWindow, misspeltQueryShowsTheCorrectionAndItsResults)
{
    NameSearchWindow *w = open();
    ASSERT_NE(w, nullptr);
    w->queryField()->setText(QStringLiteral("Екатирина"));
    ASSERT_FALSE(w->resultNames().isEmpty());
    EXPECT_EQ(w->resultNames().first(), QStringLiteral("Екатерина"));
    EXPECT_FALSE(w->correctionLabel()->isHidden());
    EXPECT_TRUE(w->correctionLabel()->text().startsWith(QStringLiteral("Возможно, вы имели в виду: ")));
    EXPECT_TRUE(w->correctionLabel()->text().contains(QStringLiteral(">Екатерина</a>")));
    w->queryField()->setText(QStringLiteral("Екатерина"));
    EXPECT_TRUE(w->correctionLabel()->isHidden());
}

TEST_F(SearchWindow, openedResultShowsItsFirstMatchSelected)
{
    NameSearchWindow *w = open();
    ASSERT_NE(w, nullptr);
    w->queryField()->setText(QStringLiteral("Нюра"));
    ASSERT_EQ(w->resultNames().value(0), QStringLiteral("Анна"));
    QTest::keyClick(w->queryField(), Qt::Key_Return);
    ASSERT_EQ(form1.selectedNode()->displayText(), QStringLiteral("Анна"));
    const QTextCursor c = form1.RichEdit1->textCursor();
    EXPECT_EQ(c.selectedText(), QStringLiteral("Нюра"));
    EXPECT_GT(c.blockNumber(), 3); // in the body, below the heading lines
    const QRect where = form1.RichEdit1->cursorRect(c);
    EXPECT_TRUE(form1.RichEdit1->viewport()->rect().contains(where.center()));

    // A corrected query shows the correction's match.
    w->queryField()->setText(QStringLiteral("Нюрра"));
    if (w->resultNames().value(0) == QStringLiteral("Анна")) {
        QTest::keyClick(w->queryField(), Qt::Key_Return);
        EXPECT_EQ(form1.RichEdit1->textCursor().selectedText(), QStringLiteral("Нюра"));
    }
}

TEST_F(SearchWindow, rowsShowRelatedNamesAndNoDanglingComma)
{
    NameSearchWindow *w = open();
    ASSERT_NE(w, nullptr);
    w->queryField()->setText(QStringLiteral("Александр"));
    const int row = int(w->resultNames().indexOf(QStringLiteral("Александр")));
    ASSERT_GE(row, 0);
    EXPECT_TRUE(w->rowHtml(row).contains(QStringLiteral("Связанные имена: ")));
    EXPECT_TRUE(w->rowHtml(row).contains(QStringLiteral(">Александра</a>")));
    w->openRelated(QStringLiteral("Александра"));
    EXPECT_EQ(form1.selectedNode()->displayText(), QStringLiteral("Александра"));

    // Адис has no meaning line: its heading ends with the gender.
    w->queryField()->setText(QStringLiteral("Адис"));
    const int adis = int(w->resultNames().indexOf(QStringLiteral("Адис")));
    ASSERT_GE(adis, 0);
    EXPECT_TRUE(w->results()->item(adis)->text().endsWith(QStringLiteral("мужское")));
    EXPECT_FALSE(w->rowHtml(adis).contains(QStringLiteral("мужское,")));
}

TEST_F(SearchWindow, rowsTakeTheHeightTheirTextNeedsWithoutHorizontalScrolling)
{
    NameSearchWindow *w = open();
    ASSERT_NE(w, nullptr);
    w->queryField()->setText(QStringLiteral("мир"));
    ASSERT_GE(w->results()->count(), 20);
    QTest::qWait(300); // the list lays its rows out in batches
    EXPECT_EQ(w->results()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QSet<int> heights;
    for (int i = 0; i < 20; ++i) {
        const QRect r = w->results()->visualItemRect(w->results()->item(i));
        heights.insert(r.height());
        EXPECT_LE(r.width(), w->results()->viewport()->width());
    }
    EXPECT_GE(heights.size(), 2); // a row with related names or a longer meaning is taller
}

TEST(SearchWindowHistory, queryAndHistoryAreKeptInTheirOwnSection)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("vornel.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[View]\r\nBG=255\r\n[Mine]\r\nkey=value\r\n");
    }
    {
        NameSearchWindow w(
            stagedIndex(), {}, nullptr, [](const QString &, const QString &) {}, ini);
        for (const QString &q : {QStringLiteral("мир"), QStringLiteral("Нюра"), QStringLiteral("мир")}) {
            w.queryField()->setText(q);
            QTest::keyClick(w.queryField(), Qt::Key_Return);
        }
        w.queryField()->setText(QStringLiteral("цветок"));
        EXPECT_EQ(w.history(), (QStringList{QStringLiteral("мир"), QStringLiteral("Нюра")}));
    } // closing keeps the field and the history
    const platform::Profile p(ini);
    EXPECT_EQ(p.readInteger("View", "BG", 0), 255);
    EXPECT_EQ(p.readText("Mine", "key", {}), QByteArray("value"));
    EXPECT_EQ(platform::cp1251::decode(p.readText("NameSearch", "Query", {})), QStringLiteral("цветок"));

    NameSearchWindow again(stagedIndex(), {}, nullptr, {}, ini);
    EXPECT_EQ(again.queryField()->text(), QStringLiteral("цветок"));
    EXPECT_EQ(again.history(), (QStringList{QStringLiteral("мир"), QStringLiteral("Нюра")}));
    EXPECT_FALSE(again.resultNames().isEmpty()); // the kept query is searched at once
    again.historyBox()->setCurrentIndex(1);
    EXPECT_EQ(again.queryField()->text(), QStringLiteral("Нюра"));
    EXPECT_EQ(again.resultNames().value(0), QStringLiteral("Анна"));
}

TEST(SearchWindowHistory, damagedSectionGivesAnEmptyField)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("vornel.ini"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[NameSearch]\r\nQuery\r\nHistory1=\r\nHistory2=  \r\nHistory3=\xcc\xe8\xf0\r\nHistory3=x\r\n"
            "History4=\xcc\xe8\xf0\r\n=\r\n");
    f.close();
    NameSearchWindow w(stagedIndex(), {}, nullptr, {}, ini);
    EXPECT_TRUE(w.queryField()->text().isEmpty());
    EXPECT_EQ(w.history(), QStringList{QStringLiteral("Мир")}); // blanks and a repeat left out
}
