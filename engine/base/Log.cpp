#include "engine/base/Log.h"

#include "engine/base/ReportThrottle.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace engine {

namespace detail {
// The engine log's own lines are debug lines: shown while developing, kept
// out of a release run, where the receive path alone would write one for
// every message. Warnings and errors always print.
#ifdef NDEBUG
std::atomic<LogLevel> g_logLevel{LogLevel::Warning};
#else
std::atomic<LogLevel> g_logLevel{LogLevel::Debug};
#endif
// Read without the lock by logEnabled.
std::atomic<bool> g_logCapturing{false};
} // namespace detail

using detail::g_logCapturing;
using detail::g_logLevel;

namespace {
std::mutex g_logMutex;
LogCapture* g_capture = nullptr;
std::vector<MessageBoxRecord> g_boxes;
MessageBoxSink g_sink;

std::string vformat(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0)
        return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    std::vsnprintf(&out[0], out.size() + 1, format, args);
    return out;
}
} // namespace

void emitLine(LogLevel level, bool toErrorLog, const std::string& text) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    bool quiet = false;
    if (g_capture) {
        g_capture->m_lines.push_back({level, toErrorLog, text});
        quiet = g_capture->m_quiet;
    }
    if (quiet || level < g_logLevel)
        return;
    std::FILE* out = toErrorLog ? stderr : stdout;
    std::fputs(text.c_str(), out);
    if (text.empty() || text.back() != '\n')
        std::fputc('\n', out);
    std::fflush(out);
}

void log(const char* format, ...) {
    // A line nobody would see is not even formatted: hot paths such as the
    // receive dispatcher log every message.
    if (!logEnabled(LogLevel::Debug))
        return;
    va_list args;
    va_start(args, format);
    std::string s = vformat(format, args);
    va_end(args);
    emitLine(LogLevel::Debug, false, s);
}

void logAt(LogLevel level, const char* format, ...) {
    if (!logEnabled(level))
        return;
    va_list args;
    va_start(args, format);
    std::string s = vformat(format, args);
    va_end(args);
    emitLine(level, false, s);
}

void errorLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string s = vformat(format, args);
    va_end(args);
    emitLine(LogLevel::Error, true, s);
}

namespace {

// Failed assertions are error reports like any other: one kind per
// position, held back past a few a window like the rest. (A stream of bad
// frames fails the same assertion of the frame reader for each frame.)
ReportThrottle::Verdict admitCheck(const std::string& position) {
    return ReportThrottle::named("assertion", ReportThrottle::kReportWindowSeconds,
                                 ReportThrottle::kReportsPerKind, 0,
                                 [](const std::string& kind, std::size_t held) {
                                     errorLog("%s: %zu more held back", kind.c_str(), held);
                                 })
        .admit(position);
}

std::string positionOf(const char* file, const char* function, int line) {
    return std::string(file ? file : "") + " function:" + (function ? function : "") +
           " line:" + std::to_string(line);
}

// The check line, with the count of the ones held back before it.
void writeCheckLine(const std::string& position, std::size_t held) {
    if (held > 0)
        errorLog("%s (%zu more held back)", position.c_str(), held);
    else
        errorLog("%s", position.c_str());
}

} // namespace

void checkLine(const char* file, const char* function, int line) {
    errorLog("%s function:%s line:%d", file, function, line);
}

bool assertAt(bool condition, const char* message, const char* file, const char* function, int line) {
    if (condition)
        return true;
    const std::string position = positionOf(file, function, line);
    const ReportThrottle::Verdict verdict = admitCheck(position);
    if (!verdict.pass)
        return false;
    logAt(LogLevel::Error, "Assert failed: %s", message ? message : "");
    writeCheckLine(position, verdict.held);
    return false;
}

void setLogLevel(LogLevel level) {
    g_logLevel.store(level, std::memory_order_relaxed);
}
LogLevel logLevel() {
    return g_logLevel.load(std::memory_order_relaxed);
}

LogCapture::LogCapture(bool quiet) : m_quiet(quiet) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    m_previous = g_capture;
    g_capture = this;
    g_logCapturing.store(true, std::memory_order_release);
}

LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_capture = m_previous;
    g_logCapturing.store(g_capture != nullptr, std::memory_order_release);
}

bool LogCapture::contains(const std::string& fragment) const {
    return count(fragment) > 0;
}

std::size_t LogCapture::count(const std::string& fragment) const {
    std::size_t n = 0;
    for (auto& l : m_lines)
        if (l.text.find(fragment) != std::string::npos)
            ++n;
    return n;
}

void messageBox(const std::string& text, const std::string& title) {
    if (g_sink) {
        g_sink(text, title);
        return;
    }
    g_boxes.push_back({text, title});
    log("MessageBox [%s]: %s", title.c_str(), text.c_str());
}

const std::vector<MessageBoxRecord>& messageBoxes() {
    return g_boxes;
}
void clearMessageBoxes() {
    g_boxes.clear();
    // A clean slate of reports is clean of their throttling too.
    ReportThrottle::resetAll();
}
void setMessageBoxSink(MessageBoxSink sink) {
    g_sink = std::move(sink);
}

} // namespace engine
