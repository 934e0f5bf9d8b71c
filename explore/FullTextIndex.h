// Full-text search over the name documents: Russian stemming, BM25 ranking,
// phrases in quotes and snippets with the matched words marked.
#pragma once

#include "explore/DocumentFields.h"

#include <QList>
#include <QString>
#include <memory>

namespace vornel {
class Catalogue;
}

namespace vornel::explore {

enum class GenderFilter { Any, Female, Male };

struct SearchRequest {
    QString text;            // what the user typed
    GenderFilter gender = GenderFilter::Any;
    QString origin;          // an origin abbreviation such as "греч.", empty for any
    bool onlyWithNameDays = false;
};

struct SearchHit {
    QString name;
    bool female = false;
    QString meaning;
    QString snippet; // HTML: the text escaped, matched words in <b></b>
};

class FullTextIndex {
public:
    // Indexes the given documents in memory; their order is the order of
    // equally ranked results.
    explicit FullTextIndex(const QList<DocumentFields> &documents);
    // Indexes the documents of every name of the catalogue.
    static std::unique_ptr<FullTextIndex> fromCatalogue(const Catalogue &catalogue);
    ~FullTextIndex();
    FullTextIndex(const FullTextIndex &) = delete;
    FullTextIndex &operator=(const FullTextIndex &) = delete;

    int size() const;
    // Best first. An empty text with a filter lists every name the filter lets
    // through in document order; an empty text without one finds nothing. A
    // query the parser cannot read is searched as plain words.
    QList<SearchHit> search(const SearchRequest &request, int maxResults = 200) const;
    // Origin abbreviations in use, the most frequent first.
    QStringList origins() const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};

// A reader's name for an origin abbreviation ("греч." -> "греческое"); the
// abbreviation itself when there is none.
QString originTitle(const QString &abbreviation);

} // namespace vornel::explore
