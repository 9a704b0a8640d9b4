/*
 * Collects time-stamped records in one list per type and appends a list to its file when it
 * reaches its capacity. Write formats a text and hands it to PushRecord, which stamps and stores
 * it and calls OutputFile at the limit. Release deletes the single instance, whose destructor
 * writes out what is still held.
 */
#include "common/utils/LogSystem.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>

#include "common/utils/MyAssert.h"
#include "engine/base/Time.h"

namespace {

LogSystem* s_pInstance = nullptr;

// A function-local static is built on first call, so the root is ready even for code that runs
// during static initialisation.
std::string& storageRoot() {
    static std::string root = "/sdcard/";
    return root;
}

constexpr const char* kAssertLogName = "telvarlog_assert.txt";

std::string nowText() {
    const std::time_t seconds = static_cast<std::time_t>(engine::timeOfDay().seconds);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

} // namespace

LogSystem* LogSystem::GetMe() {
    if (!s_pInstance) {
        s_pInstance = new LogSystem;
        s_pInstance->Init();
    }
    return s_pInstance;
}

void LogSystem::Release() {
    delete s_pInstance;
    s_pInstance = nullptr;
}

void LogSystem::SetExternalStorageRoot(const std::string& root) {
    storageRoot() = root;
    // The separator is added because AssertLogPath joins root and name directly: "/data" becomes
    // "/data/". An empty root stays empty and leaves a bare file name.
    if (!root.empty() && root.back() != '/')
        storageRoot() += '/';
    // A living instance holds a copy of the old path and must be told; one created later picks up
    // the new root in Init.
    if (s_pInstance)
        s_pInstance->SetOutputFileName(LOGTYPE_ASSERT, AssertLogPath());
}

const std::string& LogSystem::GetExternalStorageRoot() {
    return storageRoot();
}

std::string LogSystem::AssertLogPath() {
    return storageRoot() + kAssertLogName;
}

LogSystem::~LogSystem() {
    AllOutputFile();
}

bool LogSystem::Init() {
    SetRecordCapacity(LOGTYPE_INVALIDPACKET, 30);
    // With a capacity of 1, each assertion record is written as soon as it is pushed, while
    // invalid packets wait for 30.
    SetRecordCapacity(LOGTYPE_ASSERT, 1);
    SetOutputFileName(LOGTYPE_INVALIDPACKET, "invalidpacket.txt");
    SetOutputFileName(LOGTYPE_ASSERT, AssertLogPath());
    return true;
}

void LogSystem::SetRecordCapacity(int type, std::size_t count) {
    if (!validType(type))
        return;
    m_capacity[type] = count;
    m_records[type].reserve(count);
}

void LogSystem::SetOutputFileName(int type, const std::string& name) {
    if (!validType(type))
        return;
    m_fileNames[type] = name;
}

void LogSystem::Write(int type, const char* format, ...) {
    // The extra byte holds the terminator; vsnprintf cuts longer texts. A null format leaves the
    // text empty, and the record then holds just a tab and the time.
    char text[MYASSERT_TEXT_MAX + 1] = {};
    if (format) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
    }
    PushRecord(type, text);
}

void LogSystem::PushRecord(int type, const std::string& text) {
    if (!validType(type))
        return;
    std::string record = text;
    record += '\t';
    record += nowText();
    if (record.size() > static_cast<std::size_t>(MYASSERT_TEXT_MAX))
        record.resize(MYASSERT_TEXT_MAX);
    m_records[type].push_back(std::move(record));
    // A capacity still at its initial 0 also writes on every push, since 1 >= 0.
    if (m_records[type].size() >= m_capacity[type])
        OutputFile(type);
}

void LogSystem::OutputFile(int type) {
    // Leaving on an empty list keeps header lines without records out of the file.
    if (!validType(type) || m_records[type].empty())
        return;
    const std::string& name = m_fileNames[type];
    if (!name.empty()) {
        if (std::FILE* file = std::fopen(name.c_str(), "a")) {
            std::fprintf(file, "=====\t%s\n", nowText().c_str());
            for (const std::string& record : m_records[type]) {
                std::fputs(record.c_str(), file);
                std::fputc('\n', file);
            }
            std::fflush(file);
            std::fclose(file);
        }
    }
    // A block that could not be written is lost; the list starts over anyway.
    m_records[type].clear();
}

void LogSystem::AllOutputFile() {
    OutputFile(LOGTYPE_INVALIDPACKET);
    OutputFile(LOGTYPE_ASSERT);
}

// The reference is to the live list, which OutputFile empties, so copy the records if they must
// outlast a flush.
const std::vector<std::string>& LogSystem::GetRecords(int type) const {
    // Static, so the reference returned for an invalid type stays valid after the call.
    static const std::vector<std::string> none;
    return validType(type) ? m_records[type] : none;
}

const std::string& LogSystem::GetOutputFileName(int type) const {
    static const std::string none;
    return validType(type) ? m_fileNames[type] : none;
}
