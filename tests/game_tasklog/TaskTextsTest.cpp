// What the task texts show: target lines with their links and progress, the
// status words, the NPC lines, the reward lines and the weekly ring.
#include <functional>
#include <string>

#include "TaskTexts.h"
#include "data/task/WeekLoopTaskLogic.h"
#include "game_quest/QuestFixture.h"

namespace {

// Adds the rows and a helper these tests need on top of the quest fixture. Store changes last for
// the whole test, so table rows naming the same task build on each other.
class TaskTextsTest : public QuestTest {
protected:
    // Besides the "#<id>" words this adds task 116, with 500 experience and 0 copper. The reward
    // test needs that mix to see one field filled while another is left alone.
    std::string extraRows() const override {
        return taskTextRows() +
               "INSERT INTO t_task (f_id, f_task_id, f_type, f_beginNpc, f_endNpc, f_targetMonster, "
               "f_experience, f_copper, f_name_i18n) VALUES "
               "(16, 116, 1, 500, 501, '', 500, 0, 'Experience only');\n";
    }
    // The unique_ptr takes over the raw pointer, so a logic object lives only as long as the
    // expression that asks for it. Each check therefore builds its own after the store was
    // changed.
    static std::unique_ptr<TaskLogic> task(int id) {
        return std::unique_ptr<TaskLogic>(TaskLogicManager::createLogic(id));
    }
};

// The expected links. For the monster, "20101_30_40_3" supplies scene, x, y and dis in that order,
// and npc stays 0 because its target text names no NPC.
constexpr const char kWolfLink[] = "{link#scene:20101,x:30,y:40,dis:3,npc:0}Wolf{/link}";
constexpr const char kElderLink[] = "{link#scene:20101,x:30,y:40,dis:1,npc:500}Elder{/link}";
constexpr const char kSmithLink[] = "{link#scene:20101,x:12,y:8,dis:1,npc:501}Smith{/link}";

} // namespace

TEST_F(TaskTextsTest, TargetLinesShowTheirLinkAndProgress) {
    struct Case {
        const char* name;
        // Runs just before the text is asked for, and changes the store that the later rows see
        // too.
        std::function<void()> progress;
        int taskId;
        // The target kind: in these rows 1 is a monster, 2 an NPC, 3 an item and 7 an action.
        int kind;
        const char* text;
        std::string shown;
    };
    // The order matters: the seven kills rely on the accept in the row before. "1001#5#..." asks
    // for five of monster 1001, so two kills read 2/5 and seven are capped at 5/5. Targets that
    // yield no link or name, such as "502", "17" and "Wolf#1", come back as their raw text. The
    // name "%s%d{/link}" must appear letter for letter, which is why that row ends in two closing
    // tags.
    const Case cases[] = {
        {"two kills of five", [] { store().addAccept(101, 0), store().modifyTarget(101, 1, "1001#2"); }, 101,
         1, "1001#5#20101_30_40_3", std::string(kWolfLink) + "(2/5)"},
        {"seven kills show the need", [] { store().modifyTarget(101, 1, "1001#7"); }, 101, 1,
         "1001#5#20101_30_40_3", std::string(kWolfLink) + "(5/5)"},
        {"an NPC on no scene stays plain", [] {}, 101, 2, "502", "502"},
        {"an NPC not met yet", [] { store().addAccept(105, 0); }, 105, 2, "500",
         std::string(kElderLink) + "(#2758)"},
        {"an NPC met", [] { store().modifyTarget(105, 2, "500#1"); }, 105, 2, "500",
         std::string(kElderLink) + "(#2617)"},
        {"an action before it is reported", [] { store().addAccept(114, 0); }, 114, 7, "13", "#3205(0/1)"},
        {"an action reported", [] { store().modifyTarget(114, 7, "13#1"); }, 114, 7, "13", "#3205(1/1)"},
        {"an action without a number", [] {}, 114, 7, "17", "17"},
        {"a target that does not parse", [] {}, 108, 1, "Wolf#1", "Wolf#1"},
        {"a name is never a format", [] {}, 114, 1, "1002#0#20101_1_1_1",
         "{link#scene:20101,x:1,y:1,dis:1,npc:0}%s%d{/link}{/link}(0/0)"},
        {"an item with its source NPC", [] {}, 105, 3, "2002#3#20101_12_8_2#501",
         "{link#scene:20101,x:12,y:8,dis:2,npc:501}Herb{/link}(0/3)"},
    };
    for (const Case& c : cases) {
        c.progress();
        EXPECT_EQ(task(c.taskId)->getFullTarget(c.kind, c.text), c.shown) << c.name;
    }
    // The prefix is a separate lookup and not part of getFullTarget, so the lines above lack it;
    // the whole lines of the next test start with it.
    EXPECT_EQ(TaskTool::getTargetPrefix(1), "#2204");
    EXPECT_EQ(TaskTool::getActionIconID(13), 5981);

    // The HUD's one line once nothing is left to do.
    EXPECT_EQ(task(101)->getFirstShowTarget(), "#2104" + std::string(kSmithLink))
        << "every target met: the submit NPC's line";
}

TEST_F(TaskTextsTest, TheLinesOfATaskFollowItsState) {
    // Accepted, two kills: the target lines, and the first unmet one.
    store().addAccept(101, 0);
    store().modifyTarget(101, 1, "1001#2");
    // With a single target still open, the full list, the first open line and the track all come
    // to this same line.
    const std::string wolves = "#2204" + std::string(kWolfLink) + "(2/5)";
    EXPECT_EQ(task(101)->getAllShowTarget(), wolves);
    EXPECT_EQ(task(101)->getFirstShowTarget(), wolves);
    EXPECT_EQ(task(101)->getAcceptTrack(), wolves);
    EXPECT_EQ(task(101)->getShowNameAndStatus(), "Wolves(#3101)");
    // Done: the submit NPC follows the targets.
    store().modifyTarget(101, 1, "1001#5");
    EXPECT_EQ(task(101)->getFirstShowTarget(), "#2104" + std::string(kSmithLink));
    // Once every target is met, the track keeps the finished 5/5 line and adds the submit NPC
    // below it, while the first line above goes straight to the NPC.
    EXPECT_EQ(task(101)->getAcceptTrack(), "#2204" + std::string(kWolfLink) + "(5/5)\n#2104" + kSmithLink);
    EXPECT_EQ(task(101)->getShowNameAndStatus(), "Wolves(#2286)");
    // Two kinds, one line each in kind order: monsters before items.
    store().addAccept(108, 0);
    // Task 108 has two monster targets. "Wolf#1" does not parse, but it still gets the monster
    // prefix and a line of its own.
    EXPECT_EQ(task(108)->getAllShowTarget(),
              "#2204Wolf#1\n#2204" + std::string(kWolfLink) +
                  "(0/2)\n#2681{link#scene:20101,x:12,y:8,dis:2,npc:501}Herb{/link}(0/1)");
    // Not accepted: the accept NPC's line.
    EXPECT_EQ(task(103)->getNoAcceptTrack(), "#2653" + std::string(kElderLink));
    EXPECT_EQ(task(103)->getFirstShowTarget(), "#2653" + std::string(kElderLink));
}

TEST_F(TaskTextsTest, TheStatusWordFollowsTheFirstRuleThatHolds) {
    struct Case {
        const char* name;
        std::function<void()> state;
        int taskId;
        const char* status;
    };
    // Order matters here too: 101 is accepted in the third row and finished in the fourth, and 103
    // must be read as available before the last row completes it. For 105 the bag gets the three
    // of item 2002 the task wants, which leaves the NPC as the next step.
    const Case cases[] = {
        {"can be accepted", [] {}, 103, "(#6625)"},
        {"accepted, an NPC next", [this] { store().addAccept(105, 0), theBag().counts[2002] = 3; }, 105,
         "(#5489)"},
        {"accepted, a monster next", [] { store().addAccept(101, 0); }, 101, "(#3101)"},
        {"can be handed in", [] { store().modifyTarget(101, 1, "1001#5"); }, 101, "(#2286)"},
        {"neither", [] { store().addComplete(103, 1); }, 103, ""},
    };
    for (const Case& c : cases) {
        c.state();
        EXPECT_EQ(task(c.taskId)->getStatusText(), c.status) << c.name;
    }
}

TEST_F(TaskTextsTest, RewardLinesFillOnlyTheRewardsAboveZero) {
    TASKATTRREWARD::DESC desc;
    // A mark left by the caller: a reward of zero must not clear or overwrite the field, so a
    // caller that reuses a desc keeps the old text in it.
    desc.copper = "kept";
    ASSERT_TRUE(task(116)->getAttrRewardDesc(desc));
    EXPECT_EQ(desc.experience, "#2980:500");
    EXPECT_EQ(desc.copper, "kept");
    EXPECT_EQ(desc.gold, "");
    EXPECT_EQ(desc.zhenqi, "");
    // The same desc again: task 101 gives 20 copper, so this time the mark is replaced.
    ASSERT_TRUE(task(101)->getAttrRewardDesc(desc));
    EXPECT_EQ(desc.copper, "#4970:20");
    EXPECT_EQ(desc.gold, "#2921:3");
    EXPECT_EQ(desc.zhenqi, "#2912:7");
    // A weekly ring gives its rewards only with the server's record.
    EXPECT_FALSE(task(109)->getAttrRewardDesc(desc));
}

// An accepted ring shows its own number, 3 of 10. A completed one shows the ring that comes next,
// so 4 done reads 5 of 10.
TEST_F(TaskTextsTest, AWeeklyRingShowsItsRing) {
    store().addAccept(109, 3);
    EXPECT_EQ(task(109)->getShowName(), "Ring[3/10]");
    // The track's heading is row 1567, "Ring %s", filled with "[3/10]", hence the space that the
    // name above does not have.
    EXPECT_EQ(task(109)->getAcceptTrack(), "Ring [3/10]\n#2676#3205(0/1)");
    // The accept is removed first, so that the ring counts as waiting to be taken again and gets
    // the status word #6625.
    store().delAccept(109);
    store().addComplete(109, 4);
    EXPECT_EQ(task(109)->getShowName(), "Ring[5/10]");
    EXPECT_EQ(task(109)->getShowNameAndStatus(), "Ring[5/10](#6625)");
    EXPECT_EQ(task(109)->getNoAcceptTrack(), "Ring [5/10]\n#2653" + std::string(kElderLink));
}

TEST_F(TaskTextsTest, TheWordTablesAnswerByNumber) {
    struct Case {
        std::string shown;
        std::string expected;
    };
    // Numbers outside the tables have fixed answers: "no matching:" for a prefix, an empty string
    // for a name and 0 for an icon. Icon numbers are turned into text so that one struct fits all
    // rows.
    const Case cases[] = {
        {TaskTool::getTargetPrefix(8), "#3013"},
        {TaskTool::getTargetPrefix(4), "no matching:"},
        {TaskTool::getActionName(13), "#3205"},
        {TaskTool::getActionName(3), ""},
        {TaskTool::getActionName(17), ""},
        {std::to_string(TaskTool::getActionIconID(2)), "5625"},
        {std::to_string(TaskTool::getActionIconID(16)), "5705"},
        {std::to_string(TaskTool::getActionIconID(0)), "0"},
        {TaskTool::getTaskTypeName(5), "#8008"},
        {TaskTool::getTaskTypeName(3), ""},
        {TaskTool::getTaskTypeAbbrevName(1), "#100186"},
        {TaskTool::getTaskTypeAbbrevName(9), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shown, c.expected);
    // A refused transform leaves the caller's text alone. Action 12 is accepted yet yields an
    // empty text, so a true result does not promise anything to show.
    std::string text = "kept";
    EXPECT_FALSE(TaskTool::transformActionToHyperlink(0, text));
    EXPECT_FALSE(TaskTool::transformNPCToHyperlink(502, text));
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(TaskTool::transformActionToHyperlink(12, text));
    EXPECT_EQ(text, "");
}
