// Tests of the profile reader-writer: names, values, integers, in-place writes, whole-file saves.
#include "platform/Profile.h"

#include "platform/Error.h"
#include "tests/SettingsSupport.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using platform::Profile;
using testing_support::cp;
using testing_support::ProgramFolder;

namespace {

// A profile read from a fixture written to a file.
Profile fromBytes(const ProgramFolder &folder, const QByteArray &bytes)
{
    folder.writeSettings(bytes);
    return Profile(folder.settingsFile());
}

} // namespace

TEST(Profile, readsTextByTheProfileRules)
{
    const struct {
        const char *what;
        QString fixture;
        QString section;
        QString key;
        QByteArray expected;
    } cases[] = {
        {"exact names", u"[Vornel]\r\nName=Анна\r\n"_s, "Vornel", "Name", cp(u"Анна"_s)},
        {"section and key in other letter case", u"[VORNEL]\r\nnAmE=Анна\r\n"_s, "Vornel", "Name", cp(u"Анна"_s)},
        {"Cyrillic names in other letter case", u"[НАСТРОЙКИ]\r\nЦвет=1\r\n"_s, u"настройки"_s, u"цВЕТ"_s, "1"},
        {"blanks around the value and the name", u"[Vornel]\r\n  Name \t=  Пётр \t\r\n"_s, "Vornel", "Name",
         cp(u"Пётр"_s)},
        {"the value starts after the first equals sign", u"[A]\r\nk=a=b\r\n"_s, "A", "k", "a=b"},
        {"double quotes removed, the blanks inside kept", u"[A]\r\nk=\" x \"\r\n"_s, "A", "k", " x "},
        {"single quotes removed", u"[A]\r\nk='x'\r\n"_s, "A", "k", "x"},
        {"only one pair of quotes removed", u"[A]\r\nk=\"\"x\"\"\r\n"_s, "A", "k", "\"x\""},
        {"quotes that do not pair stay", u"[A]\r\nk=\"x'\r\n"_s, "A", "k", "\"x'"},
        {"an empty value is a value", u"[A]\r\nk=\r\n"_s, "A", "k", ""},
        {"missing key gives the default", u"[A]\r\nother=1\r\n"_s, "A", "k", "default"},
        {"missing section gives the default", u"[B]\r\nk=1\r\n"_s, "A", "k", "default"},
        {"a key of another section is not taken", u"[B]\r\nk=1\r\n[A]\r\nj=2\r\n"_s, "A", "k", "default"},
        {"a key before every section is not taken", u"k=1\r\n[A]\r\n"_s, "A", "k", "default"},
        {"a comment is no key", u"[A]\r\n;k=1\r\n"_s, "A", "k", "default"},
        {"the first section of a name counts", u"[A]\r\nk=1\r\n[a]\r\nk=2\r\n"_s, "A", "k", "1"},
        {"lines ending in LF alone", u"[A]\nk=lf\n"_s, "A", "k", "lf"},
        {"a last line without line end", u"[A]\r\nk=end"_s, "A", "k", "end"},
    };
    for (const auto &c : cases) {
        ProgramFolder folder;
        const Profile profile = fromBytes(folder, cp(c.fixture));
        EXPECT_EQ(profile.readText(cp(c.section), cp(c.key), "default"), c.expected) << c.what;
    }
}

TEST(Profile, takesAtMost2047CharactersOfAValue)
{
    ProgramFolder folder;
    const Profile profile = fromBytes(folder, "[A]\r\nk=" + QByteArray(3000, 'x') + "\r\n");
    EXPECT_EQ(profile.readText("A", "k", {}), QByteArray(2047, 'x'));
}

TEST(Profile, missingFileGivesEveryDefault)
{
    ProgramFolder folder;
    const Profile profile(folder.settingsFile());
    EXPECT_FALSE(profile.exists());
    EXPECT_EQ(profile.readText("A", "k", "d"), "d");
    EXPECT_EQ(profile.readInteger("A", "k", 7), 7);
    EXPECT_TRUE(profile.readSwitch("A", "k", true));
}

TEST(Profile, parsesIntegersAsTheProfileDoes)
{
    const struct {
        const char *text;
        std::optional<int> expected;
    } cases[] = {
        {"42", 42},
        {"-7", -7},
        {"+5", 5},
        {"0", 0},
        {"$FF", 255},
        {"$ff", 255},
        {"0xff", 255},
        {"0XFF", 255},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"$100000000", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"word", std::nullopt},
        {"1 2", std::nullopt},
        {"$FG", std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Profile::parseInteger(c.text), c.expected) << c.text;
    }
}

TEST(Profile, readsIntegersAndSwitchesWithTheirDefaults)
{
    ProgramFolder folder;
    const Profile profile = fromBytes(folder, "[Font]\r\nColor=$FF\r\nSize = '12'\r\nBad=word\r\nEmpty=\r\n"
                                              "[Check]\r\nOff=0\r\nTwo=2\r\nNot=yes\r\n");
    EXPECT_EQ(profile.readInteger("Font", "Color", 16777215), 255);
    EXPECT_EQ(profile.readInteger("font", "size", 10), 12);
    EXPECT_EQ(profile.readInteger("Font", "Bad", 16777215), 16777215);
    EXPECT_EQ(profile.readInteger("Font", "Empty", 10), 10);
    EXPECT_EQ(profile.readInteger("Font", "Missing", 10), 10);
    EXPECT_FALSE(profile.readSwitch("Check", "Off", true));
    EXPECT_TRUE(profile.readSwitch("Check", "Two", false));
    EXPECT_TRUE(profile.readSwitch("Check", "Not", true));
    EXPECT_FALSE(profile.readSwitch("Check", "Not", false));
}

TEST(Profile, writesInPlaceAndKeepsEverythingElse)
{
    const struct {
        const char *what;
        QString fixture;
        const char *section;
        const char *key;
        QString value;
        QString expected;
    } cases[] = {
        {"replaced in place, the name spelled as in the file", u"[view]\r\nbg=1\r\nX=2\r\n"_s, "View", "BG", u"5"_s,
         u"[view]\r\nbg=5\r\nX=2\r\n"_s},
        {"blanks around the old pair go", u"[A]\r\n  k = 1 \r\n"_s, "A", "k", u"2"_s, u"[A]\r\nk=2\r\n"_s},
        {"a missing key goes to the end of its section", u"[A]\r\nk=1\r\n\r\n[B]\r\nz=1\r\n"_s, "A", "new", u"2"_s,
         u"[A]\r\nk=1\r\nnew=2\r\n\r\n[B]\r\nz=1\r\n"_s},
        {"a missing section goes to the end of the file", u"[A]\r\nk=1\r\n"_s, "B", "x", u"1"_s,
         u"[A]\r\nk=1\r\n\r\n[B]\r\nx=1\r\n"_s},
        {"an empty file gets the section", u""_s, "A", "x", u"1"_s, u"[A]\r\nx=1\r\n"_s},
        {"a last line without line end gets one", u"[A]\r\nk=1"_s, "A", "m", u"2"_s, u"[A]\r\nk=1\r\nm=2\r\n"_s},
        {"comments, blank lines and other sections kept byte for byte",
         u"; mine\r\n[Z]\r\nq = \"v\" \r\n\r\n[A]\r\n; note\r\nk=1\r\n\r\n"_s, "A", "k", u"2"_s,
         u"; mine\r\n[Z]\r\nq = \"v\" \r\n\r\n[A]\r\n; note\r\nk=2\r\n\r\n"_s},
        {"lines ending in LF alone stay so", u"[A]\nk=1\n[B]\n"_s, "A", "m", u"2"_s, u"[A]\nk=1\nm=2\r\n[B]\n"_s},
        {"only the first of two sections of a name is written", u"[A]\r\nk=1\r\n[a]\r\nk=1\r\n"_s, "A", "k", u"3"_s,
         u"[A]\r\nk=3\r\n[a]\r\nk=1\r\n"_s},
        {"Windows-1251 values", u"[Vornel]\r\nName=Анна\r\n"_s, "Vornel", "Name", u"Пётр"_s,
         u"[Vornel]\r\nName=Пётр\r\n"_s},
        {"a value stays on its line", u"[A]\r\nk=1\r\n"_s, "A", "k", u"a\r\n[B]\nb"_s, u"[A]\r\nk=a  [B] b\r\n"_s},
    };
    for (const auto &c : cases) {
        ProgramFolder folder;
        Profile profile = fromBytes(folder, cp(c.fixture));
        profile.writeText(c.section, c.key, cp(c.value));
        EXPECT_EQ(profile.bytes(), cp(c.expected)) << c.what;
        EXPECT_EQ(folder.settings(), cp(c.fixture)) << c.what << ": nothing reaches the file before save()";
    }
}

TEST(Profile, writesIntegersAndSwitchesAsText)
{
    ProgramFolder folder;
    Profile profile(folder.settingsFile());
    profile.writeInteger("Me", "Width", -735);
    profile.writeSwitch("Check", "one", true);
    profile.writeSwitch("Check", "Pi", false);
    EXPECT_EQ(profile.bytes(), QByteArray("[Me]\r\nWidth=-735\r\n\r\n[Check]\r\none=1\r\nPi=0\r\n"));
}

TEST(Profile, saveReplacesTheFileWhole)
{
    ProgramFolder folder;
    Profile profile = fromBytes(folder, "[Other]\r\nkeep=me\r\n");
    profile.writeInteger("Me", "WS", 2);
    profile.save();
    EXPECT_EQ(folder.settings(), QByteArray("[Other]\r\nkeep=me\r\n\r\n[Me]\r\nWS=2\r\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("vornel.ini")});
}

TEST(Profile, saveCreatesTheFileAndItsFolder)
{
    ProgramFolder folder;
    const QString path = folder.path() + QStringLiteral("/config/Vornel/vornel.ini");
    Profile profile(path);
    profile.writeSwitch("Check", "Checked1", false);
    profile.save();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[Check]\r\nChecked1=0\r\n"));
}

TEST(Profile, saveThatFailsReportsThePathAndLeavesTheOldFile)
{
    ProgramFolder folder;
    const QByteArray old = "[Vornel]\r\nName=x\r\n";
    folder.writeSettings(old);
    Profile profile(folder.settingsFile());
    profile.writeText("Vornel", "Name", "y");
    testing_support::ReadOnlyFolder readOnly(folder.path());
    if (!readOnly.active()) {
        GTEST_SKIP() << "cannot give up the rights over the folder";
    }
    try {
        profile.save();
        ADD_FAILURE() << "save succeeded in a read-only folder";
    } catch (const platform::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to write to ") + folder.settingsFile());
    }
    EXPECT_EQ(folder.settings(), old);
}

TEST(Profile, locationIsTheProgramFolderWhenWritableElseTheUserConfiguration)
{
    ProgramFolder folder;
    EXPECT_EQ(platform::profileLocation(folder.path(), QStringLiteral("vornel.ini")), folder.settingsFile());
    const QString perUser = QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                                .filePath(QStringLiteral("vornel.ini"));
    {
        testing_support::ReadOnlyFolder readOnly(folder.path());
        if (!readOnly.active()) {
            GTEST_SKIP() << "cannot give up the rights over the folder";
        }
        EXPECT_EQ(platform::profileLocation(folder.path(), QStringLiteral("vornel.ini")), perUser);
    }
    EXPECT_EQ(platform::profileLocation(folder.path() + QStringLiteral("/missing"), QStringLiteral("vornel.ini")),
              perUser);
}
