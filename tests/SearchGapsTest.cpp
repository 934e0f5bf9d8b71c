// Tests of the search in all documents: patronymics, every match counted,
// origins for every name, spelling corrections and the weight of the meaning.
#include "explore/FullTextIndex.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>
#include <cstdlib>

using namespace vornel::explore;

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
        {QStringLiteral("Ильинична"), QStringLiteral("Илья")},
        {QStringLiteral("Ильич"), QStringLiteral("Илья")},
        {QStringLiteral("Петровна"), QStringLiteral("Пётр")},
        {QStringLiteral("Михайлович"), QStringLiteral("Михаил")},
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
    const DocumentFields f = parseDocument(
        QStringLiteral("Илья\nМужское\n\"бог\" (др.-евр.)\n\n\nТекст.\n\nОТЧЕСТВА:\nИльич\nИльинична\n\nИМЕНИНЫ:\n1 января"));
    EXPECT_TRUE(f.hasPatronymics);
    EXPECT_EQ(f.sonPatronymics, QStringLiteral("Ильич"));
    EXPECT_EQ(f.daughterPatronymics, QStringLiteral("Ильинична"));
    EXPECT_EQ(f.paragraphs, QStringList{QStringLiteral("Текст.")});
    EXPECT_EQ(f.nameDays.size(), 1);
    EXPECT_THROW(parseDocument(QStringLiteral("Илья\nМужское\n\n\n\nТекст.\n\nОТЧЕСТВА:\nИльич")), DocumentError);
}
