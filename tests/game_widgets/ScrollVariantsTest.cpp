// The scroll view variants: the constant-speed pager with its page reports
// and jumps, the item-grid pager with valid pages and thresholds, and the
// forgetful exit; the menu scroll view and the roll view.
#include <cmath>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "common/custom/ui/CCRollView.h"
#include "common/custom/ui/CustomMenu.h"
#include "common/custom/ui/CustomMenuView.h"
#include "common/custom/ui/CustomScrollView2.h"
#include "common/custom/ui/CustomScrollView3.h"
#include "engine/script/LuaEngine.h"
#include "engine/ui/MenuItem.h"

extern "C" {
#include <lua.h>
}

using engine::Point;
using engine::ScrollViewDirection;
using engine::Size;
using testsupport::touchBegan;
using testsupport::touchCancelled;
using testsupport::touchEnded;
using testsupport::touchMoved;

namespace {

using Strings = std::vector<std::string>;

class PageProbe : public engine::Ref {
public:
    void onPage(float page) { pages.push_back(page); }
    std::vector<float> pages;
};

class ScrollVariantsTest : public WidgetTest {
protected:
    // A 100 x 100 view at (100, 100) over 500 points along the direction.
    template <class View> View* addView(ScrollViewDirection direction) {
        View* view = View::create();
        view->setViewSize(Size(100, 100));
        view->setDirection(direction);
        view->setContentSize(direction == ScrollViewDirection::Vertical ? Size(100, 500) : Size(500, 100));
        view->setPosition(Point(100, 100));
        scene->addChild(view);
        frame();
        return view;
    }
    CustomScrollView3* addPager(ScrollViewDirection direction = ScrollViewDirection::Horizontal) {
        CustomScrollView3* view = addView<CustomScrollView3>(direction);
        view->setPageChangedCallBack(probe.get(), CustomScrollView3::pageCallback(&PageProbe::onPage));
        return view;
    }
    void dragBy(Point by) {
        const Point start(150, 150);
        touchBegan(1, start);
        for (int i = 1; i <= 4; ++i)
            touchMoved(1, start + by * (i / 4.0f));
        touchEnded(1, start + by);
    }
    void tap() {
        touchBegan(1, Point(150, 150));
        touchEnded(1, Point(150, 150));
    }
    static float along(engine::ScrollView* view) {
        const Point o = view->getContentOffset();
        return view->getDirection() == ScrollViewDirection::Vertical ? o.y : o.x;
    }

    engine::RefPtr<PageProbe> probe{[] {
        auto* p = new PageProbe();
        p->autorelease();
        return p;
    }()};
};

TEST_F(ScrollVariantsTest, PagerSettlesAtItsSpeedAndReportsThePage) {
    struct Case {
        ScrollViewDirection direction;
        float releasedAt;
        float rests;
        int page;
    };
    for (const Case& c : {Case{ScrollViewDirection::Horizontal, -160, -200, 3},
                          Case{ScrollViewDirection::Horizontal, -140, -100, 2},
                          Case{ScrollViewDirection::Horizontal, -470, -400, 5},
                          Case{ScrollViewDirection::Vertical, -160, -200, 3}}) {
        SCOPED_TRACE(std::to_string(c.releasedAt));
        probe->pages.clear();
        CustomScrollView3* view = addPager(c.direction);
        view->setContentOffset(c.direction == ScrollViewDirection::Vertical ? Point(0, c.releasedAt)
                                                                            : Point(c.releasedAt, 0));
        tap();
        EXPECT_EQ(probe->pages, std::vector<float>{static_cast<float>(c.page)});
        EXPECT_EQ(view->getCurrentPage(), c.page);
        if (c.releasedAt != -470) { // 40 points at 800 a second
            frame(0.03f);
            EXPECT_NE(along(view), c.rests);
            frame(0.021f);
        } else {
            seconds(0.1f);
        }
        EXPECT_FLOAT_EQ(along(view), c.rests);
        view->removeFromParent();
    }
}

TEST_F(ScrollVariantsTest, PagerWithoutMoveStillSettlesAndRestingReportsNothing) {
    CustomScrollView3* view = addPager();
    view->setMoveState(false);
    view->setContentOffset(Point(-160, 0));
    dragBy(Point(-30, 0));
    EXPECT_EQ(probe->pages, std::vector<float>{3});
    seconds(0.1f);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -200);
    probe->pages.clear();
    tap();
    seconds(0.1f);
    EXPECT_TRUE(probe->pages.empty());
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -200);
}

TEST_F(ScrollVariantsTest, ScrollToPageJumpsThenAnimatesAndReportsAtTheEnd) {
    CustomScrollView3* view = addPager();
    view->scrollToPage(4, true, 0.5f);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -200);
    EXPECT_TRUE(probe->pages.empty());
    seconds(0.45f);
    EXPECT_TRUE(probe->pages.empty());
    seconds(0.1f);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -300);
    EXPECT_EQ(probe->pages, std::vector<float>{4});

    view->scrollToPage(1, true, 0.5f);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 100);
    seconds(0.6f);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);
    view->scrollToPage(1, true, 0.5f);
    seconds(0.6f);
    EXPECT_EQ(probe->pages, (std::vector<float>{4, 1}));

    // Vertical views jump along y.
    CustomScrollView3* vertical = addPager(ScrollViewDirection::Vertical);
    vertical->scrollToPage(3, true, 0.2f);
    EXPECT_EQ(vertical->getContentOffset(), Point(0, -100));
}

TEST_F(ScrollVariantsTest, PagerCallsItsScriptHandlerAndRemovesItWhenGone) {
    engine::LuaEngine* lua = engine::LuaEngine::defaultEngine();
    ASSERT_EQ(lua->executeString("seen = 0 function onPage(page) seen = page end"), 0);
    lua_getglobal(lua->state(), "onPage");
    const int handler = lua->addHandler(-1);
    lua_pop(lua->state(), 1);
    ASSERT_NE(handler, 0);
    {
        engine::RefPtr<CustomScrollView3> view = addPager();
        view->setPageChangedCallBack(handler);
        view->scrollToPage(2, false, 0.1f);
        seconds(0.15f);
        lua_getglobal(lua->state(), "seen");
        EXPECT_EQ(lua_tonumber(lua->state(), -1), 2);
        lua_pop(lua->state(), 1);
        view->removeFromParent();
    }
    engine::AutoreleasePool::instance().drain();
    EXPECT_FALSE(lua->pushHandler(handler));
    lua_pop(lua->state(), 1);
}

TEST_F(ScrollVariantsTest, GridPagerKeepsToValidPagesAndThresholds) {
    CustomScrollView21* view = addView<CustomScrollView21>(ScrollViewDirection::Horizontal);
    view->m_nPageNum = 5;
    view->m_nValidPageNum = 2;
    view->setContentOffset(Point(-200, 0));
    dragBy(Point(-40, 0));
    seconds(2);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -200);

    view->m_nValidPageNum = 5;
    view->m_bIsOnePage = true;
    struct Case {
        float by;
        float rests;
    };
    for (const Case& c : {Case{-11, -200}, Case{-9, -100}}) {
        SCOPED_TRACE(std::to_string(c.by));
        view->setContentOffset(Point(-100, 0));
        dragBy(Point(c.by, 0));
        seconds(0.2f);
        EXPECT_FLOAT_EQ(view->getContentOffset().x, c.rests);
    }
}

TEST_F(ScrollVariantsTest, ViewBackOnStageTakesNewTouches) {
    CustomScrollView2* view = addView<CustomScrollView2>(ScrollViewDirection::Horizontal);
    engine::RefPtr<CustomScrollView2> keep(view);
    touchBegan(1, Point(150, 150));
    touchMoved(1, Point(140, 150));
    EXPECT_TRUE(view->isDragging());
    view->removeFromParent();
    touchEnded(1, Point(140, 150));
    scene->addChild(view);
    frame();
    EXPECT_FALSE(view->isTouchMoved());
    touchBegan(2, Point(150, 150));
    EXPECT_TRUE(view->isDragging());
    touchEnded(2, Point(150, 150));
}

class MenuViewTest : public ScrollVariantsTest {
protected:
    // A 200 x 200 view at (100, 100) whose content is a menu with one 40 x 40 item at (150, 150).
    void SetUp() override {
        ScrollVariantsTest::SetUp();
        view = CustomMenuView::create();
        view->setViewSize(Size(200, 200));
        view->setPosition(Point(100, 100));
        menu = CustomMenu::create();
        menu->setPosition(Point(0, 0));
        view->setContainer(menu);
        view->setContentSize(Size(200, 600));
        item = engine::MenuItem::create(recorder("item"), engine::menuSelector(&uitest::Recorder::onMenu));
        item->setContentSize(Size(40, 40));
        item->setPosition(Point(50, 50));
        menu->addChild(item);
        scene->addChild(view);
        frame();
    }
    CustomMenuView* view = nullptr;
    CustomMenu* menu = nullptr;
    engine::MenuItem* item = nullptr;
};

TEST_F(MenuViewTest, ADragScrollsAndATapActivates) {
    EXPECT_EQ(view->getTouchPriority(), -129);
    touchBegan(1, Point(150, 150));
    EXPECT_EQ(menu->getState(), engine::kMenuStateTracking);
    touchMoved(1, Point(150, 170));
    touchMoved(1, Point(150, 190));
    EXPECT_EQ(menu->getState(), engine::kMenuStateWaiting);
    touchEnded(1, Point(150, 190));
    EXPECT_TRUE(log.empty());
    EXPECT_NE(view->getContentOffset(), Point(0, 0));

    view->setContentOffset(Point(0, 0));
    seconds(1);
    view->setContentOffset(Point(0, 0));
    touchBegan(1, Point(150, 150));
    touchEnded(1, Point(150, 150));
    EXPECT_EQ(log, Strings{"item:activate"});

    log.clear();
    touchBegan(1, Point(150, 150));
    touchCancelled(1, Point(150, 150));
    EXPECT_EQ(menu->getState(), engine::kMenuStateWaiting);
    EXPECT_TRUE(log.empty());
}

TEST_F(ScrollVariantsTest, RollViewPlacesOnACircleAndTurns) {
    engine::Node* holder = engine::Node::create();
    holder->setContentSize(Size(200, 200));
    std::vector<engine::Node*> children;
    for (int i = 0; i < 6; ++i) {
        children.push_back(engine::Node::create());
        holder->addChild(children.back());
    }
    scene->addChild(holder);
    CCRollView* roll = CCRollView::create();
    scene->addChild(roll);
    roll->initRollView(holder, 270, 60, true);
    const std::vector<Point> expected = {Point(100, 40),  Point(151.96f, 70), Point(151.96f, 130),
                                         Point(100, 160), Point(48.04f, 130), Point(48.04f, 70)};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(children[i]->getPosition().x, expected[i].x, 0.01) << i;
        EXPECT_NEAR(children[i]->getPosition().y, expected[i].y, 0.01) << i;
    }
    roll->rollViewEvent(children[2]);
    seconds(0.5f);
    EXPECT_GT(holder->getRotation(), 0);
    EXPECT_LT(holder->getRotation(), 120);
    seconds(0.6f);
    EXPECT_FLOAT_EQ(holder->getRotation(), 120);
    for (engine::Node* child : children)
        EXPECT_FLOAT_EQ(child->getRotation(), -120);
    roll->rollViewEvent(children[0]);
    seconds(1.1f);
    EXPECT_FLOAT_EQ(holder->getRotation(), 0);
    EXPECT_FLOAT_EQ(children[5]->getRotation(), 0);

    // Relative to the node's height.
    roll->setRed(0.3f, false);
    EXPECT_NEAR(children[0]->getPosition().y, 40, 0.01);
}

} // namespace
