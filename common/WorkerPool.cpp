/*
 * Shares the jobs of one task between waiting threads and the calling thread, all drawing indices
 * from one counter under m_mutex. Run publishes the task and wakes the workers, take() runs jobs
 * until the counter reaches the count, and the last worker to leave wakes Run.
 */
#include "common/WorkerPool.h"

#include <algorithm>

TWorkerPool::TWorkerPool(int threads)
{
    for (int k = 1; k < threads; ++k)
        m_workers.emplace_back([this] { work(); });
}

TWorkerPool::~TWorkerPool()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_workers)
        t.join();
}

TWorkerPool& TWorkerPool::Shared()
{
    static TWorkerPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 6));
    return pool;
}

void TWorkerPool::Run(int count, const std::function<void(int)>& job)
{
    if (count <= 0)
        return;
    std::unique_lock running(m_running, std::try_to_lock);
    // On this path the jobs run in index order, and an exception leaves at once with the remaining
    // jobs not run.
    if (!running.owns_lock() || m_workers.empty() || count == 1) {
        for (int k = 0; k < count; ++k)
            job(k);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_job = &job;
        m_count = count;
        m_next = 0;
        // Every worker is counted, even one that wakes too late to find a job, so Run waits until
        // each has joined and left and none skips a task.
        m_busy = static_cast<int>(m_workers.size());
        m_error = nullptr;
        ++m_task;
    }
    m_wake.notify_all();
    take();
    std::exception_ptr error;
    {
        // Every worker leaves the task before the job it points at goes out of scope.
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_busy == 0; });
        m_job = nullptr;
        error = m_error;
        m_error = nullptr;
    }
    if (error)
        std::rethrow_exception(error);
}

void TWorkerPool::take()
{
    for (;;) {
        int k;
        const std::function<void(int)>* job;
        {
            std::lock_guard lock(m_mutex);
            if (m_next >= m_count)
                return;
            k = m_next++;
            job = m_job;
        }
        try {
            (*job)(k);
        } catch (...) {
            std::lock_guard lock(m_mutex);
            // Only the first exception is kept; the loop goes on, so a failed job does not stop
            // the others.
            if (!m_error)
                m_error = std::current_exception();
        }
    }
}

void TWorkerPool::work()
{
    unsigned seen = 0;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stop || m_task != seen; });
            if (m_stop)
                return;
            seen = m_task;
        }
        take();
        bool last;
        {
            std::lock_guard lock(m_mutex);
            last = --m_busy == 0;
        }
        if (last)
            m_done.notify_one();
    }
}
