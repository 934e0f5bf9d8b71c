// Tests of vornel.ini's keys read into and written from the settings value, with no window.
#include "settings/SettingsFile.h"

#include "platform/Cp1251.h"
#include "platform/Profile.h"
#include "tests/SettingsSupport.h"
#include "tests/TestSupport.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using settings::Settings;
using settings::Writer;
using testing_support::cp;
using testing_support::profileLines;
using testing_support::ProgramFolder;

namespace {

// Every key as the file holds it: its default and another value the program
// may have written.
struct KeyCase {
    Writer writer;
    const char *section;
    const char *key;
    QString design;
    QString other;
};

const KeyCase kKeys[] = {
    {Writer::MainWindow, "View", "BG", u"12615680"_s, u"255"_s},
    {Writer::MainWindow, "Font", "Color", u"16777215"_s, u"65280"_s},
    {Writer::MainWindow, "Font", "Name", QString(), u"Arial"_s},
    {Writer::MainWindow, "Font", "Style", u"0"_s, u"5"_s},
    {Writer::MainWindow, "Font", "Size", u"10"_s, u"12"_s},
    {Writer::MainWindow, "Check", "one", u"1"_s, u"0"_s},
    {Writer::MainWindow, "Check", "Pi", u"1"_s, u"0"_s},
    {Writer::MainWindow, "Btn", "Btn1", u"1"_s, u"0"_s},
    {Writer::MainWindow, "Btn", "Btn2", u"0"_s, u"1"_s},
    {Writer::MainWindow, "Vornel", "Name", u"Женские"_s, u"Анна"_s},
    {Writer::MainWindow, "Me", "Height", u"650"_s, u"700"_s},
    {Writer::MainWindow, "Me", "Width", u"735"_s, u"800"_s},
    {Writer::MainWindow, "Me", "WS", u"0"_s, u"2"_s},
    {Writer::MainWindow, "TV", "Width", u"195"_s, u"222"_s},
    {Writer::MainWindow, "Me", "TreeFS", u"10"_s, u"12"_s},
    {Writer::MainWindow, "Me", "TreeC", u"12632256"_s, u"255"_s},
    {Writer::MainWindow, "Tool", "Btn1", u"1"_s, u"0"_s},
    {Writer::MainWindow, "Tool", "Btn2", u"1"_s, u"0"_s},
    {Writer::MainWindow, "Tool", "Btn3", u"1"_s, u"0"_s},
    {Writer::MainWindow, "Tool", "Btn4", u"1"_s, u"0"_s},
    {Writer::MainWindow, "Tool", "Btn5", u"1"_s, u"0"_s},
    {Writer::MainWindow, "Tool", "Btn6", u"0"_s, u"1"_s},
    {Writer::MainWindow, "Tool", "Btn14", u"0"_s, u"1"_s},
    {Writer::MainWindow, "Tool", "Btn19", u"1"_s, u"0"_s},
    {Writer::MainWindow, "Tool", "Btn17", u"0"_s, u"1"_s},
    {Writer::MainWindow, "Tool", "Btn18", u"1"_s, u"0"_s},
    {Writer::MainWindow, "Tool", "Btn7", u"1"_s, u"0"_s},
    {Writer::MainWindow, "Tool", "Btn16", u"1"_s, u"0"_s},
    {Writer::MainWindow, "Tool", "Btn15", u"1"_s, u"0"_s},
    {Writer::MainWindow, "Tool", "Btn8", u"1"_s, u"0"_s},
    {Writer::MainWindow, "Tool", "Btn23", u"1"_s, u"0"_s},
    {Writer::MainWindow, "Tool", "Btn11", u"1"_s, u"0"_s},
    {Writer::MainWindow, "Tool", "Btn12", u"1"_s, u"0"_s},
    {Writer::MainWindow, "Tool", "Btn9", u"1"_s, u"0"_s},
    {Writer::MainWindow, "Me", "TB", u"1"_s, u"0"_s},
    {Writer::MainWindow, "Tool", "Btn25", u"1"_s, u"0"_s},
    {Writer::Dialog, "Check", "Checked1", u"1"_s, u"0"_s},
    {Writer::Dialog, "Check", "Checked2", u"1"_s, u"0"_s},
    {Writer::Dialog, "Check", "Checked3", u"0"_s, u"1"_s},
    {Writer::Dialog, "Img", "Style", u"Серое"_s, u"Синее"_s},
};

// Keys whose damaged value reads as the default: all but the texts.
bool holdsANumber(const KeyCase &c)
{
    return QByteArrayView(c.key) != "Name" && QByteArrayView(c.section) != "Img";
}

QByteArray writtenBy(const Settings &values, Writer writer)
{
    ProgramFolder folder;
    settings::writeSettings(folder.settingsFile(), values, writer);
    return folder.settings();
}

Settings readFrom(const QByteArray &bytes)
{
    ProgramFolder folder;
    folder.writeSettings(bytes);
    return settings::readSettings(folder.settingsFile());
}

QString valueIn(const QByteArray &bytes, const KeyCase &c)
{
    return platform::cp1251::decode(platform::Profile::fromBytes(bytes).readText(c.section, c.key, "\x7f"));
}

QByteArray fileWith(const KeyCase &c, const QString &value)
{
    return cp(u'[' + QString::fromLatin1(c.section) + u"]\r\n" + QString::fromLatin1(c.key) + u'=' + value + u"\r\n");
}

} // namespace

TEST(SettingsFile, eachWriterWritesItsKeysWithTheirDefaultsInOrder)
{
    const QByteArray main = writtenBy(Settings(), Writer::MainWindow);
    const QByteArray dialog = writtenBy(Settings(), Writer::Dialog);
    for (const KeyCase &c : kKeys) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        const QByteArray &mine = c.writer == Writer::MainWindow ? main : dialog;
        const QByteArray &other = c.writer == Writer::MainWindow ? dialog : main;
        EXPECT_EQ(valueIn(mine, c), c.design);
        EXPECT_EQ(valueIn(other, c), u"\x7f"_s) << "written by the other writer";
    }
    const QList<QByteArray> mainOrder = {
        "[View]", "BG",    "[Font]",   "Color", "Name",  "Style",  "Size",  "[Check]", "one",    "Pi",    "[Btn]",
        "Btn1",   "Btn2",  "[Vornel]", "Name",  "[Me]",  "Height", "Width", "WS",      "TreeFS", "TreeC", "TB",
        "[TV]",   "Width", "[Tool]",   "Btn1",  "Btn2",  "Btn3",   "Btn4",  "Btn5",    "Btn6",   "Btn14", "Btn19",
        "Btn17",  "Btn18", "Btn7",     "Btn16", "Btn15", "Btn8",   "Btn23", "Btn11",   "Btn12",  "Btn9",  "Btn25",
    };
    EXPECT_EQ(profileLines(main), mainOrder);
    EXPECT_EQ(profileLines(dialog),
              (QList<QByteArray>{"[Check]", "Checked1", "Checked2", "Checked3", "[Img]", "Style"}));
    EXPECT_TRUE(main.startsWith("[View]\r\nBG=12615680\r\n"));
    EXPECT_TRUE(main.contains("[Font]\r\nColor=16777215\r\nName=\r\nStyle=0\r\nSize=10\r\n"));
}

TEST(SettingsFile, everyKeyComesBackAsItWasWritten)
{
    for (const KeyCase &c : kKeys) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        const Settings read = readFrom(fileWith(c, c.other));
        EXPECT_EQ(valueIn(writtenBy(read, c.writer), c), c.other);
    }
}

TEST(SettingsFile, aDamagedNumberGivesTheDefault)
{
    for (const KeyCase &c : kKeys) {
        if (!holdsANumber(c)) {
            continue;
        }
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        for (const QString &damaged : {u"красный"_s, QString(), u"12x"_s}) {
            const Settings read = readFrom(fileWith(c, damaged));
            EXPECT_TRUE(read.applies);
            EXPECT_EQ(valueIn(writtenBy(read, c.writer), c), c.design) << damaged.toStdString();
        }
    }
}

TEST(SettingsFile, withoutAFileOrWithSavingOffNothingApplies)
{
    EXPECT_FALSE(settings::readSettings(QString()).applies);
    ProgramFolder folder;
    EXPECT_FALSE(settings::readSettings(folder.settingsFile()).applies);
    EXPECT_TRUE(settings::readSettings(folder.settingsFile()).keepSettings);

    const Settings off = readFrom(cp(u"[Check]\r\nChecked1=0\r\nChecked2=0\r\none=0\r\n[View]\r\nBG=255\r\n"
                                     u"[Vornel]\r\nName=Пётр\r\n[Img]\r\nStyle=Синее\r\n"_s));
    EXPECT_FALSE(off.applies);
    EXPECT_FALSE(off.keepSettings);
    EXPECT_TRUE(off.statusHints);
    EXPECT_TRUE(off.catalogueShown);
    EXPECT_EQ(off.textViewBackground, settings::kTextViewBackground);
    EXPECT_EQ(off.selectedNode, cp(u"Женские"_s));
    EXPECT_EQ(off.pictureSet, 0);

    const Settings empty = readFrom(QByteArray());
    EXPECT_TRUE(empty.applies);
    EXPECT_FALSE(empty.sizeStored);
}

TEST(SettingsFile, valuesReadAsTheProgramUsesThem)
{
    const struct {
        const char *what;
        QString file;
        std::function<void(const Settings &)> check;
    } cases[] = {
        {"size 300 is 44 points, style 261 is 5", u"[Font]\r\nSize=300\r\nStyle=261\r\n"_s,
         [](const Settings &s) {
             EXPECT_EQ(s.textViewSize, 44);
             EXPECT_EQ(s.textViewStyle, 5);
         }},
        {"a size whose low 8 bits are 0: the design size", u"[Font]\r\nSize=256\r\n"_s,
         [](const Settings &s) { EXPECT_EQ(s.textViewSize, 10); }},
        {"colour $FF is red, 0x00FF00 green", u"[Font]\r\nColor=$FF\r\n[View]\r\nBG=0x00FF00\r\n"_s,
         [](const Settings &s) {
             EXPECT_EQ(s.textViewColor, QColor(255, 0, 0));
             EXPECT_EQ(s.textViewBackground, QColor(0, 255, 0));
         }},
        {"a word for a colour: white", u"[Font]\r\nColor=красный\r\n"_s,
         [](const Settings &s) { EXPECT_EQ(s.textViewColor, QColor(Qt::white)); }},
        {"a face is cut to 31 characters", u"[Font]\r\nName=DejaVu Sans Mono With A Very Long Face Name\r\n"_s,
         [](const Settings &s) { EXPECT_EQ(s.textViewFace, QByteArray("DejaVu Sans Mono With A Very Lo")); }},
        {"a missing face: none", u"[Font]\r\nSize=12\r\n"_s,
         [](const Settings &s) { EXPECT_TRUE(s.textViewFace.isEmpty()); }},
        {"a picture set name with a small letter names none", u"[Img]\r\nStyle=серое\r\n"_s,
         [](const Settings &s) { EXPECT_EQ(s.pictureSet, -1); }},
        {"a file edited by hand in other letter case", u"[ME]\r\nwidth = 800\r\n[vornel]\r\nNAME=\"Анна\"\r\n"_s,
         [](const Settings &s) {
             EXPECT_EQ(s.windowWidth, 800);
             EXPECT_TRUE(s.sizeStored);
             EXPECT_EQ(s.selectedNode, cp(u"Анна"_s));
         }},
        {"the dialog's switches", u"[Check]\r\nChecked2=0\r\nChecked3=1\r\n[Img]\r\nStyle=Зеленое\r\n"_s,
         [](const Settings &s) {
             EXPECT_FALSE(s.statusHints);
             EXPECT_TRUE(s.treeSettings);
             EXPECT_EQ(s.pictureSet, 3);
         }},
        {"a separator between two hidden buttons", u"[Tool]\r\nBtn1=0\r\nBtn2=0\r\nBtn3=1\r\n"_s,
         [](const Settings &s) {
             EXPECT_FALSE(s.toolItems[settings::toolItemIndex(1)]);
             EXPECT_FALSE(s.toolItems[settings::toolItemIndex(2)]);
             EXPECT_TRUE(s.toolItems[settings::toolItemIndex(3)]);
             EXPECT_FALSE(s.toolItems[settings::toolItemIndex(6)]);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Settings read = readFrom(cp(c.file));
        EXPECT_TRUE(read.applies);
        c.check(read);
    }
}

TEST(SettingsFile, withoutASelectedNodeTheStoredNameStays)
{
    ProgramFolder folder;
    folder.writeSettings(cp(u"[Vornel]\r\nName=Никто\r\n"_s));
    Settings values;
    values.selectedNode.clear();
    settings::writeSettings(folder.settingsFile(), values, Writer::MainWindow);
    EXPECT_TRUE(folder.settings().contains(cp(u"[Vornel]\r\nName=Никто\r\n"_s)));
}
