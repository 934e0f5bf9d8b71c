// Origins: the abbreviation table and the languages named in words.
#include "explore/Origins.h"

#include <QHash>
#include <QRegularExpression>

namespace explore {
namespace {

struct Language {
    const char16_t *abbreviation;
    const char16_t *title;
    // Stems of the adjectives that name it, each at the start of a word.
    std::initializer_list<const char16_t *> stems;
};

const Language kLanguages[] = {
    {u"греч.", u"греческое", {u"греческ", u"древнегреческ", u"эллинск"}},
    {u"лат.", u"латинское", {u"латинск", u"римск"}},
    {u"др.-евр.", u"древнееврейское", {u"древнееврейск", u"еврейск", u"ивритск"}},
    {u"евр.", u"еврейское", {}},
    {u"арам.", u"арамейское", {u"арамейск"}},
    {u"др.-герм.", u"древнегерманское", {u"германск", u"древнегерманск", u"готск"}},
    {u"нем.", u"немецкое", {u"немецк"}},
    {u"араб.", u"арабское", {u"арабск"}},
    {u"перс.", u"персидское", {u"персидск", u"иранск"}},
    {u"тюрк.", u"тюркское", {u"тюркск"}},
    {u"тат.", u"татарское", {u"татарск"}},
    {u"казах.", u"казахское", {u"казахск"}},
    {u"кирг.", u"киргизское", {u"киргизск"}},
    {u"башк.", u"башкирское", {u"башкирск"}},
    {u"узб.", u"узбекское", {u"узбекск"}},
    {u"азерб.", u"азербайджанское", {u"азербайджанск"}},
    {u"монг.", u"монгольское", {u"монгольск"}},
    {u"слав.", u"славянское", {u"славянск"}},
    {u"ст.-слав.", u"старославянское", {u"старославянск", u"церковнославянск"}},
    {u"др.-рус.", u"древнерусское", {u"древнерусск"}},
    {u"укр.", u"украинское", {u"украинск"}},
    {u"польск.", u"польское", {u"польск"}},
    {u"чеш.", u"чешское", {u"чешск"}},
    {u"болг.", u"болгарское", {u"болгарск"}},
    {u"серб.", u"сербское", {u"сербск"}},
    {u"сканд.", u"скандинавское", {u"скандинавск", u"шведск", u"норвежск", u"датск", u"исландск"}},
    {u"др.-сканд.", u"древнескандинавское", {u"древнескандинавск"}},
    {u"др.-англ.", u"древнеанглийское", {u"древнеанглийск", u"англосаксонск"}},
    {u"англ.", u"английское", {u"английск"}},
    {u"кельт.", u"кельтское", {u"кельтск", u"гэльск", u"бретонск"}},
    {u"ирл.", u"ирландское", {u"ирландск"}},
    {u"шотл.", u"шотландское", {u"шотландск"}},
    {u"валл.", u"валлийское", {u"валлийск"}},
    {u"франц.", u"французское", {u"французск", u"старофранцузск"}},
    {u"итал.", u"итальянское", {u"итальянск"}},
    {u"исп.", u"испанское", {u"испанск"}},
    {u"баск.", u"баскское", {u"баскск"}},
    {u"литов.", u"литовское", {u"литовск"}},
    {u"латыш.", u"латышское", {u"латышск"}},
    {u"фин.", u"финское", {u"финск", u"финно-угорск", u"карельск"}},
    {u"эст.", u"эстонское", {u"эстонск"}},
    {u"венг.", u"венгерское", {u"венгерск"}},
    {u"груз.", u"грузинское", {u"грузинск"}},
    {u"арм.", u"армянское", {u"армянск"}},
    {u"осет.", u"осетинское", {u"осетинск", u"аланск"}},
    {u"кабард.", u"кабардинское", {u"кабардинск"}},
    {u"чечен.", u"чеченское", {u"чеченск"}},
    {u"адыг.", u"адыгское", {u"адыгск", u"черкесск"}},
    {u"якут.", u"якутское", {u"якутск"}},
    {u"бурят.", u"бурятское", {u"бурятск"}},
    {u"калм.", u"калмыцкое", {u"калмыцк"}},
    {u"санскр.", u"санскритское", {u"санскрит"}},
    {u"егип.", u"египетское", {u"египетск", u"коптск"}},
    {u"аккад.", u"аккадское", {u"аккадск"}},
    {u"финик.", u"финикийское", {u"финикийск"}},
    {u"сов.", u"советское", {u"советск"}},
};

// The stems with their abbreviation, the longest first, so "древнееврейск"
// is tried before "еврейск".
const QList<std::pair<QString, QString>> &stemTable()
{
    static const QList<std::pair<QString, QString>> table = [] {
        QList<std::pair<QString, QString>> t;
        for (const Language &l : kLanguages) {
            for (const char16_t *s : l.stems) {
                t.append({QString::fromUtf16(s), QString::fromUtf16(l.abbreviation)});
            }
        }
        std::stable_sort(t.begin(), t.end(),
                         [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
        return t;
    }();
    return table;
}

bool isLetter(QChar c)
{
    return c.isLetter();
}

// The languages a text names in words, in the order it names them.
QStringList languagesNamed(const QString &text)
{
    const QString lower = text.toLower();
    QList<std::pair<qsizetype, QString>> found;
    QList<std::pair<qsizetype, qsizetype>> taken; // stretches a longer stem covers
    for (const auto &[stem, abbreviation] : stemTable()) {
        for (qsizetype at = lower.indexOf(stem); at >= 0; at = lower.indexOf(stem, at + 1)) {
            if (at > 0 && isLetter(lower[at - 1])) {
                continue;
            }
            const bool covered =
                std::any_of(taken.begin(), taken.end(), [at](const auto &t) { return at >= t.first && at < t.second; });
            if (covered) {
                continue;
            }
            taken.append({at, at + stem.size()});
            found.append({at, abbreviation});
        }
    }
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList out;
    for (const auto &f : found) {
        if (!out.contains(f.second)) {
            out << f.second;
        }
    }
    return out;
}

// Abbreviations such as "греч." or "др.-евр." in any parentheses of line 3.
QStringList abbreviationsIn(const QString &meaning)
{
    static const QRegularExpression parens(QStringLiteral("\\(([^()]*)\\)"));
    QStringList origins;
    for (auto it = parens.globalMatch(meaning); it.hasNext();) {
        for (const QString &part : it.next().captured(1).split(u',')) {
            const QString t = part.trimmed();
            if (!t.isEmpty() && t.endsWith(u'.') && t.size() <= 12 && !t.contains(u' ') && !origins.contains(t)) {
                origins << t;
            }
        }
    }
    return origins;
}

// The first two sentences of the body: where a document without a line 3
// says where its name comes from.
QString opening(const QStringList &paragraphs)
{
    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?…])\\s+"));
    const QStringList sentences = paragraphs.value(0).split(sentenceEnd, Qt::SkipEmptyParts);
    return sentences.mid(0, 2).join(u' ');
}

} // namespace

QString originTitle(const QString &abbreviation)
{
    static const QHash<QString, QString> titles = [] {
        QHash<QString, QString> t;
        for (const Language &l : kLanguages) {
            t.insert(QString::fromUtf16(l.abbreviation), QString::fromUtf16(l.title));
        }
        t.insert(kUnknownOrigin, QStringLiteral("неизвестно"));
        return t;
    }();
    return titles.value(abbreviation, abbreviation);
}

QStringList knownOrigins()
{
    QStringList out;
    for (const Language &l : kLanguages) {
        out << QString::fromUtf16(l.abbreviation);
    }
    return out;
}

QStringList originsOfDocument(const QString &meaning, const QStringList &paragraphs)
{
    QStringList origins = abbreviationsIn(meaning);
    if (origins.isEmpty()) {
        origins = languagesNamed(meaning);
    }
    if (origins.isEmpty()) {
        origins = languagesNamed(opening(paragraphs));
    }
    return origins;
}

} // namespace explore
