// Tests of an installed program, run by the installation test from a copy of
// this executable in <prefix>/bin, in a current folder that holds nothing.
#include "app/MainWindow.h"
#include "catalogue/Catalogue.h"
#include "explore/MainWindowExplore.h"
#include "numerology/LetterLibrary.h"
#include "platform/DataFiles.h"
#include "settings/SettingsFile.h"
#include "shell/AboutBox.h"
#include "shell/HelpTopics.h"
#include "shell/HelpViewer.h"
#include "shell/ProgramPicture.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString installed(const QString &name)
{
    return QDir(platform::installDataFolder(programFolder())).filePath(name);
}

class InstalledProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform::isInstalledProgram(programFolder())) << qPrintable(programFolder());
        // Nothing is found by chance in the current folder or beside the executable.
        for (const char *name : {"help.chm", "letters.dll", "license.txt", "search.idx"}) {
            ASSERT_FALSE(QFileInfo::exists(QString::fromLatin1(name))) << name;
            ASSERT_FALSE(QFileInfo::exists(QDir(programFolder()).filePath(QString::fromLatin1(name)))) << name;
        }
    }
};

TEST_F(InstalledProgram, findsTheLetterLibraryInItsDataFolder)
{
    TForm1 form;
    EXPECT_NE(form.ToolBar3->widgetForAction(form.ToolButton27), nullptr);
    EXPECT_TRUE(form.N50->isEnabled());
    numerology::LetterLibrary library(programFolder());
    EXPECT_TRUE(library.load());
}

TEST_F(InstalledProgram, opensTheHelpFileOfItsDataFolder)
{
    testing_support::MessageRecorder messages;
    QStringList targets;
    shell::help::ViewerHandler real = shell::help::setViewerHandler([&](QWidget *, const QString &target) {
        targets << target;
        return true;
    });
    TForm1 form;
    ShowHelpTopic(&form, QStringLiteral("digit.htm"));
    OpenHelpFile(&form);
    EXPECT_EQ(targets, (QStringList{installed(QStringLiteral("help.chm")) + QStringLiteral("::/digit.htm"),
                                    installed(QStringLiteral("help.chm"))}));

    // The real viewer reads the installed file.
    shell::help::setViewerHandler(real);
    ShowHelpTopic(&form, QStringLiteral("digit.htm"));
    ASSERT_NE(shell::help::viewer(), nullptr);
    EXPECT_TRUE(shell::help::viewer()->isVisible());
    shell::help::destroyViewer();
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(InstalledProgram, opensTheLicenceOfItsDataFolder)
{
    testing_support::ShellRecorder shell;
    TAboutBox about;
    about.Button1Click();
    EXPECT_EQ(shell.targets(), QStringList{installed(QStringLiteral("license.txt"))});
    EXPECT_TRUE(QFileInfo(shell.targets().value(0)).isFile());
}

TEST_F(InstalledProgram, readsTheSearchIndexOfItsDataFolder)
{
    EXPECT_EQ(explore::searchIndexPath().toStdString(), installed(QStringLiteral("search.idx")).toStdString());
}

TEST_F(InstalledProgram, keepsItsSettingsInTheUsersConfigurationFolder)
{
    // As the program names itself at start.
    QCoreApplication::setApplicationName(QStringLiteral("Vornel"));
    const QString settingsFile = settings::settingsLocation(programFolder());
    EXPECT_EQ(QFileInfo(settingsFile).absolutePath().toStdString(),
              QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Vornel")).toStdString());
    {
        TForm1 form(catalogue::Catalogue(), settingsFile);
        form.show();
    }
    // The main window writes its keys as it goes.
    EXPECT_TRUE(QFileInfo(settingsFile).isFile());
}

TEST_F(InstalledProgram, itsIconsAreItsOwnPicture)
{
    const QDir theme(QDir(programFolder()).filePath(QStringLiteral("../share/icons/hicolor")));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon(theme.filePath(QStringLiteral("%1x%1/apps/org.example.vornel.png").arg(size)));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32),
                  shell::ProgramPicture(size).toImage().convertToFormat(QImage::Format_ARGB32));
    }
}

} // namespace
