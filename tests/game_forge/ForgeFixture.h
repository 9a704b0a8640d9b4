#pragma once
// The game scene with its HUD, the forge's layouts in the package, a loopback
// game server that records what the client sends, and equipment models: worn
// points 1-3, 15 and 16, a bag-only piece and a material with its shop entry.
#include <string>
#include <vector>

#include "game_items/ItemFixture.h"
#include "game_map/WorldFixture.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNew.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNewLogic.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthPages.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthScroll.h"
#include "support/LayoutSource.h"

namespace forge_test {

using namespace items_test;

constexpr int kQuery = 50125;
constexpr int kBuy = 12103;
constexpr int kShopAnswer = 12104;
// Goods 1001 is sold as shop entry 31.
constexpr int kMaterial = 1001;
constexpr int kMaterialShop = 31;

// The models: id 9000 + point for the worn pieces, 9100 for a bag piece.
inline int piece(int point) {
    return 9000 + point;
}

class ForgeTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        packageDb(
            "INSERT INTO t_goodmodel (f_id, f_name, f_kind, f_position) VALUES "
            "(9001, 'Helm', 2, 1), (9002, 'Mail', 2, 2), (9003, 'Boots', 2, 3), (9015, 'Charm', 2, 15), "
            "(9016, 'Seal', 2, 16), (9100, 'Blade', 2, 4), (1001, 'Stone', 1, 0);"
            "UPDATE t_goodmodel SET f_name_i18n = f_name;"
            "INSERT INTO t_shop (f_id, f_goodmodel_id, f_sale_type) VALUES (30, 1001, 2), (31, 1001, 1);"
            "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES "
            "(1042219, 'k', 'Forge busy', 0, 0);" +
            extraRows());
        for (const char* layout :
             {"EquipStrength/UIEquipStrengthNew", "EquipStrength/UIEquipStrengthScroll",
              "EquipStrength/UIEquipStrengthLayer1New", "EquipStrength/UIEquipStrengthLayer2New",
              "EquipStrength/UIEquipStrengthLayer3New", "EquipStrength/UIEquipStrengthLayer4New",
              "EquipStrength/UIEquipStrengthLayer5New", "EquipStrength/UIEquipStrengthLayer6New",
              "EquipStrength/UIEquipStrengthLayer5NewScroll", "EquipStrength/UIEquipStrengthList",
              "EquipStrength/UIEquipStrengthLayer5NewList", "Action/UIItemAction1",
              "Action/UIItemActionClick"})
            testsupport::writeStandinLayout(temp, layout);
        runGameScene();
        hud()->initUILogic();
        hud()->registerEvent();
    }
    // Rows a suite adds to the package's database before the game opens it.
    virtual std::string extraRows() const { return {}; }
    void TearDown() override {
        server.reset();
        ItemTest::TearDown();
    }

    UIMainLogic* hud() const { return GameScene::getRunningGameScene()->getUIMainLogic(); }
    UIEquipStrengthNew* window() const {
        return dynamic_cast<UIEquipStrengthNew*>(hud()->getHostedWindow("UIEquipStrengthNew"));
    }
    UIEquipStrengthNewLogic* logic() const { return window() ? window()->getLogic() : nullptr; }
    UIEquipStrengthScroll* row(int i) const {
        return dynamic_cast<UIEquipStrengthScroll*>(logic()->getEquipRows()->objectAtIndex(i));
    }

    // Connects the recording server; what is sent before is not recorded.
    void connect() { server = std::make_unique<WalkServer>(); }
    std::vector<std::string> sent(int id) { return server->bodies(id); }
    // A query body as the client writes it.
    static std::string query(int cell, int goodsId, int kind) {
        return int16(cell) + int32(goodsId) + int8(kind);
    }

    std::unique_ptr<WalkServer> server;
};

} // namespace forge_test
