#pragma once
// Wakes the program thread out of a wait for the person as soon as there is
// something for it (a key, a click, a request to end), so waiting costs no
// polling and a key is answered at once.
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tolimbo {

class WakeSignal {
public:
    // Any thread.
    void notify() {
        {
            std::lock_guard lock(mutex_);
            pending_ = true;
        }
        wake_.notify_one();
    }
    // Program thread: returns when notified since the last wait ended, or at
    // the deadline.
    void waitUntil(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(mutex_);
        wake_.wait_until(lock, deadline, [this] { return pending_; });
        pending_ = false;
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool pending_ = false;
};

}  // namespace tolimbo
