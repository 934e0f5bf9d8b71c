// The full-text index of the name documents: Xapian, read from the staged
// file or built in memory.
#include "explore/FullTextIndex.h"

#include "explore/NameDays.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Patronymics.h"
#include "catalogue/DocumentStore.h"
#include "platform/Cp1251.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <xapian.h>
#include <algorithm>
#include <map>

namespace vornel::explore {
namespace {

// Prefix of the field that holds the name, its meaning and its everyday
// forms: a match there lifts a document above one that only mentions the word.
const std::string kNameField = "N";
constexpr int kNameWeight = 5;
constexpr double kNameFieldScale = 3.0;
// Weight of the looser match on the root of a long word (победоносный -> побед*).
constexpr double kRootWeight = 0.3;
constexpr int kRootLength = 5;
// Stored with each document: name, gender and meaning line as values, the
// body as its data.
constexpr Xapian::valueno kNameSlot = 0;
constexpr Xapian::valueno kGenderSlot = 1;
constexpr Xapian::valueno kMeaningSlot = 2;
const QChar kDataSeparator = QChar(0x1f); // between the origins in the metadata
const std::string kOriginsKey = "origins";

std::string utf8(const QString &s)
{
    return s.toStdString();
}

// Е and Ё are one letter to most readers, and people rarely type ё.
QString fold(QString s)
{
    s.replace(u'ё', u'е');
    s.replace(u'Ё', u'Е');
    return s;
}

Xapian::Query filterQuery(const SearchRequest &r)
{
    std::vector<Xapian::Query> filters;
    if (r.gender != GenderFilter::Any) {
        filters.emplace_back(r.gender == GenderFilter::Female ? "XGf" : "XGm");
    }
    if (!r.origin.isEmpty()) {
        filters.emplace_back("XL" + utf8(r.origin));
    }
    if (r.onlyWithNameDays) {
        filters.emplace_back("XD");
    }
    if (filters.empty()) {
        return {};
    }
    return Xapian::Query(Xapian::Query::OP_AND, filters.begin(), filters.end());
}

} // namespace

struct FullTextIndex::Data {
    Xapian::Database db;
    Xapian::Stem stem{"russian"};
    QStringList origins;

    Xapian::Query parse(const QString &text) const;
    Xapian::Query roots(const QString &text) const;
};

void writeIndex(Xapian::WritableDatabase &db, const QList<DocumentFields> &documents)
{
    Xapian::TermGenerator tg;
    tg.set_stemmer(Xapian::Stem("russian"));
    std::map<QString, int> originCount;
    const NameDayTable nameDays;
    for (const DocumentFields &f : documents) {
        Xapian::Document doc;
        tg.set_document(doc);
        auto add = [&tg](const QString &text, int weight = 1, const std::string &prefix = {}) {
            tg.index_text(utf8(fold(text)), Xapian::termcount(weight), prefix);
            tg.increase_termpos(); // no phrase across parts
        };
        add(f.name);
        add(f.meaning);
        for (const QString &p : f.paragraphs) {
            add(p);
        }
        add(f.name, kNameWeight, kNameField);
        add(f.meaning, 1, kNameField);
        for (const QString &s : f.forms) {
            add(s, 1, kNameField);
        }
        // A man is found by his children's patronymics ("Ильинична" finds
        // Илья), formed by the module whether or not the document lists them.
        if (!f.female) {
            const Patronymics p = PatronymicsOf(f.name);
            const QString forms = (p.son + p.daughter).join(u' ');
            add(forms);
            add(forms, 1, kNameField);
        }
        doc.add_boolean_term(f.female ? "XGf" : "XGm");
        for (const QString &o : f.origins) {
            doc.add_boolean_term("XL" + utf8(o));
            ++originCount[o];
        }
        if (!nameDays.newStyleDaysOf(f.name).isEmpty()) { // the church calendar is the one source
            doc.add_boolean_term("XD");
        }
        doc.add_value(kNameSlot, utf8(f.name));
        doc.add_value(kGenderSlot, f.female ? "f" : "m");
        doc.add_value(kMeaningSlot, utf8(f.meaning));
        doc.set_data(utf8(f.paragraphs.join(u'\n'))); // read only for snippets
        db.add_document(doc);
    }
    std::vector<std::pair<QString, int>> byCount(originCount.begin(), originCount.end());
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    QStringList origins;
    for (const auto &o : byCount) {
        origins << o.first;
    }
    db.set_metadata(kOriginsKey, utf8(origins.join(kDataSeparator)));
}

FullTextIndex::FullTextIndex(const QList<DocumentFields> &documents) : d(std::make_unique<Data>())
{
    Xapian::WritableDatabase db(std::string(), Xapian::DB_BACKEND_INMEMORY);
    writeIndex(db, documents);
    d->db = db;
    readOrigins();
}

FullTextIndex::FullTextIndex(std::unique_ptr<Data> data) : d(std::move(data))
{
    readOrigins();
}

void FullTextIndex::readOrigins()
{
    const QString origins = QString::fromStdString(d->db.get_metadata(kOriginsKey));
    d->origins = origins.split(kDataSeparator, Qt::SkipEmptyParts);
}

std::unique_ptr<FullTextIndex> FullTextIndex::open(const QString &path)
{
    try {
        auto data = std::make_unique<Data>();
        data->db = Xapian::Database(QFile::encodeName(path).toStdString(), Xapian::DB_OPEN);
        if (data->db.get_doccount() == 0) {
            return nullptr;
        }
        return std::unique_ptr<FullTextIndex>(new FullTextIndex(std::move(data)));
    } catch (const Xapian::Error &) {
        return nullptr; // missing or damaged: the caller indexes the built-in documents
    }
}

FullTextIndex::~FullTextIndex() = default;

std::unique_ptr<FullTextIndex> FullTextIndex::fromCatalogue(const Catalogue &catalogue)
{
    QList<DocumentFields> documents;
    for (int i = 0; i < catalogue.size(); ++i) {
        const CatalogueNode *node = catalogue.node(i);
        if (Catalogue::HasChildren(node) || node->level() < 2 || !HasDocument(DocumentKey(node->text()))) {
            continue;
        }
        DocumentFields f = parseDocument(cp1251::decode(LoadDocument(node->text())));
        f.name = node->displayText(); // the catalogue's spelling selects the node
        documents << f;
    }
    return std::make_unique<FullTextIndex>(documents);
}

int FullTextIndex::size() const
{
    return int(d->db.get_doccount());
}

QStringList FullTextIndex::origins() const
{
    return d->origins;
}

Xapian::Query FullTextIndex::Data::parse(const QString &text) const
{
    // Every word is searched in the whole text; a match in the field of the
    // name, its meaning and its forms counts several times over.
    auto parseIn = [this, &text](const std::string &prefix) {
        Xapian::QueryParser qp;
        qp.set_database(db);
        qp.set_stemmer(stem);
        qp.set_stemming_strategy(Xapian::QueryParser::STEM_SOME);
        qp.set_default_op(Xapian::Query::OP_AND);
        qp.add_prefix("", prefix);
        const std::string q = utf8(fold(text));
        const unsigned flags = Xapian::QueryParser::FLAG_PHRASE | Xapian::QueryParser::FLAG_LOVEHATE |
                               Xapian::QueryParser::FLAG_PARTIAL;
        try {
            return qp.parse_query(q, flags);
        } catch (const Xapian::QueryParserError &) {
            return qp.parse_query(q, 0); // an unbalanced quote and the like: plain words
        }
    };
    const Xapian::Query all = parseIn({});
    const Xapian::Query names = parseIn(kNameField);
    if (all.empty() || names.empty()) {
        return all;
    }
    return Xapian::Query(Xapian::Query::OP_AND_MAYBE, all,
                         Xapian::Query(Xapian::Query::OP_SCALE_WEIGHT, names, kNameFieldScale));
}

// Each word, or a word sharing its first letters: "победоносный" also finds
// "победа". Only for plain queries; quotes and +/- keep their strict sense.
Xapian::Query FullTextIndex::Data::roots(const QString &text) const
{
    if (text.contains(u'"') || text.contains(u'+') || text.contains(u'-')) {
        return {};
    }
    static const QRegularExpression word(QStringLiteral("\\w+"), QRegularExpression::UseUnicodePropertiesOption);
    std::vector<Xapian::Query> words;
    for (auto it = word.globalMatch(fold(text).toLower()); it.hasNext();) {
        const std::string stemmed = stem(utf8(it.next().captured()));
        const QString s = QString::fromStdString(stemmed);
        Xapian::Query q("Z" + stemmed);
        if (s.size() >= kRootLength) {
            q = Xapian::Query(Xapian::Query::OP_OR, q,
                              Xapian::Query(Xapian::Query::OP_WILDCARD, "Z" + utf8(s.left(kRootLength))));
        }
        words.push_back(q);
    }
    if (words.empty()) {
        return {};
    }
    return Xapian::Query(Xapian::Query::OP_AND, words.begin(), words.end());
}

struct SearchResults::State {
    Xapian::MSet mset;
    Xapian::Stem stem;
    bool words = false;
    mutable QHash<int, QString> snippets;
};

QString SearchResults::snippet(int row) const
{
    if (!m_state || !m_state->words || row < 0 || row >= int(m_state->mset.size())) {
        return {};
    }
    const auto cached = m_state->snippets.constFind(row);
    if (cached != m_state->snippets.constEnd()) {
        return *cached;
    }
    const Xapian::MSet &mset = m_state->mset;
    const std::string body = mset[Xapian::doccount(row)].get_document().get_data();
    const QString made = QString::fromStdString(
        mset.snippet(body, 240, m_state->stem,
                     Xapian::MSet::SNIPPET_EXHAUSTIVE, "<b>", "</b>", "…"));
    m_state->snippets.insert(row, made);
    return made;
}

SearchResults FullTextIndex::search(const SearchRequest &request, int maxResults) const
{
    const Xapian::Query filter = filterQuery(request);
    const bool words = !request.text.trimmed().isEmpty();
    Xapian::Query query;
    if (!words) {
        if (filter.empty()) {
            return {};
        }
        query = Xapian::Query::MatchAll;
    } else {
        query = d->parse(request.text);
        const Xapian::Query loose = d->roots(request.text);
        if (!loose.empty()) {
            query = Xapian::Query(Xapian::Query::OP_OR, query,
                                  Xapian::Query(Xapian::Query::OP_SCALE_WEIGHT, loose, kRootWeight));
        }
        if (query.empty()) {
            return {};
        }
    }
    if (!filter.empty()) {
        query = Xapian::Query(Xapian::Query::OP_FILTER, query, filter);
    }
    Xapian::Enquire enquire(d->db);
    enquire.set_query(query);
    enquire.set_weighting_scheme(Xapian::BM25Weight());
    if (words) {
        // Equal weights in name order, so the staged file and an index built
        // in another document order answer alike.
        enquire.set_sort_by_relevance_then_value(kNameSlot, false);
    }
    SearchResults results;
    results.m_state = std::make_shared<SearchResults::State>();
    results.m_state->mset = enquire.get_mset(0, Xapian::doccount(std::max(maxResults, 0)));
    results.m_state->stem = d->stem;
    results.m_state->words = words;
    const Xapian::MSet &mset = results.m_state->mset;
    results.hits.reserve(int(mset.size()));
    for (auto it = mset.begin(); it != mset.end(); ++it) {
        const Xapian::Document doc = it.get_document();
        results.hits.append({QString::fromStdString(doc.get_value(kNameSlot)), doc.get_value(kGenderSlot) == "f",
                             QString::fromStdString(doc.get_value(kMeaningSlot))});
    }
    return results;
}

QString originTitle(const QString &abbreviation)
{
    static const QHash<QString, QString> titles = {
        {QStringLiteral("греч."), QStringLiteral("греческое")},
        {QStringLiteral("лат."), QStringLiteral("латинское")},
        {QStringLiteral("др.-евр."), QStringLiteral("древнееврейское")},
        {QStringLiteral("евр."), QStringLiteral("еврейское")},
        {QStringLiteral("др.-герм."), QStringLiteral("древнегерманское")},
        {QStringLiteral("араб."), QStringLiteral("арабское")},
        {QStringLiteral("слав."), QStringLiteral("славянское")},
        {QStringLiteral("ст.-слав."), QStringLiteral("старославянское")},
        {QStringLiteral("др.-рус."), QStringLiteral("древнерусское")},
        {QStringLiteral("перс."), QStringLiteral("персидское")},
        {QStringLiteral("тюрк."), QStringLiteral("тюркское")},
        {QStringLiteral("сканд."), QStringLiteral("скандинавское")},
        {QStringLiteral("англ."), QStringLiteral("английское")},
        {QStringLiteral("тат."), QStringLiteral("татарское")},
        {QStringLiteral("латыш."), QStringLiteral("латышское")},
        {QStringLiteral("литов."), QStringLiteral("литовское")},
        {QStringLiteral("кельт."), QStringLiteral("кельтское")},
        {QStringLiteral("итал."), QStringLiteral("итальянское")},
        {QStringLiteral("исп."), QStringLiteral("испанское")},
        {QStringLiteral("франц."), QStringLiteral("французское")},
        {QStringLiteral("польск."), QStringLiteral("польское")},
        {QStringLiteral("казах."), QStringLiteral("казахское")},
        {QStringLiteral("груз."), QStringLiteral("грузинское")},
        {QStringLiteral("арм."), QStringLiteral("армянское")},
    };
    return titles.value(abbreviation, abbreviation);
}

} // namespace vornel::explore
