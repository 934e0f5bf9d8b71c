// A window's caption table: the texts it was built with, assigned again by the keyboard-layout rule.
#include "platform/Captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>

namespace platform {

void CaptionTable::applyLayoutRule(const QString &layoutAtStart) const
{
    if (layoutAtStart == kRussianLayout) {
        return;
    }
    for (const Caption &c : m_captions) {
        c.set(c.rule == UnderRule::Other ? c.other : c.text);
    }
}

Caption CaptionTable::of(QAbstractButton *button, UnderRule rule, QString other)
{
    return {[button](const QString &t) { button->setText(t); }, button->text(), rule, std::move(other)};
}

Caption CaptionTable::of(QLabel *label, UnderRule rule, QString other)
{
    return {[label](const QString &t) { label->setText(t); }, label->text(), rule, std::move(other)};
}

Caption CaptionTable::of(QListWidgetItem *item)
{
    return {[item](const QString &t) { item->setText(t); }, item->text()};
}

Caption CaptionTable::of(QGroupBox *box, UnderRule rule, QString other)
{
    return {[box](const QString &t) { box->setTitle(t); }, box->title(), rule, std::move(other)};
}

Caption CaptionTable::of(QMenu *menu)
{
    return {[menu](const QString &t) { menu->setTitle(t); }, menu->title()};
}

Caption CaptionTable::of(QTabWidget *tabs, int index)
{
    return {[tabs, index](const QString &t) { tabs->setTabText(index, t); }, tabs->tabText(index)};
}

Caption CaptionTable::windowTitleOf(QWidget *window)
{
    return {[window](const QString &t) { window->setWindowTitle(t); }, window->windowTitle()};
}

namespace {

// A pop-up item shows its shortcut after a tab.
QString withoutReminder(const QString &text)
{
    const qsizetype tab = text.indexOf(u'\t');
    return tab < 0 ? text : text.left(tab);
}

} // namespace

Caption CaptionTable::captionOf(QAction *action)
{
    return {[action](const QString &t) {
                const QString text = action->text();
                const qsizetype tab = text.indexOf(u'\t');
                action->setText(tab < 0 ? t : t + text.mid(tab));
            },
            withoutReminder(action->text())};
}

Caption CaptionTable::hintOf(QAction *action, UnderRule rule, QString other)
{
    return {[action](const QString &t) { action->setToolTip(t); }, action->toolTip(), rule, std::move(other)};
}

} // namespace platform
