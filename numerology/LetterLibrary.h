// letters.dll: the bundle of letter texts.
#pragma once

#include <QByteArray>
#include <QString>

namespace vornel {

// The letter texts of letters.dll: a Qt binary resource bundle with one
// Windows-1251 text per upper-case Russian letter, each named by its letter.
// The bundle is data only; nothing in it is executed.
class LetterLibrary {
public:
    static constexpr const char *kFileName = "letters.dll";

    // Looks for the bundle in programDir first, then in the current directory.
    explicit LetterLibrary(QString programDir);
    ~LetterLibrary();
    LetterLibrary(const LetterLibrary &) = delete;
    LetterLibrary &operator=(const LetterLibrary &) = delete;

    // Registers the bundle unless it already is; false when it is missing or
    // damaged. Once registered it stays so for the object's life.
    bool load();
    bool isLoaded() const { return !m_file.isEmpty(); }

    // The text of one upper-case letter (Windows-1251). The bundle must be
    // loaded; a letter it lacks throws vornel::Error "Resource <letter> not found".
    QByteArray text(unsigned char letter) const;

private:
    QString m_programDir;
    QString m_file;
    QString m_root;
};

} // namespace vornel
