#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/io/DiskFile.h"
#include "engine/io/FileUtils.h"
#include "engine/io/ZipReader.h"

std::string Utils::m_strSDcardPath;
std::string Utils::m_strPackageName;

namespace {

// Creates the folder named by each prefix of `folder` (which ends in "/")
// that ends at a "/", from the second character on. Stops at the first
// failure when asked to, else carries on with the deeper levels.
bool createEachLevel(const std::string& folder, bool stopAtFailure) {
    bool ok = true;
    for (std::size_t i = 1; i < folder.size(); ++i) {
        if (folder[i] != '/')
            continue;
        const std::string level = folder.substr(0, i);
        if (::access(level.c_str(), F_OK) == 0)
            continue;
        if (::mkdir(level.c_str(), 0777) != 0) {
            engine::logAt(engine::LogLevel::Error, "create folder error!");
            ok = false;
            if (stopAtFailure)
                return false;
        }
    }
    return ok;
}

std::string withFinalSlash(std::string path) {
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

std::vector<std::string> entryNames(DIR* dir) {
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    return names;
}

// Works relative to the folder's descriptor, so that neither the process's
// working folder nor a link met on the way changes what is deleted.
void emptyFolder(int folderFd, int indent) {
    DIR* dir = ::fdopendir(folderFd);
    if (!dir) {
        ::close(folderFd);
        return;
    }
    const int fd = ::dirfd(dir);
    for (const std::string& name : entryNames(dir)) {
        struct stat st;
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            engine::log("%*s%s/", indent, "", name.c_str());
            const int child = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child >= 0)
                emptyFolder(child, indent + 4);
        } else {
            engine::log("%*s%s", indent, "", name.c_str());
            engine::log("entry->d_name:%s", name.c_str());
            ::unlinkat(fd, name.c_str(), 0);
        }
    }
    ::closedir(dir);
}

void listFiles(const std::string& folder, std::vector<std::string>& list) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const std::vector<std::string> names = entryNames(dir);
    ::closedir(dir);
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0)
            continue;
        // Links are listed, not entered, so a link back up the tree cannot
        // make the walk endless.
        if (S_ISDIR(st.st_mode)) {
            listFiles(path, list);
        } else {
            engine::log("Utils::getDirFileName:%s", path.c_str());
            list.push_back(path);
        }
    }
}

} // namespace

std::string Utils::getSaveFilePath() {
    return m_strSDcardPath + "Android/data/" + m_strPackageName + "/assets/";
}

bool Utils::hasStorageRoot() {
    if (!m_strSDcardPath.empty() && m_strSDcardPath[0] == '/')
        return true;
    // Without a root the save folder would lie wherever the process was
    // started from: nothing is written there.
    static bool said = false;
    if (!said) {
        said = true;
        engine::logAt(engine::LogLevel::Warning,
                      "no storage root is set: the save folder %s is not absolute, nothing is written there",
                      getSaveFilePath().c_str());
    }
    return false;
}

int Utils::createFolder(const char* filePath) {
    if (!filePath)
        return -1;
    std::string folder = filePath;
    const std::size_t cut = folder.find_last_of("/\\");
    if (cut != std::string::npos)
        folder.erase(cut + 1);
    engine::log("%s", folder.c_str());
    return createEachLevel(withFinalSlash(folder), true) ? 0 : -1;
}

void Utils::repeatCreateDirWithPath(const char* folderPath) {
    if (!folderPath)
        return;
    createEachLevel(withFinalSlash(folderPath), false);
}

void Utils::createDownloadedDir() {
    if (!hasStorageRoot())
        return;
    const std::string folder = getSaveFilePath();
    engine::log("createDownloadedDir:%s", folder.c_str());
    repeatCreateDirWithPath(folder.c_str());
    engine::log("createDownloadedDir:%s", folder.c_str());
}

bool Utils::isFileExist(const char* path) {
    return path && engine::FileUtils::getInstance().isFileExist(path);
}

std::string Utils::getFullPath(const char* path) {
    return path ? engine::FileUtils::getInstance().fullPathForFilename(path) : std::string();
}

bool Utils::copyFile(const char* resourceName, const char* destinationPath) {
    if (!resourceName || !destinationPath)
        return false;
    engine::log("copyData %s", getFullPath(resourceName).c_str());
    unsigned long size = 0;
    unsigned char* data = engine::FileUtils::getInstance().getFileData(resourceName, "rb", &size);
    engine::log("copyData len :%d", data ? static_cast<int>(size) : 0);
    // Nothing to copy: the destination keeps what it had rather than
    // becoming an empty file.
    if (!data)
        return false;
    engine::log("%s, %d", destinationPath, createFolder(destinationPath));
    const bool written = engine::writeDiskFile(destinationPath, data, size);
    engine::log("pf2 : %d", written ? 1 : 0);
    delete[] data;
    return written;
}

void Utils::removefile(const char* folderPath, int indent) {
    // Only an absolute root: a relative or empty one would depend on
    // wherever the process happens to stand.
    if (!folderPath || folderPath[0] != '/') {
        std::fprintf(stderr, "cannot open directory:%s\n", folderPath ? folderPath : "");
        return;
    }
    const int fd = ::open(folderPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, "cannot open directory:%s\n", folderPath);
        return;
    }
    emptyFolder(fd, indent < 0 ? 0 : indent);
}

void Utils::getDirFileName(const char* folderPath, std::vector<std::string>& list) {
    if (!folderPath)
        return;
    std::string folder = folderPath;
    if (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    engine::log("Utils::getDirFileName:%s", folder.c_str());
    listFiles(folder, list);
}

bool Utils::getZipContentName(const char* zipPath, std::vector<std::string>& list, const char* prefix) {
    engine::ZipReader zip;
    if (!zipPath || !zip.open(zipPath)) {
        engine::log("can not open downloaded zip file %s", zipPath ? zipPath : "");
        return false;
    }
    const std::string wanted = prefix ? prefix : "";
    for (bool more = !zip.atEnd(); more; more = zip.goToNextEntry()) {
        engine::ZipEntryInfo info;
        engine::ZipEntryPosition position;
        // Names up to 1,023 bytes, the longest the unpacker and the packs accept.
        if (!zip.currentEntryInfo(&info, 1024) || !zip.currentEntryPosition(&position))
            continue;
        if (wanted.empty() || info.name.compare(0, wanted.size(), wanted) == 0)
            list.push_back(info.name);
    }
    zip.close();
    return true;
}
