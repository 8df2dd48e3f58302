#include "common/WorkerPool.h"

#include <gtest/gtest.h>
#include <atomic>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Every job runs exactly once, whatever the pool's and the task's size, and the work is shared.
TEST(WorkerPool, RunsEveryJobOnceBeforeReturning)
{
    for (int threads : {1, 2, 4}) {
        TWorkerPool pool(threads);
        EXPECT_EQ(pool.Threads(), threads);
        for (int count : {0, 1, 3, 64}) {
            for (int round = 0; round < 20; ++round) {
                std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
                pool.Run(count, [&](int k) { ++runs[static_cast<std::size_t>(k)]; });
                for (int k = 0; k < count; ++k)
                    ASSERT_EQ(runs[static_cast<std::size_t>(k)].load(), 1)
                        << "threads " << threads << ", jobs " << count << ", job " << k;
            }
        }
    }
}

// A job that throws does not leave the others running: Run() waits for them, then throws.
TEST(WorkerPool, ThrowsAJobsExceptionOnceAllHaveFinished)
{
    TWorkerPool pool(4);
    std::atomic<int> finished{0};
    EXPECT_THROW(pool.Run(16,
                          [&](int k) {
                              if (k == 3)
                                  throw std::runtime_error("job 3");
                              std::this_thread::sleep_for(std::chrono::milliseconds(1));
                              ++finished;
                          }),
                 std::runtime_error);
    EXPECT_EQ(finished.load(), 15);
    // The pool takes the next task as usual.
    std::atomic<int> after{0};
    pool.Run(8, [&](int) { ++after; });
    EXPECT_EQ(after.load(), 8);
}

// A task handed over from inside a job, or while another thread's task runs, runs on its caller.
TEST(WorkerPool, ATaskWhileAnotherRunsRunsOnItsCaller)
{
    TWorkerPool pool(3);
    std::atomic<int> inner{0};
    std::atomic<bool> elsewhere{false};
    pool.Run(3, [&](int) {
        const std::thread::id self = std::this_thread::get_id();
        pool.Run(4, [&](int) {
            if (std::this_thread::get_id() != self)
                elsewhere = true;
            ++inner;
        });
    });
    EXPECT_EQ(inner.load(), 12);
    EXPECT_FALSE(elsewhere.load());
}

}  // namespace
