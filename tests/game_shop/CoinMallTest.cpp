// The coin mall on its packaged layouts: its logic shows the window on the
// HUD with five offers side by side, the buttons only log, and closing drops
// the window.
#include <cstdio>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/mall/UICoinMall.h"

namespace {

// Drives UIIOSMallLogic through onVisibleChange and presses buttons by the selector names the
// layouts use. The fixture installs the packaged layouts first, because the window is built from
// them on the first show, and then creates the logic that holds the window. Tests read the result
// back through getWindow, the window's parent and the captured log.
class CoinMallTest : public shop_test::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        for (const char* path : {"Mall/UICoinMall", "Mall/UIScrollCoinMallBar"})
            shop_test::usePackagedLayout(temp, path);
        logic = engine::RefPtr<UIIOSMallLogic>::adopt(UIIOSMallLogic::createUICoinMallLogic());
    }
    void TearDown() override {
        // Dropped before the base teardown; as a member it would otherwise live on until the
        // fixture object itself is destroyed.
        logic.reset();
        ShopTest::TearDown();
    }
    static std::vector<UIScrollCoinMallBar*> rows(UICoinMall* window) {
        std::vector<UIScrollCoinMallBar*> out;
        engine::Array* children = window->getScroll()->getContainer()->getChildren();
        // A scroll container without children may give a null array, which counts as no rows. The
        // cast skips children of other types.
        for (unsigned int i = 0; children && i < children->count(); ++i)
            if (auto* row = dynamic_cast<UIScrollCoinMallBar*>(children->objectAtIndex(i)))
                out.push_back(row);
        return out;
    }
    template <class View> static void press(View& view, const std::string& selector) {
        // Resolving by name also proves that the window knows the selector. The ASSERT leaves only
        // this helper, so the calling test carries on after a failed press.
        engine::SelControlHandler handler = view.onResolveCCBCCControlSelector(&view, selector);
        ASSERT_TRUE(handler) << selector;
        (view.*handler)(nullptr, engine::kControlEventTouchUpInside);
    }
    engine::RefPtr<UIIOSMallLogic> logic;
};

} // namespace

TEST_F(CoinMallTest, ShowingPutsFiveOffersSideBySideOnTheHudAndClosingDropsTheWindow) {
    // Hiding before the first show must not build a window.
    logic->onVisibleChange(false);
    EXPECT_EQ(logic->getWindow(), nullptr) << "nothing to hide";
    logic->onVisibleChange(true);
    // This reference keeps the window alive after the logic drops it, so its parent and visibility
    // can still be read. It also keeps the address in use, which makes the comparison with the
    // next window meaningful.
    engine::RefPtr<UICoinMall> window(logic->getWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getParent(), UIMain_0316::getInstance());
    EXPECT_TRUE(window->isVisible());
    const std::vector<UIScrollCoinMallBar*> bars = rows(window.get());
    ASSERT_EQ(bars.size(), 5u);
    // Each bar must start where the previous ones end: with widths of 100 the expected places are
    // 0, 100, 200, 300 and 400. The width check stops five bars of zero width from passing while
    // stacked at 0.
    float x = 0;
    for (UIScrollCoinMallBar* bar : bars) {
        EXPECT_FLOAT_EQ(bar->getPosition().x, x);
        EXPECT_FLOAT_EQ(bar->getPosition().y, 0);
        EXPECT_GT(bar->getContentSize().width, 0);
        x += bar->getContentSize().width;
    }
    logic->onVisibleChange(true);
    EXPECT_EQ(logic->getWindow(), window.get()) << "a second show builds nothing";
    EXPECT_EQ(rows(window.get()).size(), 5u);

    engine::LogCapture log;
    press(*bars[2], "onClickCoinMallBarBuyBtn:");
    EXPECT_TRUE(log.contains("onClickButtonCallBack_onClickButtonCallBack_CoinMallBarBuyBtn"));
    EXPECT_EQ(logic->getWindow(), window.get()) << "buying only logs";
    press(*window, "onClickCoinMallCloseBtn:");
    EXPECT_TRUE(log.contains("onClickButtonCallBack_onClickButtonCallBack_CoinMallCloseBtn"));
    EXPECT_EQ(logic->getWindow(), nullptr);
    EXPECT_EQ(window->getParent(), nullptr);
    EXPECT_FALSE(window->isVisible());

    logic->onVisibleChange(true);
    ASSERT_NE(logic->getWindow(), nullptr);
    EXPECT_NE(logic->getWindow(), window.get()) << "the next showing builds a new window";
}

TEST_F(CoinMallTest, WithoutALogicTheButtonsDoNothingAndWithoutItsLayoutNothingShows) {
    // Built before the layout is deleted below, since it needs that file itself.
    engine::RefPtr<UICoinMall> bare(UICoinMall::create());
    ASSERT_NE(bare, nullptr);
    bare->setUIIOSMallLogic(nullptr);
    bare->onClickButtonCallBack_CoinMallCloseBtn(nullptr, engine::kControlEventTouchUpInside);

    // The logic has not shown anything yet in this test, so the next show has to load the layout
    // and finds it gone.
    std::remove((temp.path() + "/package/20130603/Files/Mall/UICoinMall.ccbi").c_str());
    logic->onVisibleChange(true);
    EXPECT_EQ(logic->getWindow(), nullptr);
}
