/*
 * Turns lists of rows into the bytes of server replies and feeds them to the client, so that a
 * test drives the window by network data. A test names its rows, replyBytes strings them together
 * behind a count, and receive wraps that body under a reply id and hands it to the network data
 * center. SetUp has to succeed first: it sets hudLayer, and the accessors reach the window by
 * following pointers from there. The packet registry is a global that SetUp makes and TearDown
 * deletes.
 */
#pragma once
// The game scene with its HUD, the rise-order window's stand-in layouts, the
// message registry built, and the bytes of the rise-order rows.
#include <cstdio>
#include <string>
#include <vector>

#include "common/Packet/PacketFactoryManager.h"
#include "data/DataManager.h"
#include "data/Helper/HelperData.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "game_ui/UiFixture.h"
#include "manager/ui/uimain/Assistant/UIRiseOrder.h"
#include "manager/ui/uimain/Assistant/UIRiseOrderLogic.h"
#include "manager/ui/uimain/Assistant/UIRiseOrderMain.h"
#include "manager/ui/uimain/Assistant/UIRiseOrderTips.h"
#include "net/socket/CCNetDataCenter.h"
#include "support/BoneAnimations.h"
#include "support/GameServerPeer.h"
#include "support/HudLayout.h"
#include "support/ImageFixtures.h"
#include "support/LayoutSource.h"
#include "support/WireBytes.h"

namespace riseorder_test {

using Peer = testsupport::GameServerPeer;
using testsupport::WireBytes;

// Replies go to receive under their ids; tests look up the two request ids among the bodies the
// server got.
constexpr int kRiseOrderReply = 90232;
constexpr int kAwardReply = 90234;
constexpr int kReachReply = 90236;
constexpr int kChapterRequest = 90231;
constexpr int kAwardRequest = 90233;

// The defaults let a test write a plain step as three numbers: {201, 2, 0} is row 201 of chapter 2
// in state 0.
struct Row {
    int id;
    int chapter;
    int state;
    int kind = 0;
    std::string title = "";
    std::string reward = "";
    int requirement = 30;
};

// One rise-order row on the wire; the texts and numbers follow from the id.
inline std::string rowBytes(const Row& row) {
    const std::string tag = std::to_string(row.id);
    WireBytes bytes;
    bytes.i32(row.id)
        .text(row.title.empty() ? "Step " + tag : row.title)
        .text("First " + tag)
        .text("Second " + tag);
    // Row 103 carries 1031 to 1036, so a shown number tells both its row and its place in the row.
    for (int value = 1; value <= 6; ++value)
        bytes.i32(row.id * 10 + value);
    // The fields carry no names on the wire, so their order and widths here have to match what the
    // client reads.
    bytes.text(row.reward)
        .u8(row.kind)
        .u8(row.chapter)
        .text("Reward " + tag)
        .u8(row.state)
        .i32(row.requirement);
    return bytes;
}

inline std::string replyBytes(const std::vector<Row>& rows) {
    // The count is a single byte, so a reply holds at most 255 rows; 256 would go out as 0.
    std::string body(1, static_cast<char>(rows.size()));
    for (const Row& row : rows)
        body += rowBytes(row);
    return body;
}

class RiseOrderTest : public UiTest {
protected:
    // Files and database rows are laid down before the game scene runs at the end. A failed ASSERT
    // leaves SetUp early; GoogleTest then skips the test body but still calls TearDown.
    void SetUp() override {
        UiTest::SetUp();
        for (const char* name :
             {"Assistant/UIRiseOrderMain", "Assistant/UIRiseOrder", "Assistant/UIRiseOrderTips",
              "Action/UIItemActionClick", "Assistant/UIAssistant", "Assistant/UIAssistantScrollView",
              "Assistant/UIAssistantContent", "Assistant/UIAssistantContentList",
              "Assistant/UIAssistantContentList01"})
            for (const char* folder : {"Files", "Files_mini"})
                testsupport::writeStandinLayout(temp, name, folder);
        for (const char* folder : {"Files", "Files_mini"})
            testsupport::writeStandinLayout(temp, "Main/UIRiseOrderBtn", folder);
        testsupport::writeHudLayout(temp,
                                    std::string(testsupport::kHudLayout) +
                                        "  node CCBFile root UIRiseOrderBtn\n"
                                        "    file ccbFile \"20130603/Files/Main/UIRiseOrderBtn.ccbi\"\n");
        std::vector<std::string> frames;
        // Each entry has two pictures, for entry 3 UI_n_SXL_SC03.png and UI_n_SXL_SC03_B.png;
        // which one is shown depends on the step's state.
        for (int entry = 1; entry <= 5; ++entry) {
            frames.push_back(frameName("UI_n_SXL_SC%02d.png", entry));
            frames.push_back(frameName("UI_n_SXL_SC%02d_B.png", entry));
        }
        for (int chapter = 1; chapter <= 11; ++chapter)
            frames.push_back(frameName("UI_n_SXL_Title%02d.png", chapter));
        ASSERT_TRUE(
            testsupport::writeSheet(temp.file(std::string("package/") + UIRiseOrderLogic::kSheet), frames));
        std::string bones;
        for (int id : {UIRiseOrderLogic::kClaimableAnimation, UIRiseOrderLogic::kClaimedAnimation}) {
            const std::string file = "bone" + std::to_string(id) + ".ccbi";
            testsupport::writeBoneLayout(temp, "bones/" + file, std::to_string(id), 1, true);
            bones += testsupport::boneRowSql({id, file});
        }
        // The first two texts are checked in the window: a requirement of 30 reads "30 level
        // needed".
        packageDb("INSERT INTO t_language_flash (id, keyid, f_text) VALUES (2965, 'a', ' level'), "
                  "(100276, 'b', ' needed'), (100218, 'c', 'Gains'), (100219, 'd', 'Today'), (100220, 'e', "
                  "'Page 2'), "
                  "(100224, 'f', 'Page 6'), (100227, 'g', 'A'), (100229, 'h', 'C'), (3098, 'i', 'Ready');" +
                  bones);
        db().initResourceTable();
        g_pPacketFactoryManager = new PacketFactoryManager;
        ASSERT_TRUE(g_pPacketFactoryManager->Init());
        hudLayer = runGameScene();
        ASSERT_NE(hudLayer, nullptr);
    }
    void TearDown() override {
        // Cleared after the delete, so that no dangling pointer is left for the next test.
        delete g_pPacketFactoryManager;
        g_pPacketFactoryManager = nullptr;
        UiTest::TearDown();
    }

    static std::string frameName(const char* pattern, int number) {
        char name[64];
        std::snprintf(name, sizeof name, pattern, number);
        return name;
    }
    static engine::SpriteFrame* frame(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    }

    static void receive(int id, const std::string& body) {
        const std::string payload = Peer::payload(id, body);
        CCNetDataCenter::getInstance()->analyticalData(payload.data(), static_cast<int>(payload.size()));
    }
    void receiveRows(const std::vector<Row>& rows) { receive(kRiseOrderReply, replyBytes(rows)); }

    UIMainLogic& hud() const { return *hudLayer->getUIMainLogic(); }
    UIRiseOrderLogic& logic() const { return *hud().getUIRiseOrderLogic(); }
    UIRiseOrderMain& mainPage() const { return *logic().getMainPage(); }
    UIRiseOrder& page(int chapter) const { return *mainPage().getChapterPage(chapter); }
    // Compares button addresses on the current chapter's page; -1 means the selected button is
    // none of that page's entries.
    int selectedEntry() const {
        for (int entry = 0; entry < UIRiseOrder::kEntries; ++entry)
            if (page(logic().getChapter()).getButton(entry) == logic().getSelectedButton())
                return entry;
        return -1;
    }

    UIMain_0316* hudLayer = nullptr;
};

} // namespace riseorder_test
