#include "ui/name_list_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>

namespace kestrin {
namespace {

// Names whose glyphs come from other fonts than the list's own, and so may
// be taller: Latin with marks, CJK, Thai, Devanagari, Arabic, Hebrew, emoji,
// stacked combining marks.
const char* const kTallSamples[] = {
    "Ag\xc3\x85\xc3\x89j",                                                       // AgÅÉj
    "\xe5\x86\x99\xe7\x9c\x9f\xe3\x81\x82",                                      // CJK and kana
    "\xe0\xb9\x84\xe0\xb8\x97\xe0\xb8\xa2\xe0\xb8\xb4\xe0\xb9\x8c",              // Thai
    "\xe0\xa4\xb9\xe0\xa4\xbf\xe0\xa4\xa8\xe0\xa5\x8d\xe0\xa4\xa6\xe0\xa5\x80",  // Devanagari
    "\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a",                                          // Arabic
    "\xd7\xa2\xd7\x91\xd7\xa8\xd7\x99\xd7\xaa",                                  // Hebrew
    "\xf0\x9f\x98\x80\xf0\x9f\x93\xb7",                                          // emoji
    "e\xcc\x81\xcc\x82\xcc\x97\xcc\xa3",  // e with four combining marks
};

}  // namespace

int NameListDelegate::RowHeight(const QStyleOptionViewItem& option) const {
    if (rowHeight_ >= 0 && option.font == measuredFont_) return rowHeight_;
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    QStyleOptionViewItem sample = option;
    sample.features |= QStyleOptionViewItem::HasDisplay;
    int height = 0;
    for (const char* text : kTallSamples) {
        sample.text = QString::fromUtf8(text);
        height = std::max(
            height,
            style->sizeFromContents(QStyle::CT_ItemViewItem, &sample, QSize(), widget).height());
    }
    measuredFont_ = option.font;
    rowHeight_ = height;
    return height;
}

QSize NameListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(RowHeight(option));
    return size;
}

bool NameListDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid()) {
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStyle* style = view->style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
    // The text needs its width plus the margins the style keeps inside the rect.
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const bool cutOff =
        item.fontMetrics.horizontalAdvance(item.text) + margins > textRect.width() ||
        textRect.right() > view->viewport()->width();
    QStringList lines;
    if (cutOff) lines << item.text;
    const QString reason = index.data(Qt::ToolTipRole).toString();
    if (!reason.isEmpty()) lines << reason;
    if (lines.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return false;
    }
    QToolTip::showText(event->globalPos(), lines.join('\n'), view->viewport(), option.rect);
    return true;
}

}  // namespace kestrin
