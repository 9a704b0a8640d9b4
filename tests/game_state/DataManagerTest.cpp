/*
 * Tests the client state behind DataManager: its start values, how clearing, purging and
 * resetStep() undo changes, its fixed tables, the retain counts of what it holds, the online gift
 * countdown and its log output. A table pairs a reader and a changer with the expected start of a
 * value, so one loop can check a fresh state and another can move it off its start. The fixture
 * purges the singleton around each test, so the first state() call in a test builds a new one.
 * After a clear or purge the tests fetch the state again instead of using an older reference.
 */
#include <functional>
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "data/OpenServer/OSData.h"
#include "data/activity/ActivityOnLineData.h"
#include "data/task/TaskData.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"

namespace {

class DataManagerTest : public GameStateTest {
protected:
    // Asks for the instance on each call, so code that runs after a clear or purge reaches the
    // current state.
    static DataManager& state() { return *DataManager::getInstance(); }
};

// A value of the client state: how to read it as a number, how to move it off
// its start value, and that start value.
struct StartValue {
    // Printed when a check fails, since all entries share the same EXPECT line.
    const char* name;
    // Reading as double lets flags, integers and floats share one table: false reads 0 and true
    // reads 1. The start values are small whole numbers, which a double holds exactly, so
    // EXPECT_EQ needs no tolerance.
    std::function<double(DataManager&)> read;
    // Has to leave a value that differs from the start, or a later return to the start would prove
    // nothing.
    std::function<void(DataManager&)> change;
    double start;
};

// Goes through the accessor pair. SWITCH(PlayerID, 0, 77) reads getPlayerID(), changes with
// setPlayerID(77) and expects 0 at the start. The lambdas capture nothing and get the state as an
// argument, so an entry stays usable after the instance has been replaced.
#define SWITCH(Name, start, other)                                                                           \
    StartValue {                                                                                             \
#Name, [](DataManager &                                                                              \
                  d) { return static_cast<double>(d.get##Name()); }, [](DataManager &                        \
                                                                        d) { d.set##Name(other); }, start    \
    }
// The same for a data member without accessors: MEMBER(taxRate, 0, 0.25f) reads d.taxRate, assigns
// 0.25f and expects 0 at the start.
#define MEMBER(member, start, other)                                                                         \
    StartValue {                                                                                             \
#member, [](DataManager &                                                                            \
                    d) { return static_cast<double>(d.member); }, [](DataManager &                           \
                                                                     d) { d.member = other; }, start         \
    }

// Built on the first call and shared afterwards. A new entry needs a changed value unlike its
// start: a flag that starts at 1, such as zhaoHunFree, is changed to false.
const std::vector<StartValue>& startValues() {
    static const std::vector<StartValue> values = {
        SWITCH(FrontDuelGuide, 0, true),
        SWITCH(ShenTongTime, 0, 9),
        SWITCH(PlayerID, 0, 77),
        SWITCH(TaskRun, 0, true),
        SWITCH(DuelGuide, 0, true),
        SWITCH(DuelGuideStep, -1, 3),
        SWITCH(DuelGuideJumpStep, -1, 4),
        SWITCH(UISit, 0, true),
        SWITCH(InstanceGuide, 0, true),
        SWITCH(ActivityFlickerNum, 0, 2),
        SWITCH(ZhiZun, 0, true),
        SWITCH(XYZPan, 0, true),
        SWITCH(KFHDong, 0, true),
        SWITCH(AnalogyAnimation, 0, true),
        SWITCH(AnalogyAnimationType, 0, 5),
        SWITCH(IsAnalogyAnimation, 0, true),
        SWITCH(IsAnalogyAnimationNet, 0, 1),
        SWITCH(FristPayType, 0, 2),
        SWITCH(FactionZhuWeiIsOpen, 0, 1),
        SWITCH(InstanceGuideStep, 0, 6),
        SWITCH(AttackTimeRecord, 0, 1.5f),
        SWITCH(TeamServerDuelAddCheck, 1, false),
        SWITCH(TeamServerDuelInto, 0, 2),
        SWITCH(IsHigh, 0, true),
        MEMBER(currentSceneId, 0, 1001),
        MEMBER(previousSceneId, 0, 1002),
        MEMBER(loginNoticeState, 0, 2),
        MEMBER(zelqAccount, 1, false),
        MEMBER(zelqMallValue, 0, 3),
        MEMBER(taxRate, 0, 0.25f),
        MEMBER(totalMemoryMb, 1024, 2048),
        MEMBER(zhaoHunFree, 1, false),
        MEMBER(stallPricing, 0, true),
        MEMBER(forceSceneReload, 0, true),
        MEMBER(taskTeamPanelShown, 1, false),
        MEMBER(antiAddiction, 0, 1),
        MEMBER(activityRewardCount, 0, 3),
        MEMBER(newcomerGiftId, -1, 8),
        MEMBER(newcomerGiftParam, 0, 8),
        MEMBER(newcomerGiftShown, 0, true),
        MEMBER(newcomerGiftReachable, 0, true),
        MEMBER(newcomerGiftLevel, -1, 30),
        MEMBER(kuaFuFlag, 0, 1),
        MEMBER(kuaFuPort, 0, 9000),
        MEMBER(kuaFuValue1, 0, 1),
        MEMBER(kuaFuValue2, 0, 2),
        MEMBER(kuaFuValue3, 0, 3),
        MEMBER(guideOff, 0, true),
        MEMBER(mountOpened, 0, true),
        MEMBER(guideStage, 0, 28),
        MEMBER(mountClosedMark, 1, false),
        MEMBER(strengthenOpened, 0, true),
        MEMBER(riseOrderOpened, 0, true),
    };
    return values;
}

#undef SWITCH
#undef MEMBER

// Covers the table first, then the texts, containers and records that do not read as numbers.
// ASSERT_NE returns from this helper only, so after a null container the remaining checks here are
// skipped while the calling test goes on.
void expectStartState(DataManager& d) {
    for (const StartValue& value : startValues())
        EXPECT_EQ(value.read(d), value.start) << value.name;
    for (const std::string* text : {&d.loginNoticeTitle, &d.loginNoticeContent, &d.payOrderId, &d.kuaFuHost,
                                    &d.kuaFuText1, &d.kuaFuText4, &d.factionWarRuleText})
        EXPECT_EQ(*text, "");
    EXPECT_TRUE(d.activityRewards.empty());
    // The open server notice is the one record here that starts out null; the containers and
    // records below exist from the start.
    EXPECT_EQ(d.getOSData(), nullptr);
    for (engine::Array* list : {d.getDropData(), d.getAchieveData(), d.getShengWangShopDatas(),
                                d.getUIOpenActions(), d.getChatFaceArray(), d.getInviteDatas(),
                                d.getSitDatas(), d.getOtherDataCache(), d.getMonsterDataCache()}) {
        // Has to stop before count(), which would otherwise be called through a null pointer.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 0u);
    }
    for (engine::IntDictionary* table : {d.getWeaponData(), d.getLianYaoDict(), d.getAchShareData(),
                                         d.getDayShareData(), d.getLanguageFlashCache()}) {
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->count(), 0u);
    }
    ASSERT_NE(d.getLanguageFlashKeyCache(), nullptr);
    EXPECT_EQ(d.getLanguageFlashKeyCache()->count(), 0u);
    EXPECT_NE(d.getTaskData(), nullptr);
    ASSERT_NE(d.getActivityOnLineData(), nullptr);
    // The online gift record exists from the start but reports no activity.
    EXPECT_FALSE(d.getActivityOnLineData()->getIsHaveActivity());
}

// Counts the events that reach it. It derives from engine::Ref so that a RefPtr can own it and its
// method can be cast to the event callback type.
class Listener : public engine::Ref {
public:
    // The static_cast to Events::EVENT_EXE needs this return type and parameter; with another
    // signature the registration does not compile.
    int onEvent(Events::EventInfo&) {
        ++calls;
        return 1;
    }
    int calls = 0;
};

} // namespace

TEST_F(DataManagerTest, StartsWithItsStartValuesAndClearingReturnsToThem) {
    DataManager& first = state();
    // Two calls have to give the same object, or changes made through one would be lost to the
    // other.
    EXPECT_EQ(&state(), &first);
    expectStartState(first);

    for (const StartValue& value : startValues())
        value.change(first);
    first.payOrderId = "deal-7";
    first.activityRewards.push_back({5, 1});
    first.getDropData()->addObject(engine::Integer::create(1));
    first.getWeaponData()->setObject(engine::Integer::create(1), 3);
    first.setOSData(OSData::create());
    // Proves that the changes took hold. Without it a setter that did nothing would pass the check
    // after the clear. It runs after all the changes, so it also notices a setter that puts an
    // earlier value back to its start.
    for (const StartValue& value : startValues())
        EXPECT_NE(value.read(first), value.start) << value.name;

    DataManager::clearDataManager();
    // Calls state() anew, because first may no longer refer to a live object after the clear.
    expectStartState(state());

    // Tearing down through the asset manager does the same.
    state().setPlayerID(5);
    // Makes sure there is an asset manager for the purge to tear down. The player ID of 5 then
    // reads 0, which shows that the client state went with it.
    CustomAssetManager::sharedAssetManager();
    CustomAssetManager::purgeSharedAssetManager();
    EXPECT_EQ(state().getPlayerID(), 0);
}

TEST_F(DataManagerTest, DestroyingEmptiesTheContainersItHeld) {
    // These references keep both containers alive past the manager, so their counts can still be
    // read after the purge.
    engine::RefPtr<engine::Array> drops = state().getDropData();
    engine::RefPtr<engine::IntDictionary> weapons = state().getWeaponData();
    engine::RefPtr<engine::Integer> item = engine::Integer::create(4);
    drops->addObject(item.get());
    weapons->setObject(item.get(), 2);
    // Drops the references the pool holds from create(). What remains on the item is one each for
    // the test, the array and the dictionary, which makes 3.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(item->retainCount(), 3u);

    DataManager::purgeSharedDataManager();
    // Lets go of anything the purge left to the pool before the counts are read. The containers
    // are still alive here, so a count of 0 means they were emptied and not just released, and the
    // item falls from 3 to 1.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(drops->count(), 0u);
    EXPECT_EQ(weapons->count(), 0u);
    EXPECT_EQ(item->retainCount(), 1u);
}

TEST_F(DataManagerTest, FixedTables) {
    DataManager& d = state();
    struct Sheets {
        engine::IntDictionary* table;
        int model;
        int count; // 0: no entry
    };
    const Sheets sheets[] = {
        {d.createPlist_horse_num_a.get(), 777803, 3},
        {d.createPlist_horse_num_b.get(), 777803, 3},
        {d.createPlist_horse_num_a.get(), 777830, 4},
        {d.createPlist_horse_num_b.get(), 777830, 3},
        {d.createPlist_horse_num_a.get(), 777833, 7},
        {d.createPlist_horse_num_b.get(), 780001, 3},
        {d.createPlist_horse_num_a.get(), 777835, 0},
        {d.createPlist_horse_weapon_num_a.get(), 777931, 2},
        {d.createPlist_horse_weapon_num_b.get(), 777931, 1},
        {d.createPlist_horse_weapon_num_b.get(), 778453, 2},
        {d.createPlist_horse_weapon_num_a.get(), 777803, 0},
    };
    for (const Sheets& row : sheets) {
        // A missing key gives null, which is turned into 0 to match the rows without an entry,
        // such as 777835 in the first table.
        auto* count = row.table->objectForKeyAs<engine::Integer>(row.model);
        EXPECT_EQ(count ? count->getValue() : 0, row.count) << row.model;
    }
    // The rows above are only samples; the totals also notice an entry added or lost elsewhere in
    // these two tables.
    EXPECT_EQ(d.createPlist_horse_num_a->count(), 10u);
    EXPECT_EQ(d.createPlist_horse_weapon_num_b->count(), 8u);

    struct Opponent {
        int index, job, head, clothes, weapon, skill;
    };
    // Indexes 1 to 4 have an opponent. From one to the next the head grows by 1 and clothes,
    // weapon and skill by 10, while the job runs 3, 4, 1, 2. Indexes 0 and 5 lie just outside and
    // have to give 0 from each getter.
    const Opponent opponents[] = {
        {1, 3, 7001, 103211, 101211, 51012},
        {2, 4, 7002, 103221, 101221, 51022},
        {3, 1, 7003, 103231, 101231, 51032},
        {4, 2, 7004, 103241, 101241, 51042},
        {0, 0, 0, 0, 0, 0},
        {5, 0, 0, 0, 0, 0},
    };
    for (const Opponent& o : opponents) {
        EXPECT_EQ(d.getGuideDuelPlayerJob(o.index), o.job) << o.index;
        EXPECT_EQ(d.getGuideDuelPlayerHead(o.index), o.head) << o.index;
        EXPECT_EQ(d.getGuideDuelPlayerClothes(o.index), o.clothes) << o.index;
        EXPECT_EQ(d.getGuideDuelPlayerWeapon(o.index), o.weapon) << o.index;
        EXPECT_EQ(d.getGuideDuelPlayerSkill(o.index), o.skill) << o.index;
    }

    // Comparing whole vectors checks the length of 33 as well as the order and the values.
    const std::vector<int> frames = {2, 5, 9, 2, 2, 3, 7, 5, 6, 6, 2, 5, 2, 3, 2, 6, 6,
                                     7, 2, 9, 7, 6, 8, 6, 5, 7, 2, 5, 2, 6, 2, 6, 2};
    EXPECT_EQ(d.chatFaceFrames, frames);
}

TEST_F(DataManagerTest, ResetStepClearsTheGuideRecordButFourFlags) {
    DataManager& d = state();
    struct Flag {
        const char* name;
        // Points into the live state, so the state must not be purged while the table is in use.
        bool* flag;
        // The value expected after resetStep(): true for a flag that survives it, false for one it
        // clears.
        bool kept;
    };
    const Flag flags[] = {
        {"guideOff", &d.guideOff, true},
        {"mountOpened", &d.mountOpened, false},
        {"mountClosedMark", &d.mountClosedMark, true},
        {"freeMountOpened", &d.freeMountOpened, false},
        {"progressFlag4", &d.progressFlag4, false},
        {"instanceOpened", &d.instanceOpened, false},
        {"faBaoOpened", &d.faBaoOpened, false},
        {"demonPotOpened", &d.demonPotOpened, false},
        {"fightGuideShown", &d.fightGuideShown, false},
        {"quickButton3Opened", &d.quickButton3Opened, false},
        {"yaoHunDone", &d.yaoHunDone, false},
        {"realmOpened", &d.realmOpened, false},
        {"guildOpened", &d.guildOpened, false},
        {"guideCoverShown", &d.guideCoverShown, false},
        {"task152Done", &d.task152Done, false},
        {"task112Done", &d.task112Done, false},
        {"riseOrderOpened", &d.riseOrderOpened, true},
        {"strengthenOpened", &d.strengthenOpened, true},
    };
    // With all flags true beforehand, one that reads false afterwards was cleared by resetStep().
    for (const Flag& f : flags)
        *f.flag = true;
    d.guideStage = 28;
    d.getWeaponData()->setObject(engine::Integer::create(1), 12);
    // Both answers have to be true before the reset, so that a later false shows a change.
    EXPECT_TRUE(d.isOpenHorseFree());
    EXPECT_TRUE(d.isShowCloudWithGuide());

    d.resetStep();
    for (const Flag& f : flags)
        EXPECT_EQ(*f.flag, f.kept) << f.name;
    EXPECT_EQ(d.guideStage, 0);
    EXPECT_EQ(d.getWeaponData()->count(), 0u);
    EXPECT_FALSE(d.isOpenHorseFree());
    // The guide still counts as off: guideOff alone shows the cloud.
    EXPECT_TRUE(d.isShowCloudWithGuide());
    // With guideOff false as well, the reset flags and stage no longer show the cloud. Setting
    // realmOpened alone brings it back, so either flag is enough.
    d.guideOff = false;
    EXPECT_FALSE(d.isShowCloudWithGuide());
    d.realmOpened = true;
    EXPECT_TRUE(d.isShowCloudWithGuide());
}

TEST_F(DataManagerTest, SettingTheOpenServerNoticeRetainsTheNewAndReleasesTheOld) {
    engine::RefPtr<OSData> first = OSData::create();
    engine::RefPtr<OSData> second = OSData::create();
    // Takes away the pool's references, which leaves a count of 1 for the RefPtr of the test. The
    // counts below build on that.
    engine::AutoreleasePool::instance().drain();
    ASSERT_EQ(first->retainCount(), 1u);

    state().setOSData(first.get());
    EXPECT_EQ(state().getOSData(), first.get());
    EXPECT_EQ(first->retainCount(), 2u);
    // Setting the object already held must change nothing; a setter that retained without
    // releasing would give 3 here.
    state().setOSData(first.get());
    EXPECT_EQ(first->retainCount(), 2u);

    // The swap moves the state's reference: the first falls back to 1 and the second rises to 2.
    state().setOSData(second.get());
    EXPECT_EQ(state().getOSData(), second.get());
    EXPECT_EQ(first->retainCount(), 1u);
    EXPECT_EQ(second->retainCount(), 2u);

    // Destroying the state has to give up the notice it holds, which leaves the reference of the
    // test alone.
    DataManager::purgeSharedDataManager();
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(second->retainCount(), 1u);
}

TEST_F(DataManagerTest, LeaveTimeLowersARunningOnlineGiftCountdown) {
    engine::RefPtr<Listener> listener(new Listener);
    // The object starts with a count of 1 and the RefPtr adds another. Dropping the first leaves
    // the RefPtr as its owner, so the listener does not leak.
    listener->release();
    Events::EventInterface::PushCallbackEvent(Events::CE_UI_REFRESH_COUNTDOWNREWARD, listener.get(),
                                              static_cast<Events::EVENT_EXE>(&Listener::onEvent));
    struct Case {
        bool running;
        bool ended;
        int time;
        int away;
        int timeAfter;
        int events;
    };
    // A running countdown becomes time less away, kept between 0 and the largest int: 300 - 125 =
    // 175, and 100 - 125 gives 0. A negative away adds, so 2147483000 + 2000 stops at 2147483647.
    // Such a row sends one refresh event, even when the time ends at 0; without a running gift the
    // time stays and no event is sent.
    const Case cases[] = {
        {false, false, 300, 125, 300, 0},                                // no online gift
        {true, true, 0, 125, 0, 0},                                      // its countdown is over
        {true, false, 300, 125, 175, 1},  {true, false, 100, 125, 0, 1}, // stops at 0
        {true, false, 100, 100, 0, 1},    {true, false, 2147483000, -2000, 2147483647, 1}, // no overflow
    };
    for (const Case& c : cases) {
        ActivityOnLineData* online = state().getActivityOnLineData();
        online->setIsHaveActivity(c.running);
        online->setIsActivityEnd(c.ended);
        online->setTime(c.time);
        // Set to 0 after the setters, so that only events sent by leaveTimeHandler() count.
        listener->calls = 0;
        state().leaveTimeHandler(c.away);
        EXPECT_EQ(online->getTime(), c.timeAfter) << c.time << " - " << c.away;
        EXPECT_EQ(listener->calls, c.events) << c.time << " - " << c.away;
    }
}

TEST_F(DataManagerTest, ReportingGettersAnswerQuietlyOnceTheirRecordsExist) {
    struct Getter {
        const char* function;
        // A pointer to const void lets getters with different return types share one table; only
        // null or not null matters.
        std::function<const void*(DataManager&)> get;
    };
    const Getter getters[] = {
        {"getPlayerBaseAttribute", [](DataManager& d) -> const void* { return d.getPlayerBaseAttribute(); }},
        {"getSkillData", [](DataManager& d) -> const void* { return d.getSkillData(); }},
        {"getVipData", [](DataManager& d) -> const void* { return d.getVipData(); }},
        {"getActivityUpdate", [](DataManager& d) -> const void* { return d.getActivityUpdate(); }},
        {"getHorseData", [](DataManager& d) -> const void* { return d.getHorseData(); }},
    };
    // Building the state writes log lines of its own, so it has to happen before the loop checks
    // for silence.
    state();
    for (const Getter& g : getters) {
        // Cleared for each getter, so a stray line is blamed on the one that wrote it.
        capture.clear();
        EXPECT_NE(g.get(state()), nullptr) << g.function;
        EXPECT_TRUE(capture.lines().empty()) << g.function;
    }
}

TEST_F(DataManagerTest, WithoutTheHostTheDeviceCountsAsLowEnd) {
    // This call builds the state, and building it is what asks for the memory size and writes the
    // lines checked below.
    DataManager& d = state();
    EXPECT_TRUE(capture.contains("getSystemTotalMemorySize"));
    EXPECT_TRUE(capture.contains("...isHave:0"));
    EXPECT_FALSE(d.getIsHigh());
    // The fallback size does not decide the class: without an answer the device is low end at
    // 1024, while a host that answers 513 makes it high end in HostStateTest.cpp.
    EXPECT_EQ(d.totalMemoryMb, 1024);
}
