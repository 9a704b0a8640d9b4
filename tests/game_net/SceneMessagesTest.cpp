/*
 * Checks the scene messages in three ways: the size of each body, the fields a read leaves in the
 * attribute view, and the bytes of the frames the client sends. The last test goes one step
 * further and runs the view's handler under a live game scene, then looks at the record that the
 * main UI logic holds. The attribute view bodies are assembled from a common head, a counted list
 * of worn goods and a tail with optional parts.
 */
#include <gtest/gtest.h>

#include <string>

#include "Packets/scene/TOC/GCPlayerAttributeInfo.h"
#include "Packets/scene/TOS/CGJump.h"
#include "Packets/scene/TOS/CGSceneChange.h"
#include "Packets/scene/TOS/CGheartBeat.h"
#include "Packets/scene/TOS/CGloadSceneSuccess.h"
#include "ServerMessageFixture.h"
#include "data/BaseGoods.h"
#include "data/other/OtherNetData.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

using nettest::byte;
using nettest::float64;
using nettest::frameOf;
using nettest::header;
using nettest::int16;
using nettest::int32;
using nettest::readBody;
using nettest::text;

namespace {

using SceneMessagesTest = nettest::ServerMessageTest;

// The attribute view up to its worn goods: four texts, the fixed numbers.
std::string viewHead(const std::string& name) {
    std::string out = int32(9) + text(name) + int16(30) + int32(1) + byte(2) + int32(3) + int32(4) +
                      text("") + byte(5) + text("") + text("") + int32(101) + byte(6) + float64(1) +
                      float64(2);
    // Each number equals its index, so a check such as m_nAttr[13] == 13 also proves the order.
    // The head ends before the goods count, which the caller adds.
    for (int i = 0; i < 14; ++i)
        out += int32(i);
    for (int i = 0; i < 6; ++i)
        out += int16(static_cast<int16_t>(i));
    return out + byte(7);
}
std::string wornItem(int32_t id, int16_t cell) {
    // An item always takes 4 + 2 + 10 = 16 bytes. The ten trailing bytes are all 1, which the last
    // test sees again in getFullBorn.
    return int32(id) + int16(cell) + std::string(10, '\x01');
}
// Groups 5 to 8 with every optional part absent.
const std::string kPlainTail = byte(0) + int32(0) + std::string(5, '\0') + std::string(2, '\0') + byte(0) +
                               int32(1) + int32(2) + int32(3) + byte(4) + int32(0);

} // namespace

TEST_F(SceneMessagesTest, ServerMessagesReadTheirConditionalLayoutsAndSizes) {
    const std::string head = viewHead("ab");
    // 119 is the head without its name's characters plus the goods count byte, and the 2 after it
    // is the name "ab". In the full view, two items add 32 bytes. The groups of five, two and one
    // flags end in a flag that brings two more bytes when it is 1, so they take 7, 4 and 3. The
    // final 1 brings the extra id, making the last block 21 instead of 17.
    const SizedBody cases[] = {
        {"entry with an empty text", 10020, byte(1) + int32(20101) + text("") + int16(3) + int16(4), 11},
        {"entry with a text", 10020, byte(1) + int32(20101) + text("abc") + int16(3) + int16(4), 14},
        {"refusal without a reason", 10020, byte(0) + int32(77) + byte(0), 6},
        {"refusal with a reason", 10020, byte(0) + int32(77) + byte(1) + text("full"), 12},
        {"jump", 10064, int32(5) + int16(1) + int16(2) + int16(3) + int16(4) + byte(0), 13},
        {"level up", 10502, int32(5), 4},
        {"position", 30000, int32(5) + int16(1) + int16(2), 8},
        {"view, nothing optional", 20108, head + byte(0) + kPlainTail, 119 + 2 + 1 + 4 + 5 + 2 + 1 + 17},
        {"view with two items and every optional part", 20108,
         head + byte(2) + wornItem(100, 1) + wornItem(101, 2) + byte(1) + int32(8) + int32(6) + text("sp") +
             int32(1) + byte(0) + byte(0) + byte(0) + byte(0) + byte(1) + byte(2) + byte(3) + byte(0) +
             byte(1) + byte(4) + byte(5) + byte(1) + byte(6) + byte(7) + int32(1) + int32(2) + int32(3) +
             byte(4) + int32(1) + int32(555),
         119 + 2 + 32 + 5 + 4 + 2 + 6 + 7 + 4 + 3 + 21},
    };
    expectFixedSizes(cases);
    // A status other than 0 and 1 reads the entry layout but has no size.
    EXPECT_FALSE(runs(10020, byte(2) + int32(20101) + text("") + int16(3) + int16(4)));
}

TEST_F(SceneMessagesTest, TheAttributeViewKeepsItsWornGoodsAndOptionalValues) {
    // The horse flag is 1 and followed by 8. The number before the last is 2 here, not 1, and
    // still brings the extra item 555.
    nettest::ReadResult result =
        readBody(20108, viewHead("ab") + byte(1) + wornItem(100, 7) + byte(1) + int32(8) + int32(0) +
                            std::string(5, '\0') + std::string(2, '\0') + byte(0) + int32(1) + int32(2) +
                            int32(3) + byte(4) + int32(2) + int32(555));
    ASSERT_TRUE(result.read);
    auto* view = static_cast<Packets::GCPlayerAttributeInfo*>(result.message.get());
    EXPECT_EQ(view->m_strName, "ab");
    EXPECT_EQ(view->m_nAttr[13], 13);
    ASSERT_EQ(view->m_goods.size(), 1u);
    EXPECT_EQ(view->m_goods[0].m_nItemID, 100);
    EXPECT_EQ(view->m_goods[0].m_nIndex, 7);
    EXPECT_EQ(view->m_nHorseModelID, 8);
    EXPECT_EQ(view->m_nExtraItemID, 555);
}

TEST_F(SceneMessagesTest, ClientMessagesAreFramedAsTheServerReadsThem) {
    Packets::CGloadSceneSuccess loaded;
    Packets::CGheartBeat beat;
    Packets::CGSceneChange change;
    change.m_nX = 3;
    change.m_nY = 4;
    change.m_nMode = 6;
    Packets::CGJump jump;
    jump.m_nStartX = 1;
    jump.m_nEndY = -1;
    // A message without fields is only its four-byte id, and the header's number counts two more,
    // hence 6.
    EXPECT_EQ(frameOf(loaded), header(6) + int32(10021));
    EXPECT_EQ(frameOf(beat), header(6) + int32(40301));
    EXPECT_EQ(frameOf(change), header(11) + int32(10051) + int16(3) + int16(4) + byte(6));
    // Fields that were not set go out as 0, and -1 travels as a signed 16-bit number. The id and
    // four cells make 12 bytes, so the header says 14.
    EXPECT_EQ(frameOf(jump), header(14) + int32(10063) + int16(1) + int16(0) + int16(0) + int16(-1));
}

TEST_F(SceneMessagesTest, TheAttributeViewFillsTheViewRecordForTheHud) {
    // The scene has to run before the main UI logic is fetched, since the handler's result is read
    // from that logic's record.
    runScene(GameScene::create());
    UIMainLogic* logic = UIMain_0316::getInstance()->getUIMainLogic();
    ASSERT_NE(logic, nullptr);
    // Of the five flags only the third is 1, and it brings no further bytes. It must turn up at
    // index 2 of the sheet bytes.
    const std::string body = viewHead("ab") + byte(1) + wornItem(100, 7) + byte(0) + int32(0) + byte(0) +
                             byte(0) + byte(1) + byte(0) + byte(0) + std::string(2, '\0') + byte(0) +
                             int32(1) + int32(2) + int32(3) + byte(4) + int32(1) + int32(555);
    EXPECT_TRUE(runs(20108, body));
    OtherNetData* record = logic->getOtherAttribute();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_nRoleID, 9);
    EXPECT_EQ(record->m_strName, "ab");
    EXPECT_EQ(record->m_nRealmID, 101);
    EXPECT_EQ(record->m_nAttr[5], 5);
    EXPECT_EQ(record->m_nSheetBytes[2], 1);
    EXPECT_EQ(record->m_nSheetValue9, 3);
    // Worn goods are filed under their cell, here 7, and not under their item id.
    auto* worn = record->m_dicEquip->objectForKeyAs<BodyGoods>(7);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->getId(), 100);
    EXPECT_EQ(worn->getFullBorn(), 1);
    // The optional extra item has no cell in the message. It joins the worn goods under the fixed
    // key 15.
    auto* extra = record->m_dicEquip->objectForKeyAs<BodyGoods>(15);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->getId(), 555);
}
