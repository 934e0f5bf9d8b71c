// Reading topics from a compiled help file through chmlib.
#include "shell/ChmFile.h"

#include "platform/Cp1251.h"
#include "platform/DataFiles.h"

#include <QFile>
#include <QList>
#include <chm_lib.h>
#include <cstring>
#include <dlfcn.h>
#include <lzx.h>
#include <strings.h>
#include <vector>

namespace shell {

namespace {

// More than any help object could hold; a damaged directory entry must not make us allocate it.
constexpr LONGUINT64 MaxObjectSize = 64 * 1024 * 1024;
// A help file larger than this is not one of ours.
constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

// Codes of the #SYSTEM records this program uses.
enum SystemCode : quint16 { ContentsFile = 0, IndexFile = 1, DefaultTopic = 2, Title = 3 };

} // namespace

namespace chm_detail {

// chmlib trusts what the file says: offsets, lengths, chunk links and the
// parameters of the compressed section. Everything it reads is checked here
// first, against the file's bytes, so that a damaged file is refused instead
// of making chmlib read or write outside its buffers, divide by zero or loop.
class Layout {
public:
    // Reads the structure of the file; nothing when any part of it is unsound.
    static std::optional<Layout> of(QByteArrayView bytes);

    // Whether chmlib may read the object: inside the file or the compressed section.
    bool holds(const chmUnitInfo &info) const
    {
        if (info.space == CHM_UNCOMPRESSED) {
            return within(m_dataOffset, info.start, info.length, m_fileSize);
        }
        return info.space == CHM_COMPRESSED && m_compressed && within(0, info.start, info.length, m_uncompressedLength);
    }

private:
    struct Entry {
        QByteArrayView name; // up to its first NUL, as chmlib compares it
        quint64 space = 0, start = 0, length = 0;
    };

    static bool within(quint64 base, quint64 start, quint64 length, quint64 limit)
    {
        return base <= limit && start <= limit - base && length <= limit - base - start;
    }

    bool readDirectory(QByteArrayView bytes);
    bool readCompression(QByteArrayView bytes);

    quint64 m_fileSize = 0;
    quint64 m_dataOffset = 0;
    bool m_compressed = false;
    quint64 m_uncompressedLength = 0;
    QList<Entry> m_entries;
};

} // namespace chm_detail

namespace {

class Bytes {
public:
    explicit Bytes(QByteArrayView bytes) : m_bytes(bytes) {}
    bool has(quint64 at, quint64 length) const
    {
        return at <= quint64(m_bytes.size()) && length <= quint64(m_bytes.size()) - at;
    }
    quint64 le(quint64 at, int width) const
    {
        quint64 v = 0;
        for (int i = width - 1; i >= 0; --i) {
            v = (v << 8) | quint8(m_bytes[qsizetype(at) + i]);
        }
        return v;
    }
    quint32 u32(quint64 at) const { return quint32(le(at, 4)); }
    quint64 u64(quint64 at) const { return le(at, 8); }
    QByteArrayView view(quint64 at, quint64 length) const { return m_bytes.sliced(qsizetype(at), qsizetype(length)); }

private:
    QByteArrayView m_bytes;
};

// A directory chunk's variable-length number, read only inside [at, end).
bool encodedInteger(const Bytes &b, quint64 &at, quint64 end, quint64 *value)
{
    quint64 v = 0;
    for (int n = 0; at < end && n < 10; ++n) {
        const quint8 c = quint8(b.le(at++, 1));
        v = (v << 7) | (c & 0x7F);
        if (!(c & 0x80)) {
            *value = v;
            return true;
        }
    }
    return false;
}

constexpr quint64 ItsfV2Length = 0x58;
constexpr quint64 ItsfV3Length = 0x60;
constexpr quint64 ItspLength = 0x54;
constexpr quint64 PmglHeader = 20;
constexpr quint64 PmgiHeader = 8;
constexpr quint64 MaxPath = 512;           // chmlib's name buffers
constexpr quint64 ControlDataBuffer = 256; // chmlib reads the control data into this much
constexpr quint64 ResetTableHeader = 0x28;
constexpr quint64 LzxFrame = 0x8000; // the block of the compressed section
constexpr quint64 LzxSlack = 6144;   // chmlib's room for a block that did not shrink
constexpr quint32 CompressedBlockLength = 0x8000;

} // namespace

namespace chm_detail {

std::optional<Layout> Layout::of(QByteArrayView bytes)
{
    Layout layout;
    layout.m_fileSize = quint64(bytes.size());
    if (!layout.readDirectory(bytes) || !layout.readCompression(bytes)) {
        return std::nullopt;
    }
    return layout;
}

bool Layout::readDirectory(QByteArrayView bytes)
{
    const Bytes b(bytes);
    if (!b.has(0, ItsfV2Length) || b.view(0, 4) != QByteArrayView("ITSF")) {
        return false;
    }
    const quint32 version = b.u32(4);
    const quint32 headerLength = b.u32(8);
    if (!((version == 2 && headerLength == ItsfV2Length) || (version == 3 && headerLength == ItsfV3Length)) ||
        !b.has(0, headerLength)) {
        return false;
    }
    const quint64 directory = b.u64(0x48);
    const quint64 directoryLength = b.u64(0x50);
    if (!b.has(directory, ItspLength) || directoryLength < ItspLength) {
        return false;
    }
    if (version == 3) {
        m_dataOffset = b.u64(0x58);
    } else if (directory <= ~quint64(0) - directoryLength) {
        m_dataOffset = directory + directoryLength;
    } else {
        return false;
    }
    if (m_dataOffset > m_fileSize) {
        return false;
    }

    const quint64 d = directory;
    if (b.view(d, 4) != QByteArrayView("ITSP") || b.u32(d + 4) != 1 || b.u32(d + 8) != ItspLength) {
        return false;
    }
    const quint64 chunkLength = b.u32(d + 0x10);
    qint64 root = qint32(b.u32(d + 0x1C));
    const qint64 head = qint32(b.u32(d + 0x20));
    const quint64 chunks = b.u32(d + 0x2C);
    if (chunkLength < 64 || chunkLength > 65536 || chunks == 0 ||
        !b.has(d + ItspLength, chunks * chunkLength)) { // chunks * chunkLength < 2^48: no overflow
        return false;
    }
    if (root == -1) {
        root = head;
    }
    if (head < 0 || quint64(head) >= chunks || root < 0 || quint64(root) >= chunks) {
        return false;
    }
    const auto chunkAt = [&](quint64 i) { return d + ItspLength + i * chunkLength; };
    const auto kind = [&](quint64 i) { return b.view(chunkAt(i), 4); };
    // Every chunk is read whole, as chmlib may read any of them: each entry
    // lies inside the chunk's used part and each link leads forward or to a
    // chunk below in the index, so no walk can loop.
    for (quint64 i = 0; i < chunks; ++i) {
        const quint64 at = chunkAt(i);
        const bool listing = kind(i) == QByteArrayView("PMGL");
        const bool index = kind(i) == QByteArrayView("PMGI");
        if (!listing && !index) {
            continue; // chmlib stops at a chunk it does not know
        }
        const quint64 header = listing ? PmglHeader : PmgiHeader;
        const quint64 freeSpace = b.u32(at + 4);
        if (freeSpace > chunkLength - header) {
            return false;
        }
        if (listing) {
            const qint64 next = qint32(b.u32(at + 16));
            if (next != -1 &&
                (next <= qint64(i) || quint64(next) >= chunks || kind(quint64(next)) != QByteArrayView("PMGL"))) {
                return false;
            }
        }
        const quint64 end = at + chunkLength - freeSpace;
        quint64 p = at + header;
        while (p < end) {
            quint64 nameLength = 0;
            if (!encodedInteger(b, p, end, &nameLength) || nameLength == 0 || nameLength > MaxPath ||
                nameLength > end - p) {
                return false;
            }
            QByteArrayView name = b.view(p, nameLength);
            p += nameLength;
            if (const qsizetype nul = name.indexOf('\0'); nul >= 0) {
                name = name.first(nul);
            }
            if (listing) {
                Entry e{name};
                if (!encodedInteger(b, p, end, &e.space) || !encodedInteger(b, p, end, &e.start) ||
                    !encodedInteger(b, p, end, &e.length) || e.space > 1) {
                    return false;
                }
                m_entries.append(e);
            } else {
                quint64 child = 0;
                if (!encodedInteger(b, p, end, &child) || child >= chunks) {
                    return false;
                }
                const bool below =
                    kind(child) == QByteArrayView("PMGL") || (kind(child) == QByteArrayView("PMGI") && child < i);
                if (!below) {
                    return false;
                }
            }
        }
    }
    return true;
}

bool Layout::readCompression(QByteArrayView bytes)
{
    const Bytes b(bytes);
    // chmlib uses the compressed section when it finds these three uncompressed
    // objects; whichever of the entries of a name it finds must be sound, so
    // all entries of each name must agree.
    const auto find = [this](const char *name, Entry *found) {
        bool seen = false;
        for (const Entry &e : std::as_const(m_entries)) {
            if (e.name.size() == qsizetype(qstrlen(name)) &&
                ::strncasecmp(e.name.data(), name, size_t(e.name.size())) == 0) {
                if (seen && (e.space != found->space || e.start != found->start || e.length != found->length)) {
                    return std::optional<bool>(); // contradictory
                }
                *found = e;
                seen = true;
            }
        }
        return std::optional<bool>(seen && found->space == CHM_UNCOMPRESSED);
    };
    Entry table, content, control;
    const auto hasTable = find("::DataSpace/Storage/MSCompressed/Transform/"
                               "{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/InstanceData/ResetTable",
                               &table);
    const auto hasContent = find("::DataSpace/Storage/MSCompressed/Content", &content);
    const auto hasControl = find("::DataSpace/Storage/MSCompressed/ControlData", &control);
    if (!hasTable || !hasContent || !hasControl) {
        return false;
    }
    if (!*hasTable || !*hasContent || !*hasControl) {
        return true; // no compressed section: chmlib reads nothing compressed
    }
    for (const Entry *e : {&table, &content, &control}) {
        if (!within(m_dataOffset, e->start, e->length, m_fileSize)) {
            return false;
        }
    }
    if (table.length < ResetTableHeader || control.length < 0x18 || control.length > ControlDataBuffer) {
        return false;
    }
    // The reset table: where each compressed block starts.
    const quint64 t = m_dataOffset + table.start;
    const quint64 blocks = b.u32(t + 4);
    const quint64 tableOffset = b.u32(t + 12);
    const quint64 uncompressed = b.u64(t + 16);
    const quint64 compressed = b.u64(t + 24);
    const quint64 blockLength = b.u64(t + 32);
    if (b.u32(t) != 2 || blocks == 0 || blockLength != CompressedBlockLength || compressed > content.length ||
        tableOffset > table.length || blocks > (table.length - tableOffset) / 8 ||
        uncompressed > blocks * blockLength) {
        return false;
    }
    quint64 previous = 0;
    for (quint64 k = 0; k < blocks; ++k) {
        const quint64 start = b.u64(t + tableOffset + 8 * k);
        const quint64 end = k + 1 < blocks ? b.u64(t + tableOffset + 8 * (k + 1)) : compressed;
        if (start < previous || start > end || end > compressed || end - start > blockLength + LzxSlack) {
            return false;
        }
        previous = start;
    }
    // The control data, with chmlib's 32-bit arithmetic.
    const quint64 c = m_dataOffset + control.start;
    if (b.view(c + 4, 4) != QByteArrayView("LZXC")) {
        return false;
    }
    const quint32 controlVersion = b.u32(c + 8);
    quint32 resetInterval = b.u32(c + 12);
    quint32 windowSize = b.u32(c + 16);
    const quint32 windowsPerReset = b.u32(c + 20);
    if (controlVersion == 2) {
        resetInterval *= quint32(LzxFrame);
        windowSize *= quint32(LzxFrame);
    } else if (controlVersion != 1) {
        return false;
    }
    const bool powerOfTwo = windowSize != 0 && (windowSize & (windowSize - 1)) == 0;
    if (!powerOfTwo || windowSize < (1u << 15) || windowSize > (1u << 21) || windowSize < blockLength ||
        resetInterval == 0 || resetInterval % (windowSize / 2) != 0 || windowsPerReset == 0 ||
        quint32(resetInterval / (windowSize / 2) * windowsPerReset) == 0) {
        return false;
    }
    m_compressed = true;
    m_uncompressedLength = uncompressed;
    return true;
}

} // namespace chm_detail

namespace {

quint16 word(const QByteArray &data, qsizetype at)
{
    return quint16(quint8(data[at]) | (quint8(data[at + 1]) << 8));
}

QString recordText(const QByteArray &record)
{
    const qsizetype end = record.indexOf('\0');
    return platform::cp1251::decode(end < 0 ? record : record.left(end));
}

} // namespace

void ChmFile::Closer::operator()(chmFile *handle) const
{
    chm_close(handle);
}

ChmFile::ChmFile(const QString &fileName) : m_fileName(fileName)
{
    // chmlib opens files by their native name.
    const QByteArray native = QFile::encodeName(fileName);
    if (native.isEmpty()) {
        return;
    }
    const std::optional<QByteArray> bytes = platform::readPlainFile(fileName, MaxFileSize);
    if (!bytes) {
        return;
    }
    auto layout = chm_detail::Layout::of(*bytes);
    if (!layout) {
        return;
    }
    m_layout = std::make_unique<chm_detail::Layout>(*layout);
    m_handle.reset(chm_open(native.constData()));
    if (m_handle) {
        readSystem();
    }
}

ChmFile::~ChmFile() = default;

QString ChmFile::normalizedPath(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!p.startsWith(QLatin1Char('/'))) {
        p.prepend(QLatin1Char('/'));
    }
    return p;
}

QString ChmFile::topicPath(const QString &topic)
{
    // Internal names start with '#' ("/#SYSTEM"); a topic never does, so only a later '#' starts a section.
    QString p = normalizedPath(topic);
    for (const QChar stop : {QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype cut = p.indexOf(stop, 1);
        if (cut >= 0) {
            p.truncate(cut);
        }
    }
    return p;
}

bool ChmFile::contains(const QString &path) const
{
    if (!m_handle) {
        return false;
    }
    chmUnitInfo info{};
    const QByteArray name = platform::cp1251::encodeLossy(normalizedPath(path));
    return chm_resolve_object(m_handle.get(), name.constData(), &info) == CHM_RESOLVE_SUCCESS;
}

std::optional<QByteArray> ChmFile::read(const QString &path) const
{
    if (!m_handle) {
        return std::nullopt;
    }
    chmUnitInfo info{};
    const QByteArray name = platform::cp1251::encodeLossy(normalizedPath(path));
    if (chm_resolve_object(m_handle.get(), name.constData(), &info) != CHM_RESOLVE_SUCCESS ||
        info.length > MaxObjectSize || !m_layout->holds(info)) {
        return std::nullopt;
    }
    QByteArray data(qsizetype(info.length), Qt::Uninitialized);
    if (info.length == 0) {
        return data;
    }
    const LONGINT64 got = chm_retrieve_object(m_handle.get(), &info, reinterpret_cast<unsigned char *>(data.data()), 0,
                                              LONGINT64(info.length));
    if (got != LONGINT64(info.length)) {
        return std::nullopt;
    }
    return data;
}

void ChmFile::readSystem()
{
    // #SYSTEM: a version word, then records of code, length and data.
    const std::optional<QByteArray> system = read(QStringLiteral("/#SYSTEM"));
    if (system) {
        const QByteArray &data = *system;
        qsizetype at = 4;
        while (at + 4 <= data.size()) {
            const quint16 code = word(data, at);
            const quint16 length = word(data, at + 2);
            at += 4;
            if (at + length > data.size()) {
                break;
            }
            const QString text = recordText(data.mid(at, length));
            at += length;
            if (text.isEmpty()) {
                continue;
            }
            switch (code) {
            case ContentsFile:
                m_contentsFile = normalizedPath(text);
                break;
            case IndexFile:
                m_indexFile = normalizedPath(text);
                break;
            case DefaultTopic:
                m_defaultTopic = normalizedPath(text);
                break;
            case Title:
                m_title = text;
                break;
            default:
                break;
            }
        }
    }
    if (m_contentsFile.isEmpty() || !contains(m_contentsFile)) {
        m_contentsFile = firstWithSuffix(QStringLiteral(".hhc"));
    }
    if (m_indexFile.isEmpty() || !contains(m_indexFile)) {
        m_indexFile = firstWithSuffix(QStringLiteral(".hhk"));
    }
    if (m_defaultTopic.isEmpty() || !contains(m_defaultTopic)) {
        m_defaultTopic.clear();
        for (const QString &guess : {QStringLiteral("/index.htm"), QStringLiteral("/index.html")}) {
            if (contains(guess)) {
                m_defaultTopic = guess;
                break;
            }
        }
    }
}

QString ChmFile::firstWithSuffix(const QString &suffix) const
{
    struct Search {
        QByteArray suffix;
        QString found;
    } search{platform::cp1251::encodeLossy(suffix), {}};
    chm_enumerate_dir(
        m_handle.get(), "/", CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES,
        [](chmFile *, chmUnitInfo *info, void *context) -> int {
            auto *s = static_cast<Search *>(context);
            const QByteArray path(info->path);
            if (path.toLower().endsWith(s->suffix)) {
                s->found = platform::cp1251::decode(path);
                return CHM_ENUMERATOR_SUCCESS;
            }
            return CHM_ENUMERATOR_CONTINUE;
        },
        &search);
    return search.found;
}

} // namespace shell

// chmlib calls its LZX decoder through the dynamic linker, so these take the
// calls first. chmlib gives the decoder a window and a block buffer straight
// from malloc, and a damaged stream may copy from parts of the window that no
// block has written yet, or read past the compressed bytes into the buffer's
// slack: uninitialised memory would reach the text. The window is zeroed when
// it is made, and the decoder reads a zero-padded copy of its input.
namespace {

struct ChmlibLzx {
    decltype(&LZXinit) init = nullptr;
    decltype(&LZXdecompress) decompress = nullptr;
};

const ChmlibLzx &chmlibLzx()
{
    static const ChmlibLzx real{reinterpret_cast<decltype(&LZXinit)>(::dlsym(RTLD_NEXT, "LZXinit")),
                                reinterpret_cast<decltype(&LZXdecompress)>(::dlsym(RTLD_NEXT, "LZXdecompress"))};
    return real;
}

// The start of chmlib's decoder state: the window, then its size twice
// (window_size and actual_size), as chmlib has laid it out since its first release.
struct LzxStateHead {
    unsigned char *window;
    quint32 windowSize;
    quint32 actualSize;
};

// The decoder checks its input only between blocks: a damaged block reads on
// until it has given its output, at most about three bytes of input for each
// byte of output (the longest codes and extra bits), after a header with its
// trees of at most a few kilobytes. The copy it reads is padded past that.
size_t inputPadding(int outlen)
{
    return 4 * size_t(outlen) + 16384;
}

} // namespace

extern "C" struct LZXstate *LZXinit(int window)
{
    const ChmlibLzx &real = chmlibLzx();
    if (!real.init || window < 15 || window > 21) {
        return nullptr; // no decoder: chmlib then reads nothing compressed
    }
    struct LZXstate *state = real.init(window);
    if (!state) {
        return nullptr;
    }
    auto *head = reinterpret_cast<LzxStateHead *>(state);
    const quint32 size = 1u << window;
    if (head->window && head->windowSize == size && head->actualSize == size) {
        std::memset(head->window, 0, size);
        return state;
    }
    // A decoder laid out otherwise: its window cannot be cleared, so it is not used.
    LZXteardown(state);
    return nullptr;
}

extern "C" int LZXdecompress(struct LZXstate *state, unsigned char *in, unsigned char *out, int inlen, int outlen)
{
    const ChmlibLzx &real = chmlibLzx();
    if (!real.decompress || !state || inlen < 0 || outlen < 0) {
        return DECR_ILLEGALDATA;
    }
    std::memset(out, 0, size_t(outlen));
    std::vector<unsigned char> padded(size_t(inlen) + inputPadding(outlen), 0);
    if (inlen > 0) {
        std::memcpy(padded.data(), in, size_t(inlen));
    }
    return real.decompress(state, padded.data(), out, inlen, outlen);
}
