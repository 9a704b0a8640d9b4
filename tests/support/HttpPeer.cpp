/*
 * Runs a cpp-httplib server on its own thread and answers GET and POST requests from a table keyed
 * by method and path. The setters replace table entries under m_mutex; handle records the request,
 * copies its route under the same lock and either answers directly or passes the route to serve.
 * To shut down, stop sets m_stopping and signals m_released, which wakes waiting handlers before
 * the thread is joined. waitForHttpAnswers works on the client's side and touches no peer.
 */
#include "support/HttpPeer.h"

// The packaged library is built with these; the header's types must match it.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>

#include "engine/base/PostQueue.h"
#include "engine/net/HttpClient.h"

namespace testsupport {

struct HttpPeer::Server {
    httplib::Server http;
    // Set once listening has returned, so that stop does not wait forever for a server that never
    // got running. It is atomic because the serving thread writes it while stop reads it.
    std::atomic<bool> listenEnded{false};
};

HttpPeer::HttpPeer() : m_server(std::make_unique<Server>()) {
    auto& http = m_server->http;
    // An idle kept-open connection is dropped after one second, which limits how long it can delay
    // the join in stop.
    http.set_keep_alive_timeout(1);
    http.set_read_timeout(1, 0);
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
    // The pattern takes every path, so requests without a route also reach handle and are recorded
    // before their 404.
    http.Get(".*", handler);
    http.Post(".*", handler);
    // Listening starts here, so connections queue up before the serving thread runs.
    m_port = http.bind_to_any_port("127.0.0.1");
    // Throwing here comes before the thread exists, so no joinable std::thread is left to be
    // destroyed.
    if (m_port <= 0)
        throw std::runtime_error("HttpPeer: no free port on 127.0.0.1");
    m_thread = std::thread([this] {
        m_server->http.listen_after_bind();
        m_server->listenEnded = true;
    });
}

HttpPeer::~HttpPeer() {
    stop();
}

std::string HttpPeer::url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + pathAndQuery;
}

void HttpPeer::answer(const std::string& method, const std::string& path, int status, const std::string& body,
                      const std::string& contentType) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_routes[method + " " + path] = Route{status, body, contentType, false};
}

void HttpPeer::serveFile(const std::string& path, const std::string& body, HttpFault fault) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Route route{200, body, "application/octet-stream", false};
    route.file = true;
    route.fault = fault;
    m_routes["GET " + path] = route;
}

void HttpPeer::misbehave(const std::string& method, const std::string& path, HttpFault fault,
                         const std::string& body, std::size_t chunk, int pauseMs) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Route route{200, body, "application/json", false};
    route.file = true;
    route.fault = fault;
    // A chunk of 0 would never move the offset forward, and the trickle would not end.
    route.chunk = chunk > 0 ? chunk : 1;
    route.pauseMs = pauseMs;
    m_routes[method + " " + path] = route;
}

void HttpPeer::answerWith(const std::string& method, const std::string& path,
                          std::function<HttpPeerAnswer(const HttpPeerRequest&)> answer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Route route;
    route.compute = std::move(answer);
    m_routes[method + " " + path] = std::move(route);
}

void HttpPeer::hang(const std::string& method, const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_routes[method + " " + path] = Route{0, std::string(), std::string(), true};
}

std::vector<HttpPeerRequest> HttpPeer::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void HttpPeer::handle(const httplib::Request& req, httplib::Response& res) {
    // A unique_lock is needed because the condition variable waits on it and two branches release
    // it early.
    std::unique_lock<std::mutex> lock(m_mutex);
    HttpPeerRequest seen{req.method, req.path, req.target, {}, req.body, req.get_header_value("Range")};
    // A repeated parameter keeps its last value: a=1&a=2 is recorded as a=2.
    for (const auto& p : req.params)
        seen.params[p.first] = p.second;
    m_requests.push_back(seen);
    auto it = m_routes.find(req.method + " " + req.path);
    if (it == m_routes.end()) {
        res.status = 404;
        return;
    }
    // Copied, because a setter may replace the table entry once the lock is released.
    Route route = it->second;
    if (route.compute) {
        // The callback may call requests() or set routes, which would deadlock if this thread
        // still held the mutex.
        lock.unlock();
        const HttpPeerAnswer answer = route.compute(seen);
        res.status = answer.status;
        res.set_content(answer.body, answer.contentType.c_str());
        return;
    }
    if (route.hang) {
        // Waiting releases the mutex, so other requests are still answered while this one hangs.
        m_released.wait(lock, [this] { return m_stopping; });
        res.status = 503;
        return;
    }
    if (route.file) {
        lock.unlock();
        serve(route, req.path, res);
        return;
    }
    res.status = route.status;
    res.set_content(route.body, route.contentType.c_str());
}

void HttpPeer::serve(const Route& route, const std::string& path, httplib::Response& res) {
    // The content providers run after this function has returned, so they share ownership of the
    // body.
    auto body = std::make_shared<std::string>(route.body);
    switch (route.fault) {
    case HttpFault::None:
        // The server answers a range itself: 206 with the part, 416 past the end.
        res.set_content(*body, route.contentType.c_str());
        return;
    case HttpFault::IgnoreRange:
        // Without a length the server cannot cut the body to the range.
        res.status = 200;
        res.set_chunked_content_provider(route.contentType.c_str(), [body](size_t, httplib::DataSink& sink) {
            sink.write(body->data(), body->size());
            sink.done();
            return true;
        });
        return;
    case HttpFault::CutShort:
        res.status = 200;
        res.set_content_provider(body->size(), route.contentType.c_str(),
                                 [body](size_t offset, size_t, httplib::DataSink& sink) {
                                     // A 10-byte body sends 5 bytes at offset 0; the next call
                                     // comes at offset 5 and fails, which drops the connection
                                     // with 5 bytes still owed.
                                     const std::size_t half = body->size() / 2;
                                     if (offset >= half)
                                         return false;
                                     sink.write(body->data() + offset, half - offset);
                                     return true;
                                 });
        return;
    case HttpFault::Reset:
        res.status = 200;
        // The extra byte keeps the announced length above zero, so even an empty body promises
        // something that never arrives.
        res.set_content_provider(body->size() + 1, route.contentType.c_str(),
                                 [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    case HttpFault::RedirectLoop:
        res.status = 302;
        // The path carries no query, so the redirected request arrives without its parameters.
        res.set_header("Location", path);
        return;
    case HttpFault::Trickle: {
        const std::size_t chunk = route.chunk;
        const int pauseMs = route.pauseMs;
        res.status = 200;
        res.set_chunked_content_provider(
            route.contentType.c_str(), [this, body, chunk, pauseMs](size_t offset, httplib::DataSink& sink) {
                if (offset >= body->size()) {
                    sink.done();
                    return true;
                }
                {
                    std::unique_lock<std::mutex> lock(m_mutex);
                    // The first chunk goes out at once; later ones wait for the pause or until
                    // stop signals.
                    if (pauseMs > 0 && offset > 0)
                        m_released.wait_for(lock, std::chrono::milliseconds(pauseMs),
                                            [this] { return m_stopping; });
                    if (m_stopping)
                        return false;
                }
                // With 10 bytes and a chunk of 4 the pieces are 4, 4 and 2.
                const std::size_t size = std::min(chunk, body->size() - offset);
                return sink.write(body->data() + offset, size);
            });
        return;
    }
    }
}

void HttpPeer::stop() {
    // After one stop the thread is no longer joinable, so the destructor's call does nothing.
    if (!m_thread.joinable())
        return;
    {
        // Setting the flag under the mutex keeps a handler from missing the signal between testing
        // the flag and going to sleep.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_released.notify_all();
    // The server ignores a stop before it has started listening.
    while (!m_server->http.is_running() && !m_server->listenEnded)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_server->http.stop();
    m_thread.join();
}

bool waitForHttpAnswers(double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    auto* client = engine::HttpClient::getInstance();
    while (client->pendingCount() > 0) {
        engine::PostQueue::instance().drain();
        // Draining may have finished the last request, so this is checked before the deadline can
        // report a failure. Even with zero seconds the queue is drained once.
        if (client->pendingCount() == 0)
            break;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace testsupport
