// Tests of the birthday window TForm2.
#include "numerology/BirthdayWindow.h"

#include "tests/NumerologySupport.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::LayoutOverride;

namespace {

class Form2 : public ::testing::Test {
protected:
    LayoutOverride layout{testing_support::kRussianLayout};
    TForm2 form{nullptr, QDate(2025, 6, 1)};

    void choose(int day, const QString &month, int year)
    {
        testing_support::chooseItem(form.Day, QString::number(day));
        testing_support::chooseItem(form.Month, month);
        testing_support::chooseItem(form.Year, QString::number(year));
    }
};

QStringList items(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts.append(list->itemText(i));
    }
    return texts;
}

} // namespace

TEST_F(Form2, startsWithFilledListsAndNothingChosen)
{
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.size(), QSize(302, 168));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(form.Day->count(), 31);
    EXPECT_EQ(form.Day->itemText(0), QStringLiteral("1"));
    EXPECT_EQ(form.Day->itemText(30), QStringLiteral("31"));
    EXPECT_EQ(items(form.Month).first(), QStringLiteral("Январь"));
    EXPECT_EQ(items(form.Month).last(), QStringLiteral("Декабрь"));
    EXPECT_EQ(form.Month->count(), 12);
    EXPECT_EQ(form.Year->count(), 121);
    EXPECT_EQ(form.Year->itemText(0), QStringLiteral("2025"));
    EXPECT_EQ(form.Year->itemText(120), QStringLiteral("1905"));
    for (const QComboBox *list : {form.Day, form.Month, form.Year}) {
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_FALSE(list->isEditable());
    }
    EXPECT_FALSE(form.Button1->isEnabled());
    EXPECT_TRUE(form.Chislo->text().isEmpty());
    EXPECT_TRUE(form.Label1->text().isEmpty());
    EXPECT_EQ(form.Button1->toolTip(), QStringLiteral("Узнать число"));
    EXPECT_EQ(form.Help1->toolTip(), QStringLiteral("Вызов справки"));
    EXPECT_EQ(form.Help2->toolTip(), QStringLiteral("Вызов справки"));
    EXPECT_EQ(form.GroupBox1->title(), QStringLiteral("Число дня рождения"));
    EXPECT_EQ(form.GroupBox2->title(), QStringLiteral("Совместимость с числом имени"));
}

TEST(Form2Layout, otherKeyboardLayoutsEmptyTheGroupCaptions)
{
    LayoutOverride layout(testing_support::kUsLayout);
    TForm2 form;
    EXPECT_TRUE(form.GroupBox1->title().isEmpty());
    EXPECT_TRUE(form.GroupBox2->title().isEmpty());
    EXPECT_EQ(form.lblDay->text(), QStringLiteral("День"));
    EXPECT_EQ(form.lblMonth->text(), QStringLiteral("Месяц"));
    EXPECT_EQ(form.lblYear->text(), QStringLiteral("Год"));
}

TEST_F(Form2, equalsIsEnabledOnlyOnceAllThreeAreChosenInAnyOrder)
{
    const int orders[][3] = {{0, 1, 2}, {2, 1, 0}, {1, 2, 0}};
    for (const auto &order : orders) {
        TForm2 fresh(nullptr, QDate(2025, 6, 1));
        QComboBox *lists[] = {fresh.Day, fresh.Month, fresh.Year};
        for (int step = 0; step < 3; ++step) {
            EXPECT_FALSE(fresh.Button1->isEnabled()) << step;
            testing_support::chooseItem(lists[order[step]], 3);
        }
        EXPECT_TRUE(fresh.Button1->isEnabled());
    }
}

TEST_F(Form2, computesTheBirthdayNumberAndComparesIt)
{
    const struct {
        QString caption;
        int day;
        QString month;
        int year;
        QString chislo, sentence;
    } cases[] = {
        {QStringLiteral("Анна"), 15, QStringLiteral("Март"), 1990, QStringLiteral("1"),
         QStringLiteral("Число имени (5) больше числа дня рождения")},
        {QStringLiteral("Ада"), 31, QStringLiteral("Декабрь"), 2009, QStringLiteral("9"),
         QStringLiteral("Число имени (7) меньше числа дня рождения")},
        {QStringLiteral("Анна"), 2, QStringLiteral("Январь"), 2000, QStringLiteral("5"),
         QStringLiteral("Число имени (5) равно числу дня рождения")},
        {QStringLiteral("Анна"), 31, QStringLiteral("Февраль"), 2001, QStringLiteral("9"),
         QStringLiteral("Число имени (5) меньше числа дня рождения")},
    };
    for (const auto &c : cases) {
        form.setWindowTitle(c.caption);
        choose(c.day, c.month, c.year);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        EXPECT_EQ(form.Chislo->text(), c.chislo) << c.day;
        EXPECT_EQ(form.Label1->text(), c.sentence) << c.day;
        EXPECT_TRUE(form.Button1->isEnabled());
    }
}

TEST_F(Form2, everythingSurvivesClosingAndANewNameChangesOnlyTheSentence)
{
    form.setWindowTitle(QStringLiteral("Анна"));
    form.show();
    choose(15, QStringLiteral("Март"), 1990);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());

    form.setWindowTitle(QStringLiteral("Ада"));
    form.show();
    EXPECT_EQ(form.Day->currentText(), QStringLiteral("15"));
    EXPECT_EQ(form.Month->currentText(), QStringLiteral("Март"));
    EXPECT_EQ(form.Year->currentText(), QStringLiteral("1990"));
    EXPECT_EQ(form.Chislo->text(), QStringLiteral("1"));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Число имени (5) больше числа дня рождения"));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(form.Chislo->text(), QStringLiteral("1"));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Число имени (7) больше числа дня рождения"));
}

TEST_F(Form2, followingTheSelectionKeepsTheDateAndEmptiesTheSentence)
{
    form.setWindowTitle(QStringLiteral("Анна"));
    choose(2, QStringLiteral("Январь"), 2000);
    QTest::mouseClick(form.Button1, Qt::LeftButton);

    form.followSelection(QStringLiteral("А"), false);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("А"));
    EXPECT_TRUE(form.Label1->text().isEmpty());
    EXPECT_EQ(form.Chislo->text(), QStringLiteral("5"));
    EXPECT_FALSE(form.Button1->isEnabled());

    // A list choice enables "=" again, which then uses the group's letter.
    testing_support::chooseItem(form.Day, 0);
    EXPECT_TRUE(form.Button1->isEnabled());
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Число имени (1) меньше числа дня рождения"));

    form.followSelection(QStringLiteral("Ада"), false);
    form.followSelection(QStringLiteral("Ада"), true);
    EXPECT_TRUE(form.Button1->isEnabled());
}

TEST_F(Form2, aNameDoesNotEnableEqualsBeforeTheDateIsComplete)
{
    testing_support::chooseItem(form.Day, 0);
    form.followSelection(QStringLiteral("Ада"), true);
    EXPECT_FALSE(form.Button1->isEnabled());
}

TEST_F(Form2, choosingTheChosenItemAgainEnablesEquals)
{
    form.setWindowTitle(QStringLiteral("Анна"));
    choose(2, QStringLiteral("Январь"), 2000);
    for (QComboBox *list : {form.Day, form.Month, form.Year}) {
        form.followSelection(QStringLiteral("А"), false);
        ASSERT_FALSE(form.Button1->isEnabled());
        const int chosen = list->currentIndex();
        testing_support::chooseItem(list, chosen);
        EXPECT_EQ(list->currentIndex(), chosen);
        EXPECT_TRUE(form.Button1->isEnabled()) << list->objectName().toStdString();
    }
}

TEST_F(Form2, settingAListFromCodeIsNoChoice)
{
    form.Day->setCurrentIndex(0);
    form.Month->setCurrentIndex(0);
    form.Year->setCurrentIndex(0);
    EXPECT_FALSE(form.Button1->isEnabled());
}
