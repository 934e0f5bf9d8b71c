// Tests of the search in all documents: patronymics, every match counted,
// origins for every name, spelling corrections and the weight of the meaning.
#include "explore/FullTextIndex.h"
#include "tests/TestSupport.h"

#include <QSet>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace explore;

namespace {

const FullTextIndex &stagedIndex()
{
    static const std::unique_ptr<FullTextIndex> index = FullTextIndex::open(QStringLiteral(VORNEL_SEARCH_INDEX));
    if (!index) {
        ADD_FAILURE() << "no index at " VORNEL_SEARCH_INDEX;
        std::abort();
    }
    return *index;
}

SearchRequest query(const QString &text, GenderFilter gender = GenderFilter::Any)
{
    SearchRequest r;
    r.text = text;
    r.gender = gender;
    return r;
}

QStringList namesOf(const SearchResults &results, int first = 1000)
{
    QStringList names;
    for (const SearchHit &h : results.hits.mid(0, first)) {
        names << h.name;
    }
    return names;
}

} // namespace

TEST(SearchGaps, patronymicFindsTheFather)
{
    struct Case {
        QString typed;
        QString father;
    };
    const Case cases[] = {
        {QStringLiteral("Ильинична"), QStringLiteral("Илья")}, {QStringLiteral("Ильич"), QStringLiteral("Илья")},
        {QStringLiteral("Петровна"), QStringLiteral("Пётр")},  {QStringLiteral("Михайлович"), QStringLiteral("Михаил")},
        {QStringLiteral("Юрьевна"), QStringLiteral("Юрий")},
    };
    for (const Case &c : cases) {
        const SearchResults r = stagedIndex().search(query(c.typed));
        ASSERT_FALSE(r.hits.isEmpty()) << c.typed.toStdString();
        EXPECT_EQ(r.hits.front().name, c.father) << c.typed.toStdString();
    }
}

TEST(SearchGaps, patronymicsAreFormedForMenOnly)
{
    // The block need not be in the document: the index forms the terms.
    const FullTextIndex index({parseDocument(QStringLiteral("Илья\nМужское\n\"бог\" (др.-евр.)\n\nТекст.")),
                               parseDocument(QStringLiteral("Анна\nЖенское\n\"благодать\" (др.-евр.)\n\nТекст."))});
    EXPECT_EQ(namesOf(index.search(query(QStringLiteral("Ильинична")))), QStringList{QStringLiteral("Илья")});
    EXPECT_TRUE(index.search(query(QStringLiteral("Анновна"))).hits.isEmpty());
}

TEST(SearchGaps, patronymicBlockIsNoParagraph)
{
    const DocumentFields f = parseDocument(QStringLiteral(
        "Илья\nМужское\n\"бог\" (др.-евр.)\n\n\nТекст.\n\nОТЧЕСТВА:\nИльич\nИльинична\n\nИМЕНИНЫ:\n1 января"));
    EXPECT_TRUE(f.hasPatronymics);
    EXPECT_EQ(f.sonPatronymics, QStringLiteral("Ильич"));
    EXPECT_EQ(f.daughterPatronymics, QStringLiteral("Ильинична"));
    EXPECT_EQ(f.paragraphs, QStringList{QStringLiteral("Текст.")});
    EXPECT_EQ(f.nameDays.size(), 1);
    EXPECT_THROW(parseDocument(QStringLiteral("Илья\nМужское\n\n\n\nТекст.\n\nОТЧЕСТВА:\nИльич")), DocumentError);
}

TEST(SearchGaps, everyMatchIsListed)
{
    SearchRequest women;
    women.gender = GenderFilter::Female;
    EXPECT_EQ(stagedIndex().search(women).hits.size(), 433);
    SearchRequest men;
    men.gender = GenderFilter::Male;
    EXPECT_EQ(stagedIndex().search(men).hits.size(), 467);
    EXPECT_GT(stagedIndex().search(query(QStringLiteral("мир"))).hits.size(), 200);
    EXPECT_EQ(stagedIndex().search(query(QStringLiteral("мир")), 5).hits.size(), 5);
}

TEST(SearchGaps, everyNameHasAnOriginOrIsUnknown)
{
    const FullTextIndex &index = stagedIndex();
    QSet<QString> seen;
    for (const QString &o : index.origins()) {
        SearchRequest r;
        r.origin = o;
        for (const SearchHit &h : index.search(r).hits) {
            seen.insert(h.name);
        }
        EXPECT_NE(originTitle(o), o) << "no reader's name for " << o.toStdString();
    }
    EXPECT_EQ(seen.size(), 900);
    EXPECT_EQ(index.origins().back(), kUnknownOrigin);

    struct Case {
        QString origin;
        QString name;
    };
    const Case cases[] = {
        {QStringLiteral("сканд."), QStringLiteral("Инга")},     {QStringLiteral("сканд."), QStringLiteral("Аскольд")},
        {QStringLiteral("сканд."), QStringLiteral("Рогнеда")},  {QStringLiteral("др.-евр."), QStringLiteral("Мария")},
        {QStringLiteral("греч."), QStringLiteral("Анастасия")},
    };
    for (const Case &c : cases) {
        SearchRequest r;
        r.origin = c.origin;
        QStringList names;
        for (const SearchHit &h : index.search(r).hits) {
            names << h.name;
        }
        EXPECT_TRUE(names.contains(c.name)) << c.origin.toStdString() << " " << c.name.toStdString();
    }
}

TEST(SearchGaps, originsNamedInWords)
{
    struct Case {
        const char *what;
        QString meaning;
        QString body;
        QStringList origins;
    };
    const Case cases[] = {
        {"abbreviation at the end", QStringLiteral("\"мир\" (греч.)"), {}, {QStringLiteral("греч.")}},
        {"two abbreviations",
         QStringLiteral("\"x\" (др.-англ., кельт.)"),
         {},
         {QStringLiteral("др.-англ."), QStringLiteral("кельт.")}},
        {"a sentence", QStringLiteral("Скандинавское имя, связанное с богом."), {}, {QStringLiteral("сканд.")}},
        {"the longer stem wins",
         QStringLiteral("Значение древнееврейского Мирьям спорно."),
         {},
         {QStringLiteral("др.-евр.")}},
        {"two languages in order",
         QStringLiteral("Толкования расходятся: от персидского или от арабского."),
         {},
         {QStringLiteral("перс."), QStringLiteral("араб.")}},
        {"a Roman name is Latin",
         QStringLiteral("Женская форма римского родового имени."),
         {},
         {QStringLiteral("лат.")}},
        {"the body when line 3 is empty",
         {},
         QStringLiteral("Это грузинское имя. Второе предложение. Третье, греческое."),
         {QStringLiteral("груз.")}},
        {"nothing named", QStringLiteral("Происхождение неясно."), QStringLiteral("Имя редкое."), {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(originsOfDocument(c.meaning, c.body.isEmpty() ? QStringList{} : QStringList{c.body}), c.origins)
            << c.what;
    }
    EXPECT_EQ(originTitle(QStringLiteral("др.-англ.")), QStringLiteral("древнеанглийское"));
    EXPECT_EQ(originTitle(kUnknownOrigin), QStringLiteral("неизвестно"));
}

TEST(SearchGaps, misspeltQueryFindsTheCorrection)
{
    struct Case {
        QString typed;
        QString corrected;
        QString found; // among the first three
    };
    const Case cases[] = {
        {QStringLiteral("Алесандр"), QStringLiteral("Александр"), QStringLiteral("Александр")},
        {QStringLiteral("пбеда"), QStringLiteral("победа"), QStringLiteral("Ника")},
        {QStringLiteral("Екатирина"), QStringLiteral("Екатерина"), QStringLiteral("Екатерина")},
    };
    for (const Case &c : cases) {
        const SearchResults r = stagedIndex().search(query(c.typed));
        EXPECT_EQ(r.correction, c.corrected) << c.typed.toStdString();
        EXPECT_TRUE(namesOf(r, 3).contains(c.found))
            << c.typed.toStdString() << ": " << namesOf(r, 5).join(u',').toStdString();
    }
    // A query that finds something as typed is not corrected.
    EXPECT_TRUE(stagedIndex().search(query(QStringLiteral("Александр"))).correction.isEmpty());
    EXPECT_TRUE(stagedIndex().search(query(QStringLiteral("щщщщщщ"))).hits.isEmpty());
}

// A whole name typed is the name looked for: it comes before the names
// whose forms or meaning mention it (Олеся and Леся mention Александр).
TEST(SearchGaps, aNameTypedWholeComesFirst)
{
    const struct {
        QString typed;
        QString first;
    } cases[] = {
        {QStringLiteral("Александр"), QStringLiteral("Александр")},
        {QStringLiteral("александр"), QStringLiteral("Александр")},
        {QStringLiteral("Иван"), QStringLiteral("Иван")},
        {QStringLiteral("Мария"), QStringLiteral("Мария")},
        {QStringLiteral("Алесандр"), QStringLiteral("Александр")},
    };
    for (const auto &c : cases) {
        const SearchResults r = stagedIndex().search(query(c.typed));
        ASSERT_FALSE(r.hits.isEmpty()) << c.typed.toStdString();
        EXPECT_EQ(r.hits.front().name, c.first)
            << c.typed.toStdString() << ": " << namesOf(r, 5).join(u',').toStdString();
    }
}

TEST(SearchGaps, meaningOutweighsAWordInAStory)
{
    // Only names whose meaning line holds the word's root come before the name.
    struct Case {
        SearchRequest request;
        QString name;
        QString root;
    };
    const Case cases[] = {
        {query(QStringLiteral("мир"), GenderFilter::Female), QStringLiteral("Ирина"), QStringLiteral("мир")},
        {query(QStringLiteral("победа"), GenderFilter::Male), QStringLiteral("Виктор"), QStringLiteral("побе")},
        {query(QStringLiteral("цветок")), QStringLiteral("Флора"), QStringLiteral("цвет")},
    };
    for (const Case &c : cases) {
        const SearchResults r = stagedIndex().search(c.request);
        const qsizetype at = namesOf(r).indexOf(c.name);
        ASSERT_GE(at, 0) << c.name.toStdString();
        EXPECT_LT(at, 10) << c.request.text.toStdString() << ": " << namesOf(r, 10).join(u',').toStdString();
        for (qsizetype i = 0; i < at; ++i) {
            EXPECT_TRUE(r.hits[i].meaning.contains(c.root, Qt::CaseInsensitive))
                << c.request.text.toStdString() << ": " << r.hits[i].name.toStdString() << " "
                << r.hits[i].meaning.toStdString();
        }
    }
}

TEST(SearchGaps, wordsOfTheQueryAreFoundInTheText)
{
    const QString text = QStringLiteral("Имя значит «победа». Победители и побеждённые; мирный.");
    const auto spans = stagedIndex().matchesIn(text, QStringLiteral("победа"));
    ASSERT_GE(spans.size(), 2);
    EXPECT_EQ(text.mid(spans[0].first, spans[0].second), QStringLiteral("победа"));
    EXPECT_EQ(text.mid(spans[1].first, spans[1].second), QStringLiteral("Победители"));
    EXPECT_TRUE(stagedIndex().matchesIn(text, QStringLiteral("луна")).isEmpty());
}

TEST(SearchGaps, relatedNamesOneStepAway)
{
    const SearchResults r = stagedIndex().search(query(QStringLiteral("Александр"), GenderFilter::Male));
    ASSERT_FALSE(r.hits.isEmpty());
    ASSERT_EQ(r.hits.front().name, QStringLiteral("Александр"));
    EXPECT_TRUE(r.hits.front().related.contains(QStringLiteral("Александра")));
    SearchRequest yana = query(QStringLiteral("Яна"), GenderFilter::Female);
    const SearchResults y = stagedIndex().search(yana);
    ASSERT_FALSE(y.hits.isEmpty());
    EXPECT_EQ(y.hits.front().name, QStringLiteral("Яна"));
    EXPECT_TRUE(y.hits.front().related.contains(QStringLiteral("Иван")))
        << y.hits.front().related.join(u',').toStdString();
}

// A name inside a person's full name in a forms sentence is no form:
// Эрик's "Эрих Мария Ремарк", Данута's film by "Александр Форд".
TEST(SearchGaps, aNameInsideAPersonsNameIsNotRelated)
{
    const struct {
        const char16_t *name;
        GenderFilter gender;
        const char16_t *notRelated;
        const char16_t *related;
    } cases[] = {
        {u"Эрик", GenderFilter::Male, u"Мария", u"Эрика"},
        {u"Данута", GenderFilter::Female, u"Александр", u"Дана"},
        {u"Мария", GenderFilter::Female, u"Эрик", u"Марьяна"},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        const SearchResults r = stagedIndex().search(query(name, c.gender));
        ASSERT_FALSE(r.hits.isEmpty());
        ASSERT_EQ(r.hits.front().name, name);
        const QStringList &related = r.hits.front().related;
        EXPECT_FALSE(related.contains(QString::fromUtf16(c.notRelated))) << related.join(u',').toStdString();
        EXPECT_TRUE(related.contains(QString::fromUtf16(c.related))) << related.join(u',').toStdString();
    }
}
