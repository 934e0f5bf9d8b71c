// The statistics window TForm4.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

// The statistics window: version, build date and the numbers of names.
class TForm4 : public QDialog {
    Q_OBJECT

public:
    // parent is the main window: the window is centred over it.
    // keyboardLayout: the layout seen at the start, which the keyboard-layout
    // rule follows; empty: the one active now.
    explicit TForm4(QWidget *parent = nullptr, const QString &keyboardLayout = {});

    QGroupBox *GroupBox1 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QLabel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr;
    QPushButton *Button1 = nullptr; // OK

    void FormCreate(const QString &keyboardLayout);

protected:
    void showEvent(QShowEvent *event) override;
};
