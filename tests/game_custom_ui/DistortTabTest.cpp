// The distorting tab strip: arrangements, the taps it accepts and refuses,
// the touch order after a tap, the corner moves and the weakly held target.
#include <string>
#include <utility>
#include <vector>

#include "CustomUiFixture.h"
#include "common/custom/ui/DistortMoveBy.h"
#include "common/custom/ui/DistortNode.h"
#include "common/custom/ui/DistortTab.h"
#include "support/TouchInjector.h"

namespace {

using engine::Point;

// Tabs of 60 x 80 points, 50 points apart.
constexpr int kTabs = 5;
constexpr float kW = 60, kH = 80;
constexpr int kSpacing = 50;

struct Owner : engine::Ref {
    void onSelect(engine::Ref* strip, void* index) { calls.emplace_back(strip, *static_cast<int*>(index)); }
    std::vector<std::pair<engine::Ref*, int>> calls;
};

struct Corners {
    Point tl, bl, tr, br;
    bool operator==(const Corners& o) const { return tl == o.tl && bl == o.bl && tr == o.tr && br == o.br; }
};
std::ostream& operator<<(std::ostream& out, const Corners& c) {
    return out << "[(" << c.tl.x << "," << c.tl.y << ") (" << c.bl.x << "," << c.bl.y << ") (" << c.tr.x
               << "," << c.tr.y << ") (" << c.br.x << "," << c.br.y << ")]";
}
Corners corners(const DistortNode* node) {
    return {node->getCurrent_tl(), node->getCurrent_bl(), node->getCurrent_tr(), node->getCurrent_br()};
}
Corners undistorted() {
    return {{0, kH}, {0, 0}, {kW, kH}, {kW, 0}};
}
// The left edge squeezed (a tab right of the selection), or the right edge.
Corners leftSqueezed(float f) {
    return {{f * kW, kH - f * kH}, {f * kW, f * kH}, {kW, kH}, {kW, 0}};
}
Corners rightSqueezed(float f) {
    return {{0, kH}, {0, 0}, {kW - f * kW, kH - f * kH}, {kW - f * kW, f * kH}};
}

class DistortTabTest : public CustomUiTest {
protected:
    void SetUp() override {
        CustomUiTest::SetUp();
        for (int i = 0; i < kTabs; ++i)
            pictures.push_back(png("day" + std::to_string(i) + ".png", int(kW), int(kH)));
    }
    DistortTab* strip() {
        DistortTab* made = DistortTab::create(pictures, kSpacing);
        scene->addChild(made);
        made->setSelector(owner.get(), DistortTab::selectHandler(&Owner::onSelect));
        return made;
    }
    // An arranged strip, its animation finished.
    DistortTab* arranged(int index, float fraction) {
        DistortTab* made = strip();
        EXPECT_TRUE(made->setDistort(index, fraction));
        stepper.advance(DistortTab::kArrangeDuration, 1.0f / 60);
        EXPECT_TRUE(made->isActionEnd());
        return made;
    }
    // The strip's tabs in the touch dispatcher's order.
    static std::vector<int> touchOrder(DistortTab* made) {
        std::vector<int> tags;
        for (const testsupport::TouchHandlerInfo& info : testsupport::touchHandlers())
            for (int i = 0; i < made->getTabSize(); ++i)
                if (info.delegate == dynamic_cast<const void*>(made->getTab(i)))
                    tags.push_back(i);
        return tags;
    }

    std::vector<std::string> pictures;
    engine::RefPtr<Owner> owner = adopt(new Owner);

    template <class T> static engine::RefPtr<T> adopt(T* fresh) {
        engine::RefPtr<T> held(fresh);
        fresh->release();
        return held;
    }
};

TEST_F(DistortTabTest, MakesTabsInCreationOrderOutOfSight) {
    DistortTab* made = strip();
    ASSERT_EQ(made->getTabSize(), kTabs);
    EXPECT_EQ(made->getContentSize(), engine::Size(kW / 2 + kSpacing * (kTabs + 1), kH));
    for (int i = 0; i < kTabs; ++i) {
        DistortNode* tab = made->getTab(i);
        EXPECT_EQ(tab->getTag(), i);
        EXPECT_EQ(tab->getZOrder(), kTabs - i);
        EXPECT_EQ(tab->getPosition(), Point(kW / 2 + i * kW / 100 - kW, kH / 2));
        EXPECT_EQ(corners(tab), undistorted());
    }
}

TEST_F(DistortTabTest, IndexOutOfRangeSelectsTheFirstTab) {
    for (int index : {kTabs, -1}) {
        SCOPED_TRACE(index);
        DistortTab* made = strip();
        ASSERT_TRUE(made->setDistort(index, 0.05f));
        EXPECT_EQ(made->getSeletIndex(), 0);
        EXPECT_FALSE(made->isActionEnd());
        EXPECT_FALSE(made->setDistort(3, 0.05f)) << "refused while the tabs move";
        stepper.advance(DistortTab::kArrangeDuration, 1.0f / 60);
        EXPECT_TRUE(made->isActionEnd());
        EXPECT_EQ(made->getTab(0)->getPosition(), Point(kW / 2 + kSpacing, kH / 2 + kH / 20));
        EXPECT_EQ(made->getTab(0)->getZOrder(), kTabs + 1);
        EXPECT_EQ(corners(made->getTab(0)), undistorted());
        for (int i = 1; i < kTabs; ++i) {
            EXPECT_EQ(made->getTab(i)->getPosition(), Point(kW / 2 + kSpacing * (i + 2), kH / 2));
            EXPECT_EQ(made->getTab(i)->getZOrder(), kTabs - i);
            EXPECT_EQ(corners(made->getTab(i)), leftSqueezed(0.05f));
        }
        made->removeFromParent();
    }
}

TEST_F(DistortTabTest, FractionZeroMovesTabsAndKeepsTheirRectangles) {
    DistortTab* made = arranged(2, 0);
    const std::vector<std::pair<Point, int>> expected = {
        {{30, 40}, 0}, {{80, 40}, 1}, {{180, 44}, 6}, {{280, 40}, 2}, {{330, 40}, 1}};
    for (int i = 0; i < kTabs; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(made->getTab(i)->getPosition(), expected[i].first);
        EXPECT_EQ(made->getTab(i)->getZOrder(), expected[i].second);
        EXPECT_EQ(corners(made->getTab(i)), undistorted());
    }
}

TEST_F(DistortTabTest, RefusesTapsOnTheSelectedTabOutsideTheShapeAndWhileMoving) {
    DistortTab* made = strip();
    ASSERT_TRUE(made->setDistort(2, 0.05f));
    stepper.advance(DistortTab::kArrangeDuration / 2, 1.0f / 60);
    testsupport::tap(made->getTab(3)->getPosition());
    EXPECT_TRUE(logged("DistortTab::onClickCallback : "));
    EXPECT_TRUE(owner->calls.empty()) << "during the arrangement";
    stepper.advance(DistortTab::kArrangeDuration / 2, 1.0f / 60);
    EXPECT_TRUE(made->isActionEnd());
    EXPECT_EQ(made->getSeletIndex(), 2);

    log->clear();
    testsupport::tap({180, 44});
    EXPECT_TRUE(logged("DistortTab::onClickCallback : 2"));
    EXPECT_TRUE(owner->calls.empty()) << "the selected tab";
    EXPECT_TRUE(made->isActionEnd());

    // Tab 3 stands at x 250 to 310 with its left edge squeezed in by 3 points.
    testsupport::tap({251.5f, 40});
    EXPECT_TRUE(owner->calls.empty()) << "left of its tl corner";
    EXPECT_EQ(made->getSeletIndex(), 2);

    testsupport::tap({256, 40});
    ASSERT_EQ(owner->calls.size(), 1u);
    EXPECT_EQ(owner->calls[0], (std::pair<engine::Ref*, int>(made, 3)));
    EXPECT_TRUE(logged("DistortNode::ccTouchBegan---- [(6,40),(60,80)] "));
    EXPECT_TRUE(logged("DistortTab::onClickCallback : 3"));
    testsupport::tap({330, 40});
    EXPECT_TRUE(logged("DistortTab::onClickCallback : 4"));
    EXPECT_EQ(owner->calls.size(), 1u) << "during the click animation";
    EXPECT_EQ(made->getSeletIndex(), 3);
    stepper.advance(DistortTab::kClickDuration, 1.0f / 60);
    EXPECT_TRUE(made->isActionEnd());
}

TEST_F(DistortTabTest, AcceptedTapAnimatesTheSelectionAndPutsTheFrontTabFirstAFrameLater) {
    DistortTab* made = arranged(2, 0.05f);
    testsupport::tap({280, 40});
    ASSERT_EQ(owner->calls.size(), 1u);
    EXPECT_EQ(owner->calls[0].second, 3);
    EXPECT_EQ(made->getSeletIndex(), 3);
    EXPECT_NE(touchOrder(made).front(), 3) << "not yet registered anew";

    stepper.step(1.0f / 60);
    const std::vector<int> order = touchOrder(made);
    ASSERT_EQ(order.size(), std::size_t(kTabs));
    EXPECT_EQ(order.front(), 3);

    stepper.advance(DistortTab::kClickDuration, 1.0f / 60);
    EXPECT_EQ(made->getTab(3)->getPosition(), Point(kW / 2 + kSpacing * 4, kH / 2 + kH / 20));
    EXPECT_EQ(corners(made->getTab(3)), undistorted());
    EXPECT_EQ(corners(made->getTab(2)), rightSqueezed(0.05f));
    EXPECT_EQ(made->getTab(2)->getPosition(), Point(kW / 2 + kSpacing * 2, kH / 2));
    EXPECT_EQ(corners(made->getTab(4)), leftSqueezed(0.05f));
    EXPECT_FALSE(made->isScheduled(&DistortTab::refresh)) << "the refresh runs once";
}

TEST_F(DistortTabTest, SelectionTargetIsNotKeptAlive) {
    DistortTab* made = arranged(2, 0.05f);
    auto* window = new Owner;
    made->setSelector(window, DistortTab::selectHandler(&Owner::onSelect));
    EXPECT_EQ(window->retainCount(), 1u);
    window->release();
    testsupport::tap({280, 40});
    EXPECT_EQ(made->getSeletIndex(), 3) << "the tap still moves the selection, and calls no one";
    EXPECT_TRUE(owner->calls.empty());
}

TEST_F(DistortTabTest, CornerMovesEndExactlyCarryOthersAndCopy) {
    DistortNode* node = DistortNode::create();
    ASSERT_TRUE(node->initWithFile(pictures[0]));
    scene->addChild(node);

    node->distortLeft(0.07f);
    node->distortRight(0.31f);
    node->runAction(DistortMoveTo::create(0.2f, node->getDistort_original_tl(),
                                          node->getDistort_original_bl(), node->getDistort_original_tr(),
                                          node->getDistort_original_br()));
    stepper.advance(0.2, 1.0f / 60);
    EXPECT_EQ(corners(node), undistorted());

    // Two moves of the tl corner at once add up.
    node->runAction(DistortMoveBy::create(1.0f, {10, 0}, {}, {}, {}));
    node->runAction(DistortMoveBy::create(0.5f, {4, -2}, {}, {}, {}));
    stepper.advance(1.0, 1.0f / 60);
    EXPECT_NEAR(node->getCurrent_tl().x, 14, 1e-3);
    EXPECT_NEAR(node->getCurrent_tl().y, kH - 2, 1e-3);
    EXPECT_EQ(node->getCurrent_br(), Point(kW, 0));

    engine::RefPtr<DistortMoveTo> to = DistortMoveTo::create(0.2f, {1, 2}, {3, 4}, {5, 6}, {7, 8});
    engine::RefPtr<DistortMoveBy> copy = to->clone();
    EXPECT_NE(dynamic_cast<DistortMoveTo*>(copy.get()), nullptr);
    EXPECT_EQ(copy->getDuration(), 0.2f);
    node->runAction(copy.get());
    stepper.advance(0.2, 1.0f / 60);
    EXPECT_EQ(corners(node), (Corners{{1, 2}, {3, 4}, {5, 6}, {7, 8}}));

    engine::RefPtr<DistortMoveBy> back =
        DistortMoveBy::create(0.5f, {1, 2}, {3, 4}, {5, 6}, {7, 8})->reverse();
    EXPECT_EQ(back->getDuration(), 0.5f);
    EXPECT_EQ(back->getDeltas()[3], Point(-7, -8));

    // On a node that is not a distort node a corner move changes nothing.
    engine::Sprite* plain = engine::Sprite::create(pictures[0]);
    scene->addChild(plain);
    const engine::Quad before = plain->getQuad();
    plain->runAction(DistortMoveBy::create(0.1f, {5, 5}, {}, {}, {}));
    stepper.advance(0.1, 1.0f / 60);
    EXPECT_EQ(plain->getQuad().tl.position, before.tl.position);
}

} // namespace
