#pragma once
// Keeps repeated reports of one kind from flooding a channel: the first few
// of a kind within a window pass, the rest are only counted, and the next one
// to pass carries the count of those held back. An optional cap bounds how
// many reports of every kind together pass per window.
//
// A burst's held-back count is not lost when the burst stops before a report
// of its kind passes again: a kind that was held back and saw no report since
// the last check is written through the throttle's held writer at the next
// check (the launcher checks every frame, and writes every count at exit).
//
// Named throttles are the engine's own singletons, reset together (tests
// start clean through the engine's reset and the message-box reset). Every
// error report of the program is throttled with the same settings.
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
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

    // The settings every error report kind shares: a few reports of a kind per
    // few seconds.
    static constexpr double kReportWindowSeconds = 5;
    static constexpr std::size_t kReportsPerKind = 10;

    // Writes the count of reports of `kind` held back since the last one that
    // passed.
    using HeldWriter = std::function<void(const std::string& kind, std::size_t held)>;

    ReportThrottle(double windowSeconds, std::size_t perKind, std::size_t capPerWindow = 0)
        : m_window(windowSeconds), m_perKind(perKind > 0 ? perKind : 1), m_cap(capPerWindow) {}

    Verdict admit(const std::string& kind, Clock::time_point now = Clock::now());
    void reset();
    void setHeldWriter(HeldWriter writer) { m_writer = std::move(writer); }
    // Writes and forgets the held-back counts of the kinds whose burst has
    // ended (no report since the last call); with `all`, of every kind.
    void writeHeld(bool all);

    // The throttle of that name, made with these settings (and held writer)
    // on first use.
    static ReportThrottle& named(const std::string& name, double windowSeconds, std::size_t perKind,
                                 std::size_t capPerWindow = 0, HeldWriter writer = nullptr);
    static void resetAll();
    // writeHeld(false) of every named throttle: once a frame.
    static void writeEndedBursts();
    // writeHeld(true) of every named throttle: at exit.
    static void writeAllHeld();

private:
    struct Kind {
        std::deque<Clock::time_point> passes;
        std::size_t held = 0;
        // A report was held back since the last writeHeld.
        bool heldSinceCheck = false;
    };
    double m_window;
    std::size_t m_perKind;
    std::size_t m_cap;
    std::map<std::string, Kind> m_kinds;
    std::deque<Clock::time_point> m_passes;
    HeldWriter m_writer;
};

} // namespace engine
