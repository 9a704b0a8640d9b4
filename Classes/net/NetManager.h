#pragma once
// The front of the network for the rest of the program.
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class NetData;

class NetManager : public engine::Ref {
public:
    // Created on first use and kept.
    static NetManager* getInstance();
    static void purgeSharedNetManager();
    static NetManager* create();

    virtual bool init();

    // Hands a finished frame on for sending; the buffer stays the caller's.
    void sendData(NetData* data);
    // Counts one client-log event of `type`.
    void gameCount(const std::string& type);

    // The cross-server duel address ("host:port"); once set, every later
    // connection goes there.
    virtual std::string getTeamServerDuelIP() { return m_strTeamServerDuelIP; }
    virtual void setTeamServerDuelIP(const std::string& address) { m_strTeamServerDuelIP = address; }
    // What the socket client connects to: the duel address while one is set,
    // else the selected server's address, else empty.
    std::string getSelectServerIP();

    // Frames handed over and client-log types counted, oldest first.
    const std::vector<std::string>& getSentFrames() const { return m_vecSentFrames; }
    const std::vector<std::string>& getClientLogTypes() const { return m_vecClientLogTypes; }

private:
    NetManager() = default;

    std::vector<std::string> m_vecSentFrames;
    std::vector<std::string> m_vecClientLogTypes;
    std::string m_strTeamServerDuelIP;
};
