// Substitutes for the designed Windows font faces.
#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <qpa/qplatformfontdatabase.h>

namespace platform {

void registerFontSubstitutes()
{
    // Verdana is wide like DejaVu Sans; the MS sans faces have Arial's metrics.
    const QStringList wide = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
    const QStringList narrow = {QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                                QStringLiteral("DejaVu Sans")};
    const QList<std::pair<QString, QStringList>> faces = {
        {QStringLiteral("Verdana"), wide},
        {QStringLiteral("Tahoma"), wide},
        {QStringLiteral("MS Sans Serif"), narrow},
        {QStringLiteral("Microsoft Sans Serif"), narrow},
        {QStringLiteral("Palatino Linotype"),
         {QStringLiteral("TeX Gyre Pagella"), QStringLiteral("P052"), QStringLiteral("URW Palladio L"),
          QStringLiteral("DejaVu Serif")}},
        {QStringLiteral("Lucida Console"), {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")}},
    };
    // A face that is not installed is otherwise looked for on every font
    // request of a new style or script, and each time fontconfig sorts all
    // fonts for its fallbacks. As an alias of the installed family it is
    // matched at once, while every font keeps the face's name (and the
    // settings file the name it stores).
    const QStringList installed = QFontDatabase::families();
    for (const auto &[face, substitutes] : faces) {
        QFont::insertSubstitutions(face, substitutes);
        if (installed.contains(face, Qt::CaseInsensitive)) {
            continue;
        }
        for (const QString &s : substitutes) {
            if (installed.contains(s, Qt::CaseInsensitive)) {
                QPlatformFontDatabase::registerAliasToFontFamily(s, face);
                break;
            }
        }
    }
}

} // namespace platform
