// Where vornel.ini lives, its keys with their defaults, and the value they are read into.
#include "settings/SettingsFile.h"

#include "platform/Cp1251.h"
#include "platform/DataFiles.h"
#include "platform/Profile.h"

#include <variant>

namespace settings {

QString settingsLocation(const QString &programFolder)
{
    // An installed program keeps its settings per user, even for a user who may
    // write to its folder (root, or an installation in the user's home).
    const bool installed = platform::isInstalledProgram(programFolder);
    return platform::profileLocation(installed ? QString() : programFolder, QStringLiteral("vornel.ini"));
}

namespace {
const char16_t *const kPictureSets[] = {u"Серое", u"Желтое", u"Синее", u"Зеленое"};
}

int pictureSetOf(QByteArrayView value)
{
    for (int set = 0; set < 4; ++set) {
        if (value == pictureSetName(set)) {
            return set;
        }
    }
    return -1;
}

QByteArray pictureSetName(int set)
{
    return set >= 0 && set < 4 ? platform::cp1251::encode(QStringView(kPictureSets[set])) : QByteArray();
}

int colorValue(const QColor &color)
{
    return color.red() | color.green() << 8 | color.blue() << 16;
}

QColor colorOf(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int toolItemIndex(int number)
{
    for (int i = 0; i < kToolItemCount; ++i) {
        if (kToolItems[i].number == number) {
            return i;
        }
    }
    return -1;
}

namespace {

// A toolbar item's switch, by its key's number.
struct Tool {
    int number;
};
// The picture set, stored by its name.
struct PictureSet {};

using Field =
    std::variant<int Settings::*, bool Settings::*, QColor Settings::*, QByteArray Settings::*, Tool, PictureSet>;
using Default = std::variant<int, bool, QColor, QString>;

struct Key {
    Writer writer;
    const char *section;
    const char *name;
    Field field;
    Default value; // the default; a toolbar item's comes from kToolItems
};

bool toolDefault(int number)
{
    return kToolItems[toolItemIndex(number)].shown;
}

// Every key of vornel.ini, each writer's in the order it writes them.
const Key kKeys[] = {
    {Writer::MainWindow, "View", "BG", &Settings::textViewBackground, kTextViewBackground},
    {Writer::MainWindow, "Font", "Color", &Settings::textViewColor, kTextViewColor},
    {Writer::MainWindow, "Font", "Name", &Settings::textViewFace, QString()},
    {Writer::MainWindow, "Font", "Style", &Settings::textViewStyle, 0},
    {Writer::MainWindow, "Font", "Size", &Settings::textViewSize, 10},
    {Writer::MainWindow, "Check", "one", &Settings::catalogueShown, true},
    {Writer::MainWindow, "Check", "Pi", &Settings::numberPanelShown, true},
    {Writer::MainWindow, "Btn", "Btn1", &Settings::nameSearch, true},
    {Writer::MainWindow, "Btn", "Btn2", &Settings::documentSearch, false},
    {Writer::MainWindow, "Vornel", "Name", &Settings::selectedNode, QStringLiteral("Женские")},
    {Writer::MainWindow, "Me", "Height", &Settings::windowHeight, 650},
    {Writer::MainWindow, "Me", "Width", &Settings::windowWidth, 735},
    {Writer::MainWindow, "Me", "WS", &Settings::windowState, 0},
    {Writer::MainWindow, "TV", "Width", &Settings::catalogueWidth, 195},
    {Writer::MainWindow, "Me", "TreeFS", &Settings::catalogueFontSize, 10},
    {Writer::MainWindow, "Me", "TreeC", &Settings::catalogueFontColor, kCatalogueFontColor},
    {Writer::MainWindow, "Tool", "Btn1", Tool{1}, {}},
    {Writer::MainWindow, "Tool", "Btn2", Tool{2}, {}},
    {Writer::MainWindow, "Tool", "Btn3", Tool{3}, {}},
    {Writer::MainWindow, "Tool", "Btn4", Tool{4}, {}},
    {Writer::MainWindow, "Tool", "Btn5", Tool{5}, {}},
    {Writer::MainWindow, "Tool", "Btn6", Tool{6}, {}},
    {Writer::MainWindow, "Tool", "Btn14", Tool{14}, {}},
    {Writer::MainWindow, "Tool", "Btn19", Tool{19}, {}},
    {Writer::MainWindow, "Tool", "Btn17", Tool{17}, {}},
    {Writer::MainWindow, "Tool", "Btn18", Tool{18}, {}},
    {Writer::MainWindow, "Tool", "Btn7", Tool{7}, {}},
    {Writer::MainWindow, "Tool", "Btn16", Tool{16}, {}},
    {Writer::MainWindow, "Tool", "Btn15", Tool{15}, {}},
    {Writer::MainWindow, "Tool", "Btn8", Tool{8}, {}},
    {Writer::MainWindow, "Tool", "Btn23", Tool{23}, {}},
    {Writer::MainWindow, "Tool", "Btn11", Tool{11}, {}},
    {Writer::MainWindow, "Tool", "Btn12", Tool{12}, {}},
    {Writer::MainWindow, "Tool", "Btn9", Tool{9}, {}},
    {Writer::MainWindow, "Me", "TB", &Settings::toolBarCaptions, true},
    {Writer::MainWindow, "Tool", "Btn25", Tool{25}, {}},
    {Writer::Dialog, "Check", "Checked1", &Settings::keepSettings, true},
    {Writer::Dialog, "Check", "Checked2", &Settings::statusHints, true},
    {Writer::Dialog, "Check", "Checked3", &Settings::treeSettings, false},
    {Writer::Dialog, "Img", "Style", PictureSet{}, 0},
};

template <class... F> struct Overloaded : F... {
    using F::operator()...;
};

// A text stored in the file: Windows-1251.
QByteArray stored(const Default &value)
{
    return platform::cp1251::encode(std::get<QString>(value));
}

void setDefault(Settings &s, const Key &key)
{
    std::visit(Overloaded{
                   [&](int Settings::*f) { s.*f = std::get<int>(key.value); },
                   [&](bool Settings::*f) { s.*f = std::get<bool>(key.value); },
                   [&](QColor Settings::*f) { s.*f = std::get<QColor>(key.value); },
                   [&](QByteArray Settings::*f) { s.*f = stored(key.value); },
                   [&](Tool t) { s.toolItems[toolItemIndex(t.number)] = toolDefault(t.number); },
                   [&](PictureSet) { s.pictureSet = std::get<int>(key.value); },
               },
               key.field);
}

void read(const platform::Profile &ini, Settings &s, const Key &key)
{
    const char *section = key.section;
    const char *name = key.name;
    std::visit(Overloaded{
                   [&](int Settings::*f) { s.*f = ini.readInteger(section, name, std::get<int>(key.value)); },
                   [&](bool Settings::*f) { s.*f = ini.readSwitch(section, name, std::get<bool>(key.value)); },
                   [&](QColor Settings::*f) {
                       s.*f = colorOf(ini.readInteger(section, name, colorValue(std::get<QColor>(key.value))));
                   },
                   [&](QByteArray Settings::*f) { s.*f = ini.readText(section, name, stored(key.value)); },
                   [&](Tool t) {
                       s.toolItems[toolItemIndex(t.number)] = ini.readSwitch(section, name, toolDefault(t.number));
                   },
                   [&](PictureSet) {
                       s.pictureSet =
                           pictureSetOf(ini.readText(section, name, pictureSetName(std::get<int>(key.value))));
                   },
               },
               key.field);
}

void write(platform::Profile &ini, const Settings &s, const Key &key)
{
    const char *section = key.section;
    const char *name = key.name;
    std::visit(Overloaded{
                   [&](int Settings::*f) { ini.writeInteger(section, name, s.*f); },
                   [&](bool Settings::*f) { ini.writeSwitch(section, name, s.*f); },
                   [&](QColor Settings::*f) { ini.writeInteger(section, name, colorValue(s.*f)); },
                   [&](QByteArray Settings::*f) {
                       // Without a selected node the file keeps the name it had.
                       if (!(s.*f).isEmpty() || f != &Settings::selectedNode) {
                           ini.writeText(section, name, s.*f);
                       }
                   },
                   [&](Tool t) { ini.writeSwitch(section, name, s.toolItems[toolItemIndex(t.number)]); },
                   [&](PictureSet) {
                       if (s.pictureSet >= 0) {
                           ini.writeText(section, name, pictureSetName(s.pictureSet));
                       }
                   },
               },
               key.field);
}

bool isKeepSwitch(const Key &key)
{
    return std::holds_alternative<bool Settings::*>(key.field) &&
           std::get<bool Settings::*>(key.field) == &Settings::keepSettings;
}

constexpr int kDesignTextSize = 10;
constexpr int kMaxFaceLength = 31;

} // namespace

Settings::Settings()
{
    for (const Key &key : kKeys) {
        setDefault(*this, key);
    }
}

Settings readSettings(const QString &path)
{
    if (path.isEmpty()) {
        return Settings();
    }
    return readSettings(platform::Profile(path));
}

Settings readSettings(const platform::Profile &ini)
{
    Settings s;
    if (!ini.exists()) {
        return s;
    }
    // The file counts only while it says to keep the settings.
    for (const Key &key : kKeys) {
        if (isKeepSwitch(key)) {
            read(ini, s, key);
        }
    }
    if (!s.keepSettings) {
        return s;
    }
    s.applies = true;
    for (const Key &key : kKeys) {
        if (!isKeepSwitch(key)) {
            read(ini, s, key);
        }
    }
    // Of the text's size and style only the low 8 bits count; a size of 0 is no font.
    s.textViewSize &= 0xFF;
    if (s.textViewSize == 0) {
        s.textViewSize = kDesignTextSize;
    }
    s.textViewStyle &= 0xFF;
    s.textViewFace.truncate(kMaxFaceLength);
    // A file without the keys has stored no size: the window fits as at a first start.
    const QByteArray missing("\x7f");
    s.sizeStored = ini.readText("Me", "Width", missing) != missing || ini.readText("Me", "Height", missing) != missing;
    return s;
}

void writeSettings(const QString &path, const Settings &values, Writer writer)
{
    if (path.isEmpty()) {
        return;
    }
    platform::Profile ini(path);
    writeSettings(ini, values, writer);
    ini.save();
}

void writeSettings(platform::Profile &ini, const Settings &values, Writer writer)
{
    for (const Key &key : kKeys) {
        if (key.writer == writer) {
            write(ini, values, key);
        }
    }
}

} // namespace settings
