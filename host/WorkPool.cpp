// The pool's threads wait for a batch, take its tasks one by one under the lock, and the thread
// that finishes the last one wakes the caller.
#include "host/WorkPool.h"

#include <sched.h>

namespace veldris::host {

WorkPool::WorkPool(unsigned threads) {
    // Counting starts at 1 because the caller works too: 4 starts three threads, 0 or 1 starts
    // none.
    for (unsigned i = 1; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

WorkPool::~WorkPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so a worker that has just tested its condition cannot fall asleep
        // and miss the wake-up.
        ending_ = true;
    }
    started_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void WorkPool::run(std::size_t count, const std::function<void(std::size_t)>& task) {
    if (count == 0) return;
    std::unique_lock<std::mutex> lock(mutex_);
    task_ = &task;
    count_ = count;
    next_ = 0;
    done_ = 0;
    // The new number tells a worker that this batch is not the one it last saw. One that wakes
    // late finds no task left and waits again.
    ++batch_;
    started_.notify_all();
    runTasks(lock);
    // The caller can run out of tasks while workers are still busy with theirs. Returning then
    // would leave them using the caller's function after its lifetime.
    finished_.wait(lock, [this] { return done_ == count_; });
    task_ = nullptr;
}

void WorkPool::runTasks(std::unique_lock<std::mutex>& lock) {
    while (task_ && next_ < count_) {
        const std::size_t index = next_++;
        const auto* task = task_;
        lock.unlock();
        (*task)(index);
        lock.lock();
        if (++done_ == count_) finished_.notify_all();
    }
}

void WorkPool::work() {
    std::uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        started_.wait(lock, [&] { return ending_ || batch_ != seen; });
        if (ending_) return;
        seen = batch_;
        runTasks(lock);
    }
}

unsigned WorkPool::processors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    const unsigned known = std::thread::hardware_concurrency();
    return known > 0 ? known : 1;
}

}  // namespace veldris::host
