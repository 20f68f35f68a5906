#include "ui/name_list_model.h"

#include <QBrush>

namespace kestrin {

int NameListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QString NameListModel::DisplayText(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const NewNameCheck* check = row < checks_.size() ? &checks_[row] : nullptr;
    const bool problem = check && (check->collides || !check->Usable());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return DisplayText(names_[row]);
        case Qt::ForegroundRole:
            return problem ? QVariant(QBrush(Qt::red)) : QVariant();
        // A screen reader reads the mark as the row's description.
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole:
            if (!problem) return {};
            if (check->collides) return tr("Another file gets the same new name");
            return tr("The new name %1").arg(DisplayText(check->UnusableReason()));
        default:
            return {};
    }
}

void NameListModel::SetNames(NameList names, std::vector<NewNameCheck> checks) {
    beginResetModel();
    names_ = std::move(names);
    checks_ = std::move(checks);
    endResetModel();
}

void NameListModel::RemoveSortedRows(const std::vector<int>& ascendingRows) {
    if (ascendingRows.empty()) return;
    SetNames(names_.Without(ascendingRows));
}

std::string NameListModel::NameAt(std::int64_t row) const {
    return row >= 0 && row < static_cast<std::int64_t>(names_.size())
               ? std::string(names_[static_cast<std::size_t>(row)])
               : std::string();
}

}  // namespace kestrin
