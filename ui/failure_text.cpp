#include "ui/failure_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/new_name_check.h"
#include "ui/name_list_model.h"

namespace kestrin {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("FailureText", text); }

// Where a system error came from, where that tells a person more than the
// error alone: a full disk while the attributes were kept means the data
// fitted but what the file carries besides did not.
QString StepText(FileStep step) {
    switch (step) {
        case FileStep::KeepAttributes:
            return Tr(" while keeping its attributes");
        case FileStep::Flush:
            return Tr(" while writing it to disk");
        case FileStep::RemoveSource:
            return Tr(" while removing the original");
        case FileStep::None:
        case FileStep::ReadSource:
        case FileStep::CreateTarget:
        case FileStep::CopyData:
        case FileStep::Publish:
            return {};
    }
    return {};
}

QString FailureReason(const FailedFile& failed) {
    switch (failed.failure) {
        case FileFailure::None:
            return {};
        case FileFailure::System:
            return ErrnoText(failed.error) + StepText(failed.step);
        case FileFailure::InputFolder:
            return Tr("input folder: %1").arg(ErrnoText(failed.error));
        case FileFailure::OutputFolder:
            return Tr("output folder: %1").arg(ErrnoText(failed.error));
        case FileFailure::NoInput:
            return Tr("no input file at this position");
        case FileFailure::UnusableInputName:
            return Tr("input name %1")
                .arg(NameListModel::DisplayText(UnusableNameReason(failed.inputName)));
        case FileFailure::UnusableNewName:
            return Tr("not a usable file name: new name %1")
                .arg(NameListModel::DisplayText(UnusableNameReason(failed.newName)));
        case FileFailure::RefusedName:
            return Tr("a name this file system does not allow");
        case FileFailure::NotPlainFile:
            return Tr("not a plain file");
        case FileFailure::IsFolder:
            return Tr("is a folder");
        case FileFailure::FolderAtTarget:
            return Tr("a folder of that name exists");
        case FileFailure::SpecialAtTarget:
            return Tr("a pipe, socket or device of that name exists");
        case FileFailure::WouldReplaceInput:
            return Tr("would replace one of the input files");
        case FileFailure::WouldReplaceWritten:
            return Tr("would replace a file written earlier in this run");
        case FileFailure::Changed:
            return Tr("changed while it was being moved");
        case FileFailure::ChangedDuringCopy:
            return Tr("changed while it was being copied");
        case FileFailure::Cancelled:
            return Tr("cancelled");
    }
    return ErrnoText(failed.error);
}

}  // namespace

QString ErrnoText(int error) {
    // The errno values the failure message words itself; the others in the
    // system's words.
    static const struct {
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
        if (error != 0 && (entry.errors[0] == error || entry.errors[1] == error))
            return Tr(entry.words);
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

QString FailureText(const FailedFile& failed) {
    const QString reason = FailureReason(failed);
    if (failed.leftoverError == 0) return reason;
    // The failed copy could not be removed: it stands under the new name.
    return Tr("%1; its unfinished copy could not be removed (%2)")
        .arg(reason, ErrnoText(failed.leftoverError));
}

FailureMessage DescribeFailures(const std::vector<FailedFile>& failures, std::int64_t handled,
                                bool copied) {
    // The message itself names this many files; the details name them all.
    constexpr std::size_t kListed = 20;
    FailureMessage message;
    message.text = Tr("%1 of %2 files could not be %3:\n")
                       .arg(failures.size())
                       .arg(handled)
                       .arg(copied ? Tr("copied") : Tr("moved"));
    // Each reason with the number of files it was given, most given first,
    // those of as many in the order they first came.
    std::vector<std::pair<QString, std::size_t>> reasons;
    QStringList lines;
    for (const FailedFile& failed : failures) {
        const QString reason = FailureText(failed);
        lines << QString("%1 -> %2: %3")
                     .arg(NameListModel::DisplayText(failed.inputName),
                          NameListModel::DisplayText(failed.newName), reason);
        const auto known = std::find_if(reasons.begin(), reasons.end(),
                                        [&](const auto& entry) { return entry.first == reason; });
        if (known == reasons.end()) {
            reasons.emplace_back(reason, 1);
        } else {
            ++known->second;
        }
    }
    std::stable_sort(reasons.begin(), reasons.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    QString shared;
    for (const auto& [reason, count] : reasons) {
        if (count > 1) shared += Tr("\n%1 files: %2").arg(count).arg(reason);
    }
    if (!shared.isEmpty()) message.text += shared + "\n";
    for (qsizetype i = 0; i < lines.size() && i < qsizetype(kListed); ++i)
        message.text += "\n" + lines[i];
    if (failures.size() > kListed) {
        message.text +=
            Tr("\n... and %1 more (every file is in the details).").arg(failures.size() - kListed);
    }
    message.details = lines.join('\n');
    return message;
}

}  // namespace kestrin
