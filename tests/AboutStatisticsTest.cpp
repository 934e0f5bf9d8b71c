// Tests of the outward links, the About box and the statistics window.
#include "app/MainWindow.h"
#include "shell/AboutBox.h"
#include "shell/Links.h"
#include "shell/StatisticsWindow.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::ShellRecorder;

namespace {

void moveOver(QWidget *w)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QColor textColor(const QLabel *l)
{
    return l->palette().color(QPalette::WindowText);
}

// Records the dialogs shown modally instead of running them.
class ModalRecorder {
public:
    ModalRecorder()
    {
        m_previous = platform::setModalHandler([this](QDialog *d) {
            shown.append(d);
            return 0;
        });
    }
    ~ModalRecorder() { platform::setModalHandler(m_previous); }
    ModalRecorder(const ModalRecorder &) = delete;
    ModalRecorder &operator=(const ModalRecorder &) = delete;
    QList<QDialog *> shown;

private:
    platform::ModalHandler m_previous;
};

const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);

} // namespace

TEST(Links, addressesNameNoRealSite)
{
    EXPECT_FALSE(shell::HomePageAddress.endsWith(u'/'));
    EXPECT_EQ(shell::ArticlesPageAddress(), shell::HomePageAddress + QStringLiteral("/articles/"));
    EXPECT_EQ(shell::SupportMailLink(),
              QStringLiteral("mailto:") + shell::SupportMailAddress + QStringLiteral("?subject=Vornel"));
    EXPECT_TRUE(shell::HomePageAddress.endsWith(QStringLiteral(".example.org")));
    EXPECT_TRUE(shell::SupportMailAddress.endsWith(QStringLiteral(".example.org")));
}

TEST(Links, mainWindowCommandsOpenTheirTargets)
{
    TForm1 f;
    ShellRecorder shell;
    f.N13->trigger();
    f.ToolButton23->trigger();
    f.N54->trigger();
    EXPECT_EQ(shell.targets(),
              QStringList({QStringLiteral("https://vornel.example.org"), QStringLiteral("https://vornel.example.org"),
                           QStringLiteral("https://vornel.example.org/articles/")}));
}

TEST(Links, aboutBoxLinksOpenTheirTargets)
{
    TAboutBox box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    ShellRecorder shell;
    QTest::mouseClick(box.lblSite, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(box.ProgramIcon, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(box.lblEmail, Qt::LeftButton, {}, QPoint(5, 5));
    box.Button1->click();
    // A right click is no click.
    QTest::mouseClick(box.lblSite, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(shell.targets(),
              QStringList({QStringLiteral("https://vornel.example.org"), QStringLiteral("https://vornel.example.org"),
                           QStringLiteral("mailto:support@vornel.example.org?subject=Vornel"),
                           QStringLiteral("license.txt")}));
}

TEST(Links, bareFileNamesAreFilesOfTheCurrentFolder)
{
    EXPECT_EQ(platform::shellUrl(QStringLiteral("license.txt")),
              QUrl::fromLocalFile(QDir::current().filePath(QStringLiteral("license.txt"))));
    EXPECT_EQ(platform::shellUrl(QStringLiteral("https://vornel.example.org/articles/")).toString(),
              QStringLiteral("https://vornel.example.org/articles/"));
    EXPECT_EQ(platform::shellUrl(shell::SupportMailLink()).toString(), shell::SupportMailLink());
}

TEST(AboutBox, textsSizesAndTooltips)
{
    TAboutBox box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(box.size(), QSize(247, 192));
    EXPECT_EQ(box.ProductName->text(), QStringLiteral("Программа Vornel"));
    EXPECT_TRUE(box.ProductName->font().bold());
    EXPECT_EQ(box.ProductName->font().pixelSize(), 15);
    EXPECT_EQ(box.Version->text(), QStringLiteral("1.5.9 build 876 (24 Apr 2008)"));
    EXPECT_EQ(box.lblSite->text(), QStringLiteral("Сайт программы"));
    EXPECT_EQ(box.lblEmail->text(), QStringLiteral("Техническая поддержка"));
    EXPECT_EQ(box.lblSite->toolTip(), shell::HomePageAddress);
    EXPECT_EQ(box.lblEmail->toolTip(), shell::SupportMailAddress);
    EXPECT_EQ(box.Button1->text(), QStringLiteral("Лицензионное соглашение"));
    EXPECT_EQ(box.OKButton->text(), QStringLiteral("OK"));
    EXPECT_TRUE(box.OKButton->isDefault());
    EXPECT_FALSE(box.ProgramIcon->pixmap().isNull());
    EXPECT_EQ(textColor(box.lblSite), kBlue);
    EXPECT_EQ(textColor(box.lblEmail), kBlue);
}

TEST(AboutBox, linkUnderThePointerIsWhiteTheOtherBlue)
{
    TAboutBox box;
    moveOver(box.lblSite);
    EXPECT_EQ(textColor(box.lblSite), kWhite);
    EXPECT_EQ(textColor(box.lblEmail), kBlue);
    moveOver(box.lblEmail);
    EXPECT_EQ(textColor(box.lblSite), kBlue);
    EXPECT_EQ(textColor(box.lblEmail), kWhite);
    moveOver(box.GroupBox1);
    EXPECT_EQ(textColor(box.lblSite), kBlue);
    EXPECT_EQ(textColor(box.lblEmail), kBlue);
}

TEST(AboutBox, pictureIsPressedWhileTheButtonIsDown)
{
    TAboutBox box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    ShellRecorder shell;
    EXPECT_EQ(box.Panel2->frameShadow(), QFrame::Raised);
    QTest::mousePress(box.ProgramIcon, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(box.Panel2->frameShadow(), QFrame::Sunken);
    EXPECT_TRUE(shell.targets().isEmpty());
    QTest::mouseRelease(box.ProgramIcon, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(box.Panel2->frameShadow(), QFrame::Raised);
    EXPECT_EQ(shell.targets().size(), 1);
}

TEST(AboutBox, okClosesTheBox)
{
    TAboutBox box;
    box.show();
    box.OKButton->click();
    EXPECT_TRUE(box.isHidden());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST(AboutBox, enterPressesTheFocusedButton)
{
    TAboutBox box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    ShellRecorder shell;
    box.Button1->setFocus();
    QTest::keyClick(box.Button1, Qt::Key_Return);
    EXPECT_EQ(shell.targets(), QStringList{QStringLiteral("license.txt")});
    EXPECT_TRUE(box.isVisible());
    // With the focus elsewhere Enter is OK's again.
    box.OKButton->setFocus();
    QTest::keyClick(box.OKButton, Qt::Key_Return);
    EXPECT_TRUE(box.isHidden());
    EXPECT_EQ(box.result(), QDialog::Accepted);
    EXPECT_EQ(shell.targets().size(), 1);
}

TEST(StatisticsWindow, showsTheFixedValuesInTheirColours)
{
    TForm4 w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Статистика"));
    EXPECT_EQ(w.size(), QSize(206, 193));
    EXPECT_TRUE(w.windowFlags() & Qt::Tool);
    struct Row {
        QLabel *label;
        QLabel *panel;
        QString caption;
        QString value;
        QColor color;
        int top;
    };
    const Row rows[] = {
        {w.Label1, w.Panel1, QStringLiteral("Версия Vornel:"), QStringLiteral("1.5.9.876"), QColor(128, 128, 255), 12},
        {w.Label2, w.Panel2, QStringLiteral("Дата сборки:"), QStringLiteral("24 Apr 2008"), QColor(0, 128, 128), 38},
        {w.Label3, w.Panel3, QStringLiteral("Имен в базе:"), QStringLiteral("900"), QColor(0, 128, 192), 12},
        {w.Label4, w.Panel4, QStringLiteral("Женских:"), QStringLiteral("433"), QColor(255, 128, 192), 37},
        {w.Label5, w.Panel5, QStringLiteral("Мужских:"), QStringLiteral("467"), QColor(255, 128, 0), 62},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.caption.toStdString());
        EXPECT_EQ(r.label->text(), r.caption);
        EXPECT_EQ(r.panel->text(), r.value);
        EXPECT_EQ(textColor(r.label), r.color);
        EXPECT_EQ(textColor(r.panel), r.color);
        EXPECT_EQ(r.panel->geometry(), QRect(104, r.top, 81, 19));
        EXPECT_EQ(r.label->y(), r.top);
    }
    EXPECT_TRUE(w.Panel1->font().bold());
    EXPECT_FALSE(w.Panel3->font().bold());
}

TEST(StatisticsWindow, numbersAgreeWithTheCatalogue)
{
    const catalogue::Catalogue &catalogue = testing_support::builtInCatalogue();
    int female = 0;
    int male = 0;
    const catalogue::CatalogueNode *femaleRoot = testing_support::node(catalogue, QStringLiteral("Женские"));
    const catalogue::CatalogueNode *maleRoot = testing_support::node(catalogue, QStringLiteral("Мужские"));
    for (const catalogue::CatalogueNode *group : femaleRoot->children()) {
        female += int(group->children().size());
    }
    for (const catalogue::CatalogueNode *group : maleRoot->children()) {
        male += int(group->children().size());
    }
    TForm4 w;
    EXPECT_EQ(w.Panel4->text(), QString::number(female));
    EXPECT_EQ(w.Panel5->text(), QString::number(male));
    EXPECT_EQ(w.Panel3->text(), QString::number(female + male));
}

TEST(MainWindowShell, aboutAndStatisticsOpenModally)
{
    TForm1 f;
    auto *about = new TAboutBox(&f);
    auto *statistics = new TForm4(&f);
    SecondaryWindows windows;
    windows.aboutBox = about;
    windows.form4 = statistics;
    f.setSecondaryWindows(windows);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));

    ModalRecorder modal;
    f.N12->trigger();
    // A double click on a panel of the status bar counts as one on the bar.
    QLabel *panel = f.StatusBar1->findChild<QLabel *>();
    ASSERT_NE(panel, nullptr);
    QTest::mouseDClick(panel, Qt::LeftButton);
    EXPECT_EQ(modal.shown, QList<QDialog *>({about, statistics}));
}
