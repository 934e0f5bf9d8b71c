// Reading the help file's contents and index sitemaps.
#pragma once

#include <QList>
#include <QString>

namespace shell {

// One entry of a help contents (.hhc) or index (.hhk) file.
struct SitemapEntry {
    QString name;
    QString local; // the topic, relative to the help file ("digit.htm#table"); may be empty
    QList<SitemapEntry> children;
};

// Reads the entries of a sitemap file, nested as its lists nest. Unknown tags
// are skipped, so a damaged file gives what could be read.
QList<SitemapEntry> parseSitemap(const QString &html);

} // namespace shell
