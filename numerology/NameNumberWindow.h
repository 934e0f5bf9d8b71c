// The name-number window TForm5.
#pragma once

#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

// The name-number window: computes the number and planet of the name in its caption.
class TForm5 : public QWidget {
    Q_OBJECT

public:
    // parent is the main window: the window is centred over it when first shown.
    // keyboardLayout: the layout seen at the start, which the keyboard-layout
    // rule follows; empty: the one active now.
    explicit TForm5(QWidget *parent = nullptr, const QString &keyboardLayout = {});

    QFrame *Panel1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QFrame *Panel4 = nullptr;
    QLabel *Label1 = nullptr; // the digit
    QLabel *Label2 = nullptr; // the planet
    QPushButton *Help = nullptr;
    QFrame *Panel2 = nullptr;
    QPushButton *Button2 = nullptr; // Вычислить
    QPushButton *Button1 = nullptr; // Закрыть окно

    void FormCreate(const QString &keyboardLayout);
    void Button2Click();
    void Button1Click();
    void HelpClick();
    void FormResize();

    // The main window's selection changed while the window is shown.
    void followSelection(const QString &caption, bool isName);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormClose();
    bool m_shownOnce = false;
};
