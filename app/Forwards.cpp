// TForm1's designer-named handlers whose logic lives in a part of its own:
// each hands over to that part.
#include "app/MainWindow.h"
#include "search/SearchBar.h"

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
