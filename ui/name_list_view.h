#pragma once
// A list of file names, drawn by NameListDelegate. It can measure its rows
// before it holds any, which can then happen while a folder is being read.

#include <QListView>
#include <QScrollBar>

#include "ui/name_list_delegate.h"

namespace kestrin {

class NameListView : public QListView {
    Q_OBJECT
  public:
    explicit NameListView(QWidget* parent = nullptr) : QListView(parent) {
        setUniformItemSizes(true);
        setItemDelegate(new NameListDelegate(this));
    }

    // Lays the rows out anew at a new height: a list scrolled to its end
    // stays at its end, and the current row, where it showed, still shows.
    void RowsGrew() {
        QScrollBar* bar = verticalScrollBar();
        const bool atEnd = bar->maximum() > 0 && bar->value() == bar->maximum();
        const QModelIndex current = currentIndex();
        const bool inSight =
            current.isValid() && viewport()->rect().intersects(visualRect(current));
        doItemsLayout();
        if (atEnd) {
            bar->setValue(bar->maximum());
        } else if (inSight) {
            scrollTo(current);
        }
    }

    // Measures the height of the rows in the current font, if not yet done:
    // that of Latin names; other scripts are measured as they are drawn.
    void MeasureRowHeight() const {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        static_cast<const NameListDelegate*>(itemDelegate())->RowHeight(option);
    }
};

}  // namespace kestrin
