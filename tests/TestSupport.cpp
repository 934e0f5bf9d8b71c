// Shared helpers of the test suite.
#include "tests/TestSupport.h"

#include "catalogue/Catalogue.h"
#include "platform/Cp1251.h"

#include <gtest/gtest.h>

namespace testing_support {

MessageRecorder::MessageRecorder()
{
    m_previous = platform::setMessageHandler([this](const platform::MessageRequest &r) { m_messages.append(r); });
}

MessageRecorder::~MessageRecorder()
{
    platform::setMessageHandler(m_previous);
}

ShellRecorder::ShellRecorder()
{
    m_previous = platform::setShellHandler([this](const QString &t) {
        m_targets.append(t);
        return true;
    });
}

ShellRecorder::~ShellRecorder()
{
    platform::setShellHandler(m_previous);
}

const catalogue::Catalogue &builtInCatalogue()
{
    static const catalogue::Catalogue catalogue;
    return catalogue;
}

QByteArray cp(const QString &text)
{
    return platform::cp1251::encode(text);
}

const catalogue::CatalogueNode *node(const catalogue::Catalogue &catalogue, const QString &text)
{
    const catalogue::CatalogueNode *n = catalogue.FindNodeByText(cp(text));
    EXPECT_NE(n, nullptr) << text.toStdString();
    return n;
}

const catalogue::CatalogueNode *maleGroup(const catalogue::Catalogue &catalogue, const QString &letter)
{
    const catalogue::CatalogueNode *male = node(catalogue, QStringLiteral("Мужские"));
    for (const catalogue::CatalogueNode *g : male->children()) {
        if (g->text() == cp(letter)) {
            return g;
        }
    }
    ADD_FAILURE() << "no male group " << letter.toStdString();
    return nullptr;
}

} // namespace testing_support
