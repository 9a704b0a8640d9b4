#pragma once
// The program's one error channel: a non-fatal assertion that composes a report
// with the source position and the versions, counts one error at the client-log
// endpoint, appends it to the assertion log, writes it to the engine log and
// shows it in a message box. The caller always carries on.
//
// Catch-and-report convention: a body whose failure must not escape runs in
// try { ... } catch (...) { MyAssert("Classes/<path>", __LINE__, "<Function>", "FALSE", ""); return
// <failure>; }

// Longest text of a report, a message or a log record; longer ones are cut.
constexpr int MYASSERT_TEXT_MAX = 8191;

void MyAssert(const char* file, long line, const char* function, const char* expression, const char* format,
              ...) __attribute__((format(printf, 5, 6)));
void MyError(const char* file, long line, const char* function, const char* expression, const char* message);
void MyRecord(const char* report);
