// The run's pool of workers on its own: each work handed out runs once,
// work taken back or left when the pool goes is never run, and what was
// begun is finished before the pool is gone.

#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "fileops/transfer_pool.h"

using namespace kestrin;

namespace {

struct Job {
    std::atomic<int> runs{0};
};

// A gate the first work waits at until the test opens it.
struct Gate {
    std::mutex lock;
    std::condition_variable opened;
    bool open = false, reached = false;
    void Wait() {
        std::unique_lock guard(lock);
        reached = true;
        opened.notify_all();
        opened.wait(guard, [this] { return open; });
    }
    void WaitReached() {
        std::unique_lock guard(lock);
        opened.wait(guard, [this] { return reached; });
    }
    void Open() {
        const std::lock_guard guard(lock);
        open = true;
        opened.notify_all();
    }
};

std::vector<Job*> Pointers(std::vector<std::unique_ptr<Job>>& jobs) {
    std::vector<Job*> pointers;
    for (auto& job : jobs) pointers.push_back(job.get());
    return pointers;
}

}  // namespace

class TransferPoolTest : public QObject {
    Q_OBJECT
  private slots:
    void eachWorkRunsOnce_data();
    void eachWorkRunsOnce();
    void unstartedWorkIsNeverRun_data();
    void unstartedWorkIsNeverRun();
};

void TransferPoolTest::eachWorkRunsOnce_data() {
    QTest::addColumn<int>("workers");
    QTest::newRow("one worker") << 1;
    QTest::newRow("eight workers") << 8;
}

// Handed out in several turns and taken back as they finish: every work
// comes back once, having run once.
void TransferPoolTest::eachWorkRunsOnce() {
    QFETCH(int, workers);
    std::vector<std::unique_ptr<Job>> jobs;
    for (int i = 0; i < 5000; ++i) jobs.push_back(std::make_unique<Job>());
    TransferPool<Job> pool(std::size_t(workers), [](Job& job) { job.runs.fetch_add(1); });
    std::size_t back = 0;
    for (std::size_t from = 0; from < jobs.size(); from += 100) {
        std::vector<Job*> turn;
        for (std::size_t i = from; i < from + 100; ++i) turn.push_back(jobs[i].get());
        pool.Hand(turn);
        back += pool.TakeFinished(std::chrono::milliseconds(0)).size();
    }
    while (pool.InHand() > 0) back += pool.TakeFinished(std::chrono::milliseconds(100)).size();
    QCOMPARE(back, jobs.size());
    for (const auto& job : jobs) QCOMPARE(job->runs.load(), 1);
}

void TransferPoolTest::unstartedWorkIsNeverRun_data() {
    QTest::addColumn<bool>("takenBack");  // else left to the pool's end
    QTest::newRow("taken back unstarted (Cancel)") << true;
    QTest::newRow("left when the pool goes") << false;
}

// One worker holds the first work at a gate while the others wait: taken
// back, or left as the pool is destroyed, they never run, and the work
// begun is finished first.
void TransferPoolTest::unstartedWorkIsNeverRun() {
    QFETCH(bool, takenBack);
    Gate gate;
    std::vector<std::unique_ptr<Job>> jobs;
    for (int i = 0; i < 50; ++i) jobs.push_back(std::make_unique<Job>());
    Job* first = jobs.front().get();
    std::vector<Job*> unstarted;
    auto pool = std::make_unique<TransferPool<Job>>(1, [&](Job& job) {
        if (&job == first) gate.Wait();
        job.runs.fetch_add(1);
    });
    pool->Hand(Pointers(jobs));
    gate.WaitReached();
    if (takenBack) {
        unstarted = pool->TakeUnstarted();
        gate.Open();
        while (pool->InHand() > 0) pool->TakeFinished(std::chrono::milliseconds(100));
        pool.reset();
    } else {
        // The gate opens while the pool is being destroyed.
        std::thread opener([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            gate.Open();
        });
        pool.reset();
        opener.join();
    }
    QCOMPARE(first->runs.load(), 1);
    for (std::size_t i = 1; i < jobs.size(); ++i) QCOMPARE(jobs[i]->runs.load(), 0);
    if (takenBack) QCOMPARE(unstarted.size(), jobs.size() - 1);
}

QTEST_APPLESS_MAIN(TransferPoolTest)
#include "tst_transfer_pool.moc"
