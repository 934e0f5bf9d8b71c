// Tests of the main window's number panel and numerology pop-ups.
#include "app/MainWindow.h"
#include "numerology/BirthdayWindow.h"
#include "numerology/LetterWindow.h"
#include "numerology/NameNumberWindow.h"
#include "tests/NumerologySupport.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::maleGroup;
using testing_support::node;

namespace {

// The main window with its three numerology windows, as the program creates them.
class NumberPanel : public ::testing::Test {
protected:
    testing_support::LayoutOverride layout{testing_support::kRussianLayout};
    TForm1 form1;
    TForm5 *form5 = new TForm5(&form1);
    TForm2 *form2 = new TForm2(&form1);
    TLetterBox *letterBox = new TLetterBox(form1.RichEdit1->font(), QString(), &form1);
    QList<QDialog *> modal;
    platform::ModalHandler previousModal;

    void SetUp() override
    {
        SecondaryWindows windows;
        windows.form5 = form5;
        windows.form2 = form2;
        windows.letterBox = letterBox;
        form1.setSecondaryWindows(windows);
        previousModal = platform::setModalHandler([this](QDialog *d) {
            modal.append(d);
            return 0;
        });
    }
    void TearDown() override { platform::setModalHandler(previousModal); }

    void click(const QString &text) { clickNode(node(form1.catalogue(), text)); }
    void clickNode(const catalogue::CatalogueNode *n)
    {
        form1.selectNode(n);
        form1.TreeView1Click();
    }
};

} // namespace

TEST_F(NumberPanel, openingTheNameNumberWindowPutsTheNameInItsCaption)
{
    click(QStringLiteral("Анна"));
    form1.setStatusPanel(2, QStringLiteral("hint"));
    form1.ToolButton21->trigger();
    EXPECT_TRUE(form5->isVisible());
    EXPECT_EQ(form5->windowTitle(), QStringLiteral("Анна"));
    EXPECT_TRUE(form1.statusPanel(2).isEmpty());
    QTest::mouseClick(form5->Button2, Qt::LeftButton);
    EXPECT_EQ(form5->Label1->text(), QStringLiteral("5"));

    // Opening again leaves the labels as they are.
    form1.N45->trigger();
    EXPECT_EQ(form5->Label1->text(), QStringLiteral("5"));
}

TEST_F(NumberPanel, openingTheBirthdayWindowLeavesTheHintPanel)
{
    click(QStringLiteral("Ада"));
    form1.setStatusPanel(2, QStringLiteral("hint"));
    form1.N52->trigger();
    EXPECT_TRUE(form2->isVisible());
    EXPECT_EQ(form2->windowTitle(), QStringLiteral("Ада"));
    EXPECT_EQ(form1.statusPanel(2), QStringLiteral("hint"));
}

TEST_F(NumberPanel, letterAnalysisIsShownModallyForTheSelectedName)
{
    click(QStringLiteral("Пётр"));
    form1.setStatusPanel(2, QStringLiteral("hint"));
    form1.ToolButton27->trigger();
    ASSERT_EQ(modal.size(), 1);
    EXPECT_EQ(modal[0], letterBox);
    EXPECT_EQ(letterBox->windowTitle(), QStringLiteral("Пётр"));
    EXPECT_TRUE(form1.statusPanel(2).isEmpty());
    form1.N50Click();
    EXPECT_EQ(modal.size(), 2);
}

TEST_F(NumberPanel, groupsDisableTheCommandsAndN46FollowsN45)
{
    clickNode(maleGroup(form1.catalogue(), QStringLiteral("Б")));
    for (const QAction *a : {form1.ToolButton21, form1.ToolButton24, form1.ToolButton27, form1.N45}) {
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
    form1.N46Click();
    EXPECT_FALSE(form5->isVisible());
    // The pop-up's birthday item acts on the group's letter.
    form1.N52Click();
    EXPECT_EQ(form2->windowTitle(), QStringLiteral("Б"));
}

TEST_F(NumberPanel, anOpenNameNumberWindowFollowsTheSelection)
{
    click(QStringLiteral("Анна"));
    form1.ToolButton21Click();
    QTest::mouseClick(form5->Button2, Qt::LeftButton);

    clickNode(maleGroup(form1.catalogue(), QStringLiteral("А")));
    EXPECT_EQ(form5->windowTitle(), QStringLiteral("А"));
    EXPECT_TRUE(form5->Label1->text().isEmpty());
    EXPECT_TRUE(form5->Label2->text().isEmpty());
    EXPECT_FALSE(form5->Button2->isEnabled());

    click(QStringLiteral("Ада"));
    EXPECT_EQ(form5->windowTitle(), QStringLiteral("Ада"));
    EXPECT_TRUE(form5->Button2->isEnabled());

    // Moving to the parent does not run the click action.
    form1.ToolButton4Click();
    EXPECT_EQ(form5->windowTitle(), QStringLiteral("Ада"));

    // A closed window does not follow.
    form5->close();
    click(QStringLiteral("Анна"));
    EXPECT_EQ(form5->windowTitle(), QStringLiteral("Ада"));
}

TEST_F(NumberPanel, backAndForwardRunTheClickActionHomeDoesNot)
{
    const struct {
        void (TForm1::*command)();
        QString from;
        QString caption; // the name-number window's afterwards
    } cases[] = {
        {&TForm1::ToolButton1Click, QStringLiteral("Ада"), QStringLiteral("Агриппина")},
        {&TForm1::ToolButton2Click, QStringLiteral("Ада"), QStringLiteral("Аделия")},
        {&TForm1::ToolButton4Click, QStringLiteral("Ада"), QStringLiteral("Ада")},
    };
    for (const auto &c : cases) {
        click(c.from);
        form1.ToolButton21Click();
        (form1.*c.command)();
        EXPECT_EQ(form5->windowTitle(), c.caption) << c.caption.toStdString();
        form5->close();
    }
}

TEST_F(NumberPanel, anOpenBirthdayWindowKeepsTheDateAndEmptiesTheSentence)
{
    click(QStringLiteral("Анна"));
    form1.ToolButton24Click();
    testing_support::chooseItem(form2->Day, 14);
    testing_support::chooseItem(form2->Month, 2);
    testing_support::chooseItem(form2->Year, QStringLiteral("1990"));
    QTest::mouseClick(form2->Button1, Qt::LeftButton);
    ASSERT_EQ(form2->Chislo->text(), QStringLiteral("1"));

    click(QStringLiteral("Ада"));
    EXPECT_EQ(form2->windowTitle(), QStringLiteral("Ада"));
    EXPECT_TRUE(form2->Label1->text().isEmpty());
    EXPECT_EQ(form2->Chislo->text(), QStringLiteral("1"));
    EXPECT_TRUE(form2->Button1->isEnabled());

    click(QStringLiteral("Женские"));
    EXPECT_FALSE(form2->Button1->isEnabled());
    EXPECT_EQ(form2->Day->currentText(), QStringLiteral("15"));
}

TEST(NumberPanelAlone, commandsWithoutTheWindowsDoNothing)
{
    TForm1 form1;
    form1.selectNode(node(form1.catalogue(), QStringLiteral("Анна")));
    form1.ToolButton21Click();
    form1.ToolButton24Click();
    form1.ToolButton27Click();
    form1.TreeView1Click();
    SUCCEED();
}
