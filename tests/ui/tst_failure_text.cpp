// What the failure message says of a file: the reason, where it came from
// when that tells more, and a copy left behind.

#include <QTest>
#include <cerrno>

#include "ui/failure_text.h"

using namespace kestrin;

class FailureTextTest : public QObject {
    Q_OBJECT
  private slots:
    void saysWhatHappened_data();
    void saysWhatHappened();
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

QTEST_APPLESS_MAIN(FailureTextTest)
#include "tst_failure_text.moc"
