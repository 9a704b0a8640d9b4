#pragma once
// The socket client connected to a game-server end on a loopback port that the
// caller drives: bytes written here arrive in one read of the client's next
// poll, so a caller decides exactly how the stream is split into reads. The
// decoder is only reached through a connected client, so benchmarks and fuzz
// targets go through a real socket pair, as the socket client's tests do.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "net/NetManager.h"
#include "net/socket/SocketClient.h"

namespace harness {

class Loopback {
public:
    Loopback() {
        m_nListen = ::socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        ::setsockopt(m_nListen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (::bind(m_nListen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_nListen, 4) != 0 ||
            ::getsockname(m_nListen, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ::close(m_nListen);
            m_nListen = -1;
            return;
        }
        m_nPort = ntohs(address.sin_port);
    }

    ~Loopback() {
        closePeer();
        if (m_nListen != -1)
            ::close(m_nListen);
    }
    Loopback(const Loopback&) = delete;
    Loopback& operator=(const Loopback&) = delete;

    std::string address() const { return "127.0.0.1:" + std::to_string(m_nPort); }

    // Points the client at this end, closes whatever connection it had (so the
    // new one starts at a frame boundary), connects it and polls it until it
    // is connected. False when that did not happen.
    bool connect() {
        if (m_nListen == -1)
            return false;
        closePeer();
        NetManager::getInstance()->setTeamServerDuelIP(address());
        SocketClient* client = SocketClient::getInstance();
        client->Release();
        if (!client->startConnServerThread())
            return false;
        if (!waitFor(m_nListen, POLLIN))
            return false;
        m_nPeer = ::accept(m_nListen, nullptr, nullptr);
        if (m_nPeer == -1)
            return false;
        const int on = 1;
        ::setsockopt(m_nPeer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const int big = 1 << 20;
        ::setsockopt(m_nPeer, SOL_SOCKET, SO_SNDBUF, &big, sizeof big);
        ::setsockopt(m_nPeer, SOL_SOCKET, SO_RCVBUF, &big, sizeof big);
        // The accept means the handshake is done; a busy machine may still take
        // a moment before the client's socket says so.
        for (int i = 0; i < 20000 && client->getState() == SocketClient::STATE_CONNECTING; ++i) {
            client->dispatchRecvCallback(0);
            if (i > 100)
                ::usleep(100);
        }
        // The network manager answers a connection with the login, and frames
        // queued before stay queued; they go out now, so that what the caller
        // sends and reads next is its own.
        for (int i = 0; i < 1000 && connected() && client->getSendQueueSize() > 0; ++i)
            client->dispatchRecvCallback(0);
        return connected();
    }

    bool connected() const {
        SocketClient* client = SocketClient::getInstance();
        return m_nPeer != -1 && client->getState() == SocketClient::STATE_CONNECTED;
    }

    // Writes `bytes` from the server's end and waits until all of them are
    // waiting on the client's socket, so that its next poll reads them in one
    // receive (at most BUF_MAX_SIZE of them).
    bool send(const char* bytes, std::size_t size) {
        if (m_nPeer == -1)
            return false;
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = ::send(m_nPeer, bytes + done, size - done, MSG_NOSIGNAL);
            if (n <= 0) {
                if (n == -1 && errno == EINTR)
                    continue;
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        return waitPending(size);
    }

    // One poll of the client: it reads what is waiting and cuts it into frames.
    void poll() { SocketClient::getInstance()->dispatchRecvCallback(0); }

    // Sends one read's worth and lets the client take it.
    bool deliver(const std::string& bytes) {
        if (!send(bytes.data(), bytes.size()))
            return false;
        poll();
        return true;
    }

    // Everything the client sent so far, read off the server's end.
    std::string drain() {
        std::string out;
        char buffer[65536];
        while (m_nPeer != -1) {
            const ssize_t n = ::recv(m_nPeer, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n <= 0)
                break;
            out.append(buffer, static_cast<std::size_t>(n));
        }
        return out;
    }

    void closePeer() {
        if (m_nPeer != -1)
            ::close(m_nPeer);
        m_nPeer = -1;
    }

private:
    static bool waitFor(int fd, short events) {
        pollfd entry{fd, events, 0};
        return ::poll(&entry, 1, 2000) == 1;
    }

    // Loopback hands bytes over at once as a rule; wait for the rare case
    // where the kernel is still moving them.
    bool waitPending(std::size_t size) {
        const int fd = SocketClient::getInstance()->getSocket().getSOCKET();
        for (int i = 0; i < 200000; ++i) {
            int pending = 0;
            if (fd == -1 || ::ioctl(fd, FIONREAD, &pending) != 0)
                return false;
            if (static_cast<std::size_t>(pending) >= size)
                return true;
            if (i > 100)
                ::usleep(10);
        }
        return false;
    }

    int m_nListen = -1;
    int m_nPeer = -1;
    int m_nPort = 0;
};

} // namespace harness
