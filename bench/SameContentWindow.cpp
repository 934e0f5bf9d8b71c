// The fair yardstick of the start-up and widget benchmarks (see the header).
#include "SameContentWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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
        auto *item =
            parents.isEmpty() ? new QTreeWidgetItem(tree, {text}) : new QTreeWidgetItem(parents.last(), {text});
        item->setFont(0, font);
        parents.append(item);
    }
}

} // namespace

SameContentWindow::SameContentWindow(int width, int height, const QString &catalogue, const QString &documents)
    : m_documents(documents)
{
    QMainWindow &window = *this;
    window.setWindowTitle(QStringLiteral("Справочник имён"));
    const QList<QPair<QString, QStringList>> menus = {
        {QStringLiteral("&Файл"), {QStringLiteral("Печать"), QStringLiteral("Выход")}},
        {QStringLiteral("&Правка"),
         {QStringLiteral("Копировать"), QStringLiteral("Выделить всё"), QStringLiteral("Найти")}},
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
    const QStringList captions = {QStringLiteral("Назад"),     QStringLiteral("Далее"),      QStringLiteral("В начало"),
                                  QStringLiteral("Печать"),    QStringLiteral("Имена"),      QStringLiteral("Поиск"),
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

    for (const QString &panelText :
         {QStringLiteral("Дата: 03.01.2027"), QStringLiteral("Всего имен в базе: 900"), QString(), QString()}) {
        auto *label = new QLabel(panelText);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        window.statusBar()->addWidget(label, panelText.isEmpty() ? 1 : 0);
    }

    window.resize(width, height);
    m_tree = tree;
    m_text = text;
    connect(tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { showDocumentOf(current); });
}

QTreeWidgetItem *SameContentWindow::itemOf(const QString &name) const
{
    const QList<QTreeWidgetItem *> found = m_tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

void SameContentWindow::showDocumentOf(QTreeWidgetItem *item)
{
    if (!item) {
        return;
    }
    QFile file(m_documents + u'/' + item->text(0) + QStringLiteral(".txt"));
    m_text->setPlainText(!m_documents.isEmpty() && file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                                                                  : item->text(0));
    m_tree->scrollToItem(item);
}

void SameContentWindow::showSearchBar()
{
    if (!m_searchBar) {
        addToolBarBreak();
        m_searchBar = addToolBar(QStringLiteral("Поиск"));
        m_searchBar->setMovable(false);
        m_edit = new QLineEdit(m_searchBar);
        m_searchBar->addWidget(m_edit);
        m_find = new QPushButton(QStringLiteral("Найти"), m_searchBar);
        m_searchBar->addWidget(m_find);
        connect(m_find, &QPushButton::clicked, this, [this] { findName(); });
    }
    m_searchBar->show();
}

// The name typed, found in the tree: its branch unfolded, the name selected.
void SameContentWindow::findName()
{
    QTreeWidgetItem *item = itemOf(m_edit->text().trimmed());
    if (!item) {
        return;
    }
    for (QTreeWidgetItem *parent = item->parent(); parent; parent = parent->parent()) {
        parent->setExpanded(true);
    }
    m_tree->setCurrentItem(item);
}
