// The window "Календарь именин": a month calendar and the names whose name
// day falls on the chosen date, female and male apart.
#pragma once

#include "explore/NameDays.h"

#include <QDate>
#include <QWidget>
#include <functional>

class QCalendarWidget;
class QDateEdit;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace explore {

using SelectName = std::function<void(const QString &name)>;

class NameDayCalendar : public QWidget {
    Q_OBJECT

public:
    NameDayCalendar(const NameDayTable &table, QDate today, SelectName select, QWidget *parent = nullptr);
    ~NameDayCalendar() override;

    void showDate(QDate date);
    QCalendarWidget *calendar() const { return m_calendar; }
    QDateEdit *dateField() const { return m_date; }
    QListWidget *femaleList() const { return m_female; }
    QListWidget *maleList() const { return m_male; }
    QLabel *heading() const { return m_heading; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void dateChosen();
    void markNameDays(int year, int month);
    void choose(QListWidgetItem *item);

    const NameDayTable &m_table;
    SelectName m_select;
    QCalendarWidget *m_calendar = nullptr;
    QDateEdit *m_date = nullptr;
    QLabel *m_heading = nullptr;
    QListWidget *m_female = nullptr;
    QListWidget *m_male = nullptr;
};

} // namespace explore
