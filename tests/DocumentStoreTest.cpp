// Tests of the document store.
#include "catalogue/DocumentStore.h"

#include "platform/Cp1251.h"
#include "platform/Error.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

using testing_support::cp;

TEST(DocumentStore, keyIsTheTextInCapitals)
{
    struct Case {
        QString text;
        QString key;
    };
    const Case cases[] = {
        {QStringLiteral("Абрам"), QStringLiteral("АБРАМ")},     {QStringLiteral("Фёкла"), QStringLiteral("ФЁКЛА")},
        {QStringLiteral("Женские"), QStringLiteral("ЖЕНСКИЕ")}, {QStringLiteral("А"), QStringLiteral("А")},
        {QStringLiteral("ab 1-"), QStringLiteral("AB 1-")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(catalogue::DocumentKey(cp(c.text)), cp(c.key)) << c.text.toStdString();
    }
}

TEST(DocumentStore, headerDocumentsAreSingleLinesOfExactBytes)
{
    EXPECT_EQ(catalogue::LoadDocument(cp(QStringLiteral("Женские"))), cp(QStringLiteral("Список женских имен")));
    EXPECT_EQ(catalogue::LoadDocument(cp(QStringLiteral("Мужские"))), cp(QStringLiteral("Список мужских имен")));
    EXPECT_EQ(catalogue::LoadDocument(cp(QStringLiteral("Женские"))).size(), 19);
    const QString letters = QStringLiteral("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЭЮЯ");
    for (QChar l : letters) {
        const QByteArray doc = catalogue::LoadDocument(cp(QString(l)));
        EXPECT_EQ(doc, cp(QStringLiteral("Имена на букву \"") + l + u'"'));
        EXPECT_EQ(doc.size(), 18);
    }
}

TEST(DocumentStore, missingDocumentFailsWithTheNodeTextUnchanged)
{
    struct Case {
        QString text;
    };
    const Case cases[] = {{QStringLiteral("Федор")}, {QStringLiteral("Ё")}, {QStringLiteral("нет такого")}};
    for (const Case &c : cases) {
        try {
            catalogue::LoadDocument(cp(c.text));
            ADD_FAILURE() << "no error for " << c.text.toStdString();
        } catch (const platform::Error &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Resource %1 not found").arg(c.text));
        }
    }
}

TEST(DocumentStore, lookupIgnoresLetterCaseButNotYo)
{
    EXPECT_EQ(catalogue::LoadDocument(cp(QStringLiteral("женские"))),
              catalogue::LoadDocument(cp(QStringLiteral("ЖЕНСКИЕ"))));
    EXPECT_FALSE(catalogue::HasDocument(cp(QStringLiteral("ФЕКЛА"))));
}
