// Windows-1251: decoding, encoding and the code page's case rules.
#include "platform/Cp1251.h"

#include "platform/Error.h"

#include <array>

namespace platform::cp1251 {
namespace {

// 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
constexpr std::array<char16_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// Upper/lower pairs among 0x80..0xBF.
constexpr std::array<std::pair<unsigned char, unsigned char>, 15> kPairs = {{{0x80, 0x90},
                                                                             {0x81, 0x83},
                                                                             {0x8A, 0x9A},
                                                                             {0x8C, 0x9C},
                                                                             {0x8D, 0x9D},
                                                                             {0x8E, 0x9E},
                                                                             {0x8F, 0x9F},
                                                                             {0xA1, 0xA2},
                                                                             {0xA3, 0xBC},
                                                                             {0xA5, 0xB4},
                                                                             {0xA8, 0xB8},
                                                                             {0xAA, 0xBA},
                                                                             {0xAF, 0xBF},
                                                                             {0xB2, 0xB3},
                                                                             {0xBD, 0xBE}}};

} // namespace

char16_t toUnicode(unsigned char byte)
{
    if (byte < 0x80) {
        return byte;
    }
    if (byte >= 0xC0) {
        return char16_t(0x0410 + (byte - 0xC0));
    }
    return kHigh[byte - 0x80];
}

int fromUnicode(char16_t ch)
{
    if (ch < 0x80) {
        return ch;
    }
    if (ch >= 0x0410 && ch <= 0x044F) {
        return 0xC0 + (ch - 0x0410);
    }
    if (ch == 0xFFFD) {
        return -1;
    }
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == ch) {
            return int(0x80 + i);
        }
    }
    return -1;
}

QString decode(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        out.append(QChar(toUnicode(static_cast<unsigned char>(c))));
    }
    return out;
}

QByteArray encode(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int b = fromUnicode(c.unicode());
        if (b < 0) {
            throw platform::Error(QStringLiteral("Символ %1 не поддерживается").arg(c));
        }
        out.append(char(b));
    }
    return out;
}

QByteArray encodeLossy(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int b = fromUnicode(c.unicode());
        out.append(b < 0 ? '?' : char(b));
    }
    return out;
}

unsigned char upper(unsigned char b)
{
    if ((b >= 'a' && b <= 'z') || b >= 0xE0) {
        return b - 0x20;
    }
    for (auto [u, l] : kPairs) {
        if (b == l) {
            return u;
        }
    }
    return b;
}

unsigned char lower(unsigned char b)
{
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDF)) {
        return b + 0x20;
    }
    for (auto [u, l] : kPairs) {
        if (b == u) {
            return l;
        }
    }
    return b;
}

QByteArray upper(QByteArrayView bytes)
{
    QByteArray out(bytes.data(), bytes.size());
    for (char &c : out) {
        c = char(upper(static_cast<unsigned char>(c)));
    }
    return out;
}

QByteArray lower(QByteArrayView bytes)
{
    QByteArray out(bytes.data(), bytes.size());
    for (char &c : out) {
        c = char(lower(static_cast<unsigned char>(c)));
    }
    return out;
}

bool isLetter(unsigned char b)
{
    return upper(b) != b || lower(b) != b;
}

} // namespace platform::cp1251
