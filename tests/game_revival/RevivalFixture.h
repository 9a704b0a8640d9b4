#pragma once
// A game scene with its HUD whose revival and meditation windows are read
// from the stand-in layouts, the texts they show, and the HUD's windows and
// logics set up as at a map entry.
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "data/BaseGoods.h"
#include "data/GoodsData.h"
#include "game_fight/GameSceneFixture.h"
#include "manager/ui/UIMainLogic.h"
#include "support/LayoutSource.h"

class RevivalFixture : public SceneTest {
protected:
    static constexpr int kOrdinaryScene = 20101;

    void SetUp() override {
        SceneTest::SetUp();
        for (const char* name : {"Reborn/UIReborn", "Reborn/UIReborn2", "Revive/UIReviveYB",
                                 "Revive/UIReviveDDDX", "Realm/UIRealmTips01", "Realm/UIRealmSearchPlayer"}) {
            testsupport::writeStandinLayout(temp, name);
        }
        // The windows' texts, and the message texts of the shortcuts that say why not.
        openDb("INSERT INTO t_language_flash (id, f_text) VALUES (1923, ' s'), (100167, ' s left'),"
               "(1924, 'Revive'), (100332, 'Pay to revive'), (100109, 'With %s'), (100110, 'Stand up?');"
               "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES "
               "(4871, 'k', 'Level 10 first', 0, 0), (892, 'k', 'No mount', 0, 0);");
        hud = game->getUIMainLogic();
        hud->initInterfaceState();
        DataManager::getInstance()->currentSceneId = kOrdinaryScene;
    }

    static void putGoods(int cell, int id, int count, bool expired = false) {
        BaseGoods* record = PackageGoods::createGoods();
        record->setId(id);
        record->setIndex(static_cast<int16_t>(cell));
        record->setCount(count);
        record->setExpire(expired ? 1 : 0);
        DataManager::getInstance()->getGoodsData()->addGoodsToDict(record, GOODS_TYPE_PACKAGE);
    }
    static void setLevel(int level) {
        DataManager::getInstance()->getPlayerBaseAttribute()->m_nLevel = static_cast<int16_t>(level);
    }
    static constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;

    UIMainLogic* hud = nullptr;
};
