// The creation sequence of the main window.
#include "app/Unit1.h"

#include <QDate>
#include <QLocale>

void TForm1::FormCreate()
{
    setStatusPanel(0, QStringLiteral("Дата: ") + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    setStatusPanel(1, QStringLiteral("Всего имен в базе: 900"));
}
