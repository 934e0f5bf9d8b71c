// TForm1's designer-named handlers whose logic lives in a part of its own:
// each hands over to that part.
#include "app/MainWindow.h"
#include "app/ViewOptions.h"
#include "numerology/NumberCommands.h"
#include "search/SearchBar.h"
#include "shell/ShellCommands.h"

void TForm1::N15Click()
{
    m_search->toggle();
}

void TForm1::Edit1Change()
{
    m_search->fieldChanged();
}

void TForm1::Edit1KeyPress(QChar key)
{
    m_search->keyPressed(key);
}

void TForm1::Edit1Click()
{
    m_search->fieldClicked();
}

void TForm1::RadioButton1Click()
{
    m_search->nameModeChosen();
}

void TForm1::Button1Click()
{
    m_search->find();
}

void TForm1::N49Click()
{
    m_search->findSelectedWord();
}

void TForm1::searchName()
{
    m_search->searchName();
}

void TForm1::searchWord()
{
    m_search->searchWord();
}

void TForm1::TreeView1Click()
{
    m_numbers->followSelection();
}

void TForm1::ToolButton10Click()
{
    m_numbers->showHelp();
}

void TForm1::ToolButton21Click()
{
    m_numbers->openNameNumber();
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
    m_numbers->openBirthday();
}

void TForm1::N52Click()
{
    ToolButton24Click();
}

void TForm1::ToolButton27Click()
{
    m_numbers->openLetters();
}

void TForm1::N50Click()
{
    ToolButton27Click();
}

void TForm1::N29Click()
{
    m_shell->print();
}

void TForm1::N4Click()
{
    m_shell->quit();
}

void TForm1::N26Click()
{
    m_shell->openHelp();
}

void TForm1::N13Click()
{
    m_shell->openHomePage();
}

void TForm1::N23Click()
{
    m_shell->openHelpArticles();
}

void TForm1::N54Click()
{
    m_shell->openSiteArticles();
}

void TForm1::N12Click()
{
    m_shell->showAbout();
}

void TForm1::StatusBar1DblClick()
{
    m_shell->showStatistics();
}

void TForm1::N6Click()
{
    m_view->toggleCatalogue();
}

void TForm1::N40Click()
{
    m_view->toggleToolBar();
}

void TForm1::N47Click()
{
    m_view->toggleNumberPanel();
}

void TForm1::N8Click()
{
    m_view->chooseFont();
}

void TForm1::N9Click()
{
    m_view->chooseTextColour();
}

void TForm1::N14Click()
{
    m_view->chooseBackground();
}

void TForm1::Panel2MouseDown(Qt::MouseButton)
{
    m_view->splitterPressed();
}

void TForm1::Panel2MouseMove(int x)
{
    m_view->splitterMoved(x);
}

void TForm1::Panel2MouseUp()
{
    m_view->splitterReleased();
}

void TForm1::FormResize()
{
    m_view->resized();
}
