// Tests of the main window's settings on the real window: what the settings step applies at
// start and what the window gives the writer at close (the file's values: SettingsFileTest).
#include "app/CatalogueView.h"
#include "app/MainWindow.h"
#include "catalogue/Catalogue.h"
#include "settings/SettingsDialog.h"
#include "tests/SettingsSupport.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::cp;
using testing_support::FixedDesktop;
using testing_support::profileLines;
using testing_support::ProgramFolder;
using testing_support::startIn;

namespace {

QString selectedText(const TForm1 &f)
{
    return f.selectedNode() ? f.selectedNode()->displayText() : QString();
}

bool shown(QAction *item)
{
    return item->isVisible();
}

} // namespace

TEST(MainWindowSettings, withoutFileTheDesignStateStays)
{
    FixedDesktop desktop;
    ProgramFolder folder;
    auto started = startIn(folder);
    TForm1 &f = *started.form1;
    EXPECT_EQ(f.pictureSet(), 0);
    EXPECT_EQ(f.textViewBackground(), QColor(0, 128, 192));
    EXPECT_EQ(f.textViewTextColor(), QColor(Qt::white));
    EXPECT_EQ(f.RichEdit1->font().family(), u"Verdana"_s);
    EXPECT_EQ(f.RichEdit1->font().pointSize(), 10);
    EXPECT_EQ(f.catalogueWidth(), 195);
    EXPECT_EQ(f.catalogueFontColor(), QColor(192, 192, 192));
    EXPECT_TRUE(f.N6->isChecked());
    EXPECT_TRUE(f.RadioButton1->isChecked());
    EXPECT_FALSE(shown(f.ToolButton6));
    EXPECT_FALSE(shown(f.ToolButton17));
    EXPECT_TRUE(shown(f.ToolButton9));
    EXPECT_TRUE(f.toolBarCaptions());
    EXPECT_EQ(f.selectedNode(), nullptr);
    EXPECT_FALSE(folder.hasSettings());
}

TEST(MainWindowSettings, firstCloseWritesEveryKeyOfTheMainWindowInOrder)
{
    FixedDesktop desktop;
    ProgramFolder folder;
    {
        auto started = startIn(folder);
        started.form1->selectNode(testing_support::node(started.form1->catalogue(), u"Анна"_s));
    }
    const QList<QByteArray> expected = {
        "[View]", "BG",    "[Font]",   "Color", "Name",  "Style",  "Size",  "[Check]", "one",    "Pi",    "[Btn]",
        "Btn1",   "Btn2",  "[Vornel]", "Name",  "[Me]",  "Height", "Width", "WS",      "TreeFS", "TreeC", "TB",
        "[TV]",   "Width", "[Tool]",   "Btn1",  "Btn2",  "Btn3",   "Btn4",  "Btn5",    "Btn6",   "Btn14", "Btn19",
        "Btn17",  "Btn18", "Btn7",     "Btn16", "Btn15", "Btn8",   "Btn23", "Btn11",   "Btn12",  "Btn9",  "Btn25",
    };
    EXPECT_EQ(profileLines(folder.settings()), expected);
    const QByteArray bytes = folder.settings();
    EXPECT_TRUE(bytes.contains("[View]\r\nBG=12615680\r\n"));
    EXPECT_TRUE(bytes.contains("Color=16777215\r\nName=Verdana\r\nStyle=0\r\nSize=10\r\n"));
    EXPECT_TRUE(bytes.contains(cp(u"[Vornel]\r\nName=Анна\r\n"_s)));
    EXPECT_TRUE(bytes.contains("Btn6=0\r\nBtn14=0\r\nBtn19=1\r\nBtn17=0\r\n"));
    EXPECT_FALSE(bytes.contains("Checked1"));
    EXPECT_FALSE(bytes.contains("[Img]"));
}

TEST(MainWindowSettings, storedValuesAreAppliedAsTheFileSays)
{
    const struct {
        const char *what;
        QString file;
        std::function<void(TForm1 &)> check;
    } cases[] = {
        {"the last selected name", u"[Vornel]\r\nName=Пётр\r\n"_s,
         [](TForm1 &f) {
             EXPECT_EQ(selectedText(f), u"Пётр"_s);
             EXPECT_EQ(f.windowTitle(), u"Vornel - Пётр"_s);
         }},
        {"a letter group: the first in catalogue order", u"[Vornel]\r\nName=Я\r\n"_s,
         [](TForm1 &f) { EXPECT_EQ(f.selectedNode()->parent()->displayText(), u"Женские"_s); }},
        {"a text no node has: nothing selected", u"[Vornel]\r\nName=Никто\r\n"_s,
         [](TForm1 &f) { EXPECT_EQ(f.selectedNode(), nullptr); }},
        {"only the dialog's keys: every default", u"[Check]\r\nChecked1=1\r\n[Img]\r\nStyle=Желтое\r\n"_s,
         [](TForm1 &f) {
             EXPECT_EQ(f.size(), QSize(735, 650));
             EXPECT_EQ(selectedText(f), u"Женские"_s);
             EXPECT_EQ(f.pictureSet(), 1);
         }},
        {"both search modes on: document search", u"[Btn]\r\nBtn1=1\r\nBtn2=1\r\n"_s,
         [](TForm1 &f) {
             EXPECT_FALSE(f.RadioButton1->isChecked());
             EXPECT_TRUE(f.RadioButton2->isChecked());
         }},
        {"both search modes off: neither", u"[Btn]\r\nBtn1=0\r\nBtn2=0\r\n"_s,
         [](TForm1 &f) {
             EXPECT_FALSE(f.RadioButton1->isChecked());
             EXPECT_FALSE(f.RadioButton2->isChecked());
         }},
        {"size 300 is 44 points, style 5 bold and underline", u"[Font]\r\nSize=300\r\nStyle=5\r\n"_s,
         [](TForm1 &f) {
             const QFont font = f.RichEdit1->font();
             EXPECT_EQ(font.pointSize(), 44);
             EXPECT_TRUE(font.bold());
             EXPECT_TRUE(font.underline());
             EXPECT_FALSE(font.italic());
             EXPECT_FALSE(font.strikeOut());
         }},
        {"an empty face keeps Verdana", u"[Font]\r\nName=\r\n"_s,
         [](TForm1 &f) { EXPECT_EQ(f.RichEdit1->font().family(), u"Verdana"_s); }},
        {"a missing face keeps Verdana", u"[Font]\r\nSize=12\r\n"_s,
         [](TForm1 &f) { EXPECT_EQ(f.RichEdit1->font().family(), u"Verdana"_s); }},
        {"a face is cut to 31 characters", u"[Font]\r\nName=DejaVu Sans Mono With A Very Long Face Name\r\n"_s,
         [](TForm1 &f) { EXPECT_EQ(f.RichEdit1->font().family(), u"DejaVu Sans Mono With A Very Lo"_s); }},
        {"catalogue width 100 is 150", u"[TV]\r\nWidth=100\r\n"_s,
         [](TForm1 &f) { EXPECT_EQ(f.catalogueWidth(), 150); }},
        {"catalogue width 400 is 250", u"[TV]\r\nWidth=400\r\n"_s,
         [](TForm1 &f) { EXPECT_EQ(f.catalogueWidth(), 250); }},
        {"catalogue font size and colour", u"[Me]\r\nTreeFS=12\r\nTreeC=255\r\n"_s,
         [](TForm1 &f) {
             EXPECT_EQ(f.catalogueFontSize(), 12);
             EXPECT_EQ(f.catalogueFontColor(), QColor(255, 0, 0));
         }},
        {"a catalogue font size of 0: the design size", u"[Me]\r\nTreeFS=0\r\n"_s,
         [](TForm1 &f) { EXPECT_EQ(f.catalogueFontSize(), 10); }},
        {"a picture set name with a small letter selects nothing", u"[Img]\r\nStyle=серое\r\n"_s,
         [](TForm1 &f) { EXPECT_EQ(f.pictureSet(), 0); }},
        {"the blue picture set", u"[Img]\r\nStyle=Синее\r\n"_s, [](TForm1 &f) { EXPECT_EQ(f.pictureSet(), 2); }},
        {"a separator between two hidden buttons", u"[Tool]\r\nBtn1=0\r\nBtn2=0\r\nBtn3=1\r\nBtn6=1\r\n"_s,
         [](TForm1 &f) {
             EXPECT_FALSE(shown(f.ToolButton1));
             EXPECT_FALSE(shown(f.ToolButton2));
             EXPECT_TRUE(shown(f.ToolButton3));
             EXPECT_TRUE(shown(f.ToolButton6));
             EXPECT_FALSE(shown(f.ToolButton14));
         }},
        {"captions off", u"[Me]\r\nTB=0\r\n"_s, [](TForm1 &f) { EXPECT_FALSE(f.toolBarCaptions()); }},
        {"catalogue view and number panel off", u"[Check]\r\none=0\r\nPi=0\r\n"_s,
         [](TForm1 &f) {
             EXPECT_FALSE(f.N6->isChecked());
             EXPECT_FALSE(f.N47->isChecked());
             EXPECT_TRUE(f.TreeView1->isHidden());
             EXPECT_TRUE(f.Panel2->isHidden());
             EXPECT_TRUE(f.ToolBar3->isHidden());
         }},
        {"window size, with the minimum holding", u"[Me]\r\nWidth=100\r\nHeight=900\r\n"_s,
         [](TForm1 &f) { EXPECT_EQ(f.size(), QSize(425, 900)); }},
        {"a window far larger than the desktop: the default size", u"[Me]\r\nWidth=2000000\r\nHeight=700\r\n"_s,
         [](TForm1 &f) { EXPECT_EQ(f.size(), QSize(735, 700)); }},
        {"maximized", u"[Me]\r\nWS=2\r\n"_s, [](TForm1 &f) { EXPECT_EQ(f.windowState(), Qt::WindowMaximized); }},
        {"minimized", u"[Me]\r\nWS=1\r\n"_s, [](TForm1 &f) { EXPECT_EQ(f.windowState(), Qt::WindowMinimized); }},
        {"a state other than 0, 1 or 2: normal", u"[Me]\r\nWS=7\r\n"_s,
         [](TForm1 &f) { EXPECT_EQ(f.windowState(), Qt::WindowNoState); }},
        {"saving off: nothing else is read",
         u"[Check]\r\nChecked1=0\r\none=0\r\n[View]\r\nBG=255\r\n[Vornel]\r\nName=Пётр\r\n"_s,
         [](TForm1 &f) {
             EXPECT_TRUE(f.N6->isChecked());
             EXPECT_EQ(f.textViewBackground(), QColor(0, 128, 192));
             EXPECT_EQ(f.selectedNode(), nullptr);
         }},
    };
    FixedDesktop desktop;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        folder.writeSettings(cp(c.file));
        auto started = startIn(folder);
        c.check(*started.form1);
    }
}

TEST(MainWindowSettings, closeWithoutSelectedNodeKeepsTheStoredName)
{
    FixedDesktop desktop;
    ProgramFolder folder;
    folder.writeSettings(cp(u"[Vornel]\r\nName=Никто\r\n"_s));
    {
        auto started = startIn(folder);
        ASSERT_EQ(started.form1->selectedNode(), nullptr);
    }
    EXPECT_TRUE(folder.settings().contains(cp(u"[Vornel]\r\nName=Никто\r\n"_s)));
}

TEST(MainWindowSettings, closeWhileMaximizedStoresStateAndSize)
{
    FixedDesktop desktop;
    ProgramFolder folder;
    QSize size;
    {
        auto started = startIn(folder);
        started.form1->showMaximized();
        size = started.form1->size();
    }
    const QByteArray bytes = folder.settings();
    EXPECT_TRUE(bytes.contains("WS=2\r\n"));
    EXPECT_TRUE(bytes.contains(QByteArray("Height=" + QByteArray::number(size.height()) + "\r\n")));
    EXPECT_TRUE(bytes.contains(QByteArray("Width=" + QByteArray::number(size.width()) + "\r\n")));
    auto again = startIn(folder);
    EXPECT_EQ(again.form1->windowState(), Qt::WindowMaximized);
}

TEST(MainWindowSettings, roundTripKeepsWhatTheProgramDoesNotOwn)
{
    FixedDesktop desktop;
    ProgramFolder folder;
    const QByteArray foreign = cp(u"; заметка\r\n[Другое]\r\nключ = \"значение\"\r\n\r\n"_s);
    folder.writeSettings(foreign + cp(u"[vornel]\r\nname=Анна\r\n\r\n[Me]\r\nTB=1\r\n"_s));
    {
        auto started = startIn(folder);
        TForm1 &f = *started.form1;
        ASSERT_EQ(selectedText(f), u"Анна"_s);
        f.selectNode(testing_support::node(f.catalogue(), u"Ясон"_s));
        f.setTextViewColors(QColor(10, 20, 30), QColor(40, 50, 60));
        f.setCatalogueWidth(222);
        f.setCatalogueFontSize(11);
        f.setCatalogueFontColor(QColor(1, 2, 3));
        f.ToolButton9->setVisible(false);
        f.setToolBarCaptions(false);
        f.N47->setChecked(false);
        f.RadioButton2->setChecked(true);
        f.resize(900, 700);
    }
    const QByteArray written = folder.settings();
    EXPECT_TRUE(written.startsWith(foreign));
    EXPECT_TRUE(written.contains(cp(u"[vornel]\r\nname=Ясон\r\n\r\n[Me]\r\nTB=0\r\n"_s)));
    EXPECT_EQ(written.count("[Me]"), 1);
    EXPECT_EQ(written.count("Name="), 1); // Font's; Vornel's keeps its spelling

    auto again = startIn(folder);
    TForm1 &f = *again.form1;
    EXPECT_EQ(selectedText(f), u"Ясон"_s);
    EXPECT_EQ(f.textViewTextColor(), QColor(10, 20, 30));
    EXPECT_EQ(f.textViewBackground(), QColor(40, 50, 60));
    EXPECT_EQ(f.catalogueWidth(), 222);
    EXPECT_EQ(f.catalogueFontSize(), 11);
    EXPECT_EQ(f.catalogueFontColor(), QColor(1, 2, 3));
    EXPECT_FALSE(shown(f.ToolButton9));
    EXPECT_FALSE(f.toolBarCaptions());
    EXPECT_FALSE(f.N47->isChecked());
    EXPECT_TRUE(f.RadioButton2->isChecked());
    EXPECT_EQ(f.size(), QSize(900, 700));
}

TEST(MainWindowSettings, closeInAReadOnlyFolderShowsTheErrorAndKeepsTheOldFile)
{
    FixedDesktop desktop;
    ProgramFolder folder;
    const QByteArray old = cp(u"[Vornel]\r\nName=Пётр\r\n"_s);
    folder.writeSettings(old);
    testing_support::MessageRecorder messages;
    {
        auto started = startIn(folder);
        testing_support::ReadOnlyFolder readOnly(folder.path());
        if (!readOnly.active()) {
            GTEST_SKIP() << "cannot give up the rights over the folder";
        }
        started.form1.reset();
    }
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, u"Unable to write to "_s + folder.settingsFile() + u'.');
    EXPECT_EQ(messages.messages()[0].caption, u"Vornel"_s);
    EXPECT_EQ(messages.messages()[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(folder.settings(), old);
}
