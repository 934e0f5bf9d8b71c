// The main window's side of the numerology windows.
#include "numerology/NumberCommands.h"

#include "app/HintPanel.h"
#include "app/SecondaryWindows.h"
#include "app/Selection.h"
#include "numerology/BirthdayWindow.h"
#include "numerology/LetterWindow.h"
#include "numerology/NameNumberWindow.h"
#include "platform/Dialogs.h"
#include "shell/HelpTopics.h"

using catalogue::Catalogue;

namespace numerology {

NumberCommands::NumberCommands(const Parts &parts) : QObject(parts.window), m_parts(parts) {}

void NumberCommands::followSelection()
{
    const catalogue::CatalogueNode *node = m_parts.selection->selectedNode();
    if (!node) {
        return;
    }
    const QString caption = node->displayText();
    const bool isName = !Catalogue::HasChildren(node);
    if (TForm5 *form5 = m_parts.windows->form5; form5 && form5->isVisible()) {
        form5->followSelection(caption, isName);
    }
    if (TForm2 *form2 = m_parts.windows->form2; form2 && form2->isVisible()) {
        form2->followSelection(caption, isName);
    }
}

void NumberCommands::showHelp()
{
    ShowHelpTopic(m_parts.window, QStringLiteral("digit.htm"),
                  {platform::MessageIcon::Information, QStringLiteral("Справка")});
}

void NumberCommands::openNameNumber()
{
    SecondaryWindows &w = *m_parts.windows;
    const catalogue::CatalogueNode *node = m_parts.selection->selectedNode();
    TForm5 *form5 = node ? SecondaryWindows::built(w.form5, w.makeForm5) : nullptr;
    if (!form5) {
        return;
    }
    form5->setWindowTitle(node->displayText());
    m_parts.hints->clear();
    platform::showInFront(form5);
}

void NumberCommands::openBirthday()
{
    SecondaryWindows &w = *m_parts.windows;
    const catalogue::CatalogueNode *node = m_parts.selection->selectedNode();
    TForm2 *form2 = node ? SecondaryWindows::built(w.form2, w.makeForm2) : nullptr;
    if (!form2) {
        return;
    }
    form2->setWindowTitle(node->displayText());
    platform::showInFront(form2);
}

void NumberCommands::openLetters()
{
    SecondaryWindows &w = *m_parts.windows;
    const catalogue::CatalogueNode *node = m_parts.selection->selectedNode();
    TLetterBox *letterBox = node ? SecondaryWindows::built(w.letterBox, w.makeLetterBox) : nullptr;
    if (!letterBox) {
        return;
    }
    letterBox->setWindowTitle(node->displayText());
    m_parts.hints->clear();
    platform::execModal(letterBox);
}

} // namespace numerology
