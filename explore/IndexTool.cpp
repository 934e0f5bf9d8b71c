// Build tool: indexes every document for the search in all documents and
// writes the index as one file, staged beside the program.
#include "explore/DocumentFields.h"
#include "explore/FullTextIndex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <xapian.h>

using namespace explore;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: vornel_index <documents folder> <index file>\n");
        return 2;
    }
    const QDir folder(args[1]);
    QList<DocumentFields> documents;
    for (const QString &file : folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile in(folder.filePath(file));
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot read\n", qPrintable(in.fileName()));
            return 1;
        }
        try {
            DocumentFields f = parseDocument(QString::fromUtf8(in.readAll()));
            f.name = QFileInfo(file).completeBaseName(); // the catalogue's spelling selects the node
            documents << f;
        } catch (const DocumentError &e) {
            std::fprintf(stderr, "%s:%d: %s\n", qPrintable(in.fileName()), e.line(), qPrintable(e.message()));
            return 1;
        }
    }
    try {
        QTemporaryDir work;
        const std::string dir = QFile::encodeName(work.filePath(QStringLiteral("db"))).toStdString();
        {
            Xapian::WritableDatabase db(dir, Xapian::DB_CREATE_OR_OVERWRITE | Xapian::DB_BACKEND_GLASS);
            writeIndex(db, documents);
            db.commit();
        }
        const QString partial = args[2] + QStringLiteral(".part");
        QFile::remove(partial);
        Xapian::Database(dir).compact(QFile::encodeName(partial).toStdString(), Xapian::DBCOMPACT_SINGLE_FILE);
        QFile::remove(args[2]);
        if (!QFile::rename(partial, args[2])) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(args[2]));
            return 1;
        }
    } catch (const Xapian::Error &e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(args[2]), e.get_description().c_str());
        return 1;
    }
    return 0;
}
