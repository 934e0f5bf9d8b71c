// The yardstick of the start-up benchmark, as its own program.
//   vornel_same_content_window WIDTH HEIGHT CATALOGUE
#include "SameContentWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const int width = args.size() > 3 ? args[1].toInt() : 968;
    const int height = args.size() > 3 ? args[2].toInt() : 806;
    const QString catalogue = args.size() > 3 ? args[3] : QStringLiteral("data/catalogue.txt");
    SameContentWindow window(width, height, catalogue);
    window.show();
    return QApplication::exec();
}
