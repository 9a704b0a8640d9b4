#pragma once
// The engine log, the error log, the engine assertion and the message-box sink.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Silent = 4 };

struct LogLine {
    LogLevel level;
    bool errorLog; // written to the error log rather than the engine log
    std::string text;
};

// printf-style line to the engine log (stdout by default), at the debug level.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logAt(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A line to the error log (stderr by default).
void errorLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The engine-style check line: "<file> function:<function> line:<line>" to the error log.
void checkLine(const char* file, const char* function, int line);
// Logs "Assert failed: <message>" and the check line when `condition` is false; always goes on.
bool assertAt(bool condition, const char* message, const char* file, const char* function, int line);

// Lines below this level are not written to the console (they are still
// captured). Debug builds start at the debug level, release builds at warnings.
void setLogLevel(LogLevel level);
LogLevel logLevel();
// False when a line at `level` would be neither written nor captured; such
// lines are not even formatted, and hot paths can skip what they compute only
// for the log.
// Inline: the receive dispatcher asks for every message.
namespace detail {
extern std::atomic<LogLevel> g_logLevel;
// Set while a capture is installed.
extern std::atomic<bool> g_logCapturing;
} // namespace detail
inline bool logEnabled(LogLevel level = LogLevel::Debug) {
    return level >= detail::g_logLevel.load(std::memory_order_relaxed) ||
           detail::g_logCapturing.load(std::memory_order_acquire);
}

// Capture every line for tests; the console still gets them unless quiet.
class LogCapture {
public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<LogLine>& lines() const { return m_lines; }
    bool contains(const std::string& fragment) const;
    std::size_t count(const std::string& fragment) const;
    void clear() { m_lines.clear(); }

private:
    friend void emitLine(LogLevel, bool, const std::string&);
    std::vector<LogLine> m_lines;
    bool m_quiet;
    LogCapture* m_previous;
};

void emitLine(LogLevel level, bool errorLog, const std::string& text);

// Message boxes are never blocking; the default sink records them and logs the text.
struct MessageBoxRecord {
    std::string text;
    std::string title;
};
void messageBox(const std::string& text, const std::string& title);
const std::vector<MessageBoxRecord>& messageBoxes();
void clearMessageBoxes();
using MessageBoxSink = std::function<void(const std::string& text, const std::string& title)>;
// Replaces the sink (empty restores the recording default).
void setMessageBoxSink(MessageBoxSink sink);

} // namespace engine

#define ENGINE_CHECK_LINE() ::engine::checkLine(__FILE__, __func__, __LINE__)
#define engineAssert(cond, msg)                                                                              \
    ::engine::assertAt(static_cast<bool>(cond), (msg), __FILE__, __func__, __LINE__)
