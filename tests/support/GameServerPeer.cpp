/*
 * Plays a TCP server on the loopback interface from one background thread, while the test's own
 * thread scripts it and looks at what arrived. The thread accepts a connection, appends its bytes
 * to one record shared by all connections, cuts whole frames out of that record and sends or holds
 * the answer to each. m_mutex guards the record, the scripts and the current connection, and
 * m_changed wakes the test calls that wait for progress. Observers and responders are called
 * without that lock. The atomic flags let settle judge whether the thread still has work in hand.
 */
#include "support/GameServerPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <stdexcept>

#include "support/WireBytes.h"

namespace testsupport {

namespace {

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

// Returns a socket that is bound but not yet listening; the caller owns it and decides whether to
// listen. `port` is written only on success.
int boundSocket(int& port, int receiveBuffer) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd == -1)
        throw std::runtime_error("GameServerPeer: no socket");
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Accepted sockets inherit the listener's buffer, and the window is fixed
    // at the handshake, so it is set here.
    if (receiveBuffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    // Port 0 lets the kernel pick a free one. getsockname then overwrites `address` with the real
    // port, which is why it has to follow bind.
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == -1 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == -1) {
        ::close(fd);
        throw std::runtime_error("GameServerPeer: no loopback port");
    }
    port = ntohs(address.sin_port);
    return fd;
}

// send may take only part of the bytes, so the loop goes on from `done`. MSG_NOSIGNAL turns a
// write to a closed connection into an error return; without it SIGPIPE could end the whole test
// process.
bool sendAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n == -1 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The message id a payload starts with; -1 when it is shorter than one.
int messageId(const std::string& payload) {
    if (payload.size() < 4)
        return -1;
    // Big-endian, so each byte pushes the earlier ones up: 00 00 01 2C runs through 0, 0 and 1 to
    // 300.
    uint32_t id = 0;
    for (int i = 0; i < 4; ++i)
        id = (id << 8) | static_cast<unsigned char>(payload[static_cast<std::size_t>(i)]);
    return static_cast<int>(id);
}

} // namespace

GameServerPeer::GameServerPeer(Mode mode, int receiveBuffer) {
    m_nListen = boundSocket(m_nPort, receiveBuffer);
    if (mode == Mode::Refuse) {
        // The port was free a moment ago and nothing listens on it now.
        ::close(m_nListen);
        m_nListen = -1;
        return;
    }
    if (::listen(m_nListen, mode == Mode::Silent ? 0 : 8) == -1)
        throw std::runtime_error("GameServerPeer: cannot listen");
    if (mode == Mode::Silent) {
        // A backlog of 0 holds one finished handshake; a connection that is
        // never accepted fills it, and later connects get no answer.
        m_nFiller = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = loopback(m_nPort);
        if (::connect(m_nFiller, reinterpret_cast<sockaddr*>(&address), sizeof address) == -1)
            throw std::runtime_error("GameServerPeer: cannot fill the accept queue");
        return;
    }
    // Started last, once the socket listens, because run uses m_nListen at once. The other two
    // modes return before this and have no thread.
    m_thread = std::thread([this] { run(); });
}

// The loops look at m_bStop between short polls, so raising it lets the thread finish. The join
// comes before the listener is closed, since run still polls that descriptor until then.
GameServerPeer::~GameServerPeer() {
    m_bStop = true;
    if (m_thread.joinable())
        m_thread.join();
    closeConnection();
    if (m_nFiller != -1)
        ::close(m_nFiller);
    if (m_nListen != -1)
        ::close(m_nListen);
}

std::string GameServerPeer::address() const {
    return "127.0.0.1:" + std::to_string(m_nPort);
}

// The length counts its own two bytes: a 5-byte payload gets the header 7, and a reader takes 7 -
// 2 bytes after it.
std::string GameServerPeer::frame(const std::string& payload) {
    return WireBytes().i16(static_cast<int>(payload.size() + 2)).raw(payload);
}

std::string GameServerPeer::payload(int id, const std::string& body) {
    return WireBytes().i32(id).raw(body);
}

std::string GameServerPeer::text(const std::string& value) {
    return WireBytes().text(value);
}

std::string GameServerPeer::int8(int value) {
    return WireBytes().u8(value);
}

std::string GameServerPeer::int16(int value) {
    return WireBytes().i16(value);
}

std::string GameServerPeer::int32(int32_t value) {
    return WireBytes().i32(value);
}

// Serves one connection at a time: serve returns only when the connection ends or the peer stops,
// and a client that connects meanwhile waits in the listen queue.
void GameServerPeer::run() {
    while (!m_bStop) {
        pollfd entry{m_nListen, POLLIN, 0};
        if (::poll(&entry, 1, 10) <= 0)
            continue;
        // Raised before accept4 takes the connection off the queue, because from then on settle's
        // poll of the listener no longer shows it.
        m_bAccepting = true;
        int connection = ::accept4(m_nListen, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection == -1) {
            m_bAccepting = false;
            continue;
        }
        // Each write goes out at once, not held back until the client acknowledges the one before, so what a
        // tick sends is there for the client's next frame.
        const int noDelay = 1;
        ::setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_nConnection = connection;
            ++m_nConnections;
            // A new stream starts at a frame boundary, whatever the last one
            // left half sent.
            m_nDecoded = m_strReceived.size();
            m_connectionStarts.push_back(m_nDecoded);
        }
        m_bAccepting = false;
        m_changed.notify_all();
        serve(connection);
    }
}

void GameServerPeer::serve(int connection) {
    char buffer[65536];
    while (!m_bStop) {
        std::size_t wanted = sizeof buffer;
        {
            // The limit is on the record's total size, not on one read: with a limit of 100 and 60
            // bytes recorded, at most 40 are asked for, and at 100 nothing is.
            std::lock_guard<std::mutex> lock(m_mutex);
            const std::size_t limit = m_nReadLimit;
            if (limit != SIZE_MAX)
                wanted = limit > m_strReceived.size() ? std::min(wanted, limit - m_strReceived.size()) : 0;
        }
        // Decided before the poll, which would return at once while unread bytes wait and make
        // this loop spin. The bytes stay in the kernel's buffer, so the client feels the back
        // pressure.
        if (m_bPaused || wanted == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        pollfd entry{connection, POLLIN, 0};
        if (::poll(&entry, 1, 10) <= 0) {
            // The age of held answers is checked only on a pass with nothing to read, and is
            // counted from the oldest one. releaseHeld is called after the block because it takes
            // m_mutex itself.
            bool stale = false;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                stale = !m_bHoldUntilSettled && !m_held.empty() &&
                        std::chrono::steady_clock::now() - m_heldSince >
                            std::chrono::milliseconds(kHeldAnswersMs);
            }
            if (stale)
                releaseHeld();
            continue;
        }
        // Raised before recv empties the kernel's buffer, since settle takes an empty buffer with
        // this flag down to mean that all is answered.
        m_bAnswering = true;
        ssize_t n = ::recv(connection, buffer, wanted, 0);
        if (n == -1 && errno == EINTR) {
            m_bAnswering = false;
            continue;
        }
        // 0 is the end of the stream, from the client or from drop; other errors end the
        // connection as well.
        if (n <= 0) {
            m_bAnswering = false;
            break;
        }
        std::vector<Reply> due;
        // Frames for the responders and the observer, handled after the lock.
        struct Seen {
            int id;
            std::string payload;
            bool scripted;
        };
        std::vector<Seen> seen;
        int number = 0;
        FrameObserver observer;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_strReceived.append(buffer, static_cast<std::size_t>(n));
            // One read can hold several frames or part of one. With 00 06 00 00 00 07 00 the
            // length is 6, so the payload is the four bytes 00 00 00 07, m_nDecoded moves on by 6,
            // and the last byte waits for the next read.
            for (;;) {
                const std::size_t left = m_strReceived.size() - m_nDecoded;
                if (left < 2)
                    break;
                const auto* p = reinterpret_cast<const unsigned char*>(m_strReceived.data() + m_nDecoded);
                const std::size_t length = (static_cast<std::size_t>(p[0]) << 8) | p[1];
                if (length < 2 || left < length)
                    break;
                m_frames.push_back(m_strReceived.substr(m_nDecoded + 2, length - 2));
                m_nDecoded += length;
                // The script is matched while decoding, under the lock, so a reply added later
                // goes to a later frame even if this one is still unanswered. `due` gets one entry
                // per scripted frame, in the same order, which lets nextDue walk it below.
                const bool scripted = !m_replies.empty();
                if (scripted) {
                    due.push_back(std::move(m_replies.front()));
                    m_replies.pop_front();
                }
                seen.push_back(Seen{messageId(m_frames.back()), m_frames.back(), scripted});
            }
            number = m_nConnections;
            observer = m_observer;
        }
        // Waiters wake before the answers are written, so waitForFrames returning does not mean
        // that the reply is out.
        m_changed.notify_all();
        // Scripted replies and responders' answers both pass through here, so both are held. Held
        // writes lose their pauses and go out back to back.
        auto writeAll = [this, connection](const std::vector<std::string>& writes, int pauseMs) {
            if (m_bHoldAnswers) {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_held.empty())
                    m_heldSince = std::chrono::steady_clock::now();
                m_held.insert(m_held.end(), writes.begin(), writes.end());
                return;
            }
            for (std::size_t i = 0; i < writes.size(); ++i) {
                if (i > 0 && pauseMs > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
                sendAll(connection, writes[i]);
            }
        };
        std::size_t nextDue = 0;
        for (const Seen& frame : seen) {
            if (observer)
                observer(number, frame.id, frame.payload.size());
            if (frame.scripted) {
                writeAll(due[nextDue].writes, due[nextDue].pauseMs);
                ++nextDue;
                continue;
            }
            // Copied under the lock and called after it, so a responder may itself call methods
            // that lock m_mutex, such as addReply or respond.
            Responder responder;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                auto it = m_responders.find(frame.id);
                if (it != m_responders.end())
                    responder = it->second;
            }
            if (responder)
                writeAll(responder(number, frame.payload.substr(4)), 0);
        }
        // Lowered only when each answer of this read has been sent or put in m_held, so a settle
        // that follows finds them there to release.
        m_bAnswering = false;
    }
    closeConnection();
    m_changed.notify_all();
}

// Closing and resetting to -1 happen under one lock, so send and drop never use a number the
// kernel may have given to another socket. A second call finds -1 and does nothing.
void GameServerPeer::closeConnection() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nConnection != -1) {
        ::close(m_nConnection);
        m_nConnection = -1;
    }
}

// The state is checked at least once, even with a time-out of 0. Held answers are released on a
// time-out too, so the result tells only whether the client's bytes were dealt with.
bool GameServerPeer::settle(int timeoutMs) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool settled = false;
    do {
        int connection = -1;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            connection = m_nConnection;
        }
        int unread = 0;
        // A connection the client has made but this peer has not taken yet holds what the client sent too.
        pollfd waiting{m_nListen, POLLIN, 0};
        const bool connecting = m_bAccepting || ::poll(&waiting, 1, 0) > 0;
        if (!m_bAnswering && !connecting &&
            (connection == -1 || (::ioctl(connection, FIONREAD, &unread) == 0 && unread == 0))) {
            settled = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    } while (std::chrono::steady_clock::now() < until);
    releaseHeld();
    return settled;
}

// The stricter rule is stored first, so that when the serving thread starts to hold, it already
// knows whether age may release the answers. Turning holding off sends what has gathered.
void GameServerPeer::holdAnswersForSettle(bool hold, bool untilSettled) {
    m_bHoldUntilSettled = hold && untilSettled;
    m_bHoldAnswers = hold;
    if (!hold)
        releaseHeld();
}

// m_releaseMutex spans both the swap and the writes, so a later batch cannot overtake an earlier
// one. The writes run outside m_mutex, so a slow client does not block the other calls. Without a
// connection the swapped-out answers are dropped.
void GameServerPeer::releaseHeld() {
    std::lock_guard<std::mutex> releasing(m_releaseMutex);
    std::vector<std::string> held;
    int connection = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        held.swap(m_held);
        connection = m_nConnection;
    }
    if (connection == -1)
        return;
    for (const std::string& bytes : held)
        sendAll(connection, bytes);
}

// Counts accepted connections, including those already closed, and returns at once when there are
// enough.
bool GameServerPeer::waitForConnections(int count, int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_nConnections >= count; });
}

int GameServerPeer::connections() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nConnections;
}

bool GameServerPeer::connected() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nConnection != -1;
}

// The lock is kept through the write, so closeConnection cannot close the descriptor halfway.
bool GameServerPeer::send(const std::string& bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nConnection != -1 && sendAll(m_nConnection, bytes);
}

// Each entry uses up one frame. One with no writes leaves its frame unanswered and also keeps the
// responder for that id from running.
void GameServerPeer::addReply(std::vector<std::string> writes, int pauseMs) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies.push_back(Reply{std::move(writes), pauseMs});
}

// Replaces an earlier responder for the same id; an empty function leaves such frames unanswered.
void GameServerPeer::respond(int id, Responder responder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_responders[id] = std::move(responder);
}

void GameServerPeer::observe(FrameObserver observer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observer = std::move(observer);
}

// Takes effect on the serving loop's next pass; a read already under way is still recorded and
// answered.
void GameServerPeer::pauseReading(bool paused) {
    m_bPaused = paused;
}

void GameServerPeer::limitReading(std::size_t total) {
    m_nReadLimit = total;
}

void GameServerPeer::drop() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The serving thread sees the end of the stream and closes the socket.
    if (m_nConnection != -1)
        ::shutdown(m_nConnection, SHUT_RDWR);
}

std::string GameServerPeer::received() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strReceived;
}

std::vector<std::string> GameServerPeer::frames() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

// A connection's bytes run to the start of the next one, or to the end of the record for the
// latest. With starts 0 and 40 and 55 bytes recorded, connection 1 gives 40 bytes and connection 2
// gives 15. Numbers out of range give an empty string.
std::string GameServerPeer::receivedOn(int connection) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto index = static_cast<std::size_t>(connection - 1);
    if (connection < 1 || index >= m_connectionStarts.size())
        return {};
    const std::size_t end =
        index + 1 < m_connectionStarts.size() ? m_connectionStarts[index + 1] : m_strReceived.size();
    return m_strReceived.substr(m_connectionStarts[index], end - m_connectionStarts[index]);
}

bool GameServerPeer::waitForBytes(std::size_t count, int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_strReceived.size() >= count; });
}

bool GameServerPeer::waitForFrames(std::size_t count, int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_frames.size() >= count; });
}

// With 50 bytes recorded and 44 decoded, 6 stay and decoding resumes at 0. Starts at or before the
// cut become 0, so those bytes belong to the latest connection and earlier ones read as empty. The
// number of connections is kept.
void GameServerPeer::forgetReceived() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A frame not yet whole stays, to be decoded when the rest comes.
    m_strReceived.erase(0, m_nDecoded);
    m_strReceived.shrink_to_fit();
    for (std::size_t& start : m_connectionStarts)
        start = start > m_nDecoded ? start - m_nDecoded : 0;
    m_nDecoded = 0;
    m_frames.clear();
    m_frames.shrink_to_fit();
}

} // namespace testsupport
