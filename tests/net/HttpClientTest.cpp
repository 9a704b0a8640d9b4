/*
 * Sends requests through the shared HTTP client to a peer inside the test process and checks what
 * reaches the handler. Answers travel in two stages: the client posts them to the PostQueue from
 * its own side, and handlers run when the test thread drains that queue. The fixture's receiver
 * copies each response into an Answer, so checks can be made after the response is gone. Each test
 * ends with the client destroyed, the queue drained and the number of live Ref objects compared
 * with the number at its start, which makes every test a leak check as well.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/PostQueue.h"
#include "engine/base/Ref.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "support/HttpPeer.h"

using namespace engine;
using testsupport::HttpPeer;

namespace {

// Holds copies and no pointers into the response, whose lifetime ends outside the test's control.
// The thread id records where the handler ran.
struct Answer {
    std::string tag;
    bool succeeded;
    long code;
    std::string data;
    std::string error;
    std::thread::id thread;
};

// Serves as callback target and, through the optional flag, as a probe for its own destruction.
// The flag is written in the destructor, so it has to outlive the receiver.
struct Receiver : Ref {
    explicit Receiver(bool* gone = nullptr) : gone(gone) {}
    ~Receiver() override {
        if (gone)
            *gone = true;
    }
    void onResponse(HttpClient*, HttpResponse* r) {
        const auto& d = r->getResponseData();
        // The data is copied by its range and not as a C string, so zero bytes in a body are kept.
        answers.push_back(Answer{r->getRequest()->getTag(), r->isSucceeded(), r->getResponseCode(),
                                 std::string(d.begin(), d.end()), r->getErrorText(),
                                 std::this_thread::get_id()});
    }
    bool* gone;
    std::vector<Answer> answers;
};

using Clock = std::chrono::steady_clock;

class HttpClientTest : public ::testing::Test {
protected:
    // Posts left over from earlier code in the process would otherwise be counted by waitForPosted
    // or run inside this test.
    void SetUp() override { PostQueue::instance().clear(); }
    // The order counts. Destroying the client first stops new posts, the drain then frees what is
    // still queued, and the receiver's own reference goes last. Only after that can the count of
    // live objects be back at its starting value.
    void TearDown() override {
        HttpClient::destroyInstance();
        PostQueue::instance().drain();
        receiver->release();
        EXPECT_EQ(Ref::liveCount(), liveBefore) << "a request, response or target stayed behind";
    }

    // Sends and gives up the caller's reference at once, as callers do.
    void send(const std::string& url, HttpRequest::Type type, const std::string& tag,
              const std::string& body = std::string(),
              std::size_t maxSize = HttpRequest::DEFAULT_MAX_RESPONSE_SIZE) {
        auto* request = new HttpRequest();
        request->setMaxResponseSize(maxSize);
        request->setUrl(url);
        request->setRequestType(type);
        request->setRequestData(body.data(), body.size());
        request->setTag(tag);
        request->setResponseCallback(receiver, &Receiver::onResponse);
        // The client must hold the request itself from here on, because the caller's reference is
        // given up on the next line.
        HttpClient::getInstance()->send(request);
        request->release();
    }

    // A failed ASSERT here leaves this helper and not the test, so the tests check the number of
    // answers before they index into them.
    void waitForAnswers(double seconds = 10) {
        ASSERT_TRUE(testsupport::waitForHttpAnswers(seconds)) << "no answer in time";
    }

    // Waits until enough answers are posted without running them, polling every 2 ms for at most
    // 10 s. The last line looks again, so an answer that comes right at the deadline still counts.
    bool waitForPosted(std::size_t count) {
        auto deadline = Clock::now() + std::chrono::seconds(10);
        while (PostQueue::instance().pending() < count && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return PostQueue::instance().pending() >= count;
    }

    // Members are initialised in the order of their declaration. Placed after the receiver, this
    // count would include it and the comparison in TearDown would be off by one.
    std::size_t liveBefore = Ref::liveCount(); // before the receiver below
    HttpPeer peer;
    Receiver* receiver = new Receiver();
};

TEST_F(HttpClientTest, GetAndEmptyPostAnswerInOrderOnTheDrainingThread) {
    peer.answer("GET", "/portalgate/saveClientLog.do", 200, "logged");
    peer.answer("POST", "/portalgate/cgi-bin/coming.qz", 200, "{\"ret\":0}", "application/json");
    send(peer.url("/portalgate/saveClientLog.do?type=2&platform=android"), HttpRequest::Type::Get, "log");
    send(peer.url("/portalgate/cgi-bin/coming.qz?channelid=1011"), HttpRequest::Type::Post, "list");

    // Both answers are back in the queue, but no handler runs before the drain.
    ASSERT_TRUE(waitForPosted(2));
    // Shows that the handler is not called from the client's side: both posts are pending and the
    // receiver has still seen nothing.
    EXPECT_TRUE(receiver->answers.empty());
    waitForAnswers();

    ASSERT_EQ(receiver->answers.size(), 2u);
    const Answer& get = receiver->answers[0];
    EXPECT_EQ(get.tag, "log");
    EXPECT_TRUE(get.succeeded);
    EXPECT_EQ(get.code, 200);
    EXPECT_EQ(get.data, "logged");
    EXPECT_EQ(get.error, "");
    EXPECT_EQ(get.thread, std::this_thread::get_id());
    const Answer& post = receiver->answers[1];
    EXPECT_EQ(post.tag, "list");
    EXPECT_TRUE(post.succeeded);
    EXPECT_EQ(post.data, "{\"ret\":0}");
    EXPECT_EQ(post.thread, std::this_thread::get_id());

    auto seen = peer.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].params["type"], "2");
    EXPECT_EQ(seen[0].params["platform"], "android");
    EXPECT_EQ(seen[1].method, "POST");
    // A POST without data has to reach the server as a POST with an empty body, with its query
    // string intact.
    EXPECT_EQ(seen[1].body, "");
    EXPECT_EQ(seen[1].params["channelid"], "1011");
}

TEST_F(HttpClientTest, BodiesArriveByteForByte) {
    // The explicit length of 8 is needed because the first byte is zero and would end a C string
    // at once.
    std::string binary("\x00\x01{\xff\x00\r\n\x80", 8);
    std::string large(70000, '\0');
    // The pattern repeats only every 251 bytes, a length that does not divide the usual buffer
    // sizes. A block of 65536 bytes put in the wrong place would therefore show, since 65536
    // leaves a remainder of 25.
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 131 % 251);
    const std::vector<std::string> bodies = {std::string(), binary, large};
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        std::string path = "/body" + std::to_string(i);
        peer.answer("GET", path, 200, bodies[i]);
        send(peer.url(path), HttpRequest::Type::Get, path);
    }
    peer.answer("POST", "/upload", 200, "ok");
    // The same binary bytes go the other way, as a request body. The upload is sent last, so it is
    // the last request the peer has seen.
    send(peer.url("/upload"), HttpRequest::Type::Post, "upload", binary);
    waitForAnswers();

    ASSERT_EQ(receiver->answers.size(), bodies.size() + 1);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(receiver->answers[i].succeeded);
        EXPECT_EQ(receiver->answers[i].data, bodies[i]);
    }
    auto seen = peer.requests();
    ASSERT_EQ(seen.size(), bodies.size() + 1);
    EXPECT_EQ(seen.back().body, binary);
}

TEST_F(HttpClientTest, StatusOtherThan200IsAFailureWithItsCodeAndBody) {
    struct Case {
        int status;
        const char* body;
    };
    // 201 is in the list because the client counts only 200 as success, narrower than HTTP's own
    // 2xx class.
    const Case cases[] = {{404, ""}, {500, "down"}, {201, "made"}};
    for (const Case& c : cases) {
        std::string path = "/status" + std::to_string(c.status);
        // No answer is set up for the 404 path; the peer's reply to an unknown path is that status
        // with an empty body.
        if (c.status != 404)
            peer.answer("GET", path, c.status, c.body);
        send(peer.url(path), HttpRequest::Type::Get, path);
    }
    waitForAnswers();
    ASSERT_EQ(receiver->answers.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].status);
        EXPECT_FALSE(receiver->answers[i].succeeded);
        EXPECT_EQ(receiver->answers[i].code, cases[i].status);
        EXPECT_EQ(receiver->answers[i].data, cases[i].body);
    }
}

TEST_F(HttpClientTest, AnAnswerPastItsBoundIsRefusedWhileItArrives) {
    // A length announced past the bound, and a chunked answer with no length
    // that would run to 8 MiB: both stop at the bound, not after the download.
    const std::string big(8 * 1024 * 1024, 'x');
    peer.answer("GET", "/known", 200, big);
    peer.misbehave("GET", "/chunked", testsupport::HttpFault::Trickle, big, 64 * 1024);
    // Exactly as long as its bound of 1000 bytes, so the limit itself is still accepted and only
    // more than that is refused.
    peer.answer("GET", "/fits", 200, std::string(1000, 'y'));
    send(peer.url("/known"), HttpRequest::Type::Get, "known", "", 64 * 1024);
    send(peer.url("/chunked"), HttpRequest::Type::Get, "chunked", "", 64 * 1024);
    send(peer.url("/fits"), HttpRequest::Type::Get, "fits", "", 1000);
    waitForAnswers();
    ASSERT_EQ(receiver->answers.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(receiver->answers[i].tag);
        EXPECT_FALSE(receiver->answers[i].succeeded);
        // What had arrived before the bound is not handed over: a refused answer has an empty body
        // and an error naming the limit, 64 * 1024 = 65536.
        EXPECT_TRUE(receiver->answers[i].data.empty());
        EXPECT_EQ(receiver->answers[i].error, "the answer is larger than 65536 bytes");
    }
    EXPECT_TRUE(receiver->answers[2].succeeded);
    EXPECT_EQ(receiver->answers[2].data.size(), 1000u);
}

TEST_F(HttpClientTest, SilentPeerTimesOutWithTheTimeOutsOfSendTime) {
    peer.hang("GET", "/never");
    auto* client = HttpClient::getInstance();
    client->setTimeoutForConnect(1);
    client->setTimeoutForRead(1);
    auto start = Clock::now();
    send(peer.url("/never"), HttpRequest::Type::Get, "never");
    // Later settings apply to later requests only.
    client->setTimeoutForConnect(60);
    client->setTimeoutForRead(60);
    // Waits less than the 60 s set after sending. If the request took up the later settings, no
    // answer would come within 8 s and the test would fail.
    waitForAnswers(8);
    double took = std::chrono::duration<double>(Clock::now() - start).count();

    ASSERT_EQ(receiver->answers.size(), 1u);
    EXPECT_FALSE(receiver->answers[0].succeeded);
    // No status line ever arrived, so the code is 0 and the error text is the only explanation.
    EXPECT_EQ(receiver->answers[0].code, 0);
    EXPECT_FALSE(receiver->answers[0].error.empty());
    // The lower bound shows that the client really waited for its time-out of 1 s, with some room
    // for timer accuracy.
    EXPECT_GE(took, 0.9);
    EXPECT_LT(took, 5.0);
}

TEST_F(HttpClientTest, RefusedConnectionIsAFailureWithoutCode) {
    std::string url;
    {
        // The peer lives just long enough to give out a URL. After the block its port is closed,
        // so the connection is refused rather than left waiting.
        HttpPeer closed;
        url = closed.url("/gone");
    }
    send(url, HttpRequest::Type::Get, "gone");
    waitForAnswers();
    ASSERT_EQ(receiver->answers.size(), 1u);
    EXPECT_FALSE(receiver->answers[0].succeeded);
    EXPECT_EQ(receiver->answers[0].code, 0);
    EXPECT_FALSE(receiver->answers[0].error.empty());
}

TEST_F(HttpClientTest, RequestKeepsItsTargetAliveUntilHandled) {
    bool gone = false;
    auto* target = new Receiver(&gone);
    peer.answer("GET", "/a", 200, "a");
    auto* request = new HttpRequest();
    request->setUrl(peer.url("/a"));
    // The lambda captures a plain pointer, which holds only because the request keeps a reference
    // to its target until the handler has run.
    request->setResponseCallback(target, [target](HttpClient* client, HttpResponse* r) {
        EXPECT_EQ(client, HttpClient::getInstance());
        target->onResponse(client, r);
        EXPECT_FALSE(target->answers.back().data.empty());
    });
    HttpClient::getInstance()->send(request);
    request->release();
    target->release(); // the owner lets go while the request is on the wire
    // This cannot race with the answer: even if it is already back, the handler waits in the queue
    // until this thread drains it.
    EXPECT_FALSE(gone);
    waitForAnswers();
    // With the answer handled the request is freed, and its reference was the last one on the
    // target.
    EXPECT_TRUE(gone);
}

TEST_F(HttpClientTest, DestroyWithRequestsInFlightCallsNoHandlerAndFreesThem) {
    peer.hang("GET", "/never");
    peer.answer("GET", "/quick", 200, "quick");
    // Far longer than the 5 s allowed for destruction below, so waiting for the hanging read to
    // time out would fail the test.
    HttpClient::getInstance()->setTimeoutForRead(30);
    // One answered and waiting in the queue, one under way, one not started.
    send(peer.url("/quick"), HttpRequest::Type::Get, "quick");
    ASSERT_TRUE(waitForPosted(1));
    send(peer.url("/never"), HttpRequest::Type::Get, "never");
    send(peer.url("/quick"), HttpRequest::Type::Get, "queued");
    auto start = Clock::now();
    HttpClient::destroyInstance();
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 5.0);
    // The first answer was posted before the client went. Draining now must free it without
    // calling the receiver.
    PostQueue::instance().drain();
    EXPECT_TRUE(receiver->answers.empty());
    // Each of the three requests held the receiver; a count of 1 shows that all of them gave it
    // back.
    EXPECT_EQ(receiver->retainCount(), 1u);

    // A new client works from a clean start.
    send(peer.url("/quick"), HttpRequest::Type::Get, "again");
    waitForAnswers();
    ASSERT_EQ(receiver->answers.size(), 1u);
    EXPECT_EQ(receiver->answers[0].tag, "again");
}

} // namespace
