#pragma once
// Keeps repeated reports of one kind from flooding a channel: the first few
// of a kind within a window pass, the rest are only counted, and the next one
// to pass carries the count of those held back. An optional cap bounds how
// many reports of every kind together pass per window.
//
// Named throttles are the engine's own singletons, reset together (tests
// start clean through the engine's reset and the message-box reset).
#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <string>

namespace engine {

class ReportThrottle {
public:
    using Clock = std::chrono::steady_clock;

    struct Verdict {
        bool pass = false;
        // Reports of this kind held back since the last one that passed.
        std::size_t held = 0;
    };

    ReportThrottle(double windowSeconds, std::size_t perKind, std::size_t capPerWindow = 0)
        : m_window(windowSeconds), m_perKind(perKind > 0 ? perKind : 1), m_cap(capPerWindow) {}

    Verdict admit(const std::string& kind, Clock::time_point now = Clock::now());
    void reset();

    // The throttle of that name, made with these settings on first use.
    static ReportThrottle& named(const std::string& name, double windowSeconds, std::size_t perKind,
                                 std::size_t capPerWindow = 0);
    static void resetAll();

private:
    struct Kind {
        std::deque<Clock::time_point> passes;
        std::size_t held = 0;
    };
    double m_window;
    std::size_t m_perKind;
    std::size_t m_cap;
    std::map<std::string, Kind> m_kinds;
    std::deque<Clock::time_point> m_passes;
};

} // namespace engine
