#include "tools/standin/StandInWeb.h"

#include <utility>

namespace standin {

namespace {

// A JSON text; the stand-in's own values only need quotes and backslashes kept.
std::string quoted(const std::string& value) {
    std::string out = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\')
            out.push_back('\\');
        if (static_cast<unsigned char>(c) >= 0x20)
            out.push_back(c);
    }
    return out + "\"";
}

std::string paramOf(const testsupport::HttpPeerRequest& request, const char* key) {
    auto it = request.params.find(key);
    return it == request.params.end() ? std::string() : it->second;
}

} // namespace

StandInWeb::StandInWeb(std::string gameServer, LogSink log)
    : m_strGameServer(std::move(gameServer)), m_log(std::move(log)) {
    using testsupport::HttpPeerAnswer;
    using testsupport::HttpPeerRequest;
    // The version the client has is the newest: no address, nothing to download.
    m_peer.answerWith("GET", kUpdatePath, [this](const HttpPeerRequest& request) {
        if (m_log)
            m_log("web: update-address query");
        HttpPeerAnswer answer;
        answer.body = "{\"ret\":0,\"address\":\"\",\"version\":" + quoted(paramOf(request, "version")) +
                      ",\"size\":\"0,0,0\",\"maxServerID\":1}";
        return answer;
    });
    // The query carries the platform session: only that it came is logged. The one
    // server is recommended (type 3), so the server page lists it on its first list.
    // The platform's user comes back as the account's user id; no new access token is handed out.
    m_peer.answerWith("POST", kServerListPath, [this](const HttpPeerRequest& request) {
        if (m_log)
            m_log("web: server-list query");
        HttpPeerAnswer answer;
        answer.body = "{\"ret\":0,\"nickname\":\"Traveller\",\"last_server_id\":1,\"isnotice\":0,"
                      "\"logintitle\":\"\",\"logincontent\":\"\",\"accesstoken\":\"\",\"userid\":" +
                      quoted(paramOf(request, "param1")) +
                      ",\"list\":[{\"serverId\":1,\"serverIp\":" + quoted(m_strGameServer) +
                      ",\"serverName\":\"Stand-in world\",\"serverStatus\":1,\"serverType\":3,\"areaId\":1,"
                      "\"roleCount\":0,\"headImg\":0,\"name\":\"\"}]}";
        return answer;
    });
    m_peer.answerWith("GET", kClientLogPath, [this](const HttpPeerRequest& request) {
        const std::string type = paramOf(request, "type");
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_counts[type];
        }
        if (m_log)
            m_log("web: client-log count " + type);
        HttpPeerAnswer answer;
        answer.body = "{\"ret\":0}";
        return answer;
    });
}

std::string StandInWeb::address() const {
    return "127.0.0.1:" + std::to_string(m_peer.port());
}

std::map<std::string, int> StandInWeb::counts() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_counts;
}

} // namespace standin
