// Writes the block "ОТЧЕСТВА:" of every man's document from the patronymic
// module: the son's forms, then the daughter's, before the name days.
#include "catalogue/Patronymics.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

using namespace catalogue;

namespace {

const QString kHeading = QStringLiteral("ОТЧЕСТВА:");
const QString kNameDays = QStringLiteral("ИМЕНИНЫ:");

// The men's names of the catalogue source: level 2 under "Мужские".
QStringList menOf(const QString &catalogue)
{
    QStringList men;
    bool male = false;
    for (const QString &line : catalogue.split(u'\n')) {
        if (!line.startsWith(u'\t')) {
            male = line.trimmed() == QStringLiteral("Мужские");
        } else if (male && line.startsWith(QStringLiteral("\t\t"))) {
            men << line.trimmed().section(u'\t', 0, 0);
        }
    }
    return men;
}

} // namespace

// The document with its block set anew: before the name days, else at the end.
QString withPatronymics(const QString &document, const Patronymics &p)
{
    QStringList lines = document.split(u'\n');
    const qsizetype old = lines.indexOf(kHeading, 5);
    if (old >= 0) {
        lines.remove(old, std::min<qsizetype>(3, lines.size() - old));
        if (old > 0 && old - 1 < lines.size() && lines[old - 1].isEmpty()) {
            lines.removeAt(old - 1);
        }
    }
    while (lines.size() > 5 && lines.back().isEmpty()) {
        lines.removeLast();
    }
    const QStringList block = {kHeading, joinForms(p.son), joinForms(p.daughter)};
    const qsizetype days = lines.indexOf(kNameDays, 5);
    if (days >= 0) {
        lines.insert(days, QString());
        for (qsizetype i = block.size() - 1; i >= 0; --i) {
            lines.insert(days, block[i]);
        }
    } else {
        lines << QString() << block;
    }
    return lines.join(u'\n');
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool check = args.removeAll(QStringLiteral("--check")) > 0;
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: vornel_patronymics [--check] <catalogue.txt> <documents folder>\n");
        return 2;
    }
    QFile catalogue(args[0]);
    if (!catalogue.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read\n", qPrintable(args[0]));
        return 1;
    }
    const QDir folder(args[1]);
    int differing = 0;
    for (const QString &name : menOf(QString::fromUtf8(catalogue.readAll()))) {
        const QString path = folder.filePath(name + QStringLiteral(".txt"));
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot read\n", qPrintable(path));
            return 1;
        }
        const QString text = QString::fromUtf8(in.readAll());
        in.close();
        const Patronymics p = PatronymicsOf(name);
        if (p.isEmpty()) {
            std::fprintf(stderr, "%s: no patronymic for this name\n", qPrintable(path));
            return 1;
        }
        const QString made = withPatronymics(text, p);
        if (made == text) {
            continue;
        }
        ++differing;
        if (check) {
            std::printf("%s\n", qPrintable(name));
            continue;
        }
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(made.toUtf8()) < 0 || !out.commit()) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(path));
            return 1;
        }
    }
    return check && differing ? 1 : 0;
}
