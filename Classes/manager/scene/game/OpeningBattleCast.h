#pragma once
// The figures of the opening battle as data: who enters at its start, where,
// dressed how, facing where and in which pose, and the bosses that join it
// later. Cells are the battle's own (rows counted from the top); the records
// built from them carry cells, the placements that follow are map points.
#include <vector>

#include "engine/base/Geometry.h"

class GameScene;
class NetMonsterData;
class OtherPlayerData;

namespace openingbattle {

constexpr int kMoveSpeed = 200;

// Figure ids.
constexpr int kDouble = -103; // the player's double
constexpr int kGhostKing = -20;
constexpr int kFairy = -21;
constexpr int kFirstBeast = -22; // -22 to -25 join at the second site
constexpr int kLastBeast = -25;

enum class Pose { Stand, Dead, Beast };

struct CastPlayer {
    int id;
    int grade;
    int job;            // 0: the own player's job
    engine::Point cell; // relative to the first camera point (g_aa_pintx, g_aa_pinty)
    int equipKey;       // 0: no shown equipment
    int equipValue;
    engine::Point faceFrom;
    engine::Point faceTo;
    Pose pose;
};

struct CastMonster {
    int id;
    int model;
    engine::Point cell;   // absolute cell of the record
    int anchorPlayer;     // 0: stays at its cell
    engine::Point offset; // from the anchor player's position
    bool turned;
    engine::Point faceFrom;
    engine::Point faceTo;
    Pose pose; // Beast: beast state 1, mirrored
};

// The players and monsters that open the battle, in the order they enter.
const std::vector<CastPlayer>& startPlayers();
const std::vector<CastMonster>& startMonsters();

// The ids of the skirmish's players and monsters that leave when the battle
// moves to its second site (the double stays for the end).
const std::vector<int>& skirmishPlayerIds();
const std::vector<int>& skirmishMonsterIds();

// The record of a cast player: speed 200, the one-byte field before the job
// 1, the double with the own player's name and job (empty and 1 without).
OtherPlayerData* playerRecord(const CastPlayer& player);
// The record of a figure of a model at a cell, speed 200.
NetMonsterData* monsterRecord(int id, int model, const engine::Point& cell);
// The later figures' cells: the fairy, the ghost king and beast -22 to -25.
engine::Point fairyCell();
engine::Point ghostKingCell();
engine::Point beastCell(int id);

} // namespace openingbattle
