// The paged scroll view: snapping by direction and threshold, valid pages,
// stepping, gliding, the page queries, the percentage, the touch switches
// and the button pass.
#include <cmath>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"

using engine::Point;
using engine::ScrollViewDirection;
using engine::Size;
using testsupport::touchBegan;
using testsupport::touchEnded;
using testsupport::touchMoved;

namespace {

constexpr float kFrame = 1.0f / 60;

class PagedScrollTest : public WidgetTest {
protected:
    // A view of 100 x 100 at (100, 100) over `pages` pages of 100 along the direction.
    CustomScrollView* addView(ScrollViewDirection direction, int pages, engine::Node* parent = nullptr) {
        // Directions other than vertical get content that is wide rather than high. The frame at
        // the end runs before a test sends touches or reads positions.
        CustomScrollView* view = CustomScrollView::create();
        view->setViewSize(Size(100, 100));
        view->setDirection(direction);
        view->setContentSize(direction == ScrollViewDirection::Vertical ? Size(100, 100.0f * pages)
                                                                        : Size(100.0f * pages, 100));
        view->setPageNum(pages);
        view->setPosition(Point(100, 100));
        (parent ? parent : static_cast<engine::Node*>(scene))->addChild(view);
        frame();
        return view;
    }
    // A drag from the view's centre by `by`, one step per point of travel, released.
    void dragBy(Point by, bool release = true) {
        const Point start(150, 150);
        touchBegan(1, start);
        // The travel is split into four equal moves whatever its length, so a drag of -40 arrives
        // as four moves of -10. The last factor is 4 / 4 = 1, which makes the final move end
        // exactly on the release point.
        const int steps = 4;
        for (int i = 1; i <= steps; ++i)
            touchMoved(1, start + by * (static_cast<float>(i) / steps));
        if (release)
            touchEnded(1, start + by);
    }
};

TEST_F(PagedScrollTest, SnapsByTheDirectionAndHowFarThePageWent) {
    struct Case {
        ScrollViewDirection direction;
        float from;
        float to;
        float rests;
    };
    // Pages are 100 points. Horizontally, 11 points of travel turn the page and 9 do not;
    // vertically, 21 do and 19 do not. Each pair closes in on the limit from both sides, and the
    // content goes to the neighbouring page in the direction of the drag.
    const std::vector<Case> cases = {
        {ScrollViewDirection::Horizontal, -100, -111, -200},
        {ScrollViewDirection::Horizontal, -100, -109, -100},
        {ScrollViewDirection::Horizontal, -100, -89, 0},
        {ScrollViewDirection::Vertical, -300, -279, -200},
        {ScrollViewDirection::Vertical, -300, -281, -300},
        {ScrollViewDirection::Vertical, -200, -221, -300},
        {ScrollViewDirection::Vertical, -200, -219, -200},
    };
    for (const Case& c : cases) {
        const bool horizontal = c.direction == ScrollViewDirection::Horizontal;
        SCOPED_TRACE(std::string(horizontal ? "horizontal " : "vertical ") + std::to_string(c.from) + " to " +
                     std::to_string(c.to));
        CustomScrollView* view = addView(c.direction, 5);
        view->setIsOnePage(true);
        view->setContentOffset(horizontal ? Point(c.from, 0) : Point(0, c.from));
        const float by = c.to - c.from;
        dragBy(horizontal ? Point(by, 0) : Point(0, by));
        const Point released = view->getContentOffset();
        // No time has passed since the release, so the content is still where the finger left it
        // and the snap has yet to run.
        EXPECT_FLOAT_EQ(horizontal ? released.x : released.y, c.to);
        EXPECT_TRUE(view->isMoved());
        // The snap is still under way after 0.1 seconds and is over by 0.17. The moved flag
        // outlives the release and falls once the content rests.
        seconds(0.1f);
        EXPECT_EQ(view->getStoppedAnimatedScroll(), false);
        seconds(0.07f);
        const Point rest = view->getContentOffset();
        EXPECT_FLOAT_EQ(horizontal ? rest.x : rest.y, c.rests);
        EXPECT_TRUE(view->getStoppedAnimatedScroll());
        EXPECT_FALSE(view->isMoved());
        // Each case adds its view at the same place, so the old one must go before it could take
        // the next drag.
        view->removeFromParent();
    }
}

TEST_F(PagedScrollTest, ValidPagesLimitWhereTheContentRests) {
    CustomScrollView* vertical = addView(ScrollViewDirection::Vertical, 6);
    vertical->setValidPageNum(4);
    vertical->setIsOnePage(true);
    // Six pages in a view of 100 give offsets from -500, the top page, to 0. The fourth from the
    // top is at -500 + 3 * 100 = -200.
    vertical->setContentOffset(Point(0, -200)); // the fourth page from the top
    // Thirty points pass the vertical limit, so without valid pages the content would go on to
    // -100, the fifth page. It returns to -200 instead.
    dragBy(Point(0, 30));
    seconds(0.2f);
    EXPECT_FLOAT_EQ(vertical->getContentOffset().y, -200);
    vertical->removeFromParent();

    CustomScrollView* horizontal = addView(ScrollViewDirection::Horizontal, 6);
    horizontal->setValidPageNum(4);
    horizontal->setIsOnePage(true);
    horizontal->setContentOffset(Point(-400, 0));
    // Reaching -430 is far enough to turn a horizontal page, yet the content goes back to -400 and
    // does not go on to -500.
    dragBy(Point(-30, 0));
    seconds(0.2f);
    EXPECT_FLOAT_EQ(horizontal->getContentOffset().x, -400);
}

TEST_F(PagedScrollTest, RollingStepsOnePage) {
    CustomScrollView* view = addView(ScrollViewDirection::Horizontal, 5);
    // Rolling left moves the content to the left, to the next page, and the page number counts
    // from 0. The step is animated, so time has to run before the offset is read.
    view->rolling(DIR_ROLL_LEFT);
    seconds(0.2f);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -100);
    EXPECT_EQ(view->getCurrontPageNum(), 1);
    view->rolling(DIR_ROLL_RIGHT);
    seconds(0.2f);
    // The second step to the right starts on the first page and has nowhere to go, so the offset
    // stays at 0.
    view->rolling(DIR_ROLL_RIGHT);
    seconds(0.2f);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);

    // Without pages a step only puts the content back inside its ends.
    view->setPageNum(0);
    view->rolling(DIR_ROLL_LEFT);
    seconds(0.2f);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);
    EXPECT_EQ(view->getCurrontPageNum(), 0);
    EXPECT_EQ(view->getSlideNum(), 0);
}

TEST_F(PagedScrollTest, GlidesAtNinetyFivePercentThenSnaps) {
    // Twenty pages leave room on both sides of -1000. At 95 percent a frame, a first step of 10
    // can add up to at most 10 / 0.05 = 200 points, so the glide stays far from the ends. One-page
    // mode is left off, as it would snap at once.
    CustomScrollView* view = addView(ScrollViewDirection::Horizontal, 20);
    view->setContentOffset(Point(-1000, 0));
    dragBy(Point(-40, 0));
    std::vector<float> xs{view->getContentOffset().x};
    for (int i = 0; i < 3; ++i) {
        frame(kFrame);
        xs.push_back(view->getContentOffset().x);
    }
    // The first glide step equals the last move of the drag, 10 points. The next ones should be
    // 9.5 and 9.025; the tolerance allows for rounding when offsets above 1000 are subtracted.
    const float first = xs[1] - xs[0], second = xs[2] - xs[1], third = xs[3] - xs[2];
    EXPECT_FLOAT_EQ(first, -10);
    EXPECT_NEAR(second, first * 0.95f, 1e-3);
    EXPECT_NEAR(third, second * 0.95f, 1e-3);
    seconds(3);
    EXPECT_TRUE(view->getStoppedAnimatedScroll());
    const float rest = view->getContentOffset().x;
    // Cutting the quotient to a whole number changes any offset that is not a multiple of 100, so
    // the two sides agree only when the content rests on a page.
    EXPECT_FLOAT_EQ(rest, 100 * std::trunc(rest / 100));
}

TEST_F(PagedScrollTest, PageQueries) {
    CustomScrollView* both = addView(ScrollViewDirection::Both, 5);
    // With both directions free there is no single paging axis, and both queries give 0 in spite
    // of the offset.
    both->setContentOffset(Point(-300, 0));
    EXPECT_EQ(both->getCurrontPageNum(), 0);
    EXPECT_EQ(both->getSlideNum(), 0);
    CustomScrollView* horizontal = addView(ScrollViewDirection::Horizontal, 5);
    // Five pages need four steps to get from the first to the last.
    EXPECT_EQ(horizontal->getSlideNum(), 4);
    // An offset of -260 is 2.6 pages and is reported as 3, so a page that is mostly turned is not
    // cut down to 2.
    horizontal->setContentOffset(Point(-260, 0));
    EXPECT_EQ(horizontal->getCurrontPageNum(), 3);
}

class PercentProbe : public engine::Ref {
public:
    // The cast is unchecked and relies on the view sending an Integer. The number is copied out at
    // once, so the probe does not hold on to the object.
    void onPercent(engine::Ref* value) { values.push_back(static_cast<engine::Integer*>(value)->getValue()); }
    std::vector<int> values;
};

TEST_F(PagedScrollTest, PercentageFromBottomToTop) {
    engine::RefPtr<PercentProbe> probe(new PercentProbe());
    probe->release();
    struct Case {
        float contentHeight;
        float offset;
        float by;
        int percent;
    };
    // Content of 300 in a view of 100 moves over 200 points, from -200 at 100 percent to 0 at 0
    // percent. In the third case the offset becomes -98, and 98 / 200 is 49. The first two drag
    // past an end and still give 0 and 100. Content as high as the view has no range to divide by
    // and gives 0.
    for (const Case& c :
         {Case{300, 0, 5, 0}, Case{300, -200, -5, 100}, Case{300, -100, 2, 49}, Case{100, 0, -5, 0}}) {
        SCOPED_TRACE(std::to_string(c.contentHeight) + " at " + std::to_string(c.offset));
        // Zero pages keep page snapping out of the percentage; the content size this produces is
        // replaced on the next line.
        CustomScrollView* view = addView(ScrollViewDirection::Vertical, 0);
        view->setContentSize(Size(100, c.contentHeight));
        view->bindingCSprite(probe.get(), CustomScrollView::callback(&PercentProbe::onPercent));
        view->setContentOffset(Point(0, c.offset));
        // Setting the offset may already have reported a value, so the list is emptied to leave
        // just what the drag sends.
        probe->values.clear();
        dragBy(Point(0, c.by));
        ASSERT_FALSE(probe->values.empty());
        EXPECT_EQ(probe->values.back(), c.percent);
        view->removeFromParent();
    }
}

TEST_F(PagedScrollTest, HiddenParentOrMoveFlagOffLeavesTheContent) {
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent);
    CustomScrollView* view = addView(ScrollViewDirection::Horizontal, 5, parent);
    parent->setVisible(false);
    // The view itself is visible, so it has to look at its ancestors to refuse this drag.
    dragBy(Point(-40, 0));
    seconds(0.2f);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);
    EXPECT_FALSE(view->isDragging());

    // With the parent shown again, the move flag is the one thing left that can hold the content
    // still.
    parent->setVisible(true);
    view->setMoveState(false);
    dragBy(Point(-40, 0));
    seconds(0.2f);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);
}

TEST_F(PagedScrollTest, ButtonsOutsideTheVisibleAreaAreSwitchedOff) {
    CustomScrollView* view = addView(ScrollViewDirection::Horizontal, 5);
    // The buttons go into the container, so x is a position in the content and moves with the
    // offset.
    auto makeButton = [&](float x) {
        CustomControlButton* button = CustomControlButton::create(engine::LabelTTF::create("OK", "Arial", 20),
                                                                  engine::Scale9Sprite::create());
        button->setPosition(Point(x, 50));
        view->getContainer()->addChild(button);
        return button;
    };
    // 36 wide: this one's box starts 0.005 inside the view, within the inset.
    CustomControlButton* edge = makeButton(117.995f);
    CustomControlButton* removed = makeButton(300);
    // Its box runs from 101 to 137, one point beyond the right edge of the view at 100.
    CustomControlButton* far = makeButton(119);
    view->setHideEvent(true);
    EXPECT_FALSE(edge->getIsInsideShow());
    EXPECT_FALSE(far->getIsInsideShow());
    // Buttons outside the view are listed too, since a later pass has to be able to switch them
    // on.
    ASSERT_EQ(view->getListedNodes()->count(), 3u);

    // The list still holds the removed button at this point; the next pass, set off by the drag,
    // drops it and leaves two.
    removed->removeFromParent();
    // Ten points to the left bring the boxes to start at about 90 and 91, well inside the view.
    // The touch is kept down so the next move belongs to the same drag.
    dragBy(Point(-10, 0), false);
    EXPECT_TRUE(edge->getIsInsideShow());
    EXPECT_TRUE(far->getIsInsideShow());
    EXPECT_EQ(view->getListedNodes()->count(), 2u);
    // This is ten points right of where the drag began, so both boxes are beyond the right edge
    // again.
    touchMoved(1, Point(160, 150));
    EXPECT_FALSE(edge->getIsInsideShow());
    EXPECT_FALSE(far->getIsInsideShow());
    touchEnded(1, Point(160, 150));
}

TEST_F(PagedScrollTest, ButtonsPassedWhileTheWindowIsHiddenKeepTheirPlaceInTheView) {
    // A hidden window has the scale 0: the buttons of a list laid out then are where they will show.
    engine::Node* window = engine::Node::create();
    scene->addChild(window);
    CustomScrollView* view = addView(ScrollViewDirection::Vertical, 2, window);
    auto makeButton = [&](float y) {
        CustomControlButton* button = CustomControlButton::create(engine::LabelTTF::create("OK", "Arial", 20),
                                                                  engine::Scale9Sprite::create());
        button->setPosition(Point(50, y));
        view->getContainer()->addChild(button);
        return button;
    };
    CustomControlButton* shown = makeButton(50);
    CustomControlButton* below = makeButton(150);
    // At scale 0 every world position in the window falls on one point, so a comparison in world
    // coordinates could not tell the two buttons apart. The scale is set before the pass so that
    // the pass has to work in the view's own space.
    window->setScale(0);
    view->setHideEvent(true);
    // At offset 0 the view shows heights 0 to 100. A button 24 high at 50 covers 38 to 62 and is
    // inside; one at 150 covers 138 to 162 and is not.
    EXPECT_TRUE(shown->getIsInsideShow());
    EXPECT_FALSE(below->getIsInsideShow());
}

} // namespace
