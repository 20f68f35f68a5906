// Every text of the three windows fits inside its control, and no two
// controls side by side overlap, at several font sizes and in every language
// the program ships. ctest runs this at device-pixel ratios 1, 1.5 and 2
// (QT_SCALE_FACTOR).

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <optional>

#include "tests/support/main_window_fixture.h"
#include "tests/support/program_language.h"
#include "ui/about_window.h"
#include "ui/designed_captions.h"

using namespace kestrin;
using namespace kestrin::testing;
using kestrin::test::ProgramLanguage;

namespace {

// A control without an object name is reported by its class name, so two such controls of one
// class read alike in a message.
QString Name(const QWidget* w) {
    return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
}

// Where a label's text is drawn inside it, as the label aligns it.
QRect LabelTextRect(const QLabel* label) {
    const QRect room = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // Line breaks at the end draw nothing: only the lines above them count.
    const QString text = label->text().remove(QRegularExpression("\\s+$"));
    // The flags place the text in the room as the label would. Text too large for the room gives a
    // rectangle larger than the room instead of being clipped, and the checks rely on that.
    QRect drawn = label->fontMetrics().boundingRect(room, flags, text);
    if (label->frameWidth() > 0) drawn.adjust(-1, 0, 1, 0);  // the indent of a framed label
    return drawn;
}

// The part of a control that a neighbour must leave free: a label's text,
// or the whole of any other control.
QRect Occupied(const QWidget* w) {
    // Moving the text by the label's position puts it in the parent's coordinates, as geometry()
    // is, so both kinds of result can be compared. An empty label yields a null rectangle, which
    // intersects nothing. A label with a picture counts as a whole control.
    if (const auto* label = qobject_cast<const QLabel*>(w); label && label->pixmap().isNull()) {
        return label->text().isEmpty() ? QRect() : LabelTextRect(label).translated(w->pos());
    }
    return w->geometry();
}

// Collects problems instead of stopping at the first, so one run names them all. Window() measures
// each visible control by itself, then compares the controls under each parent. It can be called
// for several windows in turn, and the problems add up.
class FitChecker {
  public:
    QStringList problems;

    void Window(QWidget* window) {
        // The search reaches controls at any depth. Visibility is asked relative to the window, so
        // a control hidden by its own parent is skipped.
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // lblFile is left out only here and still takes part in the overlap pass, while
            // lblStatus is left out of both.
            if (!w->isVisibleTo(window) || w->objectName() == "lblFile" ||
                w->objectName() == "lblStatus")
                continue;
            Control(w);
        }
        // findChildren gives only descendants, so the window is added by hand; otherwise the
        // controls lying directly in it would not be compared.
        QList<QWidget*> parents = window->findChildren<QWidget*>();
        parents << window;
        for (QWidget* parent : parents) Siblings(parent);
    }

  private:
    void Fail(const QWidget* w, const QString& what) { problems << Name(w) + ": " + what; }

    // A size equal to the room still fits. Callers pass 0 for a width or height they don't want
    // judged.
    void Fits(const QWidget* w, const QString& text, QSize need, QSize room) {
        if (need.width() > room.width() || need.height() > room.height()) {
            Fail(w, QString("\"%1\" needs %2 x %3, has %4 x %5")
                        .arg(text)
                        .arg(need.width())
                        .arg(need.height())
                        .arg(room.width())
                        .arg(room.height()));
        }
    }

    // Works out the text's need and room by the kind of control, then checks that the control
    // stays inside its parent. Labels with a picture or no text return early and skip both.
    void Control(QWidget* w) {
        const QFontMetrics fm = w->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->pixmap().isNull() || label->text().isEmpty()) return;
            const QRect room = label->contentsRect();
            const QRect drawn = LabelTextRect(label);
            Fits(w, label->text(), drawn.size(), room.size());
            if (label->wordWrap()) {
                // Wrapping adds lines but can't break a word, so each word is also measured alone.
                // Its height is 0 because the whole text's height was checked above.
                for (const QString& word :
                     label->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
                    Fits(w, word, {fm.horizontalAdvance(word), 0}, room.size());
            }
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            // The style works out the room for the text from this option, so it must describe the
            // button as drawn; a style may set room aside for the default button's mark.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            Fits(w, button->text(), {fm.horizontalAdvance(button->text()), fm.height()},
                 room.size());
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            option.lineWidth = 1;
            option.textAlignment = box->alignment();
            const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, box);
            // Its room from where it starts to the far edge, in the reading
            // direction.
            const QRect read = QStyle::visualRect(box->layoutDirection(), box->rect(), title);
            // The title must stand above whatever lies under it.
            int firstTop = box->height();
            for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // Only children that share columns with the title, or start right beside it, can
                // collide with it.
                if (child->x() <= title.right() + 1 && child->geometry().right() >= title.left())
                    firstTop = std::min(firstTop, child->y());
            }
            // The indent is kept free at both ends: in a box 200 wide with the title at 8, up to
            // 184 pixels of text pass, since 184 + 8 equals 200 - 8. bottom() is the last row
            // inside, so a child may start at bottom() + 1.
            Fits(w, box->title(),
                 {fm.horizontalAdvance(box->title()) + read.left(), title.bottom() + 1},
                 {box->width() - read.left(), firstTop});
        } else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) {
            const QRect room = combo->lineEdit()->geometry();
            // The presets and numbers are the design's; folders are the user's,
            // of any length, and only their height is the design's.
            const bool folders = combo->objectName().startsWith("txtPath");
            // Every item is measured, not just the current one, because any of them can be picked.
            for (int i = 0; i < combo->count() && !folders; ++i)
                Fits(w, combo->itemText(i), {fm.horizontalAdvance(combo->itemText(i)), fm.height()},
                     room.size());
            Fits(w, "a line of text", {0, fm.height()}, room.size());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w);
                   edit && !edit->parentWidget()->inherits("QComboBox")) {
            Fits(w, edit->text(), {fm.horizontalAdvance(edit->text()) + 4, fm.height() + 2},
                 edit->size());
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* action : bar->actions()) {
                const QRect item = bar->actionGeometry(action);
                // The item's far edges are measured from the bar's origin, so an item pushed past
                // the end or onto a lower row fails even if it is small itself.
                Fits(w, action->text(), {item.right() + 1, item.bottom() + 1}, bar->size());
            }
        }
        // A control also lies inside what holds it.
        QWidget* parent = w->parentWidget();
        // A window of its own is placed on the screen, not inside its parent, so containment means
        // nothing for it. The null test must come before QtsOwn, which reads the parent.
        if (!parent || w->isWindow() || QtsOwn(parent)) return;
        const QRect occupied = Occupied(w);
        // A null rectangle is contained in nothing, so without the isEmpty test a control of no
        // size would be reported.
        if (!occupied.isEmpty() && !parent->rect().contains(occupied))
            Fail(w, QString("reaches out of %1 (%2,%3 %4x%5 in %6x%7)")
                        .arg(Name(parent))
                        .arg(occupied.x())
                        .arg(occupied.y())
                        .arg(occupied.width())
                        .arg(occupied.height())
                        .arg(parent->width())
                        .arg(parent->height()));
    }

    // The inner parts of Qt's own controls are laid out by Qt.
    static bool QtsOwn(const QWidget* parent) {
        return parent->inherits("QComboBox") || parent->inherits("QAbstractScrollArea") ||
               parent->objectName().startsWith("qt_");
    }

    void Siblings(QWidget* parent) {
        if (QtsOwn(parent)) return;
        QList<QWidget*> children;
        // Direct children share one coordinate system, which the comparison below needs. Windows
        // owned by the parent are left out, as they float above it.
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(parent) && !child->isWindow() &&
                child->objectName() != "lblStatus")
                children << child;
        for (int i = 0; i < children.size(); ++i) {
            // Starting at i + 1 compares each pair once and no control with itself.
            for (int j = i + 1; j < children.size(); ++j) {
                const QStringList pair = {Name(children[i]), Name(children[j])};
                // By design the input frame reaches 2 pixels into the output frame.
                if (pair.contains("fraIn") && pair.contains("fraOut")) continue;
                // Only shared pixels count: a control covering columns 0 to 9 and one starting at
                // column 10 touch but do not overlap.
                if (Occupied(children[i]).intersects(Occupied(children[j])))
                    problems << pair.join(" overlaps ");
            }
        }
    }
};

}  // namespace

class WindowTextFitsTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs before each data row, and cleanup after it, even a failed one. Without the restore, a
    // row with an empty family would inherit the family of the row before.
    void init() { defaultFont_ = QApplication::font(); }
    void cleanup() { QApplication::setFont(defaultFont_); }
    void everyTextFits_data();
    void everyTextFits();

  private:
    QFont defaultFont_;
};

// The values of each row must follow the order of these columns. The sizes give 7 x (1 + 3 x 2) =
// 49 rows, followed by 3 for the changed font and 2 for each language.
void WindowTextFitsTest::everyTextFits_data() {
    QTest::addColumn<QString>("family");  // empty: the toolkit's default
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("builtAt");       // points the windows were made with, 0: the same
    QTest::addColumn<QString>("language");  // empty: English
    for (int points = 8; points <= 14; ++points) {
        QTest::addRow("default %d pt", points) << QString() << false << points << 0 << QString();
        for (const char* family : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"}) {
            for (const bool bold : {false, true}) {
                QTest::addRow("%s%s %d pt", family, bold ? " bold" : "", points)
                    << family << bold << points << 0 << QString();
            }
        }
    }
    // The desktop's font changed while the program runs.
    for (const int points : {8, 12, 14}) {
        QTest::addRow("changed from 9 to %d pt", points)
            << QString() << false << points << 9 << QString();
    }
    // Every language at the toolkit's font and at 12 points.
    for (const QString& language : QString(KESTRIN_LANGUAGES).split(' ', Qt::SkipEmptyParts)) {
        const QByteArray name = language.toUtf8();
        QTest::addRow("%s", name.constData())
            << QString() << false << QApplication::font().pointSize() << 0 << language;
        QTest::addRow("%s 12 pt", name.constData()) << QString() << false << 12 << 0 << language;
    }
}

void WindowTextFitsTest::everyTextFits() {
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(int, points);
    QFETCH(int, builtAt);
    QFETCH(QString, language);
    // Set before any window is built, because the captions are looked up during construction, and
    // declared before the windows so that it outlives them.
    std::optional<ProgramLanguage> inLanguage;
    if (!language.isEmpty()) {
        inLanguage.emplace(QLocale(language));
        // Stops the row if another language is in force, which would otherwise pass as this one.
        // Only the language is compared, not the region.
        QCOMPARE(QLocale(inLanguage->Language()).language(), QLocale(language).language());
    }
    QFont font = QApplication::font();
    if (!family.isEmpty()) font.setFamily(family);
    font.setBold(bold);
    font.setPointSize(builtAt > 0 ? builtAt : points);
    QApplication::setFont(font);

    Fixture f({"a.jpg"});
    if (builtAt > 0) {
        font.setPointSize(points);
        QApplication::setFont(font);
        // Lets the windows handle whatever the font change has posted before they are measured.
        QApplication::processEvents();
    }
    // One file would give a short title. This one is a digit shorter than the title of a million
    // files that the font scale makes room for.
    f.Find<QGroupBox>("fraIn")->setTitle(FilesInTitle(100000));
    FitChecker checker;
    checker.Window(f.window.get());

    ProgressWindow& progress = f.window->Progress();
    progress.show();
    QVERIFY(QTest::qWaitForWindowExposed(&progress));
    // Copying and moving have different captions for the same room, so the window is checked in
    // both modes.
    for (TransferMode mode : {TransferMode::Copy, TransferMode::Move}) {
        emit f.window->Renaming().modeStarted(mode);
        checker.Window(&progress);
    }
    progress.close();

    // Built after the font and language are set, since its constructor reads both. It is declared
    // after the fixture so that it is destroyed before its owner, which would otherwise delete an
    // object on the stack.
    AboutWindow about(f.window.get());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    checker.Window(&about);

    // The progress window is checked twice, so one problem can be listed twice.
    checker.problems.removeDuplicates();
    QVERIFY2(checker.problems.isEmpty(), qPrintable(checker.problems.join('\n')));
}

QTEST_MAIN(WindowTextFitsTest)
#include "tst_window_text_fits.moc"
