#pragma once
// The stand-in world: a game server on 127.0.0.1 that speaks the login and
// scene-entry messages and keeps one main-line task per account, so that the client can be run from the logo
// to a map with nothing leaving the machine. It is the loopback game-server peer of the tests answering by
// message id; accounts live for the life of the object.
//
// Once a role has loaded the scene, the meadow (StandInMeadow) fills its view
// and answers its walks and attacks.
//
// It records every frame (the peer's `frames()`) and logs each message's name
// and size, never a field: the login carries the platform access id and the
// role login a sign.
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/GameServerPeer.h"
#include "tools/standin/StandInMeadow.h"

namespace standin {

class StandInWorld {
public:
    struct Options {
        // The map the scene request enters, and the cell the own player stands on
        // (the middle of the stand-in meadow, counted from its top row).
        int sceneId = 20218;
        int x = 32;
        int y = 20;
        // Seeds every choice of the meadow: the same seed, the same frames.
        uint32_t seed = 75;
        // Answers go out at the next tick rather than at once, so a client stepped in frames reads them in
        // the same frame however quickly the world made them (the launcher ticks once a frame).
        bool answersOnTicks = false;
        // A line for each message received (its name and size); off, the log tells only what happens in
        // the world.
        bool logMessages = true;
    };

    using LogSink = std::function<void(const std::string& line)>;
    explicit StandInWorld(Options options, LogSink log = nullptr);
    StandInWorld();

    testsupport::GameServerPeer& peer() { return m_peer; }
    std::string address() const { return m_peer.address(); }

    // The role of an account, 0 while it has none.
    int roleOf(const std::string& account) const;

    // The goods a role carries in (rows of the stand-in database).
    static constexpr int kHerb = 1001;
    static constexpr int kPotion = 2001;
    static constexpr int kSword = 3001;
    // The reward packs' keys and the achievement gift's states.
    static constexpr int kGiftPackKey1 = 7001;
    static constexpr int kGiftPackKey2 = 1;
    static constexpr int kAchieveGiftId = 9001;
    static constexpr int kGiftDrawn = 2;
    static constexpr int kGiftReceived = 3;
    static constexpr int kRobe = 3002;
    // The quality a bag cell of the goods shows: the sword's is finer.
    static int qualityOf(int goodsId) { return goodsId == kSword ? 2 : 1; }
    // The role level the basic attack's next level needs: the first at once, then five levels a step.
    static int skillLevelNeeds(int skillLevel) { return skillLevel <= 1 ? 1 : 5 * (skillLevel - 1); }
    // The first bag cell; a role enters with three bag pages of 20 cells.
    static constexpr int kFirstBagCell = 100;
    static constexpr int kBagCells = 60;
    // The item uses received, goods id and cell, oldest first.
    std::vector<std::pair<int, int>> itemUses() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_itemUses;
    }

    // The name of a message id: the message registry's, else that of a message the client only sends, else
    // the id.
    static std::string messageName(int id);

    // The stand-in task: accepted with every new role, handed in at the
    // meadow's gatherer once its slimes are driven off (the rows of the
    // stand-in configuration database).
    static constexpr int kTaskID = 70001;
    static constexpr int kTaskMonster = 72001;
    static constexpr int kTaskKills = 3;
    // The one guild of the world, which every role leads.
    static constexpr int kGuildID = 3001;
    static constexpr const char* kGuildName = "Meadow Hall";
    // A new role's guide progress: step 0 (the first-login guide), ten items, no finished task.
    static constexpr const char* kNewRoleGuide = "0,0,0,0,0,0,0,0,0,0";
    // The guide tasks every role of the world has behind it, listed after the progress the world keeps for
    // it: the mount (900), the guild (904), the forge (140), the daily gameplay (131), the rise order (950)
    // and the demon pot (120). They open what the HUD shows (the Mount, Guild and Forge quick buttons, the
    // Play and Rise icons, the demon-pot badge) and the mount to ride.
    static constexpr const char* kFinishedGuideTasks = "900,904,140,131,950,120";
    // World time goes on by `ticks` of 1/60 s: what the client sent so far is
    // answered, then what falls due in the meadow is sent on the current
    // connection. Nothing in the meadow moves otherwise.
    void advance(int ticks);
    // How long a tick waits for what the client sent to be read and answered: long, as a frame of the client
    // waits for the tick longer still, and a busy machine must not put an answer a frame late.
    static constexpr int kSettleMs = 8000;
    // A copy of the meadow as it stands.
    StandInMeadow meadow() const;

    // What a role's officer actions changed of its guild's other members,
    // by member id: posts, titles, and the members expelled.
    struct GuildChanges {
        std::map<int, int> posts;
        std::map<int, std::string> titles;
        std::set<int> expelled;
        // The applications to join not answered yet, in the order they came.
        std::vector<int> applicants;
    };

private:
    // The guild's guardian beast: its id, worships done, free ones left, gone home.
    struct GuildBeast {
        int id = 1;
        int done = 0;
        int freeLeft = 2;
        int home = 0;
    };
    struct Account {
        int userId = 0;
        int roleId = 0;
        std::string roleName;
        int job = 1;
        // The stand-in task: whether it is accepted, and the kills reported.
        bool taskAccepted = true;
        bool taskDone = false;
        int taskKills = 0;
        // The guide progress the server keeps for the role: a new role's first
        // login (step 0, nothing finished) until the client saves its own.
        std::string guideProgress = kNewRoleGuide;
        GuildChanges guild;
        // The monthly card: days left (0 without a card) and today's claim.
        int cardDays = 0;
        bool cardClaimed = false;
        // The team duel's challenges left and challenges bought.
        int duelChallenges = 2;
        int duelPurchases = 0;
        // The blessing tree: shakes so far, drops newest first, and the store's goods by cell.
        int treeShakes = 0;
        // The lucky wheel's spins and the cell whose prize waits (14: none).
        int wheelSpins = 0;
        int wheelPending = 14;
        // Divinations left today and the good lots of the result waiting (-1: none).
        int divinesLeft = 3;
        int divineGoodLots = -1;
        std::vector<std::pair<int, int>> treeDrops;
        std::map<int, int> treeStore;
        // The limited-time reward slots the role has claimed.
        std::set<int> claimedActivitySlots;
        // The seven-day reward's days the role has claimed.
        std::set<int> claimedSevenDays;
        GuildBeast beast;
        // The arena's prestige, spent in the prestige shop.
        int prestige = 1200;
        // The secret realm's opening time, 0 to 2.
        int realmTime = 1;
        // The reward packs: announced once; the achievement gift's state
        // (0 offered, 2 drawn, 3 received) and whether the novice pack opened.
        bool giftPacksSent = false;
        int achieveGiftState = 0;
        bool giftPackOpened = false;
        // The sign-in month: the days signed and the cumulative rewards claimed, by their days required.
        std::set<int> signedDays = {1, 2, 3, 4, 5};
        std::set<int> claimedSignTotals;
        // The guild cheering: the role's own cheers and its guild's.
        int cheers = 6;
        int guildCheers = 41;
        // The rise order's goals whose award the role has taken, by row id.
        std::set<int> riseOrderTaken;
        // The level of the own job's basic attack.
        int skillLevel = 1;
        // The bag's goods by cell: goods id and count. A role enters with the carried ones and keeps what it
        // buys.
        std::map<int, std::pair<int, int>> bag = {
            {kFirstBagCell, {kPotion, 5}}, {kFirstBagCell + 1, {kSword, 1}}, {kFirstBagCell + 2, {kHerb, 3}}};
    };
    void install();
    // The answers to the task requests and the task frames the world sends.
    void installTasks();
    // The answers about the goods a role carries and a walker wears (StandInItems.cpp).
    void installItems();
    // Whether the role id is one of the meadow's walkers.
    bool walks(int roleId) const;
    // Each chat line a role sends comes back on its channel's line message.
    void installChat();
    // The profile and member page of the guild every role leads, and the
    // expulsions, posts and titles its master gives (StandInGuild.cpp).
    void installGuild();
    // The guardian beast's worship, homing and summon, and the secret realm's
    // opening time (StandInGuildBeast.cpp).
    void installGuildBeast();
    // Each contact-list request is answered with a small list (StandInSocial.cpp).
    void installSocial();
    // Every mall tab's goods list (StandInMall.cpp).
    void installMall();
    // The recharge switches, the price list and the monthly card (StandInRecharge.cpp).
    void installRecharge();
    static std::string monthCardFrame(const Account& account);
    // The sign-in calendar of a month (StandInSign.cpp).
    void installSign();
    // The one-value ranking boards (StandInRank.cpp).
    void installRank();
    // The guild banner page and the cheering page; the cheering switch of the scene entry.
    void installBanner();
    static std::string cheeringSwitchFrame();
    // The share, invite and achievement lists (StandInRewards.cpp).
    void installRewards();
    // The activity entries sent at scene entry and the limited-time activities' answers.
    void installActivities();
    static std::vector<std::string> activityEntryFrames();
    // The level race, the update gift's claim and the update bulletin (StandInLevelRace.cpp).
    void installLevelRace();
    // The open-server activity and notice (StandInOpenServer.cpp).
    void installOpenServer();
    // The membership gift packages and their claims (StandInCorvane.cpp).
    void installCorvane();
    // The home garden and the seed market (StandInGarden.cpp).
    void installGarden();
    // The friends list and visits, the furnace and the pharmacist (StandInGardenSide.cpp).
    void installGardenSide();
    // The team panel and a one-member team on creation (StandInTeam.cpp).
    void installTeam();
    // The couple window's data, with an online partner (StandInCouple.cpp).
    void installCouple();
    // The arena state, its top ten and the prestige shop's lists (StandInArena.cpp).
    void installArena();
    // The team duel's state and its purchases (StandInTeamDuel.cpp).
    void installTeamServerDuel();
    // The VIP gift mall's information and pages, the couples jade shop and the NPC shops' sales
    // (StandInShops.cpp).
    void installShops();
    // Item unite requests answered as successes (StandInItemUnite.cpp).
    void installItemUnite();
    // The city war: the role's guild as city master, the daily award, the
    // draw after applying and the war's end after entering (StandInFactionWar.cpp).
    void installFactionWar();
    // The blessing tree's answers, its store and sort (StandInBlessTree.cpp).
    void installBlessTree();
    static std::string blessTreeBadgeFrame(const Account& account);
    // The lucky wheel and the wealth-of-heaven count (StandInLuckWheel.cpp).
    void installLuckWheel();
    // Divination: the state, the draws and the collect (StandInDivine.cpp).
    void installDivine();
    // The novice upgrade pack and the achievement gift (StandInGiftPacks.cpp):
    // announced on the first achievement claim, then the draw, receipt and opening.
    void installGiftPacks();
    // The rise order's chapter goals and their awards (StandInRiseOrder.cpp).
    void installRiseOrder();
    // The daily gameplay window's three lists (StandInGameplay.cpp).
    void installGameplay();
    // Meditation alone on a training request (StandInSit.cpp).
    void installSit();
    // The two carried mounts and their details (StandInHorse.cpp).
    void installHorse();
    static std::string carriedMountsFrame();
    // The sheet of a meadow walker for the view of another player (StandInOtherView.cpp).
    void installOtherView();
    static std::string taskListOf(const Account& account);
    static std::string taskProgressOf(const Account& account);
    // The role's sign-in month as it stands (StandInSign.cpp).
    static std::string signListFrame(const Account& account);
    // The role's guild cheering page (StandInBanner.cpp).
    static std::string cheeringPageFrame(const Account& account);
    // The guide progress sent after each role login, the finished guide tasks listed after it
    // (StandInGuide.cpp).
    static std::string guideProgressFrame(const Account& account);
    // Keeps the progress the client saves (StandInGuide.cpp).
    void installGuide();
    // The buffs every role enters with (StandInBuff.cpp).
    static void appendBuffFrames(std::vector<std::string>& frames, int roleId);
    // The account the connection logged in with; null before its login.
    Account* accountOn(int connection);

    Options m_options;
    LogSink m_log;
    mutable std::mutex m_mutex;
    std::map<std::string, Account> m_accounts;
    std::map<int, std::string> m_loggedIn; // connection -> account
    std::set<int> m_sceneAsked;            // connections whose scene request was answered
    // Connections whose role a task's Go carried inside the meadow, with the cell: their next load report
    // only brings the figures into view again.
    std::map<int, std::pair<int, int>> m_carried;
    StandInMeadow m_meadow;
    std::vector<std::pair<int, int>> m_itemUses;
    int m_nNextUser = 1000;
    int m_nNextRole = 5000;
    // Last: its serving thread, which runs the answers, stops first.
    testsupport::GameServerPeer m_peer;
};

} // namespace standin
