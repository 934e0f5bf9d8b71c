// The menus' access keys by the physical key, whichever keyboard layout is active.
#pragma once

#include <QChar>
#include <QObject>

class QMainWindow;

// The Russian letter on a physical key of the ЙЦУКЕН layout; a null character
// for keys without one. The key is its X keycode where known (0 when not),
// else the Latin letter or mark that the key has in the QWERTY layout.
QChar russianLetterOnKey(int qtKey, quint32 xKeycode);

// With a Latin layout active, Alt and the key of "Ф" opens "&Файл" as it does
// with the Russian one, and in an open menu the key of an item's letter
// chooses it, as the menus of Windows do.
class MenuMnemonics : public QObject {
public:
    explicit MenuMnemonics(QMainWindow *mainWindow);
    ~MenuMnemonics() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool openMenuOfLetter(QChar letter);
    QMainWindow *m_main;
};
