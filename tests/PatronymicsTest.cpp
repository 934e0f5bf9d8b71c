// Tests of the patronymic module: every rule and every exception of usage.
#include "catalogue/Patronymics.h"

#include <gtest/gtest.h>

using catalogue::Patronymics;
using catalogue::PatronymicsOf;

namespace {

struct Case {
    const char *rule;
    const char16_t *name;
    const char16_t *son; // forms joined by ", "
    const char16_t *daughter;
};

void expectForms(const Case &c)
{
    const Patronymics p = PatronymicsOf(QStringView(c.name));
    EXPECT_EQ(catalogue::joinForms(p.son), QString::fromUtf16(c.son)) << c.rule;
    EXPECT_EQ(catalogue::joinForms(p.daughter), QString::fromUtf16(c.daughter)) << c.rule;
}

} // namespace

TEST(Patronymics, rulesOfGrammar)
{
    const Case cases[] = {
        {"hard consonant: -ович", u"Иван", u"Иванович", u"Ивановна"},
        {"velar consonant keeps -ович", u"Марк", u"Маркович", u"Марковна"},
        {"ё of the stem stays where the stress does", u"Семён", u"Семёнович", u"Семёновна"},
        {"foreign -ас keeps the whole name", u"Витаутас", u"Витаутасович", u"Витаутасовна"},
        {"hushing consonant: -евич", u"Жорж", u"Жоржевич", u"Жоржевна"},
        {"ц: -евич", u"Франц", u"Францевич", u"Францевна"},
        {"-ей: -еевич", u"Андрей", u"Андреевич", u"Андреевна"},
        {"-ай: -аевич", u"Николай", u"Николаевич", u"Николаевна"},
        {"-ь: -евич", u"Игорь", u"Игоревич", u"Игоревна"},
        {"Tatar -ль: -левич", u"Равиль", u"Равилевич", u"Равилевна"},
        {"-ий after one consonant: -ьевич", u"Юрий", u"Юрьевич", u"Юрьевна"},
        {"-лий: -льевич", u"Василий", u"Васильевич", u"Васильевна"},
        {"-нтий: -нтьевич", u"Терентий", u"Терентьевич", u"Терентьевна"},
        {"-ий after a cluster: -иевич", u"Дмитрий", u"Дмитриевич", u"Дмитриевна"},
        {"-ий after мп: -иевич", u"Евлампий", u"Евлампиевич", u"Евлампиевна"},
        {"-гий: -гиевич", u"Георгий", u"Георгиевич", u"Георгиевна"},
        {"-кий: -киевич", u"Акакий", u"Акакиевич", u"Акакиевна"},
        {"-ций: -циевич", u"Бонифаций", u"Бонифациевич", u"Бонифациевна"},
        {"church -ия as -ий", u"Захария", u"Захарьевич", u"Захарьевна"},
        {"unstressed -а: -ич, -ична", u"Никита", u"Никитич", u"Никитична"},
        {"double consonant before -а", u"Савва", u"Саввич", u"Саввична"},
        {"-о: -ович", u"Бруно", u"Брунович", u"Бруновна"},
        {"-и: -иевич", u"Али", u"Алиевич", u"Алиевна"},
        {"-ье: -ьевич", u"Арье", u"Арьевич", u"Арьевна"},
        {"double name: the last part takes the ending", u"Жан-Поль", u"Жан-Полевич", u"Жан-Полевна"},
        {"double name with an exception", u"Жан-Михаил", u"Жан-Михайлович", u"Жан-Михайловна"},
    };
    for (const Case &c : cases) {
        expectForms(c);
        EXPECT_FALSE(catalogue::hasPatronymicException(QStringView(c.name))) << c.rule;
    }
}

TEST(Patronymics, exceptionsOfUsage)
{
    const Case cases[] = {
        {"fleeting vowel", u"Лев", u"Львович", u"Львовна"},
        {"fleeting vowel", u"Павел", u"Павлович", u"Павловна"},
        {"ё and the shifted stress", u"Пётр", u"Петрович", u"Петровна"},
        {"folk form", u"Михаил", u"Михайлович", u"Михайловна"},
        {"folk form", u"Яков", u"Яковлевич", u"Яковлевна"},
        {"two forms, the folk one usual", u"Гавриил", u"Гаврилович, Гавриилович", u"Гавриловна, Гаврииловна"},
        {"two forms, the church one usual", u"Даниил", u"Даниилович, Данилович", u"Данииловна, Даниловна"},
        {"stressed -я: -инична", u"Илья", u"Ильич", u"Ильинична"},
        {"stressed -а: -инична", u"Кузьма", u"Кузьмич", u"Кузьминична"},
        {"stressed -а: -инична", u"Лука", u"Лукич", u"Лукинична"},
        {"stressed -а: -инична", u"Фома", u"Фомич", u"Фоминична"},
        {"-ила as a stem", u"Вавила", u"Вавилович", u"Вавиловна"},
        {"two forms of -има", u"Зосима", u"Зосимович, Зосимич", u"Зосимовна, Зосимична"},
        {"Turkic -а keeps its vowel", u"Мустафа", u"Мустафаевич", u"Мустафаевна"},
        {"Tatar soft л", u"Наил", u"Наилевич", u"Наилевна"},
        {"Georgian -эль", u"Тариэль", u"Тариэлович", u"Тариэловна"},
        {"two forms of -иль", u"Эмиль", u"Эмильевич, Эмилевич", u"Эмильевна, Эмилевна"},
    };
    for (const Case &c : cases) {
        expectForms(c);
        EXPECT_TRUE(catalogue::hasPatronymicException(QStringView(c.name))) << c.rule;
    }
}

TEST(Patronymics, letterCaseAndBlanksOfTheTypedName)
{
    const Case cases[] = {
        {"small letters", u"илья", u"Ильич", u"Ильинична"},
        {"capitals", u"ПЁТР", u"Петрович", u"Петровна"},
        {"blanks around", u"  Иван ", u"Иванович", u"Ивановна"},
        {"double name in small letters", u"жан-поль", u"Жан-Полевич", u"Жан-Полевна"},
    };
    for (const Case &c : cases) {
        expectForms(c);
    }
    EXPECT_EQ(catalogue::normalizeName(u"  жАН-поль "), QStringLiteral("Жан-Поль"));
}

TEST(Patronymics, textsThatAreNoNameGiveNothing)
{
    const char16_t *texts[] = {u"",      u"   ",   u"И",         u"Ivan",  u"Иван2", u"Иван Петров",
                               u"-Иван", u"Иван-", u"Жан--Поль", u"Жан-П", u"Ива.н"};
    for (const char16_t *t : texts) {
        EXPECT_TRUE(PatronymicsOf(QStringView(t)).isEmpty()) << QString::fromUtf16(t).toStdString();
    }
}
