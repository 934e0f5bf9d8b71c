// A profile (INI) file in Windows-1251 with CR LF, read and written in memory.
#include "platform/Profile.h"

#include "platform/Cp1251.h"
#include "platform/DataFiles.h"
#include "platform/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr qsizetype kMaxValueLength = 2047;
const QByteArray kCrLf = QByteArrayLiteral("\r\n");

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

bool sameName(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (platform::cp1251::lower(static_cast<unsigned char>(a[i])) !=
            platform::cp1251::lower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// The name of a section line "[name]", or nothing for any other line.
std::optional<QByteArrayView> sectionName(QByteArrayView line)
{
    const QByteArrayView text = trimmed(line);
    if (!text.startsWith('[')) {
        return std::nullopt;
    }
    qsizetype close = text.indexOf(']');
    if (close < 0) {
        close = text.size();
    }
    return trimmed(text.sliced(1, close - 1));
}

// A key line "name=value" splits at its first "="; comments and lines
// without "=" hold no key.
bool splitKey(QByteArrayView line, QByteArrayView *name, QByteArrayView *value)
{
    const QByteArrayView text = trimmed(line);
    if (text.isEmpty() || text.front() == ';') {
        return false;
    }
    const qsizetype eq = text.indexOf('=');
    if (eq < 0) {
        return false;
    }
    *name = trimmed(text.first(eq));
    *value = trimmed(text.sliced(eq + 1));
    return true;
}

// A value written from the program stays on its line.
QByteArray oneLine(QByteArrayView value)
{
    QByteArray text = value.toByteArray();
    for (char &c : text) {
        if (c == '\r' || c == '\n' || c == '\0') {
            c = ' ';
        }
    }
    return text;
}

std::optional<quint32> parseDigits(QByteArrayView digits, int base)
{
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    quint64 value = 0;
    for (char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * quint64(base) + quint64(digit);
        if (value > 0xFFFFFFFFull) {
            return std::nullopt;
        }
    }
    return quint32(value);
}

} // namespace

Profile::Profile(QString path) : m_path(std::move(path))
{
    ReadFailure failure = ReadFailure::None;
    const std::optional<QByteArray> data = platform::readPlainFile(m_path, kMaxFileSize, &failure);
    if (data) {
        m_exists = true;
        parse(*data);
        return;
    }
    switch (failure) {
    case ReadFailure::None:
    case ReadFailure::Missing:
        break;
    case ReadFailure::NotAPlainFile:
    case ReadFailure::TooLarge:
        m_exists = true;
        m_unreadable = true;
        break;
    case ReadFailure::CouldNotRead:
        m_exists = true;
        m_readFailed = true;
        break;
    }
}

void Profile::removeStaleCopies(const QString &path)
{
    const QFileInfo info(path);
    const QDir folder = info.absoluteDir();
    const QString prefix = info.fileName() + u'.';
    // QSaveFile's temporary names: the file's name, a dot and six letters or digits.
    for (const QString &name : folder.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden)) {
        const QStringView tail = QStringView(name).sliced(prefix.size());
        if (!std::all_of(tail.begin(), tail.end(), [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; })) {
            continue;
        }
        struct stat st {};
        const QByteArray native = QFile::encodeName(folder.filePath(name));
        if (::lstat(native.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) {
            ::unlink(native.constData());
        }
    }
}

Profile Profile::fromBytes(QByteArrayView data, QString path)
{
    Profile profile{QString()};
    profile.m_path = std::move(path);
    profile.m_exists = true;
    profile.parse(data);
    return profile;
}

void Profile::parse(QByteArrayView data)
{
    qsizetype start = 0;
    while (start < data.size()) {
        const qsizetype newline = data.indexOf('\n', start);
        if (newline < 0) {
            m_lines.append({data.sliced(start).toByteArray(), {}});
            break;
        }
        QByteArray text = data.sliced(start, newline - start).toByteArray();
        if (text.endsWith('\r')) {
            text.chop(1);
            m_lines.append({text, kCrLf});
        } else {
            m_lines.append({text, QByteArrayLiteral("\n")});
        }
        start = newline + 1;
    }
}

Profile::Position Profile::find(QByteArrayView section, QByteArrayView key) const
{
    Position at;
    bool inSection = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QByteArray &text = m_lines[i].text;
        if (const auto name = sectionName(text)) {
            if (inSection) {
                break; // only the first section of that name counts
            }
            inSection = sameName(*name, section);
            if (inSection) {
                at.insert = i + 1;
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        if (!trimmed(text).isEmpty()) {
            at.insert = i + 1;
        }
        QByteArrayView name, value;
        if (splitKey(text, &name, &value) && sameName(name, key)) {
            at.line = i;
            return at;
        }
    }
    return at;
}

QByteArray Profile::readText(QByteArrayView section, QByteArrayView key, QByteArrayView defaultValue) const
{
    const Position at = find(section, key);
    if (at.line < 0) {
        return defaultValue.toByteArray();
    }
    QByteArrayView name, value;
    splitKey(m_lines[at.line].text, &name, &value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.sliced(1, value.size() - 2);
    }
    return value.first(std::min(value.size(), kMaxValueLength)).toByteArray();
}

int Profile::readInteger(QByteArrayView section, QByteArrayView key, int defaultValue) const
{
    if (find(section, key).line < 0) {
        return defaultValue;
    }
    return parseInteger(readText(section, key, {})).value_or(defaultValue);
}

bool Profile::readSwitch(QByteArrayView section, QByteArrayView key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void Profile::writeText(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    const QByteArray newValue = oneLine(value);
    const Position at = find(section, key);
    if (at.line >= 0) {
        QByteArrayView name, old;
        splitKey(m_lines[at.line].text, &name, &old);
        m_lines[at.line].text = name.toByteArray() + '=' + newValue;
        return;
    }
    const Line keyLine{key.toByteArray() + '=' + newValue, kCrLf};
    if (at.insert >= 0) {
        if (m_lines[at.insert - 1].end.isEmpty()) {
            m_lines[at.insert - 1].end = kCrLf;
        }
        m_lines.insert(at.insert, keyLine);
        return;
    }
    if (!m_lines.isEmpty()) {
        if (m_lines.back().end.isEmpty()) {
            m_lines.back().end = kCrLf;
        }
        if (!trimmed(m_lines.back().text).isEmpty()) {
            m_lines.append({{}, kCrLf});
        }
    }
    m_lines.append({'[' + section.toByteArray() + ']', kCrLf});
    m_lines.append(keyLine);
}

void Profile::writeInteger(QByteArrayView section, QByteArrayView key, int value)
{
    writeText(section, key, QByteArray::number(value));
}

void Profile::writeSwitch(QByteArrayView section, QByteArrayView key, bool value)
{
    writeText(section, key, value ? "1" : "0");
}

QByteArray Profile::bytes() const
{
    QByteArray data;
    for (const Line &line : m_lines) {
        data += line.text;
        data += line.end;
    }
    return data;
}

void Profile::save()
{
    const QString full = QFileInfo(m_path).absoluteFilePath();
    const QFileInfo info(full);
    const auto failed = [&full] {
        return platform::Error(QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(full)));
    };
    const QByteArray data = bytes();
    // What could not be read now stays as it is; what the next start would
    // refuse to read is not written.
    if (m_readFailed || data.size() > kMaxFileSize) {
        throw failed();
    }
    QDir folder(info.absolutePath());
    folder.mkpath(QStringLiteral("."));
    // What the user had there stays, under a name of its own: the rename never
    // replaces an existing file.
    if (m_unreadable && m_keptAs.isEmpty() && info.exists()) {
        QString name = info.fileName() + QStringLiteral(".bak");
        for (int n = 1; QFileInfo(folder.filePath(name)).exists() || QFileInfo(folder.filePath(name)).isSymLink();
             ++n) {
            name = QStringLiteral("%1.%2.bak").arg(info.fileName()).arg(n);
        }
        if (!folder.rename(info.fileName(), name)) {
            throw failed();
        }
        m_keptAs = folder.filePath(name);
    }
    // Unbuffered, so each write reaches the file now and reports its own
    // failure; the sync makes a file system that allocates late say so too.
    // Only then does the copy take the file's place.
    QSaveFile file(full);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw failed();
    }
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        if (n <= 0) {
            file.cancelWriting();
            throw failed();
        }
        done += n;
    }
    if (!file.flush() || ::fsync(file.handle()) != 0 || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        throw failed();
    }
    if (!file.commit()) {
        throw failed();
    }
}

std::optional<int> Profile::parseInteger(QByteArrayView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text = text.sliced(1);
    }
    std::optional<quint32> magnitude;
    if (text.startsWith('$')) {
        magnitude = parseDigits(text.sliced(1), 16);
    } else if (text.startsWith("0x") || text.startsWith("0X")) {
        magnitude = parseDigits(text.sliced(2), 16);
    } else {
        magnitude = parseDigits(text, 10);
        // Decimal text must fit a signed integer; hexadecimal may fill all 32 bits.
        if (magnitude && *magnitude > (negative ? 0x80000000u : 0x7FFFFFFFu)) {
            return std::nullopt;
        }
    }
    if (!magnitude) {
        return std::nullopt;
    }
    const quint32 bits = negative ? 0u - *magnitude : *magnitude;
    return static_cast<int>(bits);
}

QString profileLocation(const QString &programFolder, const QString &fileName)
{
    // The effective user decides, as for the writes that follow.
    const QByteArray folder = QFile::encodeName(programFolder);
    if (!programFolder.isEmpty() && ::faccessat(AT_FDCWD, folder.constData(), W_OK, AT_EACCESS) == 0) {
        return QDir(programFolder).filePath(fileName);
    }
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(fileName);
}

} // namespace platform
