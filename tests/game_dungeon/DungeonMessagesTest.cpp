// The dungeon, gameplay, escort, hook, PK-mode and tower messages: bodies
// read to their computed sizes, counts beyond a record's room refused, and
// what each handler stores, raises and shows.
#include <cstdio>
#include <string>
#include <vector>

#include "DungeonFixture.h"
#include "Packets/ActivityScene/GCZhenmotaDamageRanking.h"
#include "Packets/ActivityScene/GCZhenmotaMyDamage.h"
#include "Packets/PK/GCHook.h"
#include "Packets/PK/GCHookList.h"
#include "Packets/gamePlay/GCGamePlayFB.h"
#include "Packets/instance/GCInstance.h"
#include "Packets/instance/GCInstanceBoshu.h"
#include "Packets/instance/GCInstanceRandomReward.h"
#include "Packets/instance/GCInstanceSweep.h"
#include "data/DataManager.h"
#include "data/boss/BossRefreshData.h"
#include "data/hook/HookData.h"
#include "data/hook/HookData2.h"
#include "data/instance/InstanceData.h"
#include "data/player/NetPlayerData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "support/HudLayout.h"
#include "support/RaisedEvents.h"
#include "support/ScreenMessages.h"

using namespace dungeon_test;

namespace {

// One dungeon row on the wire: two ints, five shorts, a byte and a text. The second and third of
// the three difficulty shorts are derived from easy, so a mixed-up column shows up as a wrong
// number: with easy 3 the row carries 3, 4 and 5, followed by the fixed 9 and the state byte 1.
std::string instanceRow(int model, int id, int total, int easy, const std::string& note) {
    return int32(model) + int32(id) + int16(total) + int16(easy) + int16(easy + 1) + int16(easy + 2) +
           int16(9) + int8(1) + text(note);
}

// The body's length depends on kind and flag. Kind 2 ends right after the kind byte. Other kinds
// go on with two zero bytes unless the kind is 0, then the flag, two more bytes when the flag is
// set, and a closing zero. Kind 1 with flag 1 is therefore 22 + 2 + 1 + 2 + 1 = 28 bytes, where 22
// is the common part with the text "abc".
std::string randomReward(int kind, int flag) {
    std::string body = int32(1) + int32(2) + int32(3) + text("abc") + int32(5) + int8(kind);
    if (kind == 2)
        return body;
    if (kind != 0)
        body += int8(0) + int8(0);
    body += int8(flag);
    if (flag != 0)
        body += int8(0) + int8(0);
    return body + int8(0);
}

// One hook result: key, kind, three values, the entries, the times and the received flag.
std::string hookBody(const std::string& key, int kind, const std::vector<std::string>& entries,
                     int count = -1) {
    // A negative count writes the true number of entries, so the count and the entries that follow
    // agree unless a caller asks otherwise.
    std::string body = text(key) + int8(kind) + int32(100) + int32(200) + int32(300) +
                       int16(count < 0 ? static_cast<int>(entries.size()) : count);
    for (const std::string& entry : entries)
        body += entry;
    return body + int32(1000) + int32(1600) + int8(0);
}

// The byte after the first int chooses what follows: 4 announces an int, 3 in textEntry announces
// a text. A value entry is thus always 4 + 1 + 4 = 9 bytes.
std::string valueEntry(int value) {
    return int32(1) + int8(4) + int32(value);
}
std::string textEntry(const std::string& name) {
    return int32(1) + int8(3) + text(name);
}

// An element that is not an Integer comes back as -999, which no test here expects, so the
// comparison fails instead of dereferencing null.
int intAt(engine::Array* list, unsigned int i) {
    auto* value = dynamic_cast<engine::Integer*>(list->objectAtIndex(i));
    return value ? value->getValue() : -999;
}

// The record belongs to the shared DataManager. It is looked up anew on each use, so the checks
// read what the handlers have just stored.
InstanceData& instances() {
    return *DataManager::getInstance()->getInstanceData();
}

} // namespace

class DungeonMessagesTest : public DungeonTest {};

TEST_F(DungeonMessagesTest, BodiesReadToTheirSizesAndCountsBeyondTheRoomAreRefused) {
    // Sizes and reads of the messages whose layout depends on their values.
    EXPECT_NE(parsed<Packets::GCInstance>(int32(1065) + int16(0)), nullptr) << "no rows: 6 bytes";
    // A whole row follows the count of -1, so the refusal cannot come from a body that merely ends
    // too early.
    EXPECT_EQ(parsed<Packets::GCInstance>(int32(1065) + int16(-1) + instanceRow(1, 2, 3, 4, "")), nullptr)
        << "a negative row count";
    EXPECT_NE(parsed<Packets::GCInstanceSweep>(int32(10) + int32(20) + int8(0)), nullptr) << "9 bytes";
    // Each reward is an int and a short, and all five are really present. The body is complete, so
    // it is the count of five that gets it refused.
    std::string five = int32(10) + int32(20) + int8(5);
    for (int i = 0; i < 5; ++i)
        five += int32(1207) + int16(1);
    EXPECT_EQ(parsed<Packets::GCInstanceSweep>(five), nullptr) << "room for four rewards";

    // The sizes are written as the length without text characters plus 3 for "abc". Text costs a
    // two-byte length and its characters, so kind 2 gives 12 + 5 + 4 + 1 = 22, which is 19 + 3.
    // The flag of the kind 2 case never reaches the body.
    struct RandomCase {
        int kind;
        int flag;
        int size;
    };
    for (const RandomCase& c : {RandomCase{2, 1, 19 + 3}, RandomCase{1, 0, 23 + 3}, RandomCase{0, 1, 23 + 3},
                                RandomCase{1, 1, 25 + 3}, RandomCase{0, 0, 21 + 3}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " flag " << c.flag);
        const std::string body = randomReward(c.kind, c.flag);
        EXPECT_EQ(static_cast<int>(body.size()), c.size);
        EXPECT_NE(parsed<Packets::GCInstanceRandomReward>(body), nullptr);
    }

    // Both values are above 127, so a read through a signed byte would give -56 and -126 instead
    // of 200 and 130.
    auto boshu = parsed<Packets::GCInstanceBoshu>(int8(200) + int8(130));
    ASSERT_NE(boshu, nullptr);
    EXPECT_EQ(boshu->m_nWave, 200);
    EXPECT_EQ(boshu->m_nProgress, 130);

    // A gameplay dungeon record in either wire order stores the same fields.
    const std::string stored = int32(202) + int32(11) + int32(20225) + text("one") + text("two") + int32(12) +
                               int32(3) + int32(4) + int32(5) + int32(6) + text("three") + text("four");
    // The same values as in the record above, in another order and with a leading 7 in place of
    // 202. The 7 is expected back as the icon id, while the remaining eleven fields have to match
    // the first record's.
    const std::string other = int32(7) + int32(11) + text("three") + text("one") + int32(12) + text("two") +
                              text("four") + int32(20225) + int32(3) + int32(4) + int32(5) + int32(6);
    // The int put in front of each record is the number of records in the list.
    auto first = parsed<Packets::GCGamePlayFB>(int32(1) + stored);
    auto second = parsed<Packets::GCGamePlayFB>(int32(1) + other);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->m_list.count(), 1);
    ASSERT_EQ(second->m_list.count(), 1);
    Packets::GamePlayFBRecord a = first->m_list.m_list[0], b = second->m_list.m_list[0];
    EXPECT_EQ(b.m_nIconID, 7);
    b.m_nIconID = a.m_nIconID;
    // The ties hold references into the local copies a and b, and compare eleven fields at once.
    // The icon id is not among them, as it is checked on its own above.
    EXPECT_EQ(std::tie(a.m_nValueB, a.m_nInstanceModelID, a.m_strText1, a.m_strText2, a.m_nValueF, a.m_nCount,
                       a.m_nX, a.m_nY, a.m_nZ, a.m_strText3, a.m_strText4),
              std::tie(b.m_nValueB, b.m_nInstanceModelID, b.m_strText1, b.m_strText2, b.m_nValueF, b.m_nCount,
                       b.m_nX, b.m_nY, b.m_nZ, b.m_strText3, b.m_strText4));

    // Hook entries: 9 bytes with a value, 7 and the text otherwise; 2,001 entries refused.
    const int bare = static_cast<int>(hookBody("k", 0, {}).size());
    // For a one-letter key: 3 bytes of text, the kind byte, three ints and the entry count make
    // 18, and the two times with the received flag add 9. The two checks below subtract this
    // length to get the size of one entry, 9 for a value and 4 + 1 + 2 + 5 = 12 for "abcde".
    EXPECT_EQ(bare, 17 + 1 + 9);
    EXPECT_EQ(static_cast<int>(hookBody("k", 0, {valueEntry(5)}).size()) - bare, 9);
    EXPECT_EQ(static_cast<int>(hookBody("k", 0, {textEntry("abcde")}).size()) - bare, 12);
    auto hook = parsed<Packets::GCHook>(hookBody("k", 0, {valueEntry(5), textEntry("abcde")}));
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->m_hook.m_arrRecords[0].m_nValue, 5);
    EXPECT_EQ(hook->m_hook.m_arrRecords[1].m_strText, "abcde");
    // All 2001 entries are written out and the count agrees with them, so the read has enough
    // bytes and fails on the number alone.
    std::vector<std::string> many(2001, valueEntry(1));
    EXPECT_EQ(parsed<Packets::GCHook>(hookBody("k", 0, many)), nullptr);
    // Four complete records follow the count byte, again so that a short body cannot be the reason
    // for the refusal.
    std::string four = int8(4);
    for (int i = 0; i < 4; ++i)
        four += hookBody("k", 0, {});
    EXPECT_EQ(parsed<Packets::GCHookList>(four), nullptr) << "room for three records";

    // The tower's own-damage report with two empty reward lists.
    EXPECT_NE(parsed<Packets::GCZhenmotaMyDamage>(real64(1) + int8(0) + real64(2) + int8(0)), nullptr)
        << "18 bytes";
}

TEST_F(DungeonMessagesTest, TheDungeonListReplacesTheRecordAndRaises279) {
    Raised heard({279});
    // Two rows come first and one row second. Handling that appended would leave three entries in
    // the arrays, and handling that overwrote in place would leave two.
    receive(10712,
            int32(1060) + int16(2) + instanceRow(501, 20225, 5, 1, "x") + instanceRow(502, 20226, 6, 2, "y"));
    ASSERT_EQ(instances().m_nCount, 2);
    receive(10712, int32(1065) + int16(1) + instanceRow(503, 20227, 7, 3, "z"));
    EXPECT_EQ(instances().m_nNpcID, 1065);
    EXPECT_EQ(instances().m_nCount, 1);
    // The nine arrays are parallel: index i in each belongs to the same dungeon row. A single
    // array that was not emptied would shift its column against the others.
    for (engine::Array* list :
         {instances().m_arrInstanceIDs.get(), instances().m_arrEntryIDs.get(), instances().m_arrLimits.get(),
          instances().m_arrEasy.get(), instances().m_arrNormal.get(), instances().m_arrHard.get(),
          instances().m_arrFifth.get(), instances().m_arrStates.get(), instances().m_arrTexts.get()})
        EXPECT_EQ(list->count(), 1u);
    EXPECT_EQ(intAt(instances().m_arrInstanceIDs.get(), 0), 503);
    EXPECT_EQ(intAt(instances().m_arrEntryIDs.get(), 0), 20227);
    EXPECT_EQ(intAt(instances().m_arrLimits.get(), 0), 7);
    // The row was built with easy 3, so its third difficulty value is 3 + 2 = 5.
    EXPECT_EQ(intAt(instances().m_arrHard.get(), 0), 5);
    EXPECT_EQ(intAt(instances().m_arrStates.get(), 0), 1);
    auto* note = dynamic_cast<engine::String*>(instances().m_arrTexts->objectAtIndex(0));
    ASSERT_NE(note, nullptr);
    // Wrapping the expected text in std::string makes this a comparison of characters; two C
    // strings would be compared by address.
    EXPECT_EQ(note->getCString(), std::string("z"));

    // An empty list is a valid answer: it clears the earlier row and still raises the event, which
    // makes three raises for the three messages.
    receive(10712, int32(1065) + int16(0));
    EXPECT_EQ(instances().m_nCount, 0);
    EXPECT_EQ(instances().m_arrInstanceIDs->count(), 0u);
    EXPECT_EQ(heard.counts[279], 3);
}

TEST_F(DungeonMessagesTest, GameplayEscortBossAndTowerEvents) {
    // The escort's bytes as 0 to 255, in ints 1 to 7.
    Raised escort({2});
    // 200 and 255 would turn negative if the bytes were read as signed. Int 0 of the event stays
    // 0, and the body's seven values start at index 1.
    receive(20030, int8(200) + int8(3) + int8(255) + int32(1) + int32(2) + int32(3) + int32(4));
    ASSERT_EQ(escort.payloads.size(), 1u);
    const int* ints = escort.payloads[0].nParam1;
    EXPECT_EQ(std::vector<int>(ints, ints + 8), (std::vector<int>{0, 200, 3, 255, 1, 2, 3, 4}));

    // An empty gameplay list still raises its event with the list in pointer 1.
    int listed = -1;
    // The count is taken inside the callback and only the number is kept. Starting from -1 tells
    // an event that never came from one that carried an empty list.
    During fb(405, [&](const Events::EVENTPARAM& p) {
        listed = static_cast<Packets::CGamePlayFBDataList*>(p.pParam[1])->count();
    });
    receive(70078, int32(0));
    EXPECT_EQ(listed, 0);

    // The team entry's failure text, formatted, as a text object in pointer 0.
    std::string failure;
    // The pointer is first cast to Ref and only then checked with dynamic_cast, which cannot start
    // from a void pointer. The characters are copied out, so the check after the message does not
    // touch the text object.
    During putIn(254, [&](const Events::EVENTPARAM& p) {
        if (auto* text = dynamic_cast<engine::String*>(static_cast<engine::Ref*>(p.pParam[0])))
            failure = text->getCString();
    });
    receive(10710, int32(99999) + int8(1) + text("Party full"));
    EXPECT_EQ(failure, "Party full");

    // Two notices of one boss leave one row with the second's values.
    Raised bosses({217});
    receive(11032, int8(1) + int32(41101) + int16(10) + int16(20) + int32(5));
    // The same boss id as before, with every other value changed, so an update that skipped a
    // field would show. The x of -3 also requires a signed short.
    receive(11032, int8(0) + int32(41101) + int16(-3) + int16(40) + int32(6));
    const auto& rows = DataManager::getInstance()->getBossRefreshData()->m_vecBoss;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0].m_bPresent);
    EXPECT_EQ(rows[0].m_nPosX, -3);
    EXPECT_EQ(rows[0].m_nPosY, 40);
    EXPECT_EQ(rows[0].m_nValue, 6);
    EXPECT_EQ(bosses.counts[217], 2);

    // Boss kinds 1 to 5 put up their tip icons; others nothing.
    Raised tips({125, 126, 127, 128, 129, 477});
    for (int kind : {0, 1, 2, 3, 4, 5, 6})
        receive(85356, int16(kind));
    // Kinds 1, 2, 3, 4 and 5 raise 129, 127, 128, 126 and 477 in that order, so the event number
    // cannot be computed from the kind. 125 is listened for as well and must stay silent, as must
    // kinds 0 and 6.
    EXPECT_EQ(tips.order, (std::vector<int>{129, 127, 128, 126, 477}));

    // An empty ranking passes the own rank and damage.
    int form = -1, rank = -1, rows135 = -1;
    double damage = -1;
    During ranking(135, [&](const Events::EVENTPARAM& p) {
        form = p.nParam1[0];
        rank = p.nParam1[1];
        // The damage travels as a pointer to a double, so its value has to be read during the
        // raise.
        damage = *static_cast<double*>(p.pParam[2]);
        rows135 = static_cast<Packets::ZhenmotaDamageRankingList*>(p.pParam[3])->count();
    });
    // No ranking rows are sent, yet the own rank 4 and damage 1234.5 that end the body must still
    // reach the listener.
    receive(85390, int16(9) + int16(0) + int16(4) + real64(1234.5));
    EXPECT_EQ(ranking.raises, 1);
    EXPECT_EQ(form, 1);
    EXPECT_EQ(rank, 4);
    EXPECT_EQ(damage, 1234.5);
    EXPECT_EQ(rows135, 0);
}

TEST_F(DungeonMessagesTest, HookResultsListAndSummaryAreStored) {
    HookData& hook = *DataManager::getInstance()->getHookData();
    // Records 2 and 3 of an earlier list are replaced by new records.
    hook.m_hookListDB.m_arrHooks[1].m_strKey = "old";
    hook.m_hookListDB.m_arrHooks[2].m_nExp = 77;
    Raised listed({203});
    // The new list has one record, which goes to index 0. Indexes 1 and 2 were dirtied above and
    // must read as fresh: an empty key, 0 experience and a start time of -1, not 0.
    receive(90006, int8(1) + hookBody("first", 0, {valueEntry(9)}));
    EXPECT_EQ(listed.counts[203], 1);
    EXPECT_EQ(hook.m_hookListDB.m_nHookNum, 1);
    EXPECT_EQ(hook.m_hookListDB.m_arrHooks[0].m_strKey, "first");
    for (int i : {1, 2}) {
        const HookDB& fresh = hook.m_hookListDB.m_arrHooks[i];
        EXPECT_TRUE(fresh.m_strKey.empty());
        EXPECT_EQ(fresh.m_nExp, 0);
        EXPECT_EQ(fresh.m_nStartTime, -1);
    }

    // Two summaries append both item lists.
    Raised summary({252});
    // After three ints comes the number of items, then an id and a count for each item, then two
    // times. One item here and two in the next message add up to three entries.
    receive(90008, int32(1) + int32(2) + int32(3) + int8(1) + int32(5001) + int16(2) + int32(10) + int32(20));
    receive(90008, int32(4) + int32(5) + int32(6) + int8(2) + int32(5002) + int16(3) + int32(5003) +
                       int16(4) + int32(30) + int32(40));
    HookData2& totals = *DataManager::getInstance()->getHookData2();
    EXPECT_EQ(summary.counts[252], 2);
    // The single values are overwritten by the second summary while the item arrays grow, so 4 and
    // 40 come from the second message and entry 0 of the goods from the first.
    EXPECT_EQ(totals.m_nHookValue1, 4);
    EXPECT_EQ(totals.m_nEndTime, 40);
    ASSERT_EQ(totals.m_arrGoods->count(), 3u);
    EXPECT_EQ(intAt(totals.m_arrGoods.get(), 0), 5001);
    EXPECT_EQ(intAt(totals.m_arrGoods.get(), 2), 5003);
    EXPECT_EQ(intAt(totals.m_arrCount.get(), 2), 4);

    // A hook result is kept and waits for the game scene.
    receive(90000, hookBody("now", 1, {textEntry("abcde")}));
    EXPECT_EQ(hook.m_hookDB.m_strKey, "now");
    EXPECT_TRUE(hook.m_bNewResult);
}

TEST_F(DungeonMessagesTest, WithoutAGameSceneTheSceneMessagesChangeNothingAndNoHudIsBuilt) {
    runLoginScene();
    Raised any({279});
    // These messages are handled with only the login scene running. The checks after them look for
    // side effects: a HUD made on demand, or a window left on the UI stack.
    receive(10732, int32(60000) + int32(3));
    receive(10740, "");
    receive(10734, randomReward(2, 0));
    receive(10724, int32(10) + int32(2));
    receive(10722, int8(1) + int8(2));
    receive(10704, int32(1) + int8(1) + int32(2));
    // getExistingInstance is used so that the check itself does not ask for a HUD to be made.
    EXPECT_EQ(UIMain_0316::getExistingInstance(), nullptr) << "no message builds a HUD";
    EXPECT_TRUE(stack().getUIArray()->count() == 0);

    // The PK mode is only stored without a game scene.
    engine::LogCapture log;
    receive(10902, int8(2));
    EXPECT_EQ(DataManager::getInstance()->m_pNetPlayerData->m_nPKMode, 2);
    // This log line is how the tests tell whether the HUD was asked to show the mode. The next
    // test expects the same line once a game scene runs, so the two checks belong together.
    EXPECT_FALSE(log.contains("111111111___2"));
}

TEST_F(DungeonMessagesTest, TheHookAnswerEndsTheGameInOrderOrShowsItsText) {
    // The layout and the language row must be in place before the scene starts. The shared
    // database manager is dropped and the working copy deleted first, so that text 7 is looked up
    // in the database packaged here.
    testsupport::writeHudLayout(temp);
    DBManager::purgeSharedDBManager();
    std::remove(testsupport::workingGameDb().c_str());
    packageDb("INSERT INTO t_language (id, f_text) VALUES (7, 'No hook charms');");
    ASSERT_NE(runGameScene(), nullptr);
    engine::Director* director = engine::Director::getInstance();
    // Answer 0 shows nothing and answer 7 shows the language text with that id, which is why
    // exactly one screen message is expected after both.
    receive(50586, int32(0));
    receive(50586, int32(7));
    const auto shown = testsupport::screenMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->m_strText, "No hook charms");
    // An end of the game is looked for only after a frame has run, here and at the end of the
    // test, so an end that waits for the frame is not missed.
    frames.step(1.0f / 60);
    EXPECT_FALSE(director->isEnded());

    // The PK mode is shown on the HUD with a game scene.
    engine::LogCapture log;
    receive(10902, int8(2));
    EXPECT_TRUE(log.contains("111111111___2"));

    // Answer 1 ends the director, so it has to be the last message of the test.
    receive(50586, int32(1));
    frames.step(1.0f / 60);
    EXPECT_TRUE(director->isEnded());
}
