#pragma once
// The stand-in web services on one loopback HTTP peer: the update-address
// query (answered with the version the client says it has, so nothing is
// downloaded), the server list (one recommended server in area 1) and the
// client-log counts.
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "support/HttpPeer.h"

namespace standin {

class StandInWeb {
public:
    using LogSink = std::function<void(const std::string& line)>;
    // `gameServer`: "host:port" of the one server listed.
    explicit StandInWeb(std::string gameServer, LogSink log = nullptr);

    testsupport::HttpPeer& peer() { return m_peer; }
    // "127.0.0.1:<port>", as the services file names a host.
    std::string address() const;
    // How often each client-log type was counted.
    std::map<std::string, int> counts() const;

    static constexpr const char* kUpdatePath = "/portalgate/cgi-bin/resourcesUrl.qz";
    static constexpr const char* kServerListPath = "/portalgate/cgi-bin/coming.qz";
    static constexpr const char* kClientLogPath = "/portalgate/saveClientLog.do";

private:
    std::string m_strGameServer;
    LogSink m_log;
    mutable std::mutex m_mutex;
    std::map<std::string, int> m_counts;
    testsupport::HttpPeer m_peer;
};

} // namespace standin
