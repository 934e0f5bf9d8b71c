// The yardstick of the start-up benchmark: one empty main window of a given
// size, what any Qt program showing such a window costs.
//   vornel_empty_window WIDTH HEIGHT
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const int width = args.size() > 2 ? args[1].toInt() : 730;
    const int height = args.size() > 2 ? args[2].toInt() : 806;
    QMainWindow window;
    window.resize(width, height);
    window.show();
    return QApplication::exec();
}
