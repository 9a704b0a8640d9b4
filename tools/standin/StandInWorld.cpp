#include "tools/standin/StandInWorld.h"

#include <utility>
#include <vector>

#include "Packets/Information/GCEmailList.h"
#include "Packets/Login/TOC/GCCreateRole.h"
#include "Packets/Login/TOC/GCLogin.h"
#include "Packets/Login/TOC/GCRandomName.h"
#include "Packets/Login/TOC/GCResRoles.h"
#include "Packets/Login/TOC/GCRoleLogin.h"
#include "Packets/Login/TOS/CGCreateRole.h"
#include "Packets/Login/TOS/CGLogin.h"
#include "Packets/Login/TOS/CGRandomName.h"
#include "Packets/Login/TOS/CGReqGameScene.h"
#include "Packets/Login/TOS/CGReqRoles.h"
#include "Packets/Login/TOS/CGRoleLogin.h"
#include "Packets/analogyanimation/CGAnalogyAnimation.h"
#include "Packets/analogyanimation/GCAnalogyAnimation.h"
#include "Packets/scene/GCEntrySceneStatus.h"
#include "Packets/scene/TOS/CGloadSceneSuccess.h"
#include "common/Packet/PacketCatalogue.h"
#include "common/Packet/SocketIOStream.h"

namespace standin {

namespace {

// Message ids of the chat connection, whose classes the client does not make.
constexpr int kCGChatConnect = 30101;
constexpr int kGCChatConnect = 30102;

using testsupport::GameServerPeer;

// A whole frame of a server message: the id, then what `write` puts in the
// stream.
template <class Write> std::string frameOf(int id, Write write) {
    SocketOutputStream out(true);
    write(out);
    NetData* data = out.getNetData();
    const std::string body(data->getData() + NetData::HEADER_SIZE,
                           data->getDataLength() - NetData::HEADER_SIZE);
    return GameServerPeer::frame(GameServerPeer::payload(id, body));
}

template <class Message> std::string frameOf(Message& message) {
    return frameOf(Message::PACKET_ID, [&](SocketOutputStream& out) { Packets::writeFields(out, message); });
}

// Reads a client message's fields from a received body; false when it is cut.
template <class Message> bool decode(const std::string& body, Message& message) {
    SocketInputStream in(body.data(), static_cast<int>(body.size()));
    return Packets::readFields(in, message) && !in.IsFailed();
}

// A few mails to try the mail box with: one to open and take, one whose
// attachments were taken (so it can be deleted), one with more attachments
// than the detail window shows.
Packets::GCEmailList sampleMails() {
    constexpr int kHerb = 1001;
    auto mail = [](int id, uint8_t read, uint8_t taken, const char* from, const char* title, const char* body,
                   int copper, int attachments) {
        CEamilList::CEamil m;
        m.mailId = id;
        m.isRead = read;
        m.isTaken = taken;
        m.rowText = from;
        m.title = title;
        m.content = body;
        m.coin1 = copper;
        for (int i = 0; i < attachments; ++i)
            m.goods.goods.push_back({kHerb, i + 1});
        return m;
    };
    Packets::GCEmailList list;
    list.m_list.mails = {
        mail(1, 0, 0, "Old Warden", "Welcome to the meadow", "A few herbs to start with.", 500, 2),
        mail(2, 1, 1, "Meadow Keeper", "Supplies delivered", "The supplies were taken; this mail may go.", 0,
             1),
        mail(3, 0, 0, "Festival", "Seven gifts", "More gifts than one mail shows.", 0, 7),
    };
    return list;
}

} // namespace

StandInWorld::StandInWorld() : StandInWorld(Options{}) {}

StandInWorld::StandInWorld(Options options, LogSink log) : m_options(options), m_log(std::move(log)) {
    install();
}

std::string StandInWorld::messageName(int id) {
    // Client messages the registry does not list, since the client makes no factory for them.
    static const std::map<int, const char*> kClientOnly = {{10021, "CGloadSceneSuccess"},
                                                           {10061, "CGWalk"},
                                                           {60603, "CGEmailRead"},
                                                           {60605, "CGEmailGet"},
                                                           {60607, "CGEmailDelete"}};
    if (auto it = kClientOnly.find(id); it != kClientOnly.end())
        return it->second;
    for (const Packets::PacketRow& row : Packets::packetCatalogue())
        if (static_cast<int>(row.id) == id)
            return row.className;
    return std::to_string(id);
}

int StandInWorld::roleOf(const std::string& account) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_accounts.find(account);
    return it == m_accounts.end() ? 0 : it->second.roleId;
}

StandInWorld::Account* StandInWorld::accountOn(int connection) {
    auto it = m_loggedIn.find(connection);
    if (it == m_loggedIn.end())
        return nullptr;
    return &m_accounts[it->second];
}

void StandInWorld::install() {
    // Only the name and size: the bodies carry the access id and the sign.
    m_peer.observe([this](int connection, int id, std::size_t size) {
        if (m_log)
            m_log("world: connection " + std::to_string(connection) + " received " + messageName(id) + " (" +
                  std::to_string(size) + " bytes)");
    });

    m_peer.respond(Packets::CGLogin::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGLogin login;
        Packets::GCLogin answer;
        if (!decode(body, login) || login.m_strUser.empty()) {
            answer.m_nResult = 0;
            answer.m_error.textID = 1;
            return std::vector<std::string>{frameOf(answer)};
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        Account& account = m_accounts[login.m_strUser];
        if (account.userId == 0)
            account.userId = ++m_nNextUser;
        m_loggedIn[connection] = login.m_strUser;
        answer.m_nResult = 1;
        answer.m_nUserID = account.userId;
        answer.m_strLoginName = login.m_strUser;
        return std::vector<std::string>{frameOf(answer)};
    });

    m_peer.respond(Packets::CGReqRoles::PACKET_ID, [this](int connection, const std::string&) {
        Packets::GCResRoles roles;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (Account* account = accountOn(connection); account && account->roleId != 0) {
            Packets::CCharacterInfo role;
            role.m_nRoleID = account->roleId;
            role.m_strName = account->roleName;
            role.m_nLevel = 1;
            role.m_nJob = static_cast<uint8_t>(account->job);
            roles.m_roles.push_back(role);
        }
        return std::vector<std::string>{frameOf(Packets::GCResRoles::PACKET_ID, [&](SocketOutputStream& out) {
            out << static_cast<uint8_t>(roles.m_roles.size());
            for (Packets::CCharacterInfo& role : roles.m_roles)
                role.Writes(out);
        })};
    });

    m_peer.respond(Packets::CGRandomName::PACKET_ID, [this](int, const std::string& body) {
        Packets::CGRandomName request;
        decode(body, request);
        Packets::GCRandomName answer;
        std::lock_guard<std::mutex> lock(m_mutex);
        answer.m_strName = "Wanderer" + std::to_string(m_nNextRole + 1);
        return std::vector<std::string>{frameOf(answer)};
    });

    m_peer.respond(Packets::CGCreateRole::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGCreateRole request;
        Packets::GCCreateRole answer;
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        if (!account || !decode(body, request) || request.m_strName.empty() || request.m_nJob < 1 ||
            request.m_nJob > 4) {
            answer.m_nResult = 0;
            answer.m_nErrorID = 1;
            return std::vector<std::string>{frameOf(answer)};
        }
        if (account->roleId == 0)
            account->roleId = ++m_nNextRole;
        account->roleName = request.m_strName;
        account->job = request.m_nJob;
        answer.m_nResult = 1;
        answer.m_nRoleID = static_cast<uint32_t>(account->roleId);
        return std::vector<std::string>{frameOf(answer)};
    });

    m_peer.respond(Packets::CGRoleLogin::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGRoleLogin request;
        Packets::GCRoleLogin answer;
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        // A role login names the account's own user and role; anything else is refused.
        const bool known = account && decode(body, request) && request.m_nUserID == account->userId &&
                           account->roleId != 0 && request.m_nRoleID == account->roleId;
        answer.m_nResult = known ? 1 : 0;
        if (known)
            m_sceneAsked.erase(connection);
        if (!known)
            answer.m_nErrorID = 1;
        return std::vector<std::string>{frameOf(answer)};
    });

    m_peer.respond(kCGChatConnect, [](int, const std::string&) {
        return std::vector<std::string>{
            GameServerPeer::frame(GameServerPeer::payload(kGCChatConnect, std::string(1, '\1')))};
    });

    // The loading scene's finish shares the scene request's id; only the first
    // after a role login is a request.
    m_peer.respond(Packets::CGReqGameScene::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_sceneAsked.insert(connection).second)
            return std::vector<std::string>{};
        Packets::GCEntrySceneStatus status;
        status.m_nStatus = 1;
        status.m_nSceneID = m_options.sceneId;
        status.m_nX = static_cast<int16_t>(m_options.x);
        status.m_nY = static_cast<int16_t>(m_options.y);
        return std::vector<std::string>{frameOf(status)};
    });

    // Once the scene has loaded, the mail list (nothing answers the mail requests).
    m_peer.respond(Packets::CGloadSceneSuccess::PACKET_ID, [](int, const std::string&) {
        Packets::GCEmailList mails = sampleMails();
        return std::vector<std::string>{frameOf(mails)};
    });

    // The stand-in world has no opening battle.
    m_peer.respond(Packets::CGAnalogyAnimation::PACKET_ID, [](int, const std::string&) {
        Packets::GCAnalogyAnimation answer;
        answer.m_nPlay = 0;
        return std::vector<std::string>{frameOf(answer)};
    });
}

} // namespace standin
