// Tests that a screen reader can name every control of every window, hears
// every label's text, learns where the text view draws its characters, and
// that every command of the main window is reachable from the keyboard.
#include "app/CatalogueView.h"
#include "app/MainWindow.h"
#include "explore/MainWindowExplore.h"
#include "explore/MainWindowShortlist.h"
#include "numerology/BirthdayWindow.h"
#include "numerology/LetterWindow.h"
#include "numerology/NameNumberWindow.h"
#include "platform/Dialogs.h"
#include "settings/SettingsDialog.h"
#include "shell/AboutBox.h"
#include "shell/HelpTopics.h"
#include "shell/HelpViewer.h"
#include "shell/StatisticsWindow.h"
#include "tests/TestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// Qt Test's QTRY macros report to Qt Test, not to GoogleTest: a wait of our own.
template <class Condition> bool waitUntil(Condition done, int ms = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QTest::qWait(10);
    }
    return done();
}

QString spokenName(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

bool isControl(QWidget *w)
{
    return qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
           qobject_cast<QAbstractItemView *>(w) || qobject_cast<QToolBar *>(w) ||
           (qobject_cast<QAbstractScrollArea *>(w) && w->focusPolicy() != Qt::NoFocus);
}

// Roles a user acts on: each needs a name of its own.
bool isControlRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::Tree:
    case QAccessible::TreeItem:
    case QAccessible::Table:
    case QAccessible::Cell:
    case QAccessible::ColumnHeader:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ToolBar:
    case QAccessible::MenuBar:
    case QAccessible::Grouping:
        return true;
    default:
        return false;
    }
}

QString plainText(const QLabel *label)
{
    QString text = label->text();
    if (Qt::mightBeRichText(text)) {
        return {};
    }
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.simplified();
}

QString describe(QAccessibleInterface *iface)
{
    QString what = QString::number(iface->role(), 16);
    if (QObject *o = iface->object()) {
        what += u' ' + QString::fromLatin1(o->metaObject()->className()) + u' ' + o->objectName();
        if (QObject *p = o->parent()) {
            what += QStringLiteral(" in ") + QString::fromLatin1(p->metaObject()->className()) + u' ' + p->objectName();
        }
    }
    return what + QStringLiteral(" \"") + iface->text(QAccessible::Name) + u'"';
}

// What a screen reader finds amiss in one window, walking the tree that the
// accessibility bus shows.
struct Audit {
    QStringList unnamed, silentLabels, duplicateButtons, rawBreaks, fillers;
    QAccessible::Role windowRole = QAccessible::NoRole;
    QString windowName;

    explicit Audit(QWidget *window)
    {
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
        if (!root) {
            unnamed << QStringLiteral("no interface");
            return;
        }
        windowRole = root->role();
        windowName = root->text(QAccessible::Name);
        std::map<QString, int> buttons;
        walk(root, buttons, 0);
        for (const auto &[name, count] : buttons) {
            if (count > 1) {
                duplicateButtons << name;
            }
        }
    }

    bool clean() const
    {
        return unnamed.isEmpty() && silentLabels.isEmpty() && duplicateButtons.isEmpty() && rawBreaks.isEmpty() &&
               fillers.isEmpty();
    }

    std::string report() const
    {
        return QStringLiteral("unnamed: %1\nsilent labels: %2\nduplicate buttons: %3\nraw breaks: %4\nfillers: %5")
            .arg(unnamed.join(QStringLiteral(", ")), silentLabels.join(QStringLiteral(", ")),
                 duplicateButtons.join(QStringLiteral(", ")), rawBreaks.join(QStringLiteral(", ")),
                 fillers.join(QStringLiteral(", ")))
            .toStdString();
    }

private:
    void walk(QAccessibleInterface *iface, std::map<QString, int> &buttons, int depth)
    {
        if (depth > 30) {
            return;
        }
        const int count = std::min(iface->childCount(), 120); // long lists: their visible start
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface *c = iface->child(i);
            if (!c || !c->isValid() || c->state().invisible) {
                continue;
            }
            check(c, buttons);
            walk(c, buttons, depth + 1);
        }
    }

    void check(QAccessibleInterface *c, std::map<QString, int> &buttons)
    {
        const QString name = c->text(QAccessible::Name).trimmed();
        const QAccessible::Role role = c->role();
        if (isControlRole(role) && name.isEmpty()) {
            unnamed << describe(c);
        }
        if (role == QAccessible::Button && !name.isEmpty()) {
            ++buttons[name];
            // "?" or "=" says what the button shows, not what it does.
            if (std::none_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); })) {
                unnamed << describe(c);
            }
        }
        if (role == QAccessible::StaticText) {
            auto *label = qobject_cast<QLabel *>(c->object());
            const QString text = label ? plainText(label) : QString();
            if (name.isEmpty() || !name.simplified().contains(text)) {
                silentLabels << describe(c) + QStringLiteral(" text \"") + text + u'"';
            }
        }
        // An unnamed container with nothing to say, which a reader stops at.
        if ((role == QAccessible::Client || role == QAccessible::Pane) && name.isEmpty() && c->childCount() == 0) {
            fillers << describe(c);
        }
        // A label may break its lines; a tooltip's breaks are read as characters.
        const QString description = c->text(QAccessible::Description);
        if (name.contains(QLatin1Char('\r')) || description.contains(QLatin1Char('\r')) ||
            description.contains(QLatin1Char('\n'))) {
            rawBreaks << describe(c);
        }
    }
};

// The main window with every other window of the program built on demand.
class Windows : public ::testing::Test {
protected:
    TForm1 form1;
    QString previousDir = QDir::currentPath();

    void SetUp() override
    {
        explore::setSearchIndexPath(QStringLiteral(VORNEL_SEARCH_INDEX));
        // letters.dll and help.chm are found beside the staged program.
        QDir::setCurrent(QStringLiteral(VORNEL_STAGE_DIR));
        form1.resize(400, 600); // narrow, so the toolbars show their overflow buttons too
        form1.show();
        form1.ToolBar2->show();
        form1.selectNode(testing_support::node(form1.catalogue(), QStringLiteral("Анна")));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1));
    }

    void TearDown() override
    {
        shell::help::destroyViewer();
        explore::setSearchIndexPath({});
        QDir::setCurrent(previousDir);
    }
};

struct WindowCase {
    const char *name;
    std::function<QWidget *(TForm1 &, std::vector<std::unique_ptr<QWidget>> &)> open;
    const char *spokenTitle = nullptr; // what the window is read as, where its caption alone says too little
};

template <class W, class... Args> W *keep(std::vector<std::unique_ptr<QWidget>> &owned, Args &&...args)
{
    auto *w = new W(std::forward<Args>(args)...);
    owned.emplace_back(w);
    return w;
}

QWidget *shown(QWidget *w)
{
    if (w) {
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    return w;
}

QWidget *openExplore(TForm1 &f, const char *command, const char *window)
{
    QAction *a = explore::exploreCommand(&f, command);
    if (!a) {
        return nullptr;
    }
    a->trigger();
    return shown(explore::exploreWindow(&f, window));
}

const WindowCase kWindows[] = {
    {"main", [](TForm1 &f, auto &) -> QWidget * { return &f; }},
    {"nameNumber",
     [](TForm1 &f, auto &owned) -> QWidget * {
         auto *w = keep<TForm5>(owned, &f);
         w->setWindowTitle(QStringLiteral("Анна"));
         shown(w);
         w->Button2->click(); // the labels hold the number and the planet
         return w;
     },
     "Число имени: Анна"},
    {"nameNumberEmpty",
     [](TForm1 &f, auto &owned) -> QWidget * {
         auto *w = keep<TForm5>(owned, &f);
         w->setWindowTitle(QStringLiteral("Анна"));
         return shown(w);
     }},
    {"birthday",
     [](TForm1 &f, auto &owned) -> QWidget * {
         auto *w = keep<TForm2>(owned, &f, QDate(2027, 1, 3));
         w->setWindowTitle(QStringLiteral("Анна"));
         shown(w);
         w->Day->setCurrentIndex(2);
         w->Month->setCurrentIndex(0);
         w->Year->setCurrentIndex(5);
         w->Button1->setEnabled(true);
         w->Button1->click();
         return w;
     },
     "Число дня рождения: Анна"},
    {"birthdayEmpty",
     [](TForm1 &f, auto &owned) -> QWidget * {
         auto *w = keep<TForm2>(owned, &f, QDate(2027, 1, 3));
         w->setWindowTitle(QStringLiteral("Анна"));
         return shown(w);
     }},
    {"letters",
     [](TForm1 &f, auto &owned) -> QWidget * {
         auto *w = keep<TLetterBox>(owned, QFont(QStringLiteral("Verdana"), 12), QStringLiteral(VORNEL_STAGE_DIR), &f);
         w->setWindowTitle(QStringLiteral("Анна"));
         shown(w);
         if (!w->LetterButtons.isEmpty()) {
             w->LetterButtons.first()->click();
         }
         return w;
     },
     "Анализ букв имени: Анна"},
    {"settings",
     [](TForm1 &f, auto &owned) -> QWidget * {
         return shown(keep<TForm3>(owned, f, &f, QString(), f.startSettings()));
     }},
    {"about", [](TForm1 &f, auto &owned) -> QWidget * { return shown(keep<TAboutBox>(owned, &f)); }},
    {"statistics", [](TForm1 &f, auto &owned) -> QWidget * { return shown(keep<TForm4>(owned, &f)); }},
    {"help",
     [](TForm1 &f, auto &) -> QWidget * {
         ShowHelpTopic(&f, QStringLiteral("digit.htm"));
         return shown(shell::help::viewer());
     }},
    {"search",
     [](TForm1 &f, auto &) -> QWidget * {
         QWidget *w = openExplore(f, "ExploreSearch", "NameSearchWindow");
         if (auto *query = w ? w->findChild<QLineEdit *>() : nullptr) {
             query->setText(QStringLiteral("море"));
             QTest::qWait(400);
         }
         return w;
     }},
    {"calendar", [](TForm1 &f, auto &) -> QWidget * { return openExplore(f, "ExploreCalendar", "NameDayCalendar"); }},
    {"chooser", [](TForm1 &f, auto &) -> QWidget * { return openExplore(f, "ExploreChooser", "NameChooser"); }},
    {"fullName",
     [](TForm1 &f, auto &) -> QWidget * {
         if (QAction *a = f.findChild<QAction *>(QStringLiteral("FullNameOpen"))) {
             a->trigger();
         }
         return shown(explore::shortlistWindow(&f, "FullNameWindow"));
     }},
};

class EveryWindow : public Windows, public ::testing::WithParamInterface<WindowCase> {};

} // namespace

TEST(Accessibility, everyControlOfTheMainWindowHasASpokenName)
{
    TForm1 f;
    f.resize(400, 600); // narrow, so the toolbars show their overflow buttons too
    f.show();
    f.ToolBar2->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QStringList unnamed;
    for (QWidget *w : f.findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisible() || !isControl(w)) {
            continue;
        }
        if (spokenName(w).isEmpty()) {
            unnamed << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
        }
    }
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
}

TEST(Accessibility, toolbarTitlesReadInRussian)
{
    TForm1 f;
    EXPECT_EQ(f.ToolBar1->windowTitle(), QStringLiteral("Панель инструментов"));
    EXPECT_EQ(f.ToolBar2->windowTitle(), QStringLiteral("Строка поиска"));
    EXPECT_EQ(f.ToolBar3->windowTitle(), QStringLiteral("Панель чисел"));
}

TEST_P(EveryWindow, namesEveryControlAndSpeaksEveryLabel)
{
    std::vector<std::unique_ptr<QWidget>> owned;
    QWidget *w = GetParam().open(form1, owned);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    const Audit audit(w);
    EXPECT_TRUE(audit.clean()) << audit.report();
    EXPECT_TRUE(audit.windowRole == QAccessible::Window || audit.windowRole == QAccessible::Dialog)
        << "role " << std::hex << audit.windowRole;
    EXPECT_FALSE(audit.windowName.trimmed().isEmpty());
    if (GetParam().spokenTitle) {
        EXPECT_EQ(audit.windowName, QString::fromUtf8(GetParam().spokenTitle));
    }
}

INSTANTIATE_TEST_SUITE_P(Accessibility, EveryWindow, ::testing::ValuesIn(kWindows),
                         [](const auto &info) { return std::string(info.param.name); });

namespace {

QAccessibleTextInterface *textOf(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->textInterface() : nullptr;
}

} // namespace

// A magnifier follows the found word by its extents; a screen reader asks
// which character is under the pointer.
TEST_F(Windows, theTextViewReportsEachCharacterWhereItIsDrawn)
{
    form1.resize(520, 360); // a short view, so the found words lie pages apart
    QTest::qWait(20);
    QPlainTextEdit *view = form1.RichEdit1;
    QAccessibleTextInterface *text = textOf(view);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), view->toPlainText().size());
    ASSERT_GT(view->verticalScrollBar()->maximum(), 5);
    const QRect viewArea(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
    const int lineHeight = QFontMetrics(view->font()).lineSpacing();

    form1.RadioButton2->setChecked(true); // word search in the document
    form1.Edit1->setText(QStringLiteral("Анна"));
    QSet<int> scrolls;
    for (int step = 0; step < 12; ++step) {
        form1.searchWord();
        const QTextCursor found = view->textCursor();
        if (!found.hasSelection()) {
            break;
        }
        scrolls.insert(view->verticalScrollBar()->value());
        SCOPED_TRACE(QString::number(found.selectionStart()).toStdString() + " at scroll " +
                     QString::number(view->verticalScrollBar()->value()).toStdString());
        QRect previous;
        for (int i = found.selectionStart(); i < found.selectionEnd(); ++i) {
            const QRect r = text->characterRect(i);
            ASSERT_FALSE(r.isEmpty());
            EXPECT_TRUE(viewArea.contains(r)) << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
            EXPECT_LE(r.height(), lineHeight + 2);
            if (!previous.isNull() && previous.top() == r.top()) {
                EXPECT_GE(r.left(), previous.right()); // one after the other on the line
            }
            EXPECT_EQ(text->offsetAtPoint(r.center()), i);
            previous = r;
        }
    }
    EXPECT_GE(scrolls.size(), 3) << "the word was found at several scroll positions";

    // The document's first line stands at the top of the view.
    view->verticalScrollBar()->setValue(0);
    const QRect first = text->characterRect(0);
    EXPECT_GE(first.top(), viewArea.top());
    EXPECT_LT(first.top(), viewArea.top() + lineHeight);
    // A character pages below moves up by one line's height for each line scrolled.
    const int far = text->characterCount() - 2;
    const int k = view->verticalScrollBar()->maximum() / 3;
    ASSERT_GT(k, 2);
    const QRect atStart = text->characterRect(far);
    view->verticalScrollBar()->setValue(k);
    const QRect once = text->characterRect(far);
    view->verticalScrollBar()->setValue(2 * k);
    const QRect twice = text->characterRect(far);
    // (At the very top the document's margin stands above the first line,
    // and fractional line heights round to a pixel either way.)
    EXPECT_NEAR(atStart.top() - once.top(), once.top() - twice.top(), view->document()->documentMargin() + 1);
    EXPECT_NEAR(atStart.top() - once.top(), k * first.height(), k);
    EXPECT_EQ(atStart.left(), twice.left());
    view->verticalScrollBar()->setValue(0);
    // Outside the text there is no character.
    EXPECT_EQ(text->offsetAtPoint(viewArea.topLeft() - QPoint(5, 5)), -1);
}

TEST_F(Windows, theTextViewScrollsASubstringIntoView)
{
    form1.resize(520, 360);
    QTest::qWait(20);
    QPlainTextEdit *view = form1.RichEdit1;
    QAccessibleTextInterface *text = textOf(view);
    ASSERT_NE(text, nullptr);
    const int last = text->characterCount() - 1;
    const QRect viewArea(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
    text->scrollToSubstring(last - 3, last);
    EXPECT_GT(view->verticalScrollBar()->value(), 0);
    const QRect r = text->characterRect(last - 3);
    EXPECT_TRUE(viewArea.contains(r)) << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height() << " in "
                                      << viewArea.y() << '+' << viewArea.height() << " scroll "
                                      << view->verticalScrollBar()->value() << '/'
                                      << view->verticalScrollBar()->maximum() << " text "
                                      << text->text(last - 3, last + 1).toStdString();
    text->scrollToSubstring(0, 4);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
}

// A command run from the accessibility bus must let the call return before
// a modal window runs: the panel's button and the document's pop-up item.
TEST_F(Windows, theLetterAnalysisOpensItsModalWindowAfterTheBusCallReturns)
{
    TForm1 main; // built here, where letters.dll is found
    SecondaryWindows windows;
    windows.letterBox = new TLetterBox(QFont(QStringLiteral("Verdana"), 12), QStringLiteral(VORNEL_STAGE_DIR), &main);
    main.setSecondaryWindows(windows);
    main.show();
    main.selectNode(testing_support::node(main.catalogue(), QStringLiteral("Анна")));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QWidget *button = main.ToolBar3->widgetForAction(main.ToolButton27);
    ASSERT_TRUE(button && button->isVisible());
    // The name selected in its document: the pop-up offers the numerology items.
    QTextCursor name(main.RichEdit1->document());
    name.setPosition(4, QTextCursor::KeepAnchor);
    main.RichEdit1->setTextCursor(name);
    ASSERT_EQ(main.RichEdit1->textCursor().selectedText(), QStringLiteral("Анна"));
    main.PopupMenu4->popup(main.RichEdit1->mapToGlobal(QPoint(20, 20)));
    QAccessibleInterface *popup = QAccessible::queryAccessibleInterface(main.PopupMenu4);
    ASSERT_NE(popup, nullptr);
    QAccessibleInterface *item = nullptr;
    for (int i = 0; i < popup->childCount(); ++i) {
        if (popup->child(i)->object() == main.N50) {
            item = popup->child(i);
        }
    }
    ASSERT_NE(item, nullptr) << "the pop-up lists the item";
    ASSERT_TRUE(main.N50->isVisible() && main.N50->isEnabled());
    EXPECT_EQ(item->role(), QAccessible::MenuItem);
    EXPECT_EQ(item->parent(), popup);
    QAccessibleInterface *ways[] = {QAccessible::queryAccessibleInterface(button), item};
    for (QAccessibleInterface *way : ways) {
        ASSERT_NE(way, nullptr);
        SCOPED_TRACE(way->role());
        EXPECT_EQ(way->text(QAccessible::Name), QStringLiteral("Анализ букв имени"));
        ASSERT_NE(way->actionInterface(), nullptr);
        QStringList modal;
        const auto previous = platform::setModalHandler([&](QDialog *d) {
            modal << d->objectName();
            return 0;
        });
        way->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

        EXPECT_TRUE(modal.isEmpty()) << "ran inside the call";
        ASSERT_TRUE(waitUntil([&] { return !modal.isEmpty(); }));
        EXPECT_EQ(modal.size(), 1);
        EXPECT_EQ(modal.first(), QStringLiteral("TLetterBox"));
        platform::setModalHandler(previous);
    }
    EXPECT_FALSE(main.PopupMenu4->isVisible()) << "the item's menu closes as on a click";
}

TEST_F(Windows, tooltipsWithLineBreaksAreReadAsText)
{
    const std::pair<QWidget *, QString> cases[] = {
        {form1.ToolBar1->widgetForAction(form1.ToolButton23),
         QStringLiteral("Посетить домашнюю страницу и проверить обновления")},
        {form1.RadioButton1, QStringLiteral("Задействуйте эту опцию, чтобы начать поиск имени в списке")},
        {form1.RadioButton2, QStringLiteral("Задействуйте эту опцию, чтобы начать поиск слова по документу")},
    };
    for (const auto &[w, spoken] : cases) {
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->toolTip().contains(QLatin1Char('\r'))) << "the tooltip keeps its designed breaks";
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description), spoken);
    }
}

TEST_F(Windows, theCataloguesHiddenHeaderAndTheStatusBarSayWhatTheyAre)
{
    QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(form1.TreeView1);
    ASSERT_NE(tree, nullptr);
    for (int i = 0; i < tree->childCount(); ++i) {
        QAccessibleInterface *c = tree->child(i);
        if (c && c->role() == QAccessible::ColumnHeader) {
            EXPECT_EQ(c->text(QAccessible::Name), QStringLiteral("Имя"));
        }
    }
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(form1.StatusBar1);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->text(QAccessible::Name).isEmpty());
    QStringList children;
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface *c = bar->child(i);
        if (c->role() != QAccessible::Separator) {
            children << c->text(QAccessible::Name);
        }
    }
    EXPECT_EQ(children.size(), 4) << children.join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(children.contains(QString()));
    EXPECT_TRUE(children.contains(QStringLiteral("Всего имен в базе: 900")));
    EXPECT_TRUE(children.contains(QStringLiteral("Подсказка"))) << "the empty hint panel";
}

TEST_F(Windows, searchResultRowsAreReadWithTheirSnippet)
{
    QAction *a = explore::exploreCommand(&form1, "ExploreSearch");
    ASSERT_NE(a, nullptr);
    a->trigger();
    QWidget *w = explore::exploreWindow(&form1, "NameSearchWindow");
    ASSERT_NE(w, nullptr);
    auto *query = w->findChild<QLineEdit *>();
    auto *results = w->findChild<QListWidget *>();
    ASSERT_TRUE(query && results);
    query->setText(QStringLiteral("море"));
    ASSERT_TRUE(waitUntil([&] { return results->count() > 0; }));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(results);
    ASSERT_NE(list, nullptr);
    QAccessibleInterface *row = list->child(0);
    ASSERT_NE(row, nullptr);
    const QString spoken = row->text(QAccessible::Name);
    EXPECT_TRUE(spoken.startsWith(results->item(0)->text())) << spoken.toStdString();
    EXPECT_GT(spoken.size(), results->item(0)->text().size() + 10) << spoken.toStdString();
    EXPECT_TRUE(spoken.contains(QStringLiteral("мор"), Qt::CaseInsensitive)) << spoken.toStdString();
    EXPECT_FALSE(spoken.contains(QLatin1Char('<'))) << "read as text, not markup";
}

// The help page is read as text, not as a label that only says its name.
TEST_F(Windows, theHelpTextIsReadAsTextWithItsCharactersWhereTheyAreDrawn)
{
    ShowHelpTopic(&form1, QStringLiteral("digit.htm"));
    ASSERT_NE(shell::help::viewer(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shell::help::viewer()));
    auto *browser = shell::help::viewer()->findChild<QTextEdit *>();
    ASSERT_NE(browser, nullptr);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(browser);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_TRUE(iface->state().readOnly);
    QAccessibleTextInterface *text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    const QString page = browser->document()->toPlainText();
    ASSERT_GT(page.size(), 100);
    EXPECT_EQ(text->text(0, text->characterCount()), page);
    const QRect viewArea(browser->viewport()->mapToGlobal(QPoint(0, 0)), browser->viewport()->size());
    int checked = 0;
    for (int i = 0; i < 80; ++i) {
        if (page.at(i).isSpace()) {
            continue;
        }
        const QRect r = text->characterRect(i);
        EXPECT_TRUE(viewArea.contains(r)) << i;
        EXPECT_EQ(text->offsetAtPoint(r.center()), i);
        ++checked;
    }
    EXPECT_GT(checked, 40);
}

// A day of the calendar is read by its full date, where Qt reads "3".
TEST_F(Windows, calendarDaysAreReadByTheirFullDate)
{
    QAction *a = explore::exploreCommand(&form1, "ExploreCalendar");
    ASSERT_NE(a, nullptr);
    a->trigger();
    QWidget *w = explore::exploreWindow(&form1, "NameDayCalendar");
    ASSERT_NE(w, nullptr);
    auto *calendar = w->findChild<QCalendarWidget *>();
    ASSERT_NE(calendar, nullptr);
    calendar->setSelectedDate(QDate(2027, 1, 3));
    auto *grid = calendar->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(grid, nullptr);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->text(QAccessible::Name).endsWith(QStringLiteral("январь 2027")))
        << table->text(QAccessible::Name).toStdString();

    // The child that the view's focus events name for its current cell.
    const QModelIndex current = grid->currentIndex();
    const int columns = grid->model()->columnCount() + 1;
    QAccessibleInterface *cell = table->child((current.row() + 1) * columns + current.column() + 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("3 января 2027, воскресенье"));
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_TRUE(cell->state().selected);
    const QRect drawn = grid->visualRect(current);
    EXPECT_EQ(cell->rect(), QRect(grid->viewport()->mapToGlobal(drawn.topLeft()), drawn.size()));
    EXPECT_EQ(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    EXPECT_EQ(table->indexOfChild(cell), (current.row() + 1) * columns + current.column() + 1);

    QStringList days, weekdays;
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface *c = table->child(i);
        if (c->role() == QAccessible::Cell) {
            days << c->text(QAccessible::Name);
        } else if (c->role() == QAccessible::ColumnHeader) {
            weekdays << c->text(QAccessible::Name);
        } else {
            EXPECT_TRUE(c->state().invisible);
        }
    }
    ASSERT_EQ(days.size(), 42);
    EXPECT_EQ(days.first(), QStringLiteral("28 декабря 2026, понедельник")); // the month before ends the first week
    EXPECT_EQ(days.last(), QStringLiteral("7 февраля 2027, воскресенье"));
    EXPECT_EQ(weekdays.first(), QStringLiteral("понедельник"));
    EXPECT_EQ(weekdays.size(), 7);

    // Pressing a day chooses it.
    QAccessibleInterface *first = nullptr;
    for (int i = 0; i < table->childCount() && !first; ++i) {
        if (table->child(i)->role() == QAccessible::Cell) {
            first = table->child(i);
        }
    }
    ASSERT_NE(first->actionInterface(), nullptr);
    first->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 12, 28));
}
