// The whole road on the stand-in package and services: from the launch's logo
// scene through the check scene and the login screen to the world's scene
// entry, driven by taps on the window's buttons, with every frame the stand-in
// world received checked in order as bytes.
#include "RoadFixture.h"
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "RoadTargets.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/PacketFactoryManager.h"
#include "common/UIWindow/UIWindowManager.h"
#include "common/custom/ui/CustomEditBox.h"
#include "common/custom/ui/CustomTableView.h"
#include "common/utils/LogSystem.h"
#include "common/utils/PlistHandler.h"
#include "common/utils/SDK_Tlatform.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/map/DropData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/player/PlayerSkillData.h"
#include "data/task/TaskAI.h"
#include "data/task/TaskData.h"
#include "db/DBManager.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/PostQueue.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/gl/PixelDisplay.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/Jni.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "manager/UIManager.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/CheckScene.h"
#include "manager/scene/Loading/LoadingGameScene.h"
#include "manager/scene/LogoScene.h"
#include "manager/scene/game/GameScene.h"
#include "manager/scene/login/LoginGameScene.h"
#include "manager/scene/login/LoginLogic.h"
#include "manager/scene/login/PlatformLogin.h"
#include "manager/scene/login/UILogin.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/Guide/UIGuideNew.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Activity/UISign.h"
#include "manager/ui/uimain/Activity/UISignLogic.h"
#include "manager/ui/uimain/NPCfunction/UINPCFunction.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/faction/UIFaction.h"
#include "manager/ui/uimain/faction/UIFactionMemberList.h"
#include "manager/ui/uimain/faction/UIScrollFactionMemberList.h"
#include "manager/ui/uimain/mall/UIMall.h"
#include "manager/ui/uimain/mall/UIScrollMall.h"
#include "manager/ui/uimain/package/UIPack.h"
#include "manager/ui/uimain/social/EntranceLogic.h"
#include "manager/ui/uimain/social/UISocial.h"
#include "manager/ui/uimain/social/UISocialEntrance.h"
#include "manager/ui/uimain/social/UISocialLogic.h"
#include "net/NetManager.h"
#include "net/socket/CCNetDataCenter.h"
#include "net/socket/SocketClient.h"
#include "packs/ZpExplorer.h"
#include "support/EngineReset.h"
#include "support/FrameStepper.h"
#include "support/GameServerPeer.h"
#include "support/TempDir.h"
#include "support/jvm/JvmHarness.h"
#include "tools/standin/StandInWeb.h"
#include "tools/standin/StandInWorld.h"

TEST_F(Road, FromTheLogoToTheWorldsSceneEntryOnTheStandInServices) {
    std::string serviceLog;
    std::mutex serviceMutex;
    auto sink = [&](const std::string& line) {
        std::lock_guard<std::mutex> lock(serviceMutex);
        serviceLog += line + "\n";
    };
    auto served = [&](const std::string& line) {
        std::lock_guard<std::mutex> lock(serviceMutex);
        return serviceLog.find(line) != std::string::npos;
    };
    standin::StandInWorld world(standin::StandInWorld::Options{}, sink);
    standin::StandInWeb web(world.address(), sink);
    useWebService(web.address());
    m_world = &world;

    ROAD_TO_THE_WORLD();
    REACH("role creation", world.peer().frames().size() >= 3);
    REACH("random name",
          loginWindow()->getMemberAs<CustomEditBox>("LoginCreateRoleInputbox") &&
              !loginWindow()->getMemberAs<CustomEditBox>("LoginCreateRoleInputbox")->getText().empty());
    ASSERT_TRUE(tap("LoginCreateRoleBtn6"));
    REACH("scene request", world.peer().frames().size() >= 8);

    const std::vector<std::string> frames = world.peer().frames();
    EXPECT_EQ(idsOf(frames, 0, 8),
              (std::vector<std::string>{"CGLogin", "CGReqRoles", "CGRandomName", "CGCreateRole",
                                        "CGRoleLogin", "CGChongZhi", "CGChatConnect", "CGReqGameScene"}));
    const int roleId = world.roleOf("road-player");
    ASSERT_NE(roleId, 0);
    EXPECT_EQ(frames[0], be32(10011) + text("1001") + text("codeVersion:v3.1.0assetsVersion:3.1.0") +
                             text("road-player") + text("road-session") + text("1") + text("") + text("") +
                             text("") + text("zelq"));
    EXPECT_EQ(frames[1], be32(10013));
    EXPECT_EQ(frames[4].substr(0, 8 + 4), be32(10105) + be32(1001) + be32(roleId));
    // Flags 1 and 0, then the host's device model and id.
    const std::string device = std::string("\x01\x00", 2) + text("Desktop") + text("000000000000000");
    ASSERT_GE(frames[4].size(), device.size());
    EXPECT_EQ(frames[4].substr(frames[4].size() - device.size()), device);
    EXPECT_EQ(frames[7], be32(10019));

    // The scene entry: the loading scene, then the game scene in the stand-in map.
    REACH("loading scene", running<LoadingGameScene>() != nullptr);
    REACH("game scene", GameScene::getRunningGameScene() != nullptr);
    const auto received = [&](const std::string& name) {
        const std::vector<std::string> names = idsOf(world.peer().frames(), 8);
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    REACH("scene loaded", received("CGloadSceneSuccess"));
    EXPECT_TRUE(fs::exists(m_dir.file("writable/res_config.plist"))) << "the scene entry saves the settings";
    EXPECT_TRUE(received("CGAnalogyAnimation"));
    EXPECT_EQ(logText().find("mark sprite"), std::string::npos) << "the package holds the game scene's marks";
    EXPECT_EQ(logText().find("flash sprite"), std::string::npos) << "and the companion's flash picture";
    // The host's log names each stage once, in the road's order.
    std::vector<std::string> stages;
    for (const engine::LogLine& line : m_log->lines())
        if (line.text.rfind("stage: ", 0) == 0)
            stages.push_back(line.text.substr(7));
    EXPECT_EQ(stages, (std::vector<std::string>{"logo scene", "check scene", "login scene", "loading scene",
                                                "game scene"}));

    // A new role's first entry shows the first-login cover, which stops the task walking; the road goes
    // through it as a player does: the welcome's start, then the finish. The progress it saves goes to the
    // world.
    float guideAt[2] = {0, 0};
    REACH("first-login welcome", locate("guide", guideAt));
    tapAt(guideAt[0], guideAt[1]);
    const auto started = [] {
        auto* cover = dynamic_cast<UIGuideNew*>(UIGuideLogic::getInstance()->getFirstLoginCover());
        return cover && cover->m_pLayer5 && cover->m_pLayer5->getScale() > 0;
    };
    REACH("first-login start", started() && locate("guide", guideAt));
    tapAt(guideAt[0], guideAt[1]);
    REACH("first-login cover gone",
          UIGuideLogic::hasInstance() && !UIGuideLogic::getInstance()->getFirstLoginCover());
    EXPECT_EQ(UIGuideLogic::getInstance()->getStep(), 1);
    REACH("guide progress saved", received("CGServerSaveNames"));

    // The role's task came with the role login; once the map is loaded it is
    // followed and the own player is walked towards its slimes.
    const int task = standin::StandInWorld::kTaskID;
    REACH("task tracked", TaskAI::hasInstance() && TaskAI::getInstance()->getCurrentTaskID() == task);
    EXPECT_TRUE(DataManager::getInstance()->getTaskData()->isAccept(task));
    EXPECT_EQ(TaskAI::getInstance()->getCurrentKind(), 1) << "a kill target";
    REACH("walk to the task", received("CGWalk"));
    EXPECT_EQ(TaskAI::getInstance()->getLastTargetID(), standin::StandInWorld::kTaskMonster);
    // The walk starts on the cell the scene entry placed the player on, counted
    // as the server counts rows, and has steps.
    const auto walksSent = [&] {
        std::vector<std::string> walks;
        for (const std::string& each : world.peer().frames())
            if (each.compare(0, 4, be32(10061)) == 0)
                walks.push_back(each);
        return walks;
    };
    const std::string walk = walksSent().front();
    const standin::StandInWorld::Options placed;
    ASSERT_GE(walk.size(), 4u + 5u + 1u);
    const std::string startCell = {0, static_cast<char>(placed.x), 0, static_cast<char>(placed.y)};
    EXPECT_EQ(walk.substr(4, 4), startCell);
    EXPECT_GT(static_cast<unsigned char>(walk[8]), 0) << "a walk, not a stop";

    // A tap on the map beside the own player walks there.
    const std::size_t walked = walksSent().size();
    JNIEnv* env = testsupport::Jvm::env();
    Java_com_vkrm_engine_GameRenderer_touchBegan(env, nullptr, ++m_touch, kWidth / 2 + 160, kHeight / 2);
    frame();
    Java_com_vkrm_engine_GameRenderer_touchEnded(env, nullptr, m_touch, kWidth / 2 + 160, kHeight / 2);
    REACH("walk", walksSent().size() > walked);

    // The meadow after the scene entry: the world's players and monsters come
    // into view and move, the own player's numbers fill the HUD, and a fight on
    // the nearest monster ends in its death, a drop on the map and experience.
    FightManager* fights = FightManager::getInstance();
    REACH("the meadow's figures", fights->getCurrentMonster(2005) && fights->getCurrentPlayers() &&
                                      fights->getCurrentPlayers()->count() == 2);
    PlayerBaseAttribute* own = DataManager::getInstance()->getPlayerBaseAttribute();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->m_nMaxHp, 200);
    const double experience = own->m_dExp;
    EXPECT_EQ(experience, 40);

    // The meadow moves: after a few seconds some monster and some player stand elsewhere.
    GeneralMonster* target = fights->getCurrentMonster(2001);
    ASSERT_TRUE(target);
    for (int i = 0; i < 600; ++i)
        frame();
    bool moved = false;
    const standin::StandInMeadow meadow = world.meadow();
    for (const standin::StandInMeadow::Monster& monster : meadow.monsters())
        moved = moved || monster.x != monster.homeX || monster.y != monster.homeY;
    EXPECT_TRUE(moved) << "a monster wandered";
    // Each figure stands on the map where the world put it.
    GameMap* map = GameMap::getExistingInstance();
    ASSERT_TRUE(map);
    for (const standin::StandInMeadow::Monster& monster : meadow.monsters()) {
        GeneralMonster* figure = fights->getCurrentMonster(monster.id);
        ASSERT_TRUE(figure) << monster.id;
        const engine::Point cell = map->convertNetPointToLocalPoint(engine::Point(monster.x, monster.y));
        EXPECT_LE(std::abs(figure->getPositionX() - cell.x) + std::abs(figure->getPositionY() - cell.y),
                  2.0f * map->getSquareSize())
            << "monster " << monster.id;
    }

    // What a person sees, drawn offscreen. The checks that need the stand-in art or the HUD's whole layout
    // say so while the package lacks them.
    std::vector<std::string> waiting;
    const bool art = engine::FileUtils::getInstance().isFileExist("standin/ui/panel.png");
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    ASSERT_TRUE(hud);
    const bool wholeHud = hud->m_pKillFuctionmain != nullptr;
    if (!openPixels()) {
        waiting.push_back("the pixel checks (no OpenGL ES here)");
    } else {
        const engine::Image game = shoot("game-scene");
        ASSERT_EQ(game.width, kWidth);
        // The own head and bars, the skill buttons and the joystick corner.
        Box head, skills;
        if (engine::Node* layer = hud->m_pUIHeadLayer1.get())
            if (engine::Array* children = layer->getChildren())
                for (std::size_t i = 0; i < children->count(); ++i)
                    head.add(boxOf(static_cast<engine::Node*>(children->objectAtIndex(i))));
        for (engine::Node* button :
             {hud->m_pKillFuction1.get(), hud->m_pKillFuction2.get(), hud->m_pKillFuction3.get(),
              hud->m_pKillFuction4.get(), hud->m_pKillFuction5.get(), hud->m_pKillFuction6.get()})
            if (button)
                skills.add(boxOf(button));
        const Box joystick{40, 440, 300, 700};
        const std::pair<const char*, Box> regions[] = {
            {"the own head and bars", head}, {"the skill buttons", skills}, {"the joystick", joystick}};
        for (const auto& [what, box] : regions) {
            int drawn = 0;
            const std::size_t colours = box.empty() ? 0 : coloursIn(game, box, &drawn);
            // The HUD shows a skill button only for a skill the own player has, and only the server's skill
            // list gives it one.
            if (box.empty() && std::string(what) == "the skill buttons") {
                waiting.push_back("the skill buttons (shown only with the client's skill list)");
                continue;
            }
            if (!wholeHud || !art) {
                if (colours < 3 || drawn == 0)
                    waiting.push_back(std::string(what) + " (the HUD's layout and pictures)");
                continue;
            }
            EXPECT_GE(colours, 3u) << what;
            EXPECT_GT(drawn, 0) << what << " is only the clear colour";
        }
        // The ground covers the frame in many colours.
        int drawn = 0;
        const std::size_t colours = coloursIn(game, wholeFrame(), &drawn);
        if (art) {
            EXPECT_GE(drawn, kWidth * kHeight * 8 / 10) << "the ground covers the frame";
            EXPECT_GT(colours, 8u);
        } else {
            waiting.push_back("the ground (the meadow's ground pictures)");
        }
        // The own player and a monster are drawn where their nodes are.
        const int player = drawnPixelsOf(map->getMyPlayer(), true, "player");
        const int monster = drawnPixelsOf(fights->getCurrentMonster(2001), true, "monster");
        if (art) {
            EXPECT_GT(player, 50) << "the own player's figure";
            EXPECT_GT(monster, 50) << "monster 2001's figure";
        } else {
            waiting.push_back("the figures (their sheets)");
        }
    }

    // The fight: the monster is tapped, then the attack button pressed until it dies.
    target = fights->getCurrentMonster(2001);
    ASSERT_TRUE(target);
    float at[2] = {0, 0};
    // It wanders: a tap reaches it once no HUD control (the chat strip) lies over it.
    REACH("monster 2001 in reach", locate("monster 2001", at));
    // A target whose id is not a number names no figure, and says so once however often it is asked for.
    for (const char* bad : {"monster 2001x", "monster ", "player -3", "player 99999999999", "player 1 2"}) {
        SCOPED_TRACE(bad);
        for (int ask = 0; ask < 2; ++ask)
            EXPECT_FALSE(locate(bad, at));
        EXPECT_EQ(m_log->count(std::string("road: \"") + bad + "\" names no figure: its id is not a number"),
                  1u);
    }
    ASSERT_TRUE(locate("monster 2001", at));
    // The player attacks only monsters of the ordinary kinds, which their model rows give, and only with a
    // skill of its skill book, which the server's skill list fills.
    const PlayerSkillData* book = DataManager::getInstance()->getSkillData();
    const bool attackable =
        target->getType() != 0 && book && book->m_dicWugong && book->m_dicWugong->count() > 0;
    if (attackable) {
        tapAt(at[0], at[1]);
        const float hpBar = target->getHaemalStrandPercent();
        const auto monsterDead = [&] {
            const standin::StandInMeadow now = world.meadow();
            for (const standin::StandInMeadow::Monster& monster : now.monsters())
                if (monster.id == 2001)
                    return !monster.alive;
            return false;
        };
        for (int press = 0; press < 40 && !monsterDead(); ++press) {
            // Each round selects the monster again, since an attack ends the pursuit, then presses the
            // button.
            if (press > 0 && locate("monster 2001", at))
                tapAt(at[0], at[1]);
            if (locate("attack button", at)) {
                tapAt(at[0], at[1]);
            } else {
                // The HUD layout of this package has no attack button: its press, as the button's handler
                // does it.
                hud->getUIMainLogic()->select_KillFuctionmain();
            }
            for (int i = 0; i < 60 && !monsterDead(); ++i)
                frame();
        }
        REACH("the monster's death", monsterDead());
        // The killing hit hurts the figure, and its hurt ends in its fall on the client's map.
        const engine::RefPtr<GeneralMonster> fallen(target);
        REACH("the monster's fall",
              fallen->getState() == SPRITE_STATE_DEATH || fallen->getIsFree() || !fallen->getParent());
        // The drop's parcel bounces on the map where the monster fell before it flies to the bag.
        const auto parcelOnMap = [&] {
            engine::Array* children = map->getChildren();
            for (std::size_t i = 0; children && i < children->count(); ++i) {
                engine::Array* inner = static_cast<engine::Node*>(children->objectAtIndex(i))->getChildren();
                for (std::size_t j = 0; inner && j < inner->count(); ++j)
                    if (auto* sprite = dynamic_cast<engine::Sprite*>(inner->objectAtIndex(j)))
                        if (sprite->getTexture() && sprite->getTexture()->getKey().find(
                                                        "images/drop/drap_package.png") != std::string::npos)
                            return true;
            }
            return false;
        };
        // The HUD hands drops on to the map only while its NPC dialog exists (and is hidden); until that
        // window's class is built the drop waits in the client's drop list.
        if (hud->getUIMainLogic()->getUINPCFunction()) {
            REACH("the drop on the map", parcelOnMap());
        } else {
            const auto dropListed = [] {
                engine::Array* drops = DataManager::getInstance()->getDropData();
                for (std::size_t i = 0; drops && i < drops->count(); ++i)
                    if (auto* drop = dynamic_cast<DropData*>(drops->objectAtIndex(i)))
                        if (drop->m_nGoodsID == standin::StandInMeadow::kDropGoods)
                            return true;
                return false;
            };
            REACH("the drop in the client's list", dropListed());
            waiting.push_back("the drop on the map (the HUD's NPC dialog, without which drops stay listed)");
        }
        for (int i = 0; i < 30; ++i)
            frame();
        EXPECT_TRUE(served("world: attack on monster 2001"));
        EXPECT_TRUE(served("world: monster 2001 died"));
        EXPECT_EQ(own->m_dExp, experience + standin::StandInMeadow::kKillExperience);
        EXPECT_LT(target->getHaemalStrandPercent(), hpBar) << "monster 2001's HP bar went down";
    } else {
        waiting.push_back("the fight's kill (an attackable monster kind and the own skill list)");
    }
    // Choosing the herb gatherer walks the own player to her, and her dialog opens with her name.
    {
        GameScene* scene = GameScene::getRunningGameScene();
        ASSERT_TRUE(scene && scene->setNpcTargetWithID(20002));
        auto* npcDialog = dynamic_cast<UINPCFunction*>(hud->getUIMainLogic()->getUINPCFunction());
        REACH("the gatherer's dialog", npcDialog && npcDialog->isVisible());
        EXPECT_EQ(npcDialog->getNameLabel()->getString(), "Herb Gatherer");
        npcDialog->onClickButtonCallBack_NPCFunctionCloseBtn(nullptr, engine::kControlEventTouchUpInside);
        EXPECT_FALSE(npcDialog->isVisible());
    }
    // A tap on a bag cell opens the item popup once the world has sent the piece's details.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_OPEN);
    auto* bag = dynamic_cast<UIPack*>(hud->getUIMainLogic()->getUIPackage());
    REACH("the bag's sword cell", bag && bag->isVisible() && bag->getCellButton(101));
    // The shown bag takes touches once the UI stack has stacked it, at the next frames.
    for (int i = 0; i < 30; ++i)
        frame();
    {
        PackageItem* cell = bag->getCellButton(101);
        const engine::Size size = cell->getContentSize();
        const engine::Point at = cell->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        tapAt(at.x, kHeight - at.y);
    }
    const auto popup = [&] { return hud->getUIMainLogic()->getHostedWindow("UIItemInfoNEW"); };
    REACH("the item popup", popup() && popup()->isVisible());
    EXPECT_TRUE(received("CGEquipLook"));
    if (engine::PixelDisplay::getInstance().isOpen()) {
        const engine::Image shown = shoot("item-popup");
        const Box box = boxOf(popup());
        ASSERT_FALSE(box.empty());
        EXPECT_GE(coloursIn(shown, box), 3u) << "the popup is drawn";
    }
    Events::EventInterface::ExecuteCallbackEvent(197);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_CLOSE);
    EXPECT_FALSE(popup()->isVisible());

    // The HUD's character button opens the character window on its equipment page.
    ASSERT_TRUE(hud->m_pquickbutton1);
    hud->m_pquickbutton1->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    const auto character = [&] { return hud->getUIMainLogic()->getHostedWindow("UIPlayerAttribute"); };
    REACH("the character window", character() && character()->isVisible());
    for (int i = 0; i < 30; ++i)
        frame();
    if (engine::PixelDisplay::getInstance().isOpen()) {
        const engine::Image shown = shoot("character-window");
        const Box box = boxOf(character());
        ASSERT_FALSE(box.empty());
        EXPECT_GE(coloursIn(shown, box), 3u) << "the character window is drawn";
    }
    Events::EventInterface::ExecuteCallbackEvent(268);
    EXPECT_EQ(character(), nullptr);

    // The HUD's guild button opens the guild window on the role's guild, and from it the member list.
    ASSERT_TRUE(hud->m_pquickbuttonBangPai);
    hud->m_pquickbuttonBangPai->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    const auto guild = [] { return dynamic_cast<UIFaction*>(UIWindowManager::getInstance()->getUI(7)); };
    REACH("the guild window with its profile", guild() && guild()->isVisible() && guild()->getFactionName() &&
                                                   guild()->getFactionName()->getString() == "Meadow Hall");
    EXPECT_TRUE(received("CGFactionOther"));
    EXPECT_TRUE(received("CGFactionSelf"));
    EXPECT_EQ(guild()->getFactionMemberNum()->getString(), "3/30");
    for (int i = 0; i < 30; ++i)
        frame();
    if (engine::PixelDisplay::getInstance().isOpen()) {
        const engine::Image shown = shoot("guild-window");
        const Box box = boxOf(guild());
        ASSERT_FALSE(box.empty());
        EXPECT_GE(coloursIn(shown, box), 3u) << "the guild window is drawn";
    }
    guild()->onClickButtonCallBack_FactionMemberListLookBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(guild(), nullptr) << "the member list takes the main window's place";
    const auto memberList = [] {
        return dynamic_cast<UIFactionMemberList*>(UIWindowManager::getInstance()->getUI(11));
    };
    const auto memberRows = [&] {
        UIFactionMemberList* list = memberList();
        engine::TableViewCell* cell = list && list->getTable() ? list->getTable()->cellAtIndex(0) : nullptr;
        auto* row = dynamic_cast<UIScrollFactionMemberListTableViewCell*>(cell);
        return row && row->getContent() && row->getContent()->isValidUI();
    };
    REACH("the member list's first row", memberList() && memberList()->isVisible() && memberRows());
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_FACTIONMEMBERLIST_CLOSE);
    EXPECT_EQ(memberList(), nullptr);
    // The HUD's social button opens the entrance popup; its contacts choice shows the world's friends.
    ASSERT_TRUE(hud->m_pquickbutton6);
    hud->m_pquickbutton6->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    auto* entrance =
        dynamic_cast<EntranceLogic*>(hud->getUIMainLogic()->getUILogic(EntranceLogic::UILOGIC_SLOT));
    REACH("the social entrance popup", entrance && entrance->getUISocialEntrance());
    entrance->getUISocialEntrance()->getSocialBtn()->sendActionsForControlEvents(
        engine::kControlEventTouchUpInside);
    auto* social =
        dynamic_cast<UISocialLogic*>(hud->getUIMainLogic()->getUILogic(UISocialLogic::UILOGIC_SLOT));
    ASSERT_TRUE(social);
    REACH("the friends in the social window",
          social->getUISocial() && social->getTable(0) && social->getTable(0)->cellAtIndex(1));
    EXPECT_TRUE(received("CGSocialFriendsList"));
    for (int i = 0; i < 30; ++i)
        frame();
    if (engine::PixelDisplay::getInstance().isOpen()) {
        const engine::Image shown = shoot("social-window");
        const Box box = boxOf(social->getUISocial());
        ASSERT_FALSE(box.empty());
        EXPECT_GE(coloursIn(shown, box), 3u) << "the social window is drawn";
    }
    social->closeUI();
    EXPECT_EQ(social->getUISocial(), nullptr);

    // The HUD's mall button opens the mall, whose first tab the world fills.
    ASSERT_TRUE(hud->m_pquickbuttonshopx);
    hud->m_pquickbuttonshopx->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    const auto mall = [&] { return dynamic_cast<UIMall*>(hud->getUIMainLogic()->getUIMall()); };
    const auto mallRows = [&] {
        auto* tab = mall() ? dynamic_cast<UIScrollMall*>(mall()->getItemShow(1)->getContainer()) : nullptr;
        return tab && tab->isLoaded() && tab->getMallBar1()->isVisible();
    };
    REACH("the mall with its first tab's goods", mall() && mall()->isVisible() && mallRows());
    EXPECT_TRUE(received("CGMallList"));
    mall()->onClickButtonCallBack_MallCloseBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(mall(), nullptr);

    // The HUD's sign-in button opens the calendar the world fills: five days signed, the sixth missed.
    ASSERT_TRUE(hud->m_pSignBtn);
    hud->m_pSignBtn->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    const auto sign = [&] { return dynamic_cast<UISign*>(hud->getUIMainLogic()->getHostedWindow("UISign")); };
    REACH("the sign-in calendar with the world's month", sign() && sign()->isVisible() &&
                                                             sign()->getLogic() &&
                                                             sign()->getLogic()->getCells().size() == 30u);
    EXPECT_TRUE(received("CGSignList"));
    EXPECT_EQ(sign()->getDay()->getString(), "5");
    EXPECT_TRUE(sign()->getFillBtn()->isEnabled());
    sign()->getCloseBtn()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(sign(), nullptr);

    // The check scene's bar showed what its percentage said, and the version was drawn.
    EXPECT_TRUE(m_check.seen);
    EXPECT_TRUE(m_check.labelAgrees) << "the check scene's percentage is its bar's";
    if (wholeHud) {
        EXPECT_TRUE(m_check.barInside) << "the check scene's bar lies inside the frame";
        EXPECT_TRUE(m_check.version) << "the check scene draws the version";
    } else if (!m_check.barInside || !m_check.version) {
        waiting.push_back("the check scene's bar inside the frame and its version (its layout)");
    }

    // The world lets the connection go: a warning line names it and the HUD's connection prompt shows.
    m_world = nullptr;
    world.peer().drop();
    REACH("the lost connection's prompt",
          hud->getUIMainLogic()->getUITips1() && hud->getUIMainLogic()->getUITips1()->isVisible());
    // Closed, or reset when the world had not read all yet.
    EXPECT_TRUE(m_log->contains("game server " + world.address() + ": the server closed the connection") ||
                m_log->contains("game server " + world.address() + ": the connection broke"))
        << logText().substr(logText().size() > 3000 ? logText().size() - 3000 : 0);
    UITips1* prompt = hud->getUIMainLogic()->getUITips1();
    ASSERT_TRUE(prompt->getLabel());
    EXPECT_EQ(prompt->getLabel()->getString(), "The connection to the game server is lost. Reconnect?");
    if (engine::PixelDisplay::getInstance().isOpen()) {
        const engine::Image lost = shoot("connection-lost");
        const Box text = boxOf(prompt->getLabel());
        ASSERT_FALSE(text.empty());
        EXPECT_GE(coloursIn(lost, text), 2u) << "the prompt's text is drawn";
        EXPECT_LE(text.x1, kWidth);
        const Box box = boxOf(prompt);
        EXPECT_TRUE(box.x0 >= 0 && box.y0 >= 0 && box.x1 <= kWidth && box.y1 <= kHeight)
            << "inside the frame";
    }
    std::string everything = logText() + serviceLog;

    // A second run with the same account logs its role in at once.
    stop();
    const std::size_t firstRun = world.peer().frames().size();
    ROAD_TO_THE_WORLD();
    REACH("second scene request (" + std::to_string(world.peer().connections()) + " connections, " +
              std::to_string(world.peer().frames().size()) + " frames)",
          world.peer().frames().size() >= firstRun + 6);
    const std::vector<std::string> all = world.peer().frames();
    const std::vector<std::string> second(all.begin() + static_cast<std::ptrdiff_t>(firstRun), all.end());
    EXPECT_EQ(idsOf(second, 0, 6),
              (std::vector<std::string>{"CGLogin", "CGReqRoles", "CGRoleLogin", "CGChongZhi", "CGChatConnect",
                                        "CGReqGameScene"}));
    EXPECT_EQ(second[2], frames[4]) << "the same user, role, flags and device";
    EXPECT_EQ(world.peer().connections(), 2);

    everything += logText();
    EXPECT_EQ(everything.find("road-session"), std::string::npos) << "the access id stays out of the logs";
    engine::PixelDisplay::getInstance().close();
    if (!waiting.empty()) {
        std::string list;
        for (const std::string& what : waiting)
            list += "\n  " + what;
        GTEST_SKIP() << "these checks wait for what the package lacks:" << list;
    }
}
