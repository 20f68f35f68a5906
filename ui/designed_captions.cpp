/*
 * Looks up the captions in the program's language and builds from them both the texts the windows
 * show and the list that the font scale measures. Sharing these functions keeps what is measured
 * equal to what is shown. Nothing is cached, so a call made after a change of language gives the
 * new texts.
 */
#include "ui/designed_captions.h"

#include <iterator>

#include "ui/reading_direction.h"

namespace kestrin {

namespace {

QString Translated(const char* text) { return QCoreApplication::translate("Captions", text); }

CaptionInRoom InRoom(const DesignedCaption& caption) {
    return {CaptionText(caption), caption.holder, caption.width, caption.height};
}

}  // namespace

std::vector<CaptionInRoom> DesignedCaptions() {
    using namespace captions;
    // Texts filled in at run time are listed in their finished form, as a bare caption would
    // measure too short. The title bypasses translation.
    return {
        {FilesInTitle(1000000), kFilesIn.holder, kFilesIn.width, kFilesIn.height},
        InRoom(kPreviewFilesOut),
        InRoom(kFormat),
        InRoom(kNumSetting),
        InRoom(kBrowse),
        // The widest a folder box and the format box are designed to hold,
        // beside the drop-down button.
        {QStringLiteral("C:\\"), CaptionHolder::TextBox, 2415, 315},
        {QString::fromUtf8(std::end(kFormatPresets)[-1]), CaptionHolder::TextBox, 1695 - 315, 315},
        InRoom(kPreview),
        InRoom(kPlaceholderHelp),
        InRoom(kStart),
        InRoom(kStep),
        InRoom(kNumLen),
        // The largest Step and Num Len the boxes offer.
        {QString::number(kLargestNumberChoice), CaptionHolder::TextBox, 615 - 315, 315},
        InRoom(kRename),
        InRoom(kCopying),
        InRoom(kMoving),
        InRoom(kCancel),
        {QString::fromUtf8(kTitle.text), kTitle.holder, kTitle.width, kTitle.height},
        {VersionText(), kVersion.holder, kVersion.width, kVersion.height},
        InRoom(kDescription),
        InRoom(kOk),
    };
}

QString CaptionText(const DesignedCaption& caption) { return Translated(caption.text); }

QString ShownText(const DesignedCaption& caption) {
    return InWindowDirection(CaptionText(caption).replace('\n', "\r\n"));
}

QString VersionText() {
    return CaptionText(captions::kVersion).arg(QStringLiteral(KESTRIN_VERSION));
}

QString FilesInTitle(qint64 count) {
    // The count is written without group separators, as in "Files In (100000)".
    return QString("%1 (%2)").arg(CaptionText(captions::kFilesIn)).arg(count);
}

QString DisclaimerText() {
    return Translated(captions::kDisclaimer) + "\r\n" + Translated(captions::kEmail) +
           captions::kContact;
}

QStringList DisclaimerWords() {
    // A space stands where the shown text breaks the line; without it the disclaimer's last word
    // and the first of the contact line would be measured as one.
    return (Translated(captions::kDisclaimer) + " " + Translated(captions::kEmail) +
            captions::kContact)
        .split(' ', Qt::SkipEmptyParts);
}

}  // namespace kestrin
