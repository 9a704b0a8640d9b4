#pragma once
// Downloads one update file over HTTP on a worker thread into the storage
// path and, when it is a zip archive, unpacks it: resources into the pack
// "addres.db" of the save folder, sounds, the configuration database, the
// native library and installers as plain files, listed in "plist.txt".
//
// Nothing is used unverified: the worker first fetches the file's signed
// manifest (its address followed by ".manifest"), and only a file whose bytes
// match it is unpacked or kept. The worker never calls the game: it posts
// messages that a pump drains on the main thread, one per frame, calling the
// delegate there.
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class DownloadAssets;
struct UpdateManifest;

struct ProgressMessage {
    // Percent of the bytes, or during unpacking of the entries.
    int percent = 0;
    DownloadAssets* owner = nullptr;
    // Bytes; both -1 during unpacking.
    double total = 0;
    double downloaded = 0;
    // Bytes per millisecond.
    double speed = 0;
};

class DownloadAssetsDelegateProtocol {
public:
    virtual ~DownloadAssetsDelegateProtocol() = default;
    virtual void onError(int /*errorCode*/) {}
    virtual void onProgress(ProgressMessage* /*message*/) {}
    virtual void onSuccess() {}
    virtual void onInit() {}
};

class DownloadAssets {
public:
    enum ErrorCode {
        // The download file cannot be created.
        kCreateFile = 0,
        // The transfer failed or ended short of the file.
        kNetwork = 1,
        // The file failed its verification or the archive cannot be unpacked.
        kUncompress = 3,
    };
    enum MessageKind { kUpdateSucceed = 0, kUpdateInit = 1, kProgress = 2, kError = 3 };

    struct _Message {
        int what = kUpdateSucceed;
        ProgressMessage progress;
        int errorCode = 0;
    };

    // The message pump: the worker appends under the mutex, the main thread
    // takes one message per frame and calls the owner's delegate.
    class Helper : public engine::Ref {
    public:
        explicit Helper(DownloadAssets* owner);
        ~Helper() override;
        // Any thread.
        void sendMessage(const _Message& message);
        void sendErrorMessage(int code);
        void update(float dt);
        std::size_t pendingCount();
        // Drops the queued messages and forgets the owner (it is going).
        void detach();

    private:
        DownloadAssets* m_owner;
        std::mutex m_mutex;
        std::deque<_Message> m_messages;
    };

    // Entry and listed names longer than this are refused.
    static constexpr std::size_t kMaxNameBytes = 1023;
    static constexpr const char* kTempPackageName = "download-update-temp-package.zip";

    DownloadAssets(const std::string& packageUrl = std::string(),
                   const std::string& storagePath = std::string());
    // Stops a transfer under way and waits for the worker; queued messages go.
    virtual ~DownloadAssets();
    DownloadAssets(const DownloadAssets&) = delete;
    DownloadAssets& operator=(const DownloadAssets&) = delete;

    void setPackageUrl(const std::string& url) { m_packageUrl = url; }
    const std::string& getPackageUrl() const { return m_packageUrl; }
    // Adds the final "/".
    void setStoragePath(const std::string& path);
    const std::string& getStoragePath() const { return m_storagePath; }
    void setPackageName(const std::string& name) { m_packageName = name; }
    const std::string& getPackageName() const { return m_packageName; }
    void setDelegate(DownloadAssetsDelegateProtocol* delegate) { m_delegate = delegate; }
    DownloadAssetsDelegateProtocol* getDelegate() const { return m_delegate; }
    void setConnectionTimeout(unsigned int seconds) { m_connectionTimeout = seconds; }
    unsigned int getConnectionTimeout() const { return m_connectionTimeout; }
    // What the manifest of the next download must say: the name of the file
    // asked for and its version, and, when `newerThan` is not empty, a
    // version newer than that one. Without it every download is refused.
    void setExpectedManifest(const std::string& name, const std::string& version,
                             const std::string& newerThan = std::string());

    // Starts the worker unless one is running. Set the address, storage path,
    // package name, delegate and manifest first.
    virtual void update(bool resume);
    bool isRunning() const { return m_running.load(); }

    // Creates the folder and every missing folder above it, mode 0755 under
    // the process's mask; true when it exists afterwards.
    static bool createDirectory(const std::string& path);
    // Puts the storage path in front of the engine's search paths.
    void setSearchPath();
    // The name with "\" read as "/", "." and empty steps dropped; false for a
    // name that could leave the folder it is unpacked into: empty, longer
    // than kMaxNameBytes, starting with "/" or "\", holding ":" or a ".."
    // step.
    static bool normaliseEntryName(const std::string& name, std::string* out);
    // The pack key of a resource, and the relative name of a plain file.
    static std::string packKeyOf(const std::string& name);
    static std::string plainNameOf(const std::string& name);
    // Merges names into the save folder's "plist.txt": sorted, without
    // repeats, joined by ",". Names that break the rule above are dropped.
    static void readFileList(const std::vector<std::string>& newNames);
    // The names "plist.txt" lists that pass the rule above.
    static std::vector<std::string> listedPlainFiles();

    // What the last transfer left, for error reports (read after the error
    // message arrived).
    int getResCode() const { return m_resCode; }
    long getRetCode() const { return m_retCode; }
    int getProgress() const { return m_nProgress; }
    bool getAllAdded() const { return m_addPacket; }
    int getErrorNumber() const { return m_errorNumber; }
    const std::string& getCreatePath() const { return m_createPath; }
    Helper* getHelper() const { return m_helper.get(); }

private:
    friend class Helper;
    struct Transfer;

    static size_t writeBlock(char* data, size_t size, size_t count, void* user);
    static int reportProgress(void* user, int64_t total, int64_t now, int64_t, int64_t);

    // The worker procedure.
    void downloadAndUncompress();
    bool fetchManifest(UpdateManifest* manifest, int* errorCode);
    bool downLoad(const UpdateManifest& manifest, int* errorCode);
    bool verify(const UpdateManifest& manifest, int* errorCode);
    bool uncompress();
    bool unpackEntries(const std::string& archive, const std::vector<std::string>& names,
                       std::vector<std::string>* plainNames);
    void handleUpdateSucceed();
    void postError(int code);
    void postProgress(int percent, double total, double downloaded, double speed);

    std::string m_storagePath;
    std::string m_version;
    std::string m_packageUrl;
    std::string m_packageName = kTempPackageName;
    bool m_resume = false;
    engine::RefPtr<Helper> m_helper;
    std::thread m_worker;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stopping{false};
    unsigned int m_connectionTimeout = 0;
    DownloadAssetsDelegateProtocol* m_delegate = nullptr;
    std::string m_expectedName;
    std::string m_expectedVersion;
    std::string m_newerThan;
    bool m_hasExpectation = false;
    // The signed manifest as fetched, kept beside a plain file.
    std::string m_manifestBytes;

    int m_resCode = 89;
    long m_retCode = -1;
    int m_nProgress = -1;
    bool m_addPacket = true;
    int m_errorNumber = -1;
    std::string m_createPath;

    // Transfer state of this downloader, reset per download.
    int m_lastPercent = -1;
    double m_downSpeed = 0;
    int64_t m_lastBlockMs = 0;
    std::deque<int64_t> m_downTimeVer;
    std::deque<int64_t> m_downSizeVer;
};
