// Tests of the name-number window TForm5.
#include "numerology/NameNumberWindow.h"

#include "tests/NumerologySupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::LayoutOverride;

namespace {

class Form5 : public ::testing::Test {
protected:
    LayoutOverride layout{testing_support::kRussianLayout};
    TForm5 form;

    void compute(const QString &caption)
    {
        form.setWindowTitle(caption);
        QTest::mouseClick(form.Button2, Qt::LeftButton);
    }
};

} // namespace

TEST_F(Form5, startsHiddenWithEmptyLabelsAndTheDesignedTexts)
{
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.windowTitle().isEmpty());
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(form.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(form.Label1->text().isEmpty());
    EXPECT_TRUE(form.Label2->text().isEmpty());
    EXPECT_TRUE(form.Button2->isEnabled());
    EXPECT_EQ(form.GroupBox1->title(), QStringLiteral("Число имени"));
    EXPECT_EQ(form.Button2->text(), QStringLiteral("Вычислить"));
    EXPECT_EQ(form.Button1->text(), QStringLiteral("Закрыть окно"));
    EXPECT_EQ(form.Help->text(), QStringLiteral("?"));
    EXPECT_EQ(form.Help->toolTip(), QStringLiteral("Вызов справки"));
    EXPECT_EQ(form.Label1->font().family(), QStringLiteral("Lucida Console"));
    EXPECT_TRUE(form.Label1->font().bold());
}

TEST(Form5Layout, otherKeyboardLayoutsAssignTheConstantTexts)
{
    LayoutOverride layout(testing_support::kUsLayout);
    TForm5 form;
    EXPECT_TRUE(form.GroupBox1->title().isEmpty());
    EXPECT_EQ(form.Button1->text(), QStringLiteral("Закрыть"));
    EXPECT_EQ(form.Button2->text(), QStringLiteral("Вычислить"));
    EXPECT_EQ(form.Help->toolTip(), QStringLiteral("Вызов справки"));
}

TEST_F(Form5, computesTheNumberAndPlanetOfItsCaption)
{
    const struct {
        QString caption, digit, planet;
    } cases[] = {
        {QStringLiteral("Анна"), QStringLiteral("5"), QStringLiteral("(Юпитер)")},
        {QStringLiteral("Пётр"), QStringLiteral("8"), QStringLiteral("(Уран)")},
        {QStringLiteral("Ада"), QStringLiteral("7"), QStringLiteral("(Сатурн)")},
        {QStringLiteral("Агния"), QStringLiteral("9"), QStringLiteral("(Нептун)")},
        {QStringLiteral("Алла"), QStringLiteral("1"), QStringLiteral("(Солнце)")},
        {QStringLiteral("Вильгельмина"), QStringLiteral("5"), QStringLiteral("(Юпитер)")},
        {QStringLiteral("--"), QStringLiteral("0"), QString()}, // no letter: no planet
    };
    for (const auto &c : cases) {
        form.show();
        compute(c.caption);
        EXPECT_EQ(form.Label1->text(), c.digit) << c.caption.toStdString();
        EXPECT_EQ(form.Label2->text(), c.planet) << c.caption.toStdString();
        EXPECT_FALSE(form.Button2->isEnabled());
        form.close();
    }
}

TEST_F(Form5, closingResetsAndReopeningComputesAgain)
{
    form.show();
    compute(QStringLiteral("Анна"));
    QTest::mouseClick(form.Button2, Qt::LeftButton); // disabled: nothing happens
    EXPECT_EQ(form.Label1->text(), QStringLiteral("5"));

    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.Label1->text().isEmpty());
    EXPECT_TRUE(form.Label2->text().isEmpty());
    EXPECT_TRUE(form.Button2->isEnabled());

    form.show();
    EXPECT_TRUE(form.Label1->text().isEmpty()); // never computed on showing
    compute(QStringLiteral("Анна"));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("5"));
}

TEST_F(Form5, followingTheSelectionEmptiesTheLabels)
{
    form.show();
    compute(QStringLiteral("Анна"));
    form.followSelection(QStringLiteral("Б"), false);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Б"));
    EXPECT_TRUE(form.Label1->text().isEmpty());
    EXPECT_TRUE(form.Label2->text().isEmpty());
    EXPECT_FALSE(form.Button2->isEnabled());
    form.followSelection(QStringLiteral("Ада"), true);
    EXPECT_TRUE(form.Button2->isEnabled());
}

TEST_F(Form5, onlyTheWidthChangesAndTheButtonsFollowIt)
{
    form.show();
    const int height = form.height();
    for (const int wanted : {100, 180, 250, 400}) {
        form.resize(wanted, 300);
        const int w = form.width();
        EXPECT_GE(w, 142);
        EXPECT_LE(w, 292);
        EXPECT_EQ(form.height(), height);
        EXPECT_EQ(form.Button1->width(), w - 5);
        EXPECT_EQ(form.Button2->width(), w - 5);
        EXPECT_EQ(form.Help->x(), w - 23);
        EXPECT_EQ(form.Help->y(), 8);
    }
}
