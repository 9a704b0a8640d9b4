/*
 * Runs the game-server connection from a scheduled callback, one step per tick: waiting for the
 * connect, then reading, decoding and sending. startConnServerThread sets up the socket and the
 * connecting state, and later ticks move it on. Received bytes are cut into length-prefixed frames
 * for CCNetDataCenter, while blocks from addDataSendQueue leave in order. Failures found in a tick
 * end in dropConnection, which closes first and then raises the reconnection event. Handlers run
 * inside the tick and may restart the connection, so m_nConnection and m_bDecoding guard what
 * follows a dispatch.
 */
#include "net/socket/SocketClient.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "manager/scene/login/ConnectInfo.h"
#include "net/HostPort.h"
#include "net/NetManager.h"
#include "net/socket/CCNetDataCenter.h"
#include "net/socket/CInetAddress.h"

namespace {

constexpr const char* kSource = "Classes/net/socket/SocketClient";
constexpr int kDefaultPort = 443;
constexpr int kHeaderSize = 2;

SocketClient* s_pSocketClient = nullptr;

// A non-blocking socket that had nothing to give or take this time.
bool wouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

} // namespace

// Reports failure through its outputs: port 0 means the selected address could not be read, and a
// host left untouched means no IPv4 address was found. The caller must therefore pass in an empty
// host to tell the second case apart.
void getConnectAddress(char* host, int size, int& port) {
    const std::string name = NetManager::getInstance()->getSelectServerIP();
    hostport::HostPort address;
    if (!hostport::read(name, address)) {
        port = 0;
        engine::log("hostent---------0: not an address: %s", name.c_str());
        return;
    }
    port = address.port != 0 ? address.port : kDefaultPort;
    engine::log("hostent---------0: IP:%s Port:%d", address.host.c_str(), port);
    CInetAddress found;
    // An IPv6 address is not looked up, since CInetAddress holds IPv4 only, so it ends like a
    // failed look-up.
    const bool resolved = !address.ipv6 && found.SetHost(address.host.c_str());
    engine::log("hostent---------1");
    if (resolved && host && size > 0) {
        engine::log("hostent---------2");
        std::snprintf(host, static_cast<std::size_t>(size), "%s", found.GetIP().c_str());
    }
}

SocketClient* SocketClient::getInstance() {
    if (!s_pSocketClient) {
        s_pSocketClient = new SocketClient;
        engine::Director::getInstance()->getScheduler()->scheduleSelector(
            engine::scheduleSelector(&SocketClient::dispatchRecvCallback), s_pSocketClient, 1.0f / 60, false);
    }
    return s_pSocketClient;
}

SocketClient* SocketClient::getExistingInstance() {
    return s_pSocketClient;
}

void SocketClient::purgeSharedSocketClient() {
    SocketClient* client = s_pSocketClient;
    // The global is cleared before the release, so code run by the destructor finds no
    // half-destroyed client through getExistingInstance.
    s_pSocketClient = nullptr;
    engine::releaseIf(client);
}

SocketClient::SocketClient() {
    std::memset(m_recvBuffer, 0, sizeof m_recvBuffer);
}

SocketClient::~SocketClient() {
    Release();
    // A client released late may already have a successor, whose pointer must stay.
    if (s_pSocketClient == this)
        s_pSocketClient = nullptr;
}

// Both counters at 0 are equal, which the decoder reads as standing between two frames.
void SocketClient::resetFrame() {
    m_pFrame.reset();
    m_nFrameReceived = 0;
    m_nPackageSize = 0;
    m_nHeaderBytes = 0;
    m_bHeaderPending = false;
}

void SocketClient::dropQueue() {
    m_sendQueue.clear();
    m_nQueuedBytes = 0;
}

// True from the first header byte until the last body byte: 120 bytes of a 300-byte frame give
// true, while 0 of 0 gives false.
bool SocketClient::frameInProgress() const {
    return m_bHeaderPending || m_nFrameReceived < m_nPackageSize;
}

bool SocketClient::startConnServerThread() {
    if (!m_bConnectStarted)
        engine::log("ip:%s,port:%d", g_ConnectInfo.m_strHost.c_str(), g_ConnectInfo.m_nPort);
    // A partly assembled frame belongs to the stream it came from. A handler
    // restarting the connection from inside a dispatch lets the decoder finish
    // the current read first.
    if (m_bDecoding)
        m_bResetFrameAfterRead = true;
    else
        resetFrame();
    // This has to come before InitConnectServer, because close sets the closed state and would
    // undo the connecting one. It also clears the send queue of the old connection.
    close();

    char host[32] = {};
    int port = 0;
    getConnectAddress(host, sizeof host, port);
    // The connect clock starts after the name look-up, so a slow resolver does not use up the time
    // allowed for the connect.
    InitConnectServer();

    m_strQueueAddress = NetManager::getInstance()->getSelectServerIP();
    m_strAddressFault.clear();
    if (port == 0)
        m_strAddressFault = "the address is not a host and a port";
    else if (host[0] == '\0')
        m_strAddressFault = "the host name could not be looked up";
    if (!m_strAddressFault.empty())
        // Said at the next poll, as a failed connect is: the caller shows its
        // waiting first, and the answer then takes it away.
        return false;
    m_strQueueAddress = hostport::join(host, port);
    if (!m_socket.Create())
        return false;
    engine::log("Connect(szHost, nPort) : %s,%d", host, port);
    if (m_socket.Connect(host, static_cast<unsigned short>(port))) {
        m_bConnectStarted = true;
        return true;
    }
    // The state remains connecting here. Without a socket IsConnected gives 0, so the ticks report
    // this failure through the connect time-out unless the connection is closed or restarted
    // before that.
    m_socket.Close();
    return false;
}

void SocketClient::InitConnectServer() {
    m_nState = STATE_CONNECTING;
    m_bLost = false;
    m_connectStart = engine::timeOfDay();
    engine::log("onCreate");
}

void SocketClient::Release() {
    close();
}

void SocketClient::close() {
    m_socket.Close();
    // What was queued belongs to the closed connection: the next one starts
    // with its own login, and a frame sent again would be answered twice.
    dropQueue();
    m_strAddressFault.clear();
    m_nState = STATE_CLOSED;
    m_bConnectStarted = false;
    // A new number per close lets waitPacket notice that its connection went away even when a
    // handler has already opened another.
    ++m_nConnection;
}

void SocketClient::dropConnection(const std::string& why) {
    engine::logAt(engine::LogLevel::Warning, "game server %s: %s", m_strQueueAddress.c_str(), why.c_str());
    // The order matters: the reason is logged while the address is still known to be the old one,
    // and the event comes last because its handler may restart the connection, which clears
    // m_bLost again.
    close();
    m_bLost = true;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_WHETHER_RECONNECTION);
}

void SocketClient::addDataSendQueue(const char* data, int length) {
    if (!data || length <= 0 || !m_socket.isValid())
        return;
    // Reaching the limit exactly is still accepted; one byte more drops the connection.
    if (m_nQueuedBytes + static_cast<std::size_t>(length) > m_nSendQueueLimit) {
        // The server has stopped taking what is sent: the queue would only
        // grow, and what it holds is stale by now.
        const std::size_t queued = m_nQueuedBytes;
        dropQueue();
        dropConnection("the server stopped reading: the send queue passed " +
                       std::to_string(m_nSendQueueLimit) + " bytes (" + std::to_string(queued) +
                       " bytes waiting), the queue is dropped");
        return;
    }
    // The bytes are copied, so the caller may reuse its buffer as soon as this returns.
    auto block = std::make_unique<_BufStruct>();
    block->m_data.assign(data, data + length);
    m_nQueuedBytes += static_cast<std::size_t>(length);
    m_sendQueue.push_back(std::move(block));
}

void SocketClient::dispatchRecvCallback(float /*elapsed*/) {
    // A handler may drop the last reference to the client during a dispatch.
    const engine::RefPtr<SocketClient> self(this);
    // The state is read once per tick, so a connect that completes now gets its first read and
    // write in the next tick.
    switch (m_nState) {
    case STATE_CONNECTING:
        pollConnecting();
        break;
    case STATE_CONNECTED:
        waitPacket();
        break;
    default:
        break;
    }
}

void SocketClient::pollConnecting() {
    if (!m_strAddressFault.empty()) {
        m_nState = STATE_CONNECT_FAILED;
        // Copied because the member is cleared before dropConnection has used the text.
        const std::string why = m_strAddressFault;
        m_strAddressFault.clear();
        dropConnection(why);
        return;
    }
    const int result = m_socket.IsConnected();
    if (result == 1) {
        // Set before the event: a handler that restarts the connection sets the connecting state,
        // which a later assignment here would overwrite.
        m_nState = STATE_CONNECTED;
        engine::log("onConnected");
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_CONN_SUCCEED_LOGIN);
    } else if (result == -1) {
        m_nState = STATE_CONNECT_FAILED;
        engine::log("onConnectError");
        const int error = m_socket.connectError();
        dropConnection(error == ECONNREFUSED
                           ? std::string("the connection was refused")
                           : "the connection failed (" +
                                 std::string(error ? std::strerror(error) : "no reason given") + ")");
    } else if (engine::timeOfDay().seconds - m_connectStart.seconds > CONNECT_TIMEOUT_SECONDS) {
        m_nState = STATE_CONNECT_TIMEOUT;
        engine::log("onConnectTimeout");
        dropConnection("no answer to the connection within " + std::to_string(CONNECT_TIMEOUT_SECONDS) +
                       " s");
    }
}

void SocketClient::waitPacket() {
    if (!m_socket.isValid())
        return;
    const unsigned int connection = m_nConnection;
    bool alive = Utils::IsNetworkAvailable();
    // A default reason; processInput and the frame time-out replace it when they know more.
    m_strLost = alive ? "the connection broke" : "the network is gone";
    CSocket::Readiness ready;
    if (alive) {
        ready = m_socket.Poll();
        alive = !ready.failed && !ready.exception;
    }
    // A false result is not acted on until the connection number has been compared, so a new
    // connection is not dropped for a fault of the old one.
    if (alive)
        alive = !ready.readable || processInput();
    // A handler closed or replaced the connection during the dispatch; what
    // was polled here is gone.
    if (connection != m_nConnection)
        return;
    if (alive)
        alive = !ready.writable || processOutput();
    // Only a frame already begun is timed, so a server with nothing to say may stay silent. The
    // clock runs from the first header byte and is not renewed by later bytes, so a frame that
    // trickles in is cut off too.
    if (alive && frameInProgress() &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - m_frameStart).count() >
            m_fReceiveTimeout) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", m_fReceiveTimeout);
        m_strLost = std::string("no answer in ") + seconds + " s: a frame begun was not finished";
        alive = false;
    }
    if (!alive)
        dropConnection(m_strLost);
}

bool SocketClient::processInput() {
    // One read per tick; whatever exceeds the buffer waits in the kernel for the next tick.
    const int received = m_socket.Read(m_recvBuffer, BUF_MAX_SIZE);
    if (received == -1 && wouldBlock())
        return true;
    if (received <= 0) {
        m_strLost = received == 0 ? "the server closed the connection"
                                  : "the connection broke (" + std::string(std::strerror(errno)) + ")";
        return false;
    }
    if (!decodePackage(m_recvBuffer, received)) {
        MyAssert(kSource, __LINE__, "fill", "false", "");
        m_strLost = "the server sent a frame the client cannot read";
        return false;
    }
    return true;
}

bool SocketClient::processOutput() {
    // As much as the socket takes, in order: a burst of answers never holds
    // back the frames queued after it for more than a poll.
    while (m_socket.isValid() && !m_sendQueue.empty()) {
        _BufStruct& head = *m_sendQueue.front();
        const int sent = m_socket.Write(head.remaining(), head.remainingLength());
        // When the socket is merely full the block stays at the front for the next tick; another
        // error makes the caller drop the connection.
        if (sent == -1)
            return wouldBlock();
        if (sent < head.remainingLength()) {
            // If 60 bytes of a 100-byte block were taken, the next call resumes after those 60
            // before any later block, which keeps the stream in order.
            head.m_nStart += sent;
            return true;
        }
        // The count falls by whole blocks, so a half-sent block still weighs its full size against
        // the queue limit.
        m_nQueuedBytes -= head.m_data.size();
        m_sendQueue.pop_front();
    }
    return true;
}

// Cuts one read into frames and dispatches them. A frame may be spread over any number of reads,
// so its progress lives in members: m_nHeaderBytes while the length is incomplete, then
// m_nFrameReceived against m_nPackageSize. False means an impossible length or no memory for the
// frame, and the partial frame is then discarded.
bool SocketClient::decodePackage(const char* data, int length) {
    m_bDecoding = true;
    bool accepted = true;
    int pos = 0;
    while (pos < length) {
        // Frames that lie whole in this read are handed over from the read
        // itself; only frames split across reads are assembled in a buffer.
        // Handlers never touch the assembly, so the run of whole frames needs
        // no look at it between frames.
        if (!m_bHeaderPending && m_nFrameReceived == m_nPackageSize) {
            m_nFrameReceived = 0;
            m_nPackageSize = 0;
            // What this leaves over is either a frame cut off by the end of the read or one with a
            // bad length; the steps below tell the two apart.
            pos += CCNetDataCenter::analyticalFrames(data + pos, length - pos, BUF_MAX_SIZE);
            if (pos >= length)
                break;
        }
        if (m_bHeaderPending || m_nFrameReceived == m_nPackageSize) {
            if (m_nHeaderBytes == 0)
                m_frameStart = std::chrono::steady_clock::now();
            // The length itself can be split: with one byte kept from the last read, one more is
            // needed here.
            const int needed = kHeaderSize - m_nHeaderBytes;
            const int left = length - pos;
            const int taken = left < needed ? left : needed;
            std::memcpy(m_headerBytes + m_nHeaderBytes, data + pos, static_cast<std::size_t>(taken));
            m_nHeaderBytes += taken;
            pos += taken;
            if (m_nHeaderBytes < kHeaderSize) {
                m_bHeaderPending = true;
                break;
            }
            m_nHeaderBytes = 0;
            m_bHeaderPending = false;
            // Big-endian and counting its own two bytes: 0x01 0x2C gives 256 + 44 = 300, of which
            // 298 are payload.
            m_nPackageSize = (m_headerBytes[0] << 8) | m_headerBytes[1];
            m_nFrameReceived = 0;

            const int size = m_nPackageSize;
            // After a bad length there is no telling where the next frame begins, so the whole
            // stream is given up. A size of exactly 2 passes and is dispatched with an empty
            // payload.
            if (size > BUF_MAX_SIZE || size < kHeaderSize) {
                m_nPackageSize = 0;
                if (size > BUF_MAX_SIZE)
                    MyAssert(kSource, __LINE__, "decodePackage", "false",
                             "m_nPackageSize:%d > BUF_MAX_SIZE:%d", size, BUF_MAX_SIZE);
                else
                    MyAssert(kSource, __LINE__, "decodePackage", "false",
                             "m_nPackageSize:%d < header size:%d", size, kHeaderSize);
                accepted = false;
                break;
            }
            m_pFrame.reset(new (std::nothrow) char[static_cast<std::size_t>(size)]);
            if (!m_pFrame) {
                m_nPackageSize = 0;
                MyAssert(kSource, __LINE__, "decodePackage", "false", "malloc() return:NULL");
                accepted = false;
                break;
            }
            // The header is stored too, so that m_nFrameReceived counts from the same start as the
            // size.
            std::memcpy(m_pFrame.get(), m_headerBytes, kHeaderSize);
            m_nFrameReceived = kHeaderSize;
        }

        // With 120 of 300 bytes held and 500 in this read, 180 complete the frame and the other
        // 320 go round the loop again.
        const int wanted = m_nPackageSize - m_nFrameReceived;
        const int left = length - pos;
        if (left < wanted) {
            std::memcpy(m_pFrame.get() + m_nFrameReceived, data + pos, static_cast<std::size_t>(left));
            m_nFrameReceived += left;
            break;
        }
        std::memcpy(m_pFrame.get() + m_nFrameReceived, data + pos, static_cast<std::size_t>(wanted));
        pos += wanted;

        // The frame leaves the assembly before its handler runs, which may
        // restart the connection.
        std::unique_ptr<char[]> frame = std::move(m_pFrame);
        const int size = m_nPackageSize;
        m_nFrameReceived = 0;
        m_nPackageSize = 0;
        CCNetDataCenter::getInstance()->analyticalData(frame.get() + kHeaderSize, size - kHeaderSize);
    }
    m_bDecoding = false;
    // A handler restarted the connection or the stream is unreadable. Any partial frame left by
    // the old stream has to go, or the new connection's first bytes would be taken for its
    // continuation.
    if (m_bResetFrameAfterRead || !accepted) {
        m_bResetFrameAfterRead = false;
        resetFrame();
    }
    return accepted;
}
