// Reading the help file's contents and index sitemaps.
#include "shell/Sitemap.h"

#include <QRegularExpression>

namespace shell {

namespace {

QString decodeEntities(QString text)
{
    static const QRegularExpression entity(QStringLiteral("&(#x[0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);"));
    QString out;
    qsizetype last = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        const QString name = m.captured(1);
        char32_t code = 0;
        if (name.startsWith(QLatin1String("#x"))) {
            code = name.mid(2).toUInt(nullptr, 16);
        } else if (name.startsWith(QLatin1Char('#'))) {
            code = name.mid(1).toUInt();
        } else if (name == QLatin1String("amp")) {
            code = '&';
        } else if (name == QLatin1String("lt")) {
            code = '<';
        } else if (name == QLatin1String("gt")) {
            code = '>';
        } else if (name == QLatin1String("quot")) {
            code = '"';
        } else if (name == QLatin1String("nbsp")) {
            code = 0xA0;
        }
        if (code > 0 && code <= 0x10FFFF) {
            out += QString::fromUcs4(&code, 1);
        } else {
            out += m.captured(0);
        }
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

QString attribute(const QString &attributes, const QString &name)
{
    static const QRegularExpression attr(QStringLiteral(R"re((\w+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"));
    for (auto it = attr.globalMatch(attributes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1).compare(name, Qt::CaseInsensitive) == 0) {
            for (int i = 2; i <= 4; ++i) {
                if (m.capturedStart(i) >= 0) {
                    return decodeEntities(m.captured(i));
                }
            }
        }
    }
    return {};
}

} // namespace

QList<SitemapEntry> parseSitemap(const QString &html)
{
    static const QRegularExpression tag(QStringLiteral(R"(<\s*(/?)\s*([A-Za-z]+)([^>]*)>)"));
    QList<SitemapEntry> root;
    // The lists being filled, innermost last. Only the innermost one grows, so
    // the pointers to the outer ones stay valid.
    QList<QList<SitemapEntry> *> open;
    bool inObject = false;
    SitemapEntry entry;

    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const bool closing = !m.captured(1).isEmpty();
        const QString name = m.captured(2).toLower();
        const QString attributes = m.captured(3);
        if (name == QLatin1String("ul")) {
            if (closing) {
                if (!open.isEmpty()) {
                    open.removeLast();
                }
            } else if (open.isEmpty()) {
                open.append(&root);
            } else if (!open.last()->isEmpty()) {
                open.append(&open.last()->last().children);
            }
        } else if (name == QLatin1String("object")) {
            if (!closing) {
                inObject = attribute(attributes, QStringLiteral("type"))
                               .compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0;
                entry = {};
            } else if (inObject) {
                inObject = false;
                if (!entry.name.isEmpty()) {
                    (open.isEmpty() ? root : *open.last()).append(entry);
                }
            }
        } else if (name == QLatin1String("param") && inObject) {
            const QString key = attribute(attributes, QStringLiteral("name")).toLower();
            const QString value = attribute(attributes, QStringLiteral("value"));
            // An index entry names its keyword once and may list several topics: the first one is taken.
            if (key == QLatin1String("name") && entry.name.isEmpty()) {
                entry.name = value;
            } else if (key == QLatin1String("local") && entry.local.isEmpty()) {
                entry.local = value;
            }
        }
    }
    return root;
}

} // namespace shell
