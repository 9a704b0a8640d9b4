#pragma once
// What lives in the stand-in meadow once a role has entered it: two other
// players walking their rounds, five monsters of three kinds wandering near
// their homes, the own player's numbers and one chat line. It answers the own
// player's attacks on monsters (damage, the monster's HP, its death, the kill
// for the quests, a drop and experience), and a monster near the own player
// hits back now and then. Every change of the own player's numbers is sent as
// it happens. A killed monster lies a while, then leaves the view, and a new
// one (under a new id) takes its place later: a dead monster never acts again.
//
// Time goes on only through `advance`, in ticks of 1/60 s, and every choice
// comes from a seeded generator: the same seed and the same calls give the
// same frames in the same order. It knows nothing of sockets; its answers are
// whole frames for the caller to send.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace standin {

class StandInMeadow {
public:
    using Frames = std::vector<std::string>;
    using LogSink = std::function<void(const std::string& line)>;

    // The own role as the world knows it.
    struct Role {
        int id = 0;
        std::string name;
        int job = 1;
        int x = 0;
        int y = 0;
    };

    struct Monster {
        int id = 0;
        int model = 0;
        int level = 1;
        int x = 0;
        int y = 0;
        int homeX = 0;
        int homeY = 0;
        int hp = 0;
        int maxHp = 0;
        bool alive = true;
        // Its body still lies in the view (a dead monster until it is taken away).
        bool inView = true;
        // The tick of its next wander; after a death, of its body's leaving, then of its successor's coming.
        long next = 0;
    };

    struct Walker {
        int id = 0;
        std::string name;
        int job = 1;
        int x = 0;
        int y = 0;
        // Its round, as step codes; it walks one leg of it at a time.
        std::vector<std::vector<uint8_t>> legs;
        std::size_t leg = 0;
        long next = 0;
    };

    // The level every walker shows to the other players' views and lists.
    static constexpr int16_t kWalkerLevel = 5;
    // One piece every walker wears: its equip point and its goods.
    struct Worn {
        int point;
        int goodsId;
    };
    // A piece on each of the fourteen points the other player's view shows.
    static const std::vector<Worn>& walkerGear();
    // Ticks between the own player's hits taken from a monster next to it.
    static constexpr int kStrikeInterval = 150;
    // How near (in cells, either way) a monster must stand to hit back.
    static constexpr int kStrikeReach = 4;
    // Experience a kill brings.
    static constexpr int kKillExperience = 35;
    // The goods a killed monster drops.
    static constexpr int kDropGoods = 1001;
    // Ticks a killed monster's body lies before it leaves the view.
    static constexpr int kCorpseTicks = 120;
    // Ticks from a death before a new monster stands at the dead one's home.
    static constexpr int kRespawnTicks = 900;
    // The first id of the monsters that take the place of killed ones.
    static constexpr int kFirstRespawnId = 2101;
    // The own player's numbers at its entry.
    static constexpr int kEntryHp = 180;
    static constexpr int kMaxHp = 200;
    static constexpr int kEntryMp = 80;
    static constexpr int kMaxMp = 100;
    static constexpr int kEntryExperience = 40;
    static constexpr int kEntryCopper = 120;
    // Experience a level needs: this many points for each level the player has.
    static constexpr int kExperiencePerLevel = 100;

    explicit StandInMeadow(uint32_t seed, LogSink log = nullptr);

    // The own role entered the map: the frames that fill the view.
    Frames enter(const Role& role);
    // The own player announced a walk from a cell: it now stands at the end.
    void walked(int startX, int startY, const std::vector<uint8_t>& steps);
    // The own player was carried to a cell of the meadow it stands in; the client, placed there anew, has
    // let go of every figure: the frames that bring the players and the living monsters into view again.
    Frames carried(int x, int y);
    // The own player attacks a target (kind 2 a monster) with a skill.
    Frames attack(int skillId, int targetKind, int targetId);
    // World time goes on by `ticks`: the walks, wanders and hits that fall due.
    Frames advance(int ticks);
    // A kill the own player reports for its quest: true, once, for a monster of that model it killed.
    bool countKill(int monsterId, int model);
    // The own player pays copper: the change of its copper, or nothing, and nothing paid, when it has too
    // little.
    Frames pay(int copper);

    bool entered() const { return m_bEntered; }
    long now() const { return m_nNow; }
    const std::vector<Monster>& monsters() const { return m_monsters; }
    const std::vector<Walker>& walkers() const { return m_walkers; }
    const Role& role() const { return m_role; }
    int hp() const { return m_nHp; }
    int mp() const { return m_nMp; }
    int experience() const { return m_nExperience; }
    int level() const { return m_nLevel; }
    int copper() const { return m_nCopper; }
    int nextExperience() const { return m_nLevel * kExperiencePerLevel; }

    // The cell offset of a step code (server rows, growing downward).
    static void stepOffset(uint8_t code, int& dx, int& dy);

private:
    std::string attributes();
    // A single change of the own player's numbers (an attribute code and its value).
    std::string ownChange(uint8_t code, double value);
    std::string monsterIntoView(const Monster& monster);
    std::string walkerIntoView(const Walker& walker);
    void say(const std::string& line);
    void wander(Monster& monster, Frames& out);
    void strike(Frames& out);
    // A killed monster's body leaves, or a new monster takes the dead one's place.
    void afterDeath(Monster& monster, Frames& out);
    // The kill's experience, with the levels it makes.
    void gainExperience(int points, Frames& out);
    int roll(int low, int high);

    std::mt19937 m_random;
    LogSink m_log;
    bool m_bEntered = false;
    long m_nNow = 0;
    long m_nNextStrike = 0;
    Role m_role;
    int m_nHp = 0;
    int m_nMp = 0;
    int m_nExperience = 0;
    int m_nLevel = 1;
    int m_nCopper = kEntryCopper;
    int m_nNextMonsterId = kFirstRespawnId;
    // Monsters the own player killed whose kill its quest has not counted yet: id and model.
    std::vector<std::pair<int, int>> m_uncountedKills;
    std::vector<Monster> m_monsters;
    std::vector<Walker> m_walkers;
};

} // namespace standin
