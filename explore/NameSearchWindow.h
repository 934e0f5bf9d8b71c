// The window "Поиск по всем именам": search as you type in every document,
// with filters by gender, origin and name days.
#pragma once

#include "explore/FullTextIndex.h"
#include "explore/NameDayCalendar.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace vornel::explore {

class NameSearchWindow : public QWidget {
    Q_OBJECT

public:
    NameSearchWindow(const FullTextIndex &index, SelectName select, QWidget *parent = nullptr);

    QLineEdit *queryField() const { return m_query; }
    QComboBox *genderBox() const { return m_gender; }
    QComboBox *originBox() const { return m_origin; }
    QCheckBox *nameDaysBox() const { return m_nameDays; }
    QListWidget *results() const { return m_results; }
    QLabel *summary() const { return m_summary; }
    // Names of the shown results, best first.
    QStringList resultNames() const;
    // What a result row shows: heading and snippet, as HTML.
    QString rowHtml(int row) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runSearch();
    void choose(QListWidgetItem *item);

    const FullTextIndex &m_index;
    SelectName m_select;
    SearchResults m_found;
    QLineEdit *m_query = nullptr;
    QComboBox *m_gender = nullptr;
    QComboBox *m_origin = nullptr;
    QCheckBox *m_nameDays = nullptr;
    QListWidget *m_results = nullptr;
    QLabel *m_summary = nullptr;
};

} // namespace vornel::explore
