#pragma once
// The one reader of "host:port" addresses, for the game server of the list
// and the hosts of the web services: "name", "name:port", "1.2.3.4:port",
// "[v6 literal]" and "[v6 literal]:port". libcurl's URL parser cuts the text,
// so a bracketed IPv6 literal keeps its colons, and the port is read by the
// game's decimal reader.
#include <string>

namespace hostport {

struct HostPort {
    // Without the brackets of an IPv6 literal.
    std::string host;
    // 0 when the text gives none.
    int port = 0;
    bool ipv6 = false;
};

// False, with `out` unchanged, for an empty host, a port that is not 1 to
// 65535, or anything more than a host and a port (a path, a query, a user).
bool read(const std::string& text, HostPort& out);

// "host:port", the host in brackets when it is an IPv6 literal.
std::string join(const std::string& host, int port);

} // namespace hostport
