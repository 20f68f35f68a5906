#pragma once
// A list of file names for a list view. Names keep their exact bytes; the
// text shown replaces bytes that are not UTF-8. Entries of the preview can
// carry a problem (a collision, an unusable name), shown in red with the
// reason as tooltip.

#include <QAbstractListModel>
#include <string>
#include <vector>

#include "engine/name_list.h"
#include "engine/new_name_check.h"

namespace kestrin {

class NameListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Replaces the whole list in one step.
    void SetNames(NameList names, std::vector<NewNameCheck> checks = {});
    // Removes the rows given in ascending order, in one step.
    void RemoveSortedRows(const std::vector<int>& ascendingRows);

    const NameList& Names() const { return names_; }
    // The entry at row, or the empty text past the end.
    std::string NameAt(std::int64_t row) const;

    static QString DisplayText(std::string_view name);

  private:
    NameList names_;
    std::vector<NewNameCheck> checks_;
};

}  // namespace kestrin
