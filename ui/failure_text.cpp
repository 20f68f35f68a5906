/*
 * Turns failure records and errno values into translated words. A FailedFile goes through
 * FailureText, which gets the reason from FailureReason; that draws on ErrnoText for the error,
 * StepText for where it arose and NameProblemText for what is wrong with a name. DescribeFailures
 * sends each failed file down this path, then counts equal results and builds the message and its
 * details from them. The literals are marked with the same "FailureText" context that Tr looks up;
 * if the two differed, translations would not be found.
 */
#include "ui/failure_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/new_name_check.h"
#include "ui/name_list_model.h"
#include "ui/reading_direction.h"

namespace kestrin {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("FailureText", text); }

// The text in the plural form the language takes for n (its %Ln).
QString Tr(const char* text, std::size_t n) {
    // translate fills in %Ln and leaves %1 in place, so callers add their own text with arg
    // afterwards. The count is narrowed because translate takes an int.
    return QCoreApplication::translate("FailureText", text, nullptr, static_cast<int>(n));
}

// Where a system error came from, where that tells a person more than the
// error alone: a full disk while the attributes were kept means the data
// fitted but what the file carries besides did not.
QString StepText(FileStep step) {
    // The words begin with a space because FailureReason appends them directly to the error's
    // text: ENOSPC at KeepAttributes reads "disk full while keeping its attributes". With no
    // default label, a compiler can warn when FileStep gains a value that is not handled here.
    switch (step) {
        case FileStep::KeepAttributes:
            return Tr(QT_TRANSLATE_NOOP("FailureText", " while keeping its attributes"));
        case FileStep::Flush:
            return Tr(QT_TRANSLATE_NOOP("FailureText", " while writing it to disk"));
        case FileStep::RemoveSource:
            return Tr(QT_TRANSLATE_NOOP("FailureText", " while removing the original"));
        case FileStep::None:
        case FileStep::ReadSource:
        case FileStep::CreateTarget:
        case FileStep::CopyData:
        case FileStep::Publish:
            return {};
    }
    return {};
}

// Chooses the words by failure alone in most cases. The errno value is read for System, for the
// two folder failures and for a value the switch does not list; the step is read for System only.
// A caller that reports one of these must fill in error, or the text describes errno 0.
QString FailureReason(const FailedFile& failed) {
    switch (failed.failure) {
        case FileFailure::None:
            return {};
        case FileFailure::System:
            return ErrnoText(failed.error) + StepText(failed.step);
        case FileFailure::InputFolder:
            return Tr(QT_TRANSLATE_NOOP("FailureText", "input folder: %1"))
                .arg(ErrnoText(failed.error));
        case FileFailure::OutputFolder:
            return Tr(QT_TRANSLATE_NOOP("FailureText", "output folder: %1"))
                .arg(ErrnoText(failed.error));
        case FileFailure::NoInput:
            return Tr(QT_TRANSLATE_NOOP("FailureText", "no input file at this position"));
        case FileFailure::UnusableInputName:
            // The record carries the name but not what is wrong with it, so the problem is worked
            // out here from inputName, which must hold the name that was refused.
            return Tr(QT_TRANSLATE_NOOP("FailureText", "input name %1"))
                .arg(NameProblemText(ProblemOfName(failed.inputName)));
        case FileFailure::UnusableNewName:
            return Tr(QT_TRANSLATE_NOOP("FailureText", "not a usable file name: new name %1"))
                .arg(NameProblemText(ProblemOfName(failed.newName)));
        case FileFailure::RefusedName:
            return Tr(QT_TRANSLATE_NOOP("FailureText", "a name this file system does not allow"));
        case FileFailure::NotPlainFile:
            return Tr(QT_TRANSLATE_NOOP("FailureText", "not a plain file"));
        case FileFailure::IsFolder:
            return Tr(QT_TRANSLATE_NOOP("FailureText", "is a folder"));
        case FileFailure::FolderAtTarget:
            return Tr(QT_TRANSLATE_NOOP("FailureText", "a folder of that name exists"));
        case FileFailure::SpecialAtTarget:
            return Tr(
                QT_TRANSLATE_NOOP("FailureText", "a pipe, socket or device of that name exists"));
        case FileFailure::WouldReplaceInput:
            return Tr(QT_TRANSLATE_NOOP("FailureText", "would replace one of the input files"));
        case FileFailure::WouldReplaceWritten:
            return Tr(QT_TRANSLATE_NOOP("FailureText",
                                        "would replace a file written earlier in this run"));
        case FileFailure::Changed:
            return Tr(QT_TRANSLATE_NOOP("FailureText", "changed while it was being moved"));
        case FileFailure::ChangedDuringCopy:
            return Tr(QT_TRANSLATE_NOOP("FailureText", "changed while it was being copied"));
        case FileFailure::Cancelled:
            return Tr(QT_TRANSLATE_NOOP("FailureText", "cancelled"));
    }
    return ErrnoText(failed.error);
}

}  // namespace

QString ErrnoText(int error) {
    // The errno values the failure message words itself; the others in the
    // system's words.
    static const struct {
        // An entry with a single errno value leaves the second slot at 0, as aggregate
        // initialization does with missing elements.
        int errors[2];
        const char* words;
    } kWords[] = {
        {{EEXIST, ENOTEMPTY}, QT_TRANSLATE_NOOP("FailureText", "a file of that name exists")},
        {{EACCES, EPERM}, QT_TRANSLATE_NOOP("FailureText", "permission denied")},
        {{ENOENT}, QT_TRANSLATE_NOOP("FailureText", "file or folder not found")},
        {{ENOTDIR}, QT_TRANSLATE_NOOP("FailureText", "folder not found")},
        {{EISDIR}, QT_TRANSLATE_NOOP("FailureText", "a folder of that name exists")},
        {{ENOSPC, EDQUOT}, QT_TRANSLATE_NOOP("FailureText", "disk full")},
        {{EROFS}, QT_TRANSLATE_NOOP("FailureText", "read-only file system")},
        {{ENAMETOOLONG}, QT_TRANSLATE_NOOP("FailureText", "name too long")},
        {{EIO}, QT_TRANSLATE_NOOP("FailureText", "input/output error")},
        {{ECANCELED}, QT_TRANSLATE_NOOP("FailureText", "cancelled")},
    };
    for (const auto& entry : kWords) {
        // Without the test for 0, an error of 0 would match the unused second slot of the ENOENT
        // entry and read "file or folder not found". With it, 0 goes on to strerror like any value
        // outside the table.
        if (error != 0 && (entry.errors[0] == error || entry.errors[1] == error))
            return Tr(entry.words);
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

QString NameProblemText(NameProblem problem) {
    // Each text is the end of a sentence whose subject the caller supplies: FailureReason puts
    // "new name %1" before it, giving "new name is empty". New wording must fit after such a
    // subject.
    switch (problem) {
        case NameProblem::None:
            return {};
        case NameProblem::Empty:
            return Tr(QT_TRANSLATE_NOOP("FailureText", "is empty"));
        case NameProblem::DotOrDotDot:
            return Tr(QT_TRANSLATE_NOOP("FailureText", "is not a usable file name"));
        case NameProblem::TooLong:
            return Tr(QT_TRANSLATE_NOOP("FailureText", "is longer than 255 bytes"));
        case NameProblem::ForbiddenCharacter:
            return Tr(QT_TRANSLATE_NOOP("FailureText",
                                        "holds a character that file names may not contain"));
        case NameProblem::EndsInDotOrSpace:
            return Tr(QT_TRANSLATE_NOOP("FailureText", "ends in a dot or a space"));
        case NameProblem::ReservedDevice:
            return Tr(QT_TRANSLATE_NOOP("FailureText", "is a reserved device name"));
    }
    return {};
}

// Adds the leftover copy to the reason where there is one. System with ENOSPC at Flush and a
// leftoverError of EACCES reads "disk full while writing it to disk; its unfinished copy could not
// be removed (permission denied)".
QString FailureText(const FailedFile& failed) {
    const QString reason = FailureReason(failed);
    if (failed.leftoverError == 0) return reason;
    // The failed copy could not be removed: it stands under the new name.
    return Tr(QT_TRANSLATE_NOOP("FailureText", "%1; its unfinished copy could not be removed (%2)"))
        .arg(reason, ErrnoText(failed.leftoverError));
}

FailureMessage DescribeFailures(const std::vector<FailedFile>& failures, std::int64_t handled,
                                bool copied) {
    // The message itself names this many files; the details name them all.
    constexpr std::size_t kListed = 20;
    FailureMessage message;
    // The plural follows handled, which fills %Ln, while %1 takes the number of failures: 3
    // failures among 500 handled files give "3 of 500 files could not be copied:". The closing
    // line break leaves an empty line before what follows, since each later part starts with a
    // break of its own.
    message.text =
        Tr(copied ? QT_TRANSLATE_N_NOOP("FailureText", "%1 of %Ln files could not be copied:\n")
                  : QT_TRANSLATE_N_NOOP("FailureText", "%1 of %Ln files could not be moved:\n"),
           static_cast<std::size_t>(handled))
            .arg(QLocale().toString(static_cast<qulonglong>(failures.size())));
    // Each reason with the number of files it was given, most given first,
    // those of as many in the order they first came.
    std::vector<std::pair<QString, std::size_t>> reasons;
    QStringList lines;
    for (const FailedFile& failed : failures) {
        const QString reason = FailureText(failed);
        // The three texts go in with one arg call, which replaces all markers in a single pass.
        // Chained calls would also replace a "%2" or "%3" that happens to stand in a file name.
        lines << QString("%1 -> %2: %3")
                     .arg(IsolatedName(NameListModel::DisplayText(failed.inputName)),
                          IsolatedName(NameListModel::DisplayText(failed.newName)), reason);
        // Files are grouped by the finished text, not by FileFailure. FolderAtTarget and a System
        // error of EISDIR without step words count as one reason, while "disk full" and "disk full
        // while writing it to disk" count as two.
        const auto known = std::find_if(reasons.begin(), reasons.end(),
                                        [&](const auto& entry) { return entry.first == reason; });
        if (known == reasons.end()) {
            reasons.emplace_back(reason, 1);
        } else {
            ++known->second;
        }
    }
    // The sort must be stable to keep reasons with equal counts in the order they were first met.
    std::stable_sort(reasons.begin(), reasons.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    QString shared;
    for (const auto& [reason, count] : reasons) {
        // A reason given to one file is left out here, as that file's own line states it. Counts
        // of 3, 1 and 1 yield one line; if no reason repeats, shared stays empty and the whole
        // block is dropped.
        if (count > 1) {
            shared += Tr(QT_TRANSLATE_N_NOOP("FailureText", "\n%Ln files: %1"), count).arg(reason);
        }
    }
    if (!shared.isEmpty()) message.text += shared + "\n";
    // Stops at the shorter of the list and kListed. With 25 failures, 20 lines are shown and the
    // text below says 5 more; with exactly 20, that text is not added.
    for (qsizetype i = 0; i < lines.size() && i < qsizetype(kListed); ++i)
        message.text += "\n" + lines[i];
    if (failures.size() > kListed) {
        message.text += Tr(QT_TRANSLATE_N_NOOP(
                               "FailureText", "\n... and %Ln more (every file is in the details)."),
                           failures.size() - kListed);
    }
    // Joined from the full list, so the limit on the message does not shorten the details.
    message.details = lines.join('\n');
    return message;
}

}  // namespace kestrin
