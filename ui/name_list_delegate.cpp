/*
 * Keeps one row height per font and raises it when a name brings in a taller script. paint passes
 * each name to MeasureScriptsOf, which sorts its characters into kinds, measures a sample of each
 * kind new to that font and keeps the greatest height; sizeHint then reports that height in place
 * of the row's own. The measured fonts and the living delegates sit in static vectors without a
 * lock, so these methods belong to the GUI thread. Growth reaches the views by a queued call,
 * since a new layout must not start in the middle of painting.
 */
#include "ui/name_list_delegate.h"

#include "ui/name_list_view.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>
#include <algorithm>
#include <set>
#include <vector>

namespace kestrin {
namespace {

// What a name can hold that may be drawn taller than Latin letters.
enum Kind : int { kMarks = -2, kEmoji = -1 };  // else a QChar::Script

// Latin with accents above and descenders, in the list's own font.
const char* const kLatinSample = "Ag\xc3\x85\xc3\x89j";  // AgÅÉj

// The tallest names of a kind: drawn in the fallback font the kind needs.
struct Sample {
    int kind;
    const char* text;
};
// Latin has no entry: RowsIn marks it as measured when it first meets a font, so no sample is ever
// looked up for it.
const Sample kSamples[] = {
    {QChar::Script_Han, "\xe5\x86\x99\xe7\x9c\x9f\xe3\x81\x82"},  // CJK and kana
    {QChar::Script_Thai, "\xe0\xb9\x84\xe0\xb8\x97\xe0\xb8\xa2\xe0\xb8\xb4\xe0\xb9\x8c"},
    {QChar::Script_Devanagari,
     "\xe0\xa4\xb9\xe0\xa4\xbf\xe0\xa4\xa8\xe0\xa5\x8d\xe0\xa4\xa6\xe0\xa5\x80"},
    {QChar::Script_Arabic, "\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a"},
    {QChar::Script_Hebrew, "\xd7\xa2\xd7\x91\xd7\xa8\xd7\x99\xd7\xaa"},
    {kEmoji, "\xf0\x9f\x98\x80\xf0\x9f\x93\xb7"},
    {kMarks, "e\xcc\x81\xcc\x82\xcc\x97\xcc\xa3"},  // e with four combining marks
};

// Marks are tested before scripts: the Thai vowel sign U+0E34 gives kMarks, the consonant beside
// it Script_Thai, and both samples get measured.
int KindOf(char32_t c) {
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
        category == QChar::Mark_Enclosing)
        return kMarks;
    // Emoji such as U+1F600 or U+2764 have the script Common, which the switch below folds into
    // Latin, so they must be caught first.
    if (c >= 0x1F000 || (c >= 0x2600 && c < 0x2800)) return kEmoji;
    const QChar::Script script = QChar::script(c);
    switch (script) {
        case QChar::Script_Unknown:
        case QChar::Script_Inherited:
        case QChar::Script_Common:
        case QChar::Script_Latin:
            return QChar::Script_Latin;
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Hangul:
        case QChar::Script_Bopomofo:
            return QChar::Script_Han;
        default:
            return script;
    }
}

// The row height in one font, and what has been measured in it.
struct FontRows {
    QFont font;
    int height = 0;
    std::set<int> kinds;
};

// Gains one entry per font met and never shrinks. A reference that RowsIn returned is good only
// until another font is added, as the vector may then move its entries.
std::vector<FontRows>& Measured() {
    static std::vector<FontRows> fonts;
    return fonts;
}

std::vector<QPointer<NameListDelegate>>& Delegates() {
    static std::vector<QPointer<NameListDelegate>> delegates;
    return delegates;
}

int MeasureText(const QStyleOptionViewItem& option, const QString& text) {
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    QStyleOptionViewItem sample = option;
    // Without this flag the style sizes the row as if it had no text.
    sample.features |= QStyleOptionViewItem::HasDisplay;
    sample.text = text;
    return style->sizeFromContents(QStyle::CT_ItemViewItem, &sample, QSize(), widget).height();
}

FontRows& RowsIn(const QStyleOptionViewItem& option) {
    std::vector<FontRows>& fonts = Measured();
    const auto found = std::find_if(fonts.begin(), fonts.end(),
                                    [&](const FontRows& rows) { return rows.font == option.font; });
    if (found != fonts.end()) return *found;
    FontRows& rows = fonts.emplace_back();
    rows.font = option.font;
    rows.height = MeasureText(option, QString::fromUtf8(kLatinSample));
    rows.kinds.insert(QChar::Script_Latin);
    return rows;
}

}  // namespace

NameListDelegate::NameListDelegate(QObject* parent) : QStyledItemDelegate(parent) {
    Delegates().emplace_back(this);
}

NameListDelegate::~NameListDelegate() {
    auto& delegates = Delegates();
    // The QPointer to this delegate is cleared in ~QObject, which runs after this body, so its own
    // entry is found by comparing addresses.
    delegates.erase(std::remove_if(delegates.begin(), delegates.end(),
                                   [this](const QPointer<NameListDelegate>& d) {
                                       return d.isNull() || d.data() == this;
                                   }),
                    delegates.end());
}

int NameListDelegate::RowHeight(const QStyleOptionViewItem& option) const {
    return RowsIn(option).height;
}

// With a height of 17 from Latin, a Han sample of 20 raises it to 20 and returns true; combining
// marks of 19 met later leave it at 20 and return false.
bool NameListDelegate::MeasureScriptsOf(const QStyleOptionViewItem& option,
                                        const QString& text) const {
    FontRows& rows = RowsIn(option);
    const int before = rows.height;
    for (const char32_t c : text.toUcs4()) {
        const int kind = KindOf(c);
        if (!rows.kinds.insert(kind).second) continue;
        const auto sample = std::find_if(std::begin(kSamples), std::end(kSamples),
                                         [kind](const Sample& s) { return s.kind == kind; });
        // A script without a sample of its own is measured by the name itself.
        const QString measured =
            sample != std::end(kSamples) ? QString::fromUtf8(sample->text) : text;
        rows.height = std::max(rows.height, MeasureText(option, measured));
    }
    if (rows.height == before) return false;
    // Every list of names lays out anew, once this drawing is over.
    for (const QPointer<NameListDelegate>& delegate : Delegates()) {
        if (delegate.isNull()) continue;
        // The delegate is also the call's context, so Qt discards the call if the delegate dies
        // first, and the raw pointer d is not used after that.
        QMetaObject::invokeMethod(
            delegate.data(),
            [d = delegate.data()] {
                if (auto* view = qobject_cast<NameListView*>(d->parent())) {
                    view->RowsGrew();
                } else {
                    emit d->sizeHintChanged(QModelIndex());
                }
            },
            Qt::QueuedConnection);
    }
    return true;
}

QSize NameListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(RowHeight(option));
    return size;
}

void NameListDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->direction != Qt::RightToLeft) return;
    option->direction = option->text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // Qt mirrors a plain AlignRight in a right-to-left item; AlignAbsolute keeps it at the right
    // in both directions.
    option->displayAlignment =
        (option->displayAlignment & Qt::AlignVertical_Mask) | Qt::AlignRight | Qt::AlignAbsolute;
}

void NameListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    // The option here does not yet hold the row's FontRole, so an italic row is measured under the
    // list's font and opens no entry of its own.
    MeasureScriptsOf(option, index.data(Qt::DisplayRole).toString());
    QStyledItemDelegate::paint(painter, option, index);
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
    // With a focus margin of 2 the margins come to 6: a name 100 wide in a rect of 104 needs 106
    // and counts as cut off. The second test catches a rect that itself runs past the visible
    // width.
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
