#pragma once
// One IPv4 socket address; the port and the address are kept in network order.
#include <netinet/in.h>
#include <sys/socket.h>

#include <string>

class CInetAddress {
public:
    CInetAddress();
    // A text that is not a dotted address leaves the address 0.
    CInetAddress(const char* ip, unsigned short port);
    explicit CInetAddress(const sockaddr_in& address);
    virtual ~CInetAddress() = default;

    operator const sockaddr*() const { return reinterpret_cast<const sockaddr*>(&m_address); }
    int GetLength() const { return static_cast<int>(sizeof m_address); }

    std::string GetIP() const;
    // Host order.
    unsigned short GetPort() const;
    // "ip:port" in one buffer shared by every address; valid until the next call.
    const char* GetHostAddress() const;

    // False, and the address unchanged, for a text that is not a dotted address.
    bool SetIP(const char* ip);
    void SetIP(unsigned int networkOrderAddress);
    // Host order.
    void SetPorT(unsigned short port);
    // Looks the name up (a dotted address is accepted as a name) and takes the
    // first IPv4 address found; unchanged when the look-up fails.
    bool SetHost(const char* name);

private:
    sockaddr_in m_address;
};
