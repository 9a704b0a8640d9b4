// The update gift: the cells into the client state and the pending values,
// the window's size text, rewards and buttons, the claim, and the download
// hand-off to the check scene.
#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "Packets/Handler/Activity/UpdateGiftHandlers.h"
#include "common/DownloadAssets/DownloadActivityUpdate.h"
#include "common/Event/EventInterface.h"
#include "common/utils/PlistHandler.h"
#include "data/DataManager.h"
#include "data/StaticVariable.h"
#include "data/activity/NetActivityUpdate.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "manager/scene/CheckScene.h"
#include "manager/ui/uimain/Activity/UIActivityUpdatecourteous.h"
#include "manager/ui/uimain/Activity/UIActivityUpdatecourteousLogic.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "net/socket/SocketClient.h"

using namespace activity_test;

namespace {

// The first two are messages from the server, handed in with receive(); the last is a client event
// that opens the window.
constexpr int kCells = 57072;
constexpr int kClaimResult = 57076;
constexpr int kOpenEvent = 311;

// One cell of the message. The gift id and mark travel as 16 bits, the size as 32, and each award
// as a goods id with its count in one byte.
struct Cell {
    int giftId;
    int size;
    int canDownload;
    int canClaim;
    int mark;
    std::vector<std::pair<int, int>> awards;
    std::string band;
};

// Notes what the hand-off had done when event 207 came (after the HUD's
// own listener, which starts the client state afresh).
class ClearProbe : public engine::Ref {
public:
    bool init() { return true; }
    // The values are read while the event is being delivered, because later frames of the hand-off
    // may change them. The test looks at the saved flags afterwards.
    int onEvent(Events::EventInfo&) {
        heard = true;
        windowGone = gift && !gift->getWindow();
        socketClosed = !SocketClient::getInstance()->isConnected();
        downloading = DownloadActivityUpdate::shareDownloadActivityUpdate()->getDownloader() != nullptr;
        return 1;
    }
    // Not owned, and to be set before the event comes; while it is null, windowGone stays false.
    UIActivityUpdatecourteousLogic* gift = nullptr;
    bool heard = false, windowGone = false, socketClosed = false, downloading = false;
};

class UpdateGiftTest : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        for (const char* layout : {"Activity/UIActivityUpdatecourteous", "Tips/UITips2"})
            testsupport::writeStandinLayout(temp, layout, "Files");
        // The downloader lives in a shared object, so it is dropped before and after each test.
        // Otherwise the check that a download has started could pass on one left by an earlier
        // test.
        DownloadActivityUpdate::purgeDownloadActivityUpdate();
        // The HUD's feature logics and its lazy windows.
        hud()->initInterfaceState();
    }
    void TearDown() override {
        DownloadActivityUpdate::purgeDownloadActivityUpdate();
        ActivityTest::TearDown();
    }
    static void cells(const std::vector<Cell>& list) {
        WireBytes body;
        // The cell count takes 16 bits, while the award count inside a cell takes one byte; a
        // reader has to keep to these widths.
        body.i16(static_cast<int>(list.size()));
        for (const Cell& c : list) {
            body.i16(c.giftId).i32(c.size).u8(c.canDownload).text("pack.zip").u8(c.canClaim).i16(c.mark);
            body.u8(static_cast<int>(c.awards.size()));
            for (const auto& [goods, count] : c.awards)
                body.i32(goods).u8(count);
            body.text(c.band);
        }
        receive(kCells, body);
    }
    UIActivityUpdatecourteousLogic* gift() const {
        return dynamic_cast<UIActivityUpdatecourteousLogic*>(
            hud()->getUILogic(UIActivityUpdatecourteousLogic::UILOGIC_SLOT));
    }
    // Opens the window through the event, the way the client does. The result is null when the
    // logic is not there or has no window.
    UIActivityUpdatecourteous* open() {
        Events::EventInterface::ExecuteCallbackEvent(kOpenEvent);
        return gift() ? gift()->getWindow() : nullptr;
    }
    static NetActivityUpdate* record() { return DataManager::getInstance()->getActivityUpdate(); }
};

} // namespace

TEST_F(UpdateGiftTest, SizesAndBands) {
    // Kilobytes are used strictly between 1024 and 1048576. Exactly 1024 bytes still counts in
    // megabytes, 1024 / 1048576 or about 0.001, and so reads 0.00M; one byte below a megabyte
    // rounds up to 1024.00K.
    const std::vector<std::pair<int, const char*>> sizes = {
        {1024, "0.00M"}, {1025, "1.00K"}, {1048575, "1024.00K"}, {1048576, "1.00M"}, {5242880, "5.00M"}};
    for (const auto& [bytes, text] : sizes)
        EXPECT_EQ(UIActivityUpdatecourteousLogic::sizeText(bytes), text) << bytes;
    // The number after the dash is the rank, or the whole text when there is no dash. A part that
    // is no number gives 0, and in the last band the dash is a separator, so the rank is 7 and not
    // minus 7.
    const std::vector<std::pair<const char*, int>> bands = {
        {"21-60", 60}, {"35", 35}, {"21-x", 0}, {" -7", 7}};
    for (const auto& [band, rank] : bands)
        EXPECT_EQ(Packets::levelRankOfBand(band), rank) << band;
}

TEST_F(UpdateGiftTest, CellsOverwriteTheRecordAddAwardsAndTheFirstSetsThePendingValues) {
    // Both cells write to the same record, so the last one wins: id 4 and mark 6. Awards are
    // merged by goods id instead: 7101 goes from 2 to 9 and 7102 is added, which makes two
    // entries.
    cells({{3, 2048, 1, 0, 5, {{7101, 2}}, "21-60"}, {4, 4096, 0, 1, 6, {{7102, 1}, {7101, 9}}, "61-80"}});
    NetActivityUpdate* r = record();
    EXPECT_EQ(r->m_nID, 4);
    EXPECT_EQ(r->m_nPackageSize, 4096);
    EXPECT_FALSE(r->m_bFlag1);
    EXPECT_TRUE(r->m_bFlag2);
    EXPECT_EQ(r->m_nCompleteMark, 6);
    EXPECT_EQ(r->m_strLevelRank, "61-80");
    EXPECT_EQ(r->m_dicReward->count(), 2u);
    EXPECT_EQ(r->m_dicReward->objectForKeyAs<engine::Integer>(7101)->getValue(), 9);
    // The pending values come from the first cell, 60 out of 21-60 and mark 5; the second cell
    // would have given 80 and 6.
    EXPECT_EQ(StaticVariable::s_nTempActivityUpdateLevelRank, 60);
    EXPECT_EQ(StaticVariable::s_nTempActivityUpdateCompleteMark, 5);

    cells({{4, 4096, 1, 1, 6, {{7103, 1}}, "21-60"}});
    // The awards are not cleared between messages, so 7103 joins the two already there.
    EXPECT_EQ(r->m_dicReward->count(), 3u);

    receive(57070, "");
    EXPECT_STREQ(PlistHandler::sharedConfig()->getPath("activity_update_completemark"), "0");
}

TEST_F(UpdateGiftTest, TheWindowShowsTheRecordClaimsAndDisablesTheClaimOnTheAnswer) {
    connect();
    cells({{3, 1048576, 1, 1, 5, {{7101, 2}, {7102, 1}}, "21-60"}});
    UIActivityUpdatecourteous* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->getSize()->getString(), "1.00M");
    EXPECT_EQ(window->getName(0)->getString(), "Pelt");
    EXPECT_EQ(window->getName(1)->getString(), "Fang");
    EXPECT_TRUE(window->getClaimBtn()->isEnabled());
    EXPECT_TRUE(window->getDownloadBtn()->isEnabled());

    // Changes the record behind the open window, so the old text after the next opening proves
    // that the window was not filled again.
    record()->m_nPackageSize = 2048;
    EXPECT_EQ(open(), window);
    EXPECT_EQ(window->getSize()->getString(), "1.00M") << "a second opening does not refresh";

    press(window->getClaimBtn());
    // The claim sends the gift id and then the mark, each in 16 bits: 3 and 5 from the cell above.
    EXPECT_EQ(sent(57075), std::vector<std::string>{WireBytes().i16(3).i16(5)});
    // Answer 0 leaves the button as it was; answer 1 disables it and also clears the record's
    // claim flag.
    receive(kClaimResult, WireBytes().u8(0));
    EXPECT_TRUE(window->getClaimBtn()->isEnabled());
    receive(kClaimResult, WireBytes().u8(1));
    EXPECT_FALSE(window->getClaimBtn()->isEnabled());
    EXPECT_FALSE(record()->m_bFlag2);
}

TEST_F(UpdateGiftTest, ConfirmingTheDownloadLeavesTheGameForTheCheckScene) {
    // The check scene is built from this layout during the hand-off, so the file must exist before
    // the download is confirmed.
    testsupport::writeLayoutSource(temp, std::string("package/") + CheckScene::kLayout,
                                   "node CheckScene\n  size contentSize 1280 720\n");
    connect();
    cells({{3, 2048, 1, 0, 5, {}, "21-60"}});
    UIActivityUpdatecourteous* window = open();
    ASSERT_NE(window, nullptr);
    engine::RefPtr<ClearProbe> probe(engine::createRef<ClearProbe>());
    probe->gift = gift();
    // Registered after the HUD set up its own listeners, so the probe hears event 207 once they
    // have done their part.
    Events::EventInterface::PushCallbackEvent(207, probe.get(),
                                              static_cast<Events::EVENT_EXE>(&ClearProbe::onEvent));

    // The press only opens the confirm box; the hand-off begins with the box's first button.
    press(window->getDownloadBtn());
    UITips2* box = UITips2::getShared();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    box->onClickButtonCallBack_Tips2Btn1(nullptr, engine::kControlEventTouchUpInside);
    // 0.4 s falls short of the half second and 0.4 + 0.11 = 0.51 s is just past it. The frame of
    // zero length after that gives the hand-off one more tick.
    frames.step(0.4f);
    EXPECT_FALSE(probe->heard) << "half a second later";
    frames.step(0.11f);
    frames.step(0);
    ASSERT_TRUE(probe->heard);
    EXPECT_TRUE(probe->windowGone);
    EXPECT_TRUE(probe->socketClosed);
    EXPECT_TRUE(probe->downloading);
    CheckScene* check = CheckScene::sharedCheckScene();
    ASSERT_NE(check, nullptr);
    // The check scene is hung into the running scene as a child; it does not replace it.
    EXPECT_EQ(check->getParent(), engine::Director::getInstance()->getRunningScene());
    EXPECT_FALSE(check->isPreload());
    EXPECT_FALSE(check->isReady());
    // Unregisters the probe before its last reference goes at the end of the test.
    Events::EventInterface::DelCallbackEventByObject(probe.get());
}
