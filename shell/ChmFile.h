// Reading topics from a compiled help file through chmlib.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <optional>

struct chmFile;

namespace shell {

namespace chm_detail {
class Layout;
}

// A Compiled HTML Help file opened for reading. Paths inside it are absolute
// ("/digit.htm"); a file that is missing, damaged or not a CHM does not open.
class ChmFile {
public:
    // Opens the file; isOpen() tells whether that worked.
    explicit ChmFile(const QString &fileName);
    ~ChmFile();
    ChmFile(const ChmFile &) = delete;
    ChmFile &operator=(const ChmFile &) = delete;

    bool isOpen() const { return m_handle != nullptr; }
    QString fileName() const { return m_fileName; }

    bool contains(const QString &path) const;
    // The whole object at path, or nothing when it is missing or unreadable.
    std::optional<QByteArray> read(const QString &path) const;

    // From the file's system data, with the usual names as fallbacks; each an
    // absolute path ("/index.htm"), or empty when the file names none.
    QString defaultTopic() const { return m_defaultTopic; }
    QString contentsFile() const { return m_contentsFile; }
    QString indexFile() const { return m_indexFile; }
    // The title the help author gave, in the file's Windows-1251.
    QString title() const { return m_title; }

    // "/a/b.htm" for "a/b.htm", "/a/b.htm" or "a\\b.htm".
    static QString normalizedPath(const QString &path);
    // The path of a topic that may name a section: "/a.htm" for "a.htm#part".
    static QString topicPath(const QString &topic);

private:
    void readSystem();
    QString firstWithSuffix(const QString &suffix) const;

    struct Closer {
        void operator()(chmFile *handle) const;
    };
    QString m_fileName;
    std::unique_ptr<chm_detail::Layout> m_layout;
    std::unique_ptr<chmFile, Closer> m_handle;
    QString m_defaultTopic;
    QString m_contentsFile;
    QString m_indexFile;
    QString m_title;
};

} // namespace shell
