// A date field that takes a date as it is typed: "25.01.2027", "25012027",
// "25/1/27", "2509" (25 September of the shown year) or "7" (the 7th of the
// shown month); the calendar pop-up stays. Typing starts a new date; Enter,
// Tab or leaving the field takes it, and a date that cannot be read gives
// back the one shown before.
#pragma once

#include <QDateEdit>

namespace explore {

class DateField : public QDateEdit {
    Q_OBJECT

public:
    explicit DateField(QDate date, QWidget *parent = nullptr);

    // The date a typed text stands for, the missing parts taken from base;
    // invalid when the text is not (yet) a date.
    static QDate interpret(const QString &typed, QDate base);
    // Whether the text can still become a date as more is typed.
    static bool couldBecomeDate(const QString &typed);
    bool isTyping() const { return m_typing; }

    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

protected:
    QDateTime dateTimeFromText(const QString &text) const override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void type(const QString &text);
    bool commit();

    bool m_typing = false;
    QDate m_base; // the date shown when typing began
};

} // namespace explore
