#include "ui/designed_captions.h"

#include <iterator>

namespace kestrin {

std::span<const DesignedCaption> DesignedCaptions() {
    using namespace captions;
    static const QByteArray filesIn = FilesInTitle(1000000).toUtf8();
    static const QByteArray largestNumber = QByteArray::number(kLargestNumberChoice);
    static const DesignedCaption every[] = {
        {filesIn.constData(), kFilesIn.holder, kFilesIn.width, kFilesIn.height},
        kPreviewFilesOut,
        kFormat,
        kNumSetting,
        kBrowse,
        // The widest a folder box and the format box are designed to hold,
        // beside the drop-down button.
        {"C:\\", CaptionHolder::TextBox, 2415, 315},
        {std::end(kFormatPresets)[-1], CaptionHolder::TextBox, 1695 - 315, 315},
        kPreview,
        kPlaceholderHelp,
        kStart,
        kStep,
        kNumLen,
        // The largest Step and Num Len the boxes offer.
        {largestNumber.constData(), CaptionHolder::TextBox, 615 - 315, 315},
        kRename,
        kCopying,
        kMoving,
        kCancel,
        kTitle,
        kVersion,
        kDescription,
        kOk,
    };
    return every;
}

QString ShownText(const DesignedCaption& caption) {
    return QString(caption.text).replace('\n', "\r\n");
}

QString FilesInTitle(qint64 count) {
    return QString("%1 (%2)").arg(captions::kFilesIn.text).arg(count);
}

QString DisclaimerText() {
    return QString(captions::kDisclaimer) + "\r\n" + "Email : " + captions::kContact;
}

QStringList DisclaimerWords() {
    return (QString(captions::kDisclaimer) + " Email : " + captions::kContact)
        .split(' ', Qt::SkipEmptyParts);
}

}  // namespace kestrin
