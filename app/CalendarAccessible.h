// A calendar's grid of days as a screen reader reads it: each day by its full date.
#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QCalendarWidget;
class QTableView;

// Qt reads a day of the calendar by its number alone ("3"). Here each cell is
// read with day, month, year and weekday, and each column by its weekday.
// Children are numbered as the view numbers them in its focus events: a row
// and a column for the hidden headers come first.
class CalendarGridAccessible : public QAccessibleWidget {
public:
    CalendarGridAccessible(QTableView *view, QCalendarWidget *calendar);
    ~CalendarGridAccessible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    QTableView *view() const;
    QCalendarWidget *m_calendar;
    mutable QHash<int, QAccessibleInterface *> m_cells;
};
