// letters.dll: the bundle of letter texts.
#include "numerology/LetterLibrary.h"

#include "numerology/Numerology.h"
#include "platform/Cp1251.h"
#include "platform/DataFiles.h"
#include "platform/Error.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace numerology {

namespace {

// Layout of a binary bundle: a header of big-endian words ("qres", format
// version, then the offsets of the tree, the data and the names, and from
// version 3 a word of flags); a tree of fixed-size nodes whose first node is
// the root folder; each name is a 16-bit length, a 32-bit hash and UTF-16
// units; each data entry is a 32-bit size and the bytes.
constexpr quint16 kCompressedZlib = 0x01;
constexpr quint16 kDirectory = 0x02;
constexpr quint16 kCompressedZstd = 0x04;
// A letter text is a few hundred bytes; a larger one is not a letter text.
constexpr quint32 kMaxTextSize = 64 * 1024;

// Bounds-checked big-endian reads: every read says whether it stayed inside.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}

    bool has(quint64 offset, quint64 length) const
    {
        return offset <= quint64(m_bytes.size()) && length <= quint64(m_bytes.size()) - offset;
    }
    std::optional<quint32> word(quint64 offset, int width) const
    {
        if (!has(offset, quint64(width))) {
            return std::nullopt;
        }
        quint32 value = 0;
        for (int i = 0; i < width; ++i) {
            value = (value << 8) | quint8(m_bytes[qsizetype(offset) + i]);
        }
        return value;
    }
    std::optional<quint32> u32(quint64 offset) const { return word(offset, 4); }
    std::optional<quint16> u16(quint64 offset) const
    {
        const auto v = word(offset, 2);
        return v ? std::optional<quint16>(quint16(*v)) : std::nullopt;
    }
    QByteArrayView slice(quint64 offset, quint64 length) const
    {
        return m_bytes.sliced(qsizetype(offset), qsizetype(length));
    }

private:
    QByteArrayView m_bytes;
};

std::optional<QString> entryName(const Reader &r, quint32 namesOffset, quint32 nameOffset)
{
    const quint64 at = quint64(namesOffset) + nameOffset;
    const auto length = r.u16(at);
    if (!length || !r.has(at + 6, quint64(*length) * 2)) {
        return std::nullopt;
    }
    QString name(*length, Qt::Uninitialized);
    for (quint16 i = 0; i < *length; ++i) {
        name[i] = QChar(*r.u16(at + 6 + quint64(i) * 2));
    }
    return name;
}

std::optional<QByteArray> entryData(const Reader &r, quint32 dataOffset, quint32 offset, quint16 flags)
{
    const quint64 at = quint64(dataOffset) + offset;
    const auto size = r.u32(at);
    if (!size || !r.has(at + 4, *size)) {
        return std::nullopt;
    }
    const QByteArrayView stored = r.slice(at + 4, *size);
    if (flags & kCompressedZstd) {
        return std::nullopt; // the program reads plain and zlib texts only
    }
    if (!(flags & kCompressedZlib)) {
        return stored.size() <= qsizetype(kMaxTextSize) ? std::optional<QByteArray>(stored.toByteArray())
                                                        : std::nullopt;
    }
    // zlib: the uncompressed size as a big-endian word, then the stream.
    const auto declared = Reader(stored).u32(0);
    if (!declared || *declared > kMaxTextSize || stored.size() <= 4) {
        return std::nullopt;
    }
    QByteArray text = qUncompress(reinterpret_cast<const uchar *>(stored.data()), stored.size());
    if (text.size() != qsizetype(*declared)) {
        return std::nullopt;
    }
    return text;
}

bool isText(const QByteArray &bytes)
{
    for (const char c : bytes) {
        if (c == '\0' || platform::cp1251::toUnicode(static_cast<unsigned char>(c)) == u'\uFFFD') {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<LetterTexts> readLetterBundle(QByteArrayView bundle)
{
    const Reader r(bundle);
    if (!r.has(0, 4) || bundle.first(4) != QByteArrayView("qres")) {
        return std::nullopt;
    }
    const auto version = r.u32(4);
    const auto treeOffset = r.u32(8);
    const auto dataOffset = r.u32(12);
    const auto namesOffset = r.u32(16);
    if (!version || *version < 1 || *version > 3 || !treeOffset || !dataOffset || !namesOffset) {
        return std::nullopt;
    }
    if (*version >= 3 && !r.u32(20)) {
        return std::nullopt;
    }
    const quint64 nodeSize = *version >= 2 ? 22 : 14;
    auto nodeAt = [&](quint64 index) { return quint64(*treeOffset) + index * nodeSize; };

    // The root folder.
    if (!r.has(nodeAt(0), nodeSize) || !(*r.u16(nodeAt(0) + 4) & kDirectory)) {
        return std::nullopt;
    }
    const quint32 count = *r.u32(nodeAt(0) + 6);
    const quint32 first = *r.u32(nodeAt(0) + 10);
    if (!r.has(nodeAt(first), quint64(count) * nodeSize)) {
        return std::nullopt;
    }

    LetterTexts texts;
    for (quint32 i = 0; i < count; ++i) {
        const quint64 node = nodeAt(quint64(first) + i);
        const auto name = entryName(r, *namesOffset, *r.u32(node));
        if (!name) {
            return std::nullopt;
        }
        const quint16 flags = *r.u16(node + 4);
        if (flags & kDirectory) {
            continue; // only files at the top level are letters
        }
        const auto data = entryData(r, *dataOffset, *r.u32(node + 10), flags);
        if (!data) {
            return std::nullopt; // every entry must lie inside the bundle, letter or not
        }
        const QByteArray key = platform::cp1251::encodeLossy(*name);
        const auto letter = key.size() == 1 ? static_cast<unsigned char>(key[0]) : 0;
        if (name->size() != 1 ||
            std::find(LetterAlphabet.begin(), LetterAlphabet.end(), letter) == LetterAlphabet.end()) {
            continue;
        }
        if (!texts.contains(letter)) {
            if (!isText(*data)) {
                return std::nullopt;
            }
            texts.insert(letter, *data);
        }
    }
    if (texts.size() != qsizetype(LetterAlphabet.size())) {
        return std::nullopt;
    }
    return texts;
}

LetterLibrary::LetterLibrary(QString programDir) : m_programDir(std::move(programDir)) {}

bool LetterLibrary::load()
{
    if (isLoaded()) {
        return true;
    }
    const QString name = QString::fromLatin1(kFileName);
    for (const QString &dir : {m_programDir, QDir::currentPath(), platform::installDataFolder(m_programDir)}) {
        if (dir.isEmpty()) {
            continue;
        }
        const QString path = QDir(dir).absoluteFilePath(name);
        if (!QFileInfo(path).isFile()) {
            continue;
        }
        // The first bundle found is the one the program uses, sound or not.
        const std::optional<QByteArray> bytes = platform::readPlainFile(path, kMaxFileSize);
        if (!bytes) {
            return false;
        }
        m_texts = readLetterBundle(*bytes);
        return isLoaded();
    }
    return false;
}

QByteArray LetterLibrary::text(unsigned char letter) const
{
    if (!isLoaded() || !m_texts->contains(letter)) {
        throw platform::Error(
            QStringLiteral("Resource %1 not found").arg(platform::cp1251::decode(QByteArray(1, char(letter)))));
    }
    return m_texts->value(letter);
}

} // namespace numerology
