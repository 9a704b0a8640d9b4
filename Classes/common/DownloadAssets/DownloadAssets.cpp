/*
 * Fetches one package over HTTP and installs it: a manifest is read first, then the package is
 * downloaded, possibly continuing a partial file, checked against the manifest, and, if it is a
 * zip, unpacked into the pack and the storage folder. This runs on a worker thread started by
 * update(), which reports back by queueing messages in the Helper. The scheduler drives the
 * Helper, which takes one message per tick and calls the delegate, so callbacks do not run on the
 * worker. setExpectedManifest() has to come before update(), because a manifest nobody expects is
 * refused. Stopping is cooperative: the destructor raises m_stopping, and the curl callbacks and
 * the unpack loop look at it.
 */
#include "common/DownloadAssets/DownloadAssets.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <set>
#include <type_traits>

#include "common/DownloadAssets/UpdateManifest.h"
#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/io/DiskFile.h"
#include "engine/io/FileUtils.h"
#include "engine/io/ZipReader.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "net/ServiceSettings.h"

// The transfer callbacks are declared without the library's header.
static_assert(std::is_same<curl_off_t, int64_t>::value, "curl_off_t is a 64-bit integer");

namespace {

// Comma-separated names of the plain files unpacked so far, kept in the save folder;
// listedPlainFiles() reads it and readFileList() rewrites it.
constexpr const char* kPlainFileList = "plist.txt";
constexpr const char* kPackName = "addres.db";
constexpr std::size_t kCopyBlock = 81920;
// Entry names are read up to this many bytes; anything beyond the name limit
// is refused, so the exact length only has to exceed it.
constexpr std::size_t kNameReadBytes = 20480;
// Length of the sliding window of received blocks over which writeBlock() averages the speed.
constexpr std::size_t kSpeedSamples = 500;

// Taken from the steady clock, so a change of the device's time can not make an interval between
// two blocks negative.
int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Matches anywhere in the text, not just at the end: "a.zip.part" contains ".zip" too.
bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Written as plain files rather than into the pack.
bool isPlainFile(const std::string& name) {
    // Whatever matches none of these goes into the pack, so a new kind of file that must exist on
    // disk has to be added here.
    for (const char* part :
         {"Dremholt.apk", ".mp3", "tz9_gamedata", "libgame.so", "libgame.dylib", "Dremholt.ipa"})
        if (contains(name, part))
            return true;
    return false;
}

// Plain files that are written but not listed for the file check.
bool isProgramFile(const std::string& name) {
    // A subset of the names in isPlainFile(). The difference, ".mp3" and "tz9_gamedata", is what
    // ends up in the list file.
    for (const char* part : {"libgame.so", "Dremholt.apk", "libgame.dylib", "Dremholt.ipa"})
        if (contains(name, part))
            return true;
    return false;
}

// Returns 0 for a missing file as well as an empty one; downLoad() treats both as nothing to
// continue.
uint64_t diskSize(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

// The pack lies in the save folder given by Utils, which is independent of m_storagePath.
std::string packPath() {
    return Utils::getSaveFilePath() + kPackName;
}

// One easy handle with the options every transfer of the downloader shares.
CURL* newTransfer(const std::string& url, unsigned int connectTimeout) {
    // libcurl needs its global set-up done before the first easy handle is made.
    engine::curlGlobalInit();
    CURL* curl = curl_easy_init();
    if (!curl)
        return nullptr;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Transfers run on the worker thread, where libcurl must not use signals for its timeouts.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Limits the whole transfer to 3000 seconds, that is 50 minutes, however well it is going.
    // Hitting the limit ends as kNetwork, and the partial file stays for a resumed update.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 3000L);
    // Zero leaves libcurl's own connect timeout in force.
    if (connectTimeout > 0)
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout));
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    // A redirect may only lead to another web address, never to a local file.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    // Together with the next option this gives up on a stalled transfer: less than 1024 bytes a
    // second for 20 seconds makes curl_easy_perform() fail.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1024L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 20L);
    return curl;
}

struct MemoryBody {
    std::string bytes;
    std::size_t limit;
};

// Returning fewer bytes than were handed over makes libcurl abort with a write error. The size is
// tested before appending, so the body never grows past its limit, whatever length the server
// announces.
size_t appendToMemory(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<MemoryBody*>(user);
    const std::size_t bytes = size * count;
    if (body->bytes.size() + bytes > body->limit)
        return 0;
    body->bytes.append(data, bytes);
    return bytes;
}

// A non-zero result makes libcurl abort. The flag is atomic because the destructor sets it while
// the worker is inside the transfer.
int abortWhenStopping(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

} // namespace

// ---- the message pump ----

DownloadAssets::Helper::Helper(DownloadAssets* owner) : m_owner(owner) {
    // The lambda holds a bare pointer to this pump, so the pump has to be unscheduled before it
    // goes away; both detach() and the destructor do that.
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false,
                                                                    [this](float dt) { update(dt); });
}

DownloadAssets::Helper::~Helper() {
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

// Called from the worker while update() pops on the scheduler's side, hence the lock. The message
// is copied into the queue.
void DownloadAssets::Helper::sendMessage(const _Message& message) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.push_back(message);
}

void DownloadAssets::Helper::sendErrorMessage(int code) {
    _Message message;
    message.what = kError;
    message.errorCode = code;
    message.progress.owner = m_owner;
    sendMessage(message);
}

std::size_t DownloadAssets::Helper::pendingCount() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages.size();
}

// Cuts the pump off from its downloader: queued messages are dropped and the owner is cleared, so
// a pump kept alive by a running callback can not reach a destroyed downloader.
void DownloadAssets::Helper::detach() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_messages.clear();
        m_owner = nullptr;
    }
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

// Delivers at most one message per tick, in the order sent. The lock covers just the pop: a
// callback may destroy the downloader, whose detach() takes the same mutex, and holding it here
// would deadlock.
void DownloadAssets::Helper::update(float /*dt*/) {
    _Message message;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_messages.empty())
            return;
        message = m_messages.front();
        m_messages.pop_front();
    }
    // Held for the call: a delegate may drop the downloader (and this pump)
    // from inside its callback.
    const engine::RefPtr<Helper> self(this);
    DownloadAssetsDelegateProtocol* delegate = m_owner ? m_owner->getDelegate() : nullptr;
    switch (message.what) {
    // Success goes through the owner rather than straight to the delegate, because the search path
    // and the leftover archive are dealt with before onSuccess().
    case kUpdateSucceed:
        if (m_owner)
            m_owner->handleUpdateSucceed();
        engine::log("DownloadAssets_MESSAGE_UPDATE_SUCCEED:");
        break;
    case kUpdateInit:
        if (delegate)
            delegate->onInit();
        engine::log("DownloadAssets_MESSAGE_UPDATE_INIT:");
        break;
    case kProgress:
        // The delegate gets a pointer into the local message, valid only during the call; it has
        // to copy what it wants to keep.
        if (delegate)
            delegate->onProgress(&message.progress);
        engine::log("DownloadAssets_MESSAGE_PROGRESS:");
        break;
    case kError:
        if (delegate)
            delegate->onError(message.errorCode);
        engine::log("DownloadAssets_MESSAGE_ERROR:");
        break;
    default:
        break;
    }
}

// ---- the downloader ----

DownloadAssets::DownloadAssets(const std::string& packageUrl, const std::string& storagePath)
    : m_packageUrl(packageUrl), m_helper(engine::RefPtr<Helper>::adopt(new Helper(this))) {
    setStoragePath(storagePath);
}

// The order matters. The worker posts through m_helper, so it must have ended before the pump is
// detached and released. The join can block until the worker next looks at m_stopping, for
// instance between two archive entries.
DownloadAssets::~DownloadAssets() {
    m_stopping = true;
    if (m_worker.joinable())
        m_worker.join();
    // A callback of the pump may still hold it for the length of its call.
    m_helper->detach();
    m_helper.reset();
}

// Paths are built by plain concatenation, so a closing slash is ensured: "/data/x" becomes
// "/data/x/". An empty path stays empty.
void DownloadAssets::setStoragePath(const std::string& path) {
    m_storagePath = path;
    if (!m_storagePath.empty() && m_storagePath.back() != '/')
        m_storagePath += '/';
}

// Sets what fetchManifest() compares the manifest with. An empty newerThan skips the check against
// the installed version; name and version are compared regardless.
void DownloadAssets::setExpectedManifest(const std::string& name, const std::string& version,
                                         const std::string& newerThan) {
    m_expectedName = name;
    m_expectedVersion = version;
    m_newerThan = newerThan;
    m_hasExpectation = true;
}

// Starts the worker and returns at once. The atomic exchange turns a call during a running
// download into a no-op, so its resume argument is then ignored too.
void DownloadAssets::update(bool resume) {
    if (m_running.exchange(true))
        return;
    // A worker that posted its last message has cleared the running flag; its
    // thread is about to end.
    if (m_worker.joinable())
        m_worker.join();
    // Both flags are set before the thread is created, so the worker sees them from its first
    // step.
    m_resume = resume;
    m_stopping = false;
    // The settings are read here, on the GL thread: reading them makes engine
    // objects and goes through the file utilities, neither of which the worker
    // may touch. The worker then only reads the loaded values.
    ServiceSettings::get();
    m_worker = std::thread([this] { downloadAndUncompress(); });
}

// Creates each missing level in turn: "/a/b/" is trimmed to "/a/b", then "/a" and "/a/b" are made.
// Starting at index 1 skips the leading slash, which would otherwise give an empty level.
bool DownloadAssets::createDirectory(const std::string& path) {
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    for (std::size_t i = 1; i <= folder.size(); ++i) {
        if (i < folder.size() && folder[i] != '/')
            continue;
        const std::string level = folder.substr(0, i);
        if (::mkdir(level.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    // mkdir also reports EEXIST when a plain file has that name, so the last level is checked to
    // be a folder.
    struct stat st;
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Moves the storage folder to the front of the search paths. Erasing earlier copies first keeps
// the list from growing with each update.
void DownloadAssets::setSearchPath() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    std::vector<std::string> paths = files.getSearchPaths();
    paths.erase(std::remove(paths.begin(), paths.end(), m_storagePath), paths.end());
    paths.insert(paths.begin(), m_storagePath);
    files.setSearchPaths(paths);
}

// Turns an archive or list name into a clean relative path: "a\b//./c/" becomes "a/b/c/". The
// closing slash is kept because callers use it to tell folders from files. On refusal the output
// is left untouched.
bool DownloadAssets::normaliseEntryName(const std::string& name, std::string* out) {
    // A leading slash would make the path absolute, a colon can name a drive, and a zero byte
    // would cut the name short in the C file calls.
    if (name.empty() || name.size() > kMaxNameBytes || name[0] == '/' || name[0] == '\\' ||
        name.find(':') != std::string::npos || name.find('\0') != std::string::npos)
        return false;
    std::string slashed = name;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    const bool folder = slashed.back() == '/';
    std::string result;
    std::size_t start = 0;
    // The bound includes size() itself: after a closing slash, start equals size() and substr()
    // gives an empty step, which is skipped. The next start is size() + 1 and ends the loop.
    while (start <= slashed.size()) {
        std::size_t end = slashed.find('/', start);
        if (end == std::string::npos)
            end = slashed.size();
        const std::string step = slashed.substr(start, end - start);
        start = end + 1;
        if (step.empty() || step == ".")
            continue;
        // Any parent step is refused, even one that would stay inside, such as "a/../b", so the
        // result can not climb out of the folder it is appended to.
        if (step == "..")
            return false;
        if (!result.empty())
            result += '/';
        result += step;
    }
    // Names made up only of dots and slashes, such as "./", leave nothing to unpack.
    if (result.empty())
        return false;
    if (folder)
        result += '/';
    *out = result;
    return true;
}

// Drops everything up to and including the first "high/", 5 characters long: "res/high/ui/a.png"
// is stored under "ui/a.png". Removing old entries and adding new ones must both use this key, or
// stale copies remain.
std::string DownloadAssets::packKeyOf(const std::string& name) {
    const std::size_t high = name.find("high/");
    return high == std::string::npos ? name : name.substr(high + 5);
}

// Unlike the pack key, the path on disk keeps the "high/" part: "res/high/snd/a.mp3" becomes
// "high/snd/a.mp3".
std::string DownloadAssets::plainNameOf(const std::string& name) {
    const std::size_t high = name.find("high/");
    return high == std::string::npos ? name : name.substr(high);
}

// A missing list file gives an empty result rather than an error. Names read from disk pass the
// same normalisation as archive entries, and folder names are dropped.
std::vector<std::string> DownloadAssets::listedPlainFiles() {
    std::vector<std::string> names;
    const std::string path = Utils::getSaveFilePath() + kPlainFileList;
    unsigned long size = 0;
    unsigned char* data = engine::FileUtils::getInstance().getFileDataFromDisk(path, "rb", &size);
    if (!data)
        return names;
    std::string text(reinterpret_cast<const char*>(data), size);
    // The buffer is handed over to the caller, so it is freed here once copied into the string.
    delete[] data;
    std::vector<std::string> pieces;
    Utils::split(text, ",", pieces);
    for (std::string piece : pieces) {
        // A name ends at a line feed.
        piece = piece.substr(0, piece.find('\n'));
        piece.erase(std::remove(piece.begin(), piece.end(), '\r'), piece.end());
        std::string normal;
        if (piece.empty())
            continue;
        if (!normaliseEntryName(piece, &normal) || normal.back() == '/') {
            engine::log("plist.txt: dropped the name %s", piece.c_str());
            continue;
        }
        names.push_back(normal);
    }
    return names;
}

// Merges the new names into the list and rewrites it whole. The set sorts and removes duplicates:
// "b.mp3" on disk plus "a.mp3" and "b.mp3" from the archive gives "a.mp3,b.mp3".
void DownloadAssets::readFileList(const std::vector<std::string>& newNames) {
    std::set<std::string> names;
    for (const std::string& name : listedPlainFiles())
        names.insert(name);
    for (const std::string& name : newNames) {
        std::string normal;
        if (normaliseEntryName(name, &normal) && normal.back() != '/')
            names.insert(normal);
        else
            engine::log("plist.txt: dropped the name %s", name.c_str());
    }
    std::string joined;
    for (const std::string& name : names) {
        if (!joined.empty())
            joined += ',';
        joined += name;
    }
    const std::string path = Utils::getSaveFilePath() + kPlainFileList;
    // A failed write is only logged; the update still counts as successful.
    if (!engine::writeDiskFile(path, joined.data(), joined.size()))
        engine::errorLog("can not write %s", path.c_str());
}

// ---- the worker ----

void DownloadAssets::postError(int code) {
    // Cleared before the last message: the delegate may start the next
    // download from inside its callback.
    m_running = false;
    m_helper->sendErrorMessage(code);
}

void DownloadAssets::postProgress(int percent, double total, double downloaded, double speed) {
    _Message message;
    message.what = kProgress;
    message.progress = ProgressMessage{percent, this, total, downloaded, speed};
    m_helper->sendMessage(message);
}

// Body of the worker thread. The stages run in order and stop at the first failure, which leaves
// its code in errorCode. kUncompress marks content that was refused, so the file is deleted; after
// kNetwork it stays, and update(true) can continue it.
void DownloadAssets::downloadAndUncompress() {
    UpdateManifest manifest;
    int errorCode = kNetwork;
    if (!fetchManifest(&manifest, &errorCode) || !downLoad(manifest, &errorCode) ||
        !verify(manifest, &errorCode)) {
        if (errorCode == kUncompress)
            std::remove((m_storagePath + m_packageName).c_str());
        postError(errorCode);
        return;
    }
    engine::log(" DownloadAssets:succeed downloading package %s", m_packageUrl.c_str());
    // A package that is not a zip is finished once verified. For a zip, onInit() marks the change
    // from download progress to unpacking progress.
    if (contains(m_packageUrl, ".zip")) {
        _Message init;
        init.what = kUpdateInit;
        init.progress.owner = this;
        m_helper->sendMessage(init);
        if (!uncompress()) {
            std::remove((m_storagePath + m_packageName).c_str());
            postError(kUncompress);
            return;
        }
    }
    engine::log(" DownloadAssets:succeed downloading package %s", m_packageUrl.c_str());
    m_running = false;
    _Message done;
    done.what = kUpdateSucceed;
    done.progress.owner = this;
    m_helper->sendMessage(done);
}

// Gets the small manifest before a byte of the package is asked for. A failed transfer gives
// kNetwork; a manifest that can not be accepted gives kUncompress, which also discards a partial
// package left from an earlier run.
bool DownloadAssets::fetchManifest(UpdateManifest* manifest, int* errorCode) {
    const std::string url = m_packageUrl + ".manifest";
    CURL* curl = newTransfer(url, m_connectionTimeout);
    if (!curl) {
        *errorCode = kNetwork;
        return false;
    }
    MemoryBody body{std::string(), UpdateManifest::kMaxBytes};
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToMemory);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &m_stopping);
    const CURLcode rc = curl_easy_perform(curl);
    // Stays 0 when no response arrived, so the test below fails in that case as well.
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_cleanup(curl);
    if (rc != CURLE_OK || code != 200) {
        m_resCode = rc;
        m_retCode = code;
        engine::log("error when download manifest %s: CURLcode:%d, HTTP %ld", url.c_str(), rc, code);
        *errorCode = kNetwork;
        return false;
    }
    std::string reason;
    // The bytes are kept as received because verify() may write them beside the installed file.
    m_manifestBytes = body.bytes;
    if (!manifest->read(body.bytes, ServiceSettings::get().updatePublicKey, &reason)) {
        engine::errorLog("manifest of %s refused: %s", m_packageUrl.c_str(), reason.c_str());
        *errorCode = kUncompress;
        return false;
    }
    // Passing read() is not enough: the manifest must also be for this file and this version. The
    // first mismatch gives the reason, and null means accepted. An equal version is refused too
    // when newerThan is set, because the comparison is "<= 0".
    const char* refusal = nullptr;
    if (!m_hasExpectation)
        refusal = "nothing is expected of it";
    else if (manifest->name != m_expectedName)
        refusal = "it names another file";
    else if (manifest->version != m_expectedVersion)
        refusal = "it carries another version";
    else if (!m_newerThan.empty() && Utils::compareVersions(manifest->version, m_newerThan) <= 0)
        refusal = "its version is not newer than the installed one";
    if (refusal) {
        engine::errorLog("manifest of %s refused: %s", m_packageUrl.c_str(), refusal);
        *errorCode = kUncompress;
        return false;
    }
    return true;
}

// State of one attempt, shared with the two curl callbacks. It lives on the stack of downLoad(),
// which outlasts the transfer.
struct DownloadAssets::Transfer {
    DownloadAssets* owner = nullptr;
    FILE* file = nullptr;
    // Bytes already on disk that the range asked for continues.
    uint64_t offset = 0;
    // The status needs looking at once per attempt, when the first body block arrives.
    bool checkedStatus = false;
    CURL* curl = nullptr;
    std::string target;
};

// Downloads the package into the storage folder. The second round of the loop exists for a refused
// range (416), which switches from continuing to a whole download; other outcomes return in the
// first round.
bool DownloadAssets::downLoad(const UpdateManifest& manifest, int* errorCode) {
    const std::string target = m_storagePath + m_packageName;
    const std::size_t folderEnd = target.find_last_of("/\\");
    // The package name may contain folders of its own. The result is not tested, since a missing
    // folder shows up when the file is opened.
    if (folderEnd != std::string::npos)
        createDirectory(target.substr(0, folderEnd + 1));
    m_lastPercent = -1;
    m_downSpeed = 0;
    m_downTimeVer.clear();
    m_downSizeVer.clear();
    m_nProgress = -1;

    // A file already as long as the manifest says, or longer, is not
    // continued: it is fetched again whole.
    bool resume = m_resume && diskSize(target) > 0 && diskSize(target) < manifest.size;
    for (int attempt = 0; attempt < 2; ++attempt) {
        FILE* file = std::fopen(target.c_str(), resume ? "ab" : "wb");
        if (!file) {
            m_errorNumber = errno;
            std::perror(target.c_str());
            m_createPath = target.substr(0, target.find_last_of("/\\"));
            engine::log("can not create file %s", target.c_str());
            *errorCode = kCreateFile;
            return false;
        }
        Transfer transfer;
        transfer.owner = this;
        transfer.file = file;
        // Continues behind the bytes already there: with 4000 of 10000 bytes on disk the range
        // asked for is "4000-", and "ab" mode appends to them.
        transfer.offset = resume ? diskSize(target) : 0;
        transfer.target = target;
        CURL* curl = newTransfer(m_packageUrl, m_connectionTimeout);
        if (!curl) {
            std::fclose(file);
            *errorCode = kNetwork;
            return false;
        }
        transfer.curl = curl;
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBlock);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, reportProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
        if (resume) {
            // The string ends with this block, before the transfer starts; that works because
            // libcurl copies string options.
            const std::string range = std::to_string(transfer.offset) + "-";
            curl_easy_setopt(curl, CURLOPT_RANGE, range.c_str());
        }
        // Starts the clock for the first block, whose interval therefore includes connecting.
        m_lastBlockMs = nowMs();
        const CURLcode rc = curl_easy_perform(curl);
        long code = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
        curl_easy_cleanup(curl);
        // Closed before the size is read below, because buffered bytes do not count in stat()
        // until they are flushed. The pointer is null if reopening failed in writeBlock().
        if (transfer.file)
            std::fclose(transfer.file);
        engine::log("CURLcode:%d", rc);
        m_resCode = rc;
        m_retCode = code;
        m_nProgress = m_lastPercent;
        // The range lies beyond what the server has: the file starts again.
        if (code == 416 && resume && !m_stopping) {
            resume = false;
            continue;
        }
        // A partial answer is accepted only if a range was asked for; without an offset, 206 would
        // mean that part of the file is missing.
        const bool statusOk = code == 200 || (code == 206 && transfer.offset > 0);
        const uint64_t onDisk = diskSize(target);
        // The size is compared as well, since a clean end of the transfer does not prove the file
        // is complete. One that is too short yields kNetwork and can be continued.
        if (rc == CURLE_OK && statusOk && onDisk == manifest.size) {
            engine::log("succeed downloading package %s", m_packageUrl.c_str());
            return true;
        }
        engine::log("error when download package:%d", rc);
        // More bytes than the manifest allows cannot be mended by continuing.
        *errorCode = rc == CURLE_OK && statusOk && onDisk > manifest.size ? kUncompress : kNetwork;
        return false;
    }
    *errorCode = kNetwork;
    return false;
}

// Appends a received block to the file and updates the speed. Returning 0, or a short count from
// fwrite(), makes libcurl abort the transfer.
size_t DownloadAssets::writeBlock(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    DownloadAssets* self = transfer->owner;
    const std::size_t bytes = size * count;
    if (!transfer->checkedStatus) {
        transfer->checkedStatus = true;
        long code = 0;
        curl_easy_getinfo(transfer->curl, CURLINFO_RESPONSE_CODE, &code);
        // Only the file itself is written: an error page never joins it.
        if (code != 200 && code != 206)
            return 0;
        // A server that ignores the range sends the whole file: start over.
        if (code == 200 && transfer->offset > 0) {
            transfer->file = std::freopen(transfer->target.c_str(), "wb", transfer->file);
            transfer->offset = 0;
            if (!transfer->file)
                return 0;
        }
    }
    const std::size_t written = std::fwrite(data, 1, bytes, transfer->file);
    const int64_t now = nowMs();
    self->m_downTimeVer.push_back(now - self->m_lastBlockMs);
    self->m_downSizeVer.push_back(static_cast<int64_t>(bytes));
    engine::log("time:%d,size:%d", static_cast<int>(now - self->m_lastBlockMs), static_cast<int>(bytes));
    if (self->m_downTimeVer.size() > kSpeedSamples) {
        self->m_downTimeVer.pop_front();
        self->m_downSizeVer.pop_front();
    }
    // Averages over the window in bytes per millisecond: two blocks of 16384 bytes taking 8 and 24
    // ms give 32768 / 32 = 1024. The division is between integers, and a total time of 0 gives a
    // speed of 0.
    int64_t times = 0;
    int64_t sizes = 0;
    for (std::size_t i = 0; i < self->m_downTimeVer.size(); ++i) {
        times += self->m_downTimeVer[i];
        sizes += self->m_downSizeVer[i];
    }
    self->m_downSpeed = times > 0 ? static_cast<double>(sizes / times) : 0;
    self->m_lastBlockMs = now;
    return written;
}

// libcurl counts only the bytes of this transfer, so the offset is added to both sides: with 4000
// bytes on disk, 6000 to come and 2000 received, 6000 of 10000 is 60 percent. A total that is not
// known yet reports 0.
int DownloadAssets::reportProgress(void* user, int64_t total, int64_t now, int64_t, int64_t) {
    auto* transfer = static_cast<Transfer*>(user);
    DownloadAssets* self = transfer->owner;
    if (self->m_stopping)
        return 1;
    if (now <= 0)
        return 0;
    // Counted over the whole file, the bytes a resumed download had included.
    const double whole = static_cast<double>(transfer->offset + total);
    const double done = static_cast<double>(transfer->offset + now);
    const int percent = total > 0 ? static_cast<int>(done / whole * 100) : 0;
    // Posted only when the whole percent changes. libcurl calls this far more often, and the pump
    // delivers just one message per tick.
    if (percent != self->m_lastPercent) {
        self->postProgress(percent, whole, done, self->m_downSpeed);
        self->m_lastPercent = percent;
        engine::log("downloading... %d%%", percent);
    }
    return 0;
}

// Hashes the finished file from disk rather than the received blocks, so bytes kept from an
// earlier, interrupted download are covered as well.
bool DownloadAssets::verify(const UpdateManifest& manifest, int* errorCode) {
    std::string digest;
    uint64_t size = 0;
    const std::string target = m_storagePath + m_packageName;
    if (!UpdateManifest::digestOfFile(target, &digest, &size) || size != manifest.size ||
        digest != manifest.sha256) {
        engine::errorLog("%s does not match its manifest", m_packageUrl.c_str());
        *errorCode = kUncompress;
        return false;
    }
    // Kept beside a plain file, so that whoever runs or loads it later can
    // check it again.
    if (!contains(m_packageUrl, ".zip")) {
        // Failing here gives kCreateFile, so the package itself is not deleted by the caller.
        if (!engine::writeDiskFile(target + ".manifest", m_manifestBytes.data(), m_manifestBytes.size())) {
            engine::errorLog("can not keep the manifest of %s", target.c_str());
            *errorCode = kCreateFile;
            return false;
        }
    }
    return true;
}

// Works in two passes. The first reads and checks the names without writing anything, so one
// refused name rejects the whole archive before the pack is touched. Then old pack entries are
// removed, the new ones written, the pack flushed and the list updated.
bool DownloadAssets::uncompress() {
    const std::string archive = m_storagePath + m_packageName;
    std::vector<std::string> names;
    {
        engine::ZipReader zip;
        if (!zip.open(archive)) {
            engine::log("can not open downloaded zip file %s", archive.c_str());
            return false;
        }
        // Starting from atEnd() lets an empty archive pass without reading an entry. Folder names
        // are stored too, so that names[i] matches entry i in the second pass.
        for (bool more = !zip.atEnd(); more; more = zip.goToNextEntry()) {
            engine::ZipEntryInfo info;
            std::string normal;
            if (!zip.currentEntryInfo(&info, kNameReadBytes + 1)) {
                engine::log("can not read file info");
                return false;
            }
            if (!normaliseEntryName(info.name, &normal)) {
                engine::errorLog("refused the archive %s: the entry name %.64s may not be unpacked",
                                 archive.c_str(), info.name.c_str());
                return false;
            }
            names.push_back(normal);
        }
        // The loop also ends when moving to the next entry fails; not being at the end tells that
        // apart from a normal finish.
        if (!zip.atEnd()) {
            engine::log("can not read next file");
            return false;
        }
    }
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string pack = packPath();
    if (!files.isOpenZpkFile(pack)) {
        engine::errorLog("the pack %s is not open, nothing is unpacked", pack.c_str());
        return false;
    }
    bool removed = false;
    // Old copies are deleted under the key the new ones will use, and the pack is compacted only
    // if something was actually removed.
    for (const std::string& name : names)
        if (name.back() != '/' && files.delFileFromZpk(pack, packKeyOf(name)))
            removed = true;
    if (removed)
        files.ZpkFileDefrag(pack);

    std::vector<std::string> plainNames;
    const bool unpacked = unpackEntries(archive, names, &plainNames);
    engine::log("is before flush");
    // Flushed even after a failed unpack, since entries may already have been deleted or added by
    // then.
    if (!files.ZpkFileFlush(pack))
        engine::errorLog("can not flush %s", pack.c_str());
    if (!unpacked)
        return false;
    // Reached only when every entry was unpacked, so an aborted run adds no names to the list.
    readFileList(plainNames);
    engine::log("end uncompressing");
    return true;
}

// The second pass walks the archive in step with names: the reader has to advance exactly once per
// index, folders included, or data would be stored under the wrong name.
bool DownloadAssets::unpackEntries(const std::string& archive, const std::vector<std::string>& names,
                                   std::vector<std::string>* plainNames) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string pack = packPath();
    engine::ZipReader zip;
    uint64_t count = 0;
    if (!zip.open(archive)) {
        engine::log("can not open downloaded zip file %s", archive.c_str());
        return false;
    }
    if (!zip.entryCount(&count)) {
        engine::log("can not read file global info of %s", archive.c_str());
        return false;
    }
    engine::log("start uncompressing");
    std::vector<char> block(kCopyBlock);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Looked at between entries, so an entry already being written is finished first.
        if (m_stopping)
            return false;
        const std::string& name = names[i];
        if (name.back() == '/') {
            if (!createDirectory(m_storagePath + name)) {
                engine::log("can not create directory %s", (m_storagePath + name).c_str());
                return false;
            }
        } else if (isPlainFile(name)) {
            const std::string relative = plainNameOf(name);
            if (!isProgramFile(relative))
                plainNames->push_back(relative);
            if (!zip.openCurrentEntry()) {
                engine::log("can not open file %s", name.c_str());
                return false;
            }
            const std::string destination = m_storagePath + relative;
            FILE* out = std::fopen(destination.c_str(), "wb");
            if (!out) {
                engine::log("can not open destination file %s", destination.c_str());
                return false;
            }
            int got = 0;
            bool written = true;
            // After a failed write the loop reads on to the end of the entry, but the short
            // circuit stops further writing.
            while ((got = zip.readCurrentEntry(block.data(), static_cast<unsigned>(block.size()))) > 0)
                written = written && std::fwrite(block.data(), 1, got, out) == static_cast<std::size_t>(got);
            // fclose() stands first so that the file is closed in any case; its result counts
            // because buffered data may fail to reach the disk only now.
            written = std::fclose(out) == 0 && written;
            if (got < 0 || !written || !zip.closeCurrentEntry()) {
                engine::log("can not read zip file %s, error code is %d", name.c_str(), got);
                return false;
            }
        } else {
            const std::string key = packKeyOf(name);
            std::vector<unsigned char> bytes;
            if (!zip.readWholeCurrentEntry(&bytes)) {
                engine::log("can not open file %s", name.c_str());
                return false;
            }
            if (!files.addFileDataToZpk(pack, key, bytes.data(), bytes.size())) {
                m_addPacket = false;
                engine::log("add to zpk======%s,%s,%d", pack.c_str(), key.c_str(),
                            static_cast<int>(bytes.size()));
                return false;
            }
        }
        // Counted in entries, not bytes: after the third of 8 the value is 300 / 8 = 37. The sizes
        // of -1 show that no byte counts apply while unpacking.
        const int percent = count ? static_cast<int>((i + 1) * 100 / count) : 100;
        postProgress(percent, -1.0, -1.0, 0);
        // Not called after the last entry, where there is nothing to move to and the result would
        // be taken for an error.
        if (i + 1 < names.size() && !zip.goToNextEntry()) {
            engine::log("can not read next file");
            return false;
        }
    }
    return true;
}

// Called by the pump, not the worker. The storage folder is in the search paths and the used
// archive is gone before the delegate hears of success; failing to delete the archive is only
// logged.
void DownloadAssets::handleUpdateSucceed() {
    setSearchPath();
    if (contains(m_packageName, ".zip")) {
        const std::string archive = m_storagePath + m_packageName;
        if (std::remove(archive.c_str()) != 0)
            engine::log("can not remove downloaded zip file %s", archive.c_str());
    }
    // Kept last: the delegate may destroy this downloader inside the call, so no member may be
    // used after it.
    if (m_delegate)
        m_delegate->onSuccess();
}
