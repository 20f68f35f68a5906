/*
 * Makes run plans on worker threads and hands over only the latest. Plan and Drop each raise
 * latest_, and a thread posts its result with its number to the planner's own thread, where a
 * number that no longer matches is discarded. The members are touched on that thread alone, so
 * they need no lock.
 */
#include "ui/preview_planner.h"

#include <QMetaObject>
#include <utility>

#include "fileops/output_naming.h"

namespace kestrin {

PreviewPlanner::~PreviewPlanner() {
    // All are asked to stop before the first join, so that they wind down together, not one after
    // another.
    for (Planning& planning : plannings_) planning.thread.request_stop();
    plannings_.clear();  // each thread joined
}

void PreviewPlanner::Plan(PlanRequest request) {
    Drop();
    Reap();
    const std::uint64_t number = ++latest_;
    pending_ = true;
    Planning& planning = plannings_.emplace_back();
    // List nodes do not move, so place stays valid until Reap or the destructor erases its node.
    Planning* place = &planning;
    // Whatever the thread reads it holds itself: the request's lists are
    // shared, and stay as they are whatever the window does meanwhile.
    planning.thread =
        std::jthread([this, number, place, request = std::move(request)](std::stop_token stop) {
            std::vector<FileDecision> plan = PlanTransfer(request, stop);
            const int writeError = OutputFolderWriteError(request.outputFolder);
            const bool wanted = !stop.stop_requested();
            QMetaObject::invokeMethod(
                this,
                [this, number, place, wanted, writeError, mode = request.mode,
                 plan = std::move(plan)]() mutable {
                    // Set for dropped plans too, or Reap would never remove their entries.
                    place->ended = true;
                    if (!wanted || number != latest_) return;
                    pending_ = false;
                    plan_ = std::move(plan);
                    writeError_ = writeError;
                    emit planned(mode);
                },
                Qt::QueuedConnection);
        });
}

void PreviewPlanner::Drop() {
    ++latest_;
    pending_ = false;
    for (Planning& planning : plannings_) planning.thread.request_stop();
}

void PreviewPlanner::Reap() {
    plannings_.remove_if([](const Planning& planning) { return planning.ended; });
}

}  // namespace kestrin
