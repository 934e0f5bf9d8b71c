// The documents' ИМЕНИНЫ blocks against the church calendar, their one source.
#include "explore/DocumentFields.h"
#include "explore/NameDays.h"
#include "tests/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <gtest/gtest.h>

using namespace explore;

namespace {

QString daysText(const QList<DayOfYear> &days, int more)
{
    QStringList out;
    for (const DayOfYear &d : days) {
        out << dayOfYearText(d);
    }
    if (more > 0) {
        out << moreNameDaysLine(more);
    }
    return out.join(QStringLiteral(", "));
}

} // namespace

TEST(NameDayDocuments, everyBlockEqualsTheCalendarAndEndsTheDocument)
{
    const NameDayTable table;
    const QDir folder(QStringLiteral(VORNEL_DOCUMENTS_SOURCE));
    const QStringList files = folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 900);
    int withDays = 0;
    for (const QString &file : files) {
        const QString name = QFileInfo(file).completeBaseName();
        QFile in(folder.filePath(file));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const DocumentFields f = parseDocument(QString::fromUtf8(in.readAll()));
        const DocumentNameDays want = documentNameDays(table, name);
        withDays += want.shown.isEmpty() ? 0 : 1;
        EXPECT_EQ(daysText(f.nameDays, f.nameDaysMore), daysText(want.shown, want.more))
            << file.toStdString() << ": run scripts/namedays.py after changing data/calendar";
        EXPECT_FALSE(f.textAfterNameDays) << file.toStdString() << ": the ИМЕНИНЫ block ends the document";
    }
    std::printf("documents with name days: %d of %lld\n", withDays, static_cast<long long>(files.size()));
}

TEST(NameDayDocuments, longListsGiveTheirPrincipalDaysAndSayHowManyMore)
{
    QList<NameDay> rows;
    // 35 old-style days from 1 January: 14 January to 17 February new style; four principal.
    for (int i = 0; i < 35; ++i) {
        const DayOfYear julian{1 + i / 31, 1 + i % 31};
        rows << NameDay{QStringLiteral("Иван"),       false, julian, QStringLiteral("мч. Иоанн"),
                        i == 3 || i == 20 || i == 33, 0};
    }
    rows << NameDay{QStringLiteral("Иван"), false, {1, 5}, QStringLiteral("прп. Иоанн"), true, 0}; // the same day twice
    rows << NameDay{QStringLiteral("Ян"), false, {2, 29}, QStringLiteral("мч. Иоанн"), false, 1};
    const NameDayTable table(rows);
    const DocumentNameDays ivan = documentNameDays(table, QStringLiteral("Иван"));
    EXPECT_EQ(ivan.shown, (QList<DayOfYear>{{1, 17}, {1, 18}, {2, 3}, {2, 16}}));
    EXPECT_EQ(ivan.more, 31);
    const DocumentNameDays jan = documentNameDays(table, QStringLiteral("Ян"));
    EXPECT_EQ(jan.shown, (QList<DayOfYear>{{3, 13}}));
    EXPECT_EQ(jan.more, 0);
    EXPECT_TRUE(documentNameDays(table, QStringLiteral("Аврора")).shown.isEmpty());
    EXPECT_EQ(moreNameDaysLine(32), QStringLiteral("Ещё 32 даты — в окне «Календарь именин»."));
    EXPECT_EQ(moreNameDaysLine(21), QStringLiteral("Ещё 21 дата — в окне «Календарь именин»."));
    EXPECT_EQ(moreNameDaysLine(12), QStringLiteral("Ещё 12 дат — в окне «Календарь именин»."));
}

TEST(NameDayDocuments, readerTakesTheClosingLineAndSeesProseAfterTheBlock)
{
    const QString head =
        QStringLiteral("Иван\nМужское\n\"Бог милует\" (др.-евр.)\n\n\nТекст.\n\nИМЕНИНЫ:\n20 января\n");
    const DocumentFields closed = parseDocument(head + moreNameDaysLine(42));
    EXPECT_EQ(closed.nameDays, (QList<DayOfYear>{{1, 20}}));
    EXPECT_EQ(closed.nameDaysMore, 42);
    EXPECT_FALSE(closed.textAfterNameDays);
    const DocumentFields after = parseDocument(head + QStringLiteral("\nПосле именин."));
    EXPECT_TRUE(after.textAfterNameDays);
    EXPECT_EQ(after.nameDaysMore, 0);
    // A closing line that miscounts its word, or a date after it, is no list.
    EXPECT_THROW(parseDocument(head + QStringLiteral("Ещё 42 дат — в окне «Календарь именин».")), DocumentError);
    EXPECT_THROW(parseDocument(head + moreNameDaysLine(42) + QStringLiteral("\n7 июля")), DocumentError);
}
