#pragma once
// Per-type lists of time-stamped text records, appended to the type's file in
// blocks when a list is full.
#include <cstddef>
#include <string>
#include <vector>

enum LOGTYPE {
    LOGTYPE_INVALIDPACKET = 0,
    LOGTYPE_ASSERT = 1,
    LOGTYPE_MAX = 2,
};

class LogSystem {
public:
    // Created, and initialised, on first use.
    static LogSystem* GetMe();
    // Flushes every list and destroys the instance.
    static void Release();

    // The external-storage root the host reports (it ends in '/'); the
    // assertion log lives there. Starts as "/sdcard/".
    static void SetExternalStorageRoot(const std::string& root);
    static const std::string& GetExternalStorageRoot();
    static std::string AssertLogPath();

    bool Init();
    // The flush limit: a list is written once it holds this many records.
    void SetRecordCapacity(int type, std::size_t count);
    void SetOutputFileName(int type, const std::string& name);
    void Write(int type, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // The text is kept as it is (it is not a format).
    void PushRecord(int type, const std::string& text);
    void OutputFile(int type);
    void AllOutputFile();

    const std::vector<std::string>& GetRecords(int type) const;
    const std::string& GetOutputFileName(int type) const;

private:
    LogSystem() = default;
    ~LogSystem();
    LogSystem(const LogSystem&) = delete;
    LogSystem& operator=(const LogSystem&) = delete;

    static bool validType(int type) { return type >= 0 && type < LOGTYPE_MAX; }

    std::vector<std::string> m_records[LOGTYPE_MAX];
    std::size_t m_capacity[LOGTYPE_MAX] = {};
    std::string m_fileNames[LOGTYPE_MAX];
};
