// Meditation: the status panel, the partner chooser and the sit messages.
#include <cstdint>
#include <string>
#include <vector>

#include "Packets/sit/GCSit.h"
#include "Packets/sit/GCSitProfit.h"
#include "RevivalFixture.h"
#include "common/Packet/PacketFactoryManager.h"
#include "common/utils/Utils.h"
#include "data/other/OtherSitData.h"
#include "engine/base/Time.h"
#include "engine/scene/Director.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/sit/UIRealmSearchPlayer.h"
#include "manager/ui/uimain/sit/UIRealmTips01.h"
#include "manager/ui/uimain/sit/UISitLogic.h"
#include "net/socket/CCNetDataCenter.h"
#include "support/GameServerPeer.h"

namespace {

using testsupport::GameServerPeer;

// The fixed present, in seconds, that the replaced time source returns, so the elapsed times on
// the panel can be compared as exact text.
constexpr int64_t kNow = 1700000000;

// Writes two bytes, high byte first. 11 becomes 00 0B and -1 becomes FF FF, so negative levels can
// be sent as well.
std::string int16(int value) {
    return std::string{static_cast<char>((value >> 8) & 0xFF), static_cast<char>(value & 0xFF)};
}

// One entry of a partner list as the tests describe it. The level is sent as two bytes and the
// look as one, so larger values would be cut.
struct Partner {
    int32_t id;
    std::string name;
    int level;
    int look;
};

// A GCSitList body: the unused byte, the count, then the records.
std::string sitList(const std::vector<Partner>& partners) {
    std::string body(1, '\x03');
    // The count is a single byte at index 1, which a later test overwrites to make the list lie
    // about its length.
    body += static_cast<char>(partners.size());
    // Each record is the id (4 bytes), the name with its length, the level (2), the two fixed
    // numbers 11 and 12 (2 each) and the look (1). The fixed numbers are found again in
    // m_nSitValue1 and m_nSitValue2.
    for (const Partner& p : partners)
        body += GameServerPeer::int32(p.id) + GameServerPeer::text(p.name) + int16(p.level) + int16(11) +
                int16(12) + static_cast<char>(p.look);
    return body;
}

} // namespace

// Opens the sit panel for each test and keeps pointers to the panel, its logic and the partner
// chooser. Messages are handed in as payloads through receive, buttons are pressed by calling
// their callbacks, and time passes through the fixture's frames.
class MeditationTest : public RevivalFixture {
protected:
    void SetUp() override {
        RevivalFixture::SetUp();
        // Incoming messages need the packet factory, so it is made here before any test calls
        // receive, and TearDown deletes it again.
        g_pPacketFactoryManager = new PacketFactoryManager;
        ASSERT_TRUE(g_pPacketFactoryManager->Init());
        engine::setTimeSource([] { return engine::TimeOfDay{kNow, 0}; });
        // The handler keeps state outside the test object. It is reset here and in TearDown so
        // that a request confirmed in one test does not count in another.
        Packets::GCSitHandler_50588::reset();
        // The order matters: the panel exists only once the HUD has opened it, and the logic and
        // the chooser are reached through the panel.
        hud->openUISit();
        panel = dynamic_cast<UIRealmTips01*>(hud->getUISit());
        ASSERT_NE(panel, nullptr);
        logic = panel->getLogic();
        ASSERT_NE(logic, nullptr);
        chooser = logic->getChooser();
        ASSERT_NE(chooser, nullptr);
    }
    void TearDown() override {
        // Takes the fixed clock away, so later tests do not run with this one.
        engine::setTimeSource({});
        Packets::GCSitHandler_50588::reset();
        delete g_pPacketFactoryManager;
        g_pPacketFactoryManager = nullptr;
        RevivalFixture::TearDown();
    }
    // Feeds one message to the data center as if it had come from the network, without a socket.
    // The payload is the message id followed by the body.
    static void receive(int id, const std::string& body) {
        const std::string payload = GameServerPeer::payload(id, body);
        CCNetDataCenter::getInstance()->analyticalData(payload.data(), static_cast<int>(payload.size()));
    }
    // One flag for each row slot of the chooser, which lets a test compare a whole page at once.
    std::vector<bool> rowsShown() const {
        std::vector<bool> out;
        for (int row = 0; row < UIRealmSearchPlayer::kRows; ++row)
            out.push_back(chooser->getRow(row)->isVisible());
        return out;
    }

    UIRealmTips01* panel = nullptr;
    UISitLogic* logic = nullptr;
    UIRealmSearchPlayer* chooser = nullptr;
};

TEST_F(MeditationTest, ThePanelShowsTheGroupOfItsKindAndRefreshesGainsTimeAndPartnerEachSecond) {
    struct Case {
        int kind;
        bool alone;
        bool paired;
    };
    // Kind 1 shows the group for sitting alone and kind 2 the one for a pair. For 0 and 3 the
    // panel itself still appears, with neither group.
    for (const Case& c :
         {Case{1, true, false}, Case{2, false, true}, Case{0, false, false}, Case{3, false, false}}) {
        SCOPED_TRACE(c.kind);
        ownRecord()->m_nSitMode = c.kind;
        // Event 366 shows the panel and refreshes it from the player's own record, so the record
        // must be changed before the event is sent.
        Events::EventInterface::ExecuteCallbackEvent(366);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->getAloneGroup()->isVisible(), c.alone);
        EXPECT_EQ(panel->getPairedGroup()->isVisible(), c.paired);
    }

    NetPlayerData* own = ownRecord();
    own->m_nSitProfit1 = 0;
    own->m_nSitProfit2 = 0;
    // 90061 seconds are 25 hours, 1 minute and 1 second. The hours run past 24 instead of turning
    // into days.
    own->m_nSitStartTime = static_cast<int32_t>(kNow - 90061);
    own->m_strSitPartnerName = "Ada";
    Events::EventInterface::ExecuteCallbackEvent(366);
    EXPECT_EQ(panel->getNumber(3)->getString(), "25:01:01");
    EXPECT_EQ(panel->getNumber(6)->getString(), "25:01:01");
    EXPECT_EQ(panel->getPartnerLabel()->getString(), "With Ada");

    // The gains come without a refresh and show at the next one.
    receive(50506, std::string(8, '\0'));
    EXPECT_EQ(own->m_nSitProfit1, 0);
    EXPECT_EQ(own->m_nSitProfit2, 0);
    // The message carries amounts to add, not totals: twice 10 and 3 make 20 and 6.
    for (int i = 0; i < 2; ++i)
        receive(50506, GameServerPeer::int32(10) + GameServerPeer::int32(3));
    EXPECT_EQ(own->m_nSitProfit1, 20);
    EXPECT_EQ(own->m_nSitProfit2, 6);
    // Totals stop at the int range instead of wrapping.
    own->m_nSitProfit1 = 2147483600;
    // The second total starts near the lower end, so the next message pushes one total over each
    // limit: 2147483600 + 100 and -2147483600 - 100.
    own->m_nSitProfit2 = -2147483600;
    receive(50506, GameServerPeer::int32(100) + GameServerPeer::int32(-100));
    EXPECT_EQ(own->m_nSitProfit1, 2147483647);
    // The lowest int is written as a subtraction because 2147483648 by itself does not fit an int.
    EXPECT_EQ(own->m_nSitProfit2, -2147483647 - 1);
    own->m_nSitProfit1 = 20;
    own->m_nSitProfit2 = 6;
    // The record has changed several times by now, but the label still shows the 0 from the last
    // refresh.
    EXPECT_EQ(panel->getNumber(1)->getString(), "0");
    // A start 30 seconds ahead of the clock would give a negative duration; the panel must show
    // zero instead.
    own->m_nSitStartTime = static_cast<int32_t>(kNow + 30); // a clock behind the start
    // The two steps add up to just over one second and no event is sent, so the new texts must
    // come from the panel's own timed refresh.
    frames.step(1.0f);
    frames.step(0.01f);
    for (int number : {1, 4})
        EXPECT_EQ(panel->getNumber(number)->getString(), "20");
    for (int number : {2, 5})
        EXPECT_EQ(panel->getNumber(number)->getString(), "6");
    EXPECT_EQ(panel->getNumber(3)->getString(), "00:00:00");

    // Event 367 hides the panel. Two more seconds then pass with a changed gain, and the label
    // must keep 20, which shows that the timed refresh has stopped too.
    Events::EventInterface::ExecuteCallbackEvent(367);
    EXPECT_FALSE(panel->isVisible());
    own->m_nSitProfit1 = 99;
    frames.step(2.0f);
    EXPECT_EQ(panel->getNumber(1)->getString(), "20") << "the refresh ended with the panel";
}

TEST_F(MeditationTest, ThePartnerListOpensTheChooserOnItsFirstPageAndTheArrowsPage) {
    // An empty list still opens the chooser, but with no rows, and with view and invite disabled
    // because there is nobody to select.
    receive(50508, sitList({}));
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(rowsShown(), std::vector<bool>(6, false));
    EXPECT_FALSE(chooser->getViewButton()->isEnabled());
    EXPECT_FALSE(chooser->getInviteButton()->isEnabled());
    EXPECT_FALSE(chooser->getTip()->isVisible());

    // Seven entries are one more than the six rows, the smallest list that needs a second page.
    std::vector<Partner> seven;
    // The level -1 is sent as FF FF and must be shown as "-1", so the field is read as signed.
    seven.push_back({1, "First", -1, 25});
    for (int i = 2; i <= 7; ++i)
        seven.push_back({i, "P" + std::to_string(i), 30 + i, 0});
    // Cleared so that the front element checked below was put there by this list.
    Utils::m_vectUIIcon.clear();
    receive(50508, sitList(seven));
    ASSERT_EQ(DataManager::getInstance()->getSitDatas()->count(), 7u);
    auto* first = dynamic_cast<OtherSitData*>(DataManager::getInstance()->getSitDatas()->objectAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_nSitValue1, 11);
    EXPECT_EQ(first->m_nSitValue2, 12);
    EXPECT_EQ(rowsShown(), std::vector<bool>(6, true));
    EXPECT_EQ(chooser->getRowName(0)->getString(), "First");
    EXPECT_EQ(chooser->getRowLevel(0)->getString(), "-1");
    EXPECT_EQ(chooser->getRowName(5)->getString(), "P6");
    ASSERT_FALSE(Utils::m_vectUIIcon.empty());
    EXPECT_EQ(Utils::m_vectUIIcon.front(), 5130);
    EXPECT_TRUE(chooser->getViewButton()->isEnabled());
    // The selected row is the one whose button is disabled. A new list selects row 0 without a
    // click.
    EXPECT_FALSE(chooser->getRowButton(0)->isEnabled()) << "row 0 selected";

    chooser->onClickButtonCallBack_UIRSPRightarrow(nullptr, kUp);
    // Pages count from 0, so page 1 starts at entry 6, which is "P7".
    EXPECT_EQ(logic->getPage(), 1);
    EXPECT_EQ(rowsShown(), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(chooser->getRowName(0)->getString(), "P7");
    // Paging stops at both ends: a second press to the right stays on page 1, and the second of
    // two presses to the left stays on page 0.
    chooser->onClickButtonCallBack_UIRSPRightarrow(nullptr, kUp);
    EXPECT_EQ(logic->getPage(), 1) << "no entries further on";
    chooser->onClickButtonCallBack_UIRSPLeftarrow(nullptr, kUp);
    chooser->onClickButtonCallBack_UIRSPLeftarrow(nullptr, kUp);
    EXPECT_EQ(logic->getPage(), 0);
    EXPECT_EQ(chooser->getRowName(0)->getString(), "First");

    chooser->onClickButtonCallBack_UIRSPCloseBtn(nullptr, kUp);
    EXPECT_FALSE(chooser->isVisible());
}

TEST_F(MeditationTest, ViewAsksForTheAbsoluteIdAndInviteSitsWithTheRawId) {
    WalkServer server;
    receive(
        50508,
        sitList(
            {{-5, "Neg", 1, 0}, {INT32_MIN, "Min", 1, 0}, {-kOther, "Far", 1, 0}, {kOther, "Near", 1, 0}}));
    // Each view or invite press acts on the row selected just before it, so the order of these
    // calls matters.
    chooser->onClickButtonCallBack_UIRSPNode01Hold(nullptr, kUp);
    chooser->onClickButtonCallBack_UIRSPBtn01(nullptr, kUp);
    // Row 1 holds INT32_MIN, whose absolute value 2147483648 does not fit in 32 bits.
    chooser->onClickButtonCallBack_UIRSPNode02Hold(nullptr, kUp);
    EXPECT_FALSE(chooser->getRowButton(1)->isEnabled());
    EXPECT_TRUE(chooser->getRowButton(0)->isEnabled());
    chooser->onClickButtonCallBack_UIRSPBtn01(nullptr, kUp); // no 32-bit absolute value: nothing
    // Viewing -5 asked for 5, and viewing INT32_MIN sent nothing, so exactly one request has
    // arrived.
    EXPECT_EQ(server.bodies(20107), std::vector<std::string>{GameServerPeer::int32(5)});

    // The raw id: -7 is nobody in view, 7 is the other player.
    chooser->onClickButtonCallBack_UIRSPNode03Hold(nullptr, kUp);
    chooser->onClickButtonCallBack_UIRSPBtn02(nullptr, kUp);
    // Invite does not take the absolute value. If it did, row 2 with -kOther would already have
    // targeted the other player.
    EXPECT_NE(game->getTargetCacheId(), kOther);
    EXPECT_FALSE(chooser->isVisible());
    // The failed invite closed the chooser as well, so event 368 comes before the next attempt.
    Events::EventInterface::ExecuteCallbackEvent(368);
    chooser->onClickButtonCallBack_UIRSPNode04Hold(nullptr, kUp);
    chooser->onClickButtonCallBack_UIRSPBtn02(nullptr, kUp);
    EXPECT_EQ(game->getTargetCacheId(), kOther);
    EXPECT_FALSE(chooser->isVisible());

    // A selection beyond a shrunk list and an invite outside the game scene do nothing.
    receive(50508, sitList({{3, "Only", 1, 0}}));
    // Row 1 was filled in the list before but is beyond the single entry now. The view press must
    // find no partner there, and the request count stays at 1.
    chooser->onClickButtonCallBack_UIRSPNode02Hold(nullptr, kUp);
    chooser->onClickButtonCallBack_UIRSPBtn01(nullptr, kUp);
    EXPECT_EQ(server.bodies(20107).size(), 1u);
    chooser->onClickButtonCallBack_UIRSPNode01Hold(nullptr, kUp);
    // Holds a reference while the scene is out of the tree. Without it, removeFromParent could
    // destroy the game scene before it is added again below.
    engine::RefPtr<GameScene> keep(game);
    game->removeFromParent();
    chooser->onClickButtonCallBack_UIRSPBtn02(nullptr, kUp);
    // An invite without a game scene leaves the chooser open, unlike the one above that merely
    // found no target.
    EXPECT_TRUE(chooser->isVisible());
    scene->addChild(game);
}

TEST_F(MeditationTest, TheEndAnswerEndsTheApplicationOnlyAfterTheConfirmedRequest) {
    WalkServer server;
    engine::Director* director = engine::Director::getInstance();
    receive(50588, std::string(1, '\x01'));
    // The director ends at a frame, not inside the handler. Without this step the check below
    // would pass even if the answer had been acted on.
    frames.step(0);
    EXPECT_FALSE(director->isEnded()) << "nobody asked";

    panel->onClickButtonCallBack_UIRTBtn01(nullptr, kUp);
    UITips2* box = UITips2::getShared();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLabel()->getString(), "Stand up?");
    // Closing the box counts as a refusal: no request goes out, and the positive answer that
    // follows is ignored like the first.
    box->onClickButtonCallBack_Tips2CloseBtn(nullptr, kUp);
    EXPECT_TRUE(server.bodies(50587).empty()) << "cancelled";
    receive(50588, std::string(1, '\x01'));
    frames.step(0);
    EXPECT_FALSE(director->isEnded());

    // The second stand-up button leads to the same shared box, so the pointer from above is used
    // again.
    panel->onClickButtonCallBack_UIRTBtn02(nullptr, kUp);
    box->onClickButtonCallBack_Tips2Btn1(nullptr, kUp);
    EXPECT_EQ(server.bodies(50587), std::vector<std::string>{""});
    // An answer of 0 does not end the application, and it does not use up the request either: the
    // 1 that follows still ends it.
    receive(50588, std::string(1, '\x00'));
    frames.step(0);
    EXPECT_FALSE(director->isEnded());
    receive(50588, std::string(1, '\x01'));
    frames.step(0);
    EXPECT_TRUE(director->isEnded()) << "the director ends at the next frame";
}

TEST_F(MeditationTest, ThePartnerSearchAsksWithOneOneAndAnEmptyText) {
    WalkServer server;
    panel->onClickButtonCallBack_UIRTBtn03(nullptr, kUp);
    // The body is a single byte 1, a two-byte 1 and an empty text, which is written as just its
    // two-byte length of zero.
    EXPECT_EQ(server.bodies(50507), std::vector<std::string>{std::string(1, '\x01') + int16(1) + int16(0)});
}

TEST_F(MeditationTest, APartnerListThatRunsPastItsBodyChangesNothing) {
    receive(50508, sitList({{4, "Kept", 1, 0}}));
    // Closes the chooser that the valid list opened, so that if a broken list opened it again, the
    // last check would notice.
    chooser->onClickButtonCallBack_UIRSPCloseBtn(nullptr, kUp);
    std::string body = sitList({{5, "Lost", 1, 0}});
    // Index 1 is the count byte, after the unused one. The reader runs out of data at the second
    // record and must discard the first with it.
    body[1] = 3; // three records said, one sent
    receive(50508, body);
    receive(50508, body.substr(0, body.size() - 1)); // the look byte cut off
    // The earlier list must survive both broken messages, so a new list may replace the stored one
    // only after it has been read completely.
    ASSERT_EQ(DataManager::getInstance()->getSitDatas()->count(), 1u);
    auto* kept = dynamic_cast<OtherSitData*>(DataManager::getInstance()->getSitDatas()->objectAtIndex(0));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->m_strName, "Kept");
    EXPECT_FALSE(chooser->isVisible()) << "no list, no chooser";
}
