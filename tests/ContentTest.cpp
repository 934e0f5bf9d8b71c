// Keeps the name documents sound as they grow: complete both ways, laid out
// as the reader expects, within size, and free of sentences shared between
// two documents.
#include "catalogue/Catalogue.h"
#include "catalogue/DocumentData.h"
#include "catalogue/DocumentStore.h"
#include "platform/Cp1251.h"
#include "tests/TestSupport.h"

#include <QList>
#include <gtest/gtest.h>
#include <map>
#include <set>

using catalogue::Catalogue;
using catalogue::CatalogueNode;
using testing_support::cp;

namespace {

const Catalogue &theCatalogue()
{
    return testing_support::builtInCatalogue();
}

std::vector<const CatalogueNode *> names()
{
    std::vector<const CatalogueNode *> out;
    for (const CatalogueNode *n = theCatalogue().FirstNode(); n; n = theCatalogue().NextNode(n)) {
        if (!Catalogue::HasChildren(n)) {
            out.push_back(n);
        }
    }
    return out;
}

QList<QByteArray> lines(const QByteArray &doc)
{
    return doc.split('\n');
}

std::string name(const CatalogueNode *n)
{
    return n->displayText().toStdString();
}

// Sentences of a text as lists of lower-case words.
std::vector<QByteArray> longSentences(const QByteArray &doc, int minWords)
{
    std::vector<QByteArray> out;
    QByteArray words;
    int count = 0;
    QByteArray word;
    auto endWord = [&] {
        if (!word.isEmpty()) {
            words += word + ' ';
            ++count;
            word.clear();
        }
    };
    auto endSentence = [&] {
        endWord();
        if (count >= minWords) {
            out.push_back(words);
        }
        words.clear();
        count = 0;
    };
    for (char ch : doc) {
        const auto b = static_cast<unsigned char>(ch);
        if (platform::cp1251::isLetter(b) || (b >= '0' && b <= '9')) {
            word += char(platform::cp1251::lower(b));
        } else if (b == '.' || b == '!' || b == '?' || b == 0x85 || b == '\n') {
            endSentence();
        } else {
            endWord();
        }
    }
    endSentence();
    return out;
}

} // namespace

TEST(Content, storeIsCompleteBothWays)
{
    std::set<QByteArray> keys;
    for (const CatalogueNode *n = theCatalogue().FirstNode(); n; n = theCatalogue().NextNode(n)) {
        keys.insert(catalogue::DocumentKey(n->text()));
        EXPECT_TRUE(catalogue::HasDocument(catalogue::DocumentKey(n->text()))) << name(n);
    }
    EXPECT_EQ(keys.size(), 929u);
    EXPECT_EQ(catalogue::data::kDocumentCount, 929);
    for (int i = 0; i < catalogue::data::kDocumentCount; ++i) {
        const QByteArray key(catalogue::data::kDocuments[i].key, catalogue::data::kDocuments[i].keySize);
        EXPECT_TRUE(keys.count(key)) << "document without a node: " << platform::cp1251::decode(key).toStdString();
    }
}

TEST(Content, documentsAreLaidOutAsTheReaderExpects)
{
    const std::set<QString> trailingBlank = {QStringLiteral("Ариадна"), QStringLiteral("Арина"),
                                             QStringLiteral("Данута"), QStringLiteral("Илзе"),
                                             QStringLiteral("Лариса")};
    for (const CatalogueNode *n : names()) {
        const QByteArray doc = catalogue::LoadDocument(n->text());
        ASSERT_FALSE(doc.endsWith('\n')) << name(n);
        EXPECT_EQ(doc.count('\r'), doc.count('\n')) << name(n) << ": lone CR or LF";
        EXPECT_EQ(doc.count("\r\n"), doc.count('\n')) << name(n);
        EXPECT_FALSE(doc.contains('\x98')) << name(n);
        const QList<QByteArray> ls = lines(QByteArray(doc).replace("\r\n", "\n"));
        ASSERT_GE(ls.size(), 6) << name(n);
        EXPECT_TRUE(ls[0].startsWith(n->text())) << name(n);
        const bool female = n->parent()->parent()->text() == cp(QStringLiteral("Женские"));
        QString gender = female ? QStringLiteral("Женское") : QStringLiteral("Мужское");
        if (trailingBlank.count(n->displayText())) {
            gender += u' ';
        }
        EXPECT_EQ(ls[1], cp(gender)) << name(n);
        EXPECT_TRUE(ls[2].isEmpty() || ls[2].startsWith('"') || ls[2].endsWith('.')) << name(n);
        EXPECT_TRUE(ls[3].isEmpty() && ls[4].isEmpty()) << name(n);
        EXPECT_FALSE(ls[5].isEmpty()) << name(n);
        for (qsizetype i = 5; i < ls.size(); ++i) {
            EXPECT_LE(ls[i].size(), 625) << name(n) << " line " << i + 1;
            if (ls[i].isEmpty()) {
                EXPECT_TRUE(i + 1 < ls.size() && !ls[i + 1].isEmpty()) << name(n) << " line " << i + 1;
            }
        }
    }
}

TEST(Content, namedVariantsAndGenderLinesStandAsStored)
{
    struct Case {
        QString name;
        QString firstLine; // empty: just the name
        QString secondLine;
    };
    const Case cases[] = {
        {QStringLiteral("Амелия"), QStringLiteral("Амелия (Амалия)"), QStringLiteral("Женское")},
        {QStringLiteral("Климентина"), QStringLiteral("Климентина, Клементина"), QStringLiteral("Женское")},
        {QStringLiteral("Лариса"), {}, QStringLiteral("Женское ")},
        {QStringLiteral("Фёкла"), {}, QStringLiteral("Женское")},
        {QStringLiteral("Пётр"), {}, QStringLiteral("Мужское")},
    };
    for (const Case &c : cases) {
        const QList<QByteArray> ls = lines(catalogue::LoadDocument(cp(c.name)).replace("\r\n", "\n"));
        if (!c.firstLine.isEmpty()) {
            EXPECT_EQ(ls[0], cp(c.firstLine));
        } else {
            EXPECT_TRUE(ls[0].startsWith(cp(c.name))) << c.name.toStdString();
        }
        EXPECT_EQ(ls[1], cp(c.secondLine)) << c.name.toStdString();
    }
    EXPECT_FALSE(catalogue::HasDocument(cp(QStringLiteral("ФЕКЛА"))));
}

TEST(Content, sizesStayWithinLimits)
{
    qint64 total = 0;
    int count = 0;
    for (const CatalogueNode *n : names()) {
        const qsizetype size = catalogue::LoadDocument(n->text()).size();
        EXPECT_GE(size, 400) << name(n);
        EXPECT_LE(size, 5730) << name(n);
        total += size;
        ++count;
    }
    ASSERT_EQ(count, 900);
    EXPECT_GE(total / count, 1400);
}

TEST(Content, noLongSentenceStandsInTwoDocuments)
{
    std::map<QByteArray, const CatalogueNode *> seen;
    for (const CatalogueNode *n : names()) {
        std::set<QByteArray> own;
        for (const QByteArray &s : longSentences(catalogue::LoadDocument(n->text()), 10)) {
            if (!own.insert(s).second) {
                continue;
            }
            auto [it, fresh] = seen.emplace(s, n);
            EXPECT_TRUE(fresh) << name(n) << " and " << name(it->second)
                               << " share: " << platform::cp1251::decode(s).toStdString();
        }
    }
}

TEST(Content, sentenceSplitterFindsSharedSentences)
{
    // The splitter itself, on a small fixture: case and punctuation do not hide a repeat.
    const QByteArray a = cp(QStringLiteral("Один два три четыре пять шесть семь восемь девять десять. Коротко."));
    const QByteArray b = cp(QStringLiteral("ОДИН, два три четыре пять шесть семь восемь девять десять!"));
    const auto sa = longSentences(a, 10);
    const auto sb = longSentences(b, 10);
    ASSERT_EQ(sa.size(), 1u);
    ASSERT_EQ(sb.size(), 1u);
    EXPECT_EQ(sa[0], sb[0]);
    EXPECT_TRUE(longSentences(cp(QStringLiteral("Девять слов только здесь и больше ничего нет тут.")), 10).empty());
}
