#include "common/utils/MyAssert.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "common/utils/LogSystem.h"
#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/base/ReportThrottle.h"
#include "net/NetManager.h"

namespace {

constexpr const char* kGameVersion = "v3.1.0";
constexpr std::size_t kBufferSize = MYASSERT_TEXT_MAX + 1;

// The resource version in force, shown in every report.
std::string currentResourceVersion() {
    return Utils::getCurrentAssetsVersionCode();
}

const char* orEmpty(const char* text) {
    return text ? text : "";
}

// A stream of bad frames reports one fault thousands of times: each kind (the
// report's position, before its message) is published a few times per few
// seconds, and counted at the web service once a minute, a few kinds at most.
constexpr double kReportWindowSeconds = engine::ReportThrottle::kReportWindowSeconds;
constexpr std::size_t kReportsPerKind = engine::ReportThrottle::kReportsPerKind;
constexpr double kClientLogWindowSeconds = 60;
constexpr std::size_t kClientLogsPerWindow = 3;

std::string kindOf(const std::string& report) {
    // The message follows the expression: "\nC:[<expression>]E:[<message>]".
    const std::size_t expression = report.find("\nC:[");
    const std::size_t end = expression == std::string::npos ? expression : report.find("]E:[", expression);
    return end == std::string::npos ? report : report.substr(0, end);
}

// "MyError: N more reports of <position> held back", the position on one line.
void writeHeldReports(const std::string& kind, std::size_t held) {
    std::string position = kind;
    for (char& c : position)
        if (c == '\n')
            c = ' ';
    engine::logAt(engine::LogLevel::Warning, "MyError: %zu more reports of %s held back", held,
                  position.c_str());
}

} // namespace

void MyAssert(const char* file, long line, const char* function, const char* expression, const char* format,
              ...) {
    try {
        char message[kBufferSize] = {};
        if (format) {
            va_list args;
            va_start(args, format);
            std::vsnprintf(message, sizeof message, format, args);
            va_end(args);
        }
        MyError(file, line, function, expression, message);
    } catch (...) {
        engine::errorLog("MyAssert: the report could not be composed");
    }
}

void MyError(const char* file, long line, const char* function, const char* expression, const char* message) {
    try {
        char report[kBufferSize] = {};
        std::snprintf(report, sizeof report, "FILE:[%s]\nLINE:[%ld]\nFUNC:[%s]\nC:[%s]E:[%s]", orEmpty(file),
                      line, orEmpty(function), orEmpty(expression), orEmpty(message));
        MyRecord(report);
    } catch (...) {
        engine::errorLog("MyError: the report could not be composed");
    }
}

void MyRecord(const char* report) {
    try {
        char versioned[kBufferSize] = {};
        std::snprintf(versioned, sizeof versioned, "%s\nGameVersion:[%s]GameResource:[%s]", orEmpty(report),
                      kGameVersion, currentResourceVersion().c_str());
        const std::string display = versioned;
        const std::string kind = kindOf(orEmpty(report));
        const engine::ReportThrottle::Verdict verdict =
            engine::ReportThrottle::named("MyError", kReportWindowSeconds, kReportsPerKind, 0,
                                          writeHeldReports)
                .admit(kind);
        if (!verdict.pass)
            return;
        if (verdict.held > 0)
            writeHeldReports(kind, verdict.held);
        std::string logText = display;
        for (char& c : logText)
            if (c == '\n' || c == ' ')
                c = '_';

        // Only counts an error; the report itself stays on the device.
        if (engine::ReportThrottle::named("MyError client log", kClientLogWindowSeconds, 1,
                                          kClientLogsPerWindow)
                .admit(kind)
                .pass) {
            if (NetManager* manager = NetManager::getInstance())
                manager->gameCount("3");
        }
        LogSystem::GetMe()->PushRecord(LOGTYPE_ASSERT, logText);
        engine::logAt(engine::LogLevel::Error, "MyError:%s", display.c_str());
        engine::messageBox(display, "MyError");
    } catch (...) {
        engine::errorLog("MyRecord: the report could not be published");
    }
}
