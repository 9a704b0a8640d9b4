/*
 * Puts a map, two players, two monsters and a companion into the shared combat registry, with
 * every sprite writing to one call log. Derived fixtures run this set-up first and may then
 * replace the registry's own player.
 */
#pragma once
// The combat registry over a map on a running scene, filled with recording
// sprites: the own player 1, another player 7, monsters 50 and 51 and the
// own player's companion 300.
#include "RecordingSprites.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "game_map/WorldFixture.h"
#include "manager/fight/FightManager.h"

class FightTest : public WorldTest {
protected:
    static constexpr int kOwn = 1;
    static constexpr int kOther = 7;
    static constexpr int kMonster = 50;
    static constexpr int kMonster2 = 51;
    static constexpr int kMagic = 300;

    // The map has to be open and the plate frames loaded before the first player is made, because
    // players build their HP bars from them.
    void SetUp() override {
        WorldTest::SetUp();
        map = world(open(80, 40));
        // The frames the players' plates make their HP bars from.
        addFrame("ui_zudui_bar_1.png");
        addFrame("ui_interface_bar_background.png");
        registry = FightManager::getInstance();
        own = RecordingOwn::make(&calls, kOwn);
        registry->setPlayer(own);
        other = RecordingOther::make(&calls, kOther);
        registry->addOtherPlayer(other);
        monster = addMonster(kMonster, 9001);
        monster2 = addMonster(kMonster2, 9001);
        magic = RecordingMagic::make(&calls, kMagic, kOwn);
        registry->addMagic(magic);
    }

    // Writes straight into the current monsters under the id and so bypasses the registry's pooled
    // creation.
    RecordingMonster* addMonster(int id, int model, int kind = 2) {
        RecordingMonster* m = RecordingMonster::make(&calls, id, model, kind);
        registry->getCurrentMonsters()->setObject(m, id);
        return m;
    }
    RecordingOther* addOther(int id, int grade, const engine::Point& at) {
        RecordingOther* p = RecordingOther::make(&calls, id);
        p->setGrade(grade);
        p->setPosition(at);
        registry->addOtherPlayer(p);
        return p;
    }
    // Hands out the shared record itself, so a change made here is seen by other readers.
    static NetPlayerData* ownRecord() { return DataManager::getInstance()->m_pNetPlayerData.get(); }

    GameMap* map = nullptr;
    FightManager* registry = nullptr;
    // Sprites hold its address: clear it between steps.
    CallLog calls;
    RecordingOwn* own = nullptr;
    RecordingOther* other = nullptr;
    RecordingMonster* monster = nullptr;
    RecordingMonster* monster2 = nullptr;
    RecordingMagic* magic = nullptr;
};
