// The filter that keeps key strokes of the other windows away from the main window's menu.
#pragma once

#include <QObject>

class QKeySequence;
class QMainWindow;
class QWidget;

// While one of the main window's other windows is active, a key that the main
// window's menu or one of its shortcuts would take reaches that window as an
// ordinary key. In the main window itself every shortcut and menu key works.
class ForwardedKeyFilter : public QObject {
public:
    // Watches the whole application until the main window is destroyed.
    explicit ForwardedKeyFilter(QMainWindow *mainWindow);
    ~ForwardedKeyFilter() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isMainWindowKey(const QKeySequence &key) const;
    bool belongsToMainWindow(const QWidget *window) const;

    QMainWindow *m_main;
};
