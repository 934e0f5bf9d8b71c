// Tests of where the program finds its data files, and of what an installed
// program does differently with its folder.
#include "platform/DataFiles.h"

#include "app/ProgramBody.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
}

// An installation in a temporary prefix: <prefix>/bin and <prefix>/share/vornel,
// with a current folder of its own elsewhere.
class Layout {
public:
    Layout() : m_previous(QDir::currentPath())
    {
        EXPECT_TRUE(m_root.isValid());
        QDir root(m_root.path());
        EXPECT_TRUE(root.mkpath(QStringLiteral("prefix/bin")));
        EXPECT_TRUE(root.mkpath(QStringLiteral("prefix/share/vornel")));
        EXPECT_TRUE(root.mkpath(QStringLiteral("elsewhere")));
        QDir::setCurrent(current());
    }
    ~Layout() { QDir::setCurrent(m_previous); }
    Layout(const Layout &) = delete;
    Layout &operator=(const Layout &) = delete;

    QString bin() const { return m_root.filePath(QStringLiteral("prefix/bin")); }
    QString data() const { return m_root.filePath(QStringLiteral("prefix/share/vornel")); }
    QString current() const { return m_root.filePath(QStringLiteral("elsewhere")); }
    QString root() const { return m_root.path(); }

private:
    QTemporaryDir m_root;
    QString m_previous;
};

TEST(DataFiles, theInstalledDataFolderLiesBesideTheExecutablesFolder)
{
    EXPECT_EQ(platform::installDataFolder(QStringLiteral("/opt/vornel/bin")),
              QStringLiteral("/opt/vornel/share/vornel"));
    EXPECT_EQ(platform::installDataFolder(QStringLiteral("/usr/local/bin/")),
              QStringLiteral("/usr/local/share/vornel"));
    EXPECT_EQ(platform::installDataFolder(QString()), QString());

    Layout layout;
    EXPECT_TRUE(platform::isInstalledProgram(layout.bin()));
    EXPECT_FALSE(platform::isInstalledProgram(layout.current()));
    EXPECT_FALSE(platform::isInstalledProgram(QString()));
}

TEST(DataFiles, currentFolderFirstThenBesideTheExecutableThenTheInstalledDataFolder)
{
    enum Place { Current = 1, Beside = 2, Data = 4 };
    struct Case {
        const char *what;
        int places;
        int expected; // 0: nowhere, the name as given
    };
    const Case cases[] = {
        {"nowhere", 0, 0},
        {"only in the data folder", Data, Data},
        {"beside the executable and in the data folder", Beside | Data, Beside},
        {"only beside the executable", Beside, Beside},
        {"in the current folder and the others", Current | Beside | Data, Current},
        {"in the current folder and the data folder", Current | Data, Current},
    };
    const QString name = QStringLiteral("help.chm");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Layout layout;
        const QString folders[] = {layout.current(), layout.bin(), layout.data()};
        for (int i = 0; i < 3; ++i) {
            if (c.places & (1 << i)) {
                touch(QDir(folders[i]).filePath(name));
            }
        }
        QString expected = name;
        if (c.expected == Beside) {
            expected = QDir(layout.bin()).filePath(name);
        } else if (c.expected == Data) {
            expected = QDir(layout.data()).filePath(name);
        }
        EXPECT_EQ(platform::findDataFile(name, layout.bin()), expected);
    }
}

TEST(DataFiles, aFolderOfThatNameInTheCurrentFolderStillComesFirst)
{
    // The program always took any entry of the name there; what it makes of a folder is its own affair.
    Layout layout;
    ASSERT_TRUE(QDir(layout.current()).mkdir(QStringLiteral("letters.dll")));
    touch(QDir(layout.data()).filePath(QStringLiteral("letters.dll")));
    EXPECT_EQ(platform::findDataFile(QStringLiteral("letters.dll"), layout.bin()), QStringLiteral("letters.dll"));
}

TEST(DataFiles, aMovedInstallationStillFindsItsData)
{
    Layout layout;
    touch(QDir(layout.data()).filePath(QStringLiteral("license.txt")));
    ASSERT_TRUE(QDir(layout.root()).rename(QStringLiteral("prefix"), QStringLiteral("moved")));
    const QString bin = QDir(layout.root()).filePath(QStringLiteral("moved/bin"));
    EXPECT_EQ(platform::findDataFile(QStringLiteral("license.txt"), bin),
              QDir(layout.root()).filePath(QStringLiteral("moved/share/vornel/license.txt")));
}

TEST(DataFiles, findInTakesTheFirstFolderThatHasTheName)
{
    Layout layout;
    touch(QDir(layout.bin()).filePath(QStringLiteral("search.idx")));
    touch(QDir(layout.data()).filePath(QStringLiteral("search.idx")));
    EXPECT_EQ(platform::findIn(QStringLiteral("search.idx"), {layout.data(), layout.bin()}),
              QDir(layout.data()).filePath(QStringLiteral("search.idx")));
    EXPECT_EQ(platform::findIn(QStringLiteral("other.idx"), {layout.data(), layout.bin()}), QString());
}

TEST(InstalledFolder, keepsItsSettingsPerUserEvenInAWritableFolder)
{
    Layout layout;
    const QString perUser = QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                                .filePath(QStringLiteral("vornel.ini"));
    EXPECT_EQ(settings::settingsLocation(layout.bin()), perUser);
    // A program folder of its own (the staged one) keeps the file beside the program.
    EXPECT_EQ(settings::settingsLocation(layout.current()),
              QDir(layout.current()).filePath(QStringLiteral("vornel.ini")));
}

TEST(InstalledFolder, deletesNothingInItsFolder)
{
    Layout layout;
    const QString stale = QDir(layout.bin()).filePath(QStringLiteral("settings.ini"));
    touch(stale);
    app::ProgramBody::DeleteStaleFiles(layout.bin());
    EXPECT_TRUE(QFile::exists(stale));
}

} // namespace
