/*
 * Supplies the opening battle's fixed tables and turns their rows into the records that the
 * figures are created from. The start tables are built once and handed out by reference, and the
 * id lists beside them name who leaves later. playerRecord adds the first camera point to a row's
 * cell, while monsterRecord takes its cell as absolute. Figures that join later have no table row;
 * their cells are worked out from the end point.
 */
#include "manager/scene/game/OpeningBattleCast.h"

#include "data/DataManager.h"
#include "data/map/NetMonsterData.h"
#include "data/other/OtherPlayerData.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Value.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/AnalogyAnimation.h"
#include "manager/sprite/player/Player.h"

namespace openingbattle {

namespace {
using engine::Point;

const Point kPlayerFaceTo(20, 60);
const Point kMonsterFaceFrom(20, 60);
} // namespace

// The rows follow the field order of CastPlayer. Row -107 has equipment key 0 and so shows none,
// and the double's job 0 is replaced in playerRecord.
const std::vector<CastPlayer>& startPlayers() {
    static const std::vector<CastPlayer> players = {
        {kDouble, 60, 0, Point(-4, -5), 103311, 40, Point(20, 70), Point(10, 60), Pose::Stand},
        {-104, 60, 1, Point(-25, 12), 103211, 20, Point(60, 70), kPlayerFaceTo, Pose::Stand},
        {-105, 60, 1, Point(-15, 19), 103211, 20, Point(10, 70), kPlayerFaceTo, Pose::Dead},
        {-106, 60, 1, Point(-17, 8), 103111, 40, Point(40, 70), kPlayerFaceTo, Pose::Stand},
        {-107, 60, 1, Point(-30, 10), 0, 0, Point(40, 70), kPlayerFaceTo, Pose::Dead},
        {-1000, 50, 1, Point(-5, 15), 101112, 1, Point(30, 70), kPlayerFaceTo, Pose::Stand},
        {-101, 1, 3, Point(-10, 10), 101131, 1, Point(30, 70), kPlayerFaceTo, Pose::Stand},
        {-102, 1, 4, Point(-15, 5), 101141, 1, Point(30, 70), kPlayerFaceTo, Pose::Stand},
    };
    return players;
}

const std::vector<CastMonster>& startMonsters() {
    // The three wave monsters wait off the map until their wave places them.
    const Point away(g_aa_pintx - 220, g_aa_pinty - 5);
    // The record's cell for the monsters that are placed by an anchor player. Row -14, for
    // example, has its record at (10, 110) but belongs at (-260, 0) from player -101.
    const Point far(10, 110);
    // The points are copied into the table on the first call, so both cells above count only as
    // they are then. An anchor of 0 leaves a monster at its cell, and the two beasts are not
    // turned, so their facing points stay empty.
    static const std::vector<CastMonster> monsters = {
        {-10, g_aa_monster_id, away, 0, Point(), true, kMonsterFaceFrom, Point(30, 70), Pose::Stand},
        {-11, g_aa_monster_id, away, 0, Point(), true, kMonsterFaceFrom, Point(30, 70), Pose::Stand},
        {-12, g_aa_monster_id, away, 0, Point(), true, kMonsterFaceFrom, Point(30, 70), Pose::Stand},
        {-13, g_aa_monster_id, Point(20, 90), -1000, Point(-260, 0), true, kMonsterFaceFrom, Point(30, 60),
         Pose::Stand},
        {-14, g_aa_monster_id, far, -101, Point(-260, 0), true, kMonsterFaceFrom, Point(30, 60), Pose::Stand},
        {-15, g_aa_monster_id, far, -101, Point(-260, 60), true, kMonsterFaceFrom, Point(30, 50),
         Pose::Stand},
        {-16, g_aa_monster_id, far, -102, Point(-260, 0), true, kMonsterFaceFrom, Point(30, 60), Pose::Stand},
        {-17, g_aa_monster_id, far, -102, Point(-260, 60), true, kMonsterFaceFrom, Point(30, 50),
         Pose::Stand},
        {-18, g_aa_monster_id, far, -101, Point(-240, -120), true, kMonsterFaceFrom, Point(30, 40),
         Pose::Stand},
        {-19, g_aa_monster_id, far, -1000, Point(-350, -50), true, kMonsterFaceFrom, Point(30, 70),
         Pose::Stand},
        {-26, -26, Point(22, 21), -1000, Point(-300, 60), false, Point(), Point(), Pose::Beast},
        {-27, -27, Point(22, 21), -1000, Point(-320, -120), false, Point(), Point(), Pose::Beast},
    };
    return monsters;
}

// Kept by hand beside startPlayers: a player added there needs its id here as well to leave with
// the others.
const std::vector<int>& skirmishPlayerIds() {
    static const std::vector<int> ids = {-1000, -101, -102, -104, -105, -106, -107};
    return ids;
}

// Holds every id of startMonsters, the three waiting wave monsters included, and has to be kept in
// step with it.
const std::vector<int>& skirmishMonsterIds() {
    static const std::vector<int> ids = {-10, -11, -12, -13, -14, -15, -16, -17, -18, -19, -26, -27};
    return ids;
}

// Returns null only when no record can be created.
OtherPlayerData* playerRecord(const CastPlayer& player) {
    OtherPlayerData* record = OtherPlayerData::create();
    if (!record)
        return nullptr;
    record->m_nRoleID = player.id;
    record->m_nMoveSpeed = kMoveSpeed;
    record->m_nLevel = static_cast<uint8_t>(player.grade);
    record->m_nHeadID = 1;
    int job = player.job;
    // Only a row with job 0 takes over the own player's job and name. Without an own player the
    // job becomes 1, and without a player record the name is not set.
    if (job == 0) {
        Player* own = FightManager::getInstance()->getCurrentPlayer();
        job = own ? own->getJob() : 1;
        if (NetPlayerData* ownRecord = DataManager::getInstance()->m_pNetPlayerData.get())
            record->m_strName = ownRecord->m_strPlayerName;
    }
    record->m_nJob = static_cast<uint8_t>(job);
    // Turns the relative cell into an absolute one: row -104 with (-25, 12) lands 25 columns below
    // g_aa_pintx and 12 rows above g_aa_pinty in number.
    record->m_pos = player.cell + Point(g_aa_pintx, g_aa_pinty);
    // The equipment is stored under its key, so row -104 puts 20 under 103211. Key 0 leaves the
    // dictionary as it was created.
    if (player.equipKey != 0)
        record->m_dicShowEquip->setObject(engine::Integer::create(player.equipValue), player.equipKey);
    return record;
}

// The cell is stored as given, so a caller must pass an absolute one; no camera point is added as
// in playerRecord.
NetMonsterData* monsterRecord(int id, int model, const engine::Point& cell) {
    NetMonsterData* record = NetMonsterData::create();
    if (!record)
        return nullptr;
    record->m_nMonsterID = id;
    record->m_nModelID = model;
    record->m_nMoveSpeed = kMoveSpeed;
    record->m_pos = cell;
    return record;
}

engine::Point fairyCell() {
    return Point(g_aa_pintx_end, g_aa_pinty_end);
}

engine::Point ghostKingCell() {
    return Point(g_aa_pintx_end + 10, 10);
}

engine::Point beastCell(int id) {
    // -22 to -25 at the four corners around the site.
    static const Point offsets[] = {Point(8, -8), Point(8, 8), Point(-8, 8), Point(-8, -8)};
    // The ids run downwards, so subtracting turns them into 0 to 3: -22 gives 0 and (8, -8), -24
    // gives 2 and (-8, 8).
    const int index = kFirstBeast - id;
    // An id outside the four, such as -26 with index 4, gets the fairy's own cell and never reads
    // past the table.
    if (index < 0 || index > kFirstBeast - kLastBeast)
        return fairyCell();
    return fairyCell() + offsets[index];
}

} // namespace openingbattle
