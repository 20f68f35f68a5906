#pragma once
// What the window benchmarks count: the events of one kind that reach the
// widgets a counter is installed on.

#include <QEvent>
#include <QObject>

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

}  // namespace kestrin::bench
