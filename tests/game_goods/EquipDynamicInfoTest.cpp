/*
 * Checks how an equipment record is read from the server's bytes, measured, copied and reset, and
 * how its packed texts are split into number lists. Wire appends big-endian fields to a string,
 * and record() chains them in the order that Reads expects, with two optional blocks behind flag
 * bytes. The reading tests pass those bytes through a SocketInputStream and compare the fields, so
 * a change to the wire layout has to be made in record() and in the expected sizes together. The
 * splitting tests need no record and call the static parsers directly.
 */
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "GoodsFixture.h"
#include "common/Packet/SocketIOStream.h"
#include "data/equip/EquipDynamicInfo.h"
#include "data/equip/EquipDynamicInfoTool.h"
#include "engine/base/RefPtr.h"

namespace {

// Big-endian fields as the game server writes them.
struct Wire {
    std::string bytes;
    Wire& u8(uint8_t v) {
        bytes.push_back(static_cast<char>(v));
        return *this;
    }
    // Going through the unsigned type keeps the two's complement bits, so -1 is written as FF FF.
    Wire& i16(int16_t v) { return be(static_cast<uint16_t>(v), 2); }
    Wire& i32(int32_t v) { return be(static_cast<uint32_t>(v), 4); }
    Wire& f64(double v) {
        uint64_t bits;
        // Copies the bit pattern of the double; reading it through a cast pointer would be
        // undefined behaviour.
        std::memcpy(&bits, &v, sizeof bits);
        return be(bits, 8);
    }
    // A text is a two-byte length and then its bytes, with no terminator: "abc" becomes 00 03 61
    // 62 63.
    Wire& str(const std::string& s) {
        i16(static_cast<int16_t>(s.size()));
        bytes += s;
        return *this;
    }
    // Writes the lowest width bytes of v, highest first. For width 2 the shifts are 8 and 0, so
    // 0x1234 gives 12 34.
    Wire& be(uint64_t v, int width) {
        for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
        return *this;
    }
};

// One record: the head with texts t6.., the blocks when asked for, the tail.
Wire record(bool blockA, bool blockB) {
    Wire w;
    // Many values repeat their field's number, such as 9, "t11" or 16, so a field read out of step
    // shows at once which one was taken instead.
    w.i32(900001).i16(16).i32(101211).i32(4).i32(5).str("1,1,0").str("3,100,20,0").str("1,2;3").u8(9);
    w.str("7,8,9").str("t11").f64(3600000.0).str("t13").i32(14).str("t15").i32(16).str("t17").str("t18");
    w.u8(blockA ? 1 : 0);
    if (blockA)
        w.i32(201).i32(202).str("a1").str("a2").f64(24.5);
    // The flag is 2 rather than 1 on purpose of the check further down: any non-zero value
    // announces the block, and the number itself is kept.
    w.u8(blockB ? 2 : 0);
    if (blockB)
        w.str("b1").str("b2").f64(28.5).u8(29);
    w.str("t30").u8(1).str("12_0_7");
    return w;
}

class EquipDynamicInfoTest : public GoodsTest {
protected:
    static engine::RefPtr<EquipDynamicInfo> fresh() {
        return engine::RefPtr<EquipDynamicInfo>(EquipDynamicInfo::create());
    }
};

} // namespace

TEST_F(EquipDynamicInfoTest, StartsUnownedAndCleansUpToThatState) {
    engine::RefPtr<EquipDynamicInfo> info = fresh();
    EXPECT_EQ(info->ownerId, -1);
    EXPECT_EQ(info->position, -1);
    EXPECT_EQ(info->itemId, -1);
    EXPECT_EQ(info->endTime, 0);
    EXPECT_EQ(info->blockA, 0);
    EXPECT_TRUE(info->suitText.empty());

    // Reading a record with both blocks first gives the fields real values, so the reset below has
    // something to clear, block fields included.
    SocketInputStream in(record(true, true).bytes.data(), static_cast<int>(record(true, true).bytes.size()));
    ASSERT_TRUE(info->Reads(in));
    info->CleanUp();
    EXPECT_EQ(info->ownerId, -1);
    EXPECT_EQ(info->position, -1);
    EXPECT_EQ(info->blockAValue1, 0);
    EXPECT_EQ(info->tipState, 0);
    EXPECT_TRUE(info->strengthenText.empty());
    EXPECT_TRUE(info->blockBText2.empty());
}

TEST_F(EquipDynamicInfoTest, SizeCountsTheBlocksThatAreOnTheWire) {
    struct Case {
        uint8_t blockA;
        uint8_t blockB;
        std::string text; // every text of the record
        int size;
    };
    // The base of 60 is the always-present fields plus a two-byte length for each of eleven texts.
    // Block A adds 4 + 4 + 2 + 2 + 8 = 20 and block B adds 2 + 2 + 8 + 1 = 13, so both give 93.
    // The flag 7 counts like a 1.
    const Case cases[] = {
        {0, 0, "", 60},
        {1, 1, "", 93},
        {1, 0, "", 80},
        {0, 7, "", 73},
        // Eleven texts are always on the wire, four more with the blocks.
        {0, 0, "abc", 60 + 11 * 3},
        {1, 1, "abc", 93 + 15 * 3},
    };
    for (const Case& c : cases) {
        engine::RefPtr<EquipDynamicInfo> info = fresh();
        info->blockA = c.blockA;
        info->blockB = c.blockB;
        // All fifteen texts are filled even when a block is off, so the case of 60 + 33 also
        // proves that texts of an absent block are not counted.
        for (std::string* text :
             {&info->strengthenText, &info->attributeText, &info->appendText, &info->inlayText, &info->text11,
              &info->text13, &info->text15, &info->text17, &info->text18, &info->blockAText1,
              &info->blockAText2, &info->blockBText1, &info->blockBText2, &info->text30, &info->suitText})
            *text = c.text;
        EXPECT_EQ(info->GetSize(), c.size) << int(c.blockA) << "/" << int(c.blockB) << " " << c.text;
    }
    EXPECT_EQ(EquipDynamicInfo::GetMaxSize(), 3933);
}

TEST_F(EquipDynamicInfoTest, ReadsTheFieldsInWireOrderAndTheBlocksOnlyWhenFlagged) {
    // Two records back to back: the first with both blocks, the second
    // without; the stream stays in step across them.
    const std::string body = record(true, true).bytes + record(false, false).bytes;
    SocketInputStream in(body.data(), static_cast<int>(body.size()));

    engine::RefPtr<EquipDynamicInfo> full = fresh();
    ASSERT_TRUE(full->Reads(in));
    EXPECT_EQ(full->ownerId, 900001);
    EXPECT_EQ(full->position, 16);
    EXPECT_EQ(full->itemId, 101211);
    EXPECT_EQ(full->strengthenText, "1,1,0");
    EXPECT_EQ(full->attributeText, "3,100,20,0");
    EXPECT_EQ(full->appendText, "1,2;3");
    EXPECT_EQ(full->value9, 9);
    EXPECT_EQ(full->inlayText, "7,8,9");
    EXPECT_DOUBLE_EQ(full->endTime, 3600000.0);
    EXPECT_EQ(full->value16, 16);
    EXPECT_EQ(full->text18, "t18");
    EXPECT_EQ(full->blockAValue2, 202);
    EXPECT_EQ(full->blockAText2, "a2");
    EXPECT_DOUBLE_EQ(full->blockATime, 24.5);
    EXPECT_EQ(full->blockB, 2);
    EXPECT_EQ(full->blockBText1, "b1");
    EXPECT_DOUBLE_EQ(full->blockBTime, 28.5);
    EXPECT_EQ(full->blockBValue, 29);
    EXPECT_EQ(full->text30, "t30");
    EXPECT_EQ(full->tipState, 1);
    EXPECT_EQ(full->suitText, "12_0_7");
    // The size worked out from the fields must equal the bytes just read, which ties GetSize to
    // the wire layout.
    EXPECT_EQ(full->GetSize(), static_cast<int>(record(true, true).bytes.size()));

    // Absent block fields keep what they held.
    engine::RefPtr<EquipDynamicInfo> plain = fresh();
    // Set before the read, because the second record carries neither block and Reads must pass
    // over these fields without clearing them.
    plain->blockAValue1 = 77;
    plain->blockBText2 = "kept";
    ASSERT_TRUE(plain->Reads(in));
    EXPECT_EQ(plain->blockAValue1, 77);
    EXPECT_EQ(plain->blockBText2, "kept");
    EXPECT_EQ(plain->suitText, "12_0_7");
    EXPECT_EQ(plain->GetSize(), static_cast<int>(record(false, false).bytes.size()));
    EXPECT_EQ(reportCount(), 0u);
}

TEST_F(EquipDynamicInfoTest, ATruncatedRecordIsRefusedAndReported) {
    const std::string whole = record(true, false).bytes;
    // Cut inside the head, and inside the last text.
    for (std::size_t cut : {std::size_t(60), whole.size() - 3}) {
        // Clears the reports of the pass before, so that the count of one belongs to this cut
        // alone.
        engine::clearMessageBoxes();
        const std::string body = whole.substr(0, cut);
        SocketInputStream in(body.data(), static_cast<int>(body.size()));
        engine::RefPtr<EquipDynamicInfo> info = fresh();
        EXPECT_FALSE(info->Reads(in)) << cut;
        ASSERT_EQ(reportCount(), 1u) << cut;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // check; whatever follows the prefix is left open. Both cuts must give the same prefix.
        const std::string& report = engine::messageBoxes()[0].text;
        EXPECT_EQ(
            report.rfind(
                "FILE:[Classes/data/equip/EquipDynamicInfo]\nLINE:[168]\nFUNC:[Reads]\nC:[FALSE]E:[]\n", 0),
            0u)
            << report;
    }
}

TEST_F(EquipDynamicInfoTest, ACopyIsIndependentOfItsSource) {
    engine::RefPtr<EquipDynamicInfo> source = fresh();
    const std::string body = record(true, true).bytes;
    SocketInputStream in(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(source->Reads(in));

    engine::RefPtr<EquipDynamicInfo> copy = fresh();
    // Taken before the assignment, since the count belongs to the object and not to its data. A
    // copied count could free the object too early or keep it forever.
    const unsigned int references = copy->retainCount();
    *copy = *source;
    EXPECT_EQ(copy->ownerId, 900001);
    EXPECT_EQ(copy->appendText, "1,2;3");
    EXPECT_EQ(copy->blockBText2, "b2");
    EXPECT_EQ(copy->retainCount(), references) << "the reference count is not copied";
    copy->CleanUp();
    EXPECT_EQ(copy->itemId, -1);
    EXPECT_EQ(source->itemId, 101211);
    EXPECT_EQ(source->appendText, "1,2;3");
    EXPECT_EQ(source->suitText, "12_0_7");
}

TEST_F(EquipDynamicInfoTest, TheToolSplitsAttributeTextsIntoNumberLists) {
    using List = std::vector<int>;

    bool full = true;
    int stars = 0;
    // Each 1 is a star, so "1,1,0,1" gives 3, and the 0 makes it not full. The next text has an
    // empty item between its ten ones, which neither adds a star nor breaks fullness.
    EXPECT_TRUE(EquipDynamicInfoTool::parseStrengthen("1,1,0,1", full, stars));
    EXPECT_EQ(stars, 3);
    EXPECT_FALSE(full);
    stars = 0;
    EXPECT_TRUE(EquipDynamicInfoTool::parseStrengthen("1,1,1,1,1,,1,1,1,1,1", full, stars));
    EXPECT_EQ(stars, 10);
    EXPECT_TRUE(full);

    List types, values, flags, extras;
    // A group's second and third numbers are added up: 100 + 20 = 120. Missing numbers count as 0,
    // so "5,7" gives 7, and without a positive extra the flag is -1.
    EXPECT_TRUE(EquipDynamicInfoTool::parseAttribute("3,100,20,0;5,7", types, values, flags, extras));
    EXPECT_EQ(types, (List{3, 5}));
    EXPECT_EQ(values, (List{120, 7}));
    EXPECT_EQ(flags, (List{-1, -1}));
    EXPECT_EQ(extras, (List{0, 0}));
    // Stray separators count for nothing; a positive extra clears the flag.
    EXPECT_TRUE(EquipDynamicInfoTool::parseAttribute(";;8,1,,1,2;", types, values, flags, extras));
    EXPECT_EQ(types, (List{3, 5, 8}));
    EXPECT_EQ(values, (List{120, 7, 2}));
    EXPECT_EQ(flags, (List{-1, -1, 0}));
    EXPECT_EQ(extras, (List{0, 0, 2}));

    List first, second, third, fourth;
    // Each list collects one position of the groups, and a short group adds nothing to the later
    // ones. The lists may differ in length, so the same index need not mean the same group.
    EXPECT_TRUE(EquipDynamicInfoTool::parseAppendAttribute("1,2;3", first, second, third, fourth));
    EXPECT_EQ(first, (List{1, 3}));
    EXPECT_EQ(second, (List{2}));
    EXPECT_TRUE(third.empty());
    EXPECT_TRUE(fourth.empty());
    List a, b, c;
    // Only three positions are collected; the fourth number of the second group, 13, is dropped.
    EXPECT_TRUE(EquipDynamicInfoTool::parseInlayAttribute("7,8,9;10,11,12,13", a, b, c));
    EXPECT_EQ(a, (List{7, 10}));
    EXPECT_EQ(c, (List{9, 12}));

    // The 99 shows that this parser replaces the list's contents instead of appending to them.
    List numbers = {99};
    EXPECT_TRUE(EquipDynamicInfoTool::parseOtherAttribute_TXZBT("12_0_7", numbers));
    EXPECT_EQ(numbers, (List{12, 0, 7}));

    std::vector<std::vector<std::string>> texts;
    // Groups that are empty or hold only a comma vanish, which leaves {"4", "x5"} and the group of
    // 6. Text that does not start with a number, like "x5", converts to 0.
    EXPECT_TRUE(EquipDynamicInfoTool::splitAttribute("4,x5;;,;6", texts));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], (std::vector<std::string>{"4", "x5"}));
    EXPECT_EQ(EquipDynamicInfoTool::vectorStrToInt(texts[0]), (List{4, 0}));

    // An empty text changes nothing and says so.
    full = true;
    stars = 4;
    EXPECT_FALSE(EquipDynamicInfoTool::parseStrengthen("", full, stars));
    EXPECT_FALSE(EquipDynamicInfoTool::parseAttribute("", types, values, flags, extras));
    EXPECT_FALSE(EquipDynamicInfoTool::parseAppendAttribute("", first, second, third, fourth));
    EXPECT_FALSE(EquipDynamicInfoTool::parseInlayAttribute("", a, b, c));
    EXPECT_FALSE(EquipDynamicInfoTool::parseOtherAttribute_TXZBT("", numbers));
    EXPECT_FALSE(EquipDynamicInfoTool::splitAttribute("", texts));
    EXPECT_TRUE(full);
    EXPECT_EQ(stars, 4);
    EXPECT_EQ(types.size(), 3u);
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(numbers.size(), 3u);
    EXPECT_EQ(texts.size(), 2u);
}
