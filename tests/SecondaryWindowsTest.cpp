// Tests of the windows the program builds after its main window.
#include "app/MainWindow.h"
#include "app/ProgramBody.h"
#include "numerology/BirthdayWindow.h"
#include "numerology/LetterWindow.h"
#include "numerology/NameNumberWindow.h"
#include "platform/Dialogs.h"
#include "settings/SettingsDialog.h"
#include "shell/AboutBox.h"
#include "shell/StatisticsWindow.h"
#include "tests/NumerologySupport.h"
#include "tests/TestSupport.h"

#include <QDialog>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using testing_support::kRussianLayout;
using testing_support::kUsLayout;
using testing_support::LayoutOverride;
using testing_support::node;

namespace {

class SecondaryWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousModal = platform::setModalHandler([this](QDialog *d) {
            modal.append(d);
            return 0;
        });
    }
    void TearDown() override { platform::setModalHandler(m_previousModal); }

    // The main window with the others as the program creates them.
    static void createAsTheProgram(TForm1 &form1)
    {
        ProgramBody::CreateSecondaryWindows(form1, QString(), QString());
        form1.selectNode(node(form1.catalogue(), QStringLiteral("Анна")));
    }

    QList<QDialog *> modal;

private:
    platform::ModalHandler m_previousModal;
};

} // namespace

TEST_F(SecondaryWindowsTest, onlyTheSettingsDialogIsBuiltWithTheMainWindow)
{
    LayoutOverride layout{kRussianLayout};
    TForm1 form1;
    createAsTheProgram(form1);
    const SecondaryWindows &built = form1.secondaryWindows();
    ASSERT_NE(built.form3, nullptr);
    EXPECT_EQ(built.form3->parentWidget(), &form1);
    EXPECT_EQ(built.form4, nullptr);
    EXPECT_EQ(built.form5, nullptr);
    EXPECT_EQ(built.aboutBox, nullptr);
    EXPECT_EQ(built.form2, nullptr);
    EXPECT_EQ(built.letterBox, nullptr);
    // Windows that are not open have nothing to follow.
    form1.TreeView1Click();
    EXPECT_EQ(built.form5, nullptr);
    EXPECT_EQ(built.form2, nullptr);
}

TEST_F(SecondaryWindowsTest, eachWindowIsBuiltOnceWhenFirstNeededAndBelongsToTheMainWindow)
{
    LayoutOverride layout{kRussianLayout};
    const struct {
        const char *window;
        std::function<void(TForm1 &)> open;
        std::function<QWidget *(const SecondaryWindows &)> built;
        bool modal;
    } cases[] = {
        {"statistics", [](TForm1 &f) { f.StatusBar1DblClick(); }, [](const SecondaryWindows &w) { return w.form4; },
         true},
        {"name number", [](TForm1 &f) { f.ToolButton21Click(); }, [](const SecondaryWindows &w) { return w.form5; },
         false},
        {"about", [](TForm1 &f) { f.N12Click(); }, [](const SecondaryWindows &w) { return w.aboutBox; }, true},
        {"birthday", [](TForm1 &f) { f.ToolButton24Click(); }, [](const SecondaryWindows &w) { return w.form2; },
         false},
        {"letters", [](TForm1 &f) { f.ToolButton27Click(); },
         [](const SecondaryWindows &w) { return w.letterBox; }, true},
    };
    for (const auto &c : cases) {
        TForm1 form1;
        createAsTheProgram(form1);
        modal.clear();
        c.open(form1);
        QWidget *window = c.built(form1.secondaryWindows());
        ASSERT_NE(window, nullptr) << c.window;
        EXPECT_EQ(window->parentWidget(), &form1) << c.window;
        if (c.modal) {
            EXPECT_EQ(modal, QList<QDialog *>{static_cast<QDialog *>(window)}) << c.window;
        } else {
            EXPECT_TRUE(window->isVisible()) << c.window;
        }
        c.open(form1);
        EXPECT_EQ(c.built(form1.secondaryWindows()), window) << c.window << ": built again";
    }
}

TEST_F(SecondaryWindowsTest, windowsBuiltLaterFollowTheKeyboardLayoutOfTheStart)
{
    auto atStart = std::make_unique<LayoutOverride>(kUsLayout);
    TForm1 form1;
    createAsTheProgram(form1);
    atStart.reset();
    LayoutOverride later{kRussianLayout};

    form1.ToolButton21Click();
    ASSERT_NE(form1.secondaryWindows().form5, nullptr);
    EXPECT_TRUE(form1.secondaryWindows().form5->GroupBox1->title().isEmpty());
    form1.ToolButton24Click();
    ASSERT_NE(form1.secondaryWindows().form2, nullptr);
    EXPECT_TRUE(form1.secondaryWindows().form2->GroupBox1->title().isEmpty());
}

TEST_F(SecondaryWindowsTest, letterWindowShowsTheTextFontOfTheStart)
{
    LayoutOverride layout{kRussianLayout};
    TForm1 form1;
    const QFont atStart = form1.RichEdit1->font();
    createAsTheProgram(form1);
    QFont later(QStringLiteral("DejaVu Serif"));
    later.setPointSize(atStart.pointSize() + 4);
    form1.RichEdit1->setFont(later);

    form1.ToolButton27Click();
    TLetterBox *letterBox = form1.secondaryWindows().letterBox;
    ASSERT_NE(letterBox, nullptr);
    EXPECT_EQ(letterBox->Memo1->font().family(), atStart.family());
    EXPECT_EQ(letterBox->Memo1->font().pointSize(), atStart.pointSize());
}
