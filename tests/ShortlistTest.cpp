// Tests of the shortlist "Избранные имена" and the full name: the logic, the
// section of vornel.ini, and the real windows from the main window.
#include "explore/Shortlist.h"

#include "app/CatalogueView.h"
#include "app/MainWindow.h"
#include "catalogue/Catalogue.h"
#include "explore/DateField.h"
#include "explore/FullName.h"
#include "explore/FullNameWindow.h"
#include "explore/MainWindowExplore.h"
#include "explore/MainWindowShortlist.h"
#include "explore/NameDayCalendar.h"
#include "explore/ShortlistWindow.h"
#include "platform/Cp1251.h"
#include "platform/PrintDialog.h"
#include "platform/Profile.h"
#include "tests/QtPrinters.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace explore;

TEST(FullName, partsGiveTheFullNameItsInitialsAndNumber)
{
    struct Case {
        const char *what;
        QString first, middle, surname;
        bool female;
        QString text, initials;
    };
    const Case cases[] = {
        {"father's name, surname made feminine", QStringLiteral("Анна"), QStringLiteral("Илья"),
         QStringLiteral("Петров"), true, QStringLiteral("Анна Ильинична Петрова"), QStringLiteral("А. И. Петрова")},
        {"patronymic as typed, surname made masculine", QStringLiteral("иван"), QStringLiteral("петрович"),
         QStringLiteral("Сидорова"), false, QStringLiteral("Иван Петрович Сидоров"), QStringLiteral("И. П. Сидоров")},
        {"an exception of usage", QStringLiteral("Иван"), QStringLiteral("Михаил"), QStringLiteral("Белый"), false,
         QStringLiteral("Иван Михайлович Белый"), QStringLiteral("И. М. Белый")},
        {"-ой for a girl",
         QStringLiteral("Анна"),
         {},
         QStringLiteral("Толстой"),
         true,
         QStringLiteral("Анна Толстая"),
         QStringLiteral("А. Толстая")},
        {"first name alone", QStringLiteral("Пётр"), {}, {}, false, QStringLiteral("Пётр"), QStringLiteral("П.")},
        {"nothing", {}, {}, {}, true, {}, {}},
    };
    for (const Case &c : cases) {
        const FullName f = composeFullName(c.first, c.middle, c.surname, c.female);
        EXPECT_EQ(f.text, c.text) << c.what;
        EXPECT_EQ(f.initials, c.initials) << c.what;
    }
    // 14 + 30 + 36 = 80 -> 8, as the name-number window adds the letters.
    const FullName anna =
        composeFullName(QStringLiteral("Анна"), QStringLiteral("Илья"), QStringLiteral("Петров"), true);
    EXPECT_EQ(anna.number, 8);
    EXPECT_EQ(anna.planet, QStringLiteral("Уран"));
    EXPECT_EQ(composeFullName({}, {}, {}, true).number, 0);
    EXPECT_TRUE(composeFullName({}, {}, {}, true).planet.isEmpty());
}

TEST(FullName, surnamesAgreeWithTheGender)
{
    struct Case {
        QString surname;
        bool female;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("Иванова"), false, QStringLiteral("Иванов")},
        {QStringLiteral("Кузьмин"), true, QStringLiteral("Кузьмина")},
        {QStringLiteral("Соловьёв"), true, QStringLiteral("Соловьёва")},
        {QStringLiteral("Петровская"), false, QStringLiteral("Петровский")},
        {QStringLiteral("Трубецкой"), true, QStringLiteral("Трубецкая")},
        {QStringLiteral("Белая"), false, QStringLiteral("Белая")}, // -ой or -ый: left as typed
        {QStringLiteral("Гончаренко"), true, QStringLiteral("Гончаренко")},
        {QStringLiteral("Дюма"), false, QStringLiteral("Дюма")},
        {QStringLiteral("петрова"), true, QStringLiteral("Петрова")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(surnameFor(c.surname, c.female), c.expected) << c.surname.toStdString();
    }
    EXPECT_TRUE(isPatronymic(QStringLiteral("Ильинична")));
    EXPECT_TRUE(isPatronymic(QStringLiteral("Кузьмич")));
    EXPECT_FALSE(isPatronymic(QStringLiteral("Илья")));
    EXPECT_FALSE(isPatronymic(QStringLiteral("Фома")));
}

namespace {

bool inBuiltInCatalogue(const QString &name, bool female)
{
    const catalogue::Catalogue &c = testing_support::builtInCatalogue();
    for (int i = 0; i < c.size(); ++i) {
        const catalogue::CatalogueNode *n = c.node(i);
        if (n->level() == 2 && n->displayText() == name && (n->parent()->parent() == c.roots().front()) == female) {
            return true;
        }
    }
    return false;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(ShortlistFile, roundTripKeepsTheOrderTheFieldsAndForeignSections)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("vornel.ini"));
    writeFile(ini, "[View]\r\nBG=255\r\n[Vornel]\r\nName=\xc0\xed\xed\xe0\r\n");
    Shortlist list;
    ASSERT_TRUE(list.add({QStringLiteral("Ярослав"), false}));
    ASSERT_TRUE(list.add({QStringLiteral("Анна"), true}));
    ASSERT_TRUE(list.add({QStringLiteral("Фёдор"), false}));
    EXPECT_FALSE(list.add({QStringLiteral("Анна"), true})); // once only
    ASSERT_TRUE(list.move(2, 0));
    list.father = QStringLiteral("Илья");
    list.surname = QStringLiteral("Петров");
    list.birthday = QDate(2027, 1, 7);
    {
        platform::Profile p(ini);
        list.write(p);
        p.save();
    }
    const Shortlist back = Shortlist::read(platform::Profile(ini), inBuiltInCatalogue);
    EXPECT_EQ(back.entries, list.entries);
    EXPECT_EQ(back.entries.front().name, QStringLiteral("Фёдор"));
    EXPECT_EQ(back.father, QStringLiteral("Илья"));
    EXPECT_EQ(back.surname, QStringLiteral("Петров"));
    EXPECT_EQ(back.birthday, QDate(2027, 1, 7));
    const platform::Profile p(ini);
    EXPECT_EQ(p.readInteger("View", "BG", 0), 255);
    EXPECT_EQ(p.readText("Vornel", "Name", {}), QByteArray("\xc0\xed\xed\xe0"));

    // A shorter list leaves no stale names behind.
    Shortlist shorter = back;
    shorter.entries.resize(1);
    {
        platform::Profile w(ini);
        shorter.write(w);
        w.save();
    }
    EXPECT_EQ(Shortlist::read(platform::Profile(ini), inBuiltInCatalogue).entries, shorter.entries);
}

TEST(ShortlistFile, damagedSectionAndVanishedNames)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("vornel.ini"));
    // Name2 has left the catalogue, Name3 is a man's name stored as a woman's,
    // Name4 has a gender that is no gender, Name6 repeats Name1, Name5 is missing.
    writeFile(ini, platform::cp1251::encode(
                       u"[Shortlist]\r\nName1=Анна\r\nGender1=ж\r\nName2=Абракадабра\r\nGender2=ж\r\n"
                       u"Name3=Иван\r\nGender3=ж\r\nName4=Илья\r\nGender4=???\r\nName6=Анна\r\nGender6=ж\r\n"
                       u"Father=\r\nBirthday=31.02.2027\r\nSurname\r\n=\r\n[Other]\r\nx=1\r\n"));
    const Shortlist list = Shortlist::read(platform::Profile(ini), inBuiltInCatalogue);
    EXPECT_EQ(list.entries, (QList<ShortlistEntry>{{QStringLiteral("Анна"), true}, {QStringLiteral("Илья"), false}}));
    EXPECT_TRUE(list.father.isEmpty());
    EXPECT_FALSE(list.birthday.isValid());

    writeFile(ini, QByteArray("[Shortlist]\r\nName1=") + QByteArray(5000, '\xe0') + "\r\n");
    EXPECT_TRUE(Shortlist::read(platform::Profile(ini), inBuiltInCatalogue).entries.isEmpty());
}

namespace {

// The main window with a settings file of its own.
class ShortlistWindows : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString ini = dir.filePath(QStringLiteral("vornel.ini"));
    std::unique_ptr<TForm1> form1;

    void SetUp() override
    {
        setSearchIndexPath(QStringLiteral(VORNEL_SEARCH_INDEX));
        form1 = std::make_unique<TForm1>(catalogue::Catalogue(), ini);
        form1->show();
    }
    void TearDown() override { setSearchIndexPath({}); }

    QAction *action(const char *name) { return form1->findChild<QAction *>(QString::fromLatin1(name)); }

    void select(const QString &name) { form1->selectNode(testing_support::node(form1->catalogue(), name)); }

    // Keys reach a window's shortcuts only while it is the active window.
    static void pressToggleKey(QWidget *window, QWidget *target)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        target->setFocus();
        QTest::keySequence(target, QKeySequence(QStringLiteral("Ctrl+Shift+D")));
    }

    ShortlistWindow *shortlist()
    {
        action("ShortlistOpen")->trigger();
        return qobject_cast<ShortlistWindow *>(shortlistWindow(form1.get(), "ShortlistWindow"));
    }

    static QStringList column(const QTableWidget *t, int c)
    {
        QStringList out;
        for (int r = 0; r < t->rowCount(); ++r) {
            out << t->item(r, c)->text();
        }
        return out;
    }
};

} // namespace

TEST_F(ShortlistWindows, commandsHaveMenusKeysAndPopups)
{
    struct Case {
        const char *name;
        QMenu *menu;
        QKeySequence key;
    };
    const Case cases[] = {
        {"ShortlistOpen", form1->N39, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I)},
        {"FullNameOpen", form1->N39, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)},
        {"ShortlistToggle", form1->N22, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)},
    };
    for (const Case &c : cases) {
        QAction *a = action(c.name);
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_TRUE(c.menu->actions().contains(a)) << c.name;
        EXPECT_EQ(a->shortcut(), c.key) << c.name;
        EXPECT_FALSE(a->statusTip().isEmpty()) << c.name;
    }
    EXPECT_TRUE(form1->PopupMenu3->actions().contains(action("ShortlistTogglePopup")));
}

TEST_F(ShortlistWindows, selectedNameGoesInAndOutAndEachRowTellsItsFacts)
{
    select(QStringLiteral("Анна"));
    emit form1->N22->aboutToShow();
    EXPECT_EQ(action("ShortlistToggle")->text(), QStringLiteral("Добавить «Анна» в &избранные имена"));
    pressToggleKey(form1.get(), form1->TreeView1);
    select(QStringLiteral("Илья"));
    action("ShortlistTogglePopup")->trigger(); // the catalogue's pop-up
    select(QStringLiteral("Анна"));
    emit form1->PopupMenu3->aboutToShow();
    EXPECT_EQ(action("ShortlistToggle")->text(), QStringLiteral("Убрать «Анна» из &избранных имён"));

    ShortlistWindow *w = shortlist();
    ASSERT_NE(w, nullptr);
    QTableWidget *t = w->table();
    EXPECT_EQ(column(t, ShortlistWindow::NameColumn), (QStringList{QStringLiteral("Анна"), QStringLiteral("Илья")}));
    EXPECT_EQ(t->item(0, ShortlistWindow::GenderColumn)->text(), QStringLiteral("женское"));
    // The abbreviation gives way to its full name.
    EXPECT_EQ(t->item(0, ShortlistWindow::MeaningColumn)->text(),
              QStringLiteral("\"благодать\"; происхождение: древнееврейское"));
    EXPECT_EQ(t->item(0, ShortlistWindow::NumberColumn)->text(), QStringLiteral("5 (Юпитер)"));
    EXPECT_TRUE(t->item(0, ShortlistWindow::PatronymicColumn)->text().isEmpty());

    w->fatherField()->setText(QStringLiteral("Илья"));
    w->surnameField()->setText(QStringLiteral("Петров"));
    EXPECT_EQ(t->item(0, ShortlistWindow::PatronymicColumn)->text(), QStringLiteral("Ильинична"));
    EXPECT_EQ(t->item(0, ShortlistWindow::FullNameColumn)->text(), QStringLiteral("Анна Ильинична Петрова"));
    EXPECT_EQ(t->item(1, ShortlistWindow::PatronymicColumn)->text(), QStringLiteral("Ильич"));
    EXPECT_EQ(t->item(1, ShortlistWindow::FullNameColumn)->text(), QStringLiteral("Илья Ильич Петров"));

    // The name days nearest to a birthday: Анна's 16 February, ten days after the 7th.
    w->birthdayBox()->setChecked(true);
    w->birthdayField()->setDate(QDate(2027, 2, 7));
    EXPECT_EQ(t->item(0, ShortlistWindow::NameDaysColumn)->text(), QStringLiteral("16 февраля 2027 г., 10-й день"));

    select(QStringLiteral("Анна"));
    pressToggleKey(form1.get(), form1->TreeView1); // Анна out again
    EXPECT_EQ(column(t, ShortlistWindow::NameColumn), QStringList{QStringLiteral("Илья")});
}

TEST_F(ShortlistWindows, orderOpenCopyAndTheFileAcrossRuns)
{
    ShortlistWindow *w = shortlist();
    ASSERT_NE(w, nullptr);
    for (const auto &[name, female] :
         {std::pair{QStringLiteral("Анна"), true}, {QStringLiteral("Илья"), false}, {QStringLiteral("Мария"), true}}) {
        w->toggle(name, female);
    }
    w->table()->setCurrentCell(2, 0);
    QTest::keyClick(w->table(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(column(w->table(), 0),
              (QStringList{QStringLiteral("Анна"), QStringLiteral("Мария"), QStringLiteral("Илья")}));
    w->moveRow(0, -1); // nothing above the first
    w->moveRow(2, 1);  // nothing below the last
    EXPECT_EQ(column(w->table(), 0).front(), QStringLiteral("Анна"));

    w->table()->setCurrentCell(1, 0);
    QTest::keyClick(w->table(), Qt::Key_Return);
    EXPECT_EQ(form1->selectedNode()->displayText(), QStringLiteral("Мария"));

    w->fatherField()->setText(QStringLiteral("Пётр"));
    w->copy();
    const QStringList copied = QApplication::clipboard()->text().split(u'\n');
    ASSERT_EQ(copied.size(), 4);
    EXPECT_EQ(copied[0], QStringLiteral("Избранные имена"));
    EXPECT_TRUE(copied[1].startsWith(QStringLiteral("1. Анна — женское; "))) << copied[1].toStdString();
    EXPECT_TRUE(copied[1].contains(QStringLiteral("; Петровна; Анна Петровна"))) << copied[1].toStdString();
    EXPECT_TRUE(copied[3].startsWith(QStringLiteral("3. Илья — мужское; ")));

    form1.reset(); // the program ends; the list was written as it changed
    SetUp();
    ShortlistWindow *again = shortlist();
    EXPECT_EQ(column(again->table(), 0),
              (QStringList{QStringLiteral("Анна"), QStringLiteral("Мария"), QStringLiteral("Илья")}));
    EXPECT_EQ(again->fatherField()->text(), QStringLiteral("Пётр"));
    EXPECT_TRUE(fileBytes(ini).contains("[Vornel]")); // the main window's keys beside the list
}

TEST_F(ShortlistWindows, relatedNamesOneStepAway)
{
    ShortlistWindow *w = shortlist();
    w->toggle(QStringLiteral("Александр"), false);
    const QString related = w->table()->item(0, ShortlistWindow::RelatedColumn)->text();
    EXPECT_TRUE(related.split(QStringLiteral(", ")).contains(QStringLiteral("Александра"))) << related.toStdString();
    emit w->table()->cellDoubleClicked(0, ShortlistWindow::RelatedColumn); // the related cell opens the first
    EXPECT_EQ(form1->selectedNode()->displayText(), related.section(QStringLiteral(", "), 0, 0));
}

TEST_F(ShortlistWindows, printsTheList)
{
    ShortlistWindow *w = shortlist();
    w->toggle(QStringLiteral("Анна"), true);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("list.pdf"));
    const platform::PrintDialogHandler previous = platform::setPrintDialogHandler([&pdf](QWidget *, QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    w->print();
    platform::setPrintDialogHandler(previous);
    QProcess p;
    p.start(QStringLiteral(VORNEL_PDFTOTEXT), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished());
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Избранные имена")));
    EXPECT_TRUE(text.contains(QStringLiteral("1. Анна")));
}

TEST_F(ShortlistWindows, exploreWindowsPutTheirRowsInTheShortlist)
{
    exploreCommand(form1.get(), "ExploreCalendar")->trigger();
    auto *calendar = exploreWindow(form1.get(), "NameDayCalendar");
    ASSERT_NE(calendar, nullptr);
    QListWidget *list = nullptr;
    for (QListWidget *l : calendar->findChildren<QListWidget *>()) {
        if (l->count() && !list) {
            list = l;
        }
    }
    ASSERT_NE(list, nullptr);
    list->setCurrentRow(0);
    const QString name = list->item(0)->data(Qt::UserRole).toString();
    pressToggleKey(calendar, list);
    ShortlistWindow *w = qobject_cast<ShortlistWindow *>(shortlistWindow(form1.get(), "ShortlistWindow"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->table()->rowCount(), 1);
    EXPECT_EQ(w->table()->item(0, 0)->text(), name);

    exploreCommand(form1.get(), "ExploreSearch")->trigger();
    auto *search = exploreWindow(form1.get(), "NameSearchWindow");
    ASSERT_NE(search, nullptr);
    auto *query = search->findChild<QLineEdit *>(QStringLiteral("Query"));
    query->setText(QStringLiteral("Нюра"));
    pressToggleKey(search, query); // the current row, Анна
    EXPECT_EQ(column(w->table(), 0).last(), QStringLiteral("Анна"));
}

TEST_F(ShortlistWindows, fullNameWindowFromTheMenuAndTheShortlist)
{
    select(QStringLiteral("Анна"));
    action("FullNameOpen")->trigger();
    auto *f = qobject_cast<FullNameWindow *>(shortlistWindow(form1.get(), "FullNameWindow"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->firstField()->text(), QStringLiteral("Анна"));
    f->middleField()->setText(QStringLiteral("Илья"));
    f->surnameField()->setText(QStringLiteral("Петров"));
    EXPECT_EQ(f->fullNameLabel()->text(), QStringLiteral("Анна Ильинична Петрова"));
    EXPECT_EQ(f->initialsLabel()->text(), QStringLiteral("А. И. Петрова"));
    EXPECT_EQ(f->numberLabel()->text(), QStringLiteral("8 (Уран)"));
    f->firstField()->setText(QStringLiteral("Фёдор")); // a man's name turns the gender
    EXPECT_EQ(f->fullNameLabel()->text(), QStringLiteral("Фёдор Ильич Петров"));

    ShortlistWindow *w = shortlist();
    w->toggle(QStringLiteral("Мария"), true);
    w->fatherField()->setText(QStringLiteral("Лев"));
    w->openFullNameOf(0);
    EXPECT_EQ(f->fullNameLabel()->text(), QStringLiteral("Мария Львовна"));
}
