/*
 * Wraps the system calls on one non-blocking TCP descriptor so that a polling loop can drive a
 * connection without waiting. Create comes first, then Connect; IsConnected is then asked until it
 * leaves 0, and from there Poll tells when Read and Write are worth calling. A descriptor of -1
 * stands for no socket and makes these calls fail early.
 */
#include "net/socket/CSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "net/socket/CInetAddress.h"

CSocket::~CSocket() {
    Close();
}

bool CSocket::Create() {
    // Without this a second Create would leak the descriptor of the first.
    Close();
    m_nConnectError = 0;
    m_nSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (m_nSocket == -1)
        return false;
    const int flags = ::fcntl(m_nSocket, F_GETFL, 0);
    const int noDelay = 1;
    if (flags == -1 || ::fcntl(m_nSocket, F_SETFL, flags | O_NONBLOCK) == -1 ||
        ::setsockopt(m_nSocket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay) == -1) {
        Close();
        return false;
    }
    return true;
}

bool CSocket::Connect(unsigned int networkOrderAddress, unsigned short port) {
    if (!isValid())
        return false;
    CInetAddress address;
    address.SetIP(networkOrderAddress);
    address.SetPorT(port);
    if (::connect(m_nSocket, address, static_cast<socklen_t>(address.GetLength())) == 0)
        return true;
    // A non-blocking connect normally answers EINPROGRESS; IsConnected later gives the outcome.
    return errno == EINPROGRESS;
}

bool CSocket::Connect(const char* ip, unsigned short port) {
    in_addr address{};
    if (!ip || inet_pton(AF_INET, ip, &address) != 1)
        return false;
    return Connect(address.s_addr, port);
}

int CSocket::Read(char* buffer, int size) {
    if (!isValid())
        return -1;
    // 0 means the peer ended the stream; -1 with EAGAIN just means nothing has arrived yet.
    return static_cast<int>(::recv(m_nSocket, buffer, static_cast<size_t>(size), 0));
}

int CSocket::Write(const char* data, int length) {
    if (!isValid())
        return -1;
    // The kernel may take fewer bytes than asked, so the caller has to keep the rest and send it
    // later.
    return static_cast<int>(::send(m_nSocket, data, static_cast<size_t>(length), MSG_NOSIGNAL));
}

void CSocket::Close() {
    if (m_nSocket != -1) {
        ::close(m_nSocket);
        // Forgetting the number keeps a second Close from closing an unrelated descriptor that has
        // since been given the same number.
        m_nSocket = -1;
    }
}

CSocket::Readiness CSocket::Poll() const {
    Readiness ready;
    if (!isValid()) {
        ready.failed = true;
        return ready;
    }
    pollfd entry{m_nSocket, POLLIN | POLLOUT | POLLPRI, 0};
    int rc;
    // A signal can interrupt poll before it has looked at the socket, so that one error is
    // retried.
    do
        rc = ::poll(&entry, 1, 0);
    while (rc == -1 && errno == EINTR);
    if (rc == -1 || (entry.revents & POLLNVAL)) {
        ready.failed = true;
        return ready;
    }
    // As select() files them: errors and hang-ups make a socket readable (the
    // read then tells what happened) and errors make it writable.
    ready.readable = (entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
    ready.writable = (entry.revents & (POLLOUT | POLLERR)) != 0;
    ready.exception = (entry.revents & POLLPRI) != 0;
    return ready;
}

int CSocket::IsConnected() {
    if (!isValid())
        return 0;
    Readiness ready = Poll();
    if (ready.failed)
        return -1;
    // Writability is tested before SO_ERROR, because a connect still under way also reports no
    // error there and would pass for a success. A failed connect gets past this test, since Poll
    // counts POLLERR as writable.
    if (!ready.writable)
        return 0;
    int error = 0;
    socklen_t length = sizeof error;
    // Any pending error means the connect failed, not only a refusal.
    if (::getsockopt(m_nSocket, SOL_SOCKET, SO_ERROR, &error, &length) == -1)
        error = errno;
    m_nConnectError = error;
    return error != 0 ? -1 : 1;
}

bool CSocket::Bind(unsigned short port) {
    if (!isValid())
        return false;
    CInetAddress address;
    address.SetPorT(port);
    return ::bind(m_nSocket, address, static_cast<socklen_t>(address.GetLength())) == 0;
}

bool CSocket::Listen(int backlog) {
    return isValid() && ::listen(m_nSocket, backlog) == 0;
}

bool CSocket::Disconnect() {
    // This ends both directions of the stream but keeps the descriptor, which Close still has to
    // give back.
    return isValid() && ::shutdown(m_nSocket, SHUT_RDWR) == 0;
}

bool CSocket::IsReadable() {
    Readiness ready = Poll();
    return !ready.failed && ready.readable;
}

bool CSocket::IsWritable() {
    Readiness ready = Poll();
    return !ready.failed && ready.writable;
}

bool CSocket::IsAcceptable() {
    // A listening socket is ready to accept when it reads as readable.
    return IsReadable();
}
