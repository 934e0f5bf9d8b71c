// The entry points the fuzzers and the corpus replay in the test suite share.
#include "fuzz/Targets.h"

#include "numerology/LetterLibrary.h"
#include "numerology/Numerology.h"
#include "platform/Cp1251.h"
#include "platform/Profile.h"
#include "settings/SettingsFile.h"
#include "shell/ChmFile.h"
#include "shell/Sitemap.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace fuzzing {

namespace {

void require(bool rule, const char *what)
{
    if (!rule) {
        std::fprintf(stderr, "fuzz target: broken rule: %s\n", what);
        std::abort();
    }
}

// The keys the program reads, with their kinds, so every reader runs.
struct Key {
    const char *section;
    const char *key;
};
constexpr Key kKeys[] = {
    {"Check", "Checked1"}, {"Img", "Style"}, {"Font", "Name"}, {"Vornel", "Name"},
    {"Me", "Width"},       {"ME", "ws"},     {"TV", "Width"},  {"Tool", "Btn25"},
};

} // namespace

bool settingsFile(QByteArrayView data)
{
    // A file past the limit is not read at all; the rest is parsed.
    if (data.size() > platform::Profile::kMaxFileSize) {
        return false;
    }
    platform::Profile profile = platform::Profile::fromBytes(data);
    require(profile.bytes() == data, "a profile read and not written gives back its bytes");
    for (const Key &k : kKeys) {
        const QByteArray text = profile.readText(k.section, k.key, "default");
        require(text.size() <= 2047, "a value is at most 2047 characters");
        const int value = profile.readInteger(k.section, k.key, 7);
        if (const auto parsed = platform::Profile::parseInteger(text)) {
            require(value == *parsed, "readInteger agrees with parseInteger");
        }
        profile.readSwitch(k.section, k.key, true);
    }
    // Every write reads back as written, and keeps the bytes it does not own.
    for (const Key &k : kKeys) {
        profile.writeInteger(k.section, k.key, -12345);
        require(profile.readInteger(k.section, k.key, 0) == -12345, "an integer written reads back");
    }
    profile.writeText("Other", "Text", "\xcf\xb8\xf2\xf0 \r\nnext");
    require(profile.readText("Other", "Text", {}) == "\xcf\xb8\xf2\xf0   next",
            "a text written reads back on one line");
    const QByteArray written = profile.bytes();
    platform::Profile again = platform::Profile::fromBytes(written);
    require(again.bytes() == written, "a written profile reads back whole");
    for (const Key &k : kKeys) {
        require(again.readInteger(k.section, k.key, 0) == -12345, "a written profile keeps its values");
    }
    // The program's reading of the file: values it can use, and stable once written.
    const settings::Settings read = settings::readSettings(platform::Profile::fromBytes(data));
    require(read.textViewSize >= 1 && read.textViewSize <= 255, "a text size is a font's");
    require(read.textViewStyle >= 0 && read.textViewStyle <= 255, "a style is the low 8 bits");
    require(read.textViewFace.size() <= 31, "a face is at most 31 characters");
    require(read.pictureSet >= -1 && read.pictureSet <= 3, "a picture set is one of four or none");
    const auto writtenBy = [](const settings::Settings &values) {
        platform::Profile out = platform::Profile::fromBytes({});
        settings::writeSettings(out, values, settings::Writer::MainWindow);
        settings::writeSettings(out, values, settings::Writer::Dialog);
        return out.bytes();
    };
    // A key the writer leaves out (an empty node name, a set that names none)
    // reads as its default the next time; from then on nothing changes.
    const QByteArray once = writtenBy(settings::readSettings(platform::Profile::fromBytes(writtenBy(read))));
    require(writtenBy(settings::readSettings(platform::Profile::fromBytes(once))) == once,
            "settings written and read back are written the same");
    return true;
}

bool letterBundle(QByteArrayView data)
{
    if (data.size() > numerology::LetterLibrary::kMaxFileSize) {
        return false;
    }
    const auto texts = numerology::readLetterBundle(data);
    if (!texts) {
        return false;
    }
    require(texts->size() == qsizetype(numerology::LetterAlphabet.size()), "a bundle has every letter");
    for (const unsigned char letter : numerology::LetterAlphabet) {
        require(texts->contains(letter), "a bundle has every letter");
        for (const char c : texts->value(letter)) {
            require(c != '\0', "a letter text is text");
        }
    }
    return true;
}

bool helpFile(QByteArrayView data)
{
    // chmlib reads a file by name: the input goes into an unnamed file in memory.
    const int fd = ::memfd_create("help.chm", MFD_CLOEXEC);
    require(fd >= 0, "memfd_create works");
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, size_t(data.size() - done));
        require(n > 0, "the input is written");
        done += n;
    }
    bool sound = false;
    {
        const shell::ChmFile chm(QStringLiteral("/proc/self/fd/%1").arg(fd));
        if (chm.isOpen()) {
            // What the help window reads: the default topic, the contents and
            // the index with every topic they name, and the pages of the program.
            QStringList topics = {chm.defaultTopic(),           QStringLiteral("/index.htm"),
                                  QStringLiteral("/digit.htm"), QStringLiteral("/#SYSTEM"),
                                  QStringLiteral("/#TOPICS"),   QStringLiteral("/#STRINGS")};
            for (const QString &sitemap : {chm.contentsFile(), chm.indexFile()}) {
                if (sitemap.isEmpty()) {
                    continue;
                }
                const auto bytes = chm.read(sitemap);
                if (!bytes) {
                    continue;
                }
                QList<shell::SitemapEntry> entries = shell::parseSitemap(platform::cp1251::decode(*bytes));
                for (qsizetype i = 0; i < entries.size() && entries.size() < 4096 && topics.size() < 64; ++i) {
                    const QList<shell::SitemapEntry> children = entries[i].children;
                    entries.append(children);
                    if (!entries[i].local.isEmpty()) {
                        topics.append(shell::ChmFile::topicPath(entries[i].local));
                    }
                }
            }
            for (const QString &topic : topics) {
                if (!topic.isEmpty() && chm.contains(topic)) {
                    chm.read(topic);
                }
            }
            sound = !chm.defaultTopic().isEmpty() && chm.read(chm.defaultTopic()).has_value();
        }
    }
    ::close(fd);
    return sound;
}

} // namespace fuzzing
