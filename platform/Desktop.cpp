// The desktop: keyboard layout name and screen width, replaceable in tests.
#include "platform/Desktop.h"

#include "platform/XkbState.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QScreen>
#include <utility>

namespace platform {
namespace {

LayoutNameHandler g_layout;
ScreenWidthHandler g_screenWidth;
AvailableAreaHandler g_availableArea;

struct LanguageId {
    QLocale::Language language;
    int primary; // primary language id; the default sub-language is 1
};

// Primary language ids of the layouts a Russian user is likely to switch to.
constexpr LanguageId kLanguages[] = {
    {QLocale::Arabic, 0x01},     {QLocale::Bulgarian, 0x02},       {QLocale::Czech, 0x05},
    {QLocale::Danish, 0x06},     {QLocale::German, 0x07},          {QLocale::Greek, 0x08},
    {QLocale::English, 0x09},    {QLocale::Spanish, 0x0A},         {QLocale::Finnish, 0x0B},
    {QLocale::French, 0x0C},     {QLocale::Hebrew, 0x0D},          {QLocale::Hungarian, 0x0E},
    {QLocale::Italian, 0x10},    {QLocale::Japanese, 0x11},        {QLocale::Korean, 0x12},
    {QLocale::Dutch, 0x13},      {QLocale::NorwegianBokmal, 0x14}, {QLocale::Polish, 0x15},
    {QLocale::Portuguese, 0x16}, {QLocale::Romanian, 0x18},        {QLocale::Russian, 0x19},
    {QLocale::Croatian, 0x1A},   {QLocale::Slovak, 0x1B},          {QLocale::Swedish, 0x1D},
    {QLocale::Turkish, 0x1F},    {QLocale::Ukrainian, 0x22},       {QLocale::Belarusian, 0x23},
    {QLocale::Slovenian, 0x24},  {QLocale::Estonian, 0x25},        {QLocale::Latvian, 0x26},
    {QLocale::Lithuanian, 0x27}, {QLocale::Armenian, 0x2B},        {QLocale::Azerbaijani, 0x2C},
    {QLocale::Georgian, 0x37},   {QLocale::Kazakh, 0x3F},          {QLocale::Kyrgyz, 0x40},
    {QLocale::Uzbek, 0x43},      {QLocale::Tatar, 0x44},           {QLocale::Mongolian, 0x50},
    {QLocale::Chinese, 0x04},
};

struct TerritoryId {
    QLocale::Language language;
    QLocale::Territory territory;
    int lcid;
};

// Territories whose layout differs from the language's default one.
constexpr TerritoryId kTerritories[] = {
    {QLocale::English, QLocale::UnitedKingdom, 0x0809}, {QLocale::English, QLocale::Australia, 0x0C09},
    {QLocale::English, QLocale::Canada, 0x1009},        {QLocale::English, QLocale::Ireland, 0x1809},
    {QLocale::German, QLocale::Switzerland, 0x0807},    {QLocale::German, QLocale::Austria, 0x0C07},
    {QLocale::French, QLocale::Belgium, 0x080C},        {QLocale::French, QLocale::Canada, 0x0C0C},
    {QLocale::French, QLocale::Switzerland, 0x100C},    {QLocale::Portuguese, QLocale::Portugal, 0x0816},
    {QLocale::Spanish, QLocale::Mexico, 0x080A},        {QLocale::Spanish, QLocale::Spain, 0x0C0A},
};

// XKB layouts whose code is not the language's own code.
constexpr struct {
    const char *layout;
    const char *locale;
} kXkbLayouts[] = {
    {"us", "en_US"}, {"gb", "en_GB"}, {"au", "en_AU"},    {"ca", "fr_CA"}, {"ie", "en_IE"}, {"ua", "uk_UA"},
    {"by", "be_BY"}, {"kz", "kk_KZ"}, {"cz", "cs_CZ"},    {"dk", "da_DK"}, {"ee", "et_EE"}, {"gr", "el_GR"},
    {"il", "he_IL"}, {"jp", "ja_JP"}, {"kr", "ko_KR"},    {"se", "sv_SE"}, {"si", "sl_SI"}, {"rs", "sr_RS"},
    {"am", "hy_AM"}, {"ge", "ka_GE"}, {"kg", "ky_KG"},    {"cn", "zh_CN"}, {"br", "pt_BR"}, {"ch", "de_CH"},
    {"at", "de_AT"}, {"be", "fr_BE"}, {"latam", "es_MX"}, {"no", "nb_NO"}, {"ir", "fa_IR"}, {"ara", "ar_SA"},
};

// Parts of a symbols name that add keys to every group rather than name a layout.
bool isLayoutPart(const QString &part)
{
    static const QStringList kOptions = {
        QStringLiteral("pc"),       QStringLiteral("inet"),   QStringLiteral("group"),    QStringLiteral("ctrl"),
        QStringLiteral("compose"),  QStringLiteral("level3"), QStringLiteral("level5"),   QStringLiteral("terminate"),
        QStringLiteral("keypad"),   QStringLiteral("altwin"), QStringLiteral("capslock"), QStringLiteral("srvr_ctrl"),
        QStringLiteral("eurosign"), QStringLiteral("lv3"),    QStringLiteral("nbsp"),     QStringLiteral("shift")};
    const QString base = part.section(u'(', 0, 0).section(u':', 0, 0);
    return !base.isEmpty() && !kOptions.contains(base);
}

QString layoutNameForState(const XkbGroupState &state)
{
    if (const QString name = layoutNameForXkb(QString::fromStdString(state.symbols), state.group); !name.isEmpty()) {
        return name;
    }
    // A keymap built from a device has no symbols name, only its groups' descriptions.
    if (state.group >= 0 && std::size_t(state.group) < state.groupNames.size()) {
        return layoutNameForDescription(QString::fromStdString(state.groupNames[std::size_t(state.group)]));
    }
    return {};
}

// The display server's keymap: the X server's XKB state, or the Wayland
// compositor's keymap; empty elsewhere or when the server tells none.
QString keymapLayoutName()
{
    const QString platform = QGuiApplication::platformName();
    XkbGroupState state;
    const bool read = platform == QLatin1String("xcb")                ? readXkbGroupState(state)
                      : platform.startsWith(QLatin1String("wayland")) ? readWaylandGroupState(state)
                                                                      : false;
    return read ? layoutNameForState(state) : QString();
}

QString realLayoutName()
{
    QLocale locale = QLocale::system();
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (const QString keymap = keymapLayoutName(); !keymap.isEmpty()) {
            return keymap;
        }
        // Qt 6.4's Wayland input method dies on a compositor without a seat;
        // on X11 it is safe and knows an input method's own language.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            locale = QGuiApplication::inputMethod()->locale();
        }
    }
    return layoutNameForLocale(locale);
}

int realScreenWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 1024;
}

// A Wayland compositor tells its clients nothing of its panels, so Qt's free
// area is the whole output; leave the room of a usual panel, which the
// compositor keeps the window clear of.
constexpr int kWaylandPanelAllowance = 48;

QRect realAvailableArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return QRect(0, 0, 1024, 768);
    }
    const QRect area = screen->availableGeometry();
    if (area == screen->geometry() && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return area.adjusted(0, kWaylandPanelAllowance, 0, 0);
    }
    return area;
}

} // namespace

QString layoutNameForLocale(const QLocale &locale)
{
    int lcid = 0x0409; // the common default layout when the language is unknown
    for (const LanguageId &l : kLanguages) {
        if (l.language == locale.language()) {
            lcid = 0x0400 | l.primary;
        }
    }
    // Every Russian layout counts as the Russian one.
    if (locale.language() != QLocale::Russian) {
        for (const TerritoryId &t : kTerritories) {
            if (t.language == locale.language() && t.territory == locale.territory()) {
                lcid = t.lcid;
            }
        }
    }
    return QStringLiteral("%1").arg(lcid, 8, 16, QLatin1Char('0')).toUpper();
}

QString layoutNameForKeymap(const QByteArray &keymap, int group)
{
    const std::string_view text(keymap.constData(), std::size_t(keymap.size()));
    XkbGroupState state;
    state.symbols = keymapSymbolsName(text);
    state.groupNames = keymapGroupNames(text);
    state.group = group;
    return layoutNameForState(state);
}

QString layoutNameForDescription(const QString &description)
{
    // "Russian", "Russian (phonetic)", "English (UK)", "German (Austria)"
    const QString language = description.section(u'(', 0, 0).trimmed();
    for (const LanguageId &l : kLanguages) {
        if (QLocale::languageToString(l.language).compare(language, Qt::CaseInsensitive) == 0) {
            if (l.language == QLocale::English && description.contains(QLatin1String("(UK)"))) {
                return layoutNameForLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
            }
            return layoutNameForLocale(QLocale(l.language));
        }
    }
    return {};
}

QString layoutNameForXkb(const QString &symbols, int group)
{
    int next = 0; // the group of a layout without its own number
    for (const QString &part : symbols.split(u'+')) {
        if (!isLayoutPart(part)) {
            continue;
        }
        const qsizetype colon = part.indexOf(u':');
        const int partGroup = colon < 0 ? next : part.mid(colon + 1).toInt() - 1;
        next = partGroup + 1;
        if (partGroup != group) {
            continue;
        }
        const QString layout = part.section(u'(', 0, 0).section(u':', 0, 0);
        for (const auto &known : kXkbLayouts) {
            if (layout == QLatin1String(known.layout)) {
                return layoutNameForLocale(QLocale(QLatin1String(known.locale)));
            }
        }
        // Most layouts carry their language's code ("ru", "de", "fr").
        const QLocale locale(layout);
        return locale.language() == QLocale::C ? layoutNameForLocale(QLocale(QLocale::English, QLocale::UnitedStates))
                                               : layoutNameForLocale(locale);
    }
    return {};
}

QString KeyboardLayoutName()
{
    return g_layout ? g_layout() : realLayoutName();
}

int screenWidth()
{
    return g_screenWidth ? g_screenWidth() : realScreenWidth();
}

LayoutNameHandler setKeyboardLayoutHandler(LayoutNameHandler handler)
{
    return std::exchange(g_layout, std::move(handler));
}

ScreenWidthHandler setScreenWidthHandler(ScreenWidthHandler handler)
{
    return std::exchange(g_screenWidth, std::move(handler));
}

QRect availableArea()
{
    return g_availableArea ? g_availableArea() : realAvailableArea();
}

AvailableAreaHandler setAvailableAreaHandler(AvailableAreaHandler handler)
{
    return std::exchange(g_availableArea, std::move(handler));
}

QLocale userLocaleFor(const QLocale &system)
{
    if (system.language() == QLocale::C) {
        return QLocale(QLocale::Russian, QLocale::Russia);
    }
    return system;
}

QLocale userLocale()
{
    return userLocaleFor(QLocale::system());
}

} // namespace platform
