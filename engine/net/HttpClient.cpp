#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/PostQueue.h"
#include "engine/base/RefPtr.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

struct HttpOutcome {
    bool succeeded = false;
    long responseCode = 0;
    std::vector<char> data;
    std::string errorText;
};

namespace {

// What the worker needs of a request, copied at send time: reference counts are
// not thread-safe, so the worker never touches the request itself.
struct Job {
    std::uint64_t id = 0;
    std::string url;
    HttpRequest::Type type = HttpRequest::Type::Get;
    std::vector<char> body;
    long connectTimeout = 0;
    long readTimeout = 0;
    std::size_t maxResponseSize = 0;
};

// Where the body goes while it arrives, with its bound.
struct BodySink {
    std::vector<char>* body = nullptr;
    std::size_t limit = 0;
    bool overflowed = false;
};

// Ids are unique across client instances, so an answer posted by a destroyed
// client can never be taken for a request of a later one.
std::atomic<std::uint64_t> g_nextId{1};
HttpClient* g_instance = nullptr;

size_t appendBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t bytes = size * count;
    if (bytes > sink->limit - sink->body->size()) {
        // Taking less than was handed over makes libcurl stop the transfer.
        sink->overflowed = true;
        return 0;
    }
    sink->body->insert(sink->body->end(), data, data + bytes);
    return bytes;
}

int abortWhenStopping(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

HttpOutcome perform(const Job& job, std::atomic<bool>& stopping) {
    HttpOutcome out;
    CURL* curl = curl_easy_init();
    if (!curl) {
        out.errorText = "could not create a transfer";
        return out;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    // Signals cannot be used for time-outs off the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, job.connectTimeout);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, job.readTimeout);
    BodySink sink;
    sink.body = &out.data;
    sink.limit = job.maxResponseSize;
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // An announced length past the bound is refused before any byte arrives.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.maxResponseSize));
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);
    if (job.type == HttpRequest::Type::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
        // Without a data pointer libcurl would read the body from standard input.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.empty() ? "" : job.body.data());
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }

    CURLcode rc = curl_easy_perform(curl);
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    out.responseCode = code;
    out.succeeded = rc == CURLE_OK && code == 200;
    if (sink.overflowed || rc == CURLE_FILESIZE_EXCEEDED) {
        out.succeeded = false;
        out.data.clear();
        out.errorText = "the answer is larger than " + std::to_string(job.maxResponseSize) + " bytes";
    } else if (rc != CURLE_OK) {
        out.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc);
    }
    curl_easy_cleanup(curl);
    return out;
}

} // namespace

class HttpClient::Worker {
public:
    Worker() : m_thread([this] { run(); }) {}
    ~Worker() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    void push(Job job) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

private:
    void run() {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping.load() || !m_jobs.empty(); });
                if (m_stopping)
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            auto outcome = std::make_shared<HttpOutcome>(perform(job, m_stopping));
            if (m_stopping)
                return;
            PostQueue::instance().post(
                [id = job.id, outcome = std::move(outcome)] { HttpClient::deliver(id, *outcome); });
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread; // last, so that it starts after everything it uses
};

void curlGlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_ALL) != CURLE_OK)
            errorLog("libcurl could not be initialised");
    });
}

HttpClient* HttpClient::getInstance() {
    if (!g_instance)
        g_instance = new HttpClient();
    return g_instance;
}

void HttpClient::destroyInstance() {
    HttpClient* client = g_instance;
    g_instance = nullptr;
    delete client;
}

HttpClient::HttpClient() {
    curlGlobalInit();
}

HttpClient::~HttpClient() {
    // Join first: once the worker is gone nothing else can refer to the requests.
    m_worker.reset();
    m_inFlight.clear();
}

void HttpClient::setTimeoutForConnect(int seconds) {
    m_connectTimeout = seconds > 0 ? seconds : 0;
}

void HttpClient::setTimeoutForRead(int seconds) {
    m_readTimeout = seconds > 0 ? seconds : 0;
}

void HttpClient::send(HttpRequest* request) {
    if (!request)
        return;
    Job job;
    job.id = g_nextId++;
    job.url = request->getUrl();
    job.type = request->getRequestType();
    job.body = request->getRequestData();
    job.connectTimeout = m_connectTimeout;
    job.readTimeout = m_readTimeout;
    job.maxResponseSize = request->getMaxResponseSize();
    m_inFlight.emplace(job.id, request);
    if (!m_worker)
        m_worker = std::make_unique<Worker>();
    m_worker->push(std::move(job));
}

void HttpClient::deliver(std::uint64_t id, HttpOutcome& outcome) {
    HttpClient* client = g_instance;
    if (!client)
        return;
    auto it = client->m_inFlight.find(id);
    if (it == client->m_inFlight.end())
        return;
    RefPtr<HttpRequest> sent = std::move(it->second); // the client's reference from send
    client->m_inFlight.erase(it);
    HttpRequest* request = sent.get();

    RefPtr<HttpResponse> response =
        RefPtr<HttpResponse>::adopt(new HttpResponse(request, outcome.succeeded, outcome.responseCode,
                                                     std::move(outcome.data), std::move(outcome.errorText)));
    sent.reset(); // the response's own reference keeps the request alive
    // Local copies: the handler may send again, replace the handler or destroy the client.
    RefPtr<Ref> target(request->getTarget());
    HttpRequest::Callback callback = request->getCallback();
    request->clearResponseCallback();
    if (callback)
        callback(client, response.get());
}

} // namespace engine
