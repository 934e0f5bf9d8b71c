// A window's caption table: the texts it was built with, assigned again by the keyboard-layout rule.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QAbstractButton;
class QAction;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QMenu;
class QTabWidget;
class QWidget;

namespace platform {

// The keyboard layout under which the designed texts stay as they are.
inline const QString kRussianLayout = QStringLiteral("00000419");

// What the keyboard-layout rule assigns to a caption.
enum class UnderRule {
    Same,  // its designed text once more
    Other, // another text: a designed difference
};

// One text of a window, where it goes and what the rule assigns to it.
struct Caption {
    std::function<void(const QString &)> set;
    QString text;
    UnderRule rule = UnderRule::Same;
    QString other = {};
};

// The captions the keyboard-layout rule covers in one window, in the order
// it assigns them. Each is taken from the window as built, so a designed
// text is written once, where its component is made; only the differences
// are written here.
class CaptionTable {
public:
    CaptionTable() = default;
    CaptionTable(std::vector<Caption> captions) : m_captions(std::move(captions)) {}

    // Unless the layout of the start is the Russian one, assigns every
    // caption again, in order.
    void applyLayoutRule(const QString &layoutAtStart) const;

    // A component's caption as it stands now.
    static Caption of(QAbstractButton *button, UnderRule rule = UnderRule::Same, QString other = {});
    static Caption of(QLabel *label, UnderRule rule = UnderRule::Same, QString other = {});
    static Caption of(QListWidgetItem *item);
    static Caption of(QGroupBox *box, UnderRule rule = UnderRule::Same, QString other = {});
    static Caption of(QMenu *menu);
    static Caption of(QTabWidget *tabs, int index);
    static Caption windowTitleOf(QWidget *window);
    // An action's caption; a shortcut shown after a tab is no part of it and stays.
    static Caption captionOf(QAction *action);
    static Caption hintOf(QAction *action, UnderRule rule = UnderRule::Same, QString other = {});

private:
    std::vector<Caption> m_captions;
};

} // namespace platform
