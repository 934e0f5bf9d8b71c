// Tests of the Windows-1251 code page.
#include "platform/Cp1251.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

TEST(Cp1251, roundTripsEveryAssignedByte)
{
    for (int b = 0; b < 256; ++b) {
        if (b == 0x98) {
            continue; // unassigned in the code page
        }
        const QByteArray one(1, char(b));
        EXPECT_EQ(platform::cp1251::encode(platform::cp1251::decode(one)), one) << b;
    }
}

TEST(Cp1251, decodesRussianLettersAndSigns)
{
    EXPECT_EQ(platform::cp1251::decode(QByteArray("\xC0\xED\xED\xE0")), QStringLiteral("Анна"));
    EXPECT_EQ(platform::cp1251::decode(QByteArray("\xA8\xB8\xB9\xAB\xBB")), QStringLiteral("Ёё№«»"));
}

TEST(Cp1251, encodeRejectsCharactersOutsideTheCodePage)
{
    EXPECT_THROW(platform::cp1251::encode(u"ē"), platform::Error);
    EXPECT_EQ(platform::cp1251::encodeLossy(u"aēb"), QByteArray("a?b"));
}

TEST(Cp1251, caseRulesOfTheCodePage)
{
    struct Case {
        const char16_t *lower;
        const char16_t *upper;
    };
    const Case cases[] = {
        {u"анна", u"АННА"},       {u"фёкла", u"ФЁКЛА"}, {u"ёжик", u"ЁЖИК"},
        {u"abc xyz", u"ABC XYZ"}, {u"їєіў", u"ЇЄІЎ"},   {u"123 -.", u"123 -."},
    };
    for (const Case &c : cases) {
        const QByteArray lo = platform::cp1251::encode(c.lower);
        const QByteArray up = platform::cp1251::encode(c.upper);
        EXPECT_EQ(platform::cp1251::upper(lo), up);
        EXPECT_EQ(platform::cp1251::lower(up), lo);
    }
}

TEST(Cp1251, lettersAreTold)
{
    EXPECT_TRUE(platform::cp1251::isLetter(0xB8)); // ё
    EXPECT_TRUE(platform::cp1251::isLetter(0xC0)); // А
    EXPECT_TRUE(platform::cp1251::isLetter('z'));
    EXPECT_FALSE(platform::cp1251::isLetter(0xB9)); // №
    EXPECT_FALSE(platform::cp1251::isLetter('1'));
}
