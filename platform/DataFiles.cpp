// Where the program finds the files it reads beside itself.
#include "platform/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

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

std::optional<QByteArray> readPlainFile(const QString &path, qint64 maxBytes, ReadFailure *failure)
{
    ReadFailure ignored;
    ReadFailure &why = failure ? *failure : ignored;
    why = ReadFailure::None;
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty() || ::stat(native.constData(), &st) != 0) {
        why =
            native.isEmpty() || errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing : ReadFailure::CouldNotRead;
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        why = ReadFailure::NotAPlainFile;
        return std::nullopt;
    }
    if (st.st_size > maxBytes) {
        why = ReadFailure::TooLarge;
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = ReadFailure::CouldNotRead;
        return std::nullopt;
    }
    // Replaced by something else since the stat: judged again.
    if (file.size() > maxBytes) {
        why = ReadFailure::TooLarge;
        return std::nullopt;
    }
    // A buffer of the file's size: read(max) would allocate all of max. One
    // byte more tells a file that grew meanwhile.
    const qint64 size = file.size();
    QByteArray bytes = file.read(size + 1);
    if (bytes.size() != size || file.error() != QFileDevice::NoError) {
        why = ReadFailure::CouldNotRead;
        return std::nullopt;
    }
    return bytes;
}

} // namespace platform
