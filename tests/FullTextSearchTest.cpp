// Tests of the search in all documents over the built-in documents.
#include "explore/FullTextIndex.h"
#include "explore/NameDays.h"
#include "tests/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace explore;

namespace {

// The index file the build stages beside the program.
const FullTextIndex &builtInIndex()
{
    static const std::unique_ptr<FullTextIndex> index = FullTextIndex::open(QStringLiteral(VORNEL_SEARCH_INDEX));
    if (!index) {
        ADD_FAILURE() << "no index at " VORNEL_SEARCH_INDEX;
        std::abort();
    }
    return *index;
}

QStringList namesOf(const SearchResults &results, int first = 1000)
{
    QStringList names;
    for (const SearchHit &h : results.hits.mid(0, first)) {
        names << h.name;
    }
    return names;
}

SearchRequest request(const QString &text, GenderFilter gender = GenderFilter::Any)
{
    SearchRequest r;
    r.text = text;
    r.gender = gender;
    return r;
}

} // namespace

TEST(FullTextSearch, indexesEveryName)
{
    EXPECT_EQ(builtInIndex().size(), 900);
}

TEST(FullTextSearch, queriesFindTheirNamesFirst)
{
    struct Case {
        const char *what;
        SearchRequest request;
        QStringList first; // these, in any order, are among the first places
        int within = 0;    // how many first places; 0: as many as names
    };
    const Case cases[] = {
        {"diminutive", request(QStringLiteral("Нюра")), {QStringLiteral("Анна")}},
        {"diminutive of two names",
         request(QStringLiteral("Шура")),
         {QStringLiteral("Александр"), QStringLiteral("Александра")}},
        {"lower case", request(QStringLiteral("нюра")), {QStringLiteral("Анна")}},
        {"the name itself", request(QStringLiteral("Татьяна")), {QStringLiteral("Татьяна")}},
        {"meaning shared by names", request(QStringLiteral("благодать")), {QStringLiteral("Анна")}, 5},
        {"inflected meaning",
         request(QStringLiteral("победы")),
         {QStringLiteral("Ника"), QStringLiteral("Виктория")},
         4},
        {"phrase", request(QStringLiteral("\"защитник людей\"")), {QStringLiteral("Александр")}, 5},
        {"filter", request(QStringLiteral("Шура"), GenderFilter::Female), {QStringLiteral("Александра")}},
        {"several words", request(QStringLiteral("Невский победитель шведов")), {QStringLiteral("Александр")}},
    };
    for (const Case &c : cases) {
        const SearchResults hits = builtInIndex().search(c.request);
        const QStringList first = namesOf(hits, c.within ? c.within : int(c.first.size()));
        for (const QString &name : c.first) {
            EXPECT_TRUE(first.contains(name)) << c.what << ": " << namesOf(hits, 5).join(u',').toStdString();
        }
    }
}

TEST(FullTextSearch, phraseKeepsItsWordOrder)
{
    EXPECT_FALSE(namesOf(builtInIndex().search(request(QStringLiteral("\"людей защитник\""))))
                     .contains(QStringLiteral("Александр")));
    EXPECT_TRUE(namesOf(builtInIndex().search(request(QStringLiteral("людей защитник"))), 5)
                    .contains(QStringLiteral("Александр")));
}

TEST(FullTextSearch, formsListOutweighsMentionsInOtherDocuments)
{
    // Мария's short document speaks of a Нюра three times; Анна lists Нюра
    // once among her forms, in a longer text. The form wins.
    QList<DocumentFields> documents = {
        parseDocument(QStringLiteral("Мария\nЖенское\n\"горькая\" (др.-евр.)\n\nПодруга Нюра, соседка Нюра и "
                                     "тётя Нюра.\n")),
        parseDocument(QStringLiteral("Анна\nЖенское\n\"благодать\" (др.-евр.)\n\nИмя знали в Византии и на Руси, "
                                     "в деревне и в городе, в песнях и в сказках.\n\nДомашних форм много: Аня, "
                                     "Анечка, Нюра, Нюша.\n")),
    };
    for (const QString &name : {QStringLiteral("Вера"), QStringLiteral("Лидия"), QStringLiteral("Ольга")}) {
        documents << parseDocument(name + QStringLiteral("\nЖенское\n\"имя\" (греч.)\n\nО другом.\n"));
    }
    const FullTextIndex index(documents);
    EXPECT_EQ(namesOf(index.search(request(QStringLiteral("Нюра")))),
              (QStringList{QStringLiteral("Анна"), QStringLiteral("Мария")}));
}

TEST(FullTextSearch, wordOfTheSameRootFindsTheMeaning)
{
    // No document's meaning is "победоносный" for Ника, yet the root finds her.
    const QStringList found = namesOf(builtInIndex().search(request(QStringLiteral("победоносный"))));
    EXPECT_TRUE(found.contains(QStringLiteral("Ника")));
    EXPECT_TRUE(found.contains(QStringLiteral("Виктория")));
}

TEST(FullTextSearch, filtersLimitTheResults)
{
    const FullTextIndex &index = builtInIndex();
    const SearchRequest male = request(QStringLiteral("Шура"), GenderFilter::Male);
    EXPECT_EQ(namesOf(index.search(male), 1), QStringList{QStringLiteral("Александр")});
    EXPECT_FALSE(namesOf(index.search(male)).contains(QStringLiteral("Александра")));

    SearchRequest scandinavian;
    scandinavian.origin = QStringLiteral("сканд.");
    const SearchResults norse = index.search(scandinavian);
    ASSERT_FALSE(norse.hits.isEmpty());
    for (const SearchHit &h : norse.hits) {
        // Line 3 gives the abbreviation, or names the language in words.
        EXPECT_TRUE(h.meaning.contains(QStringLiteral("сканд.")) || !h.meaning.contains(u'(')) << h.name.toStdString();
    }

    const NameDayTable table;
    if (table.rows().isEmpty()) {
        GTEST_SKIP() << "data/calendar holds no saints' days yet";
    }
    SearchRequest withDays = request(QStringLiteral("имя"));
    withDays.onlyWithNameDays = true;
    const QStringList days = namesOf(index.search(withDays, 1000));
    EXPECT_TRUE(days.contains(QStringLiteral("Анна")));
    for (const QString &name : days) {
        EXPECT_FALSE(table.daysOf(name).isEmpty()) << name.toStdString();
    }
    EXPECT_LT(days.size(), namesOf(index.search(request(QStringLiteral("имя")), 1000)).size());
}

TEST(FullTextSearch, snippetMarksTheMatchedWords)
{
    const SearchResults hits = builtInIndex().search(request(QStringLiteral("Нюра")));
    ASSERT_FALSE(hits.hits.isEmpty());
    EXPECT_TRUE(hits.snippet(0).contains(QStringLiteral("<b>Нюра</b>"))) << hits.snippet(0).toStdString();
    EXPECT_EQ(hits.snippet(0), hits.snippet(0));
    EXPECT_TRUE(hits.snippet(int(hits.hits.size())).isEmpty());
    SearchRequest filterOnly;
    filterOnly.gender = GenderFilter::Male;
    EXPECT_TRUE(builtInIndex().search(filterOnly).snippet(0).isEmpty()); // nothing to mark
}

TEST(FullTextSearch, inMemoryIndexAnswersAsTheStagedFile)
{
    const std::unique_ptr<FullTextIndex> memory = FullTextIndex::fromCatalogue(testing_support::builtInCatalogue());
    EXPECT_EQ(memory->size(), builtInIndex().size());
    EXPECT_EQ(memory->origins(), builtInIndex().origins());
    for (const QString &q : {QStringLiteral("Шура"), QStringLiteral("победы"), QStringLiteral("\"защитник людей\"")}) {
        EXPECT_EQ(namesOf(memory->search(request(q)), 10), namesOf(builtInIndex().search(request(q)), 10))
            << q.toStdString();
    }
}

TEST(FullTextSearch, missingOrDamagedIndexFileIsNoIndex)
{
    QTemporaryDir dir;
    EXPECT_EQ(FullTextIndex::open(dir.filePath(QStringLiteral("none.idx"))), nullptr);
    QFile damaged(dir.filePath(QStringLiteral("damaged.idx")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();
    EXPECT_EQ(FullTextIndex::open(damaged.fileName()), nullptr);
}

TEST(FullTextSearch, emptyOrBrokenQueries)
{
    const FullTextIndex &index = builtInIndex();
    EXPECT_TRUE(index.search({}).hits.isEmpty());
    EXPECT_TRUE(index.search(request(QStringLiteral("   "))).hits.isEmpty());
    EXPECT_TRUE(index.search(request(QStringLiteral("щщщщщщ"))).hits.isEmpty());
    // An unbalanced quote or a lone operator is no error.
    EXPECT_FALSE(index.search(request(QStringLiteral("\"защитник людей"))).hits.isEmpty());
    EXPECT_NO_THROW(index.search(request(QStringLiteral("- + \" ( ) *"))));
    // Ё and Е are one letter to the search.
    EXPECT_EQ(namesOf(index.search(request(QStringLiteral("Семен"))), 1), QStringList{QStringLiteral("Семён")});
}
