#pragma once
// The bag window made by the HUD from small fixture layouts (every node its
// classes bind: nine pages of 400 x 320, cells 80 apart), over a fixture
// configuration database of a few goods, with a loopback game server and the
// own player; the HUD controller records the popups it is asked to open.
#include <string>
#include <vector>

#include "ItemFixture.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "common/custom/ui/CustomScrollView2.h"
#include "data/player/PlayerBaseAttribute.h"
#include "game_map/WorldFixture.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/uimain/package/UIPackage.h"
#include "manager/ui/uimain/package/UIScrollPackage.h"
#include "support/LayoutSource.h"

namespace items_test {

constexpr int kOwnId = 77;
constexpr int kPotion = 5001;
constexpr int kElixir = 5002; // needs level 99
constexpr int kSword = 6001;  // equipment point 1
constexpr int kHoof = 6002;   // mount equipment point 22
constexpr int kPageWidth = 400;

// The grid's content: per page its two backgrounds, its lock and three
// signs; the three cell markers of the first page.
inline std::string scrollPackageSource() {
    std::string source = "node UIScrollPackage\n  size contentSize 3600 320\n";
    for (int page = 1; page <= 9; ++page) {
        const std::string n = std::to_string(page);
        const std::string x = std::to_string((page - 1) * kPageWidth);
        const std::string centre = std::to_string((page - 1) * kPageWidth + 200);
        source += "  node CCNode root ScrollPackageNode" + n + "Custom\n    position position " + x + " 0\n";
        source += "  node CCNode root ScrollPackageNode" + n + "VIP\n    position position " + x + " 0\n";
        source += "  node CCControlButton root NotActivePage" + n + "\n    position position " + centre +
                  " 160\n    blockControl ccControl \"NotActivePage" + n + ":\" root 32\n";
        for (const char* sign : {"_00", "_01", "_02"})
            source += "  node CCSprite root NotActivePage" + n + sign + "\n";
    }
    source += "  node CCSprite root bg1\n    position position 40 280\n";
    source += "  node CCSprite root bg2\n    position position 120 280\n";
    source += "  node CCSprite root bg3\n    position position 40 200\n";
    return source;
}

inline std::string packageSource() {
    std::string source = "node UIPackage\n  size contentSize 600 500\n";
    const char* dots[] = {"packagebtn1", "packagebtn2", "packagebtn3",  "packagebtn4", "packagebtn5",
                          "packagebtn6", "packagebtn7", "packagebtn88", "packagebtn99"};
    for (int i = 0; i < 9; ++i)
        source += std::string("  node CCSprite root ") + dots[i] + "\n    position position " +
                  std::to_string(200 + 20 * i) + " 60\n";
    source += "  node CCSprite root packagebtn11\n";
    source += "  node CustomScrollView21 root UIScrollPackage\n    position position 100 100\n"
              "    size contentSize 400 320\n    integerLabeled direction 0\n"
              "    file container \"20130603/Files/Package/UIScrollPackage.ccbi\"\n";
    for (int label = 2; label <= 6; ++label)
        source += "  node CCLabelTTF root labelttf" + std::to_string(label) + "\n";
    source +=
        "  node CCSpriteButton root packageclose\n    blockControl ccControl \"packageclose:\" root 32\n";
    for (const char* button : {"packagebtn8", "packagebtn9", "packagebtn81"})
        source += std::string("  node CCControlButton root ") + button + "\n    position position 300 20\n" +
                  "    blockControl ccControl \"" + button + ":\" root 32\n";
    source += "  node CCNode root UIPackage_left\n";
    for (const char* selector :
         {"onClickUIPackage_left_01:", "onClickUIPackage_left_02:", "onClickUIPackage_left_03:"})
        source += std::string("    node CCControlButton\n      blockControl ccControl \"") + selector +
                  "\" root 32\n";
    return source;
}

// The popups and page prompts the bag asks the HUD for.
class BagHud : public UIMainLogic {
public:
    void showBuyActiveItem(int page, int showType) override { prompts.emplace_back(page, showType); }
    void showUIResolve() override { ++resolves; }
    std::vector<std::pair<int, int>> prompts;
    int resolves = 0;
};

// One raise of the popup events: its ints and its pointers.
struct Popup {
    int id;
    Events::EVENTPARAM param;
};

class PopupLog : public engine::Ref {
public:
    PopupLog() {
        for (int id : {194, 198, 199})
            Events::EventInterface::PushCallbackEvent(id, this,
                                                      static_cast<Events::EVENT_EXE>(&PopupLog::onRaise));
    }
    ~PopupLog() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onRaise(Events::EventInfo& info) {
        raised.push_back({info.eventID, info.executeParam ? *info.executeParam : Events::EVENTPARAM()});
        return 1;
    }
    int count(int id) const {
        int n = 0;
        for (const Popup& popup : raised)
            n += popup.id == id ? 1 : 0;
        return n;
    }
    std::vector<Popup> raised;
};

class BagTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        CustomAssetManager::sharedAssetManager()->m_bIsHD = true;
        packageDb("INSERT INTO t_goodmodel (f_id, f_name, f_kind, f_position, f_ico, f_limit_grade, "
                  "f_popsinger) VALUES "
                  "(5001, 'Potion', 1, 0, 11, 0, 0), (5002, 'Elixir', 1, 0, 12, 99, 0),"
                  "(6001, 'Sword', 2, 1, 13, 0, 0), (6002, 'Hoof', 2, 22, 14, 0, 0);" +
                  moreRows());
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Package/UIScrollPackage.ccbi",
                                       scrollPackageSource());
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Package/UIPackage.ccbi",
                                       packageSource());
        runGameScene();
        hud = testsupport::installHudLogic<BagHud>();
        Player* player = Player::createPlayer();
        player->setID(kOwnId);
        FightManager::getInstance()->setPlayer(player);
        attributes().m_uBagPage = 3;
        bag = dynamic_cast<UIPackage*>(hud->getUIPackage());
        ASSERT_NE(bag, nullptr);
    }
    void TearDown() override {
        FightManager::getInstance()->setPlayer(nullptr);
        CustomAssetManager::sharedAssetManager()->m_bIsHD = false;
        ItemTest::TearDown();
    }

    // Rows a suite built on the bag adds to the configuration database.
    virtual std::string moreRows() const { return ""; }

    static PlayerBaseAttribute& attributes() { return *DataManager::getInstance()->getPlayerBaseAttribute(); }
    static void raise(int event) { Events::EventInterface::ExecuteCallbackEvent(event); }
    // Shows the bag through its open event (drawn as it shows).
    void open() {
        if (!bag->isVisible())
            raise(Events::CE_UI_PACKAGE_OPEN);
        ASSERT_TRUE(bag->isVisible());
    }

    BagHud* hud = nullptr;
    UIPackage* bag = nullptr;
};

} // namespace items_test
