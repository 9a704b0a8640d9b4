// The mount window over its stand-in layouts: the empty states, the stage
// pages, the detail fetched once per opening, riding, release, the slot
// popups and the skill panel.
#include <string>
#include <vector>

#include "HorseFixture.h"
#include "common/Event/CallbackEventID.h"
#include "engine/graphics/Texture2D.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/ui/uimain/horse/UIHorse.h"
#include "manager/ui/uimain/horse/UIHorseLogic.h"
#include "manager/ui/uimain/horse/UIInfoSkill.h"
#include "net/NetManager.h"
#include "support/GameNetFixture.h"
#include "support/ImageFixtures.h"

using namespace horse_test;
using testsupport::GameServerPeer;

namespace {

// The tests call the button handlers directly and pass this event, so a press needs neither a
// touch nor an enabled button.
constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;

// Builds the picture path that belongs to an icon number: 5 gives
// package/images/icon1/5-09_0_00_00_00_0_0_1_0.png. The zero padding is part of the file name, so
// a changed width in the format names another file and the window would find no icon.
std::string iconPath(int icon) {
    char file[128];
    std::snprintf(file, sizeof file, "package/images/icon1/%d-%02d_%d_%02d_%02d_%02d_%d_%d_%d_%d.png", icon,
                  9, 0, 0, 0, 0, 0, 0, 1, 0);
    return file;
}

// Runs the real HUD scene and drives the mount window through it. Mount data comes in as server
// packets through carryOne() and detail(), presses go to the logic's handlers, and the results are
// read from the window's nodes and from the packets sent. Most tests follow the order carryOne(),
// open(), detail(), since the detail answers for the mount already in the list. The references
// from logic() and window() are looked up again on each call, so they follow the window through
// closing and reopening.
class HorseWindowTest : public HorseServerTest {
protected:
    // The base fixture comes first because it provides the temp folder, and the pictures are
    // written before the scene runs so that they exist when a window asks for them. A failed
    // assertion here keeps the test body from running.
    void SetUp() override {
        HorseServerTest::SetUp();
        // The widths come out as 9, 11 and 8 pixels for icons 5, 31 and 32.
        for (int icon : {5, 31, 32})
            temp.write(iconPath(icon), testsupport::asText(testsupport::makePng(8 + icon % 4, 8)));
        temp.write("package/images/extra/extra_ui_default_horse.png",
                   testsupport::asText(testsupport::makePng(8, 8)));
        hudLayer = runGameScene();
        ASSERT_NE(hudLayer, nullptr);
        hud().initInterfaceState();
        hud().initOthers();
    }
    // Undoes the set-up with the base class last. Purging the fight manager also drops the figure
    // that ownFigure() gave it, so no player is carried over into the next test.
    void TearDown() override {
        testsupport::resetGameNetwork();
        FightManager::purgeSharedFightManager();
        HorseServerTest::TearDown();
    }
    UIMainLogic& hud() const { return *hudLayer->getUIMainLogic(); }
    UIHorseLogic& logic() const {
        auto* found = dynamic_cast<UIHorseLogic*>(hud().getUILogic(UIHorseLogic::UILOGIC_SLOT));
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Valid only while the window is open: after closing, getUIHorse() is null and there is
    // nothing to refer to.
    UIHorse& window() const { return *logic().getUIHorse(); }
    // Goes through the HUD's own button handler, so the window is created and attached the way a
    // player's press does it.
    void open() {
        hud().onClickHorseButton(nullptr, 0);
        ASSERT_NE(logic().getUIHorse(), nullptr);
    }
    // One carried mount of model 11, capacity 2, with its detail.
    void carryOne(int riding = 0) { receive(50030, listBody(2, 2, {listRow(21, 11, "first", riding)})); }
    // The answer is for mount 21, the one carryOne() lists. By default it fills the first
    // equipment slot and three skill slots, which leaves equipment slot 2 empty for the popup
    // test.
    void detail(const std::vector<int>& equips = {7001}, const std::vector<int>& skills = {501, 502, 503}) {
        receive(50032, detailBody(21, equips, skills));
    }
    // Takes the label number counted from 1, while the array counts from 0: label(3) reads element
    // 2.
    std::string label(int n) const { return window().m_pHorseAttributeLabel[n - 1]->getString(); }
    // Builds the player's figure from the own player data and registers it with the fight manager.
    // The riding test needs it, because mounting and dismounting act on a figure and not just on
    // the window.
    static MyPlayer* ownFigure() {
        DataManager* data = DataManager::getInstance();
        MyPlayer* player = MyPlayer::createPlayer();
        player->initPlayer(data->m_pNetPlayerData.get(), data->getPlayerBaseAttribute());
        FightManager::getInstance()->setPlayer(player);
        return player;
    }

    // Set by SetUp() and not owned here. hud() dereferences it, so nothing may use the HUD before
    // the scene has run.
    UIMain_0316* hudLayer = nullptr;
};

} // namespace

TEST_F(HorseWindowTest, WithoutAMountItShowsTheActivationOrTheDefaultPicture) {
    open();
    // Scale serves as the visibility switch for this button: 1 shows it and 0 hides it.
    EXPECT_FLOAT_EQ(window().m_pScrollHorseInfoBtn1->getScale(), 1) << "no free slot: the activation";
    EXPECT_EQ(window().m_pScrollHorseInfoAvatar1->getChildrenCount(), 0u);
    EXPECT_EQ(window().m_pHorseNameLabel->getString(), "?");

    // With no mount carried, a capacity of 1 leaves one slot free. The window is already open, so
    // it needs the refresh to pick up the new number.
    horses().setPackageMaxNumber(1);
    logic().refresh(true);
    EXPECT_FLOAT_EQ(window().m_pScrollHorseInfoBtn1->getScale(), 0);
    EXPECT_EQ(window().m_pScrollHorseInfoAvatar1->getChildrenCount(), 1u)
        << "a free slot: the default picture";

    window().onClickButtonCallBack_HorseCloseBtn(nullptr, kUp);
    // Both the logic and the HUD must let go of the window; a pointer left in either would keep
    // the next open() from starting afresh.
    EXPECT_EQ(logic().getUIHorse(), nullptr);
    EXPECT_EQ(hud().getUIHorse(), nullptr) << "closing takes the window off the HUD";
    open();
    EXPECT_NE(logic().getSkillPanel(), nullptr) << "a new window gets its popups again";
}

TEST_F(HorseWindowTest, TheFirstShowingFetchesTheDetailOnceAndFillsWhenItArrives) {
    // Marks where this test's traffic starts, so that sent() can be asked for the packets from
    // here on.
    const std::size_t from = connect();
    carryOne();
    open();
    // The list alone does not name the mount in the window; the placeholder stays until the detail
    // is in.
    EXPECT_EQ(window().m_pHorseNameLabel->getString(), "?");
    detail();
    // A further refresh with the detail present must not ask again. The comparison below expects
    // exactly one request, so a second one would fail it.
    logic().refresh(false);
    EXPECT_EQ(sent(50031, from), (std::vector<std::string>{int32(kOwn) + int32(21)}));
    EXPECT_EQ(window().m_pHorseNameLabel->getString(), "Colt");
    EXPECT_EQ(window().m_pHorseInfoLabel[0]->getString(), "12");
    EXPECT_EQ(window().m_pHorseInfoLabel[2]->getString(), "777");
    // Attribute values 101 to 107 go to labels 3, 7, 4, 1, 5, 2, 6.
    const std::vector<std::string> labels = {label(1), label(2), label(3), label(4),
                                             label(5), label(6), label(7)};
    // Read the other way round, label 1 shows 104 because 1 stands fourth in the order above, and
    // label 2 shows 106 because 2 stands sixth.
    EXPECT_EQ(labels, (std::vector<std::string>{"104", "106", "101", "103", "105", "107", "102"}));
}

TEST_F(HorseWindowTest, StagePagesFollowTheModelChainAndStopAtItsEnds) {
    carryOne();
    open();
    detail();
    // Each step starts from the page the previous one left, so the order of the rows matters. The
    // repeated last row in each direction proves that a press at an end changes neither page nor
    // model.
    const struct {
        void (UIHorseLogic::*press)(engine::Ref*, engine::ControlEvent);
        int page;
        int model;
    } steps[] = {
        {&UIHorseLogic::onClickButtonCallBack_HorseInfoDirectBtn2, 1, 12},
        {&UIHorseLogic::onClickButtonCallBack_HorseInfoDirectBtn2, 2, 13},
        {&UIHorseLogic::onClickButtonCallBack_HorseInfoDirectBtn2, 2, 13}, // the last stage
        {&UIHorseLogic::onClickButtonCallBack_HorseInfoDirectBtn1, 1, 12},
        {&UIHorseLogic::onClickButtonCallBack_HorseInfoDirectBtn1, 0, 11},
        {&UIHorseLogic::onClickButtonCallBack_HorseInfoDirectBtn1, 0, 11}, // the first stage
    };
    for (const auto& step : steps) {
        (logic().*step.press)(nullptr, kUp);
        EXPECT_EQ(logic().getShownPage(), step.page);
        EXPECT_EQ(logic().getShownModel(), step.model);
    }
    // The walk has ended on page 0 with model 11, the model the carried mount really has, so no
    // unlock mark may show.
    EXPECT_FALSE(window().m_pHorseUnlockIcon->isVisible());
}

TEST_F(HorseWindowTest, RidingIsLocalAndReleaseConfirmsOnlyAFreeMount) {
    const std::size_t from = connect();
    DataManager::getInstance()->mountOpened = true;
    carryOne();
    // Starts the figure on foot, so that the first press of the riding button mounts and the
    // second one dismounts.
    ownFigure()->downHorseToLocal();
    open();
    detail();
    logic().onClickButtonCallBack_HorseInfoBtn1(nullptr, kUp);
    EXPECT_TRUE(own().m_bOnHorse);
    // The same button serves both directions, and its title names what the next press will do.
    EXPECT_EQ(window().m_pHorseInfoBtn[0]->getTitleForState(engine::kControlStateNormal)->getCString(),
              std::string("Dismount"));

    // While riding, the release button gives a message in place of the confirmation, so the
    // confirm step cannot be reached from here.
    logic().onClickButtonCallBack_HorseInfoBtn3(nullptr, kUp);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Dismount first"}));
    EXPECT_FALSE(logic().getHint(5)->isVisible());

    logic().onClickButtonCallBack_HorseInfoBtn1(nullptr, kUp);
    EXPECT_FALSE(own().m_bOnHorse);
    logic().onClickButtonCallBack_HorseInfoBtn3(nullptr, kUp);
    EXPECT_TRUE(logic().getHint(5)->isVisible());
    // The packet goes out on confirmation, not on the release press, and carries just the mount
    // id.
    logic().onClickButtonCallBack_HorseFreeConfirmBtn(nullptr, kUp);
    EXPECT_FALSE(logic().getHint(5)->isVisible());
    EXPECT_EQ(sent(50041, from), (std::vector<std::string>{int32(21)}));
    EXPECT_TRUE(sent(50033, from).empty() && sent(50035, from).empty()) << "riding sends nothing";
}

TEST_F(HorseWindowTest, EquipmentPopupLooksAtOrTakesOffTheSelectedPiece) {
    const std::size_t from = connect();
    carryOne();
    open();
    detail();
    std::vector<int> looked;
    // Records the four integers that come with the look event, in order, so that the test can
    // compare them as one list.
    struct Listener : engine::Ref {
        std::vector<int>* out = nullptr;
        int onEvent(Events::EventInfo& info) {
            for (int i = 0; i < 4; ++i)
                out->push_back(info.executeParam->nParam1[i]);
            return 1;
        }
    };
    engine::RefPtr<Listener> listener(new Listener);
    // The RefPtr holds its own reference, so the one from new is given back and the listener goes
    // away with the RefPtr.
    listener->release();
    listener->out = &looked;
    Events::EventInterface::PushCallbackEvent(Events::CE_UI_LOOKEQUIP, listener.get(),
                                              static_cast<Events::EVENT_EXE>(&Listener::onEvent));
    // The detail carries one piece, 7001, which sits in slot 1; slot 2 therefore has nothing to
    // select.
    logic().onClickButtonCallBack_HorseAttributeIcon2(nullptr, kUp);
    EXPECT_FALSE(window().m_pHorsePopup1->isVisible()) << "an empty slot opens nothing";
    logic().onClickButtonCallBack_HorseAttributeIcon1(nullptr, kUp);
    EXPECT_TRUE(window().m_pHorsePopup1->isVisible());
    logic().onClickButtonCallBack_HorsePopup1Btn1(nullptr, kUp);
    EXPECT_EQ(looked, (std::vector<int>{kOwn, 7001, 21, 21}));
    // No other slot was pressed since icon 1, so looking and taking off both act on piece 7001.
    logic().onClickButtonCallBack_HorsePopup1Btn2(nullptr, kUp);
    EXPECT_FALSE(window().m_pHorsePopup1->isVisible());
    // The comparison covers field widths as well as values: 21 goes first as 16 bits and then as
    // 32 bits, so swapping the two would change the bytes.
    EXPECT_EQ(sent(10075, from),
              (std::vector<std::string>{int16(21) + int32(21) + int8(2) + int16(0) + int32(0)}));
    // The registration refers to the listener, so it has to go before the RefPtr frees the object
    // at the end of the test.
    Events::EventInterface::DelCallbackEventByObject(listener.get());
}

TEST_F(HorseWindowTest, TheSkillPanelShowsEachSkillFromTheTopAndKeepsAnIconItCannotLoad) {
    carryOne();
    open();
    detail();
    UIInfoSkill* panel = logic().getSkillPanel();
    // One row serves all skills: it is fetched once and refilled by each showing, which is why its
    // icon can outlast a change of skill.
    UIScrollInfoSkill* row = logic().getSkillRow();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(row, nullptr);
    // Showing a skill takes two presses: the slot selects the skill and opens its popup, then the
    // popup's first button opens the panel.
    auto show = [this](void (UIHorseLogic::*slot)(engine::Ref*, engine::ControlEvent)) {
        (logic().*slot)(nullptr, kUp);
        logic().onClickButtonCallBack_HorsePopup2Btn1(nullptr, kUp);
    };
    show(&UIHorseLogic::onClickButtonCallBack_HorseAttributeIcon5);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(row->m_pScrollInfoSkillName->getString(), "Gallop");
    engine::Texture2D* first = row->m_pScrollInfoSkillIcon->getTexture();

    // Scrolls the panel away from its start by hand; without this the check for the return to the
    // top would prove nothing.
    panel->m_pScrollInfoSkill->getContainer()->setPosition(engine::Point(0, 40));
    show(&UIHorseLogic::onClickButtonCallBack_HorseAttributeIcon6);
    EXPECT_EQ(row->m_pScrollInfoSkillName->getString(), "Kick");
    EXPECT_EQ(row->m_pScrollInfoSkillDescribe->getString(), "Hits hard");
    engine::Texture2D* second = row->m_pScrollInfoSkillIcon->getTexture();
    EXPECT_NE(second, first);
    EXPECT_NE(panel->m_pScrollInfoSkill->getContainer()->getPosition().y, 40) << "back at the top";

    // The name must still change to the third skill, which shows that the row was refilled and
    // that just the icon was left alone.
    show(&UIHorseLogic::onClickButtonCallBack_HorseAttributeIcon7);
    EXPECT_EQ(row->m_pScrollInfoSkillName->getString(), "Rear");
    EXPECT_EQ(row->m_pScrollInfoSkillIcon->getTexture(), second) << "a missing icon keeps the last one";

    // Closing goes to a mount owner only.
    for (engine::Ref* owner : {static_cast<engine::Ref*>(nullptr), static_cast<engine::Ref*>(&hud())}) {
        // Neither a null owner nor the HUD is a mount logic, so the press must leave the panel
        // open and must not crash.
        panel->setLogic(owner);
        panel->onClickButtonCallBack_SkillInfoCloseBtn(nullptr, kUp);
        EXPECT_TRUE(panel->isVisible());
    }
    panel->setLogic(&logic());
    panel->onClickButtonCallBack_SkillInfoCloseBtn(nullptr, kUp);
    EXPECT_FALSE(panel->isVisible());
}
