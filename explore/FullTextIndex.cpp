// The full-text index of the name documents: Xapian, read from the staged
// file or built in memory.
#include "explore/FullTextIndex.h"

#include "catalogue/Catalogue.h"
#include "catalogue/DocumentStore.h"
#include "catalogue/Patronymics.h"
#include "explore/NameDays.h"
#include "platform/Cp1251.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <xapian.h>

namespace explore {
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
constexpr Xapian::valueno kRelatedSlot = 3;
// The meaning line on its own, and the roots of its words: a name whose
// meaning is the query comes before one whose story uses the word.
const std::string kMeaningField = "M";
const std::string kMeaningRoot = "R";
constexpr double kMeaningScale = 4.0;
constexpr double kMeaningRootScale = 2.5;
constexpr int kMostRelated = 8;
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

QStringList wordsOf(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("\\w+"), QRegularExpression::UseUnicodePropertiesOption);
    QStringList out;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        out << it.next().captured();
    }
    return out;
}

// The root of a word for the meaning match: its stem, with the alternation
// д/жд of the verbs undone (побеждать, победа), cut to kRootLength letters.
QString rootOf(const Xapian::Stem &stem, const QString &word)
{
    QString s = QString::fromStdString(stem(utf8(fold(word).toLower())));
    s.replace(QStringLiteral("жд"), QStringLiteral("д"));
    s = s.left(kRootLength);
    // A vowel closing the cut belongs to the ending: цветок, цветущая -> цвет.
    while (s.size() > 3 && QStringView(u"аеиоуыэюя").contains(s.back())) {
        s.chop(1);
    }
    return s;
}

// The words of a meaning line: the quoted meaning where there is one.
QStringList meaningWords(const QString &meaning)
{
    if (meaning.startsWith(u'"')) {
        const qsizetype end = meaning.indexOf(u'"', 1);
        if (end > 0) {
            return wordsOf(meaning.mid(1, end - 1));
        }
    }
    return wordsOf(meaning);
}

// A name's pair of the other gender by its ending: Александр, Александра;
// Евгений, Евгения.
QStringList genderPairs(const QString &name)
{
    QStringList out{name + u'а'};
    if (name.endsWith(u'а') || name.endsWith(u'я')) {
        out << name.chopped(1);
    }
    if (name.endsWith(QStringLiteral("ий"))) {
        out << name.chopped(1) + u'я';
    }
    if (name.endsWith(QStringLiteral("ия"))) {
        out << name.chopped(1) + u'й';
    }
    return out;
}

// The capitalised words of a text that stand alone. One next to another
// capitalised word belongs to a person's name ("Эрих Мария Ремарк",
// "Александр Форд"), not to the forms of the document's own name.
QStringList namesIn(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("\\w+"), QRegularExpression::UseUnicodePropertiesOption);
    QList<QRegularExpressionMatch> words;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        words << it.next();
    }
    auto capitalised = [&](qsizetype k) { return words[k].captured().front().isUpper(); };
    // Only white space between two words: they are one name.
    auto joined = [&](qsizetype a, qsizetype b) {
        return text.mid(words[a].capturedEnd(), words[b].capturedStart() - words[a].capturedEnd()).trimmed().isEmpty();
    };
    QStringList out;
    for (qsizetype k = 0; k < words.size(); ++k) {
        if (!capitalised(k)) {
            continue;
        }
        const bool before = k > 0 && capitalised(k - 1) && joined(k - 1, k);
        const bool after = k + 1 < words.size() && capitalised(k + 1) && joined(k, k + 1);
        if (!before && !after) {
            out << words[k].captured();
        }
    }
    return out;
}

// The names of the catalogue each document's line 3 and forms name, with
// the pairs of the other gender, both ways.
QList<QStringList> relatedNames(const QList<DocumentFields> &documents)
{
    QHash<QString, int> index;
    for (int i = 0; i < documents.size(); ++i) {
        index.insert(documents[i].name, i);
    }
    QList<QStringList> related(documents.size());
    auto link = [&](int a, int b) {
        if (a == b) {
            return;
        }
        if (!related[a].contains(documents[b].name)) {
            related[a] << documents[b].name;
        }
        if (!related[b].contains(documents[a].name)) {
            related[b] << documents[a].name;
        }
    };
    for (int i = 0; i < documents.size(); ++i) {
        const DocumentFields &f = documents[i];
        for (const QString &p : genderPairs(f.name)) {
            if (const auto it = index.constFind(p); it != index.constEnd()) {
                link(i, *it);
            }
        }
        for (const QString &w : namesIn(f.meaning + u' ' + f.forms.join(u' '))) {
            if (const auto it = index.constFind(w); it != index.constEnd()) {
                link(i, *it);
            }
        }
    }
    for (QStringList &r : related) {
        r = r.mid(0, kMostRelated);
    }
    return related;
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
    std::unique_ptr<QTemporaryDir> folder; // of an index built in memory: spelling needs a disk database
    Xapian::Database db;
    Xapian::Stem stem{"russian"};
    QStringList origins;

    Xapian::Query parse(const QString &text) const;
    Xapian::Query roots(const QString &text) const;
    Xapian::Query meaningRoots(const QString &text) const;
    SearchResults run(const SearchRequest &request, int maxResults) const;
};

void writeIndex(Xapian::WritableDatabase &db, const QList<DocumentFields> &documents)
{
    Xapian::TermGenerator tg;
    const Xapian::Stem stem("russian");
    tg.set_stemmer(stem);
    tg.set_database(db);
    tg.set_flags(Xapian::TermGenerator::FLAG_SPELLING); // the words a misspelt query is corrected to
    std::map<QString, int> originCount;
    const NameDayTable nameDays;
    const QList<QStringList> related = relatedNames(documents);
    for (qsizetype i = 0; i < documents.size(); ++i) {
        const DocumentFields &f = documents[i];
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
        add(f.meaning, 1, kMeaningField);
        for (const QString &w : wordsOf(f.meaning)) {
            doc.add_term(kMeaningRoot + utf8(rootOf(stem, w)));
        }
        for (const QString &s : f.forms) {
            add(s, 1, kNameField);
        }
        // A man is found by his children's patronymics ("Ильинична" finds
        // Илья), formed by the module whether or not the document lists them.
        if (!f.female) {
            const catalogue::Patronymics p = catalogue::PatronymicsOf(f.name);
            const QString forms = (p.son + p.daughter).join(u' ');
            add(forms);
            add(forms, 1, kNameField);
        }
        doc.add_boolean_term(f.female ? "XGf" : "XGm");
        const QStringList origins = f.origins.isEmpty() ? QStringList{kUnknownOrigin} : f.origins;
        for (const QString &o : origins) {
            doc.add_boolean_term("XL" + utf8(o));
            ++originCount[o];
        }
        if (!nameDays.newStyleDaysOf(f.name).isEmpty()) { // the church calendar is the one source
            doc.add_boolean_term("XD");
        }
        doc.add_value(kNameSlot, utf8(f.name));
        doc.add_value(kGenderSlot, f.female ? "f" : "m");
        doc.add_value(kMeaningSlot, utf8(f.meaning));
        doc.add_value(kRelatedSlot, utf8(related[i].join(u',')));
        doc.set_data(utf8(f.paragraphs.join(u'\n'))); // read only for snippets
        db.add_document(doc);
    }
    std::vector<std::pair<QString, int>> byCount(originCount.begin(), originCount.end());
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    QStringList origins;
    for (const auto &o : byCount) {
        if (o.first != kUnknownOrigin) {
            origins << o.first;
        }
    }
    if (originCount.count(kUnknownOrigin)) {
        origins << kUnknownOrigin; // last in the filter's list
    }
    db.set_metadata(kOriginsKey, utf8(origins.join(kDataSeparator)));
}

FullTextIndex::FullTextIndex(const QList<DocumentFields> &documents) : d(std::make_unique<Data>())
{
    d->folder = std::make_unique<QTemporaryDir>();
    Xapian::WritableDatabase db(QFile::encodeName(d->folder->filePath(QStringLiteral("db"))).toStdString(),
                                Xapian::DB_CREATE_OR_OVERWRITE | Xapian::DB_BACKEND_GLASS);
    writeIndex(db, documents);
    db.commit();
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

std::unique_ptr<FullTextIndex> FullTextIndex::fromCatalogue(const catalogue::Catalogue &catalogue)
{
    QList<DocumentFields> documents;
    for (int i = 0; i < catalogue.size(); ++i) {
        const catalogue::CatalogueNode *node = catalogue.node(i);
        if (catalogue::Catalogue::HasChildren(node) || node->level() < 2 ||
            !catalogue::HasDocument(catalogue::DocumentKey(node->text()))) {
            continue;
        }
        DocumentFields f = parseDocument(platform::cp1251::decode(catalogue::LoadDocument(node->text())));
        f.name = node->displayText(); // the catalogue's spelling selects the node
        documents << f;
    }
    return std::make_unique<FullTextIndex>(documents);
}

int FullTextIndex::size() const
{
    return int(d->db.get_doccount());
}

QStringList FullTextIndex::relatedOf(const QString &name, bool female) const
{
    const std::string wanted = utf8(name);
    const std::string gender = female ? "XGf" : "XGm";
    for (auto it = d->db.postlist_begin(gender); it != d->db.postlist_end(gender); ++it) {
        const Xapian::Document doc = d->db.get_document(*it);
        if (doc.get_value(kNameSlot) == wanted) {
            return QString::fromStdString(doc.get_value(kRelatedSlot)).split(u',', Qt::SkipEmptyParts);
        }
    }
    return {};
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
        const unsigned flags =
            Xapian::QueryParser::FLAG_PHRASE | Xapian::QueryParser::FLAG_LOVEHATE | Xapian::QueryParser::FLAG_PARTIAL;
        try {
            return qp.parse_query(q, flags);
        } catch (const Xapian::QueryParserError &) {
            return qp.parse_query(q, 0); // an unbalanced quote and the like: plain words
        }
    };
    const Xapian::Query all = parseIn({});
    const Xapian::Query names = parseIn(kNameField);
    const Xapian::Query meaning = parseIn(kMeaningField);
    if (all.empty() || names.empty()) {
        return all;
    }
    const Xapian::Query boost(Xapian::Query::OP_OR,
                              Xapian::Query(Xapian::Query::OP_SCALE_WEIGHT, names, kNameFieldScale),
                              Xapian::Query(Xapian::Query::OP_SCALE_WEIGHT, meaning, kMeaningScale));
    return Xapian::Query(Xapian::Query::OP_AND_MAYBE, all, boost);
}

// Every word's root in the meaning line: "победа" finds the meaning
// "победитель". Plain queries only, as for roots().
Xapian::Query FullTextIndex::Data::meaningRoots(const QString &text) const
{
    if (text.contains(u'"') || text.contains(u'+') || text.contains(u'-')) {
        return {};
    }
    std::vector<Xapian::Query> words;
    for (const QString &w : wordsOf(text)) {
        words.emplace_back(kMeaningRoot + utf8(rootOf(stem, w)));
    }
    if (words.empty()) {
        return {};
    }
    return Xapian::Query(Xapian::Query::OP_SCALE_WEIGHT,
                         Xapian::Query(Xapian::Query::OP_AND, words.begin(), words.end()), kMeaningRootScale);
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
    std::vector<Xapian::doccount> order; // the row's place in mset
    Xapian::Stem stem;
    bool words = false;
    mutable QHash<int, QString> snippets;
};

QString SearchResults::snippet(int row) const
{
    if (!m_state || !m_state->words || row < 0 || row >= int(m_state->order.size())) {
        return {};
    }
    const auto cached = m_state->snippets.constFind(row);
    if (cached != m_state->snippets.constEnd()) {
        return *cached;
    }
    const Xapian::MSet &mset = m_state->mset;
    const std::string body = mset[m_state->order[size_t(row)]].get_document().get_data();
    const QString made = QString::fromStdString(
        mset.snippet(body, 240, m_state->stem, Xapian::MSet::SNIPPET_EXHAUSTIVE, "<b>", "</b>", "…"));
    m_state->snippets.insert(row, made);
    return made;
}

SearchResults FullTextIndex::Data::run(const SearchRequest &request, int maxResults) const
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
        query = parse(request.text);
        const Xapian::Query loose = roots(request.text);
        if (!loose.empty()) {
            query = Xapian::Query(Xapian::Query::OP_OR, query,
                                  Xapian::Query(Xapian::Query::OP_SCALE_WEIGHT, loose, kRootWeight));
        }
        const Xapian::Query meaning = meaningRoots(request.text);
        if (!meaning.empty()) {
            query = Xapian::Query(Xapian::Query::OP_OR, query, meaning);
        }
        if (query.empty()) {
            return {};
        }
    }
    if (!filter.empty()) {
        query = Xapian::Query(Xapian::Query::OP_FILTER, query, filter);
    }
    Xapian::Enquire enquire(db);
    enquire.set_query(query);
    enquire.set_weighting_scheme(Xapian::BM25Weight());
    if (words) {
        // Equal weights in name order, so the staged file and an index built
        // in another document order answer alike.
        enquire.set_sort_by_relevance_then_value(kNameSlot, false);
    }
    SearchResults results;
    results.m_state = std::make_shared<SearchResults::State>();
    results.m_state->mset = enquire.get_mset(0, db.get_doccount());
    results.m_state->stem = stem;
    results.m_state->words = words;
    const Xapian::MSet &mset = results.m_state->mset;
    // A name whose meaning is the query comes first: the share of its
    // meaning's words the query names, times twice the best weight, is added.
    QSet<QString> roots;
    for (const QString &w : wordsOf(request.text)) {
        roots.insert(rootOf(stem, w));
    }
    struct Ranked {
        Xapian::doccount place;
        double weight;
        SearchHit hit;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(mset.size());
    const double best = mset.empty() ? 0.0 : mset.begin().get_weight();
    for (auto it = mset.begin(); it != mset.end(); ++it) {
        const Xapian::Document doc = it.get_document();
        SearchHit hit{QString::fromStdString(doc.get_value(kNameSlot)), doc.get_value(kGenderSlot) == "f",
                      QString::fromStdString(doc.get_value(kMeaningSlot)),
                      QString::fromStdString(doc.get_value(kRelatedSlot)).split(u',', Qt::SkipEmptyParts)};
        double weight = it.get_weight();
        if (words) {
            const QStringList meaning = meaningWords(hit.meaning);
            const auto named = std::count_if(meaning.begin(), meaning.end(),
                                             [&](const QString &w) { return roots.contains(rootOf(stem, w)); });
            if (!meaning.isEmpty()) {
                weight += 2 * best * double(named) / double(meaning.size());
            }
        }
        ranked.push_back({it.get_rank(), weight, hit});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked &a, const Ranked &b) { return a.weight > b.weight; });
    if (maxResults >= 0 && ranked.size() > size_t(maxResults)) {
        ranked.resize(size_t(maxResults));
    }
    results.hits.reserve(qsizetype(ranked.size()));
    for (Ranked &r : ranked) {
        results.m_state->order.push_back(r.place);
        results.hits.append(std::move(r.hit));
    }
    return results;
}

namespace {

// A name typed whole is the name looked for: it comes before the names whose
// forms or meaning mention it.
void putTheTypedNameFirst(SearchResults &results, const QString &text)
{
    const QString wanted = fold(text.trimmed()).toLower();
    const auto it = std::find_if(results.hits.begin(), results.hits.end(),
                                 [&wanted](const SearchHit &hit) { return fold(hit.name).toLower() == wanted; });
    if (it != results.hits.end()) {
        std::rotate(results.hits.begin(), it, it + 1);
    }
}

} // namespace

SearchResults FullTextIndex::search(const SearchRequest &request, int maxResults) const
{
    SearchResults results = d->run(request, maxResults);
    putTheTypedNameFirst(results, request.text);
    if (!results.hits.isEmpty() || request.text.trimmed().isEmpty()) {
        return results;
    }
    const QString corrected = correction(request.text);
    if (corrected.isEmpty()) {
        return results;
    }
    SearchRequest again = request;
    again.text = corrected;
    SearchResults second = d->run(again, maxResults);
    if (second.hits.isEmpty()) {
        return results;
    }
    second.correction = corrected;
    putTheTypedNameFirst(second, corrected);
    return second;
}

QString FullTextIndex::correction(const QString &text) const
{
    Xapian::QueryParser qp;
    qp.set_database(d->db);
    qp.set_stemmer(d->stem);
    qp.set_default_op(Xapian::Query::OP_AND);
    try {
        qp.parse_query(utf8(fold(text).toLower()), Xapian::QueryParser::FLAG_PHRASE |
                                                       Xapian::QueryParser::FLAG_LOVEHATE |
                                                       Xapian::QueryParser::FLAG_SPELLING_CORRECTION);
    } catch (const Xapian::Error &) {
        return {};
    }
    QString corrected = QString::fromStdString(qp.get_corrected_query_string());
    if (corrected.isEmpty() || corrected == fold(text).toLower()) {
        return {};
    }
    // Keep the capitals of the typed words: "Алесандр" -> "Александр".
    const QStringList typed = wordsOf(text);
    QStringList out = corrected.split(u' ');
    for (qsizetype i = 0; i < out.size() && i < typed.size(); ++i) {
        if (!out[i].isEmpty() && typed[i].front().isUpper()) {
            out[i][0] = out[i][0].toUpper();
        }
    }
    return out.join(u' ');
}

QList<std::pair<int, int>> FullTextIndex::matchesIn(const QString &text, const QString &query) const
{
    QSet<QString> stems;
    QSet<QString> roots;
    for (const QString &w : wordsOf(query)) {
        stems.insert(QString::fromStdString(d->stem(utf8(fold(w).toLower()))));
        const QString r = rootOf(d->stem, w);
        if (r.size() >= kRootLength) {
            roots.insert(r);
        }
    }
    QList<std::pair<int, int>> found;
    static const QRegularExpression word(QStringLiteral("\\w+"), QRegularExpression::UseUnicodePropertiesOption);
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString w = m.captured();
        if (stems.contains(QString::fromStdString(d->stem(utf8(fold(w).toLower())))) ||
            roots.contains(rootOf(d->stem, w))) {
            found.append({int(m.capturedStart()), int(m.capturedLength())});
        }
    }
    return found;
}

} // namespace explore
