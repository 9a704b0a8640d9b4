// The new-system popups over a fixture HUD: their waits, the flight of their
// icon and what lands; the systems the accepted tasks open; the first skill
// book and weapon.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GuideFixture.h"
#include "common/utils/ClassTable.h"
#include "common/utils/Utils.h"
#include "data/task/TaskAI.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "manager/ui/Guide/UISkillGuide.h"
#include "manager/ui/UIMainBagCells.h"
#include "manager/ui/UIMainHostTable.h"
#include "manager/ui/UIMainLogic.h"
#include "support/GuideLayouts.h"
#include "support/ImageFixtures.h"
#include "support/RaisedEvents.h"

using namespace guide_test;

namespace {

// The bag window the HUD hosts, recording what the guide uses.
class GuideTestBag : public UIBaseLayer, public UIMainBagCells {
public:
    // Together with the two macros after the class, this supplies the create function and the
    // GuideTestBagLoader that the last test registers.
    UI_LAYOUT_CREATOR(GuideTestBag)
    bool getNameAndIconWithIndex(int index, std::string& name, int& iconId, int& itemId) override {
        name = "Book";
        iconId = 7;
        // The item id tells which slot was asked for: slot 8 gives 4008.
        itemId = 4000 + index;
        return true;
    }
    int useItem(int itemId, int index) override {
        // Keeps the item id first and the slot second, the order the expectations use.
        used.emplace_back(itemId, index);
        return 1;
    }
    std::vector<std::pair<int, int>> used;
};
UI_LAYOUT_LOADER(GuideTestBag, engine::LayerLoader)
UI_LAYOUT_CREATE(GuideTestBag)

class GuidePopupsTest : public GuideTest {
public:
    void SetUp() override {
        GuideTest::SetUp();
        packageDb(
            "INSERT INTO t_language_flash (id, f_text) VALUES (6805, 'Money is full'), (7028, 'Realm'), "
            "(100006, 'Fight skill'), (100007, 'New skill');");
        // All layouts have to be on disk before freshHud, because the overlay registry reads them
        // while the guide is being made.
        writeOverlays();
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Guide/UISkillGuide.ccbi",
                                       testsupport::skillGuideSource());
        freshHud();
        // Gives each listed frame name a small image before any popup opens. A popup with a new
        // icon needs its frame added here.
        for (const char* frame :
             {"UI_n_MainFunctionIcon_Bangpai01.png", "UI_n_MainFunctionIcon_Renwu01.png",
              "UI_n_RightTopIcon_Lianyaohu03.png", "UI_n_MainFunctionIcon_Zuoqi01.png",
              "UI_n_MainFunctionIcon_Qianghua01.png", "UI_n_RightTopIcon_Wanfa01.png",
              "ui_suanmingicon_01.png", "ui_yaodanheishiicon_01.png", "UI_YindaoIco_fuben2.png",
              "UI_YindaoIco_fuben3.png", "UI_YindaoIco_lingyi.png", "UI_YindaoIco_fabao.png"})
            addFrame(frame);
    }
    // The HUD and a guide at step 5, made anew.
    void freshHud() {
        resetUi();
        // The guide is destroyed and made again in here, so pointers to the old guide, its
        // overlays or its popups must not be used afterwards. Both members are therefore set anew.
        hud = runGuideHud();
        ASSERT_NE(hud, nullptr);
        guide = UIGuideLogic::getInstance();
        guide->init(5);
    }
    void TearDown() override {
        // The table is shared beyond this fixture, and the skill book test attaches its own bag
        // class to it; without the reset that entry would reach later tests.
        hostedWindowTable().reset();
        GuideTest::TearDown();
    }
    void addFrame(const std::string& name) {
        // The file lies under the package folder but is loaded without that prefix. The frame is
        // then registered under its bare name.
        temp.write("package/frames/" + name, testsupport::asText(testsupport::makePng(8, 8)));
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("frames/" + name);
        ASSERT_NE(texture, nullptr);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 8, 8)), name);
    }
    void wait(float seconds) {
        // Runs in steps of a tenth of a second. The small margin keeps rounding from adding a
        // step, so 2.3 seconds take 23 frames and not 24.
        for (float run = 0; run < seconds - 0.001f; run += 0.1f)
            frames.step(0.1f);
    }
    // The popups on the HUD, newest last.
    std::vector<UISkillGuide*> popups() const {
        tick();
        std::vector<UISkillGuide*> found;
        // The list can be null when the HUD has no children, hence the test in the loop below.
        engine::Array* children = hud->getChildren();
        for (std::size_t i = 0; children && i < children->count(); ++i)
            if (auto* popup = dynamic_cast<UISkillGuide*>(children->objectAtIndex(i)))
                found.push_back(popup);
        return found;
    }
    // The newest popup, with its icon where the flight starts on this screen.
    UISkillGuide* popup() const {
        tick();
        std::vector<UISkillGuide*> all = popups();
        if (all.empty())
            return nullptr;
        // The icon flies only if it stands at this point when the popup is confirmed, so it is
        // placed there by hand. Tests of the refused flight move it away again afterwards.
        all.back()->m_pSkillGuideIcon->setPosition(Utils::getUIGuideIcon());
        return all.back();
    }
    engine::Node* top() const { return stack().getTopUI(); }
    // Asks the present guide each time, since freshHud replaces the registry along with it.
    engine::Node* overlay(int key) const { return guide->getReviseLogic()->getGrayGuide(key); }

    UIMain_0316* hud = nullptr;
    UIGuideLogic* guide = nullptr;
};

} // namespace

TEST_F(GuidePopupsTest, TheDemonPotPopupPressesItselfAfterTwoAndAHalfSecondsTheOthersAfterThreeAndAHalf) {
    for (const float seconds : {2.5f, 3.5f}) {
        SCOPED_TRACE(seconds);
        // The popup is chosen by its waiting time: 2.5 seconds for the demon pot, 3.5 for the
        // realm system.
        if (seconds < 3)
            guide->openLianYaoHuSystem();
        else
            guide->openXIUWEIJINGJIESystem();
        UISkillGuide* shown = popup();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(stacked(shown));
        EXPECT_TRUE(shown->m_pnewfunction->isVisible());
        EXPECT_FALSE(shown->m_pnewsill->isVisible());
        // Checks both sides of the moment. For the demon pot the popup is still up after 2.3
        // seconds and has been pressed after 2.6.
        wait(seconds - 0.2f);
        EXPECT_TRUE(stacked(shown));
        // The flying icon already exists while the popup waits, but it stays hidden until the
        // press.
        EXPECT_FALSE(guide->getFlyingIcon()->isVisible());
        wait(0.3f);
        EXPECT_FALSE(stacked(shown)) << "pressed: off the UI stack";
        ASSERT_NE(guide->getFlyingIcon(), nullptr);
        EXPECT_TRUE(guide->getFlyingIcon()->isVisible()) << "the icon flies";
        // Lets this flight land, so that the next round does not begin with an icon in the air.
        wait(1);
    }
}

TEST_F(GuidePopupsTest, WhatLandsWithTheIconOfEachKind) {
    // One row per system: open starts its popup, and check runs after the landing with the fixture
    // and the events counted since the opening.
    struct Landing {
        const char* name;
        std::function<void(UIGuideLogic&)> open;
        std::function<void(GuidePopupsTest&, Raised&)> check;
    };
    const auto onTop = [](int key) {
        // The key is captured by value, because the check runs long after the function that made
        // it has returned.
        return [key](GuidePopupsTest& t, Raised&) {
            EXPECT_EQ(t.top(), t.overlay(key)) << "the guide step of key " << key;
        };
    };
    const auto raised = [](int event) {
        // Exactly one is asked for, so an event raised a second time fails too.
        return [event](GuidePopupsTest&, Raised& r) { EXPECT_EQ(r.counts[event], 1) << "event " << event; };
    };
    const Landing landings[] = {
        {"guild", [](UIGuideLogic& g) { g.openSocialSystem(); },
         [](GuidePopupsTest& t, Raised& r) {
             EXPECT_TRUE(t.hud->m_pquickbuttonBangPai->isVisible());
             EXPECT_EQ(r.counts[170], 1);
             EXPECT_EQ(r.counts[169], 1);
         }},
        {"realm", [](UIGuideLogic& g) { g.openXIUWEIJINGJIESystem(); }, onTop(902)},
        {"demon pot", [](UIGuideLogic& g) { g.openLianYaoHuSystem(); },
         [](GuidePopupsTest& t, Raised&) { EXPECT_TRUE(t.hud->m_pRefiningmonsterpotTips->isVisible()); }},
        {"mount", [](UIGuideLogic& g) { g.openHorseLevelUpSystem(); }, onTop(900)},
        {"strengthening", [](UIGuideLogic& g) { g.openQiangHuaSystem(); },
         [](GuidePopupsTest& t, Raised& r) {
             EXPECT_EQ(t.top(), t.overlay(140));
             EXPECT_TRUE(t.state().strengthenOpened);
             // The opening began at step 5, so 10 shows that the landing started the strengthening
             // guide and moved its step on.
             EXPECT_EQ(t.guide->getStep(), 10);
             // The landing pauses the walking, and so does the guide's first step.
             EXPECT_EQ(r.counts[170], 2);
         }},
        {"dungeons", [](UIGuideLogic& g) { g.openGameSystem_Fuben(); },
         [](GuidePopupsTest& t, Raised&) {
             EXPECT_TRUE(t.hud->m_pPlayTips->isVisible());
             EXPECT_EQ(t.top(), t.overlay(131));
         }},
        {"fortune", [](UIGuideLogic& g) { g.openGameSystem_SuanMing(); }, raised(400)},
        {"black market", [](UIGuideLogic& g) { g.openGameSystem_YaoDanHeiShi(); }, raised(415)},
        {"second dungeon", [](UIGuideLogic& g) { g.openInstance2System(); }, raised(169)},
        {"third dungeon", [](UIGuideLogic& g) { g.openInstance3System(); }, raised(169)},
        {"wing", [](UIGuideLogic& g) { g.openWingSystem(); }, onTop(686)},
        {"treasure", [](UIGuideLogic& g) { g.openFaBaoSystem(); },
         [](GuidePopupsTest& t, Raised&) {
             EXPECT_EQ(t.top(), t.overlay(911));
             EXPECT_TRUE(t.state().faBaoOpened);
         }},
    };
    for (const Landing& landing : landings) {
        SCOPED_TRACE(landing.name);
        // Every row gets its own HUD and guide; otherwise an overlay or a step left by the row
        // before could pass for the result of this one.
        freshHud();
        // These three are hidden first, so that finding one visible later proves the landing
        // showed it.
        hud->m_pquickbuttonBangPai->setVisible(false);
        hud->m_pRefiningmonsterpotTips->setVisible(false);
        hud->m_pPlayTips->setVisible(false);
        // Has to exist before the popup opens, since it counts only what is raised during its
        // life.
        Raised events({169, 170, 400, 415});
        landing.open(*guide);
        ASSERT_NE(popup(), nullptr);
        // Long enough for the slowest popup: 3.5 seconds until it presses itself and one more for
        // the flight.
        wait(4.5f);
        // A closed popup may be gone from the HUD or merely be off the stack; both count as
        // closed.
        EXPECT_TRUE(popups().empty() || !stacked(popups().back()));
        EXPECT_EQ(guide->getFlyingIcon(), nullptr) << "landed and removed";
        landing.check(*this, events);
    }
}

TEST_F(GuidePopupsTest, AConfirmWithATagOfNoSystemCopiesItAndFliesNowhere) {
    for (int tag : {2, 16}) {
        SCOPED_TRACE(tag);
        guide->openXIUWEIJINGJIESystem();
        UISkillGuide* shown = popup();
        ASSERT_NE(shown, nullptr);
        // Cancels the popup's own delayed press, so the call below is the only confirm and works
        // with the changed tag.
        shown->m_pSkillGuideBtn->stopAllActions();
        shown->m_pSkillGuideBtn->setTag(tag);
        guide->onClickButtonCallBack_SkillGuideBtn(shown->m_pSkillGuideBtn.get());
        ASSERT_NE(guide->getFlyingIcon(), nullptr);
        // The tag is copied before it is looked up, so an unknown one still arrives on the icon,
        // which then stays hidden and gets no action.
        EXPECT_EQ(guide->getFlyingIcon()->getTag(), tag);
        EXPECT_FALSE(guide->getFlyingIcon()->isVisible());
        EXPECT_EQ(guide->getFlyingIcon()->numberOfRunningActions(), 0u);
    }
    // An icon away from the guide-icon point: no flight and no landing, but the popup leaves the UI stack.
    freshHud();
    guide->openXIUWEIJINGJIESystem();
    UISkillGuide* shown = popup();
    ASSERT_NE(shown, nullptr);
    // One point to the right is already too far. The popup was put on the exact point by popup(),
    // so this shift is the only difference.
    shown->m_pSkillGuideIcon->setPosition(Utils::getUIGuideIcon() + engine::Point(1, 0));
    wait(4.5f);
    EXPECT_FALSE(stacked(shown));
    EXPECT_FALSE(guide->getFlyingIcon()->isVisible());
    EXPECT_NE(top(), overlay(902)) << "nothing landed";
    // Within half a point it still counts as there.
    freshHud();
    guide->openXIUWEIJINGJIESystem();
    // The tolerance holds for each axis by itself: both offsets are 0.4, while the straight
    // distance is about 0.57.
    popup()->m_pSkillGuideIcon->setPosition(Utils::getUIGuideIcon() + engine::Point(0.4f, -0.4f));
    wait(4.5f);
    EXPECT_EQ(top(), overlay(902));
}

TEST_F(GuidePopupsTest, TheAcceptedTaskOpensItsSystemOnce) {
    TaskAI::getInstance()->setCurrentTaskID(902);
    guide->task_OpenGameSystem();
    // The second call finds the system already opened and must not add another popup.
    guide->task_OpenGameSystem();
    EXPECT_EQ(popups().size(), 1u);
    EXPECT_TRUE(state().realmOpened);
    EXPECT_EQ(guide->getStep(), 17);

    freshHud();
    TaskAI::getInstance()->setCurrentTaskID(904);
    guide->task_OpenGameSystem();
    EXPECT_EQ(guide->getStep(), 25);
    // Used only to move the step from 25 to 15, so that the next call has something visible to
    // change.
    guide->getFristWeapon(1, 0, 112111, 0);
    ASSERT_EQ(guide->getStep(), 15);
    guide->task_OpenGameSystem();
    EXPECT_EQ(guide->getStep(), 25) << "saved again";
    // The step is written on each call, but the popup comes once, so there is still just the first
    // one.
    EXPECT_EQ(popups().size(), 1u);

    // The arena guide, not once its step is 22.
    freshHud();
    // Step 22 has to be set before the hook runs, because it is what keeps the arena guide from
    // starting again.
    guide->init(22);
    TaskAI::getInstance()->setCurrentTaskID(177);
    Raised events({170});
    guide->task_OpenGameSystem();
    EXPECT_EQ(guide->getStep(), 22);
    EXPECT_EQ(events.counts[170], 0);
    EXPECT_NE(top(), overlay(177));
    // Back at step 5 the same task does start the guide. The event counter goes on from the zero
    // checked above, so the two pauses both belong to this call.
    guide->init(5);
    guide->task_OpenGameSystem();
    EXPECT_EQ(guide->getStep(), 21);
    // The hook pauses the walking, and so does the arena guide's first step.
    EXPECT_EQ(events.counts[170], 2);
    EXPECT_EQ(top(), overlay(177));
}

TEST_F(GuidePopupsTest, TheFirstSkillBookAndTheFirstWeaponAreUsedForThePlayer) {
    engine::NodeLoaderLibrary* loaders = CCBLoader::GetMe()->getNodeLoaderLibrary();
    // The name may already have a loader, so it is taken out first; after that a layout of class
    // UIPackage makes the test bag.
    loaders->unregisterNodeLoader("UIPackage");
    loaders->registerNodeLoader("UIPackage", GuideTestBagLoader::loader());
    // The HUD has to accept the test class as its bag window, and this must be settled before
    // getUIPackage asks for the window below.
    ASSERT_TRUE(hostedWindowTable().attach("UIPackage", isKindOf<GuideTestBag>));
    testsupport::writeLayoutSource(temp, "package/20130603/Files/Package/UIPackage.ccbi", "node UIPackage\n");
    temp.write("package/images/icon1/7-09_0_00_00_00_0_0_1_0.png",
               testsupport::asText(testsupport::makePng(8, 8)));
    auto* bag = dynamic_cast<GuideTestBag*>(hud->getUIMainLogic()->getUIPackage());
    ASSERT_NE(bag, nullptr);

    // Another weapon than 112111 changes nothing; 112111 is used at once.
    guide->getFristWeapon(3, 0, 112112, 0);
    EXPECT_TRUE(bag->used.empty());
    EXPECT_EQ(guide->getStep(), 5);
    guide->getFristWeapon(3, 0, 112111, 0);
    EXPECT_EQ(bag->used, (std::vector<std::pair<int, int>>{{112111, 3}}));
    EXPECT_EQ(guide->getStep(), 15);

    // The first skill book: the popup, confirmed, uses the remembered book and sets step 6.
    guide->init(5);
    bag->used.clear();
    TaskAI::getInstance()->setCurrentTaskID(300);
    // Only the slot is given. The bag names the item in it, 4000 + 8 = 4008, and the guide
    // remembers both until the popup is confirmed.
    guide->getFristSkill(8);
    auto* shown = dynamic_cast<UISkillGuide*>(guide->getUIGuide());
    ASSERT_NE(shown, nullptr);
    tick();
    EXPECT_TRUE(stacked(shown));
    EXPECT_TRUE(shown->m_pnewsill->isVisible());
    EXPECT_EQ(shown->m_pnewskilltx->getString(), "New skill");
    ASSERT_NE(guide->getFlyingIcon(), nullptr);
    EXPECT_EQ(guide->getFlyingIcon()->getTag(), 153);
    // Just past the 3.5 seconds after which the popup presses itself, so the book is used without
    // a confirm from the test.
    wait(3.6f);
    EXPECT_EQ(bag->used, (std::vector<std::pair<int, int>>{{4008, 8}}));
    EXPECT_EQ(guide->getStep(), 6);
    EXPECT_EQ(guide->getUIGuide(), nullptr);
    EXPECT_FALSE(stacked(shown));

    // Using the book: not at step 7, not another item; at step 6 the icon flies to the third skill button.
    guide->saveStudyFristSkillProgress(4009);
    EXPECT_FALSE(guide->getFlyingIcon()->isVisible());
    // The book leaves the bag (the server's given-up goods message).
    receive(11214, WireBytes().i32(4008).i32(1));
    EXPECT_EQ(guide->getStep(), 7);
    EXPECT_TRUE(guide->getFlyingIcon()->isVisible());
    EXPECT_EQ(guide->getFlyingIcon()->getTag(), 0);
    // Turned into world coordinates, because the button's position is relative to its own parent
    // and the icon is compared on the screen.
    const engine::Point destination =
        hud->m_pKillFuction3->getParent()->convertToWorldSpace(hud->m_pKillFuction3->getPosition());
    wait(0.4f);
    // Taken while the icon is still in the air: the guide lets go of it on landing, and its last
    // position is read after that.
    engine::RefPtr<engine::Sprite> flying(guide->getFlyingIcon());
    wait(0.3f);
    EXPECT_EQ(flying->getPosition(), destination);
    EXPECT_EQ(flying->getParent(), nullptr) << "landed and removed";
    // This time it is the right book, so only the step can be what stops it.
    guide->saveStudyFristSkillProgress(4008);
    EXPECT_EQ(guide->getStep(), 7) << "nothing more at step 7";
}
