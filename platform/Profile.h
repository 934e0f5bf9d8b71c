// A profile (INI) file in Windows-1251 with CR LF, read and written in memory.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

namespace platform {

// A profile file as the settings use it: sections in square brackets, then
// "key=value" lines. Names are found in any letter case; values are trimmed
// and lose one pair of enclosing quotes. Writes change the file in memory,
// keeping every byte the program does not own; save() then replaces the file
// in one step, so a failure leaves the old file as it was.
class Profile {
public:
    // A settings file is a few kilobytes: anything larger is not read at all,
    // so a huge file costs neither time nor memory.
    static constexpr qint64 kMaxFileSize = 256 * 1024;

    // Reads the file at path now; a missing or unreadable file reads as empty.
    explicit Profile(QString path);
    // Removes what a save cut short left beside the file at path: a whole
    // temporary copy, "<name>.XXXXXX", that never took the file's place.
    static void removeStaleCopies(const QString &path);
    // A profile of the given bytes, as if read from path.
    static Profile fromBytes(QByteArrayView data, QString path = {});

    const QString &path() const { return m_path; }
    // Whether the file existed when it was read.
    bool exists() const { return m_exists; }
    // Whether something stood at the path that was read and is no profile
    // (too large, not a plain file). save() keeps it under a backup name
    // instead of writing over it.
    bool unreadable() const { return m_unreadable; }
    // Whether a file stood at the path that could not be read now (out of
    // files, an I/O error, no permission): nothing is known of what it holds,
    // so save() leaves it as it is and writes nothing.
    bool readFailed() const { return m_readFailed; }
    // The name save() gave to the unreadable file, once it has.
    const QString &keptAs() const { return m_keptAs; }

    // A value is Windows-1251 text; at most 2047 characters are taken.
    QByteArray readText(QByteArrayView section, QByteArrayView key, QByteArrayView defaultValue) const;
    // Decimal, or hexadecimal after "$", "0x" or "0X"; anything else gives the default.
    int readInteger(QByteArrayView section, QByteArrayView key, int defaultValue) const;
    // An integer: non-zero is on.
    bool readSwitch(QByteArrayView section, QByteArrayView key, bool defaultValue) const;

    // Replaces the key's value in place, or appends the key at the end of its
    // section, or the section at the end of the file.
    void writeText(QByteArrayView section, QByteArrayView key, QByteArrayView value);
    void writeInteger(QByteArrayView section, QByteArrayView key, int value);
    void writeSwitch(QByteArrayView section, QByteArrayView key, bool value);

    // The file's bytes as save() would write them.
    QByteArray bytes() const;
    // Writes the file whole through a temporary file in the same folder: every
    // write, the flush and the sync to the disk are checked before the copy
    // takes the file's place, so a full disk leaves the old file as it was.
    // Throws platform::Error "Unable to write to <path>" when that fails, when
    // the file could not be read (readFailed()), and when the bytes would pass
    // kMaxFileSize, which the next start would refuse to read. An unreadable
    // file is first renamed to "<name>.bak" (or "<name>.N.bak" when that is
    // taken), never deleted.
    void save();

    // The integer of a profile value, or nothing when it is none.
    static std::optional<int> parseInteger(QByteArrayView text);

private:
    struct Line {
        QByteArray text; // without its line end
        QByteArray end;  // "\r\n", "\n" or empty for a last line without one
    };
    struct Position {
        qsizetype line = -1;   // the key's line, or -1
        qsizetype insert = -1; // where a new key of the section goes, or -1 without the section
    };
    Position find(QByteArrayView section, QByteArrayView key) const;
    void parse(QByteArrayView data);

    QString m_path;
    QString m_keptAs;
    bool m_exists = false;
    bool m_unreadable = false;
    bool m_readFailed = false;
    QList<Line> m_lines;
};

// Where a program keeps its profile file: in the program's folder when the
// user may write there, else in the user's configuration folder.
QString profileLocation(const QString &programFolder, const QString &fileName);

} // namespace platform
