// Damaged and unusual files met at start, in use and at close: the settings
// file, letters.dll and help.chm, on the real windows.
#include "app/MainWindow.h"
#include "app/ProgramBody.h"
#include "numerology/LetterLibrary.h"
#include "numerology/LetterWindow.h"
#include "platform/Error.h"
#include "platform/Profile.h"
#include "settings/SettingsDialog.h"
#include "shell/ChmFile.h"
#include "shell/HelpTopics.h"
#include "shell/HelpViewer.h"
#include "tests/SettingsSupport.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <atomic>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <vector>

// From the sanitizers' runtime, when the build links it: weak, so that a
// build without sanitizers links and the tests that need it skip.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void *, size_t),
                                                         void (*free_hook)(const volatile void *))
    __attribute__((weak));

using namespace Qt::StringLiterals;
using testing_support::MessageRecorder;
using testing_support::ProgramFolder;

namespace {

const QString kCorpus = QStringLiteral(VORNEL_FUZZ_CORPUS);

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file of the given size that holds no disk blocks but its last bytes.
void writeSparse(const QString &path, qint64 size, const QByteArray &tail)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(file.resize(size - tail.size()));
    ASSERT_TRUE(file.seek(size - tail.size()));
    ASSERT_EQ(file.write(tail), tail.size());
}

QStringList corpusFiles(const QString &target)
{
    return QDir(kCorpus + u'/' + target).entryList(QDir::Files, QDir::Name);
}

class CurrentDirectory {
public:
    explicit CurrentDirectory(const QString &path) : m_previous(QDir::currentPath()) { QDir::setCurrent(path); }
    ~CurrentDirectory() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

// The largest single allocation while alive, from the sanitizer's allocator.
std::atomic<bool> g_recording{false};
std::atomic<size_t> g_largest{0};

class LargestAllocation {
public:
    LargestAllocation()
    {
        static const bool installed =
            __sanitizer_install_malloc_and_free_hooks != nullptr && __sanitizer_install_malloc_and_free_hooks(
                                                                        [](const volatile void *, size_t size) {
                                                                            if (g_recording && size > g_largest) {
                                                                                g_largest = size;
                                                                            }
                                                                        },
                                                                        [](const volatile void *) {}) != 0;
        m_installed = installed;
        g_largest = 0;
        g_recording = true;
    }
    ~LargestAllocation() { g_recording = false; }
    bool installed() const { return m_installed; }
    size_t largest() const { return g_largest; }

private:
    bool m_installed = false;
};

constexpr qint64 kHugeSize = 100 * 1024 * 1024;

} // namespace

// ---------------------------------------------------------------- settings file

// Something at the settings file's place that is no profile the program may
// read: the main window starts as designed, and its close keeps the thing
// under a backup name before it writes a fresh file.
TEST(RobustSettings, anUnreadableSettingsFileIsKeptAndTheDefaultsRule)
{
    struct Case {
        const char *what;
        std::function<void(const ProgramFolder &)> make;
        std::function<void(const QString &kept)> check;
    };
    const QByteArray tail = "\r\n[Me]\r\nWidth=900\r\n";
    const Case cases[] = {
        {"a 100 MB file", [&](const ProgramFolder &f) { writeSparse(f.settingsFile(), kHugeSize, tail); },
         [&](const QString &kept) {
             QFile file(kept);
             EXPECT_EQ(file.size(), kHugeSize);
             ASSERT_TRUE(file.open(QIODevice::ReadOnly));
             ASSERT_TRUE(file.seek(kHugeSize - tail.size()));
             EXPECT_EQ(file.read(tail.size()), tail);
         }},
        {"one byte past the limit",
         [&](const ProgramFolder &f) {
             writeAll(f.settingsFile(), tail + QByteArray(platform::Profile::kMaxFileSize + 1 - tail.size(), ';'));
         },
         [&](const QString &kept) { EXPECT_EQ(QFile(kept).size(), platform::Profile::kMaxFileSize + 1); }},
        {"a named pipe, which no one writes: reading it would wait for ever",
         [](const ProgramFolder &f) { ASSERT_EQ(::mkfifo(QFile::encodeName(f.settingsFile()).constData(), 0600), 0); },
         [](const QString &kept) {
             struct stat st {};
             ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &st), 0);
             EXPECT_TRUE(S_ISFIFO(st.st_mode));
         }},
        {"a folder",
         [](const ProgramFolder &f) {
             ASSERT_TRUE(QDir().mkdir(f.settingsFile()));
             writeAll(f.settingsFile() + u"/note.txt"_s, "mine");
         },
         [](const QString &kept) {
             EXPECT_TRUE(QFileInfo(kept).isDir());
             EXPECT_EQ(readAll(kept + u"/note.txt"_s), QByteArray("mine"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::FixedDesktop desktop;
        ProgramFolder folder;
        c.make(folder);
        MessageRecorder messages;
        {
            auto started = testing_support::startIn(folder);
            EXPECT_NE(started.form1->width(), 900) << "the stored width is not read";
            started.form1->resize(800, 700);
            started.form1.reset();
        }
        EXPECT_TRUE(messages.messages().isEmpty());
        const QString kept = folder.settingsFile() + u".bak"_s;
        ASSERT_TRUE(QFileInfo::exists(kept));
        c.check(kept);
        const platform::Profile fresh(folder.settingsFile());
        EXPECT_FALSE(fresh.unreadable());
        EXPECT_EQ(fresh.readInteger("Me", "Width", 0), 800);
        // The next start reads the fresh file and makes no second backup.
        {
            auto started = testing_support::startIn(folder);
            EXPECT_EQ(started.form1->width(), 800);
            started.form1.reset();
        }
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                  (QStringList{u"vornel.ini"_s, u"vornel.ini.bak"_s}));
    }
}

// An older backup is never written over.
TEST(RobustSettings, aBackupNeverReplacesAnOlderOne)
{
    ProgramFolder folder;
    writeAll(folder.settingsFile() + u".bak"_s, "older");
    writeAll(folder.settingsFile() + u".1.bak"_s, "older still");
    writeSparse(folder.settingsFile(), kHugeSize, "end");
    platform::Profile profile(folder.settingsFile());
    ASSERT_TRUE(profile.unreadable());
    profile.writeInteger("Me", "WS", 2);
    profile.save();
    EXPECT_EQ(profile.keptAs(), folder.settingsFile() + u".2.bak"_s);
    EXPECT_EQ(QFile(profile.keptAs()).size(), kHugeSize);
    EXPECT_EQ(readAll(folder.settingsFile() + u".bak"_s), QByteArray("older"));
    EXPECT_EQ(readAll(folder.settingsFile() + u".1.bak"_s), QByteArray("older still"));
    EXPECT_EQ(readAll(folder.settingsFile()), QByteArray("[Me]\r\nWS=2\r\n"));
}

// The settings dialog's "Сохранить" keeps an unreadable file the same way.
TEST(RobustSettings, theSettingsDialogKeepsAnUnreadableFileToo)
{
    testing_support::FixedDesktop desktop;
    ProgramFolder folder;
    writeSparse(folder.settingsFile(), kHugeSize, "end");
    auto started = testing_support::startIn(folder);
    started.form3->Button1Click();
    EXPECT_EQ(QFile(folder.settingsFile() + u".bak"_s).size(), kHugeSize);
    EXPECT_EQ(platform::Profile(folder.settingsFile()).readSwitch("Check", "Checked1", false), true);
}

// A huge file is not read into memory: the reader takes at most one byte past its limit.
TEST(RobustSettings, aHugeFileIsNotReadIntoMemory)
{
    ProgramFolder folder;
    writeSparse(folder.settingsFile(), kHugeSize, "\r\n[Me]\r\nWidth=900\r\n");
    LargestAllocation largest;
    if (!largest.installed()) {
        GTEST_SKIP() << "needs the sanitizer's allocator";
    }
    const platform::Profile profile(folder.settingsFile());
    EXPECT_TRUE(profile.exists());
    EXPECT_TRUE(profile.unreadable());
    EXPECT_EQ(profile.readInteger("Me", "Width", 735), 735);
    EXPECT_LE(largest.largest(), size_t(4 * platform::Profile::kMaxFileSize));
}

// Damaged bytes that still form lines are read for what they hold and kept:
// the close changes only the program's own keys.
TEST(RobustSettings, aTruncatedOrBinaryFileIsReadForWhatItHoldsAndKept)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        int width;       // read at start
        QByteArray kept; // the start of the file, which the close keeps as it is
    };
    const QByteArray binary = QByteArray("\x00\x01\xff\xfe\r\n\x00[Me]\x00", 12) + QByteArray(3000, '\xA0') + '\0';
    const QByteArray other = "[Other]\r\nkeep=me\r\n";
    const Case cases[] = {
        {"truncated in a key", other + "[Me]\r\nWidth=900\r\nHei", 900, other + "[Me]\r\nWidth=900\r\nHei\r\n"},
        {"truncated in a section name", other + "[Me]\r\nWidth=900\r\n[Fo", 900, other},
        {"binary", binary, 735, binary},
        {"binary before the keys", binary + "\r\n" + other + "[Me]\r\nWidth=900\r\n", 900, binary + "\r\n" + other},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::FixedDesktop desktop;
        ProgramFolder folder;
        folder.writeSettings(c.bytes);
        {
            auto started = testing_support::startIn(folder);
            EXPECT_EQ(started.form1->width(), c.width);
            started.form1.reset();
        }
        const QByteArray after = folder.settings();
        EXPECT_FALSE(QFileInfo::exists(folder.settingsFile() + u".bak"_s));
        const platform::Profile profile(folder.settingsFile());
        EXPECT_EQ(profile.readInteger("Me", "Width", 0), c.width);
        EXPECT_EQ(profile.readInteger("TV", "Width", 0), 195);
        if (c.bytes.contains("keep=me")) {
            EXPECT_EQ(profile.readText("Other", "keep", {}), QByteArray("me"));
        }
        // What the program does not own stays, byte for byte.
        EXPECT_TRUE(after.startsWith(c.kept));
    }
}

// In a read-only program folder an unreadable file cannot be moved aside:
// the close reports it and leaves the file exactly as it was.
TEST(RobustSettings, anUnreadableFileInAReadOnlyFolderIsLeftAlone)
{
    testing_support::FixedDesktop desktop;
    ProgramFolder folder;
    writeSparse(folder.settingsFile(), kHugeSize, "end");
    MessageRecorder messages;
    {
        auto started = testing_support::startIn(folder);
        testing_support::ReadOnlyFolder readOnly(folder.path());
        if (!readOnly.active()) {
            GTEST_SKIP() << "cannot give up the rights over the folder";
        }
        started.form1.reset();
    }
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, u"Unable to write to "_s + folder.settingsFile() + u'.');
    EXPECT_EQ(QFile(folder.settingsFile()).size(), kHugeSize);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{u"vornel.ini"_s});
}

// Acts, while alive, as a user who may not read the settings file but may
// write its folder: root reads anything, so it takes another user's id.
class SettingsFileUnreadable {
public:
    explicit SettingsFileUnreadable(const ProgramFolder &folder) : m_folder(folder)
    {
        QFile::setPermissions(m_folder.settingsFile(), {});
        ::chmod(QFile::encodeName(m_folder.path()).constData(), 0777);
        m_active = ::geteuid() != 0 || (m_droppedRoot = ::seteuid(65534) == 0);
    }
    ~SettingsFileUnreadable()
    {
        if (m_droppedRoot) {
            [[maybe_unused]] const int restored = ::seteuid(0);
        }
        ::chmod(QFile::encodeName(m_folder.path()).constData(), 0755);
        QFile::setPermissions(m_folder.settingsFile(), QFile::ReadOwner | QFile::WriteOwner);
    }
    bool active() const { return m_active; }

private:
    const ProgramFolder &m_folder;
    bool m_active = false;
    bool m_droppedRoot = false;
};

QStringList folderEntries(const ProgramFolder &folder)
{
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A settings file that is there but cannot be read when a writer opens it (no
// right to read it, no file handle left): nothing is known of what it holds,
// so nothing is written, the error says so, and nothing is set aside; the
// next writer that can read it finds it whole.
TEST(RobustSettings, aFileThatCouldNotBeReadIsLeftAlone)
{
    const QByteArray old = "[Other]\r\nkeep=me\r\n[Me]\r\nWidth=900\r\n";
    struct Case {
        const char *what;
        std::function<bool(const ProgramFolder &, const std::function<void()> &read)> whileUnreadable;
    };
    const Case cases[] = {
        {"no right to read it",
         [](const ProgramFolder &folder, const std::function<void()> &read) {
             SettingsFileUnreadable unreadable(folder);
             if (unreadable.active()) {
                 read();
             }
             return unreadable.active();
         }},
        {"no file handle left",
         [](const ProgramFolder &, const std::function<void()> &read) {
             std::vector<int> handles;
             for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
                 handles.push_back(fd);
             }
             read();
             for (const int fd : handles) {
                 ::close(fd);
             }
             return true;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        folder.writeSettings(old);
        std::optional<platform::Profile> profile;
        if (!c.whileUnreadable(folder, [&] { profile.emplace(folder.settingsFile()); })) {
            GTEST_SKIP() << "cannot give up the rights over the file";
        }
        EXPECT_TRUE(profile->readFailed());
        EXPECT_FALSE(profile->unreadable());
        EXPECT_EQ(profile->readInteger("Me", "Width", 735), 735);
        profile->writeInteger("Me", "Width", 800);
        try {
            profile->save();
            ADD_FAILURE() << "the save reported success";
        } catch (const platform::Error &e) {
            EXPECT_EQ(e.message(), u"Unable to write to "_s + folder.settingsFile());
        }
        EXPECT_EQ(folder.settings(), old);
        EXPECT_EQ(folderEntries(folder), QStringList{u"vornel.ini"_s});
    }
}

// The same at the close of the real main window and from the settings dialog.
TEST(RobustSettings, aFileThatCouldNotBeReadAtTheCloseIsLeftAlone)
{
    const QByteArray old = "[Other]\r\nkeep=me\r\n[Me]\r\nWidth=900\r\n";
    testing_support::FixedDesktop desktop;
    ProgramFolder folder;
    folder.writeSettings(old);
    MessageRecorder messages;
    {
        auto started = testing_support::startIn(folder);
        EXPECT_EQ(started.form1->width(), 900);
        started.form1->resize(800, 700);
        SettingsFileUnreadable unreadable(folder);
        if (!unreadable.active()) {
            GTEST_SKIP() << "cannot give up the rights over the file";
        }
        started.form3->Button1->click();
        started.form1.reset();
    }
    ASSERT_EQ(messages.messages().size(), 2);
    for (const auto &message : messages.messages()) {
        EXPECT_EQ(message.text, u"Unable to write to "_s + folder.settingsFile() + u'.');
    }
    EXPECT_EQ(folder.settings(), old);
    EXPECT_EQ(folderEntries(folder), QStringList{u"vornel.ini"_s});
}

// The save refuses bytes that the next start would refuse to read, and
// leaves the file as it was: the read limit holds at the write too.
TEST(RobustSettings, aSaveNeverWritesAFileTooLargeToRead)
{
    ProgramFolder folder;
    const QByteArray old = "[Me]\r\nWidth=900\r\n";
    folder.writeSettings(old);
    platform::Profile profile(folder.settingsFile());
    const QByteArray longValue(2000, 'v');
    int key = 0;
    while (profile.bytes().size() <= platform::Profile::kMaxFileSize - 2100) {
        profile.writeText("Other", QByteArray(QByteArray("k") + QByteArray::number(key++)), longValue);
    }
    profile.save(); // just under the limit: written
    EXPECT_LE(folder.settings().size(), platform::Profile::kMaxFileSize);
    EXPECT_FALSE(platform::Profile(folder.settingsFile()).unreadable());
    const QByteArray under = folder.settings();
    profile.writeText("Other", QByteArray(QByteArray("k") + QByteArray::number(key++)), longValue);
    ASSERT_GT(profile.bytes().size(), platform::Profile::kMaxFileSize);
    EXPECT_THROW(profile.save(), platform::Error);
    EXPECT_EQ(folder.settings(), under);
}

// What a save cut short between its two steps leaves beside the file, a
// whole copy under a temporary name, goes at the next start; other files of
// similar names stay.
TEST(RobustSettings, copiesLeftByASaveCutShortGoAtTheNextStart)
{
    ProgramFolder folder;
    folder.writeSettings("[Me]\r\nWidth=900\r\n");
    const QStringList stale = {u"vornel.ini.a1B2c3"_s, u"vornel.ini.XyZ090"_s};
    const QStringList kept = {u"vornel.ini.bak"_s,     u"vornel.ini.12.bak"_s, u"vornel.ini.1.bak"_s,
                              u"vornel.ini.abcdefg"_s, u"vornel.ini.abc-de"_s, u"other.ini.a1B2c3"_s};
    for (const QString &name : stale + kept) {
        writeAll(folder.path() + u'/' + name, "[Me]\r\nWidth=1\r\n");
    }
    ASSERT_EQ(::mkdir(QFile::encodeName(folder.path() + u"/vornel.ini.Folder"_s).constData(), 0700), 0);
    app::ProgramBody::DeleteStaleFiles(folder.path(), folder.settingsFile());
    QStringList expected = kept + QStringList{u"vornel.ini"_s, u"vornel.ini.Folder"_s};
    expected.sort();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              expected);
}

// ---------------------------------------------------------------- letters.dll

namespace {

const QString kLettersMissing = QStringLiteral("Для продолжения необходима библиотека letters.dll! На данный момент\r\n"
                                               "она не найдена или повреждена. Попробуйте переустановить программу.");

// Clicks the letter "А" in the letter window after analysing "Анна"; the texts of the memo before and after.
QString clickLetterA(TLetterBox &box)
{
    box.setWindowTitle(u"Анна"_s);
    box.show();
    QTest::mouseClick(box.BitBtn1, Qt::LeftButton);
    box.Memo1->setPlainText(u"before"_s);
    for (QPushButton *b : box.LetterButtons) {
        if (b->text() == u"А"_s) {
            QTest::mouseClick(b, Qt::LeftButton);
        }
    }
    return box.Memo1->toPlainText();
}

} // namespace

// Every letters.dll that is no sound bundle gives the library message and
// leaves the text; every sound one shows the letter's text.
TEST(RobustLetters, everyDamagedBundleGivesTheLibraryMessage)
{
    struct Case {
        QString what;
        std::function<void(const QString &path)> make;
        bool sound;
    };
    QList<Case> cases = {
        {u"empty"_s, [](const QString &p) { writeAll(p, {}); }, false},
        {u"a folder"_s, [](const QString &p) { ASSERT_TRUE(QDir().mkdir(p)); }, false},
        {u"a named pipe"_s, [](const QString &p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
         false},
        {u"100 MB"_s,
         [](const QString &p) { writeSparse(p, kHugeSize, readAll(kCorpus + u"/letter_bundle/valid-plain.dll"_s)); },
         false},
    };
    for (const QString &name : corpusFiles(u"letter_bundle"_s)) {
        const QString from = kCorpus + u"/letter_bundle/"_s + name;
        cases.append({name, [from](const QString &p) { writeAll(p, readAll(from)); }, name.startsWith(u"valid-"_s)});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        QTemporaryDir programDir;
        QTemporaryDir elsewhere;
        CurrentDirectory cwd(elsewhere.path());
        c.make(programDir.filePath(u"letters.dll"_s));
        TLetterBox box(QFont(u"Verdana"_s, 12), programDir.path());
        MessageRecorder messages;
        const QString text = clickLetterA(box);
        if (c.sound) {
            EXPECT_TRUE(messages.messages().isEmpty());
            EXPECT_TRUE(text.startsWith(u"Буква А"_s)) << text.toStdString();
        } else {
            ASSERT_EQ(messages.messages().size(), 1);
            EXPECT_EQ(messages.messages()[0].text, kLettersMissing);
            EXPECT_EQ(text, u"before"_s);
        }
    }
}

// ---------------------------------------------------------------- help.chm

// Every help.chm of the corpus (the sound ones and those damaged in their
// headers, directory, compressed data and reset table) through the help
// window: either the failure box, or the window with its contents, each
// entry of which opens.
TEST(RobustHelp, everyDamagedHelpFileGivesTheFailureBoxOrWhatCanBeRead)
{
    const QString cannotOpen = QStringLiteral("Невозможно открыть справочный файл!");
    const QStringList files = corpusFiles(u"help_file"_s);
    ASSERT_FALSE(files.isEmpty());
    int opened = 0;
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir dir;
        CurrentDirectory cwd(dir.path());
        writeAll(u"help.chm"_s, readAll(kCorpus + u"/help_file/"_s + name));
        QWidget owner;
        MessageRecorder messages;
        ShowHelpTopic(&owner, u"index.htm"_s);
        shell::HelpViewer *viewer = shell::help::viewer();
        if (name.startsWith(u"valid-"_s)) {
            EXPECT_TRUE(messages.messages().isEmpty());
            ASSERT_NE(viewer, nullptr);
        }
        if (viewer) {
            ++opened;
            EXPECT_TRUE(messages.messages().isEmpty());
            EXPECT_TRUE(viewer->isVisible());
            // Each contents entry opens, whatever the damage did to its page.
            for (QTreeWidgetItemIterator it(viewer->contents()); *it; ++it) {
                viewer->contents()->setCurrentItem(*it);
                QTest::keyClick(viewer->contents(), Qt::Key_Return);
            }
            EXPECT_TRUE(messages.messages().isEmpty());
        } else {
            ASSERT_EQ(messages.messages().size(), 1);
            EXPECT_EQ(messages.messages()[0].text, cannotOpen);
        }
        shell::help::destroyViewer();
    }
    EXPECT_GT(opened, 0);
    EXPECT_LT(opened, files.size());
}

// A named pipe in place of help.chm is no help file; opening it must not wait for a writer.
TEST(RobustHelp, aNamedPipeIsNoHelpFile)
{
    QTemporaryDir dir;
    CurrentDirectory cwd(dir.path());
    ASSERT_EQ(::mkfifo("help.chm", 0600), 0);
    QWidget owner;
    MessageRecorder messages;
    ShowHelpTopic(&owner, u"digit.htm"_s);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(shell::help::viewer(), nullptr);
    EXPECT_FALSE(shell::ChmFile(dir.filePath(u"help.chm"_s)).isOpen());
}

// Reading letters.dll or help.chm takes memory for the file's bytes, not
// for the largest file the reader would accept.
TEST(RobustReaders, aFileIsReadIntoABufferOfItsOwnSize)
{
    const QString letters = QStringLiteral(VORNEL_LETTERS_DLL);
    const QString helpFile = QStringLiteral(VORNEL_HELP_CHM);
    const qint64 largestFile = std::max(QFileInfo(letters).size(), QFileInfo(helpFile).size());
    ASSERT_GT(largestFile, 0);
    LargestAllocation largest;
    if (!largest.installed()) {
        GTEST_SKIP() << "needs the sanitizer's allocator";
    }
    numerology::LetterLibrary library(QFileInfo(letters).absolutePath());
    EXPECT_TRUE(library.load());
    const shell::ChmFile chm(helpFile);
    EXPECT_TRUE(chm.isOpen());
    EXPECT_LE(largest.largest(), size_t(4 * largestFile));
}

// A read-only program folder: the bundle and the help file beside the
// program are read as usual by a user who may not write there.
TEST(RobustReadOnlyFolder, lettersAndHelpAreReadFromAReadOnlyFolder)
{
    ProgramFolder folder;
    writeAll(folder.path() + u"/letters.dll"_s, readAll(QStringLiteral(VORNEL_LETTERS_DLL)));
    writeAll(folder.path() + u"/help.chm"_s, readAll(QStringLiteral(VORNEL_HELP_CHM)));
    CurrentDirectory cwd(folder.path());
    testing_support::ReadOnlyFolder readOnly(folder.path());
    if (!readOnly.active()) {
        GTEST_SKIP() << "cannot give up the rights over the folder";
    }
    {
        TLetterBox box(QFont(u"Verdana"_s, 12), folder.path());
        MessageRecorder messages;
        EXPECT_TRUE(clickLetterA(box).startsWith(u"Буква А"_s));
        EXPECT_TRUE(messages.messages().isEmpty());
    }
    QWidget owner;
    MessageRecorder messages;
    ShowHelpTopic(&owner, u"digit.htm"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
    ASSERT_NE(shell::help::viewer(), nullptr);
    EXPECT_TRUE(shell::help::viewer()->isVisible());
    shell::help::destroyViewer();
}
