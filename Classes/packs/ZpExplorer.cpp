/*
 * Finds the pack for a path or a file name and passes the operation to its explorer. The list lock
 * is held just while the list is copied, searched or changed; work on a pack runs on a copy of the
 * list or on a shared pointer, so a slow read does not block the registry. No method here takes an
 * explorer's lock while it holds the list lock, and that order must be kept to avoid a deadlock.
 */
#include "packs/ZpExplorer.h"

#include <algorithm>

#include "engine/base/Log.h"

ZpExplorer* ZpExplorer::sharedZpExplorer() {
    static ZpExplorer instance;
    return &instance;
}

// The packs are swapped into a local vector so that closing them happens after the list lock is
// released.
void ZpExplorer::reset() {
    std::vector<std::shared_ptr<IExplorer>> dropped;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        dropped.swap(m_explorers);
    }
}

// The copied pointers keep each explorer alive for the caller's loop, even if another thread drops
// it from the list meanwhile.
std::vector<std::shared_ptr<IExplorer>> ZpExplorer::snapshot() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_explorers;
}

// Gives the first entry of the path even if its pack is closed, unlike openPack.
std::shared_ptr<IExplorer> ZpExplorer::getFileZpk(const std::string& packPath) {
    std::lock_guard<std::mutex> guard(m_mutex);
    for (const auto& explorer : m_explorers)
        if (explorer->getZpkFileName() == packPath)
            return explorer;
    return nullptr;
}

bool ZpExplorer::IsOpen(const std::string& packPath) {
    for (const auto& explorer : snapshot())
        if (explorer->getZpkFileName() == packPath && explorer->isOpen())
            return true;
    return false;
}

// A path already open gives false and keeps its present read-only setting. An entry whose pack is
// closed does not stand in the way.
bool ZpExplorer::openZpk(const std::string& packPath, bool readOnly) {
    if (IsOpen(packPath)) {
        engine::log("This Zpk file is already open ! Path = %s", packPath.c_str());
        return false;
    }
    // The pack is opened before it is listed, so others never find it with a half-built tree.
    auto explorer = std::make_shared<IExplorer>();
    if (!explorer->openZpk(packPath, readOnly))
        return false;
    std::lock_guard<std::mutex> guard(m_mutex);
    m_explorers.push_back(std::move(explorer));
    return true;
}

bool ZpExplorer::createZpkFile(const std::string& packPath) {
    if (IsOpen(packPath)) {
        engine::log("This zpk file is own ! Path = %s", packPath.c_str());
        return false;
    }
    auto explorer = std::make_shared<IExplorer>();
    if (!explorer->createZpkFile(packPath))
        return false;
    std::lock_guard<std::mutex> guard(m_mutex);
    m_explorers.push_back(std::move(explorer));
    return true;
}

bool ZpExplorer::hasFile(const std::string& name) {
    for (const auto& explorer : snapshot())
        if (explorer->hasFile(name))
            return true;
    return false;
}

unsigned char* ZpExplorer::getFileData(const std::string& name, unsigned long* size) {
    for (const auto& explorer : snapshot()) {
        // One lock for the look-up and the read, so a change between them cannot intervene.
        std::lock_guard<std::recursive_mutex> guard(explorer->mutex());
        // The first pack listing the name decides: if its read fails, the answer is null and later
        // packs are not tried.
        if (explorer->hasFile(name))
            return explorer->getFileData(name, size);
    }
    return nullptr;
}

// Asks the pack getFileData would read from. The mark belongs to the pack as a whole, so a
// readable file in a damaged pack also gives true.
bool ZpExplorer::isDamaged(const std::string& name) {
    for (const auto& explorer : snapshot()) {
        std::lock_guard<std::recursive_mutex> guard(explorer->mutex());
        if (explorer->hasFile(name))
            return explorer->isDamaged();
    }
    return false;
}

std::shared_ptr<IExplorer> ZpExplorer::openPack(const std::string& packPath) {
    // Pack paths never change once registered; only the matching pack is locked.
    for (const auto& explorer : snapshot())
        if (explorer->getZpkFileName() == packPath && explorer->isOpen())
            return explorer;
    engine::log("This zpk file is not open ! Path = %s", packPath.c_str());
    return nullptr;
}

bool ZpExplorer::hasFile(const std::string& packPath, const std::string& name) {
    auto explorer = openPack(packPath);
    return explorer && explorer->hasFile(name);
}

bool ZpExplorer::flush(const std::string& packPath) {
    auto explorer = openPack(packPath);
    return explorer && explorer->flush();
}

bool ZpExplorer::defrag(const std::string& packPath) {
    auto explorer = openPack(packPath);
    return explorer && explorer->defrag();
}

bool ZpExplorer::addFileData(const std::string& packPath, const std::string& name, const unsigned char* data,
                             unsigned long size) {
    auto explorer = openPack(packPath);
    // A copy, because the explorer rewrites the separators of the name it is given.
    std::string path = name;
    return explorer && explorer->addFileData(path, data, size);
}

bool ZpExplorer::addFileData(const std::string& packPath, const std::string& name, FILE* stream,
                             unsigned long size) {
    auto explorer = openPack(packPath);
    std::string path = name;
    return explorer && explorer->addFileData(path, stream, size);
}

bool ZpExplorer::delFileData(const std::string& packPath, const std::string& name) {
    auto explorer = openPack(packPath);
    std::string path = name;
    return explorer && explorer->delFileData(path);
}

// Takes the pack off the list and leaves its file on disk alone. False when no open pack has this
// path.
bool ZpExplorer::delFileData(const std::string& packPath) {
    if (!openPack(packPath))
        return false;
    // Declared before the guard, so it is destroyed after the guard: a pack whose last owner is
    // this vector closes with the list unlocked.
    std::vector<std::shared_ptr<IExplorer>> dropped;
    std::lock_guard<std::mutex> guard(m_mutex);
    // Keeps the order of the remaining packs, which decides where a file is read from. A partition
    // also leaves the unwanted entries intact at the end, to be copied out before the erase.
    auto kept = std::stable_partition(
        m_explorers.begin(), m_explorers.end(),
        [&](const std::shared_ptr<IExplorer>& e) { return e->getZpkFileName() != packPath; });
    dropped.assign(kept, m_explorers.end());
    m_explorers.erase(kept, m_explorers.end());
    return true;
}
