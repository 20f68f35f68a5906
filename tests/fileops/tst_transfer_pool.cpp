// The run's pool of workers on its own: each work handed out runs once and
// comes back once, finished or taken back unstarted; work taken back or left
// when the pool goes is never run, and what was begun is finished before the
// pool is gone; the handing thread waits for the work it names.

#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "fileops/transfer_pool.h"

using namespace kestrin;
using namespace std::chrono_literals;

namespace {

struct Job {
    std::atomic<int> runs{0};
    int finished = 0, takenBack = 0;  // seen by the handing thread
    volatile int spin = 0;            // the worker's, to make the work last
};

// A gate works wait at until the test opens it; it counts those that came.
struct Gate {
    std::mutex lock;
    std::condition_variable changed;
    bool open = false;
    int reached = 0;
    void Wait() {
        std::unique_lock guard(lock);
        ++reached;
        changed.notify_all();
        changed.wait(guard, [this] { return open; });
    }
    int Reached() {
        const std::lock_guard guard(lock);
        return reached;
    }
    void Open() {
        const std::lock_guard guard(lock);
        open = true;
        changed.notify_all();
    }
};

std::vector<Job*> Pointers(std::vector<std::unique_ptr<Job>>& jobs) {
    std::vector<Job*> pointers;
    for (auto& job : jobs) pointers.push_back(job.get());
    return pointers;
}

std::vector<std::unique_ptr<Job>> MakeJobs(int count) {
    std::vector<std::unique_ptr<Job>> jobs;
    for (int i = 0; i < count; ++i) jobs.push_back(std::make_unique<Job>());
    return jobs;
}

}  // namespace

class TransferPoolTest : public QObject {
    Q_OBJECT
  private slots:
    void eachWorkRunsOnce_data();
    void eachWorkRunsOnce();
    void unstartedWorkIsNeverRun_data();
    void unstartedWorkIsNeverRun();
    void takeFinishedWaitsForTheAwaited_data();
    void takeFinishedWaitsForTheAwaited();
};

void TransferPoolTest::eachWorkRunsOnce_data() {
    QTest::addColumn<int>("workers");
    QTest::addColumn<int>("takeBackEvery");  // turns between two Cancels; 0: none
    QTest::addColumn<bool>("endInHand");     // the pool goes with work in hand
    QTest::newRow("one worker") << 1 << 0 << false;
    QTest::newRow("eight workers") << 8 << 0 << false;
    QTest::newRow("one worker, taken back now and then") << 1 << 5 << false;
    QTest::newRow("16 workers, taken back now and then") << 16 << 7 << false;
    QTest::newRow("64 workers, taken back often") << 64 << 3 << false;
    QTest::newRow("16 workers, ended with work in hand") << 16 << 0 << true;
    QTest::newRow("64 workers, taken back, ended with work in hand") << 64 << 5 << true;
}

// Handed out in turns of varying size, taken back unstarted now and then
// (as Cancel does) and finished as they come, with the handing thread
// waiting at times for one work of the last turn: every work comes back
// exactly once, finished having run once or taken back never having run.
// Where the pool goes with work in hand, none comes back twice and none runs
// twice.
void TransferPoolTest::eachWorkRunsOnce() {
    QFETCH(int, workers);
    QFETCH(int, takeBackEvery);
    QFETCH(bool, endInHand);
    std::vector<std::unique_ptr<Job>> jobs = MakeJobs(20000);
    std::minstd_rand random(std::uint32_t(workers * 131 + takeBackEvery));
    auto pool = std::make_unique<TransferPool<Job>>(std::size_t(workers), [](Job& job) {
        // Works of differing lengths, so that the workers overlap unevenly.
        const int length = int(reinterpret_cast<std::uintptr_t>(&job) >> 4) % 8 * 64;
        for (int i = 0; i < length; ++i) job.spin = i;
        job.runs.fetch_add(1, std::memory_order_relaxed);
    });
    const auto takeFinished = [&](std::chrono::milliseconds wait, const Job* awaited) {
        for (Job* job : pool->TakeFinished(wait, awaited)) ++job->finished;
    };
    std::size_t from = 0;
    for (int turn = 1; from < jobs.size(); ++turn) {
        const std::size_t size = std::min<std::size_t>(
            std::uniform_int_distribution<std::size_t>(1, 64)(random), jobs.size() - from);
        std::vector<Job*> works;
        for (std::size_t i = from; i < from + size; ++i) works.push_back(jobs[i].get());
        from += size;
        pool->Hand(works);
        // The last turn still in hand as the pool goes.
        if (endInHand && from == jobs.size()) break;
        if (takeBackEvery > 0 && turn % takeBackEvery == 0) {
            for (Job* job : pool->TakeUnstarted()) ++job->takenBack;
        }
        if (turn % 16 == 0) {
            takeFinished(
                1ms,
                works[std::uniform_int_distribution<std::size_t>(0, works.size() - 1)(random)]);
        } else {
            takeFinished(0ms, nullptr);
        }
    }
    if (!endInHand) {
        while (pool->InHand() > 0) takeFinished(100ms, nullptr);
    }
    QCOMPARE(pool->InHand() > 0, endInHand);
    pool.reset();
    std::size_t back = 0;
    for (const auto& job : jobs) {
        const int runs = job->runs.load();
        QVERIFY2(job->finished + job->takenBack <= 1, "a work came back twice");
        QVERIFY2(runs <= 1, "a work ran twice");
        if (job->finished) QCOMPARE(runs, 1);
        if (job->takenBack) QCOMPARE(runs, 0);
        if (!endInHand) QCOMPARE(job->finished + job->takenBack, 1);
        back += std::size_t(job->finished + job->takenBack);
    }
    if (!endInHand) QCOMPARE(back, jobs.size());
}

void TransferPoolTest::unstartedWorkIsNeverRun_data() {
    QTest::addColumn<int>("workers");
    QTest::addColumn<bool>("takenBack");  // else left to the pool's end
    QTest::newRow("one worker, taken back unstarted (Cancel)") << 1 << true;
    QTest::newRow("one worker, left when the pool goes") << 1 << false;
    QTest::newRow("four workers, taken back unstarted (Cancel)") << 4 << true;
    QTest::newRow("four workers, left when the pool goes") << 4 << false;
}

// Every worker holds a work at a gate while the others wait: taken back, or
// left as the pool is destroyed, those never run, and the works begun are
// finished first.
void TransferPoolTest::unstartedWorkIsNeverRun() {
    QFETCH(int, workers);
    QFETCH(bool, takenBack);
    Gate gate;
    std::vector<std::unique_ptr<Job>> jobs = MakeJobs(50);
    std::vector<Job*> unstarted;
    auto pool = std::make_unique<TransferPool<Job>>(std::size_t(workers), [&](Job& job) {
        gate.Wait();
        job.runs.fetch_add(1);
    });
    pool->Hand(Pointers(jobs));
    // The handing thread wakes the sleeping workers as it waits.
    while (gate.Reached() < workers) pool->TakeFinished(1ms);
    if (takenBack) {
        unstarted = pool->TakeUnstarted();
        gate.Open();
        while (pool->InHand() > 0) pool->TakeFinished(100ms);
        pool.reset();
    } else {
        // The gate opens while the pool is being destroyed.
        std::thread opener([&] {
            std::this_thread::sleep_for(50ms);
            gate.Open();
        });
        pool.reset();
        opener.join();
    }
    QCOMPARE(gate.Reached(), workers);
    int ran = 0;
    for (const auto& job : jobs) {
        const int runs = job->runs.load();
        QVERIFY(runs <= 1);
        ran += runs;
        const bool back =
            std::find(unstarted.begin(), unstarted.end(), job.get()) != unstarted.end();
        if (takenBack) QCOMPARE(back, runs == 0);
    }
    QCOMPARE(ran, workers);
    if (takenBack) QCOMPARE(int(unstarted.size()), int(jobs.size()) - workers);
}

void TransferPoolTest::takeFinishedWaitsForTheAwaited_data() {
    QTest::addColumn<int>("workers");
    QTest::addColumn<int>("awaited");  // its place among the works; -1: any work
    QTest::addColumn<bool>("inTime");  // the held work is let go within the wait
    QTest::newRow("the held work, the others finishing meanwhile") << 4 << 0 << true;
    QTest::newRow("the held work, the others behind it") << 1 << 0 << true;
    QTest::newRow("the last work, behind the held one") << 1 << 19 << true;
    QTest::newRow("any work, all behind the held one") << 1 << -1 << true;
    QTest::newRow("the held work, not within the wait") << 4 << 0 << false;
}

// The first work is held at a gate, opened 20 ms into the handing thread's
// wait or only after it: the wait ends when the awaited work is finished,
// not at the others' finishing nor at the end of the wait, and without it
// at the end of the wait.
void TransferPoolTest::takeFinishedWaitsForTheAwaited() {
    QFETCH(int, workers);
    QFETCH(int, awaited);
    QFETCH(bool, inTime);
    Gate gate;
    std::vector<std::unique_ptr<Job>> jobs = MakeJobs(20);
    const Job* held = jobs.front().get();
    const Job* waitedFor = awaited < 0 ? nullptr : jobs[std::size_t(awaited)].get();
    TransferPool<Job> pool(std::size_t(workers), [&](Job& job) {
        if (&job == held) gate.Wait();
        job.runs.fetch_add(1);
    });
    pool.Hand(Pointers(jobs));
    while (gate.Reached() < 1) std::this_thread::yield();
    std::thread opener;
    if (inTime) {
        opener = std::thread([&] {
            std::this_thread::sleep_for(20ms);
            gate.Open();
        });
    }
    const auto wait = inTime ? std::chrono::milliseconds(10s) : 30ms;
    const auto start = std::chrono::steady_clock::now();
    std::vector<Job*> taken = pool.TakeFinished(wait, waitedFor);
    const auto took = std::chrono::steady_clock::now() - start;
    if (inTime) {
        opener.join();
        QVERIFY2(took < 5s, "the wait was not ended by the work it waited for");
        if (waitedFor) {
            QVERIFY(std::find(taken.begin(), taken.end(), waitedFor) != taken.end());
        } else {
            QVERIFY(!taken.empty());
        }
    } else {
        QVERIFY(took >= wait);
        QVERIFY(std::find(taken.begin(), taken.end(), waitedFor) == taken.end());
        gate.Open();
    }
    std::size_t back = taken.size();
    while (pool.InHand() > 0) back += pool.TakeFinished(100ms).size();
    QCOMPARE(back, jobs.size());
    for (const auto& job : jobs) QCOMPARE(job->runs.load(), 1);
}

QTEST_APPLESS_MAIN(TransferPoolTest)
#include "tst_transfer_pool.moc"
