// Full-text search over the name documents: Russian stemming, BM25 ranking,
// phrases in quotes and snippets with the matched words marked.
#pragma once

#include "explore/DocumentFields.h"
#include "explore/Origins.h"

#include <QList>
#include <QString>
#include <memory>

namespace Xapian {
class WritableDatabase;
}

namespace catalogue {
class Catalogue;
}

namespace explore {

enum class GenderFilter { Any, Female, Male };

struct SearchRequest {
    QString text; // what the user typed
    GenderFilter gender = GenderFilter::Any;
    QString origin; // an origin abbreviation such as "греч.", empty for any
    bool onlyWithNameDays = false;
};

struct SearchHit {
    QString name;
    bool female = false;
    QString meaning;
    QStringList related; // forms and pairs of the name in the catalogue, one step away
};

// The hits of one search, best first. Snippets are made when asked for, so a
// search costs only what the visible rows need.
class SearchResults {
public:
    QList<SearchHit> hits;
    // When the query as typed found nothing: the corrected query these hits
    // are for ("Александр" for "Алесандр"); empty otherwise.
    QString correction;
    // HTML: a part of the document, escaped, with the matched words in <b></b>;
    // empty for a search without words.
    QString snippet(int row) const;

private:
    friend class FullTextIndex;
    struct State;
    std::shared_ptr<State> m_state;
};

class FullTextIndex {
public:
    // Indexes the given documents in memory; their order is the order of
    // equally ranked results.
    explicit FullTextIndex(const QList<DocumentFields> &documents);
    // Indexes the documents of every name of the catalogue.
    static std::unique_ptr<FullTextIndex> fromCatalogue(const catalogue::Catalogue &catalogue);
    // The index file the build stages beside the program; nullptr when it is
    // missing, damaged or empty.
    static std::unique_ptr<FullTextIndex> open(const QString &path);
    ~FullTextIndex();
    FullTextIndex(const FullTextIndex &) = delete;
    FullTextIndex &operator=(const FullTextIndex &) = delete;

    int size() const;
    // Best first. An empty text with a filter lists every name the filter lets
    // through in document order; an empty text without one finds nothing. A
    // query the parser cannot read is searched as plain words. Every match
    // unless maxResults is given; a query that finds nothing is spelt again
    // from the documents' own words, and the results of that are given.
    SearchResults search(const SearchRequest &request, int maxResults = -1) const;
    // The query with its misspelt words corrected from the documents' words;
    // empty when nothing needs correcting.
    QString correction(const QString &text) const;
    // Where the words of a query stand in a text: start and length of each
    // word whose stem or root matches, in text order.
    QList<std::pair<int, int>> matchesIn(const QString &text, const QString &query) const;
    // The forms and pairs of a name one step away, as a result row shows them.
    QStringList relatedOf(const QString &name, bool female) const;
    // Origin abbreviations in use, the most frequent first.
    QStringList origins() const;

    struct Data;

private:
    explicit FullTextIndex(std::unique_ptr<Data> data);
    void readOrigins();
    std::unique_ptr<Data> d;
};

// Adds the documents to a Xapian database: the build writes the staged index
// file with it, and FullTextIndex builds its in-memory index with it.
void writeIndex(Xapian::WritableDatabase &db, const QList<DocumentFields> &documents);

} // namespace explore
