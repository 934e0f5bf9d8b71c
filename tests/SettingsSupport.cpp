// Helpers of the settings tests: a program folder of its own and a folder the program may not write.
#include "tests/SettingsSupport.h"

#include "app/MainWindow.h"
#include "app/ProgramBody.h"
#include "settings/SettingsDialog.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

namespace testing_support {

namespace {
constexpr uid_t kNobody = 65534;
}

ProgramFolder::ProgramFolder()
{
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

QString ProgramFolder::settingsFile() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("vornel.ini"));
}

void ProgramFolder::writeSettings(const QByteArray &bytes) const
{
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ProgramFolder::settings() const
{
    QFile file(settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool ProgramFolder::hasSettings() const
{
    return QFile::exists(settingsFile());
}

ReadOnlyFolder::ReadOnlyFolder(const QString &path) : m_path(path)
{
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::ExeOther);
    if (::geteuid() == 0) {
        m_droppedRoot = ::seteuid(kNobody) == 0;
        m_active = m_droppedRoot;
    } else {
        m_active = true;
    }
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_droppedRoot) {
        [[maybe_unused]] const int restored = ::seteuid(0);
    }
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

FixedDesktop::FixedDesktop(const QString &layout)
{
    m_width = platform::setScreenWidthHandler([] { return 1024; });
    m_layout = platform::setKeyboardLayoutHandler([layout] { return layout; });
}

FixedDesktop::~FixedDesktop()
{
    platform::setScreenWidthHandler(m_width);
    platform::setKeyboardLayoutHandler(m_layout);
}

Started::~Started() = default;

Started startIn(const ProgramFolder &folder)
{
    Started started;
    started.form1 = std::make_unique<TForm1>(catalogue::Catalogue(), folder.settingsFile());
    app::ProgramBody::CreateSecondaryWindows(*started.form1, folder.settingsFile(), folder.path());
    started.form3 = started.form1->form3();
    return started;
}

QList<QByteArray> profileLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    for (const QByteArray &line : bytes.split('\n')) {
        const QByteArray text = line.trimmed();
        if (text.isEmpty()) {
            continue;
        }
        lines.append(text.startsWith('[') ? text : text.left(text.indexOf('=')));
    }
    return lines;
}

} // namespace testing_support
