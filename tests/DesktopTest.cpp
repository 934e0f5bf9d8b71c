// Tests of the desktop layer: the keyboard layout's name and Qt's own texts.
#include "platform/Desktop.h"

#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

TEST(KeyboardLayout, activeXkbGroupNamesTheLayout)
{
    const struct {
        const char *symbols;
        int group;
        const char *name;
    } cases[] = {
        {"pc+us+ru:2+inet(evdev)+group(alt_shift_toggle)", 1, "00000419"},
        {"pc+us+ru:2+inet(evdev)+group(alt_shift_toggle)", 0, "00000409"},
        {"pc+ru+us:2+inet(evdev)", 0, "00000419"},
        {"pc+ru(winkeys)+us:2", 0, "00000419"},
        {"pc+de(nodeadkeys)+ru:2", 0, "00000407"},
        {"pc+gb+inet(evdev)", 0, "00000809"},
        {"pc+us+ua:2+ru:3", 2, "00000419"},
        {"pc+us+ua:2+ru:3", 1, "00000422"},
        // No such group, or no layout at all: the caller falls back to the locale.
        {"pc+us+inet(evdev)", 1, ""},
        {"", 0, ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(platform::layoutNameForXkb(QString::fromLatin1(c.symbols), c.group), QString::fromLatin1(c.name))
            << c.symbols << " group " << c.group;
    }
}

TEST(QtTexts, standardButtonsReadInRussian)
{
    QTranslator *translator = platform::installQtTranslations();
    ASSERT_NE(translator, nullptr);
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("Выделить всё"));
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

TEST(UserLocale, untranslatedCLocaleFallsBackToRussian)
{
    const QDate day(2026, 12, 15);
    struct Case {
        QLocale system;
        QString shortDate;
    };
    const Case cases[] = {
        {QLocale::c(), QStringLiteral("15.12.2026")},
        {QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("15.12.2026")},
        {QLocale(QLocale::German, QLocale::Germany),
         QLocale(QLocale::German, QLocale::Germany).toString(day, QLocale::ShortFormat)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(platform::userLocaleFor(c.system).toString(day, QLocale::ShortFormat), c.shortDate)
            << c.system.name().toStdString();
    }
    EXPECT_NE(QLocale::c().toString(day, QLocale::ShortFormat), QStringLiteral("15.12.2026"));
}

// A Wayland compositor sends its keymap as text: named by its symbols, or,
// when built from a device, with only its groups' descriptions.
TEST(KeyboardLayout, waylandKeymapNamesTheLayout)
{
    const QByteArray named = "xkb_keymap {\n\txkb_keycodes \"evdev+aliases(qwerty)\" {\n\t};\n"
                             "\txkb_symbols \"pc+ru+us:2+inet(evdev)\" {\n\t\tname[Group1]=\"Russian\";\n"
                             "\t\tname[Group2]=\"English (US)\";\n\t};\n};\n";
    const QByteArray unnamed = "xkb_keymap {\n\txkb_types \"complete\" {\n\t\tlevel_name[Level1]= \"Any\";\n\t};\n"
                               "\txkb_symbols \"(unnamed)\" {\n\t\tname[Group1]=\"Russian\";\n"
                               "\t\tname[Group2]=\"English (UK)\";\n\t\tkey <ESC> { [ Escape ] };\n\t};\n};\n";
    const QByteArray english =
        "xkb_keymap {\n\txkb_symbols \"(unnamed)\" {\n\t\tname[Group1]=\"English (US)\";\n\t};\n};\n";
    const QByteArray german =
        "xkb_keymap {\n\txkb_symbols \"(unnamed)\" {\n\t\tname[Group1]=\"German (Austria)\";\n\t};\n};\n";
    const QByteArray nameless =
        "xkb_keymap {\n\txkb_symbols \"(unnamed)\" {\n\t\tkey <ESC> { [ Escape ] };\n\t};\n};\n";
    const struct {
        const QByteArray *keymap;
        int group;
        const char *name;
    } cases[] = {
        {&named, 0, "00000419"},   {&named, 1, "00000409"},  {&unnamed, 0, "00000419"}, {&unnamed, 1, "00000809"},
        {&english, 0, "00000409"}, {&german, 0, "00000407"}, {&unnamed, 2, ""},         {&nameless, 0, ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(platform::layoutNameForKeymap(*c.keymap, c.group), QString::fromLatin1(c.name))
            << c.keymap->constData() << " group " << c.group;
    }
    // A garbled keymap names nothing.
    EXPECT_EQ(platform::layoutNameForKeymap("xkb_symbols \"pc+ru", 0), QString());
    EXPECT_EQ(platform::layoutNameForKeymap(QByteArray(), 0), QString());
}
