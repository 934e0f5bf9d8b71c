// The catalogue tree view: expand rules, hot tracking and the selection mark.
#include "app/CatalogueView.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

using vornel::CatalogueNode;

namespace {

constexpr int kNodeRole = Qt::UserRole + 1;

class NodeDelegate : public QStyledItemDelegate {
public:
    explicit NodeDelegate(TCatalogueView *view) : QStyledItemDelegate(view), m_view(view) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const bool selected = opt.state & QStyle::State_Selected;
        const QTreeWidgetItem *item = m_view->itemFromIndex(index);
        opt.icon = m_view->pictureOf(item, selected);
        opt.features |= QStyleOptionViewItem::HasDecoration;
        opt.decorationSize = QSize(16, 16);
        // The view's own highlight would also paint the branch area; only the
        // text is marked here, and only while the view has the focus.
        opt.state &= ~QStyle::State_Selected;
        QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
        if (selected && m_view->hasFocus()) {
            const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
            painter->fillRect(textRect.adjusted(-2, 0, 2, 0), m_view->selectionMark());
            opt.palette.setColor(QPalette::Text, Qt::white);
        }
        if (opt.state & QStyle::State_MouseOver) {
            opt.font.setUnderline(true);
            opt.palette.setColor(QPalette::Text, opt.palette.color(QPalette::Text).lighter(130));
        }
        opt.state &= ~QStyle::State_MouseOver;
        opt.state &= ~QStyle::State_HasFocus;
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(std::max(s.height(), 19));
        return s;
    }

private:
    TCatalogueView *m_view;
};

bool isAncestorOrSelf(const CatalogueNode *ancestor, const CatalogueNode *node)
{
    for (; node; node = node->parent()) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

TCatalogueView::TCatalogueView(const vornel::Catalogue &catalogue, QWidget *parent)
    : QTreeWidget(parent), m_catalogue(catalogue)
{
    setObjectName(QStringLiteral("TreeView1"));
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setIndentation(19);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSortingEnabled(false);
    setUniformRowHeights(true);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setExpandsOnDoubleClick(false);
    setIconSize(QSize(16, 16));
    setItemDelegate(new NodeDelegate(this));
    setTextElideMode(Qt::ElideNone);
    header()->setStretchLastSection(true);

    m_items.reserve(catalogue.size());
    for (int i = 0; i < catalogue.size(); ++i) {
        const CatalogueNode *node = catalogue.node(i);
        auto *item = node->parent() ? new QTreeWidgetItem(m_items[node->parent()->index()])
                                    : new QTreeWidgetItem(this);
        item->setText(0, node->displayText());
        item->setData(0, kNodeRole, i);
        if (!node->children().empty()) {
            item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        }
        m_items.push_back(item);
    }
    connect(this, &QTreeWidget::currentItemChanged, this, &TCatalogueView::onCurrentChanged);
}

void TCatalogueView::setPictureFunction(PictureFunction f)
{
    m_picture = std::move(f);
    viewport()->update();
}

QTreeWidgetItem *TCatalogueView::itemOf(const CatalogueNode *node) const
{
    return node ? m_items[node->index()] : nullptr;
}

const CatalogueNode *TCatalogueView::nodeOf(const QTreeWidgetItem *item) const
{
    return item ? m_catalogue.node(item->data(0, kNodeRole).toInt()) : nullptr;
}

QIcon TCatalogueView::pictureOf(const QTreeWidgetItem *item, bool selected) const
{
    if (!m_picture || !item) {
        return {};
    }
    return m_picture(nodeOf(item), item->isExpanded(), selected);
}

const CatalogueNode *TCatalogueView::selectedNode() const
{
    return nodeOf(currentItem());
}

void TCatalogueView::selectNode(const CatalogueNode *node)
{
    QTreeWidgetItem *item = itemOf(node);
    if (item) {
        setCurrentItem(item);
    }
}

void TCatalogueView::onCurrentChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    const CatalogueNode *now = nodeOf(current);
    const CatalogueNode *before = nodeOf(previous);
    if (!now) {
        return;
    }
    // Single expand: the branch that lost the selection folds up to the first
    // ancestor it shares with the new node; Ctrl keeps everything open.
    if (before && !(QApplication::keyboardModifiers() & Qt::ControlModifier)) {
        for (const CatalogueNode *n = before; n && !isAncestorOrSelf(n, now); n = n->parent()) {
            itemOf(n)->setExpanded(false);
        }
    }
    for (const CatalogueNode *n = now; n; n = n->parent()) {
        itemOf(n)->setExpanded(true);
    }
    scrollToItem(current);
    emit selectionChanged(now);
}

void TCatalogueView::mousePressEvent(QMouseEvent *event)
{
    QTreeWidgetItem *item = itemAt(event->position().toPoint());
    const bool onSelected = item && item == currentItem();
    QTreeWidget::mousePressEvent(event);
    if (onSelected && !item->isExpanded() && event->button() == Qt::LeftButton) {
        item->setExpanded(true);
    }
}

void TCatalogueView::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        emit clicked();
    }
}

void TCatalogueView::keyReleaseEvent(QKeyEvent *event)
{
    QTreeWidget::keyReleaseEvent(event);
    if (!event->isAutoRepeat()) {
        emit keyReleased();
    }
}

void TCatalogueView::focusInEvent(QFocusEvent *event)
{
    QTreeWidget::focusInEvent(event);
    viewport()->update();
}

void TCatalogueView::focusOutEvent(QFocusEvent *event)
{
    QTreeWidget::focusOutEvent(event);
    viewport()->update();
}
