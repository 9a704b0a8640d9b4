/*
 * Converts one IPv4 address and port between text, host order and network order. The setters write
 * into a single sockaddr_in that socket calls read through the cast operator, and a text or name
 * that cannot be turned into an address leaves the stored one as it was.
 */
#include "net/socket/CInetAddress.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <cstdio>
#include <cstring>

CInetAddress::CInetAddress() {
    std::memset(&m_address, 0, sizeof m_address);
    m_address.sin_family = AF_INET;
}

CInetAddress::CInetAddress(const char* ip, unsigned short port) : CInetAddress() {
    SetIP(ip);
    SetPorT(port);
}

CInetAddress::CInetAddress(const sockaddr_in& address) : m_address(address) {}

std::string CInetAddress::GetIP() const {
    char text[INET_ADDRSTRLEN] = {};
    if (!inet_ntop(AF_INET, &m_address.sin_addr, text, sizeof text))
        return "";
    return text;
}

unsigned short CInetAddress::GetPort() const {
    return ntohs(m_address.sin_port);
}

const char* CInetAddress::GetHostAddress() const {
    static char s_hostAddress[64];
    std::snprintf(s_hostAddress, sizeof s_hostAddress, "%s:%u", GetIP().c_str(),
                  static_cast<unsigned int>(GetPort()));
    return s_hostAddress;
}

bool CInetAddress::SetIP(const char* ip) {
    in_addr address{};
    if (!ip || inet_pton(AF_INET, ip, &address) != 1)
        return false;
    m_address.sin_addr = address;
    return true;
}

void CInetAddress::SetIP(unsigned int networkOrderAddress) {
    m_address.sin_addr.s_addr = networkOrderAddress;
}

void CInetAddress::SetPorT(unsigned short port) {
    m_address.sin_port = htons(port);
}

bool CInetAddress::SetHost(const char* name) {
    if (!name)
        return false;
    addrinfo hints{};
    // Asking for IPv4 alone is what makes the cast to sockaddr_in below valid. The look-up blocks
    // the calling thread until the resolver answers.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &found) != 0 || !found)
        return false;
    m_address.sin_addr = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return true;
}
