/*
 * Builds the foot line's texts: the mode's name, a summary of the planned steps before a run, and
 * a summary of the results after one. PlanSummary tallies the plan's rows and joins the tallies
 * that are not zero; RunSummary words counts the caller already has. Both put numbers in through
 * Counted, and reasons for refusals come from ui/failure_text so that they read as they do in the
 * failure message. The functions keep no state.
 */
#include "ui/foot_line.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <map>

#include "ui/failure_text.h"
#include "ui/reading_direction.h"

namespace kestrin {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("FootLine", text); }

// A count as the person's locale writes it: 36,903.
QString Count(std::int64_t n) { return QLocale().toString(static_cast<qlonglong>(n)); }

// The text for n, in the plural form the language takes for n (its %Ln the
// count as the locale writes it).
QString Counted(std::int64_t n, const char* text) {
    // Only %Ln is filled in here; a %1 in the text survives for the caller's arg.
    return QCoreApplication::translate("FootLine", text, nullptr, static_cast<int>(n));
}

}  // namespace

QString ModeText(TransferMode mode) {
    return mode == TransferMode::Copy
               ? Tr(QT_TRANSLATE_NOOP("FootLine", "Copy into the output folder"))
               : Tr(QT_TRANSLATE_NOOP("FootLine", "Move into the output folder"));
}

QString PlanSummary(const std::vector<FileDecision>& plan, const std::vector<NewNameCheck>& checks,
                    TransferMode mode, int writeError) {
    QStringList parts;
    if (writeError != 0)
        parts << Tr(QT_TRANSLATE_NOOP("FootLine", "the output folder cannot be written: %1"))
                     .arg(ErrnoText(writeError));
    std::int64_t replaces = 0, unchanged = 0, finishes = 0;
    // Reasons in the order of FileFailure, each with its count.
    std::map<std::pair<FileFailure, int>, std::int64_t> refused;
    // plan and checks are matched by index, so both must list the files in the same order.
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
                // checks may be shorter than plan; a row beyond its end gets a default
                // NewNameCheck instead of a read out of range.
                const NewNameCheck check = i < checks.size() ? checks[i] : NewNameCheck{};
                // Marked by the preview's checks already.
                if ((decision.refusal == FileFailure::UnusableNewName && !check.Usable()) ||
                    (decision.refusal == FileFailure::WouldReplaceWritten && check.collides))
                    break;
                // The errno value is part of the key, so one kind of refusal with two different
                // errors becomes two parts of the line.
                ++refused[{decision.refusal, decision.error}];
                break;
            }
            // These steps add nothing to the line, so a plan made up of them, with no writeError,
            // gives an empty text.
            case PlannedStep::NewFile:
            case PlannedStep::OtherSpelling:
                break;
        }
    }
    if (replaces > 0)
        parts << Counted(replaces, QT_TRANSLATE_N_NOOP("FootLine", "%Ln replace a file there"));
    if (unchanged > 0)
        parts << Counted(unchanged, QT_TRANSLATE_N_NOOP("FootLine", "%Ln stay as they are"));
    if (finishes > 0) {
        parts << Counted(finishes,
                         QT_TRANSLATE_N_NOOP("FootLine", "%Ln may finish an interrupted move"));
    }
    for (const auto& [reason, count] : refused) {
        // The step and leftoverError keep their defaults, so a System refusal reads as the bare
        // error, with no words about a step or an unfinished copy.
        const QString why = FailureText({{}, {}, reason.first, reason.second});
        parts << Counted(count, mode == TransferMode::Copy
                                    ? QT_TRANSLATE_N_NOOP("FootLine", "%Ln will not be copied: %1")
                                    : QT_TRANSLATE_N_NOOP("FootLine", "%Ln will not be moved: %1"))
                     .arg(why);
    }
    return parts.join(QStringLiteral("; "));
}

QString RunSummary(const RunSummaryFacts& run, const QString& outputFolder) {
    const bool copy = run.mode == TransferMode::Copy;
    // failed and unchanged must be separate shares of handled: 100 handled, 3 failed and 10
    // unchanged leave 87 done.
    const std::int64_t done = run.handled - run.failed - run.unchanged;
    QString text = Counted(done, copy ? QT_TRANSLATE_N_NOOP("FootLine", "%Ln files copied into %1")
                                      : QT_TRANSLATE_N_NOOP("FootLine", "%Ln files moved into %1"))
                       .arg(IsolatedName(outputFolder));
    // A cancel that came when every file had been handled is worded as a completed run. Otherwise
    // the sentence so far is wrapped, as in "Cancelled after 40 of 100: ...", which has to happen
    // before the unchanged and failed counts are appended.
    if (run.cancelled && run.handled < run.total) {
        text = Tr(QT_TRANSLATE_NOOP("FootLine", "Cancelled after %1 of %2: %3"))
                   .arg(Count(run.handled), Count(run.total), text);
    }
    if (run.unchanged > 0) {
        text += QStringLiteral("; ") +
                Counted(run.unchanged, QT_TRANSLATE_N_NOOP("FootLine", "%Ln stay as they are"));
    }
    if (run.failed > 0) {
        text += QStringLiteral("; ") +
                Counted(run.failed,
                        copy ? QT_TRANSLATE_N_NOOP("FootLine", "%Ln not copied (see the message)")
                             : QT_TRANSLATE_N_NOOP("FootLine", "%Ln not moved (see the message)"));
    }
    return text;
}

}  // namespace kestrin
