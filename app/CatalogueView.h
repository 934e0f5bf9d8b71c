// The catalogue tree view: expand rules, hot tracking and the selection mark.
#pragma once

#include "catalogue/Catalogue.h"

#include <QTreeWidget>
#include <algorithm>
#include <functional>

// TreeView1: the catalogue as a read-only tree with single expand, reveal on
// selection, hot tracking, and the selection mark hidden without focus.
class TCatalogueView : public QTreeWidget {
    Q_OBJECT

public:
    // Answers the picture of a node: its selected picture while selected,
    // else by kind and expanded state.
    using PictureFunction = std::function<QIcon(const catalogue::CatalogueNode *, bool expanded, bool selected)>;

    TCatalogueView(const catalogue::Catalogue &catalogue, QWidget *parent = nullptr);

    void setPictureFunction(PictureFunction f);
    const catalogue::CatalogueNode *selectedNode() const;
    void selectNode(const catalogue::CatalogueNode *node);
    QTreeWidgetItem *itemOf(const catalogue::CatalogueNode *node) const;
    const catalogue::CatalogueNode *nodeOf(const QTreeWidgetItem *item) const;
    QIcon pictureOf(const QTreeWidgetItem *item, bool selected) const;
    // Whole rows the view shows at its current height, with its real row height.
    int fullRowsInView() const;
    // Colour of the tree lines and of the expand arrows.
    QColor lineColour() const;
    QColor arrowColour() const;
    // Colour behind the selected node's text while the view has the focus.
    QColor selectionMark() const { return m_selectionMark; }
    // The view's width stays within these at every scale, whoever sets it.
    static constexpr int kMinWidth = 150;
    static constexpr int kMaxWidth = 250;
    // Fixes the width, kept within the limits.
    void setWidthWithinLimits(int width) { setFixedWidth(std::clamp(width, kMinWidth, kMaxWidth)); }

signals:
    // The selected node changed, whoever changed it.
    void selectionChanged(const catalogue::CatalogueNode *node);
    // A mouse click anywhere in the view.
    void clicked();
    // A key was released while the view had the focus.
    void keyReleased();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;

private:
    void onCurrentChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void onCollapsed(QTreeWidgetItem *item);
    // Marks the current node and no other.
    void markCurrentAlone();
    // Whether a point of the viewport lies on an item's picture or text.
    bool onPictureOrText(const QTreeWidgetItem *item, const QPoint &pos) const;

    const catalogue::Catalogue &m_catalogue;
    std::vector<QTreeWidgetItem *> m_items;
    PictureFunction m_picture;
    QColor m_selectionMark{0, 128, 192};
    bool m_selectingCollapsed = false;
};
