// The fair yardstick of the start-up benchmark: a plain Qt program, stock
// widgets only and none of Vornel's code, that shows the same first screen
// (menus, a captioned toolbar, the catalogue tree in its dark palette, the
// text view with the first header, the number panel, four status panels).
//   vornel_same_content_window WIDTH HEIGHT CATALOGUE
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A 16-pixel picture drawn in code, one shape per button.
QIcon drawnIcon(int index)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 60, 120), 1));
    p.setBrush(QColor::fromHsv((index * 37) % 360, 150, 210));
    if (index % 3 == 0) {
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    } else if (index % 3 == 1) {
        p.drawRect(QRectF(3.5, 2.5, 9, 11));
    } else {
        p.drawPolygon(QPolygonF({QPointF(2, 8), QPointF(8, 2), QPointF(14, 8), QPointF(8, 14)}));
    }
    return QIcon(pixmap);
}

// The catalogue file: one node a line, a tab per level below the roots.
void fillTree(QTreeWidget *tree, const QString &path, const QFont &font)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    QList<QTreeWidgetItem *> parents;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).remove(u'\r').remove(u'\n');
        if (line.isEmpty()) {
            continue;
        }
        const qsizetype level = line.size() - QStringView(line).trimmed().size();
        const QString text = line.trimmed();
        parents.resize(std::min<qsizetype>(parents.size(), level));
        auto *item = parents.isEmpty() ? new QTreeWidgetItem(tree, {text}) : new QTreeWidgetItem(parents.last(), {text});
        item->setFont(0, font);
        parents.append(item);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const int width = args.size() > 3 ? args[1].toInt() : 968;
    const int height = args.size() > 3 ? args[2].toInt() : 806;
    const QString catalogue = args.size() > 3 ? args[3] : QStringLiteral("data/catalogue.txt");

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Справочник имён"));
    const QList<QPair<QString, QStringList>> menus = {
        {QStringLiteral("&Файл"), {QStringLiteral("Печать"), QStringLiteral("Выход")}},
        {QStringLiteral("&Правка"), {QStringLiteral("Копировать"), QStringLiteral("Выделить всё"), QStringLiteral("Найти")}},
        {QStringLiteral("П&оказать"), {QStringLiteral("Женские имена"), QStringLiteral("Мужские имена")}},
        {QStringLiteral("&Настройки"), {QStringLiteral("Настройки"), QStringLiteral("Шрифт"), QStringLiteral("Цвет")}},
        {QStringLiteral("&Справка"), {QStringLiteral("Содержание"), QStringLiteral("О программе")}},
    };
    for (const auto &[title, items] : menus) {
        QMenu *menu = window.menuBar()->addMenu(title);
        for (const QString &item : items) {
            menu->addAction(item);
        }
    }

    QToolBar *toolBar = window.addToolBar(QStringLiteral("Панель"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar->setIconSize(QSize(16, 16));
    const QStringList captions = {QStringLiteral("Назад"),     QStringLiteral("Далее"),     QStringLiteral("В начало"),
                                  QStringLiteral("Печать"),    QStringLiteral("Имена"),     QStringLiteral("Поиск"),
                                  QStringLiteral("Настройки"), QStringLiteral("В интернет"), QStringLiteral("Справка"),
                                  QStringLiteral("Выход")};
    for (int i = 0; i < captions.size(); ++i) {
        toolBar->addAction(drawnIcon(i), captions[i]);
    }

    auto *splitter = new QSplitter(&window);
    auto *tree = new QTreeWidget(splitter);
    tree->setHeaderHidden(true);
    QFont treeFont(QStringLiteral("TeX Gyre Pagella"), 10);
    treeFont.setBold(true);
    tree->setFont(treeFont);
    QPalette treePalette = tree->palette();
    treePalette.setColor(QPalette::Base, QColor(31, 52, 77));
    treePalette.setColor(QPalette::Text, QColor(0xC0, 0xC0, 0xC0));
    tree->setPalette(treePalette);
    fillTree(tree, catalogue, treeFont);
    if (tree->topLevelItemCount() > 0) {
        tree->topLevelItem(0)->setExpanded(true);
        tree->setCurrentItem(tree->topLevelItem(0));
    }

    auto *right = new QWidget(splitter);
    auto *column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    auto *text = new QPlainTextEdit(right);
    text->setReadOnly(true);
    text->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    QPalette textPalette = text->palette();
    textPalette.setColor(QPalette::Base, QColor(0, 128, 192));
    textPalette.setColor(QPalette::Text, Qt::white);
    text->setPalette(textPalette);
    text->setPlainText(QStringLiteral("Список женских имен"));
    column->addWidget(text);
    auto *panel = new QHBoxLayout;
    for (const QString &caption : {QStringLiteral("Об именах и числах"), QStringLiteral("Узнать число имени"),
                                   QStringLiteral("Число дня рождения"), QStringLiteral("Анализ букв имени")}) {
        auto *button = new QPushButton(caption, right);
        button->setFlat(true);
        panel->addWidget(button);
    }
    column->addLayout(panel);
    splitter->addWidget(tree);
    splitter->addWidget(right);
    splitter->setSizes({width / 4, width - width / 4});
    window.setCentralWidget(splitter);

    for (const QString &panelText : {QStringLiteral("Дата: 03.01.2027"), QStringLiteral("Всего имен в базе: 900"),
                                     QString(), QString()}) {
        auto *label = new QLabel(panelText);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        window.statusBar()->addWidget(label, panelText.isEmpty() ? 1 : 0);
    }

    window.resize(width, height);
    window.show();
    return QApplication::exec();
}
