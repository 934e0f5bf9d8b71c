// The window "Избранные имена": the shortlisted names side by side with their
// gender, meaning and origin, number and planet, the name days nearest to a
// birthday, and the patronymic and full name a father's name gives.
#pragma once

#include "explore/NameDayCalendar.h"
#include "explore/Shortlist.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace catalogue {
class Catalogue;
}

namespace explore {

class DateField;
class NameDayTable;

// Opens the full-name tool with a first name, its gender, the father's name and the surname.
using OpenFullName =
    std::function<void(const QString &name, bool female, const QString &father, const QString &surname)>;

class ShortlistWindow : public QWidget {
    Q_OBJECT

public:
    enum Column {
        NameColumn,
        GenderColumn,
        MeaningColumn,
        NumberColumn,
        NameDaysColumn,
        PatronymicColumn,
        FullNameColumn,
        RelatedColumn,
        ColumnCount
    };
    // The forms and pairs of a name in the catalogue, one step away.
    using Related = std::function<QStringList(const QString &name, bool female)>;

    // settingsFile: vornel.ini; empty keeps the list for this run only.
    ShortlistWindow(const catalogue::Catalogue &catalogue, const NameDayTable &nameDays, SelectName select,
                    QString settingsFile, QWidget *parent = nullptr);

    const Shortlist &list() const { return m_list; }
    bool contains(const QString &name, bool female) const { return m_list.contains(name, female); }
    // Adds the name, or takes it out when it is there; true when it is in the list afterwards.
    bool toggle(const QString &name, bool female);
    void setOpenFullName(OpenFullName open) { m_openFullName = std::move(open); }
    void setRelated(Related related);

    QTableWidget *table() const { return m_table; }
    QLineEdit *fatherField() const { return m_father; }
    QLineEdit *surnameField() const { return m_surname; }
    QCheckBox *birthdayBox() const { return m_useBirthday; }
    DateField *birthdayField() const { return m_birthday; }

    // The list as plain text, one name a line, as it is copied and printed.
    QStringList lines() const;
    void moveRow(int row, int delta);
    void removeRow(int row);
    void openRow(int row);
    void copy() const;
    void print();
    void openFullNameOf(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void save();
    void fieldsChanged();
    QString nameDaysText(const ShortlistEntry &e) const;

    const catalogue::Catalogue &m_catalogue;
    const NameDayTable &m_nameDays;
    SelectName m_select;
    OpenFullName m_openFullName;
    Related m_related;
    QString m_settingsFile;
    Shortlist m_list;
    bool m_saveFailed = false;
    QTableWidget *m_table = nullptr;
    QLineEdit *m_father = nullptr;
    QLineEdit *m_surname = nullptr;
    QCheckBox *m_useBirthday = nullptr;
    DateField *m_birthday = nullptr;
    QPushButton *m_up = nullptr;
    QPushButton *m_down = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_fullName = nullptr;
};

} // namespace explore
