#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A few threads kept for the program's life that share the jobs of one task with the thread that
// hands it over. Run() returns only once every job has finished, so a job may use whatever the
// caller holds on its stack. Jobs must not paint through a QPainter or touch widgets: they work on
// plain memory, each job on its own part of it.
class TWorkerPool {
public:
    // Threads in all, the caller's included (at least 1).
    explicit TWorkerPool(int threads);
    ~TWorkerPool();
    TWorkerPool(const TWorkerPool&) = delete;
    TWorkerPool& operator=(const TWorkerPool&) = delete;

    // The pool of the drawing code: as many threads as the machine has, up to six.
    static TWorkerPool& Shared();

    int Threads() const { return static_cast<int>(m_workers.size()) + 1; }

    // Runs job(0) .. job(count - 1), in any order and on any of the threads, and returns when all
    // are done. The first exception a job throws is thrown here once the others have finished.
    // A task handed over while another runs (from another thread, or from inside a job) runs on
    // the calling thread alone.
    void Run(int count, const std::function<void(int)>& job);

private:
    void work();
    // Takes jobs of the current task until none is left.
    void take();

    std::vector<std::thread> m_workers;
    std::mutex m_running;  // held by the thread whose task the pool runs
    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    const std::function<void(int)>* m_job = nullptr;
    int m_count = 0;
    int m_next = 0;      // the next job to take
    int m_busy = 0;      // workers still inside the current task
    unsigned m_task = 0; // counts the tasks, so that a worker joins each once
    bool m_stop = false;
    std::exception_ptr m_error;
};
