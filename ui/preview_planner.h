#pragma once
// The plan of a run for the preview, made on a thread of its own: the
// window shows its names first, and the marks follow. A new request drops
// the plan still being made for the one before.

#include <QObject>
#include <cstdint>
#include <list>
#include <stop_token>
#include <thread>
#include <vector>

#include "fileops/run_plan.h"

namespace kestrin {

class PreviewPlanner : public QObject {
    Q_OBJECT
  public:
    PreviewPlanner() = default;
    // Stops the plans still being made and waits for their threads.
    ~PreviewPlanner() override;

    // Plans the run request describes; planned follows, unless another
    // request or Drop comes first.
    void Plan(PlanRequest request);
    // No plan is wanted now.
    void Drop();
    // A plan asked for has not come yet.
    bool Pending() const { return pending_; }

    // The plan that came last, handed over (planned tells when).
    std::vector<FileDecision> TakePlan() { return std::move(plan_); }
    // With it: 0, or the errno value that keeps the output folder from being written.
    int WriteError() const { return writeError_; }

  signals:
    void planned(TransferMode mode);

  private:
    // Forgets the threads that have ended.
    void Reap();

    struct Planning {
        std::jthread thread;
        bool ended = false;  // on the window's thread
    };
    std::list<Planning> plannings_;
    std::uint64_t latest_ = 0;
    std::vector<FileDecision> plan_;
    int writeError_ = 0;
    bool pending_ = false;
};

}  // namespace kestrin
