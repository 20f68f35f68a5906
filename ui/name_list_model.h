#pragma once
// A list of file names for a list view. Names keep their exact bytes; the
// text shown replaces bytes that are not UTF-8. Entries of the preview can
// carry a problem (a collision, an unusable name, a name the run refuses in
// the output folder), shown in red with the reason as tooltip, or a mark of
// their own: a file of the output folder that a copy replaces.

#include <QAbstractListModel>
#include <QColor>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/name_list.h"
#include "engine/new_name_check.h"

namespace kestrin {

// What a run meets under a new name in the output folder, as looked up when
// the preview was built.
enum class TargetMark : std::uint8_t {
    None,
    Replaces,  // Copy replaces the file of that name
    Exists,    // Move refuses: a file of that name exists
    IsInput,   // Copy refuses: the file of that name is one of the input files
};

class NameListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Replaces the whole list in one step.
    void SetNames(NameList names, std::vector<NewNameCheck> checks = {});
    // The marks of the output folder, one a row; SetNames clears them.
    void SetTargetMarks(std::vector<TargetMark> marks);
    // Removes the rows given in ascending order, in one step.
    void RemoveSortedRows(const std::vector<int>& ascendingRows);

    const NameList& Names() const { return names_; }
    // The check of the entry at row; none (a usable name) where there is none.
    NewNameCheck CheckAt(std::size_t row) const {
        return row < checks_.size() ? checks_[row] : NewNameCheck{};
    }
    // The entry at row, or the empty text past the end.
    std::string NameAt(std::int64_t row) const;

    static QString DisplayText(std::string_view name);
    // The colours of a new name that cannot be used or will not be written,
    // and of one that replaces a file in the output folder: darker shades on
    // a light background, lighter ones on a dark one, so that each stands
    // out from the list as body text does.
    static QColor ProblemColor(const QColor& background);
    static QColor ReplacedColor(const QColor& background);

  private:
    NameList names_;
    std::vector<NewNameCheck> checks_;
    std::vector<TargetMark> targets_;
};

}  // namespace kestrin
