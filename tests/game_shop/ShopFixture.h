#pragma once
// The game scene with its HUD and the message registry; goods 7001 (a gem)
// and the quick-buy dialog's texts in the configuration database; the
// packaged layouts of the shop windows.
#include <fstream>
#include <sstream>
#include <string>

#include "game_items/ItemFixture.h"
#include "manager/scene/game/GameScene.h"
#include "support/LayoutSource.h"
#include "support/ScreenMessages.h"

namespace shop_test {

constexpr int kGoods = 7001;

// The packaged layout source of a window, compiled into the test package.
inline void usePackagedLayout(const testsupport::TempDir& temp, const std::string& path) {
    std::ifstream in(std::string(GAME_STANDIN_LAYOUTS) + "/20130603/Files/" + path + ".layout");
    std::stringstream source;
    source << in.rdbuf();
    testsupport::writeLayoutSource(temp, "package/20130603/Files/" + path + ".ccbi", source.str());
}

class ShopTest : public items_test::ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        packageDb("INSERT INTO t_goodmodel (f_id, f_name, f_kind, f_position, f_ico, f_big_ico) VALUES "
                  "(7001, 'Gem', 1, 0, 11, 11), (7002, 'Ring', 2, 15, 12, 12);"
                  "INSERT INTO t_language_flash (id, f_text) VALUES (100013, 'Yuanbao'), (2921, 'Lijin'), "
                  "(100014, 'Own $1'), (4919, 'Total '), (100015, 'Short of $1');"
                  "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES "
                  "(9004, 'f', 'repaired', 0, 0);" +
                  moreRows());
        usePackagedLayout(temp, "Buying/UIBuying");
        runGameScene();
        testsupport::installHudLogic<UIMainLogic>()->registerEvent();
    }

    // Rows a suite adds to the configuration database.
    virtual std::string moreRows() const { return std::string(); }

    static UIMainLogic* hud() { return GameScene::getRunningGameScene()->getUIMainLogic(); }
    static PlayerBaseAttribute& attributes() { return *DataManager::getInstance()->getPlayerBaseAttribute(); }
    static std::vector<std::string> shown() {
        std::vector<std::string> texts;
        for (MsgData* message : testsupport::screenMessages())
            texts.push_back(message->m_strText);
        return texts;
    }
};

} // namespace shop_test
