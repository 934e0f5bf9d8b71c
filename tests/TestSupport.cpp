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

const vornel::Catalogue &builtInCatalogue()
{
    static const vornel::Catalogue catalogue;
    return catalogue;
}

QByteArray cp(const QString &text)
{
    return cp1251::encode(text);
}

const vornel::CatalogueNode *node(const vornel::Catalogue &catalogue, const QString &text)
{
    const vornel::CatalogueNode *n = catalogue.FindNodeByText(cp(text));
    EXPECT_NE(n, nullptr) << text.toStdString();
    return n;
}

const vornel::CatalogueNode *maleGroup(const vornel::Catalogue &catalogue, const QString &letter)
{
    const vornel::CatalogueNode *male = node(catalogue, QStringLiteral("Мужские"));
    for (const vornel::CatalogueNode *g : male->children()) {
        if (g->text() == cp(letter)) {
            return g;
        }
    }
    ADD_FAILURE() << "no male group " << letter.toStdString();
    return nullptr;
}

} // namespace testing_support
