// The gift codes: event 429 opens the code window, the code goes as typed
// and the window goes; the granted goods fill one or seven cells.
#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "common/Event/EventInterface.h"
#include "manager/ui/uimain/Activity/UIActivityCDKey.h"
#include "manager/ui/uimain/Activity/UIActivityCDKeyReward.h"

using namespace activity_test;

namespace {

// kOpen is an event id. The other two are message ids: kGoods comes in and kCode goes out.
constexpr int kOpen = 429;
constexpr int kCode = 53103;
constexpr int kGoods = 53102;

class GiftCodeTest : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        // Each layout is written under both folders, so the windows find theirs whichever of the
        // two is read.
        for (const char* folder : {"Files", "Files_mini"})
            for (const char* layout : {"Activity/UIActivityCDKey", "Activity/UIActivityCDKeyReward"})
                testsupport::writeStandinLayout(temp, layout, folder);
    }
    UIActivityCDKey* codeWindow() const {
        return dynamic_cast<UIActivityCDKey*>(hud()->getHostedWindow("UIActivityCDKey"));
    }
    UIActivityCDKeyReward* rewardWindow() const {
        return dynamic_cast<UIActivityCDKeyReward*>(hud()->getHostedWindow("UIActivityCDKeyReward"));
    }
    // Goods alternate between 7101 and 7102 and carry a rising 16-bit number. A count of 3 gives
    // 7101 with 1, 7102 with 2 and 7101 with 3.
    static void goods(int count) {
        WireBytes body;
        body.u8(count);
        for (int i = 0; i < count; ++i)
            body.i32(i % 2 ? 7102 : 7101).i16(i + 1);
        receive(kGoods, body);
    }
    // Lists the cells whose frame and name are both visible. Cell 8 is the single layer's, 1 to 7
    // belong to the other layer. The reward window must be open, as it is used unchecked.
    std::vector<int> shownCells() const {
        std::vector<int> shown;
        for (int k = 1; k <= 8; ++k)
            if (rewardWindow()->getCell(k)->isVisible() && rewardWindow()->getName(k)->isVisible())
                shown.push_back(k);
        return shown;
    }
};

} // namespace

TEST_F(GiftCodeTest, TheCodeIsSentAsTypedAndHeldTo64Characters) {
    connect();
    Events::EventInterface::ExecuteCallbackEvent(kOpen);
    ASSERT_NE(codeWindow(), nullptr);
    EXPECT_TRUE(codeWindow()->isVisible());
    CustomEditBox& box = *codeWindow()->getEditBox();
    EXPECT_EQ(box.getPlaceHolder(), "");
    ASSERT_TRUE(box.attachWithIME());
    // A space and 63 letters make exactly 64 characters, and the final z is the 65th. The limit
    // drops the z, and the leading space must survive, so nothing is trimmed.
    const std::string typed = " " + std::string(63, 'k') + "z";
    // The length passed is one more than the code's, to take in the newline, which must not end up
    // in the text.
    box.insertText((typed + "\n").c_str(), static_cast<int>(typed.size() + 1));
    EXPECT_EQ(box.getText(), typed.substr(0, 64));
    press(codeWindow()->getRedeemBtn());
    EXPECT_EQ(codeWindow(), nullptr) << "a sent code lets the window go";

    // A fresh window starts empty; an empty box is sent too, closing sends nothing.
    Events::EventInterface::ExecuteCallbackEvent(kOpen);
    ASSERT_NE(codeWindow(), nullptr);
    EXPECT_EQ(codeWindow()->getEditBox()->getText(), "");
    press(codeWindow()->getRedeemBtn());
    Events::EventInterface::ExecuteCallbackEvent(kOpen);
    press(codeWindow()->getCloseBtn());
    EXPECT_EQ(codeWindow(), nullptr);
    // Three windows were opened but only two messages are expected: the 64 characters and the
    // empty code. The third window was closed without sending.
    EXPECT_EQ(sent(kCode),
              (std::vector<std::string>{WireBytes().text(typed.substr(0, 64)), WireBytes().text("")}));
}

TEST_F(GiftCodeTest, TheGrantedGoodsUseTheSingleLayerOrTheFirstSevenCells) {
    struct Case {
        int count;
        bool manyLayer;
        std::vector<int> cells;
    };
    // Nothing closes the window between the cases, so going from eight goods to two also shows
    // that cells 3 to 7 are hidden again. The eighth good has no cell, and zero goods take the
    // single layer with nothing in it.
    for (const Case& c : {Case{1, false, {8}}, Case{8, true, {1, 2, 3, 4, 5, 6, 7}}, Case{2, true, {1, 2}},
                          Case{0, false, {}}}) {
        SCOPED_TRACE(c.count);
        goods(c.count);
        ASSERT_NE(rewardWindow(), nullptr);
        EXPECT_TRUE(rewardWindow()->isVisible());
        EXPECT_EQ(rewardWindow()->getLayer(1)->isVisible(), c.manyLayer);
        EXPECT_EQ(rewardWindow()->getLayer(2)->isVisible(), !c.manyLayer);
        EXPECT_EQ(shownCells(), c.cells);
        // The empty case must skip this, since front() on an empty vector is undefined.
        if (!c.cells.empty()) {
            EXPECT_EQ(rewardWindow()->getName(c.cells.front())->getString(), "Pelt");
        }
    }
    // The last case left the single layer up, which has its own close button. Three goods then
    // bring up the other layer to try the second one.
    press(rewardWindow()->getSingleCloseBtn());
    EXPECT_EQ(rewardWindow(), nullptr);
    goods(3);
    press(rewardWindow()->getCloseBtn());
    EXPECT_EQ(rewardWindow(), nullptr);
}
