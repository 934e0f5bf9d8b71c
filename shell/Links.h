// The program's outward addresses, in one place.
#pragma once

#include <QString>

namespace shell {

// The home page, without a trailing slash.
inline const QString HomePageAddress = QStringLiteral("https://vornel.example.org");
inline const QString SupportMailAddress = QStringLiteral("support@vornel.example.org");

// The articles page of the same site.
inline QString ArticlesPageAddress()
{
    return HomePageAddress + QStringLiteral("/articles/");
}

// The support mail link with the program's name as its subject.
inline QString SupportMailLink()
{
    return QStringLiteral("mailto:") + SupportMailAddress + QStringLiteral("?subject=Vornel");
}

// The licence text, named relative to the current folder.
inline const QString LicenseFile = QStringLiteral("license.txt");

} // namespace shell
