#pragma once
// A list of file names for a list view. Names keep their exact bytes; the
// text shown replaces bytes that are not UTF-8. Entries of the preview can
// carry a problem (a collision, an unusable name, a file the run will
// refuse), shown in red with the reason as tooltip, or a mark of their own:
// a file of the output folder that a copy replaces, the copy of an
// interrupted move that may be finished.

#include <QAbstractListModel>
#include <QColor>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/name_list.h"
#include "engine/new_name_check.h"
#include "fileops/target_decision.h"

namespace kestrin {

class NameListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Replaces the whole list in one step.
    void SetNames(NameList names, std::vector<NewNameCheck> checks = {});
    // The same with a list shared with others (a listing, a run).
    void SetNames(std::shared_ptr<const NameList> names,
                  std::shared_ptr<const std::vector<NewNameCheck>> checks = {});
    // The names and their checks made anew by make, those shown released
    // before it runs rather than kept beside the new ones; one reset, as
    // SetNames makes.
    using NamesAndChecks = std::pair<NameList, std::vector<NewNameCheck>>;
    void RemakeNames(const std::function<NamesAndChecks()>& make);
    // What a run in mode will do with each row, as planned; SetNames clears it.
    void SetPlan(std::vector<FileDecision> plan, TransferMode mode);
    // Removes the rows given in ascending order, in one step.
    void RemoveSortedRows(const std::vector<int>& ascendingRows);

    const NameList& Names() const { return *names_; }
    // The names and checks as they stand, to be read on other threads: a
    // new list replaces them and leaves these as they are.
    std::shared_ptr<const NameList> SharedNames() const { return names_; }
    std::shared_ptr<const std::vector<NewNameCheck>> SharedChecks() const { return checks_; }
    // The check of the entry at row; none (a usable name) where there is none.
    NewNameCheck CheckAt(std::size_t row) const {
        return row < checks_->size() ? (*checks_)[row] : NewNameCheck{};
    }
    const std::vector<FileDecision>& Plan() const { return plan_; }
    // The planned decision for row; a new file where there is none.
    FileDecision PlanAt(std::size_t row) const {
        return row < plan_.size() ? plan_[row] : FileDecision{};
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
    std::shared_ptr<const NameList> names_ = std::make_shared<const NameList>();
    std::shared_ptr<const std::vector<NewNameCheck>> checks_ =
        std::make_shared<const std::vector<NewNameCheck>>();
    std::vector<FileDecision> plan_;
    TransferMode planMode_ = TransferMode::Copy;
};

}  // namespace kestrin
