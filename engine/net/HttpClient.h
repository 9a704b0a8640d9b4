#pragma once
// The shared HTTP client. Requests go out one after another on a single worker
// thread; each answer comes back through the post queue, so handlers run on the
// thread that drains it (the GL thread).
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/base/RefPtr.h"

namespace engine {

class HttpRequest;
struct HttpOutcome;

// libcurl's process-wide set-up, done once however often it is called.
void curlGlobalInit();

class HttpClient {
public:
    static HttpClient* getInstance();
    // Stops the worker (aborting a transfer under way), and drops every request
    // not yet handled without calling its handler.
    static void destroyInstance();

    // Seconds; taken when a request is sent, so they apply to the requests sent after.
    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const { return m_connectTimeout; }
    // Bounds the whole transfer, connection included, in seconds; 0 means no bound.
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead() const { return m_readTimeout; }

    // Keeps a reference to the request until its response has been handled; the
    // caller may release its own right after.
    void send(HttpRequest* request);

    // Requests sent and not yet handled.
    std::size_t pendingCount() const { return m_inFlight.size(); }

private:
    class Worker;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    static void deliver(std::uint64_t id, HttpOutcome& outcome);

    int m_connectTimeout = 30;
    int m_readTimeout = 60;
    // Touched on the GL thread only; the worker never sees a Ref.
    std::map<std::uint64_t, RefPtr<HttpRequest>> m_inFlight;
    std::unique_ptr<Worker> m_worker;
};

} // namespace engine
