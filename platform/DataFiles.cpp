// Where the program finds the files it reads beside itself.
#include "platform/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef VORNEL_DATA_FROM_BIN
#define VORNEL_DATA_FROM_BIN "../share/vornel"
#endif

namespace platform {

QString installDataFolder(const QString &programFolder)
{
    if (programFolder.isEmpty()) {
        return {};
    }
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(VORNEL_DATA_FROM_BIN)));
}

bool isInstalledProgram(const QString &programFolder)
{
    const QString folder = installDataFolder(programFolder);
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

QString findIn(const QString &name, const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QString path = folder.isEmpty() ? name : QDir(folder).filePath(name);
        if (QFileInfo::exists(path)) {
            return path;
        }
    }
    return {};
}

QString findDataFile(const QString &name, const QString &programFolder)
{
    QStringList folders{QString()};
    if (!programFolder.isEmpty()) {
        folders << programFolder << installDataFolder(programFolder);
    }
    const QString found = findIn(name, folders);
    return found.isEmpty() ? name : found;
}

QString findDataFile(const QString &name)
{
    return findDataFile(name, QCoreApplication::applicationDirPath());
}

} // namespace platform
