// A calendar's grid of days as a screen reader reads it: each day by its full date.
#include "app/CalendarAccessible.h"

#include <QCalendarWidget>
#include <QDate>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPointer>
#include <QTableView>
#include <QWindow>

namespace {

class DayCell : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    DayCell(QTableView *view, QCalendarWidget *calendar, int index) : m_view(view), m_calendar(calendar), m_index(index)
    {
    }

    bool isValid() const override { return m_view && m_calendar; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface && date().isValid()
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }

    QAccessible::Role role() const override
    {
        if (!modelIndex().isValid()) {
            return QAccessible::Separator; // the hidden headers' places
        }
        return date().isValid() ? QAccessible::Cell : QAccessible::ColumnHeader;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid()) {
            return {};
        }
        const QLocale locale = m_calendar->locale();
        if (const QDate d = date(); d.isValid()) {
            return locale.toString(d, QStringLiteral("d MMMM yyyy, dddd"));
        }
        if (const int day = weekday(); day > 0) {
            return locale.dayName(day, QLocale::LongFormat);
        }
        return {};
    }

    QRect rect() const override
    {
        const QModelIndex i = modelIndex();
        if (!i.isValid()) {
            return {};
        }
        const QRect r = m_view->visualRect(i);
        return QRect(m_view->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        const QModelIndex i = modelIndex();
        if (!i.isValid()) {
            s.invisible = true;
            return s;
        }
        if (date().isValid()) {
            s.focusable = true;
            s.selectable = true;
            s.selected = m_view->selectionModel() && m_view->selectionModel()->isSelected(i);
            s.focused = m_view->hasFocus() && m_view->currentIndex() == i;
            s.disabled = !(i.flags() & Qt::ItemIsEnabled);
        }
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && isValid() && date().isValid()) {
            m_calendar->setSelectedDate(date());
        }
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    int columns() const { return m_view->model()->columnCount() + 1; }

    // Model index of this child: the first row and column are the headers' places.
    QModelIndex modelIndex() const
    {
        if (!isValid()) {
            return {};
        }
        const int row = m_index / columns() - 1;
        const int column = m_index % columns() - 1;
        return row < 0 || column < 0 ? QModelIndex() : m_view->model()->index(row, column);
    }

    int firstDayRow() const
    {
        return m_calendar->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    }
    int firstDayColumn() const
    {
        return m_calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    }

    int weekday() const
    {
        const QModelIndex i = modelIndex();
        if (!i.isValid() || i.row() >= firstDayRow() || i.column() < firstDayColumn()) {
            return 0;
        }
        return (int(m_calendar->firstDayOfWeek()) - 1 + i.column() - firstDayColumn()) % 7 + 1;
    }

    // The grid shows the month with the ends of the months around it.
    QDate date() const
    {
        const QModelIndex i = modelIndex();
        if (!i.isValid() || i.row() < firstDayRow() || i.column() < firstDayColumn()) {
            return {};
        }
        const int day = i.data(Qt::DisplayRole).toInt();
        if (day <= 0) {
            return {};
        }
        QDate month(m_calendar->yearShown(), m_calendar->monthShown(), 1);
        const int week = i.row() - firstDayRow();
        if (week == 0 && day > 20) {
            month = month.addMonths(-1);
        } else if (week >= 4 && day < 15) {
            month = month.addMonths(1);
        }
        return QDate(month.year(), month.month(), day);
    }

    QPointer<QTableView> m_view;
    QPointer<QCalendarWidget> m_calendar;
    int m_index;
};

} // namespace

CalendarGridAccessible::CalendarGridAccessible(QTableView *view, QCalendarWidget *calendar)
    : QAccessibleWidget(view, QAccessible::Table), m_calendar(calendar)
{
}

CalendarGridAccessible::~CalendarGridAccessible()
{
    for (QAccessibleInterface *cell : std::as_const(m_cells)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
    }
}

QTableView *CalendarGridAccessible::view() const
{
    return static_cast<QTableView *>(widget());
}

QString CalendarGridAccessible::text(QAccessible::Text t) const
{
    QString s = QAccessibleWidget::text(t);
    if (t == QAccessible::Name) {
        const QString month = m_calendar->locale().standaloneMonthName(m_calendar->monthShown()) + u' ' +
                              QString::number(m_calendar->yearShown());
        s = s.isEmpty() ? month : s + QStringLiteral(", ") + month;
    }
    return s;
}

int CalendarGridAccessible::childCount() const
{
    const QAbstractItemModel *model = view()->model();
    return model ? (model->rowCount() + 1) * (model->columnCount() + 1) : 0;
}

QAccessibleInterface *CalendarGridAccessible::child(int index) const
{
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    if (QAccessibleInterface *cell = m_cells.value(index)) {
        return cell;
    }
    auto *cell = new DayCell(view(), m_calendar, index);
    QAccessible::registerAccessibleInterface(cell);
    m_cells.insert(index, cell);
    return cell;
}

int CalendarGridAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        if (it.value() == child) {
            return it.key();
        }
    }
    return -1;
}

QAccessibleInterface *CalendarGridAccessible::childAt(int x, int y) const
{
    const QPoint local = view()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex i = view()->indexAt(local);
    if (!i.isValid()) {
        return nullptr;
    }
    return child((i.row() + 1) * (view()->model()->columnCount() + 1) + i.column() + 1);
}
