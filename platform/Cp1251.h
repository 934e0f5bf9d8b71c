// Windows-1251: decoding, encoding and the code page's case rules.
#pragma once

#include <QByteArray>
#include <QString>

// Windows-1251: every stored text of the program is kept in this code page.
namespace platform::cp1251 {

// Unicode code point of a Windows-1251 byte; 0xFFFD for the one unassigned byte (0x98).
char16_t toUnicode(unsigned char byte);
// Windows-1251 byte of a code point, or -1 when the code page lacks it.
int fromUnicode(char16_t ch);

QString decode(QByteArrayView bytes);
// Throws platform::Error for a character the code page lacks.
QByteArray encode(QStringView text);
// Like encode, but a character the code page lacks becomes '?'.
QByteArray encodeLossy(QStringView text);

// Case rules of the code page: Latin A-Z, Cyrillic А-Я, Ё, and the other
// pairs the code page holds (Ў, Ї, Є, Ђ ...).
unsigned char upper(unsigned char byte);
unsigned char lower(unsigned char byte);
QByteArray upper(QByteArrayView bytes);
QByteArray lower(QByteArrayView bytes);
bool isLetter(unsigned char byte);

} // namespace platform::cp1251
