// What the failure message says of a file: the reason, where it came from
// when that tells more, and a copy left behind.

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>
#include <QTextLayout>
#include <cerrno>

#include "ui/failure_text.h"

using namespace kestrin;

class FailureTextTest : public QObject {
    Q_OBJECT
  private slots:
    void saysWhatHappened_data();
    void saysWhatHappened();
    void namesKeepTheLineInOrder_data();
    void namesKeepTheLineInOrder();
};

void FailureTextTest::saysWhatHappened_data() {
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("leftover");
    QTest::addColumn<QString>("words");
    const auto row = [](const char* name, FileFailure failure, int error, FileStep step,
                        int leftover, const char* words) {
        QTest::newRow(name) << int(failure) << error << int(step) << leftover << QString(words);
    };
    row("data that did not fit", FileFailure::System, ENOSPC, FileStep::CopyData, 0, "disk full");
    row("attributes that did not fit", FileFailure::System, ENOSPC, FileStep::KeepAttributes, 0,
        "disk full while keeping its attributes");
    row("a flush that failed", FileFailure::System, EIO, FileStep::Flush, 0,
        "input/output error while writing it to disk");
    row("a copy that could not be removed", FileFailure::System, EIO, FileStep::Flush, EROFS,
        "input/output error while writing it to disk; its unfinished copy could not be removed "
        "(read-only file system)");
    row("a name taken", FileFailure::System, EEXIST, FileStep::Publish, 0,
        "a file of that name exists");
    row("a source changed during its copy", FileFailure::ChangedDuringCopy, 0, FileStep::None, 0,
        "changed while it was being copied");
}

void FailureTextTest::saysWhatHappened() {
    QFETCH(int, failure);
    QFETCH(int, error);
    QFETCH(int, step);
    QFETCH(int, leftover);
    QFETCH(QString, words);
    const FailedFile failed{"a", "b", FileFailure(failure), error, leftover, FileStep(step)};
    QCOMPARE(FailureText(failed), words);
}

void FailureTextTest::namesKeepTheLineInOrder_data() {
    QTest::addColumn<QString>("inputName");
    QTest::addColumn<QString>("newName");
    QTest::newRow("latin") << "IMG 1.jpg"
                           << "photo (1).jpg";
    QTest::newRow("arabic input name") << "\u0635\u0648\u0631\u0629 1.jpg"
                                       << "photo (1).jpg";
    QTest::newRow("hebrew new name") << "IMG 1.jpg"
                                     << "\u05ea\u05de\u05d5\u05e0\u05d4 (1).jpg";
    QTest::newRow("both arabic") << "\u0635\u0648\u0631\u0629 1.jpg"
                                 << "\u0635\u0648\u0631\u0629 2.jpg";
}

// In a left-to-right window the message's line of a file reads from the left
// as written: the input name, the arrow, the new name, the reason, whatever
// the names' scripts; a name of Arabic letters first keeps the line left to
// right and its digits with it.
void FailureTextTest::namesKeepTheLineInOrder() {
    QFETCH(QString, inputName);
    QFETCH(QString, newName);
    const FailureMessage message =
        DescribeFailures({{inputName.toStdString(), newName.toStdString(), FileFailure::System,
                           EEXIST, 0, FileStep::Publish}},
                         1, true);
    const QString line = message.details;
    // Laid out as a label lays out its text: in the direction it starts with.
    QTextLayout layout(line, QGuiApplication::font());
    QTextOption option;
    option.setTextDirection(Qt::LayoutDirectionAuto);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine laidOut = layout.createLine();
    laidOut.setLineWidth(10000);
    layout.endLayout();
    QVERIFY(laidOut.isValid());
    QCOMPARE(laidOut.textLength(), line.size());
    // Where each part stands: from its leftmost to its rightmost edge.
    const auto span = [&](const QString& part) {
        const int start = line.indexOf(part);
        qreal left = 1e9, right = -1e9;
        for (int i = start; i <= start + part.size(); ++i) {
            const qreal x = laidOut.cursorToX(i);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        return std::pair{left, right};
    };
    const auto [inputLeft, inputRight] = span(inputName);
    const auto [arrowLeft, arrowRight] = span(QStringLiteral(" -> "));
    const auto [newLeft, newRight] = span(newName);
    const auto [reasonLeft, reasonRight] = span(QStringLiteral("a file of that name exists"));
    QVERIFY2(inputRight <= arrowLeft + 0.5 && arrowRight <= newLeft + 0.5 &&
                 newRight <= reasonLeft + 0.5,
             qPrintable(QString("%1 %2 | %3 %4 | %5 %6 | %7 %8")
                            .arg(inputLeft)
                            .arg(inputRight)
                            .arg(arrowLeft)
                            .arg(arrowRight)
                            .arg(newLeft)
                            .arg(newRight)
                            .arg(reasonLeft)
                            .arg(reasonRight)));
}

QTEST_MAIN(FailureTextTest)
#include "tst_failure_text.moc"
