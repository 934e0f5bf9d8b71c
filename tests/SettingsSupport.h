// Helpers of the settings tests: a program folder of its own and a folder the program may not write.
#pragma once

#include "platform/Desktop.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <sys/types.h>

class TForm1;
class TForm3;

namespace testing_support {

// A temporary program folder that other users may enter, with vornel.ini in it.
class ProgramFolder {
public:
    ProgramFolder();
    QString path() const { return m_dir.path(); }
    QString settingsFile() const;
    void writeSettings(const QByteArray &bytes) const;
    // The file's bytes; empty when it does not exist.
    QByteArray settings() const;
    bool hasSettings() const;

private:
    QTemporaryDir m_dir;
};

// While alive, a folder is read-only and the process acts as a user without
// rights over it (root ignores folder permissions, so it takes another user's id).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;
    // False when the process could not give up its rights; the test cannot run then.
    bool active() const { return m_active; }

private:
    QString m_path;
    bool m_active = false;
    bool m_droppedRoot = false;
};

// While alive: a 1024-pixel screen (no scaling) and the given keyboard layout.
class FixedDesktop {
public:
    explicit FixedDesktop(const QString &layout = QStringLiteral("00000419"));
    ~FixedDesktop();
    FixedDesktop(const FixedDesktop &) = delete;
    FixedDesktop &operator=(const FixedDesktop &) = delete;

private:
    platform::ScreenWidthHandler m_width;
    platform::LayoutNameHandler m_layout;
};

// The main window of a start in a program folder with the later windows as
// the program body makes them, and the settings dialog built as at its first use.
struct Started {
    std::unique_ptr<TForm1> form1;
    TForm3 *form3 = nullptr;
    Started() = default;
    Started(Started &&) = default;
    ~Started();
};
Started startIn(const ProgramFolder &folder);

// The key lines of a profile's bytes in file order ("[Section]" lines included).
QList<QByteArray> profileLines(const QByteArray &bytes);

} // namespace testing_support
