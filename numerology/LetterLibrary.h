// letters.dll: the bundle of letter texts.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <optional>

namespace numerology {

// The 33 letter texts of a bundle, keyed by the Windows-1251 code of the upper-case letter.
using LetterTexts = QHash<unsigned char, QByteArray>;

// Reads a Qt binary resource bundle (rcc --binary) that must hold, at its top
// level, one text per letter of the alphabet, each named by its letter. Every
// offset and size is checked against the bytes, so a damaged bundle gives
// nothing instead of reading outside them. Texts may be stored plain or
// zlib-compressed and must be Windows-1251 text (no NUL, no unassigned byte).
std::optional<LetterTexts> readLetterBundle(QByteArrayView bundle);

// The letter texts of letters.dll. The bundle is data only; nothing in it is executed.
class LetterLibrary {
public:
    static constexpr const char *kFileName = "letters.dll";
    // Far above the real bundle; a larger file is not read at all.
    static constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

    // Looks for the bundle in programDir first, then in the current directory,
    // then in the installed data folder.
    explicit LetterLibrary(QString programDir);

    // Reads and checks the bundle unless that is done already; false when it
    // is missing or damaged. Once loaded it stays so for the object's life.
    bool load();
    bool isLoaded() const { return m_texts.has_value(); }

    // The text of one upper-case letter (Windows-1251). Throws platform::Error
    // "Resource <letter> not found" when the bundle is not loaded or lacks it.
    QByteArray text(unsigned char letter) const;

private:
    QString m_programDir;
    std::optional<LetterTexts> m_texts;
};

} // namespace numerology
