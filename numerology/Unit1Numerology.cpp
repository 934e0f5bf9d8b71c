// TForm1's side of the numerology windows: the number panel and the pop-up items.
#include "app/Unit1.h"

void TForm1::TreeView1Click() {}
void TForm1::ToolButton10Click() {}
void TForm1::ToolButton21Click() {}
void TForm1::N45Click()
{
    ToolButton21Click();
}
void TForm1::N46Click()
{
    clickMenuItem(N45);
}
void TForm1::ToolButton24Click() {}
void TForm1::N52Click()
{
    ToolButton24Click();
}
void TForm1::ToolButton27Click() {}
void TForm1::N50Click()
{
    ToolButton27Click();
}
