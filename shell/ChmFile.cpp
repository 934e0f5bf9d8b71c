// Reading topics from a compiled help file through chmlib.
#include "shell/ChmFile.h"

#include "platform/Cp1251.h"

#include <QFile>
#include <chm_lib.h>

namespace vornel {

namespace {

// More than any help object could hold; a damaged directory entry must not make us allocate it.
constexpr LONGUINT64 MaxObjectSize = 64 * 1024 * 1024;

// Codes of the #SYSTEM records this program uses.
enum SystemCode : quint16 { ContentsFile = 0, IndexFile = 1, DefaultTopic = 2, Title = 3 };

quint16 word(const QByteArray &data, qsizetype at)
{
    return quint16(quint8(data[at]) | (quint8(data[at + 1]) << 8));
}

QString recordText(const QByteArray &record)
{
    const qsizetype end = record.indexOf('\0');
    return cp1251::decode(end < 0 ? record : record.left(end));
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
    const QByteArray name = cp1251::encodeLossy(normalizedPath(path));
    return chm_resolve_object(m_handle.get(), name.constData(), &info) == CHM_RESOLVE_SUCCESS;
}

std::optional<QByteArray> ChmFile::read(const QString &path) const
{
    if (!m_handle) {
        return std::nullopt;
    }
    chmUnitInfo info{};
    const QByteArray name = cp1251::encodeLossy(normalizedPath(path));
    if (chm_resolve_object(m_handle.get(), name.constData(), &info) != CHM_RESOLVE_SUCCESS ||
        info.length > MaxObjectSize) {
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
    } search{cp1251::encodeLossy(suffix), {}};
    chm_enumerate_dir(
        m_handle.get(), "/", CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES,
        [](chmFile *, chmUnitInfo *info, void *context) -> int {
            auto *s = static_cast<Search *>(context);
            const QByteArray path(info->path);
            if (path.toLower().endsWith(s->suffix)) {
                s->found = cp1251::decode(path);
                return CHM_ENUMERATOR_SUCCESS;
            }
            return CHM_ENUMERATOR_CONTINUE;
        },
        &search);
    return search.found;
}

} // namespace vornel
