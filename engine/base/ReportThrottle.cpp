/*
 * Decides which reports pass by keeping the times of recent passes, per kind and for all kinds
 * together. A refused report only raises its kind's held count, which leaves either with the next
 * passing verdict or through the held writer. Named throttles live in one map for the whole run,
 * and resetting them clears their counts but keeps their settings and writers.
 */
#include "engine/base/ReportThrottle.h"

#include <memory>

namespace engine {

namespace {

std::map<std::string, std::unique_ptr<ReportThrottle>>& throttles() {
    static std::map<std::string, std::unique_ptr<ReportThrottle>> all;
    return all;
}

} // namespace

ReportThrottle::Verdict ReportThrottle::admit(const std::string& kind, Clock::time_point now) {
    const auto window = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(m_window));
    auto forget = [&](std::deque<Clock::time_point>& passes) {
        // Passes are stored oldest first, so the scan can stop at the first recent one.
        while (!passes.empty() && now - passes.front() >= window)
            passes.pop_front();
    };
    forget(m_passes);
    Kind& entry = m_kinds[kind];
    forget(entry.passes);
    Verdict verdict;
    // With a limit of 10, the eleventh report in a window is held. Held reports are not added to
    // the passes, so a steady stream cannot extend its own window.
    if (entry.passes.size() >= m_perKind || (m_cap > 0 && m_passes.size() >= m_cap)) {
        ++entry.held;
        entry.heldSinceCheck = true;
        return verdict;
    }
    verdict.pass = true;
    verdict.held = entry.held;
    entry.held = 0;
    entry.passes.push_back(now);
    m_passes.push_back(now);
    return verdict;
}

void ReportThrottle::writeHeld(bool all) {
    for (auto& entry : m_kinds) {
        Kind& kind = entry.second;
        if (kind.held > 0 && (all || !kind.heldSinceCheck)) {
            const std::size_t held = kind.held;
            kind.held = 0;
            if (m_writer)
                m_writer(entry.first, held);
        }
        // A burst is written only at a second check: the first finds the flag set and clears it,
        // the next finds it still clear.
        kind.heldSinceCheck = false;
    }
}

void ReportThrottle::reset() {
    m_kinds.clear();
    m_passes.clear();
}

ReportThrottle& ReportThrottle::named(const std::string& name, double windowSeconds, std::size_t perKind,
                                      std::size_t capPerWindow, HeldWriter writer) {
    auto& all = throttles();
    auto found = all.find(name);
    if (found == all.end()) {
        found =
            all.emplace(name, std::make_unique<ReportThrottle>(windowSeconds, perKind, capPerWindow)).first;
        found->second->setHeldWriter(std::move(writer));
    }
    // For an existing name, the settings and writer passed in are ignored.
    return *found->second;
}

void ReportThrottle::writeEndedBursts() {
    for (auto& entry : throttles())
        entry.second->writeHeld(false);
}

void ReportThrottle::writeAllHeld() {
    for (auto& entry : throttles())
        entry.second->writeHeld(true);
}

void ReportThrottle::resetAll() {
    for (auto& entry : throttles())
        entry.second->reset();
}

} // namespace engine
