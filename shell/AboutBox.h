// The About box TAboutBox.
#pragma once

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

// The About box: the program's name, version and links to its site, support
// mail and licence text.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    // keyboardLayout: the layout seen at the start, which the keyboard-layout
    // rule follows; empty: the one active now.
    explicit TAboutBox(QWidget *parent = nullptr, const QString &keyboardLayout = {});

    QFrame *Panel1 = nullptr;
    QFrame *Panel2 = nullptr; // holds the picture
    QLabel *ProgramIcon = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *Version = nullptr;
    QLabel *Copyright = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLabel *lblSite = nullptr;
    QLabel *lblEmail = nullptr;
    QPushButton *Button1 = nullptr; // Лицензионное соглашение
    QPushButton *OKButton = nullptr;

    void FormCreate(const QString &keyboardLayout);
    void lblSiteClick();
    void lblEmailClick();
    void ProgramIconClick();
    void Button1Click();
    void lblSiteMouseMove();
    void lblEmailMouseMove();
    void GroupBox1MouseMove();
    void ProgramIconMouseDown();
    void ProgramIconMouseUp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
