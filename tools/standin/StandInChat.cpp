// The stand-in world's chat: each line a role sends comes back to it on its
// channel's line message, as a server relays it, so that the chat window
// shows what was sent.
#include <string>
#include <vector>

#include "Packets/chat/CGChatCommon.h"
#include "Packets/chat/CGChatFaction.h"
#include "Packets/chat/CGChatHorn.h"
#include "Packets/chat/CGChatPrivate.h"
#include "Packets/chat/CGChatTeam.h"
#include "Packets/chat/GCChatCommon.h"
#include "Packets/chat/GCChatFaction.h"
#include "Packets/chat/GCChatHorn.h"
#include "Packets/chat/GCChatPrivate.h"
#include "Packets/chat/GCChatTeam.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// A channel's line as the server relays a text: the sender's id, head and name.
template <class Sent, class Relayed> struct ChannelEcho {
    static std::vector<std::string> answer(int roleId, int headId, const std::string& name,
                                           const std::string& body) {
        Sent sent;
        if (!decode(body, sent))
            return {};
        Relayed line;
        line.m_line.m_nRoleID = roleId;
        line.m_line.m_nHeadID = headId;
        line.m_line.m_strRoleName = name;
        line.m_line.m_strText = sent.m_strText;
        return {frameOf(line)};
    }
};

} // namespace

void StandInWorld::installChat() {
    using Answer = std::vector<std::string> (*)(int, int, const std::string&, const std::string&);
    const struct {
        int id;
        Answer answer;
    } channels[] = {
        {Packets::CGChatCommon::PACKET_ID, ChannelEcho<Packets::CGChatCommon, Packets::GCChatCommon>::answer},
        {Packets::CGChatTeam::PACKET_ID, ChannelEcho<Packets::CGChatTeam, Packets::GCChatTeam>::answer},
        {Packets::CGChatFaction::PACKET_ID,
         ChannelEcho<Packets::CGChatFaction, Packets::GCChatFaction>::answer},
        {Packets::CGChatHorn::PACKET_ID, ChannelEcho<Packets::CGChatHorn, Packets::GCChatHorn>::answer},
    };
    for (const auto& channel : channels) {
        const Answer answer = channel.answer;
        m_peer.respond(channel.id, [this, answer](int connection, const std::string& body) {
            std::lock_guard<std::mutex> lock(m_mutex);
            const Account* account = accountOn(connection);
            if (!account || account->roleId == 0)
                return std::vector<std::string>{};
            return answer(account->roleId, account->job, account->roleName, body);
        });
    }

    // The world has no other players: a private line comes back as the
    // sender's own line to the name it was sent to, with no partner id.
    m_peer.respond(Packets::CGChatPrivate::PACKET_ID, [this](int connection, const std::string& body) {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Account* account = accountOn(connection);
        Packets::CGChatPrivate sent;
        if (!account || account->roleId == 0 || !decode(body, sent))
            return std::vector<std::string>{};
        Packets::GCChatPrivate line;
        line.m_line.m_nRoleID = account->roleId;
        line.m_line.m_nHeadID = account->job;
        line.m_line.m_strRoleName = account->roleName;
        line.m_line.m_strText = sent.m_strText;
        line.m_line.m_strTargetRoleName = sent.m_strRoleName;
        return std::vector<std::string>{frameOf(line)};
    });
}

} // namespace standin
