#include "app/Unit1.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vornel"));
    platform::setApplicationTitle(QStringLiteral("Vornel"));
    platform::registerFontSubstitutes();

    TForm1 form1;
    form1.show();
    return QApplication::exec();
}
