/*
 * Checks the lookups of Utils against a database whose interface texts spell out their own id, so
 * an expected "t4984" shows which text a lookup picked. Questions with a fixed answer sit in one
 * table of calls and expected strings that a single loop runs. Answers that depend on outside
 * state, such as a registered bag or the player's own id, have separate tests that set up that
 * state first. Two tests also count the reports filed, so a right answer that logs a problem still
 * fails.
 */
#include <functional>
#include <string>

#include "RecordsFixture.h"
#include "common/Event/EventInterface.h"
#include "common/utils/Utils.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/RefPtr.h"

namespace {

// Interface texts "t<id>" for every id the vocabulary names.
std::string vocabularyRows() {
    // Holds the ids of the texts that the name cases below expect, among others. A new case that
    // expects another text needs its id added here, or there is no row for the lookup to find.
    const int ids[] = {4984,   4983, 5291, 4982,   66,     2727,   100123, 100124, 2942,  100125,
                       100126, 5534, 5533, 100127, 100128, 2357,   2368,   2359,   2367,  2362,
                       2353,   2354, 2358, 2364,   100353, 100352, 100351, 100350, 100349};
    // Row 0 is part of the opening text so that the loop can put a comma before each further row:
    // 66 adds ", (66, 't66')". The statement stays open until the loop is done.
    std::string rows = "INSERT INTO t_language_flash (id, f_text) VALUES (0, 't0')";
    for (int id : ids)
        rows += ", (" + std::to_string(id) + ", 't" + std::to_string(id) + "')";
    // Closes the first statement, then adds map 20101, the one map the table knows. The map check
    // below relies on it to pass without a report.
    rows += ";\nINSERT INTO t_map_client VALUES (20101, 'Town', 10, 'East');\n";
    return rows;
}

// Gives words because the table compares strings; std::to_string on a bool would give "1" or "0"
// instead.
std::string yes(bool value) {
    return value ? "true" : "false";
}

// The bag's answer to the item-count question.
class Bag : public engine::Ref {
public:
    // Set by the test before it asks, and copied into the event by answer().
    int count = 0;
    // The question and the reply share one event: the item id comes in nParam1[0] and the count
    // goes out in nParam1[1]. For another id, or an event without executeParam, nothing is written
    // and the asker keeps whatever it had put in that slot.
    int answer(Events::EventInfo& info) {
        if (info.executeParam && info.executeParam->nParam1[0] == 1001)
            info.executeParam->nParam1[1] = count;
        // Is 1 for an unknown item as well, so the result cannot be used to tell whether the count
        // was written.
        return 1;
    }
};

// A confirm or cancel target of the map check.
class Choice : public engine::Ref {
public:
    // Turns true on the first call and is not reset, so one check after several map checks covers
    // them all.
    bool called = false;
    void chosen(engine::Ref*) { called = true; }
};

class Vocabulary : public RecordsDbTest {
protected:
    // The test framework calls only this override, so the base set-up has to be called by hand,
    // and before the rows are opened.
    void SetUp() override {
        RecordsDbTest::SetUp();
        open(vocabularyRows());
    }
};

} // namespace

// Many cases sit on the edges where an answer changes. getPercentageName still gives t100353 at
// 2000 and moves on at 2001, yet it reaches t100349 at 8000 itself, not one later. getWingLevel
// goes from 1 at 4 to 2 at 5, and answers 5 for 0 as well as for 20 and 21.
TEST_F(Vocabulary, AnswersEveryFixedQuestion) {
    struct Case {
        // Only labels a failure. The call is written out again in the lambda, so the two have to
        // be changed together.
        const char* call;
        std::function<std::string()> answer;
        std::string expected;
    };
    using std::to_string;
    // The two id builders count differently. schoolForSkillID takes its second argument from 0, so
    // (2, 0) gives 51021, while getForJobForIndexToID takes it from 1, so (3, 2) gives 51032. The
    // slots after the third give 52002 and 52003 even for a first argument of 9 or 7. Outside
    // their ranges the first answers -1 and the second 0.
    const Case cases[] = {
        {"schoolForSkillID(2, 0)", [] { return to_string(Utils::schoolForSkillID(2, 0)); }, "51021"},
        {"schoolForSkillID(4, 2)", [] { return to_string(Utils::schoolForSkillID(4, 2)); }, "51043"},
        {"schoolForSkillID(1, 1)", [] { return to_string(Utils::schoolForSkillID(1, 1)); }, "51012"},
        {"schoolForSkillID(5, 0)", [] { return to_string(Utils::schoolForSkillID(5, 0)); }, "-1"},
        {"schoolForSkillID(0, 0)", [] { return to_string(Utils::schoolForSkillID(0, 0)); }, "-1"},
        {"schoolForSkillID(9, 3)", [] { return to_string(Utils::schoolForSkillID(9, 3)); }, "52002"},
        {"schoolForSkillID(2, 4)", [] { return to_string(Utils::schoolForSkillID(2, 4)); }, "52003"},
        {"schoolForSkillID(1, 5)", [] { return to_string(Utils::schoolForSkillID(1, 5)); }, "-1"},
        {"schoolForSkillID(1, -1)", [] { return to_string(Utils::schoolForSkillID(1, -1)); }, "-1"},
        {"getForJobForIndexToID(3, 2)", [] { return to_string(Utils::getForJobForIndexToID(3, 2)); },
         "51032"},
        {"getForJobForIndexToID(0, 1)", [] { return to_string(Utils::getForJobForIndexToID(0, 1)); },
         "51001"},
        {"getForJobForIndexToID(7, 4)", [] { return to_string(Utils::getForJobForIndexToID(7, 4)); },
         "52002"},
        {"getForJobForIndexToID(1, 5)", [] { return to_string(Utils::getForJobForIndexToID(1, 5)); },
         "52003"},
        {"getForJobForIndexToID(1, 6)", [] { return to_string(Utils::getForJobForIndexToID(1, 6)); }, "0"},
        {"getForJobForIndexToID(1, 0)", [] { return to_string(Utils::getForJobForIndexToID(1, 0)); }, "0"},
        {"getSkillForIndex(51011)", [] { return to_string(Utils::getSkillForIndex(51011)); }, "1"},
        {"getSkillForIndex(51042)", [] { return to_string(Utils::getSkillForIndex(51042)); }, "2"},
        {"getSkillForIndex(51033)", [] { return to_string(Utils::getSkillForIndex(51033)); }, "3"},
        {"getSkillForIndex(52002)", [] { return to_string(Utils::getSkillForIndex(52002)); }, "4"},
        {"getSkillForIndex(52003)", [] { return to_string(Utils::getSkillForIndex(52003)); }, "5"},
        {"getSkillForIndex(99999)", [] { return to_string(Utils::getSkillForIndex(99999)); }, "1"},
        {"isQunGongSkill(51023)", [] { return yes(Utils::isQunGongSkill(51023)); }, "true"},
        {"isQunGongSkill(51022)", [] { return yes(Utils::isQunGongSkill(51022)); }, "false"},
        {"isLYhSkill(70016)", [] { return yes(Utils::isLYhSkill(70016)); }, "true"},
        {"isLYhSkill(70023)", [] { return yes(Utils::isLYhSkill(70023)); }, "true"},
        {"isLYhSkill(70024)", [] { return yes(Utils::isLYhSkill(70024)); }, "false"},
        {"isActiveSkill(70020, false)", [] { return yes(Utils::isActiveSkill(70020, false)); }, "false"},
        {"isActiveSkill(70020, true)", [] { return yes(Utils::isActiveSkill(70020, true)); }, "true"},
        {"isActiveSkill(50000, false)", [] { return yes(Utils::isActiveSkill(50000, false)); }, "true"},
        {"isActiveSkill(52003, false)", [] { return yes(Utils::isActiveSkill(52003, false)); }, "true"},
        {"isActiveSkill(51041, false)", [] { return yes(Utils::isActiveSkill(51041, false)); }, "true"},
        {"isActiveSkill(51051, true)", [] { return yes(Utils::isActiveSkill(51051, true)); }, "false"},
        {"getFactionName(1)", [] { return Utils::getFactionName(1); }, "t4984"},
        {"getFactionName(3)", [] { return Utils::getFactionName(3); }, "t5291"},
        {"getFactionName(4)", [] { return Utils::getFactionName(4); }, "t4982"},
        {"getFactionName(0)", [] { return Utils::getFactionName(0); }, "t66"},
        {"conversionServerFactionIdToLocal(3)",
         [] { return to_string(Utils::conversionServerFactionIdToLocal(3)); }, "3"},
        {"getXueMaiName(1)", [] { return Utils::getXueMaiName(1); }, "t2727"},
        {"getXueMaiName(2)", [] { return Utils::getXueMaiName(2); }, "t100123"},
        {"getXueMaiName(8)", [] { return Utils::getXueMaiName(8); }, "t5533"},
        {"getXueMaiName(10)", [] { return Utils::getXueMaiName(10); }, "t100128"},
        {"getXueMaiName(11)", [] { return Utils::getXueMaiName(11); }, "t2727"},
        {"getGemsType(1)", [] { return Utils::getGemsType(1); }, "t2357"},
        {"getGemsType(9)", [] { return Utils::getGemsType(9); }, "t2364"},
        {"getGemsType(0)", [] { return Utils::getGemsType(0); }, ""},
        {"getGemsType(10)", [] { return Utils::getGemsType(10); }, ""},
        {"getPercentageName(-5)", [] { return Utils::getPercentageName(-5); }, "t100353"},
        {"getPercentageName(2000)", [] { return Utils::getPercentageName(2000); }, "t100353"},
        {"getPercentageName(2001)", [] { return Utils::getPercentageName(2001); }, "t100352"},
        {"getPercentageName(6000)", [] { return Utils::getPercentageName(6000); }, "t100351"},
        {"getPercentageName(7999)", [] { return Utils::getPercentageName(7999); }, "t100350"},
        {"getPercentageName(8000)", [] { return Utils::getPercentageName(8000); }, "t100349"},
        {"getEquipName(0)", [] { return Utils::getEquipName(0); }, "强化"},
        {"getEquipName(5)", [] { return Utils::getEquipName(5); }, "生命值上限"},
        {"getEquipName(10)", [] { return Utils::getEquipName(10); }, "命中"},
        {"getEquipName(11)", [] { return Utils::getEquipName(11); }, "%d"},
        {"getEquipName(-1)", [] { return Utils::getEquipName(-1); }, "%d"},
        {"getWingLevel(0)", [] { return to_string(Utils::getWingLevel(0)); }, "5"},
        {"getWingLevel(1)", [] { return to_string(Utils::getWingLevel(1)); }, "1"},
        {"getWingLevel(4)", [] { return to_string(Utils::getWingLevel(4)); }, "1"},
        {"getWingLevel(5)", [] { return to_string(Utils::getWingLevel(5)); }, "2"},
        {"getWingLevel(14)", [] { return to_string(Utils::getWingLevel(14)); }, "3"},
        {"getWingLevel(19)", [] { return to_string(Utils::getWingLevel(19)); }, "4"},
        {"getWingLevel(20)", [] { return to_string(Utils::getWingLevel(20)); }, "5"},
        {"getWingLevel(21)", [] { return to_string(Utils::getWingLevel(21)); }, "5"},
        {"transformMapResourceID(20101)", [] { return to_string(Utils::transformMapResourceID(20101)); },
         "20101"},
        {"getTargetItemNum(1001) with no bag", [] { return to_string(Utils::getTargetItemNum(1001)); }, "0"},
        {"isMyselfWithID(0) before the own id is known", [] { return yes(Utils::isMyselfWithID(0)); },
         "false"},
    };
    // The lambdas run only here, after SetUp has opened the rows. EXPECT_EQ does not stop the
    // loop, so one failing case does not hide the others.
    for (const Case& c : cases)
        EXPECT_EQ(c.answer(), c.expected) << c.call;
    // Checked after all the cases, so input without a match, such as getGemsType(10) or
    // getEquipName(-1), has to fall back quietly too.
    EXPECT_EQ(reportCount(), 0u);
}

TEST_F(Vocabulary, TheBagAnswersHowManyOfAnItemItHolds) {
    engine::RefPtr<Bag> bag(new Bag());
    // Gives up the reference that came with new; the RefPtr holds its own and keeps the bag alive
    // until the test ends.
    bag->release();
    // Differs from 0, the answer when nobody replies, so a 6 can only have come from this bag.
    bag->count = 6;
    // The handler is filed together with its object, which is what lets it be removed by object
    // later. The cast turns the member pointer of Bag into the general handler type.
    Events::EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGE_GETITEMNUMBYITEMID, bag.get(),
                                              static_cast<Events::EVENT_EXE>(&Bag::answer));
    EXPECT_EQ(Utils::getTargetItemNum(1001), 6);
    // The bag answers nothing for an item it lacks.
    EXPECT_EQ(Utils::getTargetItemNum(1002), 0);
    // Removes the handler while the bag still exists. Asking again then gives 0, just as the table
    // expects with no bag.
    Events::EventInterface::DelCallbackEventByObject(bag.get());
    EXPECT_EQ(Utils::getTargetItemNum(1001), 0);
}

TEST_F(Vocabulary, TheOwnIdIsRecognisedOnceKnown) {
    NetPlayerData* player = state().m_pNetPlayerData.get();
    // The id is written straight into the shared player data, with no login involved, and
    // isMyselfWithID sees it on the next call.
    player->m_nPlayerID = 42;
    EXPECT_TRUE(Utils::isMyselfWithID(42));
    EXPECT_FALSE(Utils::isMyselfWithID(43));
    // An id of 0 is not the player before the own id is known, as the table checks, nor
    // afterwards.
    EXPECT_FALSE(Utils::isMyselfWithID(0));
}

TEST_F(Vocabulary, EveryMapMayBeEnteredAndNoCallbackRuns) {
    engine::RefPtr<Choice> choice(new Choice());
    choice->release();
    // Converts a member pointer of Choice to one of its base type, which is valid only as long as
    // it is called on a Choice. That is why the target and the callback are passed as a pair.
    const auto callback = static_cast<Utils::SelCallFuncO>(&Choice::chosen);
    EXPECT_TRUE(Utils::judgeJumpMapResLevelRank(20101, nullptr, choice.get(), callback, nullptr, nullptr));
    // Map 0 has no row either, but unlike 777 below it passes without a report.
    EXPECT_TRUE(
        Utils::judgeJumpMapResLevelRankOnlyConfirm(0, nullptr, choice.get(), callback, nullptr, nullptr));
    // A usable target and callback were passed to both calls, so false here means they were
    // ignored and not merely absent.
    EXPECT_FALSE(choice->called);
    // Has to come before the check of map 777, which files a report of its own.
    EXPECT_EQ(reportCount(), 0u);
    // A map the table lacks is reported, and may be entered all the same.
    EXPECT_TRUE(Utils::judgeJumpMapResLevelRankOnlyConfirm(777, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(reportsOf("not found nID:777"), 1);
}
