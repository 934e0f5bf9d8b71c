// The parts of a name document that the explore windows use: name, gender,
// meaning line, origin languages, body paragraphs and name days.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace explore {

struct DayOfYear {
    int month = 0; // 1..12
    int day = 0;   // 1..31
    friend bool operator==(const DayOfYear &, const DayOfYear &) = default;
};

struct DocumentFields {
    QString name;           // line 1
    bool female = false;    // line 2 "Женское"
    QString meaning;        // line 3 as written
    QStringList origins;    // abbreviations such as "греч.": from line 3, else the document's words
    QStringList paragraphs; // everything after line 3 except the name days
    QStringList forms;      // sentences that list the everyday forms of the name
    QList<DayOfYear> nameDays;
    // The block "ОТЧЕСТВА:": the son's line and the daughter's line as written.
    QString sonPatronymics;
    QString daughterPatronymics;
    bool hasPatronymics = false;
    int nameDaysMore = 0; // "Ещё 12 дат — в окне «Календарь именин»." closing the list
    bool textAfterNameDays = false; // a paragraph follows the name days
};

// The line that closes a shortened list of name days: "Ещё 12 дат — в окне
// «Календарь именин»."; more >= 1.
QString moreNameDaysLine(int more);

// A line the parser cannot read; line counts from 1.
class DocumentError : public std::runtime_error {
public:
    DocumentError(int line, const QString &message)
        : std::runtime_error(message.toStdString()), m_line(line), m_message(message)
    {
    }
    int line() const { return m_line; }
    const QString &message() const { return m_message; }

private:
    int m_line;
    QString m_message;
};

// "16 февраля" -> {2, 16}; 29 February is a valid day. Throws nothing: an
// unreadable text gives {0, 0}.
DayOfYear parseDayOfYear(QStringView text);

// Parses a document (LF or CR LF). Throws DocumentError for a name day that
// does not parse or a missing name line.
DocumentFields parseDocument(const QString &text);

// "16 февраля".
QString dayOfYearText(DayOfYear day);

} // namespace explore
