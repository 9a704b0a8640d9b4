#include <gtest/gtest.h>

#include "ActionsFixture.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/actions/FollowAction.h"

using engine::Point;

// The window is 480 x 320.
TEST_F(ActionsTest, AFollowCentresTheFollowedNodeAndKeepsTheBoundaryOnScreen) {
    engine::Node* world = runningNode();
    engine::Node* hero = engine::Node::create();
    world->addChild(hero);
    world->runAction(engine::Follow::create(hero, engine::Rect(0, 0, 2000, 1000)));
    struct Case {
        Point hero;
        Point world;
    };
    const Case cases[] = {
        {{1000, 500}, {240 - 1000, 160 - 500}},
        // Near the lower-left corner the boundary's edges stay at the window's.
        {{10, 10}, {0, 0}},
        // Past the upper-right corner the far edges stay at the window's.
        {{1990, 990}, {480 - 2000, 320 - 1000}},
    };
    for (const Case& c : cases) {
        hero->setPosition(c.hero);
        steps(1, 1.0f / 60);
        EXPECT_EQ(world->getPosition(), c.world) << c.hero.x << "," << c.hero.y;
    }

    // A boundary smaller than the window is centred; no boundary follows freely.
    engine::Node* small = runningNode();
    engine::Node* dot = engine::Node::create();
    small->addChild(dot);
    small->runAction(engine::Follow::create(dot, engine::Rect(0, 0, 100, 100)));
    engine::Node* free = runningNode();
    engine::Node* kite = engine::Node::create();
    free->addChild(kite);
    free->runAction(engine::Follow::create(kite));
    kite->setPosition(-500, 900);
    steps(1, 1.0f / 60);
    EXPECT_EQ(small->getPosition(), Point(190, 110));
    EXPECT_EQ(free->getPosition(), Point(740, -740));

    // The follow ends once the followed node leaves the stage.
    dot->removeFromParent();
    steps(1, 1.0f / 60);
    EXPECT_EQ(small->getActionManager()->numberOfRunningActionsInTarget(small), 0u);
}
