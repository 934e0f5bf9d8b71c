// Build tool: reads the name days of every document and writes them as a
// C++ table. A date that does not parse stops the build, naming file and line.
#include "explore/DocumentFields.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

using namespace vornel::explore;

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
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: vornel_namedays <documents folder> <output.cpp>\n");
        return 2;
    }
    const QDir folder(args[1]);
    QString rows;
    int count = 0;
    for (const QString &file : folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile in(folder.filePath(file));
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot read\n", qPrintable(in.fileName()));
            return 1;
        }
        DocumentFields f;
        try {
            f = parseDocument(QString::fromUtf8(in.readAll()));
        } catch (const DocumentError &e) {
            std::fprintf(stderr, "%s:%d: %s\n", qPrintable(in.fileName()), e.line(), qPrintable(e.message()));
            return 1;
        }
        for (const DayOfYear &d : f.nameDays) {
            rows += QStringLiteral("    {%1, %2, %3, %4},\n")
                        .arg(literal(f.name), f.female ? QStringLiteral("true") : QStringLiteral("false"))
                        .arg(d.month)
                        .arg(d.day);
            ++count;
        }
    }
    QSaveFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(args[2]));
        return 1;
    }
    QTextStream s(&out);
    s << "// Generated from the documents' name days; do not edit.\n"
      << "#include \"explore/NameDays.h\"\n\n"
      << "namespace vornel::explore::data {\n"
      << "const NameDayRow kNameDays[] = {\n"
      << rows << "    {nullptr, false, 0, 0},\n};\n"
      << "const int kNameDayCount = " << count << ";\n"
      << "} // namespace vornel::explore::data\n";
    s.flush();
    return out.commit() ? 0 : 1;
}
