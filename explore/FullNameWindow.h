// The window "Полное имя": first name, patronymic or the father's name, and
// surname give the full name, its initials and its number and planet.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace catalogue {
class Catalogue;
}

namespace explore {

class FullNameWindow : public QWidget {
    Q_OBJECT

public:
    explicit FullNameWindow(const catalogue::Catalogue &catalogue, QWidget *parent = nullptr);

    // Fills the fields, as the shortlist does for one of its names.
    void setParts(const QString &name, bool female, const QString &patronymicOrFather, const QString &surname);

    QLineEdit *firstField() const { return m_first; }
    QComboBox *genderBox() const { return m_gender; }
    QLineEdit *middleField() const { return m_middle; }
    QLineEdit *surnameField() const { return m_surname; }
    QLabel *fullNameLabel() const { return m_full; }
    QLabel *initialsLabel() const { return m_initials; }
    QLabel *numberLabel() const { return m_number; }

private:
    void update();
    void firstChanged();

    const catalogue::Catalogue &m_catalogue;
    QLineEdit *m_first = nullptr;
    QComboBox *m_gender = nullptr;
    QLineEdit *m_middle = nullptr;
    QLineEdit *m_surname = nullptr;
    QLabel *m_full = nullptr;
    QLabel *m_initials = nullptr;
    QLabel *m_number = nullptr;
};

} // namespace explore
