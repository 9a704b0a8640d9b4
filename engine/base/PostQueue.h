#pragma once
// The thread-safe queue of functions handed to the GL thread. Any thread may
// post; the director drains it at the start of each frame, in post order.
// Functions posted while draining wait for the next drain.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class PostQueue {
public:
    static PostQueue& instance();
    void post(std::function<void()> fn);
    // Runs what was queued before this call; returns how many ran.
    std::size_t drain();
    std::size_t pending() const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_queue;
};

} // namespace engine
