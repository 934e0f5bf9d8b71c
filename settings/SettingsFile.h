// Where vornel.ini lives, its keys with their defaults, and the value they are read into.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <array>

namespace platform {
class Profile;
}

namespace settings {

// The settings file: vornel.ini in the program's folder, or in the user's
// configuration folder when the program's folder is not writable or belongs
// to an installation. Decided once at start, so reading and writing agree.
QString settingsLocation(const QString &programFolder);

// Picture sets of the catalogue by their stored names ("Серое", "Желтое",
// "Синее", "Зеленое", Windows-1251): the set's index, or -1 when the value
// names none (the comparison is exact, letter case included).
int pictureSetOf(QByteArrayView value);
QByteArray pictureSetName(int set);

// Colours are stored as 0x00BBGGRR, red in the low byte.
int colorValue(const QColor &color);
QColor colorOf(int value);

// The items of the main toolbar, left to right, by the number of their key
// ("Btn6" for ToolButton6), with their shown state in the design.
struct ToolItem {
    int number;
    bool shown;
};
inline constexpr ToolItem kToolItems[] = {
    {1, true},   {2, true},  {3, true},  {4, true},  {5, true}, {6, false}, {14, false},
    {17, false}, {19, true}, {25, true}, {18, true}, {7, true}, {16, true}, {15, true},
    {8, true},   {23, true}, {11, true}, {12, true}, {9, true},
};
inline constexpr int kToolItemCount = int(std::size(kToolItems));
// Shown states in the order of kToolItems.
using ToolItems = std::array<bool, kToolItemCount>;
// The index of a toolbar key's number in kToolItems, or -1.
int toolItemIndex(int number);

// The design's colours the settings fall back to.
inline const QColor kTextViewBackground{0, 128, 192}; // stored as 12615680
inline const QColor kTextViewColor{255, 255, 255};
inline const QColor kCatalogueFontColor{192, 192, 192}; // stored as 12632256

// What the settings dialog's switches do to the main window: the hint panel's
// width with hints off and on again, and the buttons' width without captions.
inline constexpr int kHintPanelHiddenWidth = 0;
inline constexpr int kHintPanelShownWidth = 200;
inline constexpr int kCaptionlessButtonWidth = 47;

// Every value vornel.ini keeps. A new value holds the defaults of the key
// table (SettingsFile.cpp); no window is involved in reading or writing it.
struct Settings {
    Settings();

    // The main window's keys, written at every close.
    QColor textViewBackground;
    QColor textViewColor;
    QByteArray textViewFace; // empty: the design face
    int textViewStyle;       // 1 bold, 2 italic, 4 underline, 8 strike-out
    int textViewSize;        // points
    bool catalogueShown;
    bool numberPanelShown;
    bool nameSearch;
    bool documentSearch;
    QByteArray selectedNode; // the node's text; empty: none, nothing written
    int windowHeight;
    int windowWidth;
    int windowState; // 0 normal, 1 minimized, 2 maximized
    int catalogueWidth;
    int catalogueFontSize;
    QColor catalogueFontColor;
    ToolItems toolItems;
    bool toolBarCaptions;

    // The settings dialog's keys, written by its "Сохранить".
    bool keepSettings; // the stored settings are applied at start
    bool statusHints;
    bool treeSettings;
    int pictureSet; // -1: the stored name names no set, the one in use stays

    // Not keys: what reading found.
    bool applies = false;    // a file that keeps its settings was read
    bool sizeStored = false; // the file held the window's size
};

// The values at start: the defaults without a file, the defaults but
// keepSettings when the file says not to keep them, else what it holds
// (a missing or damaged value gives its default).
Settings readSettings(const QString &path);
// The same from a profile already read.
Settings readSettings(const platform::Profile &ini);

// Who writes which keys: the main window at close, the dialog on "Сохранить".
enum class Writer { MainWindow, Dialog };
// Writes the writer's keys in their order into the file's text, keeping
// everything else; throws platform::Error "Unable to write to <path>" on failure.
void writeSettings(const QString &path, const Settings &values, Writer writer);
// The same into a profile in memory, which is not saved.
void writeSettings(platform::Profile &ini, const Settings &values, Writer writer);

} // namespace settings
