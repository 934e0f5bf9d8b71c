// What the accessibility bus reports of the program's windows beyond Qt's own
// interfaces: where text is drawn, labels read with their captions, windows by
// what they are, and descriptions without raw line breaks.
#include "app/Accessibility.h"

#include "app/CalendarAccessible.h"
#include "app/TextViewAccessible.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

const char *const kCaption = "vornelSpokenCaption";
const char *const kCaptionWhenEmpty = "vornelSpokenCaptionWhenEmpty";
const char *const kWindowKind = "vornelWindowKind";
const char *const kCleanDescription = "vornelCleanDescription";
const char *const kDecoration = "vornelDecoration";
const char *const kQueued = "vornelQueuedFromBus";

// Tooltips keep the line breaks they are drawn with; spoken, a break is a space.
QString spokenText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1String("\n\r"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.simplified();
}

// "Вы&делить все\tCtrl+A" reads "Выделить все".
QString withoutAccessKey(QString text)
{
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.replace(QLatin1String("&&"), QChar(0xFFFF));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0xFFFF), QLatin1Char('&'));
    return text;
}

QString plainLabelText(const QLabel *label)
{
    const QString text = label->text();
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        return QTextDocumentFragment::fromHtml(text).toPlainText().simplified();
    }
    QString plain = text;
    if (label->buddy()) { // an access key's "&"
        plain.replace(QLatin1String("&&"), QChar(0xFFFF));
        plain.remove(QLatin1Char('&'));
        plain.replace(QChar(0xFFFF), QLatin1Char('&'));
    }
    return spokenText(plain);
}

class SpokenLabel : public QAccessibleWidget {
public:
    explicit SpokenLabel(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name) {
            return QAccessibleWidget::text(t);
        }
        const auto *label = static_cast<const QLabel *>(widget());
        const QString text = plainLabelText(label);
        const QString caption = label->property(kCaption).toString();
        if (text.isEmpty()) {
            return caption;
        }
        if (label->property(kCaptionWhenEmpty).toBool()) {
            return text;
        }
        return caption + QStringLiteral(": ") + text;
    }
};

// A toolbar button's command may open a modal window; run from the bus it
// runs after the call has returned, as a click would.
class ToolBarButton : public QAccessibleWidget {
public:
    explicit ToolBarButton(QToolButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    QToolButton *button() const { return static_cast<QToolButton *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty()) {
            const QString name = withoutAccessKey(button()->text());
            if (name.isEmpty() && qobject_cast<QLineEdit *>(button()->parentWidget())) {
                return QStringLiteral("Очистить поле"); // a line edit's clear button has a picture only
            }
            return name;
        }
        if (t == QAccessible::Description && button()->accessibleDescription().isEmpty()) {
            return spokenText(button()->toolTip());
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = button()->isCheckable();
        s.checked = button()->isChecked();
        s.pressed = button()->isDown();
        return s;
    }

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString &action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (!button()->isEnabled()) {
            return;
        }
        QTimer::singleShot(0, button(), [b = QPointer<QToolButton>(button())] {
            if (b && b->isEnabled()) {
                b->click();
            }
        });
    }
};

// A window of the program's own that Qt would report as a "filler": a frame,
// or a dialog, named by what it is.
class ProgramWindow : public QAccessibleWidget {
public:
    ProgramWindow(QWidget *window, QAccessible::Role role) : QAccessibleWidget(window, role) {}

    QString text(QAccessible::Text t) const override
    {
        const QString kind = widget()->property(kWindowKind).toString();
        if (t != QAccessible::Name || kind.isEmpty() || !widget()->accessibleName().isEmpty()) {
            return QAccessibleWidget::text(t);
        }
        const QString title = widget()->windowTitle();
        return title.isEmpty() || title == kind ? kind : kind + QStringLiteral(": ") + title;
    }
};

// Qt's menu item runs its command inside the bus call; a modal window would
// hold the call until it closes.
class QueuedMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    QueuedMenuItem(QAction *action, QMenu *menu) : m_action(action), m_menu(menu) {}

    bool isValid() const override { return m_action && m_menu; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_menu.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid()) {
            return {};
        }
        if (t == QAccessible::Name) {
            return withoutAccessKey(m_action->text());
        }
        if (t == QAccessible::Accelerator) {
            const QString shown = m_action->text().section(QLatin1Char('\t'), 1);
            return shown.isEmpty() ? m_action->shortcut().toString(QKeySequence::NativeText) : shown;
        }
        if (t == QAccessible::Description) {
            return spokenText(m_action->statusTip());
        }
        return {};
    }

    QRect rect() const override
    {
        if (!isValid() || !m_menu->isVisible()) {
            return {};
        }
        const QRect r = m_menu->actionGeometry(m_action);
        return QRect(m_menu->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            return s;
        }
        s.invisible = !m_action->isVisible() || !m_menu->isVisible();
        s.disabled = !m_action->isEnabled();
        s.focusable = true;
        s.focused = m_menu->activeAction() == m_action;
        s.hotTracked = s.focused;
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    void doAction(const QString &name) override
    {
        if (name != pressAction() || !isValid() || !m_action->isEnabled()) {
            return;
        }
        QTimer::singleShot(0, m_action, [a = m_action, menu = m_menu] {
            for (QMenu *m = menu; m; m = qobject_cast<QMenu *>(m->parentWidget())) {
                m->hide(); // as a click on the item closes its menus
            }
            if (a && a->isEnabled()) {
                a->trigger();
            }
        });
    }

private:
    QPointer<QAction> m_action;
    QPointer<QMenu> m_menu;
};

bool isProgramWindow(QWidget *w)
{
    if (!w->isWindow()) {
        return false;
    }
    if (w->property(kWindowKind).isValid()) {
        return true;
    }
    const Qt::WindowType type = w->windowType();
    const bool framed = type == Qt::Window || type == Qt::Tool || type == Qt::Dialog;
    // Qt's own windows (menus, pop-ups, file dialogs) keep their interfaces.
    return framed && !qobject_cast<QDialog *>(w) && !qobject_cast<QMainWindow *>(w) && !qobject_cast<QMenu *>(w) &&
           !QByteArray(w->metaObject()->className()).startsWith('Q');
}

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *action = qobject_cast<QAction *>(object); action && action->property(kQueued).toBool()) {
        for (QObject *o : action->associatedObjects()) {
            if (auto *menu = qobject_cast<QMenu *>(o)) {
                return new QueuedMenuItem(action, menu);
            }
        }
        return nullptr;
    }
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    auto *w = static_cast<QWidget *>(object);
    if (w->property(kDecoration).toBool()) {
        return new QAccessibleWidget(w, QAccessible::Separator);
    }
    if (auto *view = qobject_cast<QPlainTextEdit *>(w)) {
        return new TextViewAccessible(view);
    }
    if (auto *grid = qobject_cast<QTableView *>(w);
        grid && w->objectName() == QLatin1String("qt_calendar_calendarview")) {
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
            if (auto *calendar = qobject_cast<QCalendarWidget *>(p)) {
                return new CalendarGridAccessible(grid, calendar);
            }
        }
    }
    if (auto *view = qobject_cast<QTextEdit *>(w)) {
        return new TextViewAccessible(view);
    }
    if (auto *label = qobject_cast<QLabel *>(w); label && label->property(kCaption).isValid()) {
        return new SpokenLabel(label);
    }
    if (auto *button = qobject_cast<QToolButton *>(w); button && button->defaultAction()) {
        return new ToolBarButton(button);
    }
    if (isProgramWindow(w)) {
        return new ProgramWindow(w, qobject_cast<QDialog *>(w) ? QAccessible::Dialog : QAccessible::Window);
    }
    return nullptr;
}

// A description set from a tooltip with line breaks, kept in step with it.
class DescriptionCleaner : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTipChange || !watched->isWidgetType()) {
            return false;
        }
        auto *w = static_cast<QWidget *>(watched);
        const QString tip = w->toolTip();
        const bool ours = w->property(kCleanDescription).toBool();
        if (tip.contains(QLatin1Char('\n')) || tip.contains(QLatin1Char('\r'))) {
            if (ours || w->accessibleDescription().isEmpty()) {
                w->setAccessibleDescription(spokenText(tip));
                w->setProperty(kCleanDescription, true);
            }
        } else if (ours) {
            w->setAccessibleDescription(QString());
            w->setProperty(kCleanDescription, QVariant());
        }
        return false;
    }
};

// A toolbar makes its buttons unreachable by Tab, also each one it adds later.
class TabFocusButtons : public QObject {
public:
    using QObject::QObject;

    static void reach(QObject *child)
    {
        if (auto *b = qobject_cast<QToolButton *>(child)) {
            b->setFocusPolicy(Qt::TabFocus);
        }
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            reach(static_cast<QChildEvent *>(event)->child());
        }
        return false;
    }
};

} // namespace

namespace app::accessibility {

void install()
{
    static bool installed = false;
    if (installed || !qApp) {
        return;
    }
    installed = true;
    QAccessible::installFactory(factory);
    qApp->installEventFilter(new DescriptionCleaner(qApp));
}

void speakAs(QLabel *label, const QString &caption, Caption how)
{
    label->setProperty(kCaption, caption);
    label->setProperty(kCaptionWhenEmpty, how == Caption::WhenEmpty);
}

void queueFromBus(QAction *item)
{
    item->setProperty(kQueued, true);
}

void decoration(QWidget *widget)
{
    widget->setProperty(kDecoration, true);
}

void nameCalendar(QCalendarWidget *calendar)
{
    const std::pair<const char *, QString> parts[] = {
        {"qt_calendar_prevmonth", QStringLiteral("Предыдущий месяц")},
        {"qt_calendar_nextmonth", QStringLiteral("Следующий месяц")},
        {"qt_calendar_monthbutton", QStringLiteral("Месяц")},
        {"qt_calendar_yearbutton", QStringLiteral("Год")},
        {"qt_calendar_calendarview", QStringLiteral("Дни месяца")},
    };
    for (const auto &[name, spoken] : parts) {
        if (auto *w = calendar->findChild<QWidget *>(QString::fromLatin1(name))) {
            w->setAccessibleName(spoken);
        }
    }
}

void reachByTab(QToolBar *bar)
{
    for (QObject *child : bar->children()) {
        TabFocusButtons::reach(child);
    }
    bar->installEventFilter(new TabFocusButtons(bar));
}

void nameWindow(QWidget *window, const QString &kind)
{
    window->setProperty(kWindowKind, kind);
}

} // namespace app::accessibility
