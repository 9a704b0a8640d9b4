/*
 * Serves packs that are ordinary disk folders. A name is split into components, and each one is
 * matched against the folder reached so far, first exactly and then ignoring case. The public
 * methods take the mutex and then work through the helpers ending in "Locked", which expect it to
 * be held already. The mutex is not recursive, so a public method must not call another one that
 * locks. The order of m_packs is the search order, and the first pack that holds a name wins.
 */
#include "engine/io/FolderPackProvider.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/io/DiskFile.h"

namespace engine {

namespace {

std::string lower(std::string s) {
    // The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
    // which bytes above 127 would give where char is signed.
    for (auto& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The components of a file name inside a pack. Names that would leave the
// pack's folder (an empty result) are refused: pack names come from
// downloaded archives.
std::vector<std::string> components(const std::string& name) {
    // "a\./b//c" gives a, b, c, since empty parts and "." are dropped. Any ".." refuses the whole
    // name, even in "a/../b" which would stay inside the pack. An empty name, "." and "/" also
    // give an empty result.
    std::vector<std::string> parts;
    std::string part;
    auto flush = [&]() -> bool {
        if (part == "..")
            return false;
        if (!part.empty() && part != ".")
            parts.push_back(part);
        part.clear();
        return true;
    };
    for (char c : name) {
        if (c == '/' || c == '\\') {
            if (!flush())
                return {};
        } else {
            part += c;
        }
    }
    // The last component has no slash after it, so it is flushed here; this also catches a name
    // that ends in "..".
    if (!flush())
        return {};
    return parts;
}

// The existing entry of `folder` matching `part`: exact first, then ignoring case.
bool matchEntry(const std::string& folder, const std::string& part, std::string* found) {
    // The folder must end in "/", because the part is appended directly.
    std::string exact = folder + part;
    if (isDiskFile(exact) || isDiskFolder(exact)) {
        *found = part;
        return true;
    }
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    std::string wanted = lower(part);
    bool ok = false;
    while (dirent* entry = ::readdir(dir)) {
        std::string n = entry->d_name;
        // Entries are compared in the order readdir gives them, and the first match is taken.
        if (n != "." && n != ".." && lower(n) == wanted) {
            *found = n;
            ok = true;
            break;
        }
    }
    ::closedir(dir);
    return ok;
}

// The disk path of an existing file or folder inside a pack, or empty.
std::string locate(const std::string& folder, const std::string& name) {
    std::vector<std::string> parts = components(name);
    if (parts.empty())
        return std::string();
    std::string path = folder;
    // Each step uses the entry's real spelling: "IMG/A.png" with "img/a.PNG" on disk gives the
    // folder followed by "img/a.PNG". A missing component ends the search at once.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string found;
        if (!matchEntry(path, parts[i], &found))
            return std::string();
        path += found;
        // Only components before the last get a slash, so the result names the entry itself.
        if (i + 1 < parts.size())
            path += "/";
    }
    return path;
}

} // namespace

// Packs are matched by the exact text they were opened with, so "packs/a" and "packs/a/" are
// different keys. The pointer goes into m_packs and is valid only until a pack is added or
// removed, so it must not outlive the lock.
const FolderPackProvider::Pack* FolderPackProvider::findLocked(const std::string& packPath) const {
    for (const auto& p : m_packs)
        if (p.path == packPath)
            return &p;
    return nullptr;
}

// The common gate for changes to a pack: it must be open and not read-only. `what` names the
// operation in the read-only log line.
const FolderPackProvider::Pack* FolderPackProvider::writableLocked(const std::string& packPath,
                                                                   const char* what) const {
    const Pack* pack = findLocked(packPath);
    if (!pack) {
        log("This zpk file is not open ! Path = %s", packPath.c_str());
        return nullptr;
    }
    if (pack->readOnly) {
        log("%s: the pack is read-only. Path = %s", what, packPath.c_str());
        return nullptr;
    }
    return pack;
}

bool FolderPackProvider::hasFile(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only files count here, while the two-argument hasFile below also accepts a folder.
    for (const auto& p : m_packs)
        if (isDiskFile(locate(p.folder, name)))
            return true;
    return false;
}

unsigned char* FolderPackProvider::getFileData(const std::string& name, unsigned long* size) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& p : m_packs) {
        std::string path = locate(p.folder, name);
        // A pack that has only a folder under this name is passed over and the next pack is asked.
        if (isDiskFile(path))
            return readDiskFile(path, size);
    }
    return nullptr;
}

bool FolderPackProvider::isOpen(const std::string& packPath) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return findLocked(packPath) != nullptr;
}

bool FolderPackProvider::open(const std::string& packPath, bool readOnly) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (findLocked(packPath)) {
        log("This Zpk file is already open ! Path = %s", packPath.c_str());
        return false;
    }
    if (!isDiskFolder(packPath)) {
        log("open zpk file fail. path = %s", packPath.c_str());
        return false;
    }
    std::string folder = packPath.back() == '/' ? packPath : packPath + "/";
    // The key stays as given, and only the folder copy gets the final "/" that locate and
    // matchEntry rely on.
    m_packs.push_back({packPath, folder, readOnly});
    return true;
}

bool FolderPackProvider::create(const std::string& packPath) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (findLocked(packPath)) {
        log("This zpk file is own ! Path = %s", packPath.c_str());
        return false;
    }
    // This must come before back() below, which is undefined on an empty string.
    if (packPath.empty())
        return false;
    std::error_code ec;
    std::filesystem::create_directories(packPath, ec);
    // The folder check decides, not the error code, so a folder that existed before also passes.
    if (!isDiskFolder(packPath))
        return false;
    std::string folder = packPath.back() == '/' ? packPath : packPath + "/";
    m_packs.push_back({packPath, folder, false});
    return true;
}

bool FolderPackProvider::removePack(const std::string& packPath) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!findLocked(packPath)) {
        log("This zpk file is not open ! Path = %s", packPath.c_str());
        return false;
    }
    // Only the registration goes; the folder and its files stay on disk, and the pack can be
    // opened again.
    m_packs.erase(
        std::remove_if(m_packs.begin(), m_packs.end(), [&](const Pack& p) { return p.path == packPath; }),
        m_packs.end());
    return true;
}

bool FolderPackProvider::hasFile(const std::string& packPath, const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Pack* pack = findLocked(packPath);
    if (!pack) {
        log("This zpk file is not open ! Path = %s", packPath.c_str());
        return false;
    }
    // Accepting folders lets FileUtils::delFileFromZpk, which asks this first, remove a whole
    // folder.
    return !locate(pack->folder, name).empty();
}

bool FolderPackProvider::removeFile(const std::string& packPath, const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Pack* pack = writableLocked(packPath, "removeFile");
    if (!pack)
        return false;
    // Names that reduce to no components, such as "" or ".", locate nothing, so remove_all cannot
    // be pointed at the pack's own folder.
    std::string path = locate(pack->folder, name);
    if (path.empty())
        return false;
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    return !ec;
}

// The caller holds the mutex. Both addFile forms end here.
bool FolderPackProvider::writeLocked(const std::string& packPath, const std::string& name,
                                     const unsigned char* data, unsigned long size) {
    const Pack* pack = writableLocked(packPath, "addFile");
    if (!pack)
        return false;
    std::vector<std::string> parts = components(name);
    if (parts.empty()) {
        log("addFile: refused file name %s. Path = %s", name.c_str(), packPath.c_str());
        return false;
    }
    // Reuse the letter case of what is there already, so that a name added
    // twice in different cases stays one file.
    std::string path = pack->folder;
    // With "Img" on disk, adding "img/new/b.png" writes to "Img/new/b.png". Once a component is
    // missing, the later ones find no match below it and keep the spelling given.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string found;
        path += matchEntry(path, parts[i], &found) ? found : parts[i];
        if (i + 1 < parts.size())
            path += "/";
    }
    // writeDiskFile needs an existing folder, so the parents are created first.
    return createParentFolders(path) && writeDiskFile(path, data, size);
}

bool FolderPackProvider::addFile(const std::string& packPath, const std::string& name, FILE* stream,
                                 unsigned long size) {
    if (!stream)
        return false;
    // The stream is read in full before the lock is taken, so slow input does not hold up readers
    // of other packs. A short read fails before anything on disk changes. Size 0 is accepted here
    // and skips the read, while the form taking a data pointer refuses it.
    std::vector<unsigned char> bytes(size);
    if (size && std::fread(bytes.data(), 1, size, stream) != size)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    return writeLocked(packPath, name, bytes.data(), size);
}

bool FolderPackProvider::addFile(const std::string& packPath, const std::string& name,
                                 const unsigned char* data, unsigned long size) {
    if (!data || size == 0)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    return writeLocked(packPath, name, data, size);
}

bool FolderPackProvider::defrag(const std::string& packPath) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Nothing is moved or written; the result only says whether the pack is open and writable.
    return writableLocked(packPath, "defrag") != nullptr;
}

bool FolderPackProvider::flush(const std::string& packPath) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return writableLocked(packPath, "flush") != nullptr;
}

} // namespace engine
