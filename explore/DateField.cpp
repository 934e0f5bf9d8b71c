// Typed dates in a date field.
#include "explore/DateField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace explore {
namespace {

constexpr qsizetype kLongest = 10; // "25.01.2027"

bool isSeparator(QChar c)
{
    return c == u'.' || c == u',' || c == u'/' || c == u'-' || c == u' ';
}

// Day, month and year as typed: -1 for a part not given.
struct Parts {
    int day = -1;
    int month = -1;
    int year = -1;
    int yearDigits = 0;
    bool complete = false; // nothing left half-typed
};

Parts split(const QString &typed)
{
    Parts p;
    static const QRegularExpression allowed(QStringLiteral("^[0-9., /-]*$"));
    if (typed.isEmpty() || typed.size() > kLongest || !allowed.match(typed).hasMatch()) {
        return p;
    }
    bool separated = false;
    for (QChar c : typed) {
        separated = separated || isSeparator(c);
    }
    auto year = [&p](const QString &digits) {
        p.yearDigits = int(digits.size());
        p.year = digits.toInt();
    };
    if (!separated) {
        // Digits alone: D, DD, DDMM, DDMMYY, DDMMYYYY.
        const qsizetype n = typed.size();
        if (n <= 2) {
            p.day = typed.toInt();
        } else if (n == 4 || n == 6 || n == 8) {
            p.day = typed.left(2).toInt();
            p.month = typed.mid(2, 2).toInt();
            if (n > 4) {
                year(typed.mid(4));
            }
        } else {
            return p; // half-typed
        }
        p.complete = true;
        return p;
    }
    const QStringList groups = typed.split(QRegularExpression(QStringLiteral("[., /-]")));
    if (groups.size() > 3 || groups[0].isEmpty() || groups[0].size() > 2) {
        return p;
    }
    p.day = groups[0].toInt();
    p.complete = true;
    if (groups.size() >= 2) {
        // "25." is the 25th; "25..01" is no date.
        if (groups[1].size() > 2 || (groups.size() == 3 && groups[1].isEmpty())) {
            p.complete = false;
            return p;
        }
        p.month = groups[1].isEmpty() ? -1 : groups[1].toInt();
    }
    if (groups.size() == 3) {
        const QString &y = groups[2];
        if (y.size() == 2 || y.size() == 4) {
            year(y);
        } else if (!y.isEmpty()) {
            p.complete = false; // one or three digits: more is coming
        }
    }
    return p;
}

} // namespace

DateField::DateField(QDate date, QWidget *parent) : QDateEdit(date, parent)
{
    setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
    // Dates change when a typed date is complete or taken, not at every digit.
    setKeyboardTracking(false);
    setToolTip(QStringLiteral("Дата: 25.01.2027, 25012027 или 2501 (год прежний); Alt+Вниз открывает календарь"));
}

QDate DateField::interpret(const QString &typed, QDate base)
{
    const Parts p = split(typed.trimmed());
    if (!p.complete || p.day < 1 || !base.isValid()) {
        return {};
    }
    int year = base.year();
    if (p.yearDigits == 4) {
        year = p.year;
    } else if (p.yearDigits == 2) {
        // "27" is 2027, "85" is 1985: the century that puts it nearest to the shown year.
        const int century = base.year() / 100 * 100;
        year = century + p.year;
        if (year > base.year() + 50) {
            year -= 100;
        } else if (year < base.year() - 50) {
            year += 100;
        }
    }
    const int month = p.month > 0 ? p.month : base.month();
    const QDate date(year, month, p.day);
    return date;
}

bool DateField::couldBecomeDate(const QString &typed)
{
    static const QRegularExpression shape(
        QStringLiteral("^(\\d{0,8}|\\d{1,2}([., /-](\\d{1,2}[., /-]\\d{0,4}|\\d{0,2}))?)$"));
    return typed.size() <= kLongest && shape.match(typed).hasMatch();
}

QValidator::State DateField::validate(QString &input, int &pos) const
{
    if (!m_typing) {
        return QDateEdit::validate(input, pos);
    }
    const QDate date = interpret(input, m_base);
    if (date.isValid() && date >= minimumDate() && date <= maximumDate()) {
        return QValidator::Acceptable;
    }
    return couldBecomeDate(input) ? QValidator::Intermediate : QValidator::Invalid;
}

void DateField::fixup(QString &input) const
{
    if (!m_typing) {
        QDateEdit::fixup(input);
    }
}

QDateTime DateField::dateTimeFromText(const QString &text) const
{
    if (!m_typing) {
        return QDateEdit::dateTimeFromText(text);
    }
    const QDate date = interpret(text, m_base);
    return QDateTime(date.isValid() ? date : m_base, QTime(0, 0));
}

void DateField::type(const QString &text)
{
    if (!couldBecomeDate(text)) {
        QApplication::beep();
        return;
    }
    if (!m_typing) {
        m_base = date();
        m_typing = true;
    }
    {
        // Unseen by the field's own reading, which would take "2" for a day at once.
        const QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(int(text.size()));
    }
    // A date with its year in full is complete: taken at once. One that
    // cannot be (31.04.2027) waits to be mended.
    if (split(text).yearDigits == 4) {
        const QDate typed = interpret(text, m_base);
        if (typed.isValid() && typed >= minimumDate() && typed <= maximumDate()) {
            commit();
        } else {
            QApplication::beep();
        }
    }
}

// Takes the typed date; an unreadable or out-of-range text gives back the
// date shown before. Returns whether a typed text was pending.
bool DateField::commit()
{
    if (!m_typing) {
        return false;
    }
    const QString text = lineEdit()->text();
    const QDate typed = interpret(text, m_base);
    m_typing = false;
    // The text goes back to the display format in any case.
    lineEdit()->setText(textFromDateTime(QDateTime(date(), QTime(0, 0))));
    if (typed.isValid() && typed >= minimumDate() && typed <= maximumDate()) {
        setDate(typed);
    } else if (!text.isEmpty()) {
        QApplication::beep();
    }
    return true;
}

void DateField::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && text.size() == 1 && (text[0].isDigit() || isSeparator(text[0])) && text[0] != u' ') {
        if (!m_typing && !text[0].isDigit()) {
            // A separator before any digit moves on to the next part, as the field always did.
            QDateEdit::keyPressEvent(event);
            return;
        }
        type((m_typing ? lineEdit()->text() : QString()) + text);
        event->accept();
        return;
    }
    if (m_typing && event->key() == Qt::Key_Backspace && plain) {
        QString rest = lineEdit()->text();
        rest.chop(1);
        if (rest.isEmpty()) {
            commit(); // nothing typed: the date stays
        } else {
            type(rest);
        }
        event->accept();
        return;
    }
    if (m_typing && event->key() == Qt::Key_Escape) {
        lineEdit()->setText(QString()); // given up: the date shown before comes back
        commit();
        event->accept();
        return;
    }
    if (m_typing) {
        commit(); // any other key first takes what was typed
    }
    QDateEdit::keyPressEvent(event);
}

bool DateField::event(QEvent *event)
{
    // While a date is typed, Escape gives it up rather than closing the window.
    if (m_typing && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QDateEdit::event(event);
}

void DateField::mousePressEvent(QMouseEvent *event)
{
    commit(); // a click places the cursor in a part of the date as shown
    QDateEdit::mousePressEvent(event);
}

void DateField::focusOutEvent(QFocusEvent *event)
{
    commit();
    QDateEdit::focusOutEvent(event);
}

} // namespace explore
