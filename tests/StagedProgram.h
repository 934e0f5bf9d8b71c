// A copy of the staged program in a folder of its own, with runtime and
// configuration folders of its own, for the tests that start the real
// program as a process. Its settings file lives beside it.
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>

// Waits until the condition holds or the time is up.
template <class Condition> bool waitFor(Condition condition, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

class StagedProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        const QDir root(m_folder.path());
        ASSERT_TRUE(root.mkdir(QStringLiteral("run")) && root.mkdir(QStringLiteral("config")) &&
                    root.mkdir(QStringLiteral("program")));
        ::chmod(QFile::encodeName(runtime()).constData(), 0700);
        const QDir stage(QStringLiteral(VORNEL_STAGE_DIR));
        for (const QString &name : stage.entryList(QDir::Files)) {
            ASSERT_TRUE(QFile::copy(stage.filePath(name), programFolder() + u'/' + name)) << qPrintable(name);
        }
        QFile::setPermissions(program(), QFile::permissions(program()) | QFile::ExeOwner);
    }

    QString runtime() const { return m_folder.filePath(QStringLiteral("run")); }
    QString programFolder() const { return m_folder.filePath(QStringLiteral("program")); }
    QString program() const { return programFolder() + QStringLiteral("/vornel"); }
    QString settingsFile() const { return programFolder() + QStringLiteral("/vornel.ini"); }

    // This process's environment without anything that picks a display or
    // a scale, pointed at the folders of its own.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_ACTIVATION_TOKEN",
                                 "QT_SCALE_FACTOR", "WAYLAND_DEBUG"}) {
            env.remove(QString::fromLatin1(name));
        }
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        return env;
    }

    QTemporaryDir m_folder;
};
