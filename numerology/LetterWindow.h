// The letter analysis window TLetterBox.
#pragma once

#include "numerology/LetterLibrary.h"

#include <QDialog>
#include <QList>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;

// The letter-analysis window: enables the letters of the name in its caption
// and shows the text of a clicked letter from letters.dll. Shown modally;
// every close resets it.
class TLetterBox : public QDialog {
    Q_OBJECT

public:
    // textFont: the main window's text view font; programDir: where letters.dll is looked for first.
    TLetterBox(const QFont &textFont, const QString &programDir, QWidget *parent = nullptr);

    QFrame *Panel2 = nullptr;
    QList<QPushButton *> LetterButtons; // in alphabet order, Ё after Е
    QPushButton *BitBtn1 = nullptr;     // Анализ
    QPushButton *BitBtn2 = nullptr;     // Отмена / Выход
    QPushButton *Button1 = nullptr;     // Справка
    QPlainTextEdit *Memo1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;

    void FormCreate(const QFont &textFont);
    void FormShow();
    void Button1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void LetterButtonClick(QPushButton *button);

    QString statusPanel(int index) const;
    // F1 belongs to the window from its showing to its closing, wherever the focus is.
    bool helpKeyRegistered() const { return m_helpKeyRegistered; }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormClose();
    QList<QLabel *> m_panels;
    numerology::LetterLibrary m_library;
    bool m_shownOnce = false;
    bool m_helpKeyRegistered = false;
};
