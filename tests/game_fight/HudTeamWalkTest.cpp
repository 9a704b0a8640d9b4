// The HUD's team window controller behind the team event, and the walk to the
// followed quest's target with its double-sit question.
#include "HudCornerFixture.h"
#include "data/task/TaskAI.h"
#include "data/team/TeamInformationData.h"
#include "manager/ui/uimain/Team/TeamLogic.h"
#include "manager/ui/uimain/Tips/UITips2.h"

namespace {

// Serves as the current scene and as the scene of the targets, so the quest targets lie on the map
// the player is on.
constexpr int kMapId = 999;
// Start of the log line a walk leaves. The place follows as x, y, scene and NPC joined by double
// underscores, for example "30__20__999__500".
constexpr const char* kWalkLine = "linkHandler****************************,";

class HudTeamWalkTest : public HudFunctionsTest {
protected:
    void SetUp() override {
        HudFunctionsTest::SetUp();
        // TaskAI is a single shared object that remembers its target and the last one walked to.
        // It is destroyed before and after each test so that neither reaches the next one.
        TaskAI::destroyInstance();
        DataManager::getInstance()->currentSceneId = kMapId;
    }
    void TearDown() override {
        TaskAI::destroyInstance();
        HudFunctionsTest::TearDown();
    }
    // Builds a target on the given scene. An npc of 0 means that the target names no NPC of its
    // own.
    static TASKTARGET target(int id, int x, int y, int scene, int npc = 0) {
        TASKTARGET t;
        t.targetId = id;
        t.count = 1;
        t.sceneId = scene;
        t.x = x;
        t.y = y;
        t.npcId = npc;
        return t;
    }
    // Adds a member to the shared team data. The two health values matter to the tests, as the
    // HUD's bar shows their ratio in percent.
    static void addMember(int roleId, int hp, int maxHp) {
        engine::RefPtr<TeamItem> member(TeamItem::create());
        member->m_nRoleID = roleId;
        member->m_nHp = hp;
        member->m_nMaxHp = maxHp;
        member->m_bNear = true;
        DataManager::getInstance()->getTeamData()->addTeamItem(member.get());
    }
    static UITips2* shownTips2() {
        UITips2* box = UITips2::getShared();
        return box && box->isVisible() ? box : nullptr;
    }
};

} // namespace

TEST_F(HudTeamWalkTest, TheTeamEventKeepsOneControllerThatRedrawsTheTeamRows) {
    // The player is member 30 and is in the team list as well, but gets no row. Row 1 is therefore
    // member 10, with 50 of 100 giving 50 percent.
    DataManager::getInstance()->setPlayerID(30);
    addMember(30, 100, 100);
    addMember(10, 50, 100);
    hud->registerEvent();
    Events::EVENTPARAM param;
    Events::EventInterface::ExecuteCallbackEvent(183, &param);
    EXPECT_EQ(hud->getTeamBarPercent(1), 50) << "the own team's refresh redraws the HUD's rows";

    // Kept to compare after the second event: the same pointer means that the controller was
    // reused and not made anew.
    TeamLogic* team = hud->getUITeamLogic();
    ASSERT_NE(team, nullptr);
    // The new member takes row 2, and 30 of 40 gives 75 percent.
    addMember(20, 30, 40);
    Events::EventInterface::ExecuteCallbackEvent(183, &param);
    EXPECT_EQ(hud->getUITeamLogic(), team) << "made once, kept with the HUD";
    EXPECT_EQ(hud->getTeamBarPercent(2), 75);
}

TEST_F(HudTeamWalkTest, DuringADoubleSitTheQuestWalkAsksAndWalksOnlyOnceConfirmed) {
    TaskAI* ai = TaskAI::getInstance();
    // For a target of kind 2 the target's id is itself the NPC, so 500 turns up as the last number
    // of the walk line.
    ai->setCurrentTarget(77, 2, target(500, 30, 20, kMapId));
    player->setIsDoubleSit(1);
    engine::LogCapture log;
    // While the double sit lasts, the press may only open the question. Neither the walk line nor
    // a change of the sit state is allowed yet.
    hud->onClickButtonCallBack_autofindtaskbtn(nullptr, 0);
    UITips2* box = shownTips2();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLabel()->getString(), "Walking ends the double sit");
    EXPECT_FALSE(log.contains(kWalkLine));
    EXPECT_EQ(player->getIsDoubleSit(), 1);

    // Confirming ends the sit and starts the walk that was held back, to the target set above.
    box->onClickButtonCallBack_Tips2Btn1(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(player->getIsDoubleSit(), 0);
    EXPECT_TRUE(log.contains(std::string(kWalkLine) + "30__20__999__500")) << "to the NPC, to talk to it";
    EXPECT_EQ(ai->getLastTargetID(), 500);
}

TEST_F(HudTeamWalkTest, TheQuestWalkGoesToTheTargetsPlaceAndTalksToItsNpc) {
    TaskAI* ai = TaskAI::getInstance();
    // Not sitting: the button walks at once.
    ai->setCurrentTarget(77, 1, target(1001, 30, 40, kMapId));
    {
        engine::LogCapture log;
        hud->onClickButtonCallBack_autofindtaskbtn(nullptr, 0);
        EXPECT_EQ(shownTips2(), nullptr);
        EXPECT_TRUE(log.contains(std::string(kWalkLine) + "30__40__999__-1")) << "a monster has no NPC";
    }
    // The kind decides which NPC is named at the end of the line. Kind 3 takes the target's npcId,
    // 300, and not its id 2002. Kind 8 gives -1. The last case has a default target, which matches
    // no map, so execFirstTarget() returns false.
    const struct {
        const char* name;
        int kind;
        TASKTARGET target;
        bool walks;
        const char* line;
    } cases[] = {
        {"an item walks to its source NPC", 3, target(2002, 12, 8, kMapId, 300), true, "12__8__999__300"},
        {"a mount has no NPC", 8, target(3003, 5, 6, kMapId), true, "5__6__999__-1"},
        {"no target lies on no map", -1, TASKTARGET(), false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        ai->setCurrentTarget(78, c.kind, c.target);
        // Read after the target was set, so the comparison below shows that a refused walk leaves
        // the remembered id as it was.
        const int before = ai->getLastTargetID();
        EXPECT_EQ(ai->execFirstTarget(), c.walks);
        if (c.walks) {
            EXPECT_TRUE(log.contains(std::string(kWalkLine) + c.line));
            EXPECT_EQ(ai->getLastTargetID(), c.target.targetId);
        } else {
            EXPECT_FALSE(log.contains(kWalkLine));
            EXPECT_EQ(ai->getLastTargetID(), before);
        }
    }
    // A reset forgets both the quest and the last target, -1 standing for none, and leaves nothing
    // to walk to.
    ai->OnReset();
    EXPECT_EQ(ai->getCurrentTaskID(), -1);
    EXPECT_EQ(ai->getLastTargetID(), -1);
    EXPECT_FALSE(ai->execFirstTarget());
}
