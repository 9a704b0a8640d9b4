/*
 * Reads and writes whole files on disk and reports failures through return values, with some of
 * them logged. A write goes to a temporary file beside the target and is then renamed over it, so
 * a failed write leaves the previous file in place. Temporary names carry the process id, which
 * lets removeLeftoverTemporaries tell leftovers from writes of processes that still run.
 * g_failing, guarded by its mutex, keeps a path that fails repeatedly from filling the log.
 */
#include "engine/io/DiskFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {

// Whatever exists and is not a folder counts, devices and pipes included; stat follows symbolic
// links.
bool isDiskFile(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool isDiskFolder(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The caller owns the buffer and frees it with delete[]. On failure the result is null and `size`
// is left untouched; on success `size` leaves out the extra zero byte.
unsigned char* readDiskFile(const std::string& path, unsigned long* size) {
    if (!isDiskFile(path))
        return nullptr;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return nullptr;
    unsigned char* data = nullptr;
    long length = -1;
    if (std::fseek(f, 0, SEEK_END) == 0)
        length = std::ftell(f);
    if (length >= 0 && std::fseek(f, 0, SEEK_SET) == 0) {
        // The extra byte also gives an empty file a real one-byte buffer, so null still means
        // failure.
        data = new (std::nothrow) unsigned char[static_cast<std::size_t>(length) + 1];
        if (data) {
            std::size_t got = std::fread(data, 1, static_cast<std::size_t>(length), f);
            if (got != static_cast<std::size_t>(length) || std::ferror(f)) {
                delete[] data;
                data = nullptr;
            } else {
                data[length] = 0; // lets text readers treat the buffer as a C string
                if (size)
                    *size = static_cast<unsigned long>(length);
            }
        }
    }
    std::fclose(f);
    return data;
}

namespace {

// ".tmp-<pid>-<n>" after the file's name: the temporary file of one write.
constexpr const char kTemporaryMark[] = ".tmp-";

std::mutex g_failingMutex;
// Files whose last write failed and said so.
std::set<std::string> g_failing;

void writeFailed(const std::string& path, int error) {
    {
        std::lock_guard<std::mutex> lock(g_failingMutex);
        // Only the first failure in a row is logged; writeSucceeded removes the path, so a later
        // failure is logged again. The lock is released before logging.
        if (!g_failing.insert(path).second)
            return;
    }
    // A full disk says so here: "No space left on device".
    logAt(LogLevel::Warning, "cannot write %s: %s", path.c_str(), std::strerror(error));
}

void writeSucceeded(const std::string& path) {
    std::lock_guard<std::mutex> lock(g_failingMutex);
    g_failing.erase(path);
}

} // namespace

int removeLeftoverTemporaries(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string prefix = file.filename().string() + kTemporaryMark;
    std::error_code ec;
    std::filesystem::directory_iterator entries(file.parent_path(), ec);
    // A prefix as long as the mark alone means the path has no file name, and it would match
    // temporaries that belong to no particular file.
    if (ec || prefix.size() == sizeof kTemporaryMark - 1)
        return 0;
    int removed = 0;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string rest = name.substr(prefix.size());
        // For "save.dat.tmp-412-0" the rest is "412-0" and strtol stops at the dash, giving 412. A
        // rest without a leading number gives 0 and skips the process check below.
        const long pid = std::strtol(rest.c_str(), nullptr, 10);
        // A write of a process that still runs may be under way.
        if (pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM))
            continue;
        std::error_code removeError;
        if (std::filesystem::remove(entry.path(), removeError))
            ++removed;
    }
    if (removed > 0)
        logAt(LogLevel::Warning, "%s: removed %d temporary files of writes that were cut short", path.c_str(),
              removed);
    return removed;
}

bool writeDiskFile(const std::string& path, const void* data, unsigned long size) {
    if (path.empty())
        return false;
    if (isDiskFolder(path)) {
        writeFailed(path, EISDIR);
        return false;
    }
    // A relative path would land wherever the process was started from.
    if (path[0] != '/') {
        // Logged directly, not through writeFailed, so this message appears on every attempt.
        logAt(LogLevel::Warning, "cannot write %s: the path is not absolute (no storage root is set)",
              path.c_str());
        return false;
    }
    // The counter keeps writes within one process apart, even to the same path from several
    // threads; the process id separates processes.
    static std::atomic<unsigned> counter{0};
    std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        writeFailed(path, errno);
        return false;
    }
    // An empty write skips fwrite, so `data` is not used when `size` is 0.
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    // The call stands before `&& ok` so that it runs even after a failed write; the same holds for
    // fclose, without which the file would stay open.
    ok = std::fflush(f) == 0 && ok;
    int error = ok ? 0 : errno;
    ok = std::fclose(f) == 0 && ok;
    if (!ok && error == 0)
        error = errno;
    if (ok) {
        // Within one folder, rename replaces an existing target in a single step, so a reader
        // opening the path finds the old file or the new one.
        ok = std::rename(temp.c_str(), path.c_str()) == 0;
        if (!ok)
            error = errno;
    }
    if (!ok) {
        std::remove(temp.c_str());
        writeFailed(path, error);
    } else {
        writeSucceeded(path);
    }
    return ok;
}

bool createParentFolders(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty())
        return true;
    if (!parent.is_absolute()) {
        logAt(LogLevel::Warning, "cannot create the folder %s: the path is not absolute", parent.c_str());
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    // The folder itself decides, not `ec`: one that already existed, or that another process made
    // meanwhile, counts as success.
    return isDiskFolder(parent.string());
}

} // namespace engine
