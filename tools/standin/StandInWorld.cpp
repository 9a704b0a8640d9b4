#include "tools/standin/StandInWorld.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "Packets/AutoPlayer/CGAutoState.h"
#include "Packets/AutoPlayer/GCAutoState.h"
#include "Packets/CGUISkillLogicUpLevel.h"
#include "Packets/GCUISkillLogicUpLevel.h"
#include "Packets/Goods/GCBodyGoods.h"
#include "Packets/Information/GCEmailList.h"
#include "Packets/Item/CGItemUse.h"
#include "Packets/Item/GCPackageActivate.h"
#include "Packets/Item/GCPackageItemList.h"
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
#include "Packets/Player/CGPlayerAttack.h"
#include "Packets/Player/CGWalk.h"
#include "Packets/Player/GCRoleAttribute.h"
#include "Packets/Skill/GCInitSkill.h"
#include "Packets/Task/CGTaskAccept.h"
#include "Packets/Task/CGTaskSubmit.h"
#include "Packets/Task/CGTaskTeleport.h"
#include "Packets/Task/CGTaskTrack.h"
#include "Packets/Task/GCTaskList.h"
#include "Packets/Task/GCTaskTeleport.h"
#include "Packets/Task/GCTaskTrack.h"
#include "Packets/Task/TaskAnswer.h"
#include "Packets/analogyanimation/CGAnalogyAnimation.h"
#include "Packets/analogyanimation/GCAnalogyAnimation.h"
#include "Packets/scene/GCEntrySceneStatus.h"
#include "Packets/scene/TOS/CGloadSceneSuccess.h"
#include "tools/standin/StandInFrames.h"

namespace standin {

namespace {

// Message ids of the chat connection, whose classes the client does not make.
constexpr int kCGChatConnect = 30101;
constexpr int kGCChatConnect = 30102;

using testsupport::GameServerPeer;

// What a role carries into the world: the goods of its bag (goods rows of the stand-in database; it enters
// with a few and keeps what it buys), one worn piece and three open bag pages.
template <class Bag> std::vector<std::string> carriedGoods(const Bag& cells) {
    Packets::GCPackageItemList bag;
    for (const auto& [cell, goods] : cells) {
        Packets::PackageItemList::CItem record;
        record.m_nId = goods.first;
        record.m_nIndex = static_cast<int16_t>(cell);
        record.m_nCount = goods.second;
        record.m_nQuality = static_cast<uint8_t>(StandInWorld::qualityOf(goods.first));
        record.m_nDurability = 100;
        bag.m_list.m_list.push_back(record);
    }
    Packets::GCBodyGoods worn;
    Packets::CBodyGoodList::CBodyGood robe;
    robe.m_nId = StandInWorld::kRobe;
    robe.m_nIndex = 2;
    robe.m_nQuality = 1;
    robe.m_nDurability = 100;
    worn.m_list.m_list.push_back(robe);
    Packets::GCPackageActivate pages;
    pages.m_nPages = 3;
    return {frameOf(bag), frameOf(worn), frameOf(pages)};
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

// The own role's record, whose job chooses the own figure's art and the skill bar's skills. A world sends it
// with the role login, before the scene the client builds the own figure in, and again once that scene is
// loaded.
template <class Account> std::string ownRecordFrame(const Account& account) {
    Packets::GCRoleAttribute own;
    own.m_nPlayerID = account.roleId;
    own.m_strName = account.roleName;
    own.m_nJob = static_cast<uint8_t>(account.job);
    own.m_nHasFaction = 1;
    own.m_nFactionID = StandInWorld::kGuildID;
    own.m_strFactionName = StandInWorld::kGuildName;
    own.m_nFactionPost = 1;
    return frameOf(own);
}

} // namespace

StandInWorld::StandInWorld() : StandInWorld(Options{}) {}

StandInWorld::StandInWorld(Options options, LogSink log)
    : m_options(options), m_log(std::move(log)), m_meadow(options.seed, m_log) {
    m_peer.holdAnswersForSettle(options.answersOnTicks, true);
    install();
}

int StandInWorld::roleOf(const std::string& account) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_accounts.find(account);
    return it == m_accounts.end() ? 0 : it->second.roleId;
}

void StandInWorld::advance(int ticks) {
    // What the client sent before this tick is answered first, so that it reads the answers and what falls
    // due in the same frame however busy the machine is.
    m_peer.settle(kSettleMs);
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const std::string& frame : m_meadow.advance(ticks))
        m_peer.send(frame);
}

StandInMeadow StandInWorld::meadow() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_meadow;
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
        if (m_log && m_options.logMessages)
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
        std::vector<std::string> frames{frameOf(answer)};
        // The role's record, tasks and goods come with the role.
        if (known) {
            frames.push_back(taskListOf(*account));
            for (std::string& frame : carriedGoods(account->bag))
                frames.push_back(std::move(frame));
            frames.push_back(guideProgressFrame(*account));
            frames.push_back(ownRecordFrame(*account));
        }
        return frames;
    });

    // A use is only recorded: the stand-in world changes no goods.
    m_peer.respond(Packets::CGItemUse::PACKET_ID, [this](int, const std::string& body) {
        Packets::CGItemUse use;
        if (decode(body, use)) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_itemUses.emplace_back(use.m_nGoodsID, use.m_nCell);
        }
        return std::vector<std::string>{};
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

    // The scene is loaded: the meadow fills the view.
    m_peer.respond(Packets::CGloadSceneSuccess::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A role carried inside the meadow keeps its map and its numbers: only the figures come again.
        if (auto carried = m_carried.find(connection); carried != m_carried.end()) {
            const auto [x, y] = carried->second;
            m_carried.erase(carried);
            return m_meadow.carried(x, y);
        }
        // The mail list comes first (nothing answers the mail requests).
        Packets::GCEmailList mails = sampleMails();
        std::vector<std::string> frames{frameOf(mails)};
        Account* account = accountOn(connection);
        if (!account || account->roleId == 0)
            return frames;
        StandInMeadow::Role role;
        role.id = account->roleId;
        role.name = account->roleName;
        role.job = account->job;
        role.x = m_options.x;
        role.y = m_options.y;
        frames.push_back(ownRecordFrame(*account));
        // The blessing and the supplies, once the client knows its own role's id.
        appendBuffFrames(frames, account->roleId);
        frames.push_back(carriedMountsFrame());
        // The skill book: the own job's basic attack (51011, 51021, ... for
        // jobs 1 to 4), which the HUD's attack button uses.
        Packets::GCInitSkill book;
        Packets::CSkillList::CSkill basic;
        basic.m_nSkillID = 51000 + 10 * account->job + 1;
        basic.m_uForm = Packets::CSkillList::CSkill::FULL_FORM;
        basic.m_nLevel = account->skillLevel;
        basic.m_nRequiredLevel = skillLevelNeeds(account->skillLevel);
        basic.m_uFlag = '0';
        book.m_skills.m_list.push_back(basic);
        frames.push_back(frameOf(book));
        for (std::string& frame : activityEntryFrames())
            frames.push_back(std::move(frame));
        for (std::string& frame : m_meadow.enter(role))
            frames.push_back(std::move(frame));
        frames.push_back(blessTreeBadgeFrame(*account));
        frames.push_back(cheeringSwitchFrame());
        // The task's progress comes again once the map is loaded: the client
        // then walks the player to the task's next target.
        if (account->taskAccepted)
            frames.push_back(taskProgressOf(*account));
        return frames;
    });

    m_peer.respond(Packets::CGWalk::PACKET_ID, [this](int, const std::string& body) {
        Packets::CGWalk walk;
        if (decode(body, walk)) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_meadow.walked(walk.m_path.m_nStartX, walk.m_path.m_nStartY, walk.m_path.m_steps);
        }
        return std::vector<std::string>{};
    });

    m_peer.respond(Packets::CGPlayerAttack::PACKET_ID, [this](int, const std::string& body) {
        Packets::CGPlayerAttack attack;
        if (!decode(body, attack))
            return std::vector<std::string>{};
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_meadow.attack(attack.m_nSkillID, attack.m_nTargetKind, attack.m_nTargetID);
    });

    // The stand-in world fights nothing by itself: it answers every automatic-fight switch with off, which
    // clears the own player's automatic flag (a request alone changes nothing on the client).
    m_peer.respond(Packets::CGAutoState::PACKET_ID, [](int, const std::string&) {
        Packets::GCAutoState answer;
        answer.m_nState = 0;
        return std::vector<std::string>{frameOf(answer)};
    });

    // The basic attack's level-up, while the role's level meets its need; the answer carries the next need.
    m_peer.respond(
        Packets::CGUISkillLogicUpLevel::PACKET_ID, [this](int connection, const std::string& body) {
            Packets::CGUISkillLogicUpLevel request;
            std::lock_guard<std::mutex> lock(m_mutex);
            Account* account = accountOn(connection);
            if (!account || !decode(body, request) || request.m_nSkillID != 51000 + 10 * account->job + 1 ||
                m_meadow.level() < skillLevelNeeds(account->skillLevel))
                return std::vector<std::string>{};
            ++account->skillLevel;
            Packets::GCUISkillLogicUpLevel answer;
            answer.m_nSkillID = request.m_nSkillID;
            answer.m_nLevel = account->skillLevel;
            answer.m_nRequiredLevel = skillLevelNeeds(account->skillLevel);
            answer.m_nFullFormFlag = 1;
            return std::vector<std::string>{frameOf(answer)};
        });

    // The stand-in world has no opening battle.
    m_peer.respond(Packets::CGAnalogyAnimation::PACKET_ID, [](int, const std::string&) {
        Packets::GCAnalogyAnimation answer;
        answer.m_nPlay = 0;
        return std::vector<std::string>{frameOf(answer)};
    });

    installTasks();
    installItems();
    installChat();
    installGuild();
    installGuildBeast();
    installSocial();
    installTeam();
    installCouple();
    installGuide();
    installMall();
    installRecharge();
    installSign();
    installRank();
    installBanner();
    installBlessTree();
    installLuckWheel();
    installDivine();
    installRewards();
    installActivities();
    installLevelRace();
    installOpenServer();
    installCorvane();
    installArena();
    installGarden();
    installGardenSide();
    installTeamServerDuel();
    installFactionWar();
    installShops();
    installItemUnite();
    installGiftPacks();
    installRiseOrder();
    installGameplay();
    installSit();
    installHorse();
    installOtherView();
}

std::string StandInWorld::taskListOf(const Account& account) {
    // Large for a serving thread's stack.
    const auto list = std::make_unique<Packets::GCTaskList>();
    if (account.taskAccepted) {
        list->m_acceptList.m_nCount = 1;
        list->m_acceptList.m_accept[0].m_nTaskID = kTaskID;
        list->m_acceptList.m_accept[0].m_nValue = 0;
        list->m_acceptList.m_accept[0].m_strTarget[0] =
            std::to_string(kTaskMonster) + "#" + std::to_string(account.taskKills);
    }
    if (account.taskDone) {
        list->m_completeList.m_nCount = 1;
        list->m_completeList.m_complete[0].m_nTaskID = kTaskID;
        list->m_completeList.m_complete[0].m_nCount = 1;
    }
    return frameOf(*list);
}

std::string StandInWorld::taskProgressOf(const Account& account) {
    Packets::GCTaskTrack progress;
    progress.m_nTaskID = kTaskID;
    progress.m_nKind = 1;
    progress.m_strTarget = std::to_string(kTaskMonster) + "#" + std::to_string(account.taskKills);
    return frameOf(progress);
}

void StandInWorld::installTasks() {
    // A kill of the task's monster counts, up to the task's need: once for each of the task's monsters the
    // role killed in the meadow (the report names the killed one), never for a kill the world did not see.
    m_peer.respond(Packets::CGTaskTrack::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGTaskTrack report;
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        if (!account || !decode(body, report) || report.m_nTaskID != kTaskID || report.m_nKind != 1 ||
            !account->taskAccepted || !m_meadow.countKill(report.m_nValue, kTaskMonster))
            return std::vector<std::string>{};
        account->taskKills = std::min(account->taskKills + 1, kTaskKills);
        return std::vector<std::string>{taskProgressOf(*account)};
    });

    // A task's Go carries the role to the task's target when that lies in the meadow it stands in: the task
    // answer, then the scene entry at the target's cell, which the client takes as a new place on the map
    // it has (its load report follows, and the figures come into view again).
    m_peer.respond(Packets::CGTaskTeleport::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGTaskTeleport request;
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        if (!account || !decode(body, request) || request.m_nTaskID != kTaskID || !account->taskAccepted ||
            request.m_nSceneID != m_options.sceneId || !m_meadow.entered())
            return std::vector<std::string>{};
        m_carried[connection] = {request.m_nX, request.m_nY};
        Packets::GCTaskTeleport answer;
        answer.m_nTaskID = request.m_nTaskID;
        Packets::GCEntrySceneStatus entry;
        entry.m_nStatus = 1;
        entry.m_nSceneID = m_options.sceneId;
        entry.m_nX = request.m_nX;
        entry.m_nY = request.m_nY;
        return std::vector<std::string>{frameOf(answer), frameOf(entry)};
    });

    m_peer.respond(Packets::CGTaskAccept::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGTaskAccept request;
        Packets::GCTaskAccept answer;
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        const bool accepted = account && decode(body, request) && request.m_nTaskID == kTaskID &&
                              !account->taskAccepted && !account->taskDone;
        answer.m_nResult = accepted ? 1 : 0;
        answer.m_nTaskID = request.m_nTaskID;
        answer.m_text.textID = 1;
        if (accepted) {
            account->taskAccepted = true;
            account->taskKills = 0;
        }
        return std::vector<std::string>{frameOf(answer)};
    });

    m_peer.respond(Packets::CGTaskSubmit::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGTaskSubmit request;
        Packets::GCTaskSubmit answer;
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        const bool done = account && decode(body, request) && request.m_nTaskID == kTaskID &&
                          account->taskAccepted && account->taskKills >= kTaskKills;
        answer.m_nResult = done ? 1 : 0;
        answer.m_nTaskID = request.m_nTaskID;
        answer.m_text.textID = 1;
        if (done) {
            account->taskAccepted = false;
            account->taskDone = true;
        }
        return std::vector<std::string>{frameOf(answer)};
    });
}

} // namespace standin
