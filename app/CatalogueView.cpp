// The catalogue tree view: expand rules, hot tracking and the selection mark.
#include "app/CatalogueView.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QStyledItemDelegate>

using catalogue::CatalogueNode;

namespace {

constexpr int kNodeRole = Qt::UserRole + 1;

class NodeDelegate : public QStyledItemDelegate {
public:
    explicit NodeDelegate(TCatalogueView *view) : QStyledItemDelegate(view), m_view(view) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        // The selected node is the current one, whatever the selection model says.
        const bool selected = index == m_view->currentIndex();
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

// Opens or folds a branch. The view repaints and lays out all its rows on
// every call, even when nothing changes: a name has nothing to open, and a
// branch already in that state stays as it is.
bool setOpen(QTreeWidgetItem *item, bool open)
{
    if (item->childCount() == 0 || item->isExpanded() == open) {
        return false;
    }
    item->setExpanded(open);
    return true;
}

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

TCatalogueView::TCatalogueView(const catalogue::Catalogue &catalogue, QWidget *parent)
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

    // The items are made and joined to their parents before the view holds
    // any: an item added to the view's model, or changed there, is announced
    // to the view each time.
    m_items.reserve(catalogue.size());
    for (int i = 0; i < catalogue.size(); ++i) {
        const CatalogueNode *node = catalogue.node(i);
        auto *item = new QTreeWidgetItem(QStringList(node->displayText()));
        item->setData(0, kNodeRole, i);
        if (!node->children().empty()) {
            item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        }
        m_items.push_back(item);
    }
    QList<QTreeWidgetItem *> children;
    for (int i = 0; i < catalogue.size(); ++i) {
        children.clear();
        for (const CatalogueNode *child : catalogue.node(i)->children()) {
            children.append(m_items[child->index()]);
        }
        if (!children.isEmpty()) {
            m_items[i]->addChildren(children);
        }
    }
    QList<QTreeWidgetItem *> roots;
    for (const CatalogueNode *root : catalogue.roots()) {
        roots.append(m_items[root->index()]);
    }
    addTopLevelItems(roots);
    // The only column follows the view's width. Qt repaints a resized column
    // from a zero-time timer, after the resized view has been painted already:
    // every row was painted twice whenever the scroll bar came or went.
    disconnect(header(), SIGNAL(sectionResized(int, int, int)), this, SLOT(columnResized(int, int, int)));
    connect(header(), &QHeaderView::sectionResized, this, [this] {
        updateGeometries();
        viewport()->update();
    });
    connect(this, &QTreeWidget::currentItemChanged, this, &TCatalogueView::onCurrentChanged);
    connect(this, &QTreeWidget::itemCollapsed, this, &TCatalogueView::onCollapsed);
    // Whatever marks another node (a release over a row that moved since the
    // press), the mark goes back to the current node.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TCatalogueView::markCurrentAlone);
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
    // A drag makes the node under the pointer current after it has made the
    // selection; the mark follows the current node all the same.
    markCurrentAlone();
    if (m_selectingCollapsed) {
        // The node just folded takes the selection and stays folded.
        scrollToItem(current);
        emit selectionChanged(now);
        return;
    }
    // Single expand: the branch that lost the selection folds up to the first
    // ancestor it shares with the new node; Ctrl keeps everything open.
    bool changed = false;
    if (before && !(QApplication::keyboardModifiers() & Qt::ControlModifier)) {
        for (const CatalogueNode *n = before; n && !isAncestorOrSelf(n, now); n = n->parent()) {
            changed |= setOpen(itemOf(n), false);
        }
    }
    for (const CatalogueNode *n = now; n; n = n->parent()) {
        changed |= setOpen(itemOf(n), true);
    }
    if (changed) {
        // The view shows or hides its scroll bar in a queued call; made now,
        // the rows are painted once, at their final width, and not twice.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
    scrollToItem(current);
    emit selectionChanged(now);
}

// Folding a branch that holds the selected node selects the folded node, so
// the selection never rests on a hidden node.
void TCatalogueView::onCollapsed(QTreeWidgetItem *item)
{
    const CatalogueNode *folded = nodeOf(item);
    const CatalogueNode *selected = selectedNode();
    if (!folded || !selected || folded == selected || !isAncestorOrSelf(folded, selected)) {
        return;
    }
    m_selectingCollapsed = true;
    setCurrentItem(item);
    m_selectingCollapsed = false;
}

QItemSelectionModel::SelectionFlags TCatalogueView::selectionCommand(const QModelIndex &index,
                                                                     const QEvent *event) const
{
    // Exactly one node stays selected: neither Ctrl nor a press beside the rows clears it.
    if (!index.isValid()) {
        return QItemSelectionModel::NoUpdate;
    }
    const QItemSelectionModel::SelectionFlags command = QTreeWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        return QItemSelectionModel::ClearAndSelect;
    }
    return command;
}

// A press or drag selects the node it made current. Folding the branch that
// lost the selection moves the rows, so the pointer's place may already show
// another node by the time the selection is made.
void TCatalogueView::setSelection(const QRect &, QItemSelectionModel::SelectionFlags command)
{
    if (command != QItemSelectionModel::NoUpdate && currentIndex().isValid()) {
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
    }
}

void TCatalogueView::markCurrentAlone()
{
    if (currentIndex().isValid() && selectionModel()->selectedIndexes() != QModelIndexList{currentIndex()}) {
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
    }
}

bool TCatalogueView::onPictureOrText(const QTreeWidgetItem *item, const QPoint &pos) const
{
    const QRect row = visualItemRect(item);
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int width =
        2 * margin + iconSize().width() + 2 * margin + fontMetrics().horizontalAdvance(item->text(0)) + 2 * margin;
    return pos.x() >= row.left() && pos.x() < row.left() + width;
}

void TCatalogueView::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    QTreeWidgetItem *item = itemAt(pos);
    // Only a press on the picture or the text opens the selected node; its
    // expand arrow folds it as any other.
    const bool onSelected = item && item == currentItem() && onPictureOrText(item, pos);
    QTreeWidget::mousePressEvent(event);
    if (onSelected && event->button() == Qt::LeftButton) {
        setOpen(item, true);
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

QColor TCatalogueView::lineColour() const
{
    const QColor text = palette().color(QPalette::Text);
    const QColor ground = palette().color(QPalette::Base);
    return QColor((text.red() + ground.red()) / 2, (text.green() + ground.green()) / 2,
                  (text.blue() + ground.blue()) / 2);
}

QColor TCatalogueView::arrowColour() const
{
    return palette().color(QPalette::Text);
}

namespace {

// Whether an item has a sibling after it, which its line must reach down to.
bool hasNextSibling(const QTreeWidget *view, const QTreeWidgetItem *item)
{
    const QTreeWidgetItem *parent = item->parent();
    auto *self = const_cast<QTreeWidgetItem *>(item);
    const int at = parent ? parent->indexOfChild(self) : view->indexOfTopLevelItem(self);
    const int count = parent ? parent->childCount() : view->topLevelItemCount();
    return at + 1 < count;
}

} // namespace

// Tree lines, root lines and an arrow on every node with children, drawn in
// light colours that stand out on the dark ground.
void TCatalogueView::drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const QTreeWidgetItem *item = itemFromIndex(index);
    if (!item) {
        return;
    }
    const int indent = indentation();
    const int left = rect.right() + 1 - indent;
    const int midX = left + indent / 2;
    const int midY = rect.top() + rect.height() / 2;
    const bool first = !item->parent() && topLevelItem(0) == item;

    painter->save();
    painter->setPen(QPen(lineColour(), 1, Qt::DotLine));
    painter->drawLine(midX, first ? midY : rect.top(), midX, hasNextSibling(this, item) ? rect.bottom() : midY);
    painter->drawLine(midX, midY, left + indent - 2, midY);
    int x = left - indent;
    for (const QTreeWidgetItem *a = item->parent(); a; a = a->parent(), x -= indent) {
        if (hasNextSibling(this, a)) {
            painter->drawLine(x + indent / 2, rect.top(), x + indent / 2, rect.bottom());
        }
    }
    if (item->childCount() > 0) {
        painter->fillRect(QRect(midX - 5, midY - 5, 11, 11), palette().color(QPalette::Base));
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(arrowColour());
        QPolygonF arrow;
        if (item->isExpanded()) {
            arrow << QPointF(midX - 4.5, midY - 2) << QPointF(midX + 4.5, midY - 2) << QPointF(midX, midY + 3);
        } else {
            arrow << QPointF(midX - 2, midY - 4.5) << QPointF(midX - 2, midY + 4.5) << QPointF(midX + 3, midY);
        }
        painter->drawPolygon(arrow);
    }
    painter->restore();
}

int TCatalogueView::fullRowsInView() const
{
    // Every row has the same height: one line of the view's font, at whatever scale.
    int row = sizeHintForRow(0);
    if (row <= 0) {
        row = fontMetrics().height();
    }
    return std::max(0, viewport()->height() / std::max(1, row));
}
