#pragma once
// Draws the rows of the two file lists. Every row has one height, whatever
// script or symbol a name holds, so that row k of the input list always
// stands beside row k of the preview; a name cut off by the list's width
// shows whole in its tooltip.

#include <QFont>
#include <QStyledItemDelegate>

namespace kestrin {

class NameListDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The height of every row in option's font: the tallest of names in
    // many scripts, emoji and stacked combining marks, each drawn in the
    // fallback font it needs.
    int RowHeight(const QStyleOptionViewItem& option) const;

  private:
    mutable QFont measuredFont_;
    mutable int rowHeight_ = -1;
};

}  // namespace kestrin
