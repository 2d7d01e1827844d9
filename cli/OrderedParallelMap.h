// Work on many items with a few threads, handing the results on in the items' order as soon as
// each is ready (so the first line appears before the last item is done).
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace tallix::cli {

// Calls compute(i) for every i in [0, count) on up to `threads` threads, and deliver(i, result)
// on the calling thread in the order 0, 1, 2, ... When no thread can be started, everything runs
// on the calling thread.
template <typename Result, typename Compute, typename Deliver>
void OrderedParallelMap(std::size_t count, std::size_t threads, Compute compute, Deliver deliver) {
    std::vector<std::optional<Result>> results(count);
    std::mutex mutex;
    std::condition_variable ready;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            Result result = compute(i);
            {
                std::lock_guard<std::mutex> lock(mutex);
                results[i] = std::move(result);
            }
            ready.notify_all();
        }
    };
    std::vector<std::thread> workers;
    // The calling thread delivers; with one worker wanted it computes too, with no thread start.
    const std::size_t wanted = std::min(threads, count);
    if (wanted > 1) {
        try {
            for (std::size_t i = 0; i < wanted; ++i) {
                workers.emplace_back(work);
            }
        } catch (const std::system_error&) {
            // Fewer threads than asked for: the ones started share the work.
        }
    }
    if (workers.empty()) {
        // One at a time: each result is handed on as soon as it is ready.
        for (std::size_t i = 0; i < count; ++i) {
            deliver(i, compute(i));
        }
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_lock<std::mutex> lock(mutex);
        ready.wait(lock, [&] { return results[i].has_value(); });
        Result result = std::move(*results[i]);
        lock.unlock();
        deliver(i, std::move(result));
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
}

}  // namespace tallix::cli
