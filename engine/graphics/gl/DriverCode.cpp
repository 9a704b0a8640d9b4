/*
 * Finds the libraries a GL driver loads by comparing the process's executable file mappings before
 * and after, then drops their resident pages to save memory. noteBefore has to run ahead of
 * noteAfter, which adds to the set that release works through. frameShown drives release from the
 * resident size, using a baseline measured one look after each release it makes.
 */
#include "engine/graphics/gl/DriverCode.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

struct Mapping {
    unsigned long start = 0, end = 0;
    std::string path;
    bool code = false; // "r-xp", mapped from a file
};

// A mapping's line of /proc/self/maps or /proc/self/smaps; false for any other line.
bool readMapping(const std::string& line, Mapping* mapping) {
    char perms[8] = {};
    int pathAt = 0;
    // In smaps, an attribute line such as "Anonymous: 4 kB" has its colon before the first space,
    // while a mapping line has a space first. The position read by %n is not counted by sscanf, so
    // three conversions make a full match.
    if (line.find(':') < line.find(' ') || std::sscanf(line.c_str(), "%lx-%lx %7s %*s %*s %*s %n",
                                                       &mapping->start, &mapping->end, perms, &pathAt) < 3)
        return false;
    bool named = pathAt > 0 && std::size_t(pathAt) < line.size();
    mapping->path = named ? line.substr(std::size_t(pathAt)) : std::string();
    // The leading slash keeps out kernel names in brackets, such as [vdso].
    mapping->code = std::strcmp(perms, "r-xp") == 0 && named && mapping->path[0] == '/';
    return true;
}

template <class Each> void eachCodeMapping(Each&& each) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    Mapping mapping;
    while (std::getline(maps, line))
        if (readMapping(line, &mapping) && mapping.code)
            each(mapping);
}

// Paths whose code mappings hold pages that are no longer the file's bytes.
std::set<std::string> changedCode(const std::set<std::string>& paths) {
    std::set<std::string> changed;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    Mapping current;
    while (std::getline(smaps, line)) {
        // A mapping line heads the attribute lines that follow it, so `current` says whose they
        // are.
        if (readMapping(line, &current))
            continue;
        // A non-zero Anonymous amount means some pages were written and became private copies.
        // Dropping those would bring back the file's bytes and lose the changes.
        if (current.code && paths.count(current.path) && line.compare(0, 10, "Anonymous:") == 0 &&
            std::strtoul(line.c_str() + 10, nullptr, 10) != 0)
            changed.insert(current.path);
    }
    return changed;
}

} // namespace

std::size_t residentFileBytes() {
    std::ifstream statm("/proc/self/statm");
    unsigned long size = 0, resident = 0, shared = 0;
    if (!(statm >> size >> resident >> shared))
        return 0;
    return std::size_t(shared) * std::size_t(sysconf(_SC_PAGESIZE));
}

DriverCode& DriverCode::getInstance() {
    static DriverCode instance;
    return instance;
}

void DriverCode::noteBefore() {
    m_before.clear();
    eachCodeMapping([&](const Mapping& mapping) { m_before.insert(mapping.path); });
}

void DriverCode::noteAfter() {
    std::set<std::string> added;
    eachCodeMapping([&](const Mapping& mapping) {
        if (!m_before.count(mapping.path) && !m_libraries.count(mapping.path))
            added.insert(mapping.path);
    });
    if (added.empty())
        return;
    std::set<std::string> changed = changedCode(added);
    for (const std::string& path : added)
        if (!changed.count(path))
            m_libraries.insert(path);
}

std::size_t DriverCode::release() {
    if (m_libraries.empty())
        return 0;
    std::size_t before = residentFileBytes();
    // The maps are read anew each time, so a library unloaded since it was
    // noted, or anything mapped where it was, is never touched.
    eachCodeMapping([&](const Mapping& mapping) {
        // Reading a dropped page of a private file mapping again fetches it from the file, so the
        // code stays callable.
        if (m_libraries.count(mapping.path))
            madvise(reinterpret_cast<void*>(mapping.start), mapping.end - mapping.start, MADV_DONTNEED);
    });
    std::size_t after = residentFileBytes();
    // Other threads may map pages in meanwhile; the test keeps the unsigned difference from
    // wrapping.
    return before > after ? before - after : 0;
}

void DriverCode::frameShown() {
    ++m_frames;
    // Looks happen at frame 1 and then at frames 16, 32 and so on.
    if (m_libraries.empty() || (m_frames != 1 && m_frames % kFramesPerLook != 0))
        return;
    if (m_frames == 1) {
        release();
        m_settling = true;
        return;
    }
    std::size_t now = residentFileBytes();
    if (m_settling) {
        // The code the driver runs every frame has mapped back by now.
        m_settled = now;
        m_settling = false;
        return;
    }
    // The baseline may sink but not rise between releases, so slow growth still adds up: settled
    // at 40 MiB, the next release comes above 48 MiB.
    m_settled = std::min(m_settled, now);
    if (now > m_settled + kGrowthBytes) {
        release();
        m_settling = true;
    }
}

} // namespace engine
