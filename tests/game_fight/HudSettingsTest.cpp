// The settings: the stored switches applied at every map entry, the settings
// window with its channel layouts, back to login and the display-mode
// restart through the stand-in host, and the change-password window.
#include "HudCornerFixture.h"
#include "common/utils/SDK_Tlatform.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Director.h"
#include "manager/scene/login/LoginGameScene.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "support/jvm/JvmHarness.h"

using testsupport::HostStandIn;

// ---- The stored switches ----

namespace {

// The first two integers of each raise of event 446.
class ShieldLog : public engine::Ref {
public:
    // The log registers itself by pointer, so the destructor has to take the registration back.
    // Otherwise the event system would keep an entry for an object that went out of scope with its
    // test.
    ShieldLog() {
        Events::EventInterface::PushCallbackEvent(446, this,
                                                  static_cast<Events::EVENT_EXE>(&ShieldLog::onRaise));
    }
    ~ShieldLog() override { Events::EventInterface::DelCallbackEventByObject(this); }
    // Reads executeParam without a null check, so the event must be raised with parameters here.
    // RaiseLog further down also accepts a raise without them.
    int onRaise(Events::EventInfo& info) {
        raised.emplace_back(info.executeParam->nParam1[0], info.executeParam->nParam1[1]);
        return 1;
    }
    // One pair per raise, in the order they came. With players hidden and names still shown the
    // pair is (0, 1).
    std::vector<std::pair<int, int>> raised;
};

// Builds the body expected in a settings message: two raw bytes, the switch's type and then its
// flag. The braces pick the character-list constructor, so a zero flag stays in the string:
// setting(7, 0) is two bytes long, not one.
std::string setting(int type, int flag) {
    return std::string{static_cast<char>(type), static_cast<char>(flag)};
}

} // namespace

class HudSettingsTest : public HudFunctionsTest {
protected:
    void SetUp() override {
        HudFunctionsTest::SetUp();
        engine::jni::setJavaVM(testsupport::Jvm::vm());
        HostStandIn::reset();
        // Dropping the shared audio object makes the next shareCustomAudio() start again from the
        // stored switch instead of keeping the state of an earlier test.
        CustomAudio::purgeForTests();
        // The player's id is part of the storage key of a personal switch: with 501, switch 1 is
        // kept under "idset501:1". Tests that spell out a key rely on this number.
        DataManager::getInstance()->setPlayerID(501);
    }
    void TearDown() override {
        // The audio object and the platform object are shared by the whole process. Both go back
        // to a fresh state before the base fixture is taken down, as the channel test writes its
        // own channel id into the platform object.
        CustomAudio::purgeForTests();
        *SDK_Tlatform::getTlatform() = SDK_Tlatform();
        HudFunctionsTest::TearDown();
    }
    // The shared two-button box while it shows.
    static UITips2* shownTips2() {
        // Null means either that no box was ever made or that the box is hidden. Tests can
        // therefore use a plain null check for "nothing is being asked".
        UITips2* box = UITips2::getShared();
        return box && box->isVisible() ? box : nullptr;
    }
};

TEST_F(HudSettingsTest, ANewPlayersMapEntryShowsEverythingAndSendsTheServerSwitchesOff) {
    WalkServer server;
    // Each local state starts as the opposite of what is expected below, so a true afterwards can
    // come from initSetNotUI alone and not from a default.
    registry->setShowOrHideOtherPlayer(false);
    registry->setShowOrHideOtherPlayerName(false);
    registry->setVibration(false);
    DataManager::getInstance()->taskTeamPanelShown = false;
    CustomAudio::shareCustomAudio()->setIsPlay(false);
    CustomAudio::shareCustomAudio()->setIsPlayEffect(false);

    // Nothing is stored for this player, and a switch without a stored value counts as off.
    // Switches such as 1, 3 and 5 mean "hide" or "mute" when on, so off leaves players, vibration
    // and music on.
    UISetLogic::initSetNotUI();
    EXPECT_TRUE(registry->getShowOrHideOtherPlayer());
    EXPECT_TRUE(registry->getShowOrHideOtherPlayerName());
    EXPECT_TRUE(registry->getVibration());
    EXPECT_TRUE(DataManager::getInstance()->taskTeamPanelShown);
    EXPECT_TRUE(CustomAudio::shareCustomAudio()->getIsPlay());
    EXPECT_TRUE(CustomAudio::shareCustomAudio()->getIsPlayEffect());
    // The whole list is compared: four messages in this order, each with flag 0. A missing,
    // additional or reordered one fails. The types are those of the second settings page.
    EXPECT_EQ(server.bodies(27001),
              (std::vector<std::string>{setting(7, 0), setting(9, 0), setting(10, 0), setting(11, 0)}));
}

TEST_F(HudSettingsTest, HidingOtherPlayersIsStoredAndReachesTheShieldButton) {
    ShieldLog shield;
    // The switch has the opposite sense of the registry's flag: storing true for switch 1 makes
    // getShowOrHideOtherPlayer() false.
    UISetLogic::saveSystemSet(1, true);
    EXPECT_FALSE(registry->getShowOrHideOtherPlayer());
    ASSERT_EQ(shield.raised.size(), 1u);
    EXPECT_EQ(shield.raised[0], std::make_pair(0, 1)) << "players hidden, names shown";
    // The key is "idset", the player's id, a colon and the switch's type, so 501 and 1 give
    // "idset501:1".
    EXPECT_TRUE(engine::StoredSettings::getInstance().getBoolForKey("idset501:1"));

    UISetLogic::initSetNotUI();
    EXPECT_FALSE(registry->getShowOrHideOtherPlayer()) << "every map entry applies it again";
}

TEST_F(HudSettingsTest, MusicSwitchedOffInTheOpeningBattleWaitsForTheNextEntry) {
    // Turned on explicitly, so that the check after the save shows the music was left alone.
    CustomAudio::shareCustomAudio()->setIsPlay(true);
    // This flag stands for the opening battle. While it is set, saveSystemSet stores the music
    // switch but does not pass it on to the running audio.
    DataManager::getInstance()->setAnalogyAnimation(true);
    UISetLogic::saveSystemSet(5, true);
    EXPECT_TRUE(CustomAudio::shareCustomAudio()->getIsPlay()) << "the battle keeps its music";
    EXPECT_TRUE(UISetLogic::isSetOn(5));
    // Switch 5 is also written under a key without a player id. The audio object can be created
    // before a login, when a key such as "idset501:5" could not be formed yet.
    EXPECT_TRUE(engine::StoredSettings::getInstance().getBoolForKey("idset5"))
        << "the audio reads this at the next start, before any player is known";

    // With the battle over, the next map entry reads the stored switch and applies the change that
    // was held back.
    DataManager::getInstance()->setAnalogyAnimation(false);
    UISetLogic::initSetNotUI();
    EXPECT_FALSE(CustomAudio::shareCustomAudio()->getIsPlay());

    // Purging imitates a restart: the next shareCustomAudio() builds a new object, which has to
    // find the music switched off by itself, as no initSetNotUI runs in between.
    CustomAudio::purgeForTests();
    EXPECT_FALSE(CustomAudio::shareCustomAudio()->getIsPlay()) << "a new start reads the switch";
}

TEST_F(HudSettingsTest, PlayersOfOneDeviceKeepTheirOwnSwitchesButShareTheDisplayMode) {
    UISetLogic::saveSystemSet(3, true);
    // Changing the id changes the key that isSetOn(3) reads, from "idset501:3" to "idset502:3".
    // Nothing is stored there, so the answer is false until 501 comes back.
    DataManager::getInstance()->setPlayerID(502);
    EXPECT_FALSE(UISetLogic::isSetOn(3));
    EXPECT_EQ(UISetLogic::settingKey(3), "idset502:3");
    // Switch 12 is the exception: its key has no player id in it and is the same text for 502 here
    // and for 501 below.
    EXPECT_EQ(UISetLogic::settingKey(12), "idset_12:12");
    DataManager::getInstance()->setPlayerID(501);
    EXPECT_TRUE(UISetLogic::isSetOn(3));
    EXPECT_EQ(UISetLogic::settingKey(12), "idset_12:12");
}

// ---- The settings and change-password windows ----

namespace {

// The tests calculate with these numbers. The back button is 40 wide at x 100, the mail button 60
// wide at x 300, the first position button stands at x 10 and the tab titles use font sizes 20 and
// 16. Changing one of them changes the positions and widths expected further down.
const char kSettingLayout[] = R"(
node UISetting
  size contentSize 600 400
  node CCSpriteButton root SettingCloseBtn
  node CCSpriteButton root SettingLeftBtn1
    string title|1 "Ga<br>me"
    fontTTF titleTTF|1 "Arial"
    floatScale titleTTFSize|1 20
  node CCSpriteButton root SettingLeftBtn2
    string title|1 "Ser<br>ver"
    fontTTF titleTTF|1 "Arial"
    floatScale titleTTFSize|1 16
  node CCSpriteButton root SettingLeftBtn3
    position position 100 50
    size contentSize 40 20
  node CCSpriteButton root SettingMailBtn
    position position 300 50
    size contentSize 60 20
  node CCSpriteButton root SettingPlatformBtn
  node CCLayer root SettingLayer1
    node CCSpriteButton root SettingLayer1Btn1
      position position 10 10
    node CCSpriteButton root SettingLayer1Btn2
    node CCSpriteButton root SettingLayer1Btn3
    node CCSpriteButton root SettingLayer1Btn4
    node CCSpriteButton root SettingLayer1Btn5
    node CCSpriteButton root SettingLayer1Btn6
    node CCSpriteButton root SettingLayer1Btn7
  node CCLayer root SettingLayer2
    node CCSpriteButton root SettingLayer2Btn1
    node CCSpriteButton root SettingLayer2Btn3
    node CCSpriteButton root SettingLayer2Btn4
    node CCSpriteButton root SettingLayer2Btn5
)";

// Two entry boxes and two buttons are all the password tests use. The node names must stay as they
// are, since the window finds its members by them.
const char kPasswordLayout[] = R"(
node UIChangePassword
  size contentSize 400 300
  node CustomEditBox root UIChangePasswordInputbox
    size preferedSize 200 40
  node CustomEditBox root UIChangePasswordInputbox2
    size preferedSize 200 40
  node CCSpriteButton root UIChangePasswordConfirmBtn
  node CCSpriteButton root UIChangePasswordCloseBtn
)";

// The first integer of each raise of an event.
class RaiseLog : public engine::Ref {
public:
    // The event number is a parameter, so the same log serves the display-mode question (466) and
    // the mail button (451).
    explicit RaiseLog(int event) {
        Events::EventInterface::PushCallbackEvent(event, this,
                                                  static_cast<Events::EVENT_EXE>(&RaiseLog::onRaise));
    }
    ~RaiseLog() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onRaise(Events::EventInfo& info) {
        // A raise without parameters is logged as -1, so the length of the list is still the
        // number of raises. The mail test depends on that, as it checks the count and not the
        // value.
        first.push_back(info.executeParam ? info.executeParam->nParam1[0] : -1);
        return 1;
    }
    std::vector<int> first;
};

} // namespace

// Adds the layout sources and picture frames, so that real windows can be built from the short
// texts above.
class HudSettingWindowTest : public HudSettingsTest {
protected:
    void SetUp() override {
        HudSettingsTest::SetUp();
        addFrame("ui_CommonSelecticon01.png");
        addFrame("ui_CommonSelecticon02.png");
        // The files are written under the temporary root at the paths the windows load from. This
        // has to happen before openSetting() or a direct GetNode() call asks for them.
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Setting/UISetting.ccbi", kSettingLayout);
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Setting/UIChangePassword.ccbi",
                                       kPasswordLayout);
    }
    // Opens the window through the HUD and looks it up by its hosted name, so the HUD's own
    // bookkeeping is tested as well. The result is null when nothing of that type is hosted, which
    // is why callers assert on it first.
    UISetting* openSetting() {
        hud->initUISetting();
        return dynamic_cast<UISetting*>(hud->getHostedWindow("UISetting"));
    }
};

TEST_F(HudSettingWindowTest, AStoredSwitchShowsSelectedAndAPressFlipsAndStoresIt) {
    // Stored before the window exists, so the selected mark below must come from the storage and
    // not from a press.
    UISetLogic::saveSystemSet(1, true);
    UISetting* window = openSetting();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->getSwitch(1), nullptr);
    EXPECT_TRUE(window->getSwitch(1)->isSelected());
    EXPECT_FALSE(window->getSwitch(2)->isSelected());
    EXPECT_FLOAT_EQ(window->getSwitch(1)->getPosition().x, 10) << "over its position button";
    EXPECT_TRUE(window->getPage(1)->isVisible());
    EXPECT_FALSE(window->getPage(2)->isVisible());
    EXPECT_FALSE(registry->getShowOrHideOtherPlayer());

    // The handler is called directly with the switch as its sender, as a touch would do. Switch 3
    // goes from off to on: it is marked, stored and applied at once, and on means no vibration.
    window->onSwitch(window->getSwitch(3), engine::kControlEventTouchUpInside);
    EXPECT_TRUE(window->getSwitch(3)->isSelected());
    EXPECT_TRUE(UISetLogic::isSetOn(3));
    EXPECT_FALSE(registry->getVibration());

    // The display mode asks the HUD and changes nothing itself.
    RaiseLog asks(466);
    // Switch 12 is off, so the press asks for the flipped state, 1. It goes out as one raise of
    // event 466, and the switch keeps its old mark because nothing has been confirmed.
    window->onSwitch(window->getSwitch(12), engine::kControlEventTouchUpInside);
    EXPECT_EQ(asks.first, std::vector<int>{1});
    EXPECT_FALSE(window->getSwitch(12)->isSelected());
}

TEST_F(HudSettingWindowTest, ChannelsWithoutAPlatformCentreHideItsButton) {
    UISetting* window = openSetting();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->getPlatformButton()->isVisible());
    // Without the platform button the other two move right by half their own width: the back
    // button from 100 to 100 + 40 / 2 = 120, the mail button from 300 to 300 + 60 / 2 = 330.
    EXPECT_FLOAT_EQ(window->getBackButton()->getPosition().x, 120);
    EXPECT_FLOAT_EQ(window->getMailButton()->getPosition().x, 330);
}

TEST_F(HudSettingWindowTest, BackToLoginForgetsTheMapOnlyWhenConfirmed) {
    UISetting* window = openSetting();
    ASSERT_NE(window, nullptr);
    // Any map id other than 0 would do, since 0 is the value that shows the map was forgotten.
    DataManager::getInstance()->currentSceneId = 20219;
    window->onClickButtonCallBack_SettingLeftBtn3(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(DataManager::getInstance()->currentSceneId, 20219) << "asking changes nothing";
    // Calls the confirmed step directly, without pressing a button in the question box. The whole
    // path through the box is followed in a later test.
    window->getLogic()->onBackToLogin(nullptr);
    EXPECT_EQ(DataManager::getInstance()->currentSceneId, 0);
}

TEST_F(HudSettingWindowTest, TheTabsSwitchPagesAndTheOtherButtonsLeaveTheWindow) {
    UISetting* window = openSetting();
    ASSERT_NE(window, nullptr);
    // The tab of the open page is the disabled one, so a page change must swap both the visible
    // page and the enabled tab. The press on the first tab below checks the way back.
    window->onClickButtonCallBack_SettingLeftBtn2(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(window->getPage(1)->isVisible());
    EXPECT_TRUE(window->getPage(2)->isVisible());
    EXPECT_TRUE(window->getTab(1)->isEnabled());
    EXPECT_FALSE(window->getTab(2)->isEnabled());
    window->onClickButtonCallBack_SettingLeftBtn1(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(window->getPage(1)->isVisible());
    EXPECT_FALSE(window->getTab(1)->isEnabled());

    window->onClickButtonCallBack_SettingPlatformBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(HostStandIn::count("VkPlatform.GoToPlaform"), 1);

    RaiseLog mail(451);
    window->onClickButtonCallBack_SettingMailBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(mail.first.size(), 1u);
    EXPECT_EQ(hud->getHostedWindow("UISetting"), nullptr) << "the mail button closes the window";

    // The earlier pointer belongs to the window that the mail button closed. A new one has to be
    // opened and fetched before the close button can be tried.
    window = openSetting();
    ASSERT_NE(window, nullptr);
    window->onClickButtonCallBack_SettingCloseBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(hud->getHostedWindow("UISetting"), nullptr);
}

TEST_F(HudSettingWindowTest, APageCanBeDisabledAndThePasswordWindowTakesTheSettingsPlace) {
    UISetting* window = openSetting();
    ASSERT_NE(window, nullptr);
    // The first argument is the page. Disabling page 2 reaches its four switches 7, 9, 10 and 11,
    // while switch 1 on the first page still answers.
    window->getLogic()->setBtnEnabled(2, false);
    for (int type : {7, 9, 10, 11})
        EXPECT_FALSE(window->getSwitch(type)->isEnabled()) << type;
    EXPECT_TRUE(window->getSwitch(1)->isEnabled());

    // The parent is read while the settings window is still in place. showUIChangePassword() takes
    // that window away, and its pointer must not be used afterwards.
    engine::Node* parent = window->getParent();
    ASSERT_NE(parent, nullptr);
    window->getLogic()->showUIChangePassword();
    EXPECT_EQ(hud->getHostedWindow("UISetting"), nullptr);
    UIChangePassword* password = nullptr;
    // The password window is looked for by type among the children of the old parent, which also
    // proves that it was put in the same place as the settings.
    for (engine::Ref* child : parent->getChildren()->data())
        if (auto* found = dynamic_cast<UIChangePassword*>(child))
            password = found;
    ASSERT_NE(password, nullptr);
    EXPECT_NE(password->getInputbox(), nullptr);
    password->removeFromParent();
}

TEST_F(HudSettingWindowTest, ThePasswordWindowHandsOverOnlyMatchingEntries) {
    // Starts capturing before any text is entered, so the check at the end covers the refused
    // attempts as well as the accepted one.
    engine::LogCapture log;
    // Loaded straight from its layout, without the settings window. The test therefore adds it to
    // the layer and calls initLogic itself before using the boxes.
    auto* window =
        dynamic_cast<UIChangePassword*>(CCBLoader::GetMe()->GetNode(UIChangePassword::kLayoutPath, nullptr));
    ASSERT_NE(window, nullptr);
    layer->addChild(window);
    window->initLogic();
    for (CustomEditBox* box : {window->getInputbox(), window->getInputbox2()}) {
        EXPECT_EQ(box->getInputFlag(), engine::kEditBoxInputFlagPassword);
        EXPECT_EQ(box->getMaxLength(), 64);
    }
    struct Case {
        const char* first;
        const char* second;
    };
    // Two ways to be refused: texts that differ in the case of one letter, and two empty texts,
    // which do match but are still not accepted. Both give the same message and leave the window
    // open.
    for (const Case& c : {Case{"secret", "Secret"}, Case{"", ""}}) {
        window->getInputbox()->setText(c.first);
        window->getInputbox2()->setText(c.second);
        window->onClickButtonCallBack_UIChangePasswordConfirmBtn(nullptr, engine::kControlEventTouchUpInside);
        EXPECT_EQ(window->getParent(), layer) << "'" << c.first << "' stays open";
        UITips1* box = UITips1::getShared();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->getLabel()->getString(), "The entries differ");
        // The box is shared and would stay visible. Hiding it here makes the visibility check of
        // the next round prove that the box was shown again.
        box->setVisible(false);
    }
    window->getInputbox()->setText("secret");
    window->getInputbox2()->setText("secret");
    // A successful confirm takes the window off the layer, which may drop the last reference. This
    // one keeps the object alive for the parent check that follows.
    engine::RefPtr<UIChangePassword> held(window);
    window->onClickButtonCallBack_UIChangePasswordConfirmBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(window->getParent(), nullptr);
    EXPECT_TRUE(log.contains("onClickButtonCallBack_onClickButtonCallBack_UIChangePasswordConfirmBtn"));
    // "ecret" is contained in both "secret" and "Secret", so one search shows that neither
    // spelling was written to the log.
    for (const engine::LogLine& line : log.lines())
        EXPECT_EQ(line.text.find("ecret"), std::string::npos) << line.text;
}

TEST_F(HudSettingWindowTest, TheTabTitlesReadDownwards) {
    UISetting* window = openSetting();
    ASSERT_NE(window, nullptr);
    // The width is the title's font size plus 5: 20 + 5 = 25 for the first tab and 16 + 5 = 21 for
    // the second. The line-break marks of the layout are gone from the text, so "Ga<br>me" reads
    // "Game".
    const struct {
        int page;
        const char* title;
        float width;
    } tabs[] = {{1, "Game", 25}, {2, "Server", 21}};
    for (const auto& tab : tabs) {
        CCSpriteButton* button = window->getTab(tab.page);
        auto* label =
            dynamic_cast<engine::LabelTTF*>(button->getTitleLabelForState(engine::kControlStateNormal));
        ASSERT_NE(label, nullptr) << tab.page;
        EXPECT_EQ(label->getString(), tab.title);
        // The open tab is a disabled button, so the title has to be set for that state too, or it
        // would be wrong on the page being shown.
        EXPECT_EQ(button->getTitleForState(engine::kControlStateDisabled)->getString(), tab.title);
        EXPECT_FLOAT_EQ(label->getDimensions().width, tab.width) << "one character per line";
    }
}

TEST_F(HudSettingWindowTest, ThePlatformCentreAndTheTwoButtonsFollowTheChannel) {
    // Worked through for the last two channels: the mail button first goes to 330, then 0.75 * 60
    // = 45 further to 375. The back button ends 45 left of 330, at 285.
    const struct {
        int channel;
        bool platform;
        float back, mail;
    } cases[] = {
        {1019, true, 100, 300}, // the laid-out places
        {1012, true, 100, 300},
        {1002, false, 120, 330}, // half a width each to the right
        // Then the mail button 0.75 of its width further, the back button
        // that far left of the mail button's place before it moved.
        {2425, false, 285, 375},
        {2004, false, 285, 375},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        // Set before the window is loaded and initialised, as its layout depends on the channel.
        // TearDown puts a default platform object back.
        SDK_Tlatform::getTlatform()->m_nChannelId = c.channel;
        // The window gets no parent here, so this reference is what keeps it alive for the round
        // and lets it go at the end.
        engine::RefPtr<UISetting> window(
            dynamic_cast<UISetting*>(CCBLoader::GetMe()->GetNode(UISetting::kLayoutPath, nullptr)));
        ASSERT_NE(window.get(), nullptr);
        // Without the HUD the test does the set-up by hand: initLogic first, then initSet on the
        // logic object, which places the buttons and opens page 1.
        window->initLogic();
        window->getLogic()->initSet();
        EXPECT_EQ(window->getPlatformButton()->isVisible(), c.platform);
        EXPECT_FLOAT_EQ(window->getBackButton()->getPosition().x, c.back);
        EXPECT_FLOAT_EQ(window->getMailButton()->getPosition().x, c.mail);
        EXPECT_TRUE(window->getPage(1)->isVisible());
    }
}

TEST_F(HudSettingWindowTest, AConfirmedDisplayModeIsStoredAndRestartsTheGame) {
    // The press on switch 12 merely raises an event. The HUD has to be listening, or no question
    // box would appear.
    hud->registerEvent();
    UISetting* window = openSetting();
    ASSERT_NE(window, nullptr);
    // Removes what opening the window may have recorded, so the comparison with a single restart
    // call covers this press and its confirmation alone.
    HostStandIn::clearCalls();
    window->onSwitch(window->getSwitch(12), engine::kControlEventTouchUpInside);
    UITips2* box = shownTips2();
    ASSERT_NE(box, nullptr) << "the HUD asks first";
    EXPECT_TRUE(HostStandIn::calls().empty());
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());

    // The first button confirms. It stores 1 under the key without a player id, so the choice
    // holds for the whole device, and then asks the host to restart.
    box->onClickButtonCallBack_Tips2Btn1(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(engine::StoredSettings::getInstance().getIntegerForKey("idset_12:12"), 1)
        << "the state the switch asked for";
    EXPECT_EQ(HostStandIn::calls(), std::vector<std::string>{"JniData.restart()"});
    // Ending is put off to the next frame, so one step is needed even though no time passes in it.
    frames.step(0);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded()) << "the director ends at the next frame";
}

TEST_F(HudSettingWindowTest, AConfirmedReturnToLoginLeavesTheGameSceneAfterAPause) {
    UISetting* window = openSetting();
    ASSERT_NE(window, nullptr);
    DataManager::getInstance()->currentSceneId = 20219;
    window->onClickButtonCallBack_SettingLeftBtn3(nullptr, engine::kControlEventTouchUpInside);
    UITips2* box = shownTips2();
    ASSERT_NE(box, nullptr);
    // Here the confirmation goes through the box's own button, so the link from the box to the
    // return to login is tested too.
    box->onClickButtonCallBack_Tips2Btn1(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(DataManager::getInstance()->currentSceneId, 0);
    // The scene is left 0.3 s after the confirmation. At 0.25 s the game still runs, at 0.35 s the
    // pause is over, and the last short frame lets the scene change take effect.
    frames.step(0.25f);
    EXPECT_NE(GameScene::getRunningGameScene(), nullptr) << "still playing before 0.3 s";
    frames.step(0.1f);
    frames.step(0.02f);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(GameScene::getRunningGameScene(), nullptr);
    // The login scene is recognised by its first child, since the running scene itself is a plain
    // container.
    EXPECT_NE(dynamic_cast<LoginGameScene*>(running->getChildren()->objectAtIndex(0)), nullptr);
}
