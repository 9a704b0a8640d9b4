#pragma once
// A loopback HTTP server for tests of the web services: it binds a free port on
// 127.0.0.1, answers the routes a test sets, and records every request.
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace testsupport {

struct HttpPeerRequest {
    std::string method;
    std::string path;   // without the query
    std::string target; // path and query as sent
    std::map<std::string, std::string> params;
    std::string body;
    std::string range; // the Range header, empty when none was sent
};

// What a computed route answers.
struct HttpPeerAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

// How a served file misbehaves.
enum class HttpFault {
    None,
    // Answers 200 with the whole file whatever range was asked for.
    IgnoreRange,
    // Announces the whole length, sends half of it and closes the connection.
    CutShort,
    // Announces the whole length and closes the connection before any byte.
    Reset,
    // Answers 302 to the same path, so that following it never ends.
    RedirectLoop,
    // No length announced: the body goes out `chunk` bytes at a time with a
    // pause between (until the body ends or the peer stops).
    Trickle,
};

class HttpPeer {
public:
    HttpPeer();
    ~HttpPeer();
    HttpPeer(const HttpPeer&) = delete;
    HttpPeer& operator=(const HttpPeer&) = delete;

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by `pathAndQuery`.
    std::string url(const std::string& pathAndQuery) const;

    // Answers `method` ("GET" or "POST") on `path` with this status and body.
    // Routes not set answer 404 with an empty body.
    void answer(const std::string& method, const std::string& path, int status, const std::string& body,
                const std::string& contentType = "application/octet-stream");
    // Serves `body` on GET `path` as a file: a request for "bytes=N-" gets 206
    // with the bytes from N on, or 416 when N lies at or past the end, unless
    // the fault says otherwise.
    void serveFile(const std::string& path, const std::string& body, HttpFault fault = HttpFault::None);
    // Answers `method` on `path` with what `answer` computes from the request,
    // on the serving thread and outside the peer's lock.
    void answerWith(const std::string& method, const std::string& path,
                    std::function<HttpPeerAnswer(const HttpPeerRequest&)> answer);
    // Answers `method` on `path` with `body` misbehaving as `fault` says;
    // `chunk` and `pauseMs` pace a trickle.
    void misbehave(const std::string& method, const std::string& path, HttpFault fault,
                   const std::string& body = std::string(), std::size_t chunk = 1, int pauseMs = 0);
    // Takes requests on `path` and never answers them (until the peer stops).
    void hang(const std::string& method, const std::string& path);

    std::vector<HttpPeerRequest> requests() const;
    // Stops serving; waits for the handlers to finish. Called by the destructor.
    void stop();

private:
    struct Route {
        int status = 200;
        std::string body;
        std::string contentType;
        bool hang = false;
        bool file = false;
        HttpFault fault = HttpFault::None;
        std::size_t chunk = 1;
        int pauseMs = 0;
        std::function<HttpPeerAnswer(const HttpPeerRequest&)> compute{};
    };
    struct Server;

    void handle(const httplib::Request& req, httplib::Response& res);
    void serve(const Route& route, const std::string& path, httplib::Response& res);

    std::unique_ptr<Server> m_server;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_stopping = false;
    std::map<std::string, Route> m_routes; // key: method + " " + path
    std::vector<HttpPeerRequest> m_requests;
};

// Drains the post queue on the calling thread until the shared HTTP client has
// handled every request sent; false when `seconds` pass first.
bool waitForHttpAnswers(double seconds = 10);

} // namespace testsupport
