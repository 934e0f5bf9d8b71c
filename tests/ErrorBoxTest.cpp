// Tests of the standard error box.
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Guard.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(ErrorBox, fullStopAddedOnlyAfterCharactersAboveTheFullStop)
{
    struct Case {
        QString message;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("Resource Анна not found"), QStringLiteral("Resource Анна not found.")},
        {QStringLiteral("Готово."), QStringLiteral("Готово.")},
        {QStringLiteral("Ошибка!"), QStringLiteral("Ошибка!")}, // '!' is below '.'
        {QStringLiteral("Ошибка,"), QStringLiteral("Ошибка,")}, // ',' is below '.'
        {QStringLiteral("Путь /"), QStringLiteral("Путь /.")},  // '/' is above '.'
        {QStringLiteral("Что?"), QStringLiteral("Что?.")},
        {QString(), QString()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(platform::errorBoxText(c.message), c.shown) << c.message.toStdString();
    }
}

TEST(ErrorBox, guardShowsTheErrorWithTitleAndIconAndGoesOn)
{
    testing_support::MessageRecorder rec;
    platform::setApplicationTitle(QStringLiteral("Vornel"));
    bool after = false;
    platform::guarded([] { throw platform::Error(QStringLiteral("Resource Икс not found")); });
    platform::guarded([] { throw std::runtime_error("boom"); });
    platform::guarded([&] { after = true; });
    ASSERT_EQ(rec.messages().size(), 2);
    EXPECT_EQ(rec.messages()[0].text, QStringLiteral("Resource Икс not found."));
    EXPECT_EQ(rec.messages()[0].caption, QStringLiteral("Vornel"));
    EXPECT_EQ(rec.messages()[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(rec.messages()[1].text, QStringLiteral("boom."));
    EXPECT_TRUE(after);
}
