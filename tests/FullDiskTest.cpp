// The settings file on a full disk: a small file system of its own, filled up,
// under the settings file's writers and the real windows.
#include "app/MainWindow.h"
#include "platform/Error.h"
#include "platform/Profile.h"
#include "settings/SettingsDialog.h"
#include "tests/SettingsSupport.h"
#include "tests/TestSupport.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using testing_support::MessageRecorder;
using testing_support::ProgramFolder;

namespace {

// A full disk under a folder while alive: a tmpfs of a few pages mounted over
// it, or, where the test may not mount one, the preloaded shim that fails
// writes there with ENOSPC (the test then runs again under the shim).
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString &path) : m_path(QFile::encodeName(path))
    {
        if (qEnvironmentVariableIsSet("VORNEL_FULL_BY_SHIM")) {
            m_shim = true;
            return;
        }
        m_mounted =
            ::mount("tmpfs", m_path.constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=128k,mode=0755") == 0;
        m_error = errno;
    }
    ~SmallFileSystem()
    {
        if (m_mounted) {
            ::umount2(m_path.constData(), MNT_DETACH);
        }
        lift();
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool usable() const { return m_mounted || m_shim; }
    QString why() const { return QString::fromLocal8Bit(std::strerror(m_error)); }

    // Fills what is free with one file, then frees the given bytes of it again.
    void fill(const QString &filler, qint64 leaveFree) const
    {
        const int fd = ::open(QFile::encodeName(filler).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        if (m_shim) {
            ::close(fd);
            qputenv("VORNEL_FULL_FOLDER", m_path);
            qputenv("VORNEL_FULL_FREE", QByteArray::number(leaveFree));
            return;
        }
        const QByteArray block(4096, 'x');
        qint64 size = 0;
        for (ssize_t n; (n = ::write(fd, block.constData(), size_t(block.size()))) > 0;) {
            size += n;
        }
        EXPECT_EQ(errno, ENOSPC);
        if (leaveFree > 0) {
            EXPECT_EQ(::ftruncate(fd, size - leaveFree), 0);
        }
        ::close(fd);
    }
    // Room again: the filler goes.
    void makeRoom(const QString &filler) const
    {
        ASSERT_TRUE(QFile::remove(filler));
        lift();
    }

private:
    void lift() const
    {
        if (m_shim) {
            qunsetenv("VORNEL_FULL_FOLDER");
        }
    }

    QByteArray m_path;
    bool m_mounted = false;
    bool m_shim = false;
    int m_error = 0;
};

// Where no small file system can be mounted: the current test once more in a
// process of its own, under the shim.
void runUnderTheShim(const QString &why)
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString::fromLatin1(test->test_suite_name()) + u'.' + QString::fromLatin1(test->name());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORNEL_FULL_BY_SHIM"), QStringLiteral("1"));
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VORNEL_ENOSPC_SHIM));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:verify_asan_link_order=0"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter="_s + name});
    ASSERT_TRUE(child.waitForFinished(240000)) << "under the shim (" << why.toStdString() << ")";
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A settings file larger than the free space that is left: keys of another
// program before the main window's.
QByteArray oldSettings()
{
    QByteArray bytes = "[Other]\r\n";
    for (int i = 0; i < 120; ++i) {
        bytes += "key" + QByteArray::number(i) + "=a value of another program's, kept as it is\r\n";
    }
    return bytes + "[Me]\r\nWidth=900\r\n[Check]\r\nChecked1=1\r\n";
}

struct Fullness {
    const char *what;
    qint64 free;
};
const Fullness kFullness[] = {{"no space left", 0}, {"4 KB left, less than the file", 4096}};

} // namespace

// Every writer on a full disk: the error, and the old file as it was, with
// no copy left beside it.
TEST(FullDisk, eachWriterReportsTheErrorAndKeepsTheOldFile)
{
    struct Writer {
        const char *what;
        std::function<void(const ProgramFolder &, MessageRecorder &)> write;
        int messages; // the error boxes the user sees
    };
    const Writer writers[] = {
        {"the profile's save",
         [](const ProgramFolder &folder, MessageRecorder &) {
             platform::Profile profile(folder.settingsFile());
             profile.writeInteger("Me", "Width", 800);
             try {
                 profile.save();
                 ADD_FAILURE() << "the save reported success";
             } catch (const platform::Error &e) {
                 EXPECT_EQ(e.message(), u"Unable to write to "_s + folder.settingsFile());
             }
         },
         0},
        {"the main window's close",
         [](const ProgramFolder &folder, MessageRecorder &) {
             auto started = testing_support::startIn(folder);
             started.form1->resize(800, 600);
             started.form1.reset();
         },
         1},
        {"the settings dialog's Сохранить",
         [](const ProgramFolder &folder, MessageRecorder &) {
             auto started = testing_support::startIn(folder);
             TForm3 &dialog = *started.form3;
             dialog.show();
             dialog.CheckBox2->setChecked(!dialog.CheckBox2->isChecked());
             dialog.Button1->click();
             EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
         },
         2}, // and the close after it
    };
    for (const Fullness &full : kFullness) {
        for (const Writer &writer : writers) {
            SCOPED_TRACE(std::string(full.what) + ", " + writer.what);
            testing_support::FixedDesktop desktop;
            ProgramFolder folder;
            SmallFileSystem disk(folder.path());
            if (!disk.usable()) {
                runUnderTheShim(disk.why());
                return;
            }
            folder.writeSettings(oldSettings());
            const QString filler = folder.path() + u"/filler"_s;
            disk.fill(filler, full.free);
            MessageRecorder messages;
            writer.write(folder, messages);
            ASSERT_EQ(messages.messages().size(), writer.messages);
            for (const auto &message : messages.messages()) {
                EXPECT_EQ(message.text, u"Unable to write to "_s + folder.settingsFile() + u'.');
                EXPECT_EQ(message.icon, platform::MessageIcon::Error);
            }
            EXPECT_EQ(folder.settings(), oldSettings());
            EXPECT_EQ(entries(folder.path()), (QStringList{u"filler"_s, u"vornel.ini"_s}));
        }
    }
}

// With room again, the next close writes the file whole.
TEST(FullDisk, theNextCloseWithRoomWritesTheFile)
{
    testing_support::FixedDesktop desktop;
    ProgramFolder folder;
    SmallFileSystem disk(folder.path());
    if (!disk.usable()) {
        runUnderTheShim(disk.why());
        return;
    }
    folder.writeSettings(oldSettings());
    const QString filler = folder.path() + u"/filler"_s;
    disk.fill(filler, 0);
    {
        MessageRecorder messages;
        auto started = testing_support::startIn(folder);
        started.form1->resize(800, 600);
        started.form1.reset();
        EXPECT_EQ(messages.messages().size(), 1);
    }
    disk.makeRoom(filler);
    MessageRecorder messages;
    auto started = testing_support::startIn(folder);
    started.form1->resize(810, 600);
    started.form1.reset();
    EXPECT_TRUE(messages.messages().isEmpty());
    const platform::Profile written(folder.settingsFile());
    EXPECT_EQ(written.readInteger("Me", "Width", 0), 810);
    EXPECT_EQ(written.readText("Other", "key119", {}), QByteArray("a value of another program's, kept as it is"));
}
