// Shared helpers of the test suite.
#pragma once

#include "platform/Dialogs.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace catalogue {
class CatalogueNode;
class Catalogue;
} // namespace catalogue

namespace testing_support {

// Records every message box while alive instead of showing it.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    const QList<platform::MessageRequest> &messages() const { return m_messages; }
    void clear() { m_messages.clear(); }

private:
    QList<platform::MessageRequest> m_messages;
    platform::MessageHandler m_previous;
};

// Records shell openings while alive; they report success.
class ShellRecorder {
public:
    ShellRecorder();
    ~ShellRecorder();
    ShellRecorder(const ShellRecorder &) = delete;
    ShellRecorder &operator=(const ShellRecorder &) = delete;
    const QStringList &targets() const { return m_targets; }

private:
    QStringList m_targets;
    platform::ShellHandler m_previous;
};

// The built-in catalogue, made once for the whole run.
const catalogue::Catalogue &builtInCatalogue();

// Windows-1251 bytes of a text.
QByteArray cp(const QString &text);

// The node with this text (first in catalogue order); fails the test when missing.
const catalogue::CatalogueNode *node(const catalogue::Catalogue &catalogue, const QString &text);

// The male letter group of a letter (the second node with that text).
const catalogue::CatalogueNode *maleGroup(const catalogue::Catalogue &catalogue, const QString &letter);

} // namespace testing_support
