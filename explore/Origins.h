// The languages names come from: the abbreviations of line 3, their reader's
// names, and the origin of a document whose line 3 is a sentence.
#pragma once

#include <QString>
#include <QStringList>

namespace explore {

// The index term of a name whose origin neither line 3 nor the document tells.
inline const QString kUnknownOrigin = QStringLiteral("?");

// A reader's name for an abbreviation ("др.-англ." -> "древнеанглийское",
// kUnknownOrigin -> "неизвестно"); the abbreviation itself when there is none.
QString originTitle(const QString &abbreviation);

// Every abbreviation the program can name, in no particular order.
QStringList knownOrigins();

// The origins of a document: the abbreviations in line 3's parentheses, else
// the languages line 3 names in words ("Скандинавское имя", "от персидского"),
// else those the opening sentences of the body name. Empty when none does.
QStringList originsOfDocument(const QString &meaning, const QStringList &paragraphs);

} // namespace explore
