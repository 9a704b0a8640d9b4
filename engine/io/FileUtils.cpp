/*
 * Turns resource names into disk paths and reads whole files, asking the installed pack provider
 * before the disk. Reads go through readData, which falls back on resolve to walk the search paths
 * and on diskPathOf to map "assets/" names into the package folder. The pack hooks share the same
 * provider pointer and pass their arguments on to it. That pointer is atomic, while the roots and
 * search paths have no guard of their own, so they must not be changed while another thread reads.
 */
#include "engine/io/FileUtils.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/io/DiskFile.h"
#include "engine/io/PackProvider.h"

namespace engine {

namespace {

const char kPackagePrefix[] = "assets/";
// sizeof counts the terminating zero, so 8 - 1 gives the 7 characters of the prefix.
const std::size_t kPackagePrefixLength = sizeof(kPackagePrefix) - 1;

std::string asFolder(const std::string& folder) {
    if (folder.empty() || folder.back() == '/')
        return folder;
    return folder + "/";
}

} // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() {
    reset();
}

// The provider is only forgotten here, not deleted, since it is not owned.
void FileUtils::reset() {
    m_packageFolder.clear();
    m_writablePath.clear();
    // One empty entry, not an empty list: resolve tries a relative name once per entry, and the
    // empty entry makes "a.png" into "assets/a.png".
    m_searchPaths.assign(1, std::string());
    m_provider.store(nullptr);
}

void FileUtils::setPackageFolder(const std::string& folder) {
    m_packageFolder = asFolder(folder);
}

void FileUtils::setWritablePath(const std::string& folder) {
    m_writablePath = asFolder(folder);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    // An empty list leaves no entries at all, so relative names are then found only in the packs.
    m_searchPaths.clear();
    for (const auto& p : paths)
        m_searchPaths.push_back(asFolder(p));
}

bool FileUtils::isPackagePath(const std::string& path) {
    // A path shorter than the prefix compares unequal, and position 0 is valid even for an empty
    // string, so no length check is needed.
    return path.compare(0, kPackagePrefixLength, kPackagePrefix) == 0;
}

// With the package folder "/data/pkg/", "assets/img/a.png" becomes "/data/pkg/img/a.png". The join
// relies on the final "/" that setPackageFolder adds.
std::string FileUtils::diskPathOf(const std::string& fullPath) const {
    if (isPackagePath(fullPath))
        return m_packageFolder + fullPath.substr(kPackagePrefixLength);
    return fullPath;
}

// Returns whether a disk file was found. On failure fullPath still receives the plain name, except
// for an empty name, which leaves it untouched.
bool FileUtils::resolve(const std::string& name, std::string* fullPath) const {
    if (name.empty())
        return false;
    if (isAbsolutePath(name) || isPackagePath(name)) {
        *fullPath = name;
        return isDiskFile(diskPathOf(name));
    }
    for (const auto& entry : m_searchPaths) {
        // For the name "a.png", the entry "hd/" gives "assets/hd/a.png" and the entry "/sd/" gives
        // "/sd/a.png". The candidate keeps its "assets/" form; only the check below maps it to
        // disk.
        std::string candidate = isAbsolutePath(entry) ? entry + name : kPackagePrefix + entry + name;
        if (isDiskFile(diskPathOf(candidate))) {
            *fullPath = candidate;
            return true;
        }
    }
    *fullPath = name;
    return false;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    std::string full;
    resolve(name, &full);
    return full;
}

bool FileUtils::isFileExist(const std::string& name) const {
    std::string full;
    if (resolve(name, &full))
        return true;
    // resolve has already given the final answer for these names, because packs are never asked
    // for them.
    if (name.empty() || isAbsolutePath(name) || isPackagePath(name))
        return false;
    PackProvider* provider = m_provider.load();
    return provider && provider->hasFile(name);
}

unsigned char* FileUtils::readData(const std::string& name, bool usePacks, unsigned long* size) const {
    if (name.empty())
        return nullptr;
    if (usePacks && !isAbsolutePath(name) && !isPackagePath(name)) {
        // The pointer is loaded once into a local, so the null test and the call use the same
        // provider even if another thread replaces it in between.
        if (PackProvider* provider = m_provider.load()) {
            // A separate size keeps the caller's value untouched on a miss, and lets the caller
            // pass null for size.
            unsigned long packed = 0;
            if (unsigned char* data = provider->getFileData(name, &packed)) {
                if (size)
                    *size = packed;
                return data;
            }
        }
    }
    std::string full;
    if (!resolve(name, &full))
        return nullptr;
    return readDiskFile(diskPathOf(full), size);
}

unsigned char* FileUtils::getFileData(const std::string& name, const char* /*mode*/,
                                      unsigned long* size) const {
    return readData(name, true, size);
}

unsigned char* FileUtils::getFileDataFromDisk(const std::string& name, const char* /*mode*/,
                                              unsigned long* size) const {
    return readData(name, false, size);
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    unsigned long size = 0;
    unsigned char* data = readData(name, true, &size);
    if (!data)
        return std::string();
    // Built from pointer and size, so zero bytes inside the file are kept.
    std::string text(reinterpret_cast<const char*>(data), size);
    delete[] data;
    return text;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const {
    unsigned long size = 0;
    unsigned char* data = readData(name, true, &size);
    if (!data)
        return {};
    std::vector<unsigned char> bytes(data, data + size);
    delete[] data;
    return bytes;
}

// Loads the provider for a hook and warns when there is none. isOpenZpkFile and getFileDataFromZpK
// load it directly instead, so for them a missing provider is a silent failure.
PackProvider* FileUtils::providerFor(const char* hook, const std::string& path) {
    PackProvider* provider = m_provider.load();
    if (!provider)
        logAt(LogLevel::Warning, "%s: no pack provider installed. Path = %s", hook, path.c_str());
    return provider;
}

bool FileUtils::isOpenZpkFile(const std::string& packPath) {
    PackProvider* provider = m_provider.load();
    return provider && provider->isOpen(packPath);
}

bool FileUtils::openZpkFile(const std::string& packPath, bool readOnly) {
    PackProvider* provider = providerFor("openZpkFile", packPath);
    return provider && provider->open(packPath, readOnly);
}

bool FileUtils::createZpkFile(const std::string& packPath) {
    PackProvider* provider = providerFor("createZpkFile", packPath);
    return provider && provider->create(packPath);
}

unsigned char* FileUtils::getFileDataFromZpK(const std::string& name, unsigned long* size) {
    PackProvider* provider = m_provider.load();
    return provider ? provider->getFileData(name, size) : nullptr;
}

bool FileUtils::delFileFromZpk(const std::string& packPath) {
    PackProvider* provider = providerFor("delFileFromZpk", packPath);
    return provider && provider->removePack(packPath);
}

bool FileUtils::delFileFromZpk(const std::string& packPath, const std::string& name) {
    PackProvider* provider = providerFor("delFileFromZpk", packPath);
    // A name the pack does not hold fails here, before any removal is tried.
    return provider && provider->hasFile(packPath, name) && provider->removeFile(packPath, name);
}

bool FileUtils::addFileDataToZpk(const std::string& packPath, const std::string& name, FILE* stream,
                                 unsigned long size) {
    PackProvider* provider = providerFor("addFileDataToZpk", packPath);
    return provider && provider->addFile(packPath, name, stream, size);
}

bool FileUtils::addFileDataToZpk(const std::string& packPath, const std::string& name,
                                 const unsigned char* data, unsigned long size) {
    PackProvider* provider = providerFor("addFileDataToZpk", packPath);
    return provider && provider->addFile(packPath, name, data, size);
}

bool FileUtils::ZpkFileDefrag(const std::string& packPath) {
    PackProvider* provider = providerFor("ZpkFileDefrag", packPath);
    return provider && provider->defrag(packPath);
}

bool FileUtils::ZpkFileFlush(const std::string& packPath) {
    PackProvider* provider = providerFor("ZpkFileFlush", packPath);
    return provider && provider->flush(packPath);
}

} // namespace engine
