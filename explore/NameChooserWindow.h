// The window "Подбор имени": names for a birth date by name day, by number, or both.
#pragma once

#include "explore/DateField.h"
#include "explore/NameChooser.h"
#include "explore/NameDayCalendar.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace explore {

class NameChooserWindow : public QWidget {
    Q_OBJECT

public:
    NameChooserWindow(const NameDayTable &table, QList<Candidate> names, QDate today, SelectName select,
                      QWidget *parent = nullptr);
    ~NameChooserWindow() override;

    DateField *birthDate() const { return m_birth; }
    QComboBox *genderBox() const { return m_gender; }
    QComboBox *nameDayRuleBox() const { return m_rule; }
    QCheckBox *numberBox() const { return m_number; }
    QTreeWidget *results() const { return m_results; }
    QLabel *summary() const { return m_summary; }
    QStringList resultNames() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose(QTreeWidgetItem *item);
    void refresh();
    QString summaryText(ChoiceRule rule, QDate birth, qsizetype found) const;

    const NameDayTable &m_table;
    QList<Candidate> m_names;
    SelectName m_select;
    DateField *m_birth = nullptr;
    QComboBox *m_gender = nullptr;
    QComboBox *m_rule = nullptr;
    QCheckBox *m_number = nullptr;
    QTreeWidget *m_results = nullptr;
    QLabel *m_summary = nullptr;
};

} // namespace explore
