// The fight of the road against the stand-in world, with the HUD's numbers
// read back as node state at each step: the head's bars and detail texts, the
// bottom experience bar, the task track and the target panel agree with what
// the world sent, the attack button fights the selected monster, and a killed
// monster leaves the view and never acts again.
#include "RoadFixture.h"
#include "common/custom/ui/CustomLabelTTFLink.h"
#include "manager/ui/UIMainTaskTrack.h"

namespace {

// "current/maximum", as the head's detail texts show two numbers.
std::string pairText(int current, int maximum) {
    return std::to_string(current) + "/" + std::to_string(maximum);
}

} // namespace

TEST_F(Road, TheHudsNumbersFollowTheWorldThroughTheFight) {
    std::string serviceLog;
    std::mutex serviceMutex;
    auto sink = [&](const std::string& line) {
        std::lock_guard<std::mutex> lock(serviceMutex);
        serviceLog += line + "\n";
    };
    auto servedAfter = [&](const std::string& from, const std::string& line) {
        std::lock_guard<std::mutex> lock(serviceMutex);
        const std::size_t at = serviceLog.find(from);
        return at != std::string::npos && serviceLog.find(line, at) != std::string::npos;
    };
    standin::StandInWorld world(standin::StandInWorld::Options{}, sink);
    standin::StandInWeb web(world.address(), sink);
    useWebService(web.address());
    m_world = &world;
    const auto sent = [&](const std::string& name) {
        const std::vector<std::string> names = idsOf(world.peer().frames());
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    };

    ROAD_TO_THE_WORLD();
    REACH("random name",
          loginWindow()->getMemberAs<CustomEditBox>("LoginCreateRoleInputbox") &&
              !loginWindow()->getMemberAs<CustomEditBox>("LoginCreateRoleInputbox")->getText().empty());
    ASSERT_TRUE(tap("LoginCreateRoleBtn6"));
    REACH("game scene", GameScene::getRunningGameScene() != nullptr);
    float at[2] = {0, 0};
    for (const char* step : {"first-login welcome", "first-login start"}) {
        REACH(step, locate("guide", at));
        tapAt(at[0], at[1]);
    }
    FightManager* fights = FightManager::getInstance();
    REACH("the meadow's figures", fights->getCurrentMonster(2005) != nullptr);
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    ASSERT_TRUE(hud);
    UIMainLogic* logic = hud->getUIMainLogic();
    GameScene* scene = GameScene::getRunningGameScene();
    ASSERT_TRUE(logic && scene);

    // What the world holds and what the HUD shows of it: the head's HP bar, the bottom experience bar, the
    // task track's count, and (while the detail panel shows) the head's texts.
    const auto hpShown = [&] {
        const standin::StandInMeadow now = world.meadow();
        engine::ProgressTimer* bar = logic->getCCProgressTimer(1);
        return bar &&
               std::abs(bar->getPercentage() - 100.0f * now.hp() / standin::StandInMeadow::kMaxHp) < 0.01f;
    };
    const auto experienceShown = [&] {
        const standin::StandInMeadow now = world.meadow();
        engine::ProgressTimer* bar = logic->getBottomExpBar();
        return bar &&
               std::abs(bar->getPercentage() - 100.0f * now.experience() / now.nextExperience()) < 0.01f;
    };
    // The task's row of the track and its target text.
    std::string trackText;
    const auto trackSays = [&](const std::string& count) {
        trackText.clear();
        for (int i = 0; i < hud->getTaskTrackMax(); ++i) {
            auto* row = dynamic_cast<UIMainTaskTrack*>(hud->getTaskTrackRow(i));
            // The target is rich text: its markup is what the row was given.
            auto* target = row ? dynamic_cast<CustomLabelTTFLink*>(row->getTarget()) : nullptr;
            if (target && row->getTaskId() == standin::StandInWorld::kTaskID)
                trackText = target->getText();
        }
        return trackText.find(count) != std::string::npos;
    };
    // A tap on the own head shows the detail panel, whose texts then follow the world.
    const auto detailsAgree = [&] {
        const standin::StandInMeadow now = world.meadow();
        return hud->m_pplayerinfolayer1->isVisible() &&
               hud->m_pTipsHp->getString() == pairText(now.hp(), standin::StandInMeadow::kMaxHp) &&
               hud->m_pTipsMp->getString() == pairText(now.mp(), standin::StandInMeadow::kMaxMp) &&
               hud->m_pTipsExp->getString() == pairText(now.experience(), now.nextExperience());
    };
    const auto tapHead = [&] {
        engine::Node* head = hud->m_pshuxingbtn1.get();
        const engine::Size size = head->getContentSize();
        const engine::Point middle =
            head->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        tapAt(middle.x, kHeight - middle.y);
    };
    ASSERT_TRUE(hud->m_pplayerinfolayer1 && hud->m_pTipsHp && hud->m_pTipsMp && hud->m_pTipsExp &&
                hud->m_pshuxingbtn1);
    REACH("the entry's numbers on the head and the bottom bar", hpShown() && experienceShown());
    EXPECT_EQ(world.meadow().experience(), standin::StandInMeadow::kEntryExperience);
    REACH("the task track at no kill (" + trackText + ")", trackSays("(0/3)"));
    EXPECT_FALSE(hud->m_pplayerinfolayer1->isVisible()) << "the detail panel waits for a tap";
    // The detail texts are the panel's: shown only with it, so never with numbers of an earlier moment.
    for (engine::LabelTTF* text : {hud->m_pTipsHp.get(), hud->m_pTipsMp.get(), hud->m_pTipsPp.get(),
                                   hud->m_pTipsPp2.get(), hud->m_pTipsExp.get()}) {
        bool inPanel = false;
        for (engine::Node* up = text; up; up = up->getParent())
            inPanel = inPanel || up == hud->m_pplayerinfolayer1.get();
        EXPECT_TRUE(inPanel) << text->getString();
    }
    tapHead();
    REACH("the head's details at entry", detailsAgree());

    // The fight: the monster is tapped once, then the attack button pressed, each press a second after the
    // last. A press while the player fights automatically only asks the world to stop, which it answers; the
    // next press attacks the selected monster.
    GeneralMonster* target = fights->getCurrentMonster(2001);
    ASSERT_TRUE(target);
    const engine::RefPtr<GeneralMonster> fallen(target);
    REACH("monster 2001 on the screen", locate("monster 2001", at));
    tapAt(at[0], at[1]);
    const auto monsterDead = [&] {
        const standin::StandInMeadow now = world.meadow();
        for (const standin::StandInMeadow::Monster& monster : now.monsters())
            if (monster.id == 2001)
                return !monster.alive;
        return true;
    };
    const int attacksBefore = sent("CGPlayerAttack");
    int attacksByButton = 0;
    for (int press = 0; press < 40 && !monsterDead(); ++press) {
        const int before = sent("CGPlayerAttack");
        REACH("the attack button", locate("attack button", at));
        tapAt(at[0], at[1]);
        for (int i = 0; i < 60 && !monsterDead(); ++i)
            frame();
        // The head's bar follows every hit the world deals.
        REACH("the head's HP bar after the world's hits", hpShown());
        attacksByButton += sent("CGPlayerAttack") > before ? 1 : 0;
    }
    REACH("the monster's death", monsterDead());
    EXPECT_GT(sent("CGPlayerAttack"), attacksBefore);
    EXPECT_GT(attacksByButton, 0) << "the attack button attacked";
    EXPECT_GE(sent("CGAutoState"), 1);

    // After the kill: the quests counted it with the world, the numbers follow it, the target panel let the
    // monster go with its body, and nothing more comes of monster 2001.
    REACH("the task track at one kill (" + trackText + ")", trackSays("(1/3)"));
    REACH("the kill's experience on the bottom bar", experienceShown());
    EXPECT_EQ(world.meadow().experience(),
              standin::StandInMeadow::kEntryExperience + standin::StandInMeadow::kKillExperience);
    EXPECT_EQ(DataManager::getInstance()->getPlayerBaseAttribute()->m_dExp, world.meadow().experience());
    REACH("the body gone", fights->getCurrentMonster(2001) == nullptr && fallen->getIsFree());
    EXPECT_NE(scene->getTargetCacheId(), 2001) << "the target panel let the dead monster go";
    if (scene->getTargetCacheId() == 0) {
        EXPECT_FALSE(hud->m_pUIHeadLayer3->isVisible());
    }
    if (!hud->m_pplayerinfolayer1->isVisible())
        tapHead();
    REACH("the head's details after the kill", detailsAgree());
    REACH("the head's HP bar after the kill", hpShown());

    // Long after: a new monster stands at the dead one's home under a new id, and monster 2001 never came
    // back.
    REACH("the successor", fights->getCurrentMonster(standin::StandInMeadow::kFirstRespawnId) != nullptr);
    EXPECT_EQ(fights->getCurrentMonster(2001), nullptr);
    EXPECT_FALSE(servedAfter("world: monster 2001 died", "monster 2001 hits back"));
    EXPECT_TRUE(
        servedAfter("world: monster 2001 died", "world: monster 2101 took the place of monster 2001"));
}
