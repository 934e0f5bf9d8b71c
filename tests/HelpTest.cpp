// Tests of the help file, its topics and the help viewer.
#include "app/MainWindow.h"
#include "explore/MainWindowExplore.h"
#include "numerology/BirthdayWindow.h"
#include "numerology/LetterWindow.h"
#include "numerology/NameNumberWindow.h"
#include "platform/Cp1251.h"
#include "shell/ChmFile.h"
#include "shell/HelpTopics.h"
#include "shell/HelpViewer.h"
#include "shell/Sitemap.h"
#include "tests/NumerologySupport.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>

using platform::MessageIcon;
using testing_support::MessageRecorder;

namespace {

const QString BuiltHelp = QStringLiteral(VORNEL_HELP_CHM);
const QString NotFound = QStringLiteral("Справочный файл не найден!");
const QString CannotOpen = QStringLiteral("Невозможно открыть справочный файл!");
const QStringList ProgramTopics = {QStringLiteral("digit.htm"), QStringLiteral("birthday.htm"),
                                   QStringLiteral("num.htm"),   QStringLiteral("analiz.htm"),
                                   QStringLiteral("opt.htm"),   QStringLiteral("article.htm")};

// Runs each test in an empty temporary working directory and puts the old one back.
class HelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    }
    void TearDown() override
    {
        shell::help::destroyViewer();
        QDir::setCurrent(m_previous);
    }

    void putBuiltHelp() { ASSERT_TRUE(QFile::copy(BuiltHelp, QStringLiteral("help.chm"))) << qPrintable(BuiltHelp); }
    static void putHelp(const QByteArray &bytes)
    {
        QFile f(QStringLiteral("help.chm"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray builtHelpBytes()
    {
        QFile f(BuiltHelp);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    QWidget m_owner;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

shell::HelpBrowser *browser()
{
    return shell::help::viewer() ? shell::help::viewer()->browser() : nullptr;
}

// Clicks the link whose text is the given text in the help window.
void clickLink(const QString &text)
{
    shell::HelpBrowser *b = browser();
    const QTextCursor found = b->document()->find(text);
    ASSERT_FALSE(found.isNull()) << qPrintable(text);
    QTextCursor inside(b->document());
    inside.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    b->setTextCursor(inside);
    b->ensureCursorVisible();
    const QRect r = b->cursorRect(inside);
    QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace

TEST_F(HelpTest, missingFileIsReportedForEveryTopic)
{
    MessageRecorder messages;
    for (const QString &topic : ProgramTopics) {
        ShowHelpTopic(&m_owner, topic, {MessageIcon::Warning, QString()});
    }
    ASSERT_EQ(messages.messages().size(), ProgramTopics.size());
    for (const platform::MessageRequest &m : messages.messages()) {
        EXPECT_EQ(m.text, NotFound);
        EXPECT_EQ(m.caption, QStringLiteral("Справка"));
        EXPECT_EQ(m.icon, MessageIcon::Information);
        EXPECT_EQ(m.parent, &m_owner);
    }
    EXPECT_EQ(shell::help::viewer(), nullptr);
}

TEST_F(HelpTest, aFolderNamedLikeTheFileIsNoHelpFile)
{
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("help.chm")));
    MessageRecorder messages;
    ShowHelpTopic(&m_owner, QStringLiteral("digit.htm"));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, NotFound);
}

TEST_F(HelpTest, unusableFileGivesTheCallersFailureBox)
{
    const QByteArray built = builtHelpBytes();
    struct Content {
        const char *what;
        QByteArray bytes;
        QString topic;
    };
    const Content contents[] = {
        {"garbage", QByteArray("This is not a help file at all.\r\n").repeated(50), QStringLiteral("digit.htm")},
        {"empty file", QByteArray(), QStringLiteral("digit.htm")},
        {"truncated help file", built.left(built.size() / 3), QStringLiteral("digit.htm")},
        {"topic missing", built, QStringLiteral("nosuch.htm")},
    };
    const HelpFailureBox boxes[] = {
        {},                                                    // the usual box
        {MessageIcon::Warning, QString()},                     // birthday window, second "?"
        {MessageIcon::Information, QStringLiteral("Справка")}, // number panel
    };
    for (const Content &c : contents) {
        putHelp(c.bytes);
        for (const HelpFailureBox &box : boxes) {
            MessageRecorder messages;
            ShowHelpTopic(&m_owner, c.topic, box);
            ASSERT_EQ(messages.messages().size(), 1) << c.what;
            const platform::MessageRequest &m = messages.messages()[0];
            EXPECT_EQ(m.text, CannotOpen) << c.what;
            EXPECT_EQ(m.caption, box.caption) << c.what;
            EXPECT_EQ(m.icon, box.icon) << c.what;
            EXPECT_EQ(m.parent, &m_owner) << c.what;
        }
        EXPECT_EQ(shell::help::viewer(), nullptr) << c.what;
    }
}

TEST_F(HelpTest, topicIsShownInTheHelpWindow)
{
    putBuiltHelp();
    // The page as stored: Windows-1251 with its charset declared.
    shell::ChmFile chm(QStringLiteral("help.chm"));
    ASSERT_TRUE(chm.isOpen());
    const std::optional<QByteArray> page = chm.read(QStringLiteral("digit.htm"));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->contains("charset=windows-1251"));
    EXPECT_TRUE(page->contains(testing_support::cp(QStringLiteral("<h1>Об именах и числах</h1>"))));

    ShowHelpTopic(&m_owner, QStringLiteral("digit.htm"));
    ASSERT_NE(browser(), nullptr);
    EXPECT_TRUE(shell::help::viewer()->isVisible());
    EXPECT_EQ(shell::help::viewer()->parentWidget(), &m_owner);
    EXPECT_EQ(browser()->source(), QUrl(QStringLiteral("chm:/digit.htm")));
    EXPECT_EQ(shell::help::viewer()->windowTitle(), QStringLiteral("Об именах и числах"));
    const QTextBlock first = browser()->document()->firstBlock();
    EXPECT_EQ(first.text().trimmed(), QStringLiteral("Об именах и числах"));
    EXPECT_GT(first.blockFormat().headingLevel(), 0);
    EXPECT_TRUE(browser()->toPlainText().contains(QStringLiteral("Ё имеет собственное значение 7")));
}

TEST_F(HelpTest, everyTopicOfTheProgramOpens)
{
    putBuiltHelp();
    const QStringList titles = {QStringLiteral("Об именах и числах"),  QStringLiteral("Число дня рождения"),
                                QStringLiteral("Совместимость чисел"), QStringLiteral("Анализ букв имени"),
                                QStringLiteral("Настройки программы"), QStringLiteral("Статьи об именах")};
    for (qsizetype i = 0; i < ProgramTopics.size(); ++i) {
        ShowHelpTopic(&m_owner, ProgramTopics[i]);
        ASSERT_NE(browser(), nullptr);
        EXPECT_EQ(shell::help::viewer()->windowTitle(), titles[i]) << qPrintable(ProgramTopics[i]);
    }
}

TEST_F(HelpTest, linksBetweenTopicsWorkWithBackAndForward)
{
    putBuiltHelp();
    ShowHelpTopic(&m_owner, QStringLiteral("digit.htm"));
    ASSERT_NE(browser(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shell::help::viewer()));

    clickLink(QStringLiteral("«Число дня рождения»"));
    EXPECT_EQ(browser()->source(), QUrl(QStringLiteral("chm:/birthday.htm")));
    EXPECT_EQ(shell::help::viewer()->windowTitle(), QStringLiteral("Число дня рождения"));

    // A link with a fragment leads to another page's section.
    clickLink(QStringLiteral("«Что говорят числа»"));
    EXPECT_EQ(browser()->source(), QUrl(QStringLiteral("chm:/digit.htm#meaning")));

    browser()->backward();
    EXPECT_EQ(browser()->source(), QUrl(QStringLiteral("chm:/birthday.htm")));
    browser()->backward();
    EXPECT_EQ(browser()->source(), QUrl(QStringLiteral("chm:/digit.htm")));
    browser()->forward();
    EXPECT_EQ(browser()->source(), QUrl(QStringLiteral("chm:/birthday.htm")));
    EXPECT_TRUE(browser()->toPlainText().startsWith(QStringLiteral("Число дня рождения")));
}

TEST_F(HelpTest, contentsTreeOpensItsTopics)
{
    putBuiltHelp();
    ShowHelpTopic(&m_owner, QStringLiteral("num.htm"));
    ASSERT_NE(browser(), nullptr);
    QTreeWidget *tree = shell::help::viewer()->contents();
    QStringList top;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        top << tree->topLevelItem(i)->text(0);
    }
    EXPECT_EQ(top, (QStringList{QStringLiteral("О программе Vornel"), QStringLiteral("Нумерология имени"),
                                QStringLiteral("Настройки программы"), QStringLiteral("Поиск и именины"),
                                QStringLiteral("Статьи об именах"), QStringLiteral("Предметный указатель")}));
    // The shown page is marked in the contents.
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Совместимость чисел"));

    const QList<QTreeWidgetItem *> calendar =
        tree->findItems(QStringLiteral("Церковный календарь и именины"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(calendar.size(), 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shell::help::viewer()));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(calendar[0]).center());
    EXPECT_EQ(browser()->source(), QUrl(QStringLiteral("chm:/article.htm#calendar")));
    EXPECT_EQ(tree->currentItem(), calendar[0]);
}

TEST_F(HelpTest, oneHelpWindowServesEveryCall)
{
    putBuiltHelp();
    QWidget other;
    ShowHelpTopic(&m_owner, QStringLiteral("digit.htm"));
    shell::HelpViewer *first = shell::help::viewer();
    ASSERT_NE(first, nullptr);
    ShowHelpTopic(&other, QStringLiteral("opt.htm"));
    EXPECT_EQ(shell::help::viewer(), first);
    // It follows the window that asked, so a modal asker does not block it.
    EXPECT_EQ(first->parentWidget(), &other);
    EXPECT_TRUE(first->isWindow());
    EXPECT_EQ(browser()->source(), QUrl(QStringLiteral("chm:/opt.htm")));
}

TEST_F(HelpTest, damagedFileLeavesTheOpenHelpWindowAsItWas)
{
    putBuiltHelp();
    ShowHelpTopic(&m_owner, QStringLiteral("analiz.htm"));
    ASSERT_NE(browser(), nullptr);
    ASSERT_TRUE(QFile::remove(QStringLiteral("help.chm")));
    putHelp("damaged");
    MessageRecorder messages;
    ShowHelpTopic(&m_owner, QStringLiteral("digit.htm"));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, CannotOpen);
    EXPECT_EQ(browser()->source(), QUrl(QStringLiteral("chm:/analiz.htm")));
    browser()->reload();
    EXPECT_TRUE(browser()->toPlainText().startsWith(QStringLiteral("Анализ букв имени")));
}

TEST_F(HelpTest, openHelpFileShowsTheDefaultTopicOrNothing)
{
    // No file, then a damaged one: nothing opens and nothing is said (an unexpected box fails the test).
    OpenHelpFile(&m_owner);
    EXPECT_EQ(shell::help::viewer(), nullptr);
    putHelp("damaged");
    OpenHelpFile(&m_owner);
    EXPECT_EQ(shell::help::viewer(), nullptr);

    ASSERT_TRUE(QFile::remove(QStringLiteral("help.chm")));
    putBuiltHelp();
    OpenHelpFile(&m_owner);
    ASSERT_NE(browser(), nullptr);
    EXPECT_TRUE(shell::help::viewer()->isVisible());
    EXPECT_EQ(browser()->source(), QUrl(QStringLiteral("chm:/index.htm")));
    EXPECT_EQ(shell::help::viewer()->windowTitle(), QStringLiteral("Справка Vornel"));
}

TEST_F(HelpTest, mainWindowHelpCommandsAskForTheirTargets)
{
    TForm1 f;
    QStringList targets;
    const shell::help::ViewerHandler previous =
        shell::help::setViewerHandler([&](QWidget *owner, const QString &target) {
            EXPECT_EQ(owner, &f);
            targets << target;
            return true;
        });
    putHelp("present");
    f.N26->trigger();
    f.N23->trigger();
    f.ToolButton11->trigger();
    shell::help::setViewerHandler(previous);
    EXPECT_EQ(targets, (QStringList{QStringLiteral("help.chm"), QStringLiteral("help.chm::/article.htm"),
                                    QStringLiteral("help.chm")}));
}

TEST_F(HelpTest, everyCallerAsksForItsTargetAndShowsItsFailureBoxes)
{
    testing_support::LayoutOverride layout(testing_support::kRussianLayout);
    TForm1 f;
    auto *form5 = new TForm5(&f);
    auto *form2 = new TForm2(&f);
    auto *letterBox = new TLetterBox(f.RichEdit1->font(), QString(), &f);
    // Presses a key as the user does, in the active window.
    auto press = [](QWidget *window, QKeyCombination key) {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, key.key(), key.keyboardModifiers());
    };
    struct Case {
        const char *caller;
        std::function<void()> act;
        QWidget *owner;
        QString target;
        QString failureCaption; // of the "cannot open" box; a target without "::/" has no boxes
        MessageIcon failureIcon;
    };
    const QString help = QStringLiteral("Справка");
    const Case cases[] = {
        {"main window Ctrl+F1", [&] { press(&f, Qt::CTRL | Qt::Key_F1); }, &f, QStringLiteral("help.chm::/article.htm"),
         help, MessageIcon::Warning},
        {"main window F1", [&] { press(&f, QKeyCombination(Qt::Key_F1)); }, &f, QStringLiteral("help.chm"), {}, {}},
        {"number panel", [&] { f.ToolButton10->trigger(); }, &f, QStringLiteral("help.chm::/digit.htm"), help,
         MessageIcon::Information},
        {"name number window", [&] { QTest::mouseClick(form5->Help, Qt::LeftButton); }, form5,
         QStringLiteral("help.chm::/digit.htm"), help, MessageIcon::Warning},
        {"birthday window, birthday", [&] { QTest::mouseClick(form2->Help1, Qt::LeftButton); }, form2,
         QStringLiteral("help.chm::/birthday.htm"), help, MessageIcon::Warning},
        {"birthday window, name", [&] { QTest::mouseClick(form2->Help2, Qt::LeftButton); }, form2,
         QStringLiteral("help.chm::/num.htm"), QString(), MessageIcon::Warning},
        {"letter window button", [&] { QTest::mouseClick(letterBox->Button1, Qt::LeftButton); }, letterBox,
         QStringLiteral("help.chm::/analiz.htm"), help, MessageIcon::Warning},
        {"letter window F1", [&] { press(letterBox, Qt::Key_F1); }, letterBox, QStringLiteral("help.chm::/analiz.htm"),
         help, MessageIcon::Warning},
        {"articles menu item", [&] { f.N23->trigger(); }, &f, QStringLiteral("help.chm::/article.htm"), help,
         MessageIcon::Warning},
        {"general help menu item", [&] { f.N26->trigger(); }, &f, QStringLiteral("help.chm"), {}, {}},
        {"main toolbar", [&] { f.ToolButton11->trigger(); }, &f, QStringLiteral("help.chm"), {}, {}},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.caller);
        const bool topic = c.target.contains(QStringLiteral("::/"));
        for (const int stage : {0, 1, 2}) { // no file; the viewer shows it; the viewer fails
            SCOPED_TRACE(stage);
            QFile::remove(QStringLiteral("help.chm"));
            if (stage > 0) {
                putHelp("present");
            }
            QStringList targets;
            const shell::help::ViewerHandler previous =
                shell::help::setViewerHandler([&](QWidget *owner, const QString &target) {
                    EXPECT_EQ(owner ? owner->window() : nullptr, c.owner);
                    targets << target;
                    return stage == 1;
                });
            MessageRecorder messages;
            c.act();
            shell::help::setViewerHandler(previous);
            for (QWidget *w : {static_cast<QWidget *>(letterBox), static_cast<QWidget *>(form2),
                               static_cast<QWidget *>(form5), static_cast<QWidget *>(&f)}) {
                w->hide();
            }

            if (!topic) { // handed to the viewer whatever happens, and never a box
                EXPECT_EQ(targets, QStringList{c.target});
                EXPECT_TRUE(messages.messages().isEmpty());
                continue;
            }
            EXPECT_EQ(targets, stage == 0 ? QStringList() : QStringList{c.target});
            if (stage == 1) {
                EXPECT_TRUE(messages.messages().isEmpty());
                continue;
            }
            ASSERT_EQ(messages.messages().size(), 1);
            const platform::MessageRequest &m = messages.messages()[0];
            EXPECT_EQ(m.text, stage == 0 ? NotFound : CannotOpen);
            EXPECT_EQ(m.caption, stage == 0 ? help : c.failureCaption);
            EXPECT_EQ(m.icon, stage == 0 ? MessageIcon::Information : c.failureIcon);
            EXPECT_EQ(m.parent ? m.parent->window() : nullptr, c.owner);
        }
    }
}

TEST(HelpFile, linksAndContentsOfTheBuiltFileLeadToExistingPages)
{
    shell::ChmFile chm(BuiltHelp);
    ASSERT_TRUE(chm.isOpen());
    EXPECT_EQ(chm.defaultTopic(), QStringLiteral("/index.htm"));
    EXPECT_EQ(chm.title(), QStringLiteral("Справка Vornel"));

    // Every target must exist, and a section named by a fragment must be marked in its page.
    auto check = [&](const QString &from, const QString &target) {
        const qsizetype hash = target.indexOf(QLatin1Char('#'));
        const QString page = hash < 0 ? target : target.left(hash);
        const std::optional<QByteArray> data = chm.read(page);
        ASSERT_TRUE(data) << qPrintable(from) << " -> " << qPrintable(target);
        if (hash >= 0) {
            const QByteArray mark = "name=\"" + target.mid(hash + 1).toLatin1() + '"';
            EXPECT_TRUE(data->contains(mark)) << qPrintable(from) << " -> " << qPrintable(target);
        }
    };
    std::function<void(const QString &, const QList<shell::SitemapEntry> &)> checkEntries =
        [&](const QString &file, const QList<shell::SitemapEntry> &entries) {
            for (const shell::SitemapEntry &e : entries) {
                check(file, e.local);
                checkEntries(file, e.children);
            }
        };
    for (const QString &sitemap : {chm.contentsFile(), chm.indexFile()}) {
        const std::optional<QByteArray> data = chm.read(sitemap);
        ASSERT_TRUE(data) << qPrintable(sitemap);
        const QList<shell::SitemapEntry> entries = shell::parseSitemap(platform::cp1251::decode(*data));
        EXPECT_GE(entries.size(), 5) << qPrintable(sitemap);
        checkEntries(sitemap, entries);
    }

    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    for (const QString &page :
         ProgramTopics + QStringList{QStringLiteral("index.htm"), QStringLiteral("keywords.htm")}) {
        const std::optional<QByteArray> data = chm.read(page);
        ASSERT_TRUE(data) << qPrintable(page);
        EXPECT_TRUE(data->contains("charset=windows-1251")) << qPrintable(page);
        EXPECT_TRUE(data->contains("<title>")) << qPrintable(page);
        for (auto it = href.globalMatch(platform::cp1251::decode(*data)); it.hasNext();) {
            const QString target = it.next().captured(1);
            check(page, target.startsWith(QLatin1Char('#')) ? page + target : target);
        }
    }
}

TEST(HelpSitemap, readsNestedEntriesAndSkipsTheRest)
{
    const QString html = QStringLiteral(R"html(<HTML><BODY><UL>
<LI> <OBJECT type="text/sitemap"><param name="Name" value="Первый &amp; главный"><param name="Local" value="a.htm"></OBJECT>
  <UL>
  <LI><object type="text/sitemap"><param name="Local" value='b.htm#x'><param name="Name" value="Второй"></object>
  <LI><OBJECT type="text/sitemap"><param name="Local" value="nameless.htm"></OBJECT>
  </UL>
<LI> <OBJECT type="text/site properties"><param name="Name" value="not an entry"></OBJECT>
<LI> <OBJECT type="text/sitemap"><param name="Name" value="Третий"></OBJECT>
</UL>)html");
    const QList<shell::SitemapEntry> entries = shell::parseSitemap(html);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].name, QStringLiteral("Первый & главный"));
    EXPECT_EQ(entries[0].local, QStringLiteral("a.htm"));
    ASSERT_EQ(entries[0].children.size(), 1);
    EXPECT_EQ(entries[0].children[0].name, QStringLiteral("Второй"));
    EXPECT_EQ(entries[0].children[0].local, QStringLiteral("b.htm#x"));
    EXPECT_EQ(entries[1].name, QStringLiteral("Третий"));
    EXPECT_TRUE(entries[1].local.isEmpty());
}

// F1 in each explore window opens that window's own topic, not the main
// window's general help.
TEST_F(HelpTest, eachExploreWindowOpensItsOwnTopicWithF1)
{
    putBuiltHelp();
    explore::setSearchIndexPath(QStringLiteral(VORNEL_SEARCH_INDEX));
    TForm1 form1;
    form1.show();
    const struct {
        const char *command;
        const char *window;
        const char *topic;
    } cases[] = {
        {"ExploreSearch", "NameSearchWindow", "chm:/search.htm"},
        {"ExploreCalendar", "NameDayCalendar", "chm:/calendar.htm"},
        {"ExploreChooser", "NameChooser", "chm:/chooser.htm"},
    };
    for (const auto &c : cases) {
        QAction *command = explore::exploreCommand(&form1, c.command);
        ASSERT_NE(command, nullptr) << c.command;
        command->trigger();
        QWidget *window = explore::exploreWindow(&form1, c.window);
        ASSERT_NE(window, nullptr) << c.window;
        QApplication::setActiveWindow(window);
        QTest::keyClick(window, Qt::Key_F1);
        ASSERT_NE(browser(), nullptr) << c.window;
        EXPECT_EQ(browser()->source(), QUrl(QString::fromLatin1(c.topic))) << c.window;
        shell::help::destroyViewer();
    }
    explore::setSearchIndexPath({});
}
