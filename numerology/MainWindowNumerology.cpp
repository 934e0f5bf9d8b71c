// TForm1's side of the numerology windows: the number panel and the pop-up items.
#include "app/HintPanel.h"
#include "app/MainWindow.h"
#include "numerology/BirthdayWindow.h"
#include "numerology/NameNumberWindow.h"
#include "numerology/LetterWindow.h"
#include "platform/Dialogs.h"
#include "shell/HelpTopics.h"

#include <QAction>

using vornel::Catalogue;

// Open name-number and birthday windows follow the catalogue's selection.
void TForm1::TreeView1Click()
{
    const vornel::CatalogueNode *node = selectedNode();
    if (!node) {
        return;
    }
    const QString caption = node->displayText();
    const bool isName = !Catalogue::HasChildren(node);
    if (TForm5 *form5 = secondaryWindows().form5; form5 && form5->isVisible()) {
        form5->followSelection(caption, isName);
    }
    if (TForm2 *form2 = secondaryWindows().form2; form2 && form2->isVisible()) {
        form2->followSelection(caption, isName);
    }
}

void TForm1::ToolButton10Click()
{
    ShowHelpTopic(this, QStringLiteral("digit.htm"), {platform::MessageIcon::Information, QStringLiteral("Справка")});
}

void TForm1::ToolButton21Click()
{
    const vornel::CatalogueNode *node = selectedNode();
    TForm5 *form5 = node ? this->form5() : nullptr;
    if (!form5) {
        return;
    }
    form5->setWindowTitle(node->displayText());
    hints().clear();
    platform::showInFront(form5);
}

void TForm1::N45Click()
{
    ToolButton21Click();
}

void TForm1::N46Click()
{
    clickMenuItem(N45);
}

void TForm1::ToolButton24Click()
{
    const vornel::CatalogueNode *node = selectedNode();
    TForm2 *form2 = node ? this->form2() : nullptr;
    if (!form2) {
        return;
    }
    form2->setWindowTitle(node->displayText());
    platform::showInFront(form2);
}

void TForm1::N52Click()
{
    ToolButton24Click();
}

void TForm1::ToolButton27Click()
{
    const vornel::CatalogueNode *node = selectedNode();
    TLetterBox *letterBox = node ? this->letterBox() : nullptr;
    if (!letterBox) {
        return;
    }
    letterBox->setWindowTitle(node->displayText());
    hints().clear();
    platform::execModal(letterBox);
}

void TForm1::N50Click()
{
    ToolButton27Click();
}
