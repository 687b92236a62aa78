#pragma once
// A small pool of threads for the verbs: the numbered tasks of one batch at a time run on every
// processor the program may use, the calling thread among them, so that a thousand files are
// converted on all cores without a thread for each.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace veldris::host {

class WorkPool {
public:
    // `threads` in all, the calling one counted: one runs every task on the caller.
    explicit WorkPool(unsigned threads);
    ~WorkPool();
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    // Runs task(0) ... task(count - 1), each once, in any order and on any of the threads, and
    // returns when all are done. The tasks catch what they throw.
    void run(std::size_t count, const std::function<void(std::size_t)>& task);

    // The processors this process may run on (as taskset or a container allows), at least one.
    static unsigned processors();

private:
    void work();
    // Runs tasks of the current batch until none is left; called with the lock held.
    void runTasks(std::unique_lock<std::mutex>& lock);

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable started_;   // a batch began, or the pool ends
    std::condition_variable finished_;  // the last task of a batch ended
    const std::function<void(std::size_t)>* task_ = nullptr;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    std::size_t done_ = 0;
    std::uint64_t batch_ = 0;
    bool ending_ = false;
};

}  // namespace veldris::host
