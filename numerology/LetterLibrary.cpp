// letters.dll: the bundle of letter texts.
#include "numerology/LetterLibrary.h"

#include "platform/Cp1251.h"
#include "platform/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>

namespace vornel {

namespace {

// Every library gets its own root, so two of them (tests) never mix their letters.
QString nextRoot()
{
    static int counter = 0;
    return QStringLiteral("/vornel-letters-%1").arg(++counter);
}

} // namespace

LetterLibrary::LetterLibrary(QString programDir) : m_programDir(std::move(programDir)) {}

LetterLibrary::~LetterLibrary()
{
    if (isLoaded()) {
        QResource::unregisterResource(m_file, m_root);
    }
}

bool LetterLibrary::load()
{
    if (isLoaded()) {
        return true;
    }
    const QString name = QString::fromLatin1(kFileName);
    for (const QString &dir : {m_programDir, QDir::currentPath()}) {
        if (dir.isEmpty()) {
            continue;
        }
        const QString path = QDir(dir).absoluteFilePath(name);
        if (!QFileInfo(path).isFile()) {
            continue;
        }
        const QString root = nextRoot();
        if (!QResource::registerResource(path, root)) {
            return false; // damaged: the first bundle found is the one the program uses
        }
        m_file = path;
        m_root = root;
        return true;
    }
    return false;
}

QByteArray LetterLibrary::text(unsigned char letter) const
{
    const QString key = cp1251::decode(QByteArray(1, char(letter)));
    QFile file(QLatin1Char(':') + m_root + QLatin1Char('/') + key);
    if (!isLoaded() || !file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Resource %1 not found").arg(key));
    }
    return file.readAll();
}

} // namespace vornel
