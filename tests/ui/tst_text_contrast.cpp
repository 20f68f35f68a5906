// Every text of the three windows stands out from the colour behind it by
// at least 4.5:1 (WCAG AA), in a light and in a dark palette, set before
// the windows are made and while they are open.

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QTest>
#include <cmath>

#include "tests/support/main_window_fixture.h"
#include "ui/about_window.h"
#include "ui/name_list_model.h"

using namespace kestrin;
using namespace kestrin::testing;

namespace {

// The WCAG contrast ratio, computed here on its own.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a.toRgb()), lb = luminance(b.toRgb());
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// qt6ct's "darker" colour scheme, role by role.
QPalette Darker() {
    QPalette p;
    const std::pair<QPalette::ColorRole, const char*> roles[] = {
        {QPalette::WindowText, "#ffffff"},    {QPalette::Button, "#424245"},
        {QPalette::Light, "#979797"},         {QPalette::Midlight, "#5e5c5b"},
        {QPalette::Dark, "#302f2e"},          {QPalette::Mid, "#4a4947"},
        {QPalette::Text, "#ffffff"},          {QPalette::BrightText, "#ffffff"},
        {QPalette::ButtonText, "#ffffff"},    {QPalette::Base, "#3d3d3d"},
        {QPalette::Window, "#222020"},        {QPalette::Shadow, "#e7e4e0"},
        {QPalette::Highlight, "#12608a"},     {QPalette::HighlightedText, "#f9f9f9"},
        {QPalette::Link, "#0986d3"},          {QPalette::LinkVisited, "#a70b06"},
        {QPalette::AlternateBase, "#5c5b5a"}, {QPalette::ToolTipBase, "#3f3f36"},
        {QPalette::ToolTipText, "#ffffff"},
    };
    for (const auto& [role, colour] : roles) p.setColor(role, QColor(colour));
    return p;
}

// A dark palette whose text is light grey on black.
QPalette Black() {
    QPalette p(QColor("#303030"), QColor("#000000"));
    p.setColor(QPalette::WindowText, QColor("#d0d0d0"));
    p.setColor(QPalette::Text, QColor("#d0d0d0"));
    p.setColor(QPalette::ButtonText, QColor("#d0d0d0"));
    return p;
}

// The colour behind a widget: its own where it fills its background, else
// that of the nearest parent that does, or of the window.
QColor Behind(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return {};
}

// Every text of window that stands out too little, with its colours.
QStringList Unreadable(QWidget* window) {
    QStringList found;
    const auto check = [&](const QWidget* w, const QString& text, const QColor& ink) {
        if (text.trimmed().isEmpty() || !w->isVisibleTo(window)) return;
        const double ratio = Contrast(ink, Behind(w));
        if (ratio < 4.5) {
            found << QString("%1 \"%2\": %3 on %4, %5:1")
                         .arg(w->objectName(), text.simplified(), ink.name(), Behind(w).name())
                         .arg(ratio, 0, 'f', 2);
        }
    };
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all.prepend(window);
    for (const QWidget* w : all) {
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            check(label, label->text(), label->palette().color(label->foregroundRole()));
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
            check(frame, frame->title(), frame->palette().color(QPalette::WindowText));
        } else if (const auto* list = qobject_cast<const QAbstractItemView*>(w)) {
            // The rows, marked or not, against the list's background.
            const QAbstractItemModel* model = list->model();
            for (int row = 0; model && row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, 0);
                const QVariant brush = index.data(Qt::ForegroundRole);
                const QColor ink = brush.isValid() ? brush.value<QBrush>().color()
                                                   : list->palette().color(QPalette::Text);
                const QColor base = list->palette().color(QPalette::Base);
                const double ratio = Contrast(ink, base);
                if (ratio < 4.5) {
                    found << QString("%1 row %2: %3 on %4, %5:1")
                                 .arg(list->objectName())
                                 .arg(row)
                                 .arg(ink.name(), base.name())
                                 .arg(ratio, 0, 'f', 2);
                }
            }
        }
    }
    return found;
}

}  // namespace

class TextContrastTest : public QObject {
    Q_OBJECT
  private slots:
    void everyTextStandsOut_data();
    void everyTextStandsOut();
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }
};

void TextContrastTest::everyTextStandsOut_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("whileOpen");  // set after the windows were made
    const std::pair<const char*, QPalette> palettes[] = {
        {"light", QApplication::style()->standardPalette()},
        {"darker", Darker()},
        {"black", Black()},
    };
    for (const auto& [name, palette] : palettes) {
        QTest::addRow("%s, before", name) << palette << false;
        QTest::addRow("%s, while open", name) << palette << true;
    }
}

void TextContrastTest::everyTextStandsOut() {
    QFETCH(QPalette, palette);
    QFETCH(bool, whileOpen);
    if (!whileOpen) QApplication::setPalette(palette);
    Fixture f({"a.txt", "b.txt"});
    AboutWindow about(f.window.get());
    about.show();
    ProgressWindow& progress = f.window->Progress();
    // What a run of two files shows after the first.
    emit f.window->Renaming().modeStarted(TransferMode::Copy);
    emit f.window->Renaming().pairChanged("a.txt", "b.txt");
    emit f.window->Renaming().barChanged(0.5);
    progress.show();
    if (whileOpen) {
        // The windows hear of it through posted events.
        QApplication::setPalette(palette);
        QApplication::processEvents();
        QCOMPARE(about.palette().color(QPalette::Window), palette.color(QPalette::Window));
    }
    QCOMPARE(Unreadable(&about), QStringList());
    about.hide();  // it is the main window's child
    QCOMPARE(Unreadable(f.window.get()), QStringList());
    QCOMPARE(Unreadable(&progress), QStringList());
    // Both marks of the preview, whichever the lists show now.
    const QColor base = palette.color(QPalette::Base);
    QVERIFY(Contrast(NameListModel::ProblemColor(base), base) >= 4.5);
    QVERIFY(Contrast(NameListModel::ReplacedColor(base), base) >= 4.5);
}

QTEST_MAIN(TextContrastTest)
#include "tst_text_contrast.moc"
