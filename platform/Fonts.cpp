// Substitutes for the designed Windows font faces.
#include "platform/Fonts.h"

#include <QFont>
#include <QStringList>

namespace platform {

void registerFontSubstitutes()
{
    // Verdana is wide like DejaVu Sans; the MS sans faces have Arial's metrics.
    const QStringList wide = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
    const QStringList narrow = {QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                                QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Verdana"), wide);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), wide);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), narrow);
    QFont::insertSubstitutions(QStringLiteral("Microsoft Sans Serif"), narrow);
    QFont::insertSubstitutions(QStringLiteral("Palatino Linotype"),
                               {QStringLiteral("TeX Gyre Pagella"), QStringLiteral("P052"),
                                QStringLiteral("URW Palladio L"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Lucida Console"),
                               {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
}

} // namespace platform
