// The birthday window TForm2.
#pragma once

#include <QDate>
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The birthday window: the number of a date of birth and its comparison with
// the number of the name in the caption. Closing only hides it; everything
// it shows stays for the next showing.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    // parent is the main window; today gives the first year of the year list.
    // keyboardLayout: the layout seen at the start, which the keyboard-layout
    // rule follows; empty: the one active now.
    explicit TForm2(QWidget *parent = nullptr, QDate today = QDate::currentDate(), const QString &keyboardLayout = {});

    QGroupBox *GroupBox1 = nullptr;
    QLabel *lblDay = nullptr;
    QLabel *lblMonth = nullptr;
    QLabel *lblYear = nullptr;
    QComboBox *Day = nullptr;
    QComboBox *Month = nullptr;
    QComboBox *Year = nullptr;
    QPushButton *Button1 = nullptr; // =
    QLabel *Chislo = nullptr;
    QPushButton *Help1 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QLabel *Label1 = nullptr; // the comparison sentence
    QPushButton *Help2 = nullptr;
    QPushButton *Button2 = nullptr; // OK

    void FormCreate(QDate today, const QString &keyboardLayout);
    void DayChange();
    void MonthChange();
    void YearChange();
    void Button1Click();
    void Button2Click();
    void Help1Click();
    void Help2Click();

    // The main window's selection changed while the window is shown.
    void followSelection(const QString &caption, bool isName);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool dateComplete() const;
    void enableWhenComplete();
    bool m_shownOnce = false;
};
