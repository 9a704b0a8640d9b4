// The guide progress text and the guide messages: what each text leaves in
// the guide record and whether a controller (at which step) is left; the
// messages' sizes and a body that does not fit.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GuideFixture.h"
#include "Packets/NewbieGuide/CGGetAllIDs.h"
#include "Packets/NewbieGuide/CGServerSave.h"
#include "Packets/NewbieGuide/CGServerSaveNames.h"
#include "Packets/NewbieGuide/GCCompareWeapon.h"
#include "Packets/NewbieGuide/GCFristSkill.h"
#include "Packets/NewbieGuide/GCFristWeapon.h"
#include "Packets/NewbieGuide/GCGetAllIDs.h"
#include "Packets/NewbieGuide/GCGuideWing.h"
#include "Packets/NewbieGuide/GCPlayerMoneyLimit.h"
#include "Packets/NewbieGuide/GCPlayerOnline.h"
#include "common/Packet/SocketIOStream.h"
#include "engine/base/Value.h"
#include "support/ScreenMessages.h"

using namespace guide_test;

namespace {

// Pairs a DataManager switch with its name through a pointer to member, so a failed comparison
// prints flag names instead of a row of bools.
struct Flag {
    const char* name;
    bool DataManager::*flag;
};
// A flag missing from this table is invisible to setFlags, so a text that wrongly set it would go
// unnoticed. guideCoverShown is listed although no case expects it: every case sets it beforehand
// and so proves it is cleared.
const Flag kFlags[] = {
    {"mountOpened", &DataManager::mountOpened},
    {"freeMountOpened", &DataManager::freeMountOpened},
    {"progressFlag4", &DataManager::progressFlag4},
    {"instanceOpened", &DataManager::instanceOpened},
    {"faBaoOpened", &DataManager::faBaoOpened},
    {"demonPotOpened", &DataManager::demonPotOpened},
    {"fightGuideShown", &DataManager::fightGuideShown},
    {"quickButton3Opened", &DataManager::quickButton3Opened},
    {"realmOpened", &DataManager::realmOpened},
    {"guildOpened", &DataManager::guildOpened},
    {"guideCoverShown", &DataManager::guideCoverShown},
    {"task152Done", &DataManager::task152Done},
    {"task112Done", &DataManager::task112Done},
    {"riseOrderOpened", &DataManager::riseOrderOpened},
    {"strengthenOpened", &DataManager::strengthenOpened},
};

// Reads each listed flag from the DataManager singleton at the moment of the call. The result is a
// sorted set, so the order of the table and of the expected names does not matter.
std::set<std::string> setFlags() {
    std::set<std::string> names;
    for (const Flag& f : kFlags)
        if (DataManager::getInstance()->*f.flag)
            names.insert(f.name);
    return names;
}

// What a finished guide leaves set: 13 of the 15 listed flags, without progressFlag4 and
// guideCoverShown. Both texts whose step is past 28 (30 and 35) must give exactly this set,
// whatever their other items say.
const std::set<std::string> kComplete = {
    "task112Done",     "mountOpened",        "freeMountOpened", "instanceOpened", "demonPotOpened",
    "fightGuideShown", "quickButton3Opened", "realmOpened",     "guildOpened",    "task152Done",
    "faBaoOpened",     "strengthenOpened",   "riseOrderOpened"};

using GuideProgressTest = GuideTest;

} // namespace

TEST_F(GuideProgressTest, TheProgressTextRebuildsTheRecordAndDecidesTheController) {
    struct Case {
        const char* text;
        std::set<std::string> flags;
        int stage;
        // -2: no controller is left.
        int step;
    };
    // The second item becomes the stage and the third the step: "1,9,3" gives stage 9 and step 3,
    // and its first item 1 sets mountOpened. From nine items on, items four to nine are switches
    // and the rest are ids: 112 sets task112Done and lifts step 0 to 2, while 113 alone sets
    // nothing. Step 28 still keeps a controller; step 30 leaves none and forces stage 28.
    const std::vector<Case> cases = {
        {"0,0,3", {}, 0, 3},
        {"1,9,3", {"mountOpened"}, 9, 3},
        {"1,4,30", kComplete, 28, -2},
        {"0,0,35,0,0,0,0,0,0,113", kComplete, 28, -2},
        {"0,3,28,0,0,0,0,0,0",
         {"task112Done", "mountOpened", "freeMountOpened", "instanceOpened", "demonPotOpened",
          "fightGuideShown", "quickButton3Opened", "realmOpened"},
         28,
         28},
        {"1,6,5,1,0,1,0,1,0", {"mountOpened", "freeMountOpened", "instanceOpened", "fightGuideShown"}, 6, 5},
        {"0,0,0,0,1,0,1,0,1,112",
         {"progressFlag4", "demonPotOpened", "quickButton3Opened", "task112Done"},
         0,
         2},
        {"0,0,0,0,0,0,0,0,0,113", {}, 0, 0},
        {"0,1,4,0,0,0,0,0,0,115,900,904,950,183",
         {"fightGuideShown", "mountOpened", "freeMountOpened", "guildOpened", "riseOrderOpened",
          "faBaoOpened"},
         1,
         4},
        {"0,1,4,0,0,0,0,0,0,120,121,131,140,152,902",
         {"demonPotOpened", "quickButton3Opened", "instanceOpened", "strengthenOpened", "task152Done",
          "realmOpened"},
         1,
         4},
        // Items read like atoi: no digits is 0, digits up to the first other
        // character, a sign; a number past the int range stops at its end.
        {"x, -7abc,3", {}, -7, 3},
        {"+2,99999999999,3", {"mountOpened"}, INT_MAX, 3},
        // Four to eight items: the record is cleared, nothing more is read.
        {"1,5,6,1", {}, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Left over from before: cleared by the text (all but the last two).
        for (bool DataManager::*flag : {&DataManager::guildOpened, &DataManager::task152Done,
                                        &DataManager::guideCoverShown, &DataManager::realmOpened})
            state().*flag = true;
        // No case expects stage 77, guideOff or step 11, so a value the text failed to write shows
        // up as a mismatch.
        state().guideStage = 77;
        state().guideOff = true;
        UIGuideLogic::getInstance()->init(11);
        progress(c.text);
        EXPECT_EQ(setFlags(), c.flags);
        EXPECT_EQ(state().guideStage, c.stage);
        // hasInstance has to be asked first, because getInstance makes a controller when there is
        // none. The new one reports step -1, which tells it apart from the one started at step 11.
        if (c.step == -2) {
            EXPECT_FALSE(UIGuideLogic::hasInstance());
            EXPECT_EQ(UIGuideLogic::getInstance()->getStep(), -1) << "a fresh controller runs no guide";
        } else {
            // guideOff was set before the text, so finding it false shows that an unfinished
            // progress text turns the guide back on.
            EXPECT_FALSE(state().guideOff);
            ASSERT_TRUE(UIGuideLogic::hasInstance());
            EXPECT_EQ(UIGuideLogic::getInstance()->getStep(), c.step);
        }
        // The two flags a complete guide adds survive the clearing; start the next case without them.
        state().strengthenOpened = state().riseOrderOpened = false;
        state().guideOff = false;
    }
}

// Unlike a text of four to eight items, which clears the record, a text this short must leave
// flags, stage and controller exactly as they were.
TEST_F(GuideProgressTest, ATextOfFewerThanThreeItemsChangesNothing) {
    // Empty items are not counted: "0,,3" has two items and ",," has none, so both fall under the
    // minimum of three.
    for (const char* text : {"0,,3", "", ",,", "5"}) {
        SCOPED_TRACE(text);
        state().guildOpened = true;
        state().guideStage = 5;
        UIGuideLogic::getInstance()->init(7);
        progress(text);
        EXPECT_TRUE(state().guildOpened);
        EXPECT_EQ(state().guideStage, 5);
        EXPECT_EQ(UIGuideLogic::getInstance()->getStep(), 7);
    }
}

TEST_F(GuideProgressTest, TheWeaponMessagesMoveTheGuideAndTheComparisonIsKeptAlsoWhenTheGuideIsOff) {
    UIGuideLogic* guide = UIGuideLogic::getInstance();
    guide->init(1);
    // The body is the bag position as 16 bits, then the comparison value as one byte. The position
    // also serves as the key under which the value is kept.
    receive(50668, WireBytes().i16(12).u8(2));
    EXPECT_EQ(guide->getStep(), 3) << "a comparison at step 2 or less is the weapon step";
    EXPECT_EQ(guide->getBagPosition(), 12);
    // The same dictionary pointer is read again after the later messages, so the test also relies
    // on entries being replaced inside this object rather than in a new one.
    engine::IntDictionary* weapons = state().getWeaponData();
    ASSERT_NE(weapons, nullptr);
    auto* value = weapons->objectForKeyAs<engine::Integer>(12);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->getValue(), 2);

    // init also puts the bag position back to 0. That is why the check below expects 0 and not the
    // 12 left by the first message.
    guide->init(5);
    state().guideOff = true;
    receive(50668, WireBytes().i16(12).u8(1));
    receive(50668, WireBytes().i16(14).u8(3));
    EXPECT_EQ(guide->getStep(), 5);
    EXPECT_EQ(guide->getBagPosition(), 0) << "the guide is left alone";
    EXPECT_EQ(weapons->objectForKeyAs<engine::Integer>(12)->getValue(), 1) << "the later value replaces";
    ASSERT_NE(weapons->objectForKeyAs<engine::Integer>(14), nullptr);
    EXPECT_EQ(weapons->objectForKeyAs<engine::Integer>(14)->getValue(), 3);

    // The first weapon: only item 112111 sets the step, directly.
    state().guideOff = false;
    // Starting from step 3 makes the direct jump visible: the step goes to 15 while the highest
    // step stays at 3.
    guide->init(3);
    // Item 112112 differs from the awaited one only in its last digit, so the unchanged step shows
    // that the item id is compared and not merely the arrival of the message.
    receive(50666, WireBytes().i16(7).i16(0).i32(112112).i32(0));
    EXPECT_EQ(guide->getStep(), 3);
    receive(50666, WireBytes().i16(7).i16(0).i32(112111).i32(0));
    EXPECT_EQ(guide->getStep(), 15);
    EXPECT_EQ(guide->getHighestStep(), 3);
    EXPECT_EQ(guide->getItemId(), 112111);
    EXPECT_EQ(guide->getBagPosition(), 7);
    // The first skill book: without its popup's layout the flow stops before remembering the cell.
    receive(50670, WireBytes().i16(9));
    EXPECT_EQ(guide->getBagPosition(), 7);

    // The wing message makes sure a controller exists, unless the guide is off.
    UIGuideLogic::destroyInstance();
    // The controller is destroyed first, otherwise hasInstance would be true in both halves and
    // prove nothing.
    state().guideOff = true;
    receive(53950, "");
    EXPECT_FALSE(UIGuideLogic::hasInstance());
    state().guideOff = false;
    receive(53950, "");
    EXPECT_TRUE(UIGuideLogic::hasInstance());
}

TEST_F(GuideProgressTest, TheMoneyLimitShowsItsText) {
    runGameScene();
    receive(50698, "");
    const std::vector<MsgData*> shown = testsupport::screenMessages();
    // Stops the test unless there is exactly one message, since the next line indexes the first.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->m_strText, "Money is full");
}

// Each body is read straight by its message class first. The last part sends misfitting bodies
// through the receive path, where a handler would change the guide if it ran.
TEST_F(GuideProgressTest, EveryGuideMessageHasItsSizeAndABodyThatDoesNotFitIsRefused) {
    struct Case {
        const char* name;
        std::unique_ptr<Packets::Packet> message;
        std::string body;
    };
    // Filled by push_back because a Case holds a unique_ptr, which cannot be copied out of an
    // initializer list.
    std::vector<Case> cases;
    cases.push_back({"GCFristWeapon", std::make_unique<Packets::GCFristWeapon>(),
                     WireBytes().i16(1).i16(2).i32(3).i32(4)});
    cases.push_back(
        {"GCCompareWeapon", std::make_unique<Packets::GCCompareWeapon>(), WireBytes().i16(1).u8(2)});
    cases.push_back({"GCFristSkill", std::make_unique<Packets::GCFristSkill>(), WireBytes().i16(1)});
    cases.push_back(
        {"GCPlayerOnline", std::make_unique<Packets::GCPlayerOnline>(), WireBytes().text("0,0,3")});
    cases.push_back({"GCPlayerMoneyLimit", std::make_unique<Packets::GCPlayerMoneyLimit>(), ""});
    cases.push_back({"GCGuideWing", std::make_unique<Packets::GCGuideWing>(), ""});
    // One count byte and two records of 4 + 2 + 2 + 4 bytes make 25 bytes. The negative values
    // check that the fields are read as signed. This case must stay last, because the cast below
    // takes the last entry without a check.
    cases.push_back({"GCGetAllIDs", std::make_unique<Packets::GCGetAllIDs>(),
                     WireBytes().u8(2).i32(-1).i16(2).i16(-3).i32(4).i32(5).i16(6).i16(7).i32(8)});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        SocketInputStream in(c.body.data(), static_cast<int>(c.body.size()));
        EXPECT_TRUE(c.message->Reads(in) && !in.IsFailed());
        EXPECT_EQ(c.message->GetPacketSize(), static_cast<int>(c.body.size()));
    }
    auto* ids = static_cast<Packets::GCGetAllIDs*>(cases.back().message.get());
    // Each record is spread over four parallel vectors, one per field: the first fields of both
    // records, -1 and 5, end up together.
    EXPECT_EQ(ids->m_ids.m_vecValue0, (std::vector<int32_t>{-1, 5}));
    EXPECT_EQ(ids->m_ids.m_vecValue1, (std::vector<int16_t>{2, 6}));
    EXPECT_EQ(ids->m_ids.m_vecValue2, (std::vector<int16_t>{-3, 7}));
    EXPECT_EQ(ids->m_ids.m_vecValue3, (std::vector<int32_t>{4, 8}));

    // A count the records do not fill is refused before anything is kept.
    Packets::GCGetAllIDs truncated;
    // The count promises three records, which is 36 bytes, but only one record of 12 follows.
    const std::string shortBody = WireBytes().u8(3).i32(1).i16(2).i16(3).i32(4);
    SocketInputStream in(shortBody.data(), static_cast<int>(shortBody.size()));
    EXPECT_FALSE(truncated.Reads(in) && !in.IsFailed());
    EXPECT_EQ(truncated.m_ids.count(), 0u);

    Packets::CGGetAllIDs all;
    Packets::CGServerSave save;
    Packets::CGServerSaveNames names;
    names.m_strProgress = "0,0,3,0,0,0,0,0,0,0";
    EXPECT_EQ(all.GetPacketSize(), 0);
    EXPECT_EQ(save.GetPacketSize(), 3);
    // A two-byte length comes before the text, which has ten digits and nine commas.
    EXPECT_EQ(names.GetPacketSize(), 2 + 19);
    for (PacketID id : {50651, 50653, 50666, 50668, 50670, 50679, 50692, 50698, 53950})
        EXPECT_NE(g_pPacketFactoryManager->GetPacketFactory(id), nullptr) << id;
    EXPECT_EQ(g_pPacketFactoryManager->GetPacketFactory(50652), nullptr) << "never dispatched";

    // Through the receive path, a body of another size reaches no handler.
    UIGuideLogic* guide = UIGuideLogic::getInstance();
    guide->init(4);
    // Two bytes where the comparison message takes three: the value byte is absent.
    receive(50668, WireBytes().i16(12));
    // The text claims 40 characters and carries 5. Had it been handled, "0,0,3" would have moved
    // the guide from step 4 to step 3.
    receive(50692, WireBytes().i16(40).raw("0,0,3"));
    EXPECT_EQ(state().getWeaponData()->count(), 0u);
    EXPECT_EQ(guide->getStep(), 4);
}
