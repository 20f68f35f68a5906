// The windows in the person's language: German and Arabic texts where the
// translations have them, English exactly as designed, Qt's own buttons in
// the language too, the access keys of the language at work, and an Arabic
// window mirrored whole.

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <map>
#include <optional>

#include "tests/support/main_window_fixture.h"
#include "tests/support/program_language.h"
#include "ui/about_window.h"
#include "ui/name_list_delegate.h"
#include "ui/progress_window.h"

using namespace kestrin;
using namespace kestrin::testing;
using kestrin::test::ProgramLanguage;

namespace {

// The delegate's option for a row, as the list draws it.
struct OpenDelegate : NameListDelegate {
    using NameListDelegate::initStyleOption;
};

// The controls the program places itself, by name, with their parents.
const char* const kPlaced[] = {"fraIn",    "fraOut",     "fraFormat",  "txtPathIn", "lblBrowIn",
                               "filesIn",  "txtPathOut", "lblBrowOut", "filesOut",  "txtFormat",
                               "Command1", "lblCmd",     "fraNum",     "Label2",    "txtStart",
                               "Label3",   "cboStep",    "Label4",     "cboNumLen", "Command2"};

std::map<QString, QRect> PlacesOf(const MainWindow& window) {
    std::map<QString, QRect> places;
    for (const char* name : kPlaced) {
        const auto* w = window.findChild<QWidget*>(name);
        places[name] = w->geometry();
    }
    return places;
}

}  // namespace

class WindowLanguagesTest : public QObject {
    Q_OBJECT
  private slots:
    void textsInTheLanguage_data();
    void textsInTheLanguage();
    void accessKeysOfTheLanguage();
    void mirroredWhole();
    void arabicWindowIsMirrored();
};

void WindowLanguagesTest::textsInTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("filesIn");
    QTest::addColumn<QString>("rename");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("foot");
    QTest::addColumn<QString>("title");  // a message's
    QTest::addColumn<bool>("english");   // Qt's own buttons in English
    QTest::newRow("C") << "C"
                       << "Files In (2)"
                       << "Renname"
                       << "&Option"
                       << "Copy into the output folder"
                       << "Warring..." << true;
    QTest::newRow("en_GB") << "en_GB"
                           << "Files In (2)"
                           << "Renname"
                           << "&Option"
                           << "Copy into the output folder"
                           << "Warring..." << true;
    QTest::newRow("de_DE") << "de_DE"
                           << "Eingabe (2)"
                           << "Umbenennen"
                           << "&Optionen"
                           << "In den Ausgabeordner kopieren"
                           << "Warnung..." << false;
    QTest::newRow("ar_EG") << "ar_EG"
                           << "ملفات الدخل (2)"
                           << "أعد التسمية"
                           << "&خيارات"
                           << "النسخ إلى مجلد الخرج"
                           << "تحذير..." << false;
}

void WindowLanguagesTest::textsInTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, filesIn);
    QFETCH(QString, rename);
    QFETCH(QString, option);
    QFETCH(QString, foot);
    QFETCH(QString, title);
    QFETCH(bool, english);
    ProgramLanguage language{QLocale(locale)};
    Fixture f({"a.jpg", "b.jpg"});
    QCOMPARE(f.Find<QGroupBox>("fraIn")->title(), filesIn);
    QCOMPARE(f.Find<QPushButton>("Command2")->text(), rename);
    QCOMPARE(f.Find<QMenu>("mnuOption")->title(), option);
    f.Press(Qt::Key_Return);  // a preview, and the marks
    QVERIFY2(f.Find<QLabel>("lblFoot")->accessibleName().startsWith(foot),
             qPrintable(f.Find<QLabel>("lblFoot")->accessibleName()));
    // The same new name twice: the warning before a run.
    f.TypeInto("txtFormat", "x");
    f.Press(Qt::Key_Return);
    f.window->findChild<QPushButton*>("Command2")->click();
    QVERIFY(!f.messages.empty());
    QCOMPARE(f.messages.back().title, title);
    // Qt's own buttons speak the language too.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text() == "&Cancel" ||
                 buttons.button(QDialogButtonBox::Cancel)->text() == "Cancel",
             english);
}

// Alt and the letter of the German menu, then of its item: Move.
void WindowLanguagesTest::accessKeysOfTheLanguage() {
    ProgramLanguage language{QLocale("de_DE")};
    Fixture f({"a.jpg"});
    f.Press(Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    PressKey(QApplication::activePopupWidget(), Qt::Key_V);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(f.window->Mode(), TransferMode::Move);
    QTRY_VERIFY(
        f.Find<QLabel>("lblFoot")->accessibleName().startsWith("In den Ausgabeordner verschieben"));
}

// The same window right to left: every control the program places at its
// place mirrored within its frame.
void WindowLanguagesTest::mirroredWhole() {
    std::map<QString, QRect> leftToRight;
    std::map<QString, int> frameWidths;
    {
        Fixture f({"a.jpg"});
        leftToRight = PlacesOf(*f.window);
        for (const char* name : kPlaced)
            frameWidths[name] = f.Find<QWidget>(name)->parentWidget()->width();
    }
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    std::map<QString, QRect> rightToLeft;
    {
        Fixture f({"a.jpg"});
        rightToLeft = PlacesOf(*f.window);
    }
    QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
    QVERIFY(!QGuiApplication::isRightToLeft());
    for (const char* name : kPlaced) {
        const QRect ltr = leftToRight[name];
        const QRect rtl = rightToLeft[name];
        QCOMPARE(rtl.size(), ltr.size());
        QCOMPARE(rtl.top(), ltr.top());
        QVERIFY2(rtl.left() == frameWidths[name] - ltr.left() - ltr.width(),
                 qPrintable(QString("%1: %2 in a frame of %3, %4 mirrored")
                                .arg(name)
                                .arg(rtl.left())
                                .arg(frameWidths[name])
                                .arg(ltr.left())));
    }
}

void WindowLanguagesTest::arabicWindowIsMirrored() {
    ProgramLanguage language{QLocale("ar_EG")};
    QVERIFY(QGuiApplication::isRightToLeft());
    Fixture f({"photo (1).jpg"});
    // The number band's controls from the right: Renname at the left end.
    QVERIFY(f.Find<QWidget>("Command2")->x() < f.Find<QWidget>("fraNum")->x());
    QVERIFY(f.Find<QWidget>("lblBrowIn")->x() < f.Find<QWidget>("txtPathIn")->x());
    QVERIFY(f.Find<QWidget>("fraIn")->x() > f.Find<QWidget>("fraOut")->x());

    // A Latin name stands at the right and reads left to right.
    OpenDelegate delegate;
    QStyleOptionViewItem option;
    option.initFrom(f.Find<QWidget>("filesIn"));
    delegate.initStyleOption(&option, f.window->InputList().index(0));
    QCOMPARE(option.text, QString("photo (1).jpg"));
    QCOMPARE(option.direction, Qt::LeftToRight);
    QCOMPARE(option.displayAlignment & Qt::AlignHorizontal_Mask,
             Qt::AlignRight | Qt::AlignAbsolute);

    // The bar grows from the right.
    ProgressWindow& progress = f.window->Progress();
    progress.show();
    QVERIFY(QTest::qWaitForWindowExposed(&progress));
    emit f.window->Renaming().barChanged(0.25);
    const QWidget* frame = progress.findChild<QWidget*>("picStatus");
    const QRect bar = progress.findChild<QWidget*>("lblStatus")->geometry();
    QCOMPARE(bar.right(), frame->width() - 1);
    QVERIFY(bar.width() > 0 && bar.width() < frame->width() / 2);
    progress.close();

    AboutWindow about(f.window.get());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(about.findChild<QWidget*>("cmdOK")->x() < about.width() / 2);
    QVERIFY(about.findChild<QWidget*>("picIcon")->x() > about.width() / 2);
}

QTEST_MAIN(WindowLanguagesTest)
#include "tst_window_languages.moc"
