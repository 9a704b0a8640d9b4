/*
 * Posted functions gather in one mutex-guarded vector and run in batches on whichever thread calls
 * drain.
 */
#include "engine/base/PostQueue.h"

namespace engine {

PostQueue& PostQueue::instance() {
    static PostQueue q;
    return q;
}

void PostQueue::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.push_back(std::move(fn));
}

std::size_t PostQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The swap lets the lock go before anything runs, so a function may itself call post
        // without deadlocking.
        batch.swap(m_queue);
    }
    for (auto& fn : batch)
        fn();
    return batch.size();
}

std::size_t PostQueue::pending() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_queue.size();
}

void PostQueue::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.clear();
}

} // namespace engine
