#include "ui/foot_line.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <map>

#include "ui/failure_text.h"

namespace kestrin {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("FootLine", text); }

// A count as the person's locale writes it: 36,903.
QString Count(std::int64_t n) { return QLocale().toString(static_cast<qlonglong>(n)); }

// The text for one, or for n (its %1 the count).
QString Counted(std::int64_t n, const char* one, const char* many) {
    return n == 1 ? Tr(one) : Tr(many).arg(Count(n));
}

}  // namespace

QString ModeText(TransferMode mode) {
    return mode == TransferMode::Copy ? Tr("Copy into the output folder")
                                      : Tr("Move into the output folder");
}

QString PlanSummary(const std::vector<FileDecision>& plan, const std::vector<NewNameCheck>& checks,
                    TransferMode mode, int writeError) {
    QStringList parts;
    if (writeError != 0)
        parts << Tr("the output folder cannot be written: %1").arg(ErrnoText(writeError));
    std::int64_t replaces = 0, unchanged = 0, finishes = 0;
    // Reasons in the order of FileFailure, each with its count.
    std::map<std::pair<FileFailure, int>, std::int64_t> refused;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const FileDecision& decision = plan[i];
        switch (decision.step) {
            case PlannedStep::Replaces:
                ++replaces;
                break;
            case PlannedStep::Unchanged:
                ++unchanged;
                break;
            case PlannedStep::MayFinishMove:
                ++finishes;
                break;
            case PlannedStep::Refused: {
                const NewNameCheck check = i < checks.size() ? checks[i] : NewNameCheck{};
                // Marked by the preview's checks already.
                if ((decision.refusal == FileFailure::UnusableNewName && !check.Usable()) ||
                    (decision.refusal == FileFailure::WouldReplaceWritten && check.collides))
                    break;
                ++refused[{decision.refusal, decision.error}];
                break;
            }
            case PlannedStep::NewFile:
            case PlannedStep::OtherSpelling:
                break;
        }
    }
    if (replaces > 0)
        parts << Counted(replaces, "1 replaces a file there", "%1 replace a file there");
    if (unchanged > 0) parts << Counted(unchanged, "1 stays as it is", "%1 stay as they are");
    if (finishes > 0) {
        parts << Counted(finishes, "1 may finish an interrupted move",
                         "%1 may finish an interrupted move");
    }
    for (const auto& [reason, count] : refused) {
        const QString why = FailureText({{}, {}, reason.first, reason.second});
        parts << (mode == TransferMode::Copy ? Tr("%1 will not be copied: %2")
                                             : Tr("%1 will not be moved: %2"))
                     .arg(Count(count), why);
    }
    return parts.join(QStringLiteral("; "));
}

QString RunSummary(const RunSummaryFacts& run, const QString& outputFolder) {
    const bool copy = run.mode == TransferMode::Copy;
    const std::int64_t done = run.handled - run.failed - run.unchanged;
    QString text = copy ? Counted(done, "1 file copied into %1", "%1 files copied into %2")
                        : Counted(done, "1 file moved into %1", "%1 files moved into %2");
    text = text.arg(outputFolder);
    if (run.cancelled && run.handled < run.total) {
        text = Tr("Cancelled after %1 of %2: %3").arg(Count(run.handled), Count(run.total), text);
    }
    if (run.unchanged > 0) {
        text += QStringLiteral("; ") +
                Counted(run.unchanged, "1 stays as it is", "%1 stay as they are");
    }
    if (run.failed > 0) {
        text += QStringLiteral("; ") + (copy ? Tr("%1 not copied (see the message)")
                                             : Tr("%1 not moved (see the message)"))
                                           .arg(Count(run.failed));
    }
    return text;
}

}  // namespace kestrin
