// The stand-in world's guild: every role leads one small guild, whose
// profile and single member page it answers, so that the HUD's guild button
// opens the guild window on it and its member list. Two more guilds are
// recommended and listed, on one page with the role's own. As master the
// role may expel its two members and change their posts and titles; the
// pages then show what it changed. Players outside any guild are found by
// name, five a page; one invited answers by asking to join, and the
// guild's pending applications follow until the role answers them. The
// contribution list tells what each member gave.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Packets/Faction/CGFactionApplyValidate.h"
#include "Packets/Faction/CGFactionChangePost.h"
#include "Packets/Faction/CGFactionChangeTitle.h"
#include "Packets/Faction/CGFactionContributionList.h"
#include "Packets/Faction/CGFactionInvite.h"
#include "Packets/Faction/CGFactionKick.h"
#include "Packets/Faction/CGFactionList.h"
#include "Packets/Faction/CGFactionOther.h"
#include "Packets/Faction/CGFactionRecommend.h"
#include "Packets/Faction/CGFactionSearchPlayer.h"
#include "Packets/Faction/CGFactionSelf.h"
#include "Packets/Faction/GCFactionApplyJoin.h"
#include "Packets/Faction/GCFactionApplyJoinList.h"
#include "Packets/Faction/GCFactionChangePost.h"
#include "Packets/Faction/GCFactionChangeTitle.h"
#include "Packets/Faction/GCFactionContributionList.h"
#include "Packets/Faction/GCFactionKick.h"
#include "Packets/Faction/GCFactionList.h"
#include "Packets/Faction/GCFactionOther.h"
#include "Packets/Faction/GCFactionRecommend.h"
#include "Packets/Faction/GCFactionSearchPlayer.h"
#include "Packets/Faction/GCFactionSelf.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// Writes a guild message's fields, its member lists in the forms the
// messages carry them: the profile's core members in their short form.
struct GuildWriter {
    SocketOutputStream& out;
    // The fold puts the fields one after another, left to right, so the order in which a message's
    // Fields names them is their order in the frame.
    template <class... T> void operator()(T&... fields) { (put(fields), ...); }
    // The field's exact type picks the form at compile time. List entries get this same writer
    // through their own Fields, which comes back to operator(), so fields inside an entry take the
    // same path as those of the message. A list type not named here falls to the last branch and
    // then needs a stream operator of its own.
    template <class T> void put(T& field) {
        if constexpr (std::is_same_v<T, FactionCorePlayerList>) {
            // The count goes out as the message holds it, not as the vector's size. Whoever fills
            // m_vecList must therefore set m_nCount to match before the frame is built, or the
            // reader would expect more or fewer entries than follow.
            out << field.m_nCount;
            for (FactionCorePlayer& player : field.m_vecList)
                FactionCorePlayer_GCFactionOther::Fields(player, *this);
        } else if constexpr (std::is_same_v<T, FactionPlayerList> || std::is_same_v<T, FactionProfileList> ||
                             std::is_same_v<T, FactionRecommendList> ||
                             std::is_same_v<T, FactionSearchPlayerList> ||
                             std::is_same_v<T, FactionPlayerContributionList>) {
            out << field.m_nCount;
            for (auto& entry : field.m_vecList)
                entry.Fields(*this);
        } else if constexpr (std::is_same_v<T, FactionApplyJoinPlayerList>) {
            out << field.m_nCount;
            // These entries sit in m_arrList instead of a vector, so the loop is bounded by
            // readCount().
            for (int i = 0; i < field.readCount(); ++i)
                field.m_arrList[i].Fields(*this);
        } else {
            out << field;
        }
    }
};

// The message is taken by non-const reference because GuildWriter binds its fields that way. The
// writer exists just for the callback, on the stream frameOf hands in, and the packet id comes
// from the message's type.
template <class Message> std::string guildFrame(Message& message) {
    return frameOf(Message::PACKET_ID, [&](SocketOutputStream& out) {
        GuildWriter writer{out};
        message.Fields(writer);
    });
}

// The guild's two other members, after the role itself.
struct Member {
    int id;
    const char* name;
    int job;
    int level;
    // The post at the start; an entry in the role's changes takes precedence in memberOf. Post 1
    // is the master's, so neither member has it.
    int post;
    bool onLine;
    // Sent with the member itself and again in the contribution list, where the gifts beside it
    // come from kMemberDonations.
    int contribution;
};
// Position matters twice: the first entry is the one shown in the guild's profile, and the index
// of an entry also finds its donation.
const Member kMembers[] = {{9001, "Bramble", 2, 12, 3, false, 340}, {9002, "Wren", 3, 8, 0, true, 75}};

// What the role and each member gave the guild: copper, donation items, the prosperity it added and
// gathering tokens.
struct Donation {
    int money;
    int items;
    int prosperity;
    int tokens;
};
constexpr Donation kOwnDonation = {5000, 3, 40, 1};
// Entry i belongs to kMembers[i]: Bramble gave 20000 copper and 10 items, Wren 1500 and 2. The
// assertion below compares the lengths, not the order, so a change of order must be made in both
// tables.
constexpr Donation kMemberDonations[] = {{20000, 10, 200, 2}, {1500, 2, 20, 0}};
static_assert(std::size(kMemberDonations) == std::size(kMembers), "a donation for each member");

// The other guilds of the world: id, name, level, guardian beast (standin-assets/gamedata.sql's
// t_faction_shen_shou; 0: none) and the level of its reward, war standing.
struct OtherGuild {
    int id;
    const char* name;
    int level;
    int beast;
    int beastRewardLevel;
    // Narrowed to uint8_t when sent, so it has to stay within 0 to 255. The role's own guild is
    // listed with 255, as Saltmarsh is.
    int standing;
};
const OtherGuild kOtherGuilds[] = {{8101, "Thornwatch", 3, 2, 2, 1}, {8102, "Saltmarsh", 2, 0, 0, 255}};

// The players in no guild, found by the name search: id, name, job, level.
struct Wanderer {
    int id;
    const char* name;
    int job;
    int level;
};
// Six of these names hold "Ro", one more than a page takes, so a search for it has a second page.
const Wanderer kWanderers[] = {{9101, "Rowan", 1, 14}, {9102, "Rosa", 2, 9},    {9103, "Rook", 3, 21},
                               {9104, "Rory", 1, 6},   {9105, "Roslyn", 2, 17}, {9106, "Ronan", 3, 11},
                               {9107, "Tamsin", 1, 30}};
constexpr std::size_t kSearchPageSize = 5;

// Returns null for an id not in the table. The invite handler relies on this to keep unknown ids
// out of the pending applications, whose entries it later looks up again without a check.
const Wanderer* wandererOf(int id) {
    for (const Wanderer& w : kWanderers)
        if (w.id == id)
            return &w;
    return nullptr;
}

// A wanderer as an application to join, in the tip's message or a list entry.
template <class Applicant> void applicantOf(const Wanderer& w, Applicant& applicant) {
    applicant.m_nPlayerID = w.id;
    applicant.m_strPlayerName = w.name;
    applicant.m_nPlayerLv = static_cast<int16_t>(w.level);
    applicant.m_nJob = static_cast<uint8_t>(w.job);
    applicant.m_nHeadID = static_cast<uint8_t>(w.job);
    // Grows with the level: Rowan at level 14 gets 1400.
    applicant.m_nShentong = 100 * w.level;
}

// The member as the role's changes left it.
template <class Player> Player memberOf(const Member& m, const StandInWorld::GuildChanges& changes) {
    // Serves both the profile's core members and the member pages, so the two player types must
    // share the field names used here. Which of the fields reach the client is decided later, when
    // the list is written.
    Player player;
    player.m_nPlayerID = m.id;
    player.m_strPlayerName = m.name;
    player.m_nJob = static_cast<uint8_t>(m.job);
    player.m_nPlayerLv = static_cast<int16_t>(m.level);
    const auto post = changes.posts.find(m.id);
    // A changed post wins over the table's. Bramble goes out with post 3 until the role gives,
    // say, post 2; from then on each page built here carries 2.
    player.m_nPost = static_cast<uint8_t>(post != changes.posts.end() ? post->second : m.post);
    const auto title = changes.titles.find(m.id);
    // The table has no titles, so without a change the title stays as a new Player has it.
    if (title != changes.titles.end())
        player.m_strTitle = title->second;
    player.m_nOnLine = m.onLine ? 1 : 0;
    player.m_nContribution = m.contribution;
    return player;
}

// One of the role's members still in the guild.
bool isMember(const StandInWorld::GuildChanges& changes, int id) {
    // False for an expelled member and for an id outside the table. The role has no row here
    // either, so the officer actions below do not reach the master through this check.
    for (const Member& m : kMembers)
        if (m.id == id)
            return changes.expelled.count(id) == 0;
    return false;
}

} // namespace

// Registers one handler per request. Each takes m_mutex before accountOn and holds it until its
// answer is built, because it reads or changes the account through the returned pointer. An empty
// vector means that nothing is sent back. What the role changes is kept in account->guild, and the
// pages are built anew from it and the tables on each request.
void StandInWorld::installGuild() {
    m_peer.respond(Packets::CGFactionOther::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGFactionOther request;
        std::lock_guard<std::mutex> lock(m_mutex);
        const Account* account = accountOn(connection);
        // Only the one guild is known; a profile of any other guild is not answered.
        if (!account || account->roleId == 0 || !decode(body, request) || request.m_nFactionID != kGuildID)
            return std::vector<std::string>{};
        Packets::GCFactionOther profile;
        FactionDB& db = profile.m_factionDB;
        db.m_nFactionID = kGuildID;
        db.m_strFactionName = kGuildName;
        db.m_nFactionLv = 1;
        db.m_strNotice = "Gather at the meadow at dusk.";
        db.m_dGameMoney = 52000;
        db.m_dProsperous = 340;
        db.m_nAttack = 12;
        db.m_nDefence = 9;
        db.m_nHP = 150;
        profile.m_strMasterName = account->roleName;
        profile.m_nPlayerCount = 3;
        profile.m_nJuyuanLingNum = 2;
        FactionCorePlayer master;
        master.m_nPlayerID = account->roleId;
        master.m_strPlayerName = account->roleName;
        master.m_nJob = static_cast<uint8_t>(account->job);
        master.m_nPlayerLv = 1;
        master.m_nPost = 1;
        // The assignment starts the list with the master, so a member can only follow it.
        profile.m_corePlayerList.m_vecList = {master};
        // The profile shows just the first member beside the master, and drops it once expelled;
        // the other appears on the member page alone.
        if (isMember(account->guild, kMembers[0].id))
            profile.m_corePlayerList.m_vecList.push_back(
                memberOf<FactionCorePlayer>(kMembers[0], account->guild));
        // Taken after the last push, since the frame carries this number and not the vector's
        // size: 2 at first, 1 once the first member is expelled.
        profile.m_corePlayerList.m_nCount = static_cast<uint8_t>(profile.m_corePlayerList.m_vecList.size());
        return std::vector<std::string>{guildFrame(profile)};
    });

    // One page holds the whole guild: the role, then the two others.
    m_peer.respond(Packets::CGFactionSelf::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGFactionSelf request;
        std::lock_guard<std::mutex> lock(m_mutex);
        const Account* account = accountOn(connection);
        if (!account || account->roleId == 0 || !decode(body, request) || request.m_nPage != 1)
            return std::vector<std::string>{};
        Packets::GCFactionSelf page;
        page.m_nPage = 1;
        page.m_nPageCount = 1;
        FactionPlayer own;
        own.m_nPlayerID = account->roleId;
        own.m_strPlayerName = account->roleName;
        own.m_nJob = static_cast<uint8_t>(account->job);
        own.m_nPlayerLv = 1;
        own.m_nPost = 1;
        own.m_nOnLine = 1;
        page.m_list.m_vecList.push_back(own);
        // Expelled members are skipped, so the count below is 3 at first, 2 after one expulsion
        // and 1 after both.
        for (const Member& m : kMembers)
            if (isMember(account->guild, m.id))
                page.m_list.m_vecList.push_back(memberOf<FactionPlayer>(m, account->guild));
        page.m_list.m_nCount = static_cast<int32_t>(page.m_list.m_vecList.size());
        return std::vector<std::string>{guildFrame(page)};
    });

    // The contribution list: one page, the role and then its members, with what each gave.
    m_peer.respond(Packets::CGFactionContributionList::PACKET_ID, [this](int connection,
                                                                         const std::string& body) {
        Packets::CGFactionContributionList request;
        std::lock_guard<std::mutex> lock(m_mutex);
        const Account* account = accountOn(connection);
        if (!account || account->roleId == 0 || !decode(body, request) || request.m_nPage != 1)
            return std::vector<std::string>{};
        // Joins a player's identity with its donation. The contribution is a separate argument
        // because Donation has no such field: a member's comes from kMembers, the role's own is
        // given at the call. The job is not copied, which is why the role's entry below leaves it
        // unset.
        auto lineOf = [](const FactionPlayer& player, const Donation& given, int contribution) {
            FactionPlayerContribution line;
            line.m_nPlayerID = player.m_nPlayerID;
            line.m_strPlayerName = player.m_strPlayerName;
            line.m_nPlayerLv = player.m_nPlayerLv;
            line.m_nPost = player.m_nPost;
            line.m_nOnLine = player.m_nOnLine;
            line.m_nMoney = given.money;
            line.m_nItemNum = given.items;
            line.m_nContribution = contribution;
            line.m_nProsperous = given.prosperity;
            line.m_nJuyuanLingNum = static_cast<int16_t>(given.tokens);
            return line;
        };
        Packets::GCFactionContributionList page;
        page.m_nPage = 1;
        page.m_nPageCount = 1;
        FactionPlayer own;
        own.m_nPlayerID = account->roleId;
        own.m_strPlayerName = account->roleName;
        own.m_nPlayerLv = 1;
        own.m_nPost = 1;
        own.m_nOnLine = 1;
        page.m_list.m_vecList.push_back(lineOf(own, kOwnDonation, 120));
        // An index is used instead of a range loop because the same i must pick the member and its
        // donation. If the first member is expelled, Wren still gets the second donation, as the
        // skipped entry keeps its index.
        for (std::size_t i = 0; i < std::size(kMembers); ++i)
            if (isMember(account->guild, kMembers[i].id))
                page.m_list.m_vecList.push_back(lineOf(memberOf<FactionPlayer>(kMembers[i], account->guild),
                                                       kMemberDonations[i], kMembers[i].contribution));
        page.m_list.m_nCount = static_cast<int32_t>(page.m_list.m_vecList.size());
        return std::vector<std::string>{guildFrame(page)};
    });

    // The officer actions on the two members; any other id is refused.
    m_peer.respond(Packets::CGFactionKick::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGFactionKick request;
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        if (!account || account->roleId == 0 || !decode(body, request))
            return std::vector<std::string>{};
        Packets::GCFactionKick answer;
        // Expelling the same member twice succeeds once: the second time isMember is already
        // false. The answer goes out in both cases, and only its result tells them apart.
        if (isMember(account->guild, request.m_nPlayerID)) {
            account->guild.expelled.insert(request.m_nPlayerID);
            answer.m_nResult = 1;
        }
        return std::vector<std::string>{frameOf(answer)};
    });

    // A refused change of post gets no answer at all, unlike a refused expulsion or title. Of the
    // numbers up to 5 just 1 is turned down, so 0, the post Wren starts with, can be given as
    // well.
    m_peer.respond(Packets::CGFactionChangePost::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGFactionChangePost request;
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        // The master's own post stays: the guild keeps its one master.
        if (!account || account->roleId == 0 || !decode(body, request) ||
            !isMember(account->guild, request.m_nPlayerID) || request.m_nPost == 1 || request.m_nPost > 5)
            return std::vector<std::string>{};
        // Replaces an earlier change for the same member, so the last post given counts. The table
        // itself stays as it is, and another account's changes are not touched.
        account->guild.posts[request.m_nPlayerID] = request.m_nPost;
        Packets::GCFactionChangePost answer;
        answer.m_nPlayerID = request.m_nPlayerID;
        answer.m_nPost = request.m_nPost;
        return std::vector<std::string>{frameOf(answer)};
    });

    m_peer.respond(Packets::CGFactionChangeTitle::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGFactionChangeTitle request;
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        if (!account || account->roleId == 0 || !decode(body, request))
            return std::vector<std::string>{};
        Packets::GCFactionChangeTitle answer;
        if (isMember(account->guild, request.m_nPlayerID)) {
            // Stored as sent, with no check of its length or content; an empty title is kept too
            // and then replaces the default in memberOf.
            account->guild.titles[request.m_nPlayerID] = request.m_strTitle;
            answer.m_nResult = 1;
        } else {
            answer.m_strError = "No such member.";
        }
        return std::vector<std::string>{frameOf(answer)};
    });

    // The request's body is not read, so whatever it holds gets the same list. The role's own
    // guild is left out here, while the guild list further down includes it.
    m_peer.respond(Packets::CGFactionRecommend::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Account* account = accountOn(connection);
        if (!account || account->roleId == 0)
            return std::vector<std::string>{};
        Packets::GCFactionRecommend answer;
        for (const OtherGuild& g : kOtherGuilds) {
            FactionRecommendListItem item;
            item.m_nFactionID = g.id;
            item.m_strFactionName = g.name;
            item.m_nFactionLv = static_cast<uint8_t>(g.level);
            // Made up from the level: Thornwatch at level 3 shows 3000, Saltmarsh at level 2 shows
            // 2000.
            item.m_nPower = 1000 * g.level;
            item.m_nGuardianAnimalID = g.beast;
            item.m_nGuardianAnimalRewardLv = g.beastRewardLevel;
            item.m_nWarRanking = static_cast<uint8_t>(g.standing);
            answer.m_list.m_vecList.push_back(item);
        }
        answer.m_list.m_nCount = static_cast<uint8_t>(answer.m_list.m_vecList.size());
        return std::vector<std::string>{guildFrame(answer)};
    });

    // One page: the two other guilds, then the role's own.
    m_peer.respond(Packets::CGFactionList::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGFactionList request;
        std::lock_guard<std::mutex> lock(m_mutex);
        const Account* account = accountOn(connection);
        if (!account || account->roleId == 0 || !decode(body, request) || request.m_nPage != 1)
            return std::vector<std::string>{};
        Packets::GCFactionList page;
        page.m_nPage = 1;
        page.m_nPageCount = 1;
        // Shared by the other guilds and the role's own so that their rows are filled alike.
        // Money, prosperity and ranking follow the level: level 3 gives 30000, 300 and 3.
        auto profileOf = [](int id, const std::string& name, const std::string& master, int level, int beast,
                            int standing) {
            FactionProfile profile;
            profile.m_nFactionID = id;
            profile.m_strFactionName = name;
            profile.m_strMasterName = master;
            profile.m_nFactionLv = static_cast<uint8_t>(level);
            profile.m_nPlayerCount = 3;
            profile.m_nPlayerCountMax = 40;
            profile.m_dGameMoney = 10000.0 * level;
            profile.m_dProsperous = 100.0 * level;
            profile.m_nGuardianAnimalID = beast;
            profile.m_nWarRanking = static_cast<uint8_t>(standing);
            profile.m_nRanking = level;
            return profile;
        };
        for (const OtherGuild& g : kOtherGuilds)
            page.m_list.m_vecList.push_back(profileOf(g.id, g.name, "Elder", g.level, g.beast, g.standing));
        // The role is named as master here, where the other guilds have "Elder". The last three
        // arguments are level 1, no beast and standing 255.
        page.m_list.m_vecList.push_back(profileOf(kGuildID, kGuildName, account->roleName, 1, 0, 255));
        page.m_list.m_nCount = static_cast<int32_t>(page.m_list.m_vecList.size());
        return std::vector<std::string>{guildFrame(page)};
    });

    // The wanderers whose names hold the searched text, the asked page of them.
    m_peer.respond(
        Packets::CGFactionSearchPlayer::PACKET_ID, [this](int connection, const std::string& body) {
            Packets::CGFactionSearchPlayer request;
            std::lock_guard<std::mutex> lock(m_mutex);
            const Account* account = accountOn(connection);
            if (!account || account->roleId == 0 || !decode(body, request) || request.m_nPage < 1)
                return std::vector<std::string>{};
            Packets::GCFactionSearchPlayer answer;
            // The searched text and the page are sent back with the answer, also when no name
            // matches or the page lies past the last match; the list is then empty.
            answer.m_strPlayerName = request.m_strPlayerName;
            answer.m_nPage = request.m_nPage;
            // The number of matches to pass over: page 1 gives 0, page 2 gives 5. Pages below 1
            // are turned away above, because in this unsigned type page 0 would wrap round to a
            // huge number.
            const std::size_t first = (static_cast<std::size_t>(request.m_nPage) - 1) * kSearchPageSize;
            std::size_t found = 0;
            for (const Wanderer& w : kWanderers) {
                // The text may stand anywhere in the name, and case counts: "Ro" finds six names,
                // "ro" none. An empty text is found in each name, so it lists all seven.
                if (std::string(w.name).find(request.m_strPlayerName) == std::string::npos)
                    continue;
                // For "Ro" on page 2, first is 5: Rowan, Rosa, Rook, Rory and Roslyn are passed
                // over and Ronan alone is listed.
                if (found >= first && answer.m_list.m_vecList.size() < kSearchPageSize) {
                    FactionSearchPlayer player;
                    player.m_nPlayerID = w.id;
                    player.m_strPlayerName = w.name;
                    player.m_nJob = static_cast<uint8_t>(w.job);
                    player.m_nPlayerLv = static_cast<int16_t>(w.level);
                    answer.m_list.m_vecList.push_back(player);
                }
                // Counts matches, including those before the asked page, and not rows of the
                // table; first is measured in the same way.
                ++found;
            }
            answer.m_list.m_nCount = static_cast<uint8_t>(answer.m_list.m_vecList.size());
            return std::vector<std::string>{guildFrame(answer)};
        });

    // An invited wanderer answers by asking to join, which the HUD shows as a tip; the guild's
    // pending applications, this one among them, follow as the list to answer.
    m_peer.respond(Packets::CGFactionInvite::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGFactionInvite request;
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        if (!account || account->roleId == 0 || !decode(body, request))
            return std::vector<std::string>{};
        const Wanderer* invited = wandererOf(request.m_nPlayerID);
        if (!invited)
            return std::vector<std::string>{};
        std::vector<int>& pending = account->guild.applicants;
        // A player invited again is not listed twice, yet both messages below are sent again.
        if (std::find(pending.begin(), pending.end(), invited->id) == pending.end())
            pending.push_back(invited->id);
        Packets::GCFactionApplyJoin ask;
        applicantOf(*invited, ask);
        auto list = std::make_unique<Packets::GCFactionApplyJoinList>();
        // The count serves as the next free index and ends as the number of entries, so it has to
        // start at 0. With 9102 and 9106 pending, they land in places 0 and 1 and the count is 2.
        // Each id here was found by wandererOf before it was added, so the second lookup finds it
        // too.
        for (int id : pending)
            applicantOf(*wandererOf(id), list->m_list.m_arrList[list->m_list.m_nCount++]);
        // The tip goes first, then the list. The list needs guildFrame, whose writer knows its
        // array form.
        return std::vector<std::string>{frameOf(ask), guildFrame(*list)};
    });

    // An answered application, accepted or refused, is no longer pending.
    m_peer.respond(Packets::CGFactionApplyValidate::PACKET_ID, [this](int connection,
                                                                      const std::string& body) {
        Packets::CGFactionApplyValidate request;
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        if (account && account->roleId != 0 && decode(body, request)) {
            std::vector<int>& pending = account->guild.applicants;
            // An id that is not pending changes nothing. The order of the others is kept, and a
            // player invited again later goes to the end.
            pending.erase(std::remove(pending.begin(), pending.end(), request.m_nPlayerID), pending.end());
        }
        return std::vector<std::string>{};
    });
}

} // namespace standin
