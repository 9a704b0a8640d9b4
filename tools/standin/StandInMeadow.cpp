/*
 * Simulates a small field around one role: walkers go their rounds, monsters wander, strike, die
 * and return, and each event becomes encoded frames that the caller gets back in sending order.
 * Entering sets up the role, walkers and monsters; before that, attacks and carries give no frames
 * and the clock stands still. Advancing moves the clock tick by tick and compares it with the due
 * times kept in the walkers, the monsters and the next strike. An attack only marks a monster dead
 * and sets its due time, and later ticks take the body away and bring a successor. Kills are also
 * noted in a list, from which each can be claimed once.
 */
#include "tools/standin/StandInMeadow.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "Packets/Goods/GCDropGood.h"
#include "Packets/Monster/GCMonsterIntoView.h"
#include "Packets/Monster/GCMonsterKiller.h"
#include "Packets/Monster/GCMonsterLeave.h"
#include "Packets/Monster/GCMonsterWalk.h"
#include "Packets/Player/GCPlayerAttackDone.h"
#include "Packets/Player/GCRoleAttributeChange.h"
#include "Packets/Player/GCWalk.h"
#include "Packets/SubLine/GCGameFigureChange.h"
#include "Packets/battle/TOC/GCAttackInfluence.h"
#include "Packets/battle/TOC/GCMonsterDie.h"
#include "Packets/battle/TOC/GCRoleIntoView.h"
#include "Packets/chat/GCChatCommon.h"
#include "tools/standin/StandInFrames.h"

namespace standin {

namespace {

// Combatant kinds of the fight messages.
constexpr int kPlayerKind = 1;
// Attacks on a target of another kind are ignored.
constexpr int kMonsterKind = 2;
// The skill a monster hits with.
constexpr int kMonsterSkill = 1;

// The meadow's monsters: three kinds (their model ids are rows of the stand-in
// configuration database), each standing at its home cell at first.
struct MonsterRow {
    // The id holds only for the first life; a respawned monster gets a fresh one from a counter.
    int id;
    int model;
    int level;
    int maxHp;
    // The starting cell is also the home that limits wandering and to which the monster returns on
    // respawn.
    int x;
    int y;
};
// Their names come from the database rows of their models.
constexpr MonsterRow kMonsters[] = {
    {2001, 72001, 1, 100, 35, 21}, {2002, 72001, 1, 100, 27, 23}, {2003, 72002, 2, 160, 41, 23},
    {2004, 72002, 2, 160, 24, 15}, {2005, 72003, 3, 220, 38, 27},
};

// The other players and their rounds: one leg of step codes at a time.
struct WalkerRow {
    int id;
    const char* name;
    // Sent as the head id too, both in the view and in the greeting.
    int job;
    int x;
    int y;
    // The legs of a round must add up to no movement, or the walker drifts further with each
    // round. Rowan's go 5 right, 3 along y, 5 left and 3 back, ending at 26,19 again.
    std::vector<std::vector<uint8_t>> legs;
};
const WalkerRow kWalkers[] = {
    {3001, "Rowan", 3, 26, 19, {{3, 3, 3, 3, 3}, {5, 5, 5}, {7, 7, 7, 7, 7}, {1, 1, 1}}},
    {3002, "Iris", 4, 35, 24, {{2, 2, 2}, {6, 6, 6}, {7, 7, 7, 7}, {3, 3, 3, 3}}},
};
// Ticks between two legs of a round.
constexpr int kLegTicks = 240;
// How far (cells, either way) a monster wanders from its home.
constexpr int kWanderReach = 3;
// The codes of single changes of the own player's numbers.
constexpr uint8_t kMaxHpCode = 7;
constexpr uint8_t kMaxMpCode = 8;
constexpr uint8_t kLevelCode = 11;
constexpr uint8_t kHpCode = 16;
constexpr uint8_t kMpCode = 17;
constexpr uint8_t kCopperCode = 42;
// ownChange picks the value field by this code, so it comes from the message class itself.
constexpr uint8_t kExperienceCode = Packets::GCGameFigureChange::kExperienceCode;
// The chat line the first of the meadow's walkers greets a role with.
constexpr const char* kGreeting = "Welcome to the meadow, traveller!";

} // namespace

// Pairs a worn point with a goods id. The list is built on the first call and lives until the
// program ends, so callers may keep the reference.
const std::vector<StandInMeadow::Worn>& StandInMeadow::walkerGear() {
    // Sword, shield, robe, bracers, belt, boots, helm, necklace, ring, bracelet, wings, amulet, charm and
    // jade pendant (gamedata.sql names them).
    static const std::vector<Worn> gear = {{1, 3001},  {2, 4302},  {3, 3002},  {4, 4304}, {5, 4305},
                                           {6, 4301},  {7, 4303},  {8, 4306},  {9, 4307}, {10, 4308},
                                           {11, 5301}, {12, 4310}, {14, 4311}, {15, 4309}};
    return gear;
}

// The same seed and the same sequence of calls repeat the same damage, wandering and starting
// times. An added or moved roll shifts all the later ones.
StandInMeadow::StandInMeadow(uint32_t seed, LogSink log) : m_random(seed), m_log(std::move(log)) {}

// The sink may be empty, in which case the line is dropped.
void StandInMeadow::say(const std::string& line) {
    if (m_log)
        m_log(line);
}

// Both ends are included, and low must not exceed high.
int StandInMeadow::roll(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

// An empty result means the payment was refused, for a negative price or one above the balance,
// and the copper is unchanged. A price of 0 succeeds and sends the balance as it stands.
StandInMeadow::Frames StandInMeadow::pay(int copper) {
    if (copper < 0 || copper > m_nCopper)
        return {};
    m_nCopper -= copper;
    return {ownChange(kCopperCode, m_nCopper)};
}

// Codes 0 to 7 go round the eight neighbours from (-1,-1), so opposite directions differ by 4:
// code 3 is (1,0) and code 7 is (-1,0). Any higher code stands still instead of reading past the
// table.
void StandInMeadow::stepOffset(uint8_t code, int& dx, int& dy) {
    static const int kOffsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
    dx = code < 8 ? kOffsets[code][0] : 0;
    dy = code < 8 ? kOffsets[code][1] : 0;
}

// Builds the full record from the current state. It has to be called after the state has changed,
// as enter and gainExperience do.
std::string StandInMeadow::attributes() {
    Packets::GCRoleAttributeChange change;
    PlayerBaseAttribute& values = change.m_values;
    values.m_nLevel = static_cast<int16_t>(m_nLevel);
    values.m_nHp = m_nHp;
    values.m_nMaxHp = kMaxHp;
    values.m_nMp = m_nMp;
    values.m_nMaxMp = kMaxMp;
    values.m_nPp = 50;
    values.m_nMaxPp = 50;
    values.m_dExp = m_nExperience;
    values.m_dNextExp = nextExperience();
    values.m_nAttack = 30;
    values.m_nDefence = 10;
    values.m_nMoveSpeed = 160;
    values.m_nCopper = m_nCopper;
    values.m_uBagPage = 1;
    return frameOf(change);
}

std::string StandInMeadow::ownChange(uint8_t code, double value) {
    Packets::GCGameFigureChange change;
    change.m_nKind = kPlayerKind;
    change.m_nID = m_role.id;
    change.m_nCode = code;
    // Experience travels in the message's floating-point field; the other codes use the integer
    // field, which cuts off any fraction.
    if (code == kExperienceCode)
        change.m_dValue = value;
    else
        change.m_nValue = static_cast<int32_t>(value);
    return frameOf(change);
}

std::string StandInMeadow::monsterIntoView(const Monster& monster) {
    Packets::GCMonsterIntoView view;
    view.m_nMonsterID = monster.id;
    view.m_nModelID = monster.model;
    view.m_nLevel = static_cast<int16_t>(monster.level);
    view.m_nNameFlag = 0;
    view.m_nMoveSpeed = 80;
    view.m_nHp = monster.hp;
    view.m_nMaxHp = monster.maxHp;
    view.m_nX = static_cast<int16_t>(monster.x);
    view.m_nY = static_cast<int16_t>(monster.y);
    return frameOf(view);
}

// Starts the field afresh, also on a repeated entry. The clock and the copper are not reset here:
// due times are set relative to the current tick, and money spent earlier stays spent.
StandInMeadow::Frames StandInMeadow::enter(const Role& role) {
    m_role = role;
    m_bEntered = true;
    m_nHp = kEntryHp;
    m_nMp = kEntryMp;
    m_nExperience = kEntryExperience;
    m_nLevel = 1;
    m_nNextMonsterId = kFirstRespawnId;
    // Monster ids start over with each entry, so a kill left from an earlier one could otherwise
    // be claimed for a new monster with the same id and model.
    m_uncountedKills.clear();
    m_nNextStrike = m_nNow + kStrikeInterval;
    m_monsters.clear();
    m_walkers.clear();
    // The whole set of numbers, then the head's and bars' own: each change is what the HUD redraws from.
    Frames out{attributes()};
    // The first pair spells out its type because the braced ones after it give the compiler
    // nothing to deduce from.
    for (const auto& [code, value] : {std::pair<uint8_t, double>{kMaxHpCode, kMaxHp},
                                      {kHpCode, m_nHp},
                                      {kMaxMpCode, kMaxMp},
                                      {kMpCode, m_nMp},
                                      {kLevelCode, m_nLevel},
                                      {kExperienceCode, m_nExperience}})
        out.push_back(ownChange(code, value));
    for (const WalkerRow& row : kWalkers) {
        // The random first delay keeps the walkers from setting off on the same tick.
        Walker walker{row.id, row.name, row.job, row.x, row.y, row.legs, 0, m_nNow + roll(30, kLegTicks)};
        // The frame must be built before the walker is moved into the list, which may leave its
        // name and legs empty.
        out.push_back(walkerIntoView(walker));
        m_walkers.push_back(std::move(walker));
    }
    for (const MonsterRow& row : kMonsters) {
        // The row's cell goes in twice, as the present position and as home, and the row's health
        // twice, as current and maximum.
        Monster monster{row.id, row.model, row.level, row.x, row.y, row.x,
                        row.y,  row.maxHp, row.maxHp, true,  true,  m_nNow + roll(60, 240)};
        out.push_back(monsterIntoView(monster));
        m_monsters.push_back(std::move(monster));
    }
    // A player's line on the common channel: it names its sender and shows the sender's head.
    const WalkerRow& greeter = kWalkers[0];
    Packets::GCChatCommon chat;
    chat.m_line.m_nRoleID = greeter.id;
    chat.m_line.m_nHeadID = greeter.job;
    chat.m_line.m_strRoleName = greeter.name;
    chat.m_line.m_strText = kGreeting;
    out.push_back(frameOf(chat));
    say("world: " + std::to_string(m_walkers.size()) + " players and " + std::to_string(m_monsters.size()) +
        " monsters in view");
    return out;
}

std::string StandInMeadow::walkerIntoView(const Walker& walker) {
    Packets::GCRoleIntoView view;
    view.m_nPlayerID = walker.id;
    view.m_nMoveSpeed = 120;
    view.m_strName = walker.name;
    view.m_nLevel = 5;
    view.m_nHeadID = static_cast<uint8_t>(walker.job);
    view.m_nJob = static_cast<uint8_t>(walker.job);
    view.m_nX = static_cast<int16_t>(walker.x);
    view.m_nY = static_cast<int16_t>(walker.y);
    view.m_nHp = view.m_nMaxHp = 300;
    view.m_nMp = view.m_nMaxMp = 120;
    view.m_nPp = view.m_nMaxPp = 50;
    return frameOf(view);
}

// Sets the role down on a new cell and shows it the walkers and living monsters again at their
// present positions. Bodies are left out; a successor is announced when it respawns.
StandInMeadow::Frames StandInMeadow::carried(int x, int y) {
    Frames out;
    if (!m_bEntered)
        return out;
    m_role.x = x;
    m_role.y = y;
    for (const Walker& walker : m_walkers)
        out.push_back(walkerIntoView(walker));
    for (const Monster& monster : m_monsters)
        if (monster.alive)
            out.push_back(monsterIntoView(monster));
    say("world: the role is carried to " + std::to_string(x) + "," + std::to_string(y));
    return out;
}

// Follows the role's path without sending anything. From 26,19 the steps 3, 3, 5 lead to 28,20,
// the cell from which strike then measures its reach.
void StandInMeadow::walked(int startX, int startY, const std::vector<uint8_t>& steps) {
    int x = startX, y = startY;
    for (uint8_t step : steps) {
        int dx = 0, dy = 0;
        stepOffset(step, dx, dy);
        x += dx;
        y += dy;
    }
    m_role.x = x;
    m_role.y = y;
}

// Resolves one hit on a living monster; a wrong kind, an unknown id or a dead target gives no
// frames. The skill id is only echoed and does not affect the damage. At 25 to 39 a hit, a monster
// of 100 health falls after three or four.
StandInMeadow::Frames StandInMeadow::attack(int skillId, int targetKind, int targetId) {
    Frames out;
    if (!m_bEntered || targetKind != kMonsterKind)
        return out;
    // A body stays in the list until its successor takes over, so the alive test is what keeps a
    // second hit from repeating the death, the drop and the experience.
    auto it = std::find_if(m_monsters.begin(), m_monsters.end(),
                           [&](const Monster& monster) { return monster.id == targetId && monster.alive; });
    if (it == m_monsters.end())
        return out;
    Monster& monster = *it;
    const int damage = roll(25, 39);
    // Health stops at 0: 20 left and 31 damage gives 0, which the death test below relies on.
    monster.hp = std::max(0, monster.hp - damage);
    say("world: attack on monster " + std::to_string(monster.id) + " (" + std::to_string(damage) +
        " damage)");
    // The attack is announced first: the client plays it and times the skill's cooldown from it, after which
    // the attack button can strike again.
    Packets::GCPlayerAttackDone done;
    done.m_nResult = 1;
    done.m_nSkillID = skillId;
    done.m_nSkillLevel = 1;
    done.m_nAttackerKind = kPlayerKind;
    done.m_nAttackerID = m_role.id;
    done.m_targets.m_targets.push_back({static_cast<uint8_t>(kMonsterKind), monster.id});
    out.push_back(frameOf(done));
    Packets::GCAttackInfluence hit;
    hit.m_nSkillID = skillId;
    hit.m_nAttackerID = m_role.id;
    hit.m_nAttackerKind = kPlayerKind;
    hit.m_nTargetID = monster.id;
    hit.m_nTargetKind = kMonsterKind;
    hit.m_nResult = 0;
    hit.m_nHp = monster.hp;
    hit.m_nMaxHp = monster.maxHp;
    out.push_back(frameOf(hit));
    if (monster.hp > 0)
        return out;
    monster.alive = false;
    // The due time that so far meant the next wandering now means the removal of the body.
    monster.next = m_nNow + kCorpseTicks;
    say("world: monster " + std::to_string(monster.id) + " died");
    Packets::GCMonsterDie die;
    die.m_nMonsterID = monster.id;
    die.m_nKillerKind = kPlayerKind;
    die.m_nKillerID = m_role.id;
    // The role's kills release a soul, which flies to the HUD's demon pot.
    die.m_nSoul = 1;
    out.push_back(frameOf(die));
    // The killer hears of its kill while the body is still in view, which is when its quests count it.
    Packets::GCMonsterKiller kill;
    kill.m_nMonsterID = monster.id;
    out.push_back(frameOf(kill));
    // The id is copied because the monster's own changes on respawn, and the kill may be claimed
    // after that.
    m_uncountedKills.emplace_back(monster.id, monster.model);
    Packets::GCDropGood drop;
    Packets::CDropList::Entry entry;
    entry.m_nGoodsID = kDropGoods;
    entry.m_nX = static_cast<int16_t>(monster.x);
    entry.m_nY = static_cast<int16_t>(monster.y);
    entry.m_nAmount = 1;
    drop.m_list.m_entries.push_back(entry);
    out.push_back(frameOf(drop));
    gainExperience(kKillExperience, out);
    return out;
}

// Adds the points and carries the remainder over each level reached, so one gain can pass several
// levels. The loop ends only if nextExperience() stays above zero.
void StandInMeadow::gainExperience(int points, Frames& out) {
    m_nExperience += points;
    bool levelled = false;
    while (m_nExperience >= nextExperience()) {
        // The threshold is taken off before the level rises, so the amount subtracted is the one
        // just reached.
        m_nExperience -= nextExperience();
        ++m_nLevel;
        levelled = true;
    }
    if (levelled) {
        // The experience of the new level is below the old one, which a single change never lowers: the
        // whole record carries it, and the level's change has the head redrawn.
        say("world: the own player reached level " + std::to_string(m_nLevel));
        out.push_back(attributes());
        out.push_back(ownChange(kLevelCode, m_nLevel));
    }
    out.push_back(ownChange(kExperienceCode, m_nExperience));
}

// Claims a kill noted by attack. Id and model must both match, and the entry is removed, so a
// second claim of the same kill returns false.
bool StandInMeadow::countKill(int monsterId, int model) {
    auto it = std::find(m_uncountedKills.begin(), m_uncountedKills.end(), std::make_pair(monsterId, model));
    if (it == m_uncountedKills.end())
        return false;
    m_uncountedKills.erase(it);
    return true;
}

// Runs twice for each death, with inView telling the stages apart: the first call removes the body
// and sets the time of return, the second revives the same list entry under a new id.
void StandInMeadow::afterDeath(Monster& monster, Frames& out) {
    if (monster.inView) {
        monster.inView = false;
        // The corpse time has already passed by now, so subtracting it makes the whole wait from
        // death to return kRespawnTicks.
        monster.next = m_nNow + kRespawnTicks - kCorpseTicks;
        Packets::GCMonsterLeave leave;
        leave.m_nMonsterID = monster.id;
        out.push_back(frameOf(leave));
        return;
    }
    const int old = monster.id;
    // A late attack that still names the old id finds no target and cannot hit the successor.
    monster.id = m_nNextMonsterId++;
    monster.alive = monster.inView = true;
    monster.hp = monster.maxHp;
    monster.x = monster.homeX;
    monster.y = monster.homeY;
    say("world: monster " + std::to_string(monster.id) + " took the place of monster " + std::to_string(old));
    out.push_back(monsterIntoView(monster));
}

// Walks one to three steps in a single random direction, staying within the square of kWanderReach
// cells around home.
void StandInMeadow::wander(Monster& monster, Frames& out) {
    Packets::GCMonsterWalk walk;
    walk.m_nMonsterID = monster.id;
    // The start must be recorded before the loop moves the monster, since the steps are counted
    // from it.
    walk.m_path.m_nStartX = static_cast<int16_t>(monster.x);
    walk.m_path.m_nStartY = static_cast<int16_t>(monster.y);
    const uint8_t code = static_cast<uint8_t>(roll(0, 7));
    const int steps = roll(1, 3);
    for (int i = 0; i < steps; ++i) {
        int dx = 0, dy = 0;
        stepOffset(code, dx, dy);
        // With home at x 35 and the monster at 37, three steps of code 3 end after one: 38 is 3
        // away, but 39 would be 4. If the first step is already too far, no walk is sent.
        if (std::abs(monster.x + dx - monster.homeX) > kWanderReach ||
            std::abs(monster.y + dy - monster.homeY) > kWanderReach)
            break;
        monster.x += dx;
        monster.y += dy;
        walk.m_path.m_steps.push_back(code);
    }
    if (!walk.m_path.m_steps.empty())
        out.push_back(frameOf(walk));
}

void StandInMeadow::strike(Frames& out) {
    const Monster* nearest = nullptr;
    // Starting one beyond the reach lets the strict comparison accept a monster exactly at
    // kStrikeReach. On equal distance the earlier one in the list wins.
    int best = kStrikeReach + 1;
    for (const Monster& monster : m_monsters) {
        // A diagonal step counts as one cell: from 38,27 to 35,24 the distance is 3.
        const int distance = std::max(std::abs(monster.x - m_role.x), std::abs(monster.y - m_role.y));
        if (monster.alive && distance < best) {
            best = distance;
            nearest = &monster;
        }
    }
    if (!nearest)
        return;
    // The stand-in meadow wounds but never kills: the road goes on.
    const int damage = roll(5, 9);
    // Once the role is down to half its health further hits take nothing off, though the hit and
    // the health are still sent.
    m_nHp = std::max(kMaxHp / 2, m_nHp - damage);
    say("world: monster " + std::to_string(nearest->id) + " hits back");
    Packets::GCAttackInfluence hit;
    hit.m_nSkillID = kMonsterSkill;
    hit.m_nAttackerID = nearest->id;
    hit.m_nAttackerKind = kMonsterKind;
    hit.m_nTargetID = m_role.id;
    hit.m_nTargetKind = kPlayerKind;
    hit.m_nResult = 0;
    hit.m_nHp = m_nHp;
    hit.m_nMaxHp = kMaxHp;
    out.push_back(frameOf(hit));
    out.push_back(ownChange(kHpCode, m_nHp));
}

// Handles the ticks one at a time, so one call for 240 ticks gives the same frames as 240 calls
// for one. Within a tick the walkers go first, then the monsters, then the strike, which therefore
// measures from the monsters' new cells.
StandInMeadow::Frames StandInMeadow::advance(int ticks) {
    Frames out;
    for (int i = 0; i < ticks && m_bEntered; ++i) {
        ++m_nNow;
        for (Walker& walker : m_walkers) {
            // Skipping a walker without legs also guards the index and the remainder by the number
            // of legs below.
            if (m_nNow < walker.next || walker.legs.empty())
                continue;
            Packets::GCWalk walk;
            walk.m_nPlayerID = walker.id;
            walk.m_path.m_nStartX = static_cast<int16_t>(walker.x);
            walk.m_path.m_nStartY = static_cast<int16_t>(walker.y);
            walk.m_path.m_steps = walker.legs[walker.leg];
            for (uint8_t step : walk.m_path.m_steps) {
                int dx = 0, dy = 0;
                stepOffset(step, dx, dy);
                walker.x += dx;
                walker.y += dy;
            }
            walker.leg = (walker.leg + 1) % walker.legs.size();
            walker.next = m_nNow + kLegTicks;
            out.push_back(frameOf(walk));
        }
        for (Monster& monster : m_monsters) {
            if (m_nNow < monster.next)
                continue;
            if (!monster.alive) {
                afterDeath(monster, out);
                // Still dead means only the body was removed. Its return time is already set, and
                // going on would replace it with a wandering delay.
                if (!monster.alive)
                    continue;
            } else {
                wander(monster, out);
            }
            monster.next = m_nNow + roll(180, 360);
        }
        if (m_nNow >= m_nNextStrike) {
            strike(out);
            // The wait starts again even when no monster was in reach.
            m_nNextStrike = m_nNow + kStrikeInterval;
        }
    }
    return out;
}

} // namespace standin
