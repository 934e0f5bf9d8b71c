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
#include <QElapsedTimer>
#include <QGroupBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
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
        app::ProgramBody::CreateSecondaryWindows(form1, QString(), QString());
        form1.selectNode(node(form1.catalogue(), QStringLiteral("Анна")));
    }

    QList<QDialog *> modal;

private:
    platform::ModalHandler m_previousModal;
};

} // namespace

TEST_F(SecondaryWindowsTest, noWindowIsBuiltWithTheMainWindow)
{
    LayoutOverride layout{kRussianLayout};
    TForm1 form1;
    createAsTheProgram(form1);
    const SecondaryWindows &built = form1.secondaryWindows();
    EXPECT_EQ(built.form3, nullptr);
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
        {"settings", [](TForm1 &f) { f.N27Click(); }, [](const SecondaryWindows &w) { return w.form3; }, true},
        {"statistics", [](TForm1 &f) { f.StatusBar1DblClick(); }, [](const SecondaryWindows &w) { return w.form4; },
         true},
        {"name number", [](TForm1 &f) { f.ToolButton21Click(); }, [](const SecondaryWindows &w) { return w.form5; },
         false},
        {"about", [](TForm1 &f) { f.N12Click(); }, [](const SecondaryWindows &w) { return w.aboutBox; }, true},
        {"birthday", [](TForm1 &f) { f.ToolButton24Click(); }, [](const SecondaryWindows &w) { return w.form2; },
         false},
        {"letters", [](TForm1 &f) { f.ToolButton27Click(); }, [](const SecondaryWindows &w) { return w.letterBox; },
         true},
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
    form1.N27Click();
    ASSERT_NE(form1.secondaryWindows().form3, nullptr);
    EXPECT_TRUE(form1.secondaryWindows().form3->GroupBox1->title().isEmpty());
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

TEST_F(SecondaryWindowsTest, modalWindowsAndBoxesOpenAboveTheWindowsThatStayOnTop)
{
    LayoutOverride layout{kRussianLayout};
    TForm1 form1;
    createAsTheProgram(form1);
    form1.show();
    const struct {
        const char *window;
        std::function<void(TForm1 &)> open;
    } cases[] = {
        {"statistics", [](TForm1 &f) { f.StatusBar1DblClick(); }},
        {"about", [](TForm1 &f) { f.N12Click(); }},
        {"letters", [](TForm1 &f) { f.ToolButton27Click(); }},
        {"settings", [](TForm1 &f) { f.N27Click(); }},
    };
    // While shown modally, a window stays on top exactly when a stay-on-top window is shown.
    QList<bool> onTop;
    platform::setModalHandler([&](QDialog *d) {
        onTop.append(d->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        return 0;
    });
    const auto openAll = [&] {
        onTop.clear();
        for (const auto &c : cases) {
            c.open(form1);
        }
    };
    openAll();
    EXPECT_EQ(onTop, QList<bool>(4, false)) << "nothing stays on top yet";

    form1.ToolButton24Click(); // the birthday window, which stays on top
    ASSERT_TRUE(form1.secondaryWindows().form2->isVisible());
    openAll();
    EXPECT_EQ(onTop, QList<bool>(4, true));
    // Afterwards each window has its own flags again.
    EXPECT_FALSE(form1.secondaryWindows().form4->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(form1.secondaryWindows().aboutBox->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // A message box of the main window, such as the one for a name not found.
    const auto box = platform::createMessageBox({&form1, QStringLiteral("Имя \"Федор\" не найдено в списке!"),
                                                 QStringLiteral("Vornel"), platform::MessageIcon::Information});
    EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    form1.secondaryWindows().form2->close();
    form1.ToolButton21Click(); // the name-number window stays on top as well
    openAll();
    EXPECT_EQ(onTop, QList<bool>(4, true));
    form1.secondaryWindows().form5->close();
    EXPECT_FALSE(platform::createMessageBox(
                     {&form1, QStringLiteral("текст"), QStringLiteral("Vornel"), platform::MessageIcon::Information})
                     ->windowFlags()
                     .testFlag(Qt::WindowStaysOnTopHint));
}

namespace {

// The program's windows on an X server of the test's own, with the window
// manager of the case or none: each box and modal window must be stacked
// above the birthday window, which stays on top.
class StackingOnAnXServer : public ::testing::TestWithParam<const char *> {
protected:
    void TearDown() override
    {
        for (QProcess *p : {&m_manager, &m_server}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }

    // The display's name, or empty when no X server starts.
    QString startServer()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
            return {};
        }
        // -displayfd 1: the server writes its display number to our end of its output.
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        QByteArray number;
        QElapsedTimer waited;
        waited.start();
        while (!number.contains('\n') && m_server.state() != QProcess::NotRunning && waited.elapsed() < 10000) {
            m_server.waitForReadyRead(50);
            number += m_server.readAllStandardOutput();
        }
        return number.contains('\n') ? u':' + QString::fromLatin1(number.trimmed()) : QString();
    }

    QProcess m_server;
    QProcess m_manager;
};

} // namespace

TEST_P(StackingOnAnXServer, boxesAndModalWindowsOpenAboveTheWindowsThatStayOnTop)
{
    const QString manager = QString::fromLatin1(GetParam());
    const QString display = startServer();
    if (display.isEmpty()) {
        GTEST_SKIP() << "no X server (Xvfb) can be started here";
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    if (!manager.isEmpty()) {
        if (QStandardPaths::findExecutable(manager).isEmpty()) {
            GTEST_SKIP() << manager.toStdString() << " is not installed";
        }
        m_manager.setProcessEnvironment(env);
        m_manager.start(manager, {});
        ASSERT_TRUE(m_manager.waitForStarted(5000));
        QTest::qWait(1000); // until it manages the screen
    }
    QProcess helper;
    helper.setProcessEnvironment(env);
    helper.start(QStringLiteral(VORNEL_STACKING_HELPER), {QStringLiteral(VORNEL_STAGE_DIR)});
    ASSERT_TRUE(helper.waitForFinished(120000));
    const QString out = QString::fromUtf8(helper.readAllStandardOutput());
    EXPECT_EQ(helper.exitCode(), 0) << helper.readAllStandardError().toStdString();
    EXPECT_EQ(out.split(u'\n', Qt::SkipEmptyParts),
              QStringList({QStringLiteral("message above"), QStringLiteral("letters above"),
                           QStringLiteral("statistics above"), QStringLiteral("settings above"),
                           QStringLiteral("about above")}));
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, StackingOnAnXServer, ::testing::Values("openbox", ""),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(*info.param ? info.param : "none");
                         });
