#pragma once
// What the window benchmarks count: the events of one kind that reach the
// widgets a counter is installed on; a run waited for to its end.

#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <memory>
#include <string>

#include "ui/rename_run.h"

namespace kestrin::bench {

struct EventCounter : QObject {
    explicit EventCounter(QEvent::Type counted) : type(counted) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type) ++count;
        return false;
    }
    const QEvent::Type type;
    int count = 0;
};

// Starts a run and handles the window's events until it has ended.
template <typename Lists>
void RunToEnd(RenameRun& run, const std::string& in, const std::string& out, const Lists& lists) {
    QEventLoop loop;
    const QMetaObject::Connection ended = QObject::connect(&run, &RenameRun::ended, &loop,
                                                           &QEventLoop::quit);
    if (run.Start(in, out, std::make_shared<const Lists>(lists))) loop.exec();
    QObject::disconnect(ended);
}

}  // namespace kestrin::bench
