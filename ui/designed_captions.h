#pragma once
// Every caption of the three windows, once: its text, how its control holds
// it and the room the design gives it. The windows show these texts and the
// font scale (design_units.h) fits each into its room, so a caption changed
// here is measured as it is shown.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <vector>

namespace kestrin {

// How a control draws its text, which decides the room around it.
enum class CaptionHolder { Label, FramedLabel, Button, FrameCaption, TextBox };

// A caption and its room in twips: the control's size, cut short where a
// neighbour to its right starts earlier. The text is the English source of
// its translations ("Captions"); the program's name, the address and the
// presets are the same in every language.
struct DesignedCaption {
    const char* text;  // lines separated by '\n'
    CaptionHolder holder;
    float width, height;
};

// A caption as the person's language writes it, with its room.
struct CaptionInRoom {
    QString text;  // lines separated by '\n'
    CaptionHolder holder;
    float width, height;
};

namespace captions {

// Main window. Frame captions must stand above the first control inside.
inline constexpr DesignedCaption kFilesIn{QT_TRANSLATE_NOOP("Captions", "Files In"),
                                          CaptionHolder::FrameCaption, 3015, 240};
inline constexpr DesignedCaption kPreviewFilesOut{
    QT_TRANSLATE_NOOP("Captions", "Preview Files Out"), CaptionHolder::FrameCaption, 3015, 240};
inline constexpr DesignedCaption kFormat{QT_TRANSLATE_NOOP("Captions", "Format"),
                                         CaptionHolder::FrameCaption, 6615, 240};
inline constexpr DesignedCaption kNumSetting{QT_TRANSLATE_NOOP("Captions", "%N Setting"),
                                             CaptionHolder::FrameCaption, 2160, 240};
inline constexpr DesignedCaption kBrowse{"...", CaptionHolder::FramedLabel, 375, 315};
inline constexpr DesignedCaption kPreview{QT_TRANSLATE_NOOP("Captions", "Preview"),
                                          CaptionHolder::Button, 1695, 375};
inline constexpr DesignedCaption kPlaceholderHelp{
    QT_TRANSLATE_NOOP("Captions",
                      "%F : File name\n%E : File extension\n%N : Num\n%D : Date\n%T : Time"),
    CaptionHolder::Label, 3360 - 1920, 1020};
inline constexpr DesignedCaption kStart{QT_TRANSLATE_NOOP("Captions", "Start"),
                                        CaptionHolder::Label, 480 - 120, 255};
inline constexpr DesignedCaption kStep{QT_TRANSLATE_NOOP("Captions", "Step"), CaptionHolder::Label,
                                       1440 - 1080, 255};
inline constexpr DesignedCaption kNumLen{QT_TRANSLATE_NOOP("Captions", "Num Len"),
                                         CaptionHolder::Label, 1440 - 720, 255};
inline constexpr DesignedCaption kRename{QT_TRANSLATE_NOOP("Captions", "Renname"),
                                         CaptionHolder::Button, 975, 855};
// The format box's presets; the design makes room for the last.
inline constexpr const char* kFormatPresets[] = {"%f.%e", "file%n.%e", "%n %f.%e", "%f (%d).%e",
                                                 "%f (%t).%e"};
// Step and Num Len offer 1 to this.
inline constexpr int kLargestNumberChoice = 20;

// Progress window.
inline constexpr DesignedCaption kCopying{QT_TRANSLATE_NOOP("Captions", "Copying : "),
                                          CaptionHolder::Label, 840 - 120, 195};
inline constexpr DesignedCaption kMoving{QT_TRANSLATE_NOOP("Captions", "Moving : "),
                                         CaptionHolder::Label, 840 - 120, 195};
inline constexpr DesignedCaption kCancel{QT_TRANSLATE_NOOP("Captions", "Cancel"),
                                         CaptionHolder::Button, 855, 375};

// About window.
inline constexpr DesignedCaption kTitle{"KestrinRennamer", CaptionHolder::Label, 3885, 480};
inline constexpr DesignedCaption kVersion{QT_TRANSLATE_NOOP("Captions", "Version : %1"),
                                          CaptionHolder::Label, 3885, 225};
inline constexpr DesignedCaption kDescription{QT_TRANSLATE_NOOP("Captions", "App Description :\n"),
                                              CaptionHolder::Label, 3885, 1170};
inline constexpr DesignedCaption kOk{QT_TRANSLATE_NOOP("Captions", "OK"), CaptionHolder::Button,
                                     1260, 345};
// The disclaimer's label, 3870 twips wide, wraps its lines; no word can wrap.
inline constexpr char kDisclaimer[] =
    QT_TRANSLATE_NOOP("Captions", "No warranty: keep copies of your files.");
inline constexpr char kEmail[] = QT_TRANSLATE_NOOP("Captions", "Email : ");
inline constexpr char kContact[] = "kestrinrenamer@example.org";
inline constexpr float kDisclaimerWidth = 3870;

}  // namespace captions

// Every caption above in the person's language, with the widest texts the
// boxes are designed to hold and the input frame's title at a million files.
std::vector<CaptionInRoom> DesignedCaptions();

// The caption in the person's language, its lines separated by '\n'.
QString CaptionText(const DesignedCaption& caption);
// The text as a label shows it: its lines separated by "\r\n".
QString ShownText(const DesignedCaption& caption);
// The About window's version line.
QString VersionText();

// The input frame's title for a list of count files.
QString FilesInTitle(qint64 count);

// The disclaimer and the contact line, as the About window shows them.
QString DisclaimerText();
// Their words, each of which must fit the disclaimer's width.
QStringList DisclaimerWords();

}  // namespace kestrin
