/*
 * Serves file names to a view and joins three things by row number: the names, their checks and
 * the planned decisions. Names and checks are shared, constant and swapped whole, so another
 * thread can go on reading a list it took earlier. Checks and plan may be shorter than the names;
 * missing entries read as defaults. data derives from both whether a row is a problem or marked,
 * and colour, font and tooltip follow from that. New names clear the plan, so SetPlan has to come
 * after them.
 */
#include "ui/name_list_model.h"

#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QStringList>
#include <cerrno>

#include "ui/failure_text.h"

namespace kestrin {

int NameListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(names_->size());
}

QString NameListModel::DisplayText(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

namespace {

// lightnessF is the mean of the strongest and weakest channel, from 0 to 1: a grey of 0x20 gives
// about 0.13 and counts as dark.
bool IsDark(const QColor& background) { return background.lightnessF() < 0.5; }

// The colour behind the lists' rows.
QColor ListBackground() { return QGuiApplication::palette().color(QPalette::Base); }

}  // namespace

QColor NameListModel::ProblemColor(const QColor& background) {
    return IsDark(background) ? QColor(0xFF, 0x9E, 0x9E) : QColor(0xC0, 0x00, 0x00);
}

QColor NameListModel::ReplacedColor(const QColor& background) {
    return IsDark(background) ? QColor(0xFF, 0xB3, 0x47) : QColor(0xA3, 0x52, 0x00);
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const NewNameCheck check = CheckAt(row);
    const FileDecision planned = PlanAt(row);
    // A problem outranks a mark: a row that collides and would also replace a file takes
    // ProblemColor and stays upright, while its tooltip still lists both.
    const bool problem = check.collides || !check.Usable() || planned.step == PlannedStep::Refused;
    const bool marked = !problem && (planned.step == PlannedStep::Replaces ||
                                     planned.step == PlannedStep::MayFinishMove);
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return DisplayText((*names_)[row]);
        case Qt::ForegroundRole:
            return problem  ? QVariant(QBrush(ProblemColor(ListBackground())))
                   : marked ? QVariant(QBrush(ReplacedColor(ListBackground())))
                            : QVariant();
        case Qt::FontRole: {
            // Told apart from the red marks by more than its colour.
            if (!marked) return {};
            // Only the italic attribute is set; family and size are resolved from the list's font
            // when the row is drawn.
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        // A screen reader reads the marks as the row's description.
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: {
            QStringList reasons;
            if (check.collides) reasons << tr("Another file gets the same new name");
            if (!check.Usable())
                reasons << tr("The new name %1").arg(NameProblemText(check.problem));
            switch (planned.step) {
                case PlannedStep::NewFile:
                case PlannedStep::OtherSpelling:
                    break;
                case PlannedStep::Unchanged:
                    // A calm mark: nothing is lost, nothing is written.
                    reasons << tr("Stays as it is");
                    break;
                case PlannedStep::Replaces:
                    reasons << tr("Replaces a file in the output folder");
                    break;
                case PlannedStep::MayFinishMove:
                    reasons << tr(
                        "May be the copy of an interrupted move: the move is finished "
                        "where it holds the same bytes");
                    break;
                case PlannedStep::Refused: {
                    // The names' own problems are told above already.
                    if (planned.refusal == FileFailure::UnusableNewName && !check.Usable()) break;
                    // Left out only beside a collision, which already explains it; without one,
                    // the refusal gets its own line.
                    if (planned.refusal == FileFailure::WouldReplaceWritten && check.collides)
                        break;
                    const QString why = FailureText({{}, {}, planned.refusal, planned.error});
                    reasons << (planMode_ == TransferMode::Copy ? tr("Will not be copied: %1")
                                                                : tr("Will not be moved: %1"))
                                   .arg(why);
                    break;
                }
            }
            if (reasons.isEmpty()) return {};
            return reasons.join('\n');
        }
        default:
            return {};
    }
}

void NameListModel::SetNames(NameList names, std::vector<NewNameCheck> checks) {
    SetNames(std::make_shared<const NameList>(std::move(names)),
             std::make_shared<const std::vector<NewNameCheck>>(std::move(checks)));
}

void NameListModel::SetNames(std::shared_ptr<const NameList> names,
                             std::shared_ptr<const std::vector<NewNameCheck>> checks) {
    beginResetModel();
    // A null pointer becomes an empty list, since rowCount, Names and CheckAt dereference names_
    // and checks_ without a test.
    names_ = names ? std::move(names) : std::make_shared<const NameList>();
    checks_ = checks ? std::move(checks) : std::make_shared<const std::vector<NewNameCheck>>();
    plan_.clear();
    endResetModel();
}

void NameListModel::RemakeNames(const std::function<NamesAndChecks()>& make) {
    beginResetModel();
    names_ = std::make_shared<const NameList>();
    checks_ = std::make_shared<const std::vector<NewNameCheck>>();
    plan_ = {};
    // make runs inside the reset, while the model holds no names, so it must not read them from
    // here or call a method that resets the model again. A list still held through SharedNames is
    // not released.
    NamesAndChecks made = make();
    names_ = std::make_shared<const NameList>(std::move(made.first));
    checks_ = std::make_shared<const std::vector<NewNameCheck>>(std::move(made.second));
    endResetModel();
}

void NameListModel::SetPlan(std::vector<FileDecision> plan, TransferMode mode) {
    if (plan == plan_ && mode == planMode_) return;
    plan_ = std::move(plan);
    planMode_ = mode;
    // With no rows, rowCount() - 1 would be -1 and give dataChanged an invalid index.
    if (names_->empty()) return;
    emit dataChanged(
        index(0), index(rowCount() - 1),
        {Qt::ForegroundRole, Qt::FontRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
}

void NameListModel::RemoveSortedRows(const std::vector<int>& ascendingRows) {
    if (ascendingRows.empty()) return;
    // No checks are passed, so SetNames empties checks_ as well as the plan, and the remaining
    // rows show no marks until new ones are set.
    SetNames(names_->Without(ascendingRows));
}

// A negative row, such as -1 for no current row, also gives the empty text; the result is a copy
// that outlives the list.
std::string NameListModel::NameAt(std::int64_t row) const {
    return row >= 0 && row < static_cast<std::int64_t>(names_->size())
               ? std::string((*names_)[static_cast<std::size_t>(row)])
               : std::string();
}

}  // namespace kestrin
