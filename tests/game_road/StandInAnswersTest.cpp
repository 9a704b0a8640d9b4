// The buttons inside the HUD's windows, as a person meets them: the road to the
// stand-in meadow, each window opened by its HUD button, one of its buttons
// pressed, and the stand-in world's answer read back from the window itself.
#include "HudWhole.h"
#include "RoadFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "engine/graphics/LabelProtocol.h"
#include "engine/ui/Control.h"
#include "game_layouts/LayoutGeometry.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/sprite/ai/NPC/NPC.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/uimain/Activity/UISign.h"
#include "manager/ui/uimain/Activity/UISignScroll2.h"
#include "manager/ui/uimain/Assistant/UIRiseOrder.h"
#include "manager/ui/uimain/Assistant/UIRiseOrderLogic.h"
#include "manager/ui/uimain/Assistant/UIRiseOrderMain.h"
#include "manager/ui/uimain/Buff/UISupply.h"
#include "manager/ui/uimain/Gameplay/UIGameplay.h"
#include "manager/ui/uimain/Gameplay/UIGameplayPart.h"
#include "manager/ui/uimain/NPCfunction/UINPCFunction.h"
#include "manager/ui/uimain/NPCfunction/UIScrollNPCFunctionItem.h"
#include "manager/ui/uimain/faction/UIFactionBanner.h"
#include "manager/ui/uimain/faction/UIFactionEncourage.h"
#include "manager/ui/uimain/horse/UIHorse.h"
#include "manager/ui/uimain/mall/UIMonthPay.h"
#include "manager/ui/uimain/rank/UIRanking.h"
#include "manager/ui/uimain/shopBuy/UINPCShopBuying.h"
#include "manager/ui/uimain/shopBuy/UIScrollNPCShop01.h"
#include "manager/ui/uimain/shopBuy/UIShop.h"
#include "manager/ui/uimain/task/UITaskListBar.h"
#include "manager/ui/uimain/task/UITaskLog.h"

namespace {

// Frames stepped, and a finger's tap at a frame point.
struct Settle {
    std::function<void(int)> frames;
    std::function<void(float, float)> tap;
    void operator()(int count) const { frames(count); }
};

// The middle of a node as a frame point, where a finger taps it.
bool middleOf(engine::Node* node, float at[2]) {
    const engine::Size size = node ? node->getContentSize() : engine::Size();
    return node && road::framePoint(node, engine::Point(size.width / 2, size.height / 2), at);
}

// The shown nodes of class W under `node`.
template <class W> std::vector<W*> allShown(engine::Node* node) {
    std::vector<W*> found;
    if (!node || !node->isVisible())
        return found;
    if (auto* w = dynamic_cast<W*>(node))
        found.push_back(w);
    if (engine::Array* children = node->getChildren())
        for (std::size_t i = 0; i < children->count(); ++i)
            for (W* w : allShown<W>(static_cast<engine::Node*>(children->objectAtIndex(i))))
                found.push_back(w);
    return found;
}

bool showsText(engine::Node* node, const std::string& text) {
    for (engine::LabelTTF* label : allShown<engine::LabelTTF>(node))
        if (label->getString() == text)
            return true;
    return false;
}

std::string textOf(engine::LabelTTF* label) {
    return label ? label->getString() : std::string("(none)");
}

// A press as a finger's release on the control.
void press(engine::Control* control) {
    ASSERT_TRUE(control) << "the button is not there";
    ASSERT_TRUE(control->isEnabled()) << "the button is off";
    control->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
}

void pressCalling(engine::Node* window, engine::SelControlHandler action) {
    press(controlCalling(window, action));
}

// The rows a ranking board shows, each as its name and value.
std::set<std::string> rankingRows(UIRanking& window) {
    std::set<std::string> rows;
    for (UIScrollRankingList* row : allShown<UIScrollRankingList>(window.m_pUIScrollViewRankingValue.get()))
        if (!row->m_pUISRLtxt02->getString().empty())
            rows.insert(row->m_pUISRLtxt02->getString() + " " + row->m_pUISRLtxt03->getString());
    return rows;
}

// Each tab its own board, and the role's own place on it as a number.
void rankingTabs(engine::Node* node, const Settle& settle) {
    auto& window = *static_cast<UIRanking*>(node);
    auto* strip = dynamic_cast<UIScrollRankingLeft*>(window.m_pUIScrollViewRankingLeft->getContainer());
    ASSERT_TRUE(strip);
    std::vector<std::set<std::string>> boards;
    for (const engine::RefPtr<engine::ControlButton>& tab : strip->m_pTabs) {
        tab->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        settle(20);
        boards.push_back(rankingRows(window));
        EXPECT_EQ(boards.back().size(), 7u)
            << "board " << boards.size() << ": six above the role, and the role";
        EXPECT_EQ(textOf(window.m_pUIRankingNum01.get()), "7") << "board " << boards.size();
    }
    for (std::size_t i = 1; i < boards.size(); ++i)
        EXPECT_NE(boards[i], boards[0]) << "tab " << i + 1 << " shows the first tab's board";
}

// Sign marks today, the make-up the missed day; the first reward, reached, is claimed and marked.
void signIn(engine::Node* node, const Settle& settle) {
    auto& window = *static_cast<UISign*>(node);
    EXPECT_EQ(textOf(window.getDay()), "5");
    press(window.getSignBtn());
    settle(20);
    EXPECT_EQ(textOf(window.getDay()), "6") << "signing did not mark today";
    press(window.getFillBtn());
    settle(20);
    EXPECT_EQ(textOf(window.getDay()), "7") << "the make-up did not mark the missed day";
    EXPECT_FALSE(window.getFillBtn()->isEnabled()) << "no day is missed any more";
    auto* strip = dynamic_cast<UISignScroll2*>(window.getScrollView2()->getContainer());
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->getClaimed(1)->isVisible());
    press(strip->getBtn(1));
    settle(20);
    EXPECT_TRUE(strip->getClaimed(1)->isVisible()) << "the claimed reward is not marked";
    EXPECT_FALSE(strip->getBtn(1)->isVisible());
    EXPECT_FALSE(strip->getBtn(2)->isEnabled()) << "ten days are not signed yet";
}

// A cheer counts for the role and its guild, which climbs the ranking.
void cheer(engine::Node* node, const Settle& settle) {
    auto& window = *static_cast<UIFactionEncourage*>(node);
    EXPECT_EQ(textOf(window.getMyNum()), "6");
    EXPECT_EQ(textOf(window.getGuildName(0)), "River Hall");
    pressCalling(node,
                 engine::controlSelector(&UIFactionEncourage::onClickButtonCallBack_FactionEncourageBtn2));
    settle(20);
    EXPECT_EQ(textOf(window.getMyNum()), "16") << "the cheer of ten is not counted";
    pressCalling(node,
                 engine::controlSelector(&UIFactionEncourage::onClickButtonCallBack_FactionEncourageBtn3));
    settle(20);
    EXPECT_EQ(textOf(window.getMyNum()), "116");
    EXPECT_EQ(textOf(window.getGuildName(0)), standin::StandInWorld::kGuildName) << "the guild did not climb";
}

// The window opens on the must-do list; the daily tab shows its own rows, the boss tab the boss.
void gameplayTabs(engine::Node* node, const Settle& settle) {
    auto& window = *static_cast<UIGameplay*>(node);
    engine::Node* rows = window.getPart()->getContainer();
    EXPECT_EQ(allShown<UIGameplayPart01>(rows).size(), 3u) << "the must-do rows";
    press(window.getTab(1));
    settle(20);
    EXPECT_EQ(allShown<UIGameplayPart01>(rows).size(), 1u) << "the daily list's ordinary row";
    EXPECT_EQ(allShown<UIGameplayPart02>(rows).size(), 2u) << "the daily list's dungeons";
    press(window.getTab(2));
    settle(20);
    EXPECT_EQ(allShown<UIGameplayPart03>(rows).size(), 1u) << "the boss";
    EXPECT_TRUE(showsText(rows, "Mushroom"));
}

// A must-do row's button starts its activity: the banner row closes the window and opens the guild's banner,
// as the world answers its page; the arena's row stays off.
void mustDoRows(engine::Node* node, const Settle& settle) {
    UIGameplayPart01* banner = nullptr;
    for (UIGameplayPart01* row :
         allShown<UIGameplayPart01>(static_cast<UIGameplay*>(node)->getPart()->getContainer())) {
        if (textOf(row->getText(1)) == "Guild banner")
            banner = row;
        if (textOf(row->getText(1)) == "Arena") {
            EXPECT_FALSE(row->getButton()->isEnabled()) << "the arena is not open yet";
        }
    }
    ASSERT_TRUE(banner);
    press(banner->getButton());
    settle(30);
    EXPECT_EQ(findShown<UIGameplay>(), nullptr) << "the row's action does not close the window";
    engine::Node* page = findShown<UIFactionBanner>();
    ASSERT_TRUE(page) << "no banner page after the banner row";
    EXPECT_TRUE(showsText(page, standin::StandInWorld::kGuildName));
    pressCalling(page,
                 engine::controlSelector(&UIFactionBanner::onClickButtonCallBack_UIFactionBannerCloseBtn));
    settle(30);
    EXPECT_EQ(findShown<UIFactionBanner>(), nullptr);
}

// > shows the second chapter, whose waiting award is taken there.
void riseOrderChapters(engine::Node* node, const Settle& settle) {
    auto& window = *static_cast<UIRiseOrderMain*>(node);
    UIRiseOrderLogic* logic = window.getLogic();
    ASSERT_TRUE(logic);
    EXPECT_EQ(logic->getChapter(), 1);
    // Tapped where it shows, as the chapter pages beside the shown one lie under it.
    float at[2];
    ASSERT_TRUE(middleOf(window.getArrow(2), at));
    settle.tap(at[0], at[1]);
    settle(150); // the second's asked a second after the press
    EXPECT_EQ(logic->getChapter(), 2) << "> did not stay on the second chapter";
    UIRiseOrder* page = window.getChapterPage(2);
    ASSERT_TRUE(page);
    EXPECT_EQ(textOf(page->getTitle(0)), "Slime hunter");
    EXPECT_FALSE(page->getClaimedMark(2)->isVisible());
    press(window.getReceiveButton());
    settle(20);
    EXPECT_TRUE(page->getClaimedMark(2)->isVisible()) << "the award taken is not marked";
    EXPECT_EQ(logic->getChapter(), 2);
}

// > shows the carried mount's next stage.
void mountStages(engine::Node* node, const Settle& settle) {
    EXPECT_TRUE(showsText(node, "Chestnut Horse"));
    pressCalling(node, engine::controlSelector(&UIHorse::onClickButtonCallBack_HorseInfoDirectBtn2));
    settle(20);
    EXPECT_TRUE(showsText(node, "Chestnut Charger")) << "> does not show the next stage";
}

// The quest book's Go carries the role to the task's target in the meadow: the book closes, the role stands
// elsewhere, and the meadow's figures are in view again.
void questGo(engine::Node* node, const Settle& settle) {
    UITaskListBar* bar = nullptr;
    for (UITaskListBar* shown : allShown<UITaskListBar>(node))
        bar = bar ? bar : shown;
    ASSERT_TRUE(bar) << "the book shows no task";
    Player* own = FightManager::getInstance()->getCurrentPlayer();
    GameMap* map = GameMap::getExistingInstance();
    ASSERT_TRUE(own && map);
    // The role has walked to the slimes since the entry: it stands back at the entry cell, five cells west.
    map->setPalyerPostion(engine::Point(32, 20));
    const engine::Point before = own->getPosition();
    press(bar->getTaskBarTeleportBtn());
    settle(60);
    EXPECT_EQ(findShown<UITaskLog>(), nullptr) << "the book stays after Go";
    own = FightManager::getInstance()->getCurrentPlayer();
    ASSERT_TRUE(own) << "the role is gone after Go";
    EXPECT_GT(own->getPosition().distance(before), 90.0f) << "Go left the role where it stood";
    EXPECT_GT(FightManager::getInstance()->getCurrentMonsters()->count(), 0u)
        << "the monsters did not come again";
}

// A HUD button, the window it opens, and what is pressed inside and read back.
struct AnswerRow {
    const char* caption;
    std::vector<std::string> before;
    const char* button;
    engine::Node* (*find)();
    void (*inside)(engine::Node* window, const Settle& settle);
    engine::SelControlHandler close;
};

template <class W, class Owner>
AnswerRow row(const char* caption, std::vector<std::string> before, const char* button,
              void (*inside)(engine::Node*, const Settle&),
              void (Owner::*close)(engine::Ref*, engine::ControlEvent)) {
    return AnswerRow{
        caption, std::move(before), button, &findShown<W>, inside, engine::controlSelector(close)};
}

std::vector<AnswerRow> answerRows() {
    return {
        row<UIRanking>("the rankings' tabs", {}, "PaiHangBangBtn", &rankingTabs,
                       &UIRanking::onClickButtonCallBack_UIRkclose),
        row<UISign>("the sign-in's Sign, make-up and Claim", {}, "SignBtn", &signIn,
                    &UISign::onClickButtonCallBack_UISignCloseBtn),
        row<UIFactionEncourage>("the cheering's Encourage", {}, "FactionEncourageBtn", &cheer,
                                &UIFactionEncourage::onClickButtonCallBack_FactionEncourageCloseBtn),
        row<UIGameplay>("the gameplay's Daily and Boss", {}, "PlayTips", &gameplayTabs,
                        &UIGameplay::onClickButtonCallBack_UIGameplayCloseBtn),
        row<UIGameplay>("the gameplay's must-do rows", {}, "PlayTips", &mustDoRows,
                        &UIGameplay::onClickButtonCallBack_UIGameplayCloseBtn),
        row<UIRiseOrderMain>("the rise order's > and Receive", {}, "UIRiseOrderBtn", &riseOrderChapters,
                             &UIRiseOrderMain::onClickButtonCallBack_UIRiseOrderMainCloseBtn),
        row<UIHorse>("the mount window's >", {"hud qiehuananniuskill"}, "quickbutton4", &mountStages,
                     &UIHorse::onClickButtonCallBack_HorseCloseBtn),
        row<UITaskLog>("the quest book's Go", {"hud qiehuananniuskill"}, "quickbutton5", &questGo,
                       &UITaskLog::onClickButtonCallBack_TaskCloseBtn),
    };
}

} // namespace

TEST_F(Road, EachWindowsButtonsShowTheWorldsAnswer) {
    NEW_ROLE_IN_THE_MEADOW(world, web, at);
    const Settle settle{[this](int frames) {
                            for (int i = 0; i < frames; ++i)
                                frame();
                        },
                        [this](float x, float y) { tapAt(x, y); }};
    settle(30);

    for (const AnswerRow& row : answerRows()) {
        SCOPED_TRACE(row.caption);
        for (const std::string& first : row.before) {
            ASSERT_TRUE(reach([&] { return locate(first, at); }, 600)) << first << " does not show";
            tapAt(at[0], at[1]);
            settle(30);
        }
        const std::string target = std::string("hud ") + row.button;
        ASSERT_TRUE(reach([&] { return locate(target, at); }, 600)) << "the HUD button does not show";
        tapAt(at[0], at[1]);
        ASSERT_TRUE(reach([&] { return row.find() != nullptr; }, 600)) << "no window after the tap";
        settle(60);
        row.inside(row.find(), settle);
        // The window as the answers left it reads whole, clear of the HUD's head panel.
        if (engine::Node* window = row.find(); window && window->isVisible()) {
            std::string faults;
            for (const std::string& fault : shownFaults(window))
                faults += "\n  " + fault;
            EXPECT_TRUE(faults.empty()) << "the window as answered does not read whole:" << faults;
        }
        if (engine::Node* window = row.find())
            pressCalling(window, row.close);
        EXPECT_TRUE(reach([&] { return row.find() == nullptr; }, 300)) << "the window stays after its close";
        settle(30);
    }
}

namespace {

// The count of the goods in the bag.
int carried(int goodsId) {
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    engine::IntDictionary* bag = store ? store->getGoods(GOODS_TYPE_PACKAGE) : nullptr;
    int count = 0;
    for (int key : bag ? bag->allKeys() : std::vector<int>{})
        if (auto* goods = bag->objectForKeyAs<BaseGoods>(key); goods && goods->getId() == goodsId)
            count += goods->getCount();
    return count;
}

} // namespace

// The Old Warden's shop, tapped open as a player does: whole inside the frame beside the bag, its goods
// priced, a row's buy box showing the unit and total cost, Buy answered by the world with the goods in the
// bag, and its X, tapped, closing it.
TEST_F(Road, TheWardensShopIsWholeInTheFrameAndSellsForCopper) {
    NEW_ROLE_IN_THE_MEADOW(world, web, at);
    const auto settle = [this](int frames) {
        for (int i = 0; i < frames; ++i)
            frame();
    };
    settle(30);
    GameMap* map = GameMap::getExistingInstance();
    NPC* warden = map ? map->getNPC(20001) : nullptr;
    ASSERT_TRUE(warden);
    engine::Rect body;
    ASSERT_TRUE(warden->drawnBodyBox(&body));
    ASSERT_TRUE(
        road::framePoint(warden->getAction(), engine::Point(body.getMidX(), body.getMidY()), at, true));
    tapAt(at[0], at[1]);
    UIScrollNPCFunctionItem* shopRow = nullptr;
    ASSERT_TRUE(reach(
        [&] {
            engine::Node* dialog = findShown<UINPCFunction>();
            for (UIScrollNPCFunctionItem* row : allShown<UIScrollNPCFunctionItem>(dialog))
                if (textOf(row->getNameLabel()) == "Shop")
                    shopRow = row;
            return shopRow != nullptr;
        },
        900))
        << "no dialog with a Shop row after a tap on the warden";
    settle(30);
    ASSERT_TRUE(middleOf(shopRow->getButton(), at));
    tapAt(at[0], at[1]);
    engine::Node* shop = nullptr;
    ASSERT_TRUE(reach([&] { return (shop = findShown<UIShop>()) != nullptr; }, 300)) << "no shop after Shop";
    settle(60);

    const engine::Rect drawn = layoutcheck::drawnBoxInWorld(shop);
    EXPECT_TRUE(drawn.getMinX() >= 0 && drawn.getMinY() >= 0 && drawn.getMaxX() <= 1280 &&
                drawn.getMaxY() <= 720)
        << "the shop spans " << drawn.getMinX() << ".." << drawn.getMaxX() << " by " << drawn.getMinY()
        << ".." << drawn.getMaxY();
    std::string faults;
    for (const std::string& fault : shownFaults(shop))
        faults += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << "the shop does not read whole:" << faults;

    const std::vector<UIScrollNPCShop01Item*> rows = allShown<UIScrollNPCShop01Item>(shop);
    ASSERT_EQ(rows.size(), 3u) << "the warden's three goods";
    UIScrollNPCShop01Item* potion = nullptr;
    for (UIScrollNPCShop01Item* row : rows) {
        EXPECT_NE(textOf(row->getPriceLabel()), "0") << textOf(row->getNameLabel()) << " has no price";
        if (row->getGoodsID() == standin::StandInWorld::kPotion)
            potion = row;
    }
    ASSERT_TRUE(potion);
    EXPECT_EQ(textOf(potion->getPriceLabel()), "20");
    ASSERT_TRUE(middleOf(potion->getBar(), at));
    tapAt(at[0], at[1]);
    UINPCShopBuying* box = nullptr;
    ASSERT_TRUE(
        reach([&] { return (box = static_cast<UINPCShopBuying*>(findShown<UINPCShopBuying>())); }, 300))
        << "no buy box after the potion's row";
    settle(30);
    EXPECT_EQ(textOf(box->getUnitLabel()), "20+0");
    EXPECT_EQ(textOf(box->getTotalLabel()), "20+0");

    const int before = carried(standin::StandInWorld::kPotion);
    pressCalling(
        box, engine::controlSelector(&UINPCShopBuying::onClickButtonCallBack_NPCShopBuyingItemConfirmBtn));
    EXPECT_TRUE(reach([&] { return carried(standin::StandInWorld::kPotion) == before + 1; }, 300))
        << "the potion bought is not in the bag";
    EXPECT_EQ(DataManager::getInstance()->getPlayerBaseAttribute()->m_nCopper, 100)
        << "the potion was not paid";

    // The X, where it shows.
    engine::Control* close =
        controlCalling(shop, engine::controlSelector(&UIShop::onClickButtonCallBack_NPCShopCloseBtn));
    ASSERT_TRUE(close && middleOf(close, at));
    EXPECT_TRUE(at[0] >= 0 && at[0] < 1280 && at[1] >= 0 && at[1] < 720);
    tapAt(at[0], at[1]);
    EXPECT_TRUE(reach([] { return findShown<UIShop>() == nullptr; }, 300)) << "the shop stays after its X";
}

// The windows that name goods by id as they open (the monthly card, the supplies) find each in the goods
// table: no error line from the presses.
TEST_F(Road, TheCardAndTheSuppliesFindTheirGoods) {
    NEW_ROLE_IN_THE_MEADOW(world, web, at);
    const auto settle = [this](int frames) {
        for (int i = 0; i < frames; ++i)
            frame();
    };
    settle(30);
    const auto errorsSince = [this](std::size_t from) {
        const std::string text = logText();
        return text.find("MyError", from) != std::string::npos;
    };
    const auto pressHud = [&](const char* member) {
        ASSERT_TRUE(reach([&] { return locate(std::string("hud ") + member, at); }, 600)) << member;
        tapAt(at[0], at[1]);
        settle(90);
    };

    std::size_t from = logText().size();
    pressHud("MonthPayBtn");
    EXPECT_TRUE(findShown<UIMonthPay>()) << "no monthly card after Card";
    EXPECT_FALSE(errorsSince(from)) << "Card:\n" << logText().substr(from);
    pressCalling(findShown<UIMonthPay>(),
                 engine::controlSelector(&UIMonthPay::onClickButtonCallBack_MonthPayCloseBtn));
    settle(30);

    from = logText().size();
    pressHud("InterfaceRestorationBtn");
    EXPECT_TRUE(findShown<UISupply>()) << "no supplies after +";
    EXPECT_FALSE(errorsSince(from)) << "+:\n" << logText().substr(from);
    pressCalling(findShown<UISupply>(),
                 engine::controlSelector(&UISupply::onClickButtonCallBack_UISupplyCloseBtn));
    settle(30);
}

// What the forge's, the guild's and the skill sheet's presses look up as they open their pages: the goods
// rows (with the icons they show), the guild's levels up to the third its attributes name, the realm each
// refinery skill asks for, the city war's sheets, the skill preview's stage tiles and its target's sheets. A
// lack is a MyError block or a cannot-load line in the log at the press.
TEST_F(Road, ThePackageHoldsWhatTheForgeTheGuildAndTheSkillPreviewLookUp) {
    NEW_ROLE_IN_THE_MEADOW(world, web, at);
    DBManager* db = DBManager::getInstance();
    const std::size_t from = logText().size();
    for (int goods : {1003, 1004, 1005, 1006, 1011, 1333, 1335}) {
        EXPECT_NE(db->queryGoodModel(goods), nullptr) << "goods " << goods;
        const std::string icon = "images/icon1/" + std::to_string(goods) + "-09_0_00_00_00_0_0_1_0.png";
        EXPECT_TRUE(engine::FileUtils::getInstance().isFileExist(icon)) << icon;
    }
    for (int level = 1; level <= 3; ++level)
        EXPECT_NE(db->queryFaction(level), nullptr) << "guild level " << level;
    for (int skill = 70016; skill <= 70023; ++skill) {
        std::string realm;
        int realmId = 0;
        db->queryLianYaoAndJingJie(skill, realm, realmId);
        EXPECT_FALSE(realm.empty()) << "the realm refinery skill " << skill << " asks for";
    }
    std::vector<std::string> files = {"20130603/Resources/FactionWarPlayer_1.plist",
                                      "20130603/Resources/FactionWarPlayer_2.plist",
                                      "20130603/Resources/Ui_FactionWar_01.plist",
                                      "images/ai/monster/72012_1.plist", "images/ai/monster/72012_2.plist"};
    for (int row = 2; row <= 3; ++row)
        for (int column = 2; column <= 5; ++column)
            files.push_back("tmap/20225/layer_0" + std::to_string(row) + "_0" + std::to_string(column) +
                            ".jpg");
    for (const std::string& file : files)
        EXPECT_TRUE(engine::FileUtils::getInstance().isFileExist(file)) << file;
    EXPECT_EQ(logText().find("MyError", from), std::string::npos) << logText().substr(from);
}
