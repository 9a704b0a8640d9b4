#pragma once
// A game server on a free loopback port for the socket client's tests. It
// accepts connections one after another, reads frames (a 2-byte big-endian
// length that counts itself, then the payload) and answers each received frame
// with the next scripted reply. Tests can also write raw bytes at any moment,
// split a reply over several writes, stop reading, or drop the connection.
// A frame with no scripted reply left is answered by the responder set for its
// message id, if any: that is how the stand-in world speaks.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class GameServerPeer {
public:
    enum class Mode {
        // Accepts and answers.
        Answer,
        // Nothing listens on the port: a connect is refused.
        Refuse,
        // Listens, but its accept queue is full, so a connect never completes.
        Silent,
    };

    // `receiveBuffer` > 0 makes the accepted sockets' receive buffer that
    // small, so that a client's large send only goes out in parts.
    explicit GameServerPeer(Mode mode = Mode::Answer, int receiveBuffer = 0);
    ~GameServerPeer();
    GameServerPeer(const GameServerPeer&) = delete;
    GameServerPeer& operator=(const GameServerPeer&) = delete;

    int port() const { return m_nPort; }
    // "127.0.0.1:<port>".
    std::string address() const;

    // A frame: the length header, then the payload.
    static std::string frame(const std::string& payload);
    // A payload: the 4-byte big-endian message id, then the body.
    static std::string payload(int id, const std::string& body);
    // Body encodings: a text (2-byte big-endian count, then its bytes) and
    // big-endian ints of 1, 2 and 4 bytes.
    static std::string text(const std::string& value);
    static std::string int8(int value);
    static std::string int16(int value);
    static std::string int32(int32_t value);

    // Waits until `count` connections were accepted in all.
    bool waitForConnections(int count, int timeoutMs = 2000);
    int connections() const;
    bool connected() const;

    // One write of raw bytes on the current connection; false without one.
    bool send(const std::string& bytes);
    // The next received frame is answered with these writes, in order, with
    // `pauseMs` between them.
    void addReply(std::vector<std::string> writes, int pauseMs = 0);

    // Answers a frame of message `id` (the payload's first 4 bytes) that finds
    // no scripted reply: the writes returned go out in order. `connection`
    // counts the accepted connections from 1; `body` follows the id. Runs on
    // the serving thread, outside the peer's lock.
    using Responder = std::function<std::vector<std::string>(int connection, const std::string& body)>;
    void respond(int id, Responder responder);
    // Sees every whole frame received, before it is answered: its message id
    // (-1 for a payload shorter than an id) and its payload size. Serving thread.
    using FrameObserver = std::function<void(int connection, int id, std::size_t payloadSize)>;
    void observe(FrameObserver observer);

    // Waits until every byte the client has sent so far is read and answered: nothing is left to read on the
    // current connection and no frame is being answered. False after the time-out. A caller that acts on the
    // client's frames in step with it (the stand-in world's ticks) settles first.
    bool settle(int timeoutMs = 1000);
    // Holds the responders' answers until the next `settle`, which writes them after the wait, so a client
    // stepped in frames reads each answer in the frame after the tick that follows its request, however
    // quickly or slowly the answer was made. Answers held longer than `kHeldAnswersMs` without a settle (the
    // ticks stopped) go out anyway, unless `untilSettled`: then only a settle sends them, however long a
    // busy machine takes between two.
    void holdAnswersForSettle(bool hold, bool untilSettled = false);
    static constexpr int kHeldAnswersMs = 500;

    // Stops or resumes reading the current connection.
    void pauseReading(bool paused);
    // Reads no more than this many bytes in all, then stops reading until the
    // limit is raised (`SIZE_MAX`: no limit).
    void limitReading(std::size_t total);
    // Closes the current connection; the client sees the end of the stream.
    void drop();

    // Every byte received on every connection, and the payloads of the whole
    // frames among them.
    std::string received() const;
    std::vector<std::string> frames() const;
    // The bytes received on the n-th accepted connection (from 1).
    std::string receivedOn(int connection) const;
    bool waitForBytes(std::size_t count, int timeoutMs = 2000);
    bool waitForFrames(std::size_t count, int timeoutMs = 2000);
    // Forgets the bytes and whole frames received so far, so that a long run's records do not grow without
    // end; the counts above start again from what follows.
    void forgetReceived();

private:
    void run();
    void serve(int connection);
    void closeConnection();
    // Writes the held answers on the current connection, in the order they were made.
    void releaseHeld();

    int m_nListen = -1;
    int m_nFiller = -1;
    int m_nPort = 0;
    std::thread m_thread;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bPaused{false};
    // From the poll that finds bytes to read until their frames are answered.
    std::atomic<bool> m_bAnswering{false};
    std::atomic<std::size_t> m_nReadLimit{SIZE_MAX};
    std::atomic<bool> m_bHoldAnswers{false};
    std::atomic<bool> m_bHoldUntilSettled{false};
    // From the poll that finds a connection waiting until it is the current one.
    std::atomic<bool> m_bAccepting{false};

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_nConnection = -1;
    int m_nConnections = 0;
    std::string m_strReceived;
    std::size_t m_nDecoded = 0;
    // Where each connection's bytes start in `m_strReceived`.
    std::vector<std::size_t> m_connectionStarts;
    std::vector<std::string> m_frames;
    std::vector<std::string> m_held;
    std::chrono::steady_clock::time_point m_heldSince;
    // One release writes at a time, so two never interleave their frames.
    std::mutex m_releaseMutex;
    struct Reply {
        std::vector<std::string> writes;
        int pauseMs;
    };
    std::deque<Reply> m_replies;
    std::map<int, Responder> m_responders;
    FrameObserver m_observer;
};

} // namespace testsupport
