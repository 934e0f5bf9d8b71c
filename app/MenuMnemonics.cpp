// The menus' access keys by the physical key, whichever keyboard layout is active.
#include "app/MenuMnemonics.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

struct KeyLetter {
    int qtKey;       // the key's mark in QWERTY
    quint32 keycode; // X keycode: evdev code + 8
    char16_t letter;
};

// ЙЦУКЕН over QWERTY, row by row.
constexpr KeyLetter kKeys[] = {
    {Qt::Key_QuoteLeft, 49, u'ё'},
    {Qt::Key_Q, 24, u'й'},
    {Qt::Key_W, 25, u'ц'},
    {Qt::Key_E, 26, u'у'},
    {Qt::Key_R, 27, u'к'},
    {Qt::Key_T, 28, u'е'},
    {Qt::Key_Y, 29, u'н'},
    {Qt::Key_U, 30, u'г'},
    {Qt::Key_I, 31, u'ш'},
    {Qt::Key_O, 32, u'щ'},
    {Qt::Key_P, 33, u'з'},
    {Qt::Key_BracketLeft, 34, u'х'},
    {Qt::Key_BracketRight, 35, u'ъ'},
    {Qt::Key_A, 38, u'ф'},
    {Qt::Key_S, 39, u'ы'},
    {Qt::Key_D, 40, u'в'},
    {Qt::Key_F, 41, u'а'},
    {Qt::Key_G, 42, u'п'},
    {Qt::Key_H, 43, u'р'},
    {Qt::Key_J, 44, u'о'},
    {Qt::Key_K, 45, u'л'},
    {Qt::Key_L, 46, u'д'},
    {Qt::Key_Semicolon, 47, u'ж'},
    {Qt::Key_Apostrophe, 48, u'э'},
    {Qt::Key_Z, 52, u'я'},
    {Qt::Key_X, 53, u'ч'},
    {Qt::Key_C, 54, u'с'},
    {Qt::Key_V, 55, u'м'},
    {Qt::Key_B, 56, u'и'},
    {Qt::Key_N, 57, u'т'},
    {Qt::Key_M, 58, u'ь'},
    {Qt::Key_Comma, 59, u'б'},
    {Qt::Key_Period, 60, u'ю'},
};

// Where the platform's scan code is an X keycode, it names the physical key
// also under layouts that move the Latin letters (AZERTY, Dvorak).
bool keycodesAreX()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

QChar letterOf(const QKeyEvent *e)
{
    return russianLetterOnKey(e->key(), keycodesAreX() ? e->nativeScanCode() : 0);
}

// "П&оказать" has the access key "О".
QChar accessLetter(const QString &text)
{
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (key.isEmpty()) {
        return {};
    }
    return QChar(char16_t(key[0].key() & 0xffff)).toUpper();
}

} // namespace

QChar russianLetterOnKey(int qtKey, quint32 xKeycode)
{
    for (const KeyLetter &k : kKeys) {
        if (xKeycode ? k.keycode == xKeycode : k.qtKey == qtKey) {
            return QChar(k.letter);
        }
    }
    return {};
}

MenuMnemonics::MenuMnemonics(QMainWindow *mainWindow) : QObject(mainWindow), m_main(mainWindow)
{
    qApp->installEventFilter(this);
}

MenuMnemonics::~MenuMnemonics()
{
    qApp->removeEventFilter(this);
}

bool MenuMnemonics::openMenuOfLetter(QChar letter)
{
    QMenuBar *bar = m_main->menuBar();
    if (!bar->isVisible()) {
        return false;
    }
    for (QAction *title : bar->actions()) {
        if (title->isVisible() && title->isEnabled() && title->menu() && accessLetter(title->text()) == letter) {
            bar->setActiveAction(title);
            // As with the Russian key: the menu opens with its first item marked.
            for (QAction *a : title->menu()->actions()) {
                if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
                    title->menu()->setActiveAction(a);
                    break;
                }
            }
            return true;
        }
    }
    return false;
}

bool MenuMnemonics::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    auto *e = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::AltModifier && mods != Qt::NoModifier && mods != Qt::ShiftModifier) {
        return false;
    }
    auto *w = static_cast<QWidget *>(watched);
    // A menu of the main window, or its menu bar in keyboard mode: the key
    // goes on as the Russian letter the menu matches its items with.
    auto *menu = qobject_cast<QMenu *>(w);
    auto *menuBar = qobject_cast<QMenuBar *>(w);
    if (menu || menuBar) {
        const QWidget *owner = w;
        while (qobject_cast<const QMenu *>(owner) && owner->parentWidget()) {
            owner = owner->parentWidget(); // a submenu's menu, a menu's bar or window
        }
        if (owner && owner->window() == m_main && !e->text().isEmpty() && e->text().at(0).unicode() < 0x80) {
            const QChar letter = letterOf(e);
            if (letter.isNull()) {
                return false;
            }
            bool matches = false;
            for (QAction *a : w->actions()) {
                matches = matches || (a->isVisible() && accessLetter(a->text()) == letter.toUpper());
            }
            if (!matches) {
                return false;
            }
            QKeyEvent russian(QEvent::KeyPress, Qt::Key(letter.toUpper().unicode()), e->modifiers(),
                              e->nativeScanCode(), e->nativeVirtualKey(), e->nativeModifiers(), QString(letter));
            QCoreApplication::sendEvent(w, &russian);
            return true;
        }
        return false;
    }
    if (mods != Qt::AltModifier || w->window() != m_main) {
        return false;
    }
    const QChar letter = letterOf(e);
    return !letter.isNull() && openMenuOfLetter(letter.toUpper());
}
