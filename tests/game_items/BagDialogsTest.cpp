// The bag's destroy and split dialogs, opened by their events through the
// lazy window loader, and the decomposition window's counts and requests.
#include <string>
#include <vector>

#include "BagDialogLayouts.h"
#include "BagFixture.h"
#include "common/UIWindow/UIWindowManager.h"
#include "manager/ui/uimain/package/UIPackageDestroy.h"
#include "manager/ui/uimain/package/UIPackageSplit.h"
#include "manager/ui/uimain/package/UIResolve.h"

using namespace items_test;

namespace {

constexpr int kRing = 6003;
// The ids under which the window manager is asked for the two dialogs.
constexpr int kDestroyWindow = 40;
constexpr int kSplitWindow = 41;
constexpr auto kUp = engine::kControlEventTouchUpInside;

class BagDialogsTest : public BagTest {
protected:
    // The order matters: the base creates the HUD used below, and the layouts are on disk before
    // the loader's events are set up.
    void SetUp() override {
        BagTest::SetUp();
        writeBagDialogLayouts(temp);
        // The game's own start: the lazy loader's events, then the logics in their slots.
        hud->initInterfaceState();
    }
    // BagTest::SetUp appends this text after its own finished INSERT, so it may hold several
    // statements. The UPDATE has no WHERE clause and so also fills the translated name of the base
    // fixture's goods.
    std::string moreRows() const override {
        return "INSERT INTO t_goodmodel (f_id, f_name, f_kind, f_position, f_ico) VALUES (6003, 'Ring', 2, "
               "15, "
               "15);"
               "UPDATE t_goodmodel SET f_name_i18n = f_name;";
    }

    // Places the ints in nParam1 from index 0 in the order given. The list must not be longer than
    // that array.
    static void raiseWith(int event, std::initializer_list<int> ints) {
        Events::EVENTPARAM param;
        int i = 0;
        for (int value : ints)
            param.nParam1[i++] = value;
        Events::EventInterface::ExecuteCallbackEvent(event, &param);
    }
    // Gives null both when no window is found under the id and when it is of another class, so the
    // tests can compare with null to see that a dialog is gone.
    template <class W> static W* window(int id) {
        return dynamic_cast<W*>(UIWindowManager::getInstance()->getUI(id));
    }
    // The ints are the goods id, the size of the stack and the cell. Cell 130 comes back in the
    // request that the confirm button sends.
    UIPackageSplit* openSplit(int count) {
        raiseWith(Events::CE_UI_PACKAGESPLIT_OPEN, {kPotion, count, 130});
        return window<UIPackageSplit>(kSplitWindow);
    }
    static std::string shown(UIPackageSplit* split) { return split->getInputbox()->getText(); }
};

} // namespace

TEST_F(BagDialogsTest, DestroyConfirmSendsTheCellWithZeroAndEveryClosingEndsTheDialog) {
    WalkServer server;
    raiseWith(Events::CE_UI_PACKAGEDESTROY_OPEN, {kPotion, 7, 130});
    // The reference keeps the dialog alive after it is closed, so its parent and logic can still
    // be read.
    engine::RefPtr<UIPackageDestroy> first(window<UIPackageDestroy>(kDestroyWindow));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->getName()->getString(), "Potion");
    EXPECT_EQ(first->getNumLabel()->getString(), "7");

    first->onClickButtonCallBack_PackageDestroyConfirmBtn(nullptr, kUp);
    // The body holds cell 130 and a zero. The count of 7 that the dialog shows is not part of it.
    EXPECT_EQ(server.bodies(11181), std::vector<std::string>{int16(130) + int32(0)});
    EXPECT_EQ(window<UIPackageDestroy>(kDestroyWindow), nullptr);
    EXPECT_EQ(first->getParent(), nullptr) << "the dialog is closed, not hidden";

    // Cancel, and the closing event, close the same way; each opening makes a fresh dialog.
    raiseWith(Events::CE_UI_PACKAGEDESTROY_OPEN, {kPotion, 2, 131});
    engine::RefPtr<UIPackageDestroy> second(window<UIPackageDestroy>(kDestroyWindow));
    ASSERT_NE(second, nullptr);
    // Comparing addresses proves a fresh dialog because first is still held, so its memory cannot
    // have been used again.
    EXPECT_NE(second.get(), first.get());
    second->onClickButtonCallBack_PackageDestroyCloseBtn(nullptr, kUp);
    EXPECT_EQ(second->getParent(), nullptr);
    raiseWith(Events::CE_UI_PACKAGEDESTROY_OPEN, {kPotion, 2, 131});
    engine::RefPtr<UIPackageDestroy> third(window<UIPackageDestroy>(kDestroyWindow));
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third.get(), second.get());
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGEDESTROY_CLOSE);
    EXPECT_EQ(third->getParent(), nullptr);
    EXPECT_EQ(third->getLogic(), nullptr);
    // The server has collected requests since the start of the test, so one body after three
    // dialogs means that neither cancelling nor the closing event sent one.
    EXPECT_EQ(server.bodies(11181).size(), 1u) << "only the confirm destroys";
}

TEST_F(BagDialogsTest, TheSplitNumberStaysBetweenOneAndOneBelowTheStack) {
    UIPackageSplit* split = openSplit(10);
    ASSERT_NE(split, nullptr);
    EXPECT_TRUE(split->isVisible());
    EXPECT_EQ(shown(split), "9") << "it proposes all but one";
    split->onClickButtonCallBack_PackageSplitMinusBtn(nullptr, kUp);
    EXPECT_EQ(shown(split), "8");
    struct Typed {
        const char* text;
        const char* shows;
    };
    // With a stack of 10 the range is 1 to 9. Leading digits are used, so 6x gives 6, and text
    // without a number gives 1. Numbers too large for an int must end at the limit on their own
    // side: 2147483648 is one above the largest int and would turn negative if it wrapped, showing
    // 1 instead of 9.
    const Typed cases[] = {
        {"50", "9"}, {"0", "1"}, {"-3", "1"},          {"4", "4"},          {"abc", "1"},
        {"6x", "6"}, {"", "1"},  {"99999999999", "9"}, {"2147483648", "9"}, {"-99999999999", "1"},
    };
    for (const Typed& typed : cases) {
        SCOPED_TRACE(typed.text);
        split->getInputbox()->setText(typed.text);
        // The end of editing is called by hand, as no real keyboard is involved. This is the step
        // after which the corrected number is expected.
        split->editBoxReturn(split->getInputbox());
        EXPECT_EQ(shown(split), typed.shows);
    }
    // The last case left 1 in the box, so the top value is set again before plus is tried.
    split->getInputbox()->setText("9");
    split->editBoxReturn(split->getInputbox());
    split->onClickButtonCallBack_PackageSplitPlusBtn(nullptr, kUp);
    EXPECT_EQ(shown(split), "9") << "plus at the top stays";
}

TEST_F(BagDialogsTest, ConfirmSendsTheSplitAndAStackOfOneSendsNothing) {
    WalkServer server;
    UIPackageSplit* split = openSplit(1);
    ASSERT_NE(split, nullptr);
    // One below a stack of one is 0, so there is no number to split off. Both buttons must leave
    // the 0 alone.
    EXPECT_EQ(shown(split), "0");
    split->onClickButtonCallBack_PackageSplitPlusBtn(nullptr, kUp);
    EXPECT_EQ(shown(split), "0");
    split->onClickButtonCallBack_PackageSplitMinusBtn(nullptr, kUp);
    EXPECT_EQ(shown(split), "0");
    split->onClickButtonCallBack_PackageSplitConfirmBtn(nullptr, kUp);
    EXPECT_EQ(window<UIPackageSplit>(kSplitWindow), nullptr) << "closed all the same";
    EXPECT_TRUE(server.bodies(11183).empty());

    // The earlier confirm closed the dialog, so the pointer has to be fetched again. Starting from
    // 9, two presses of minus give the 7 expected in the body.
    split = openSplit(10);
    ASSERT_NE(split, nullptr);
    split->onClickButtonCallBack_PackageSplitMinusBtn(nullptr, kUp);
    split->onClickButtonCallBack_PackageSplitMinusBtn(nullptr, kUp);
    split->onClickButtonCallBack_PackageSplitConfirmBtn(nullptr, kUp);
    EXPECT_EQ(server.bodies(11183), std::vector<std::string>{int16(130) + int32(7)});
    EXPECT_EQ(window<UIPackageSplit>(kSplitWindow), nullptr);
}

TEST_F(BagDialogsTest, TheSplitConfirmTakesTheReducedInterfaceScale) {
    // Low definition reads the reduced layout folder.
    testsupport::writeLayoutSource(temp, "package/20130603/Files_mini/Package/UIPackageSplit.ccbi",
                                   splitSource());
    // The fixture's SetUp turns high definition on, so it is turned off here, before the dialog is
    // opened and its layout is read.
    CustomAssetManager::sharedAssetManager()->m_bIsHD = false;
    UIPackageSplit* split = openSplit(3);
    ASSERT_NE(split, nullptr);
    // Only the width is reduced; the height keeps its full scale.
    EXPECT_FLOAT_EQ(split->getConfirmBtn()->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(split->getConfirmBtn()->getScaleY(), 1.0f);
}

TEST_F(BagDialogsTest, DecompositionCountsBagEquipmentByQualityAndRedrawsOnAResult) {
    WalkServer server;
    struct Piece {
        int cell, goods, quality;
    };
    // Qualities 2, 3 and 4 go to labels 1, 2 and 3. Two swords and the hoof make 3, and the ring
    // makes 1. The potion has quality 4 but is no equipment, and the swords of quality 5 and 1 lie
    // outside the range, so the last label shows 0.
    for (const Piece& piece :
         {Piece{100, kSword, 2}, Piece{101, kSword, 2}, Piece{102, kHoof, 2}, Piece{103, kRing, 3},
          Piece{104, kPotion, 4}, Piece{105, kSword, 5}, Piece{106, kSword, 1}})
        put(GOODS_TYPE_PACKAGE, piece.cell, piece.goods)->setQuality(static_cast<int8_t>(piece.quality));
    // The qualified name calls the base version directly, because BagHud overrides this method
    // with one that just counts calls.
    hud->UIMainLogic::showUIResolve();
    auto* window = dynamic_cast<UIResolve*>(hud->getHostedWindow("UIResolve"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    auto counts = [&] {
        return window->getLabel(1)->getString() + " " + window->getLabel(2)->getString() + " " +
               window->getLabel(3)->getString();
    };
    EXPECT_EQ(counts(), "3 1 0");

    window->onClickButtonCallBack_UIResolveBtn2(nullptr, kUp);
    // Button n asks for quality n + 1, so button 2 sends 3.
    EXPECT_EQ(server.bodies(50145), std::vector<std::string>{int8(3)});
    EXPECT_TRUE(window->isVisible()) << "the window stays open";
    // The ring is taken out of the data before any result arrives. The labels keep the old count
    // until a redraw, which makes it visible which of the following answers causes one.
    goods().removeGoodsForIndex(GOODS_TYPE_PACKAGE, 103);
    receive(50146, int8(0));
    EXPECT_EQ(counts(), "3 1 0") << "result 0 changes nothing";
    receive(50146, int8(1) + int8(1));
    receive(50146, "");
    EXPECT_EQ(counts(), "3 1 0") << "a body of another size is refused";
    receive(50146, int8(1));
    EXPECT_EQ(counts(), "3 0 0");

    window->onClickButtonCallBack_UIResolveBtn1(nullptr, kUp);
    window->onClickButtonCallBack_UIResolveBtn3(nullptr, kUp);
    // The bodies are listed in the order sent. Button 3 sends its request although its label shows
    // 0.
    EXPECT_EQ(server.bodies(50145), (std::vector<std::string>{int8(3), int8(2), int8(4)}));
    window->onClickButtonCallBack_UIResolveCloseBtn(nullptr, kUp);
    EXPECT_FALSE(window->isVisible());
}
