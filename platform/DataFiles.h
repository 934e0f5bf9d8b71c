// Where the program finds the files it reads beside itself: help.chm,
// letters.dll, license.txt and search.idx.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// The installed data folder of a program whose executable lies in
// programFolder: <prefix>/share/vornel for <prefix>/bin, found relative to the
// executable so that a moved installation still finds it.
QString installDataFolder(const QString &programFolder);

// Whether programFolder is the executable's folder of an installed program,
// that is, its installed data folder exists.
bool isInstalledProgram(const QString &programFolder);

// The path of name in the first of folders that has an entry of that name;
// empty when none has. An empty folder stands for the current folder, and
// a name found there is returned as given.
QString findIn(const QString &name, const QStringList &folders);

// A file the program reads: the current folder first, then the executable's
// folder, then the installed data folder. The name as given when it is in the
// current folder or nowhere, so a missing file is reported as it always was.
QString findDataFile(const QString &name, const QString &programFolder);

// The same for the running program's executable folder.
QString findDataFile(const QString &name);

// Why readPlainFile gave nothing.
enum class ReadFailure {
    None,
    Missing,       // nothing at the path
    NotAPlainFile, // a folder, a pipe or a device: it could block or never end
    TooLarge,      // larger than the caller takes
    CouldNotRead,  // there, but it could not be opened or read now (out of files, an I/O error, no
                   // permission) or it changed while it was read: nothing is known of its bytes
};

// The bytes of a plain file of at most maxBytes; nothing for a folder, a pipe
// or a device, a file that cannot be opened or read, a larger one, or one
// that changed size while it was read. failure, when given, says which.
std::optional<QByteArray> readPlainFile(const QString &path, qint64 maxBytes, ReadFailure *failure = nullptr);

} // namespace platform
