#pragma once
// A thin owner of one non-blocking IPv4 TCP socket descriptor.
//
// Readiness is asked with poll() rather than select(): select() cannot take a
// descriptor at or above FD_SETSIZE, which a process hosting a Java VM can
// reach. The answers are those of a zero-time-out select().
class CSocket {
public:
    CSocket() = default;
    virtual ~CSocket();
    CSocket(const CSocket&) = delete;
    CSocket& operator=(const CSocket&) = delete;

    // An IPv4 stream socket, non-blocking, with Nagle's algorithm off. Any
    // failure closes it and gives false.
    bool Create();
    // Starts a connect; true when it completed or is in progress. The address
    // is in network order, the port in host order.
    bool Connect(unsigned int networkOrderAddress, unsigned short port);
    // False for a null text or one that is not a dotted address.
    bool Connect(const char* ip, unsigned short port);
    // One receive; -1 without a socket or on an error.
    int Read(char* buffer, int size);
    // One send; -1 without a socket or on an error. A peer that went away
    // gives -1, never a signal.
    int Write(const char* data, int length);
    void Close();

    // While connecting: 0 still in progress (or no socket), 1 connected, -1
    // the connect failed.
    int IsConnected();
    // Why the connect failed (an errno value) once IsConnected gave -1; 0 when unknown.
    int connectError() const { return m_nConnectError; }

    bool isValid() const { return m_nSocket != -1; }
    int getSOCKET() const { return m_nSocket; }

    bool Bind(unsigned short port);
    bool Listen(int backlog = 5);
    bool Disconnect();
    bool IsReadable();
    bool IsWritable();
    bool IsAcceptable();

    // What one zero-time-out readiness test found.
    struct Readiness {
        bool failed = false;
        bool readable = false;
        bool writable = false;
        bool exception = false;
    };
    Readiness Poll() const;

private:
    int m_nSocket = -1;
    int m_nConnectError = 0;
};
