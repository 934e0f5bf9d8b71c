// Build tool: reads the church calendar (data/calendar) with the catalogue
// and writes the name days as a C++ table. A fault in the calendar stops the
// build, naming file and line.
#include "explore/ChurchCalendar.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

using namespace explore::calendar;

namespace {

QString literal(const QString &s)
{
    QString out = QStringLiteral("\"");
    for (QChar c : s) {
        if (c == u'"' || c == u'\\') {
            out += u'\\';
        }
        out += c;
    }
    return out + u'"';
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: vornel_namedays <calendar folder> <catalogue file> <output.cpp>\n");
        return 2;
    }
    QList<NameDayEntry> entries;
    try {
        entries = readCalendar(args[1], args[2]);
    } catch (const CalendarError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    }
    QString rows;
    for (const NameDayEntry &e : entries) {
        rows += QStringLiteral("    {%1, %2, %3, %4, %5, %6, %7},\n")
                    .arg(literal(e.name), e.female ? QStringLiteral("true") : QStringLiteral("false"))
                    .arg(e.order)
                    .arg(e.month)
                    .arg(e.day)
                    .arg(e.principal ? QStringLiteral("true") : QStringLiteral("false"), literal(e.saint));
    }
    QSaveFile out(args[3]);
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(args[3]));
        return 1;
    }
    QTextStream s(&out);
    s << "// Generated from data/calendar; do not edit.\n"
      << "#include \"explore/NameDays.h\"\n\n"
      << "namespace explore::data {\n"
      << "const NameDayRow kNameDays[] = {\n"
      << rows << "    {nullptr, false, 0, 0, 0, false, nullptr},\n};\n"
      << "const int kNameDayCount = " << entries.size() << ";\n"

      << "} // namespace explore::data\n";
    s.flush();
    return out.commit() ? 0 : 1;
}
