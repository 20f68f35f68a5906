#pragma once
// Draws the rows of the two file lists. Every row has one height, whatever
// script or symbol a name holds, so that row k of the input list always
// stands beside row k of the preview; a name cut off by the list's width
// shows whole in its tooltip.
//
// The height is that of Latin names with accents until a name of another
// script, emoji or combining marks is first drawn: then that script's
// fallback font is measured, and where it is taller, every list of names in
// that font lays out its rows anew at the new height. Fonts of scripts no
// name holds are never loaded.

#include <QStyledItemDelegate>

namespace kestrin {

class NameListDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    explicit NameListDelegate(QObject* parent = nullptr);
    ~NameListDelegate() override;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

  protected:
    // In a right-to-left list every name stands at the right, read in its
    // own direction: a Latin name stays left to right.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

  public:
    // The height of every row in option's font: the tallest of the scripts
    // measured so far in that font, shared by every list of names.
    int RowHeight(const QStyleOptionViewItem& option) const;
    // Measures the scripts of text not yet measured in option's font; true
    // when the rows grew (every list of names then lays out anew).
    bool MeasureScriptsOf(const QStyleOptionViewItem& option, const QString& text) const;
};

}  // namespace kestrin
