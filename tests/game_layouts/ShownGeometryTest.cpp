// The check of windows as filled at run time, on a window built in code: what
// it names and what it leaves alone (hidden nodes, rows clipped by their view,
// a figure's frame canvas).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "LayoutGeometry.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "game_state/GameStateFixture.h"
#include "manager/sprite/Beast.h"

namespace {

using engine::Point;
using engine::Size;

// A 400x300 window centred on the frame: a picture, and a list of 40-point
// rows in a 200x120 view whose content is 400 high (most rows scrolled out).
struct ShownWindow {
    engine::RefPtr<engine::Layer> root;
    engine::Sprite* picture = nullptr;
    engine::ScrollView* list = nullptr;
    std::vector<engine::Sprite*> rows;

    ShownWindow() {
        root = engine::Layer::create();
        root->setContentSize(Size(400, 300));
        root->setPosition(Point(440, 210));
        picture = engine::Sprite::create();
        picture->setContentSize(Size(60, 60));
        picture->setPosition(Point(100, 200));
        root->addChild(picture);
        engine::Layer* content = engine::Layer::create();
        content->setContentSize(Size(200, 400));
        list = engine::ScrollView::create(Size(200, 120), content);
        list->setPosition(Point(180, 20));
        root->addChild(list);
        for (int i = 0; i < 10; ++i) {
            engine::Sprite* row = engine::Sprite::create();
            row->setContentSize(Size(200, 40));
            row->setAnchorPoint(Point(0, 0));
            row->setPosition(Point(0, 40.0f * i));
            content->addChild(row);
            rows.push_back(row);
        }
        // The top row stands half inside the view, half past the window's top.
        list->setContentOffset(Point(0, -190), false);
    }
};

std::string lines(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& fault : faults)
        all += "\n  " + fault;
    return all;
}

using ShownGeometry = GameStateTest;

} // namespace

TEST_F(ShownGeometry, AWindowAsFilledIsHeldToItsBoxTheFrameAndTheHeadPanel) {
    struct Case {
        const char* change;
        std::function<void(ShownWindow&, layoutcheck::GeometryRules&)> apply;
        const char* fault; // null: none
    };
    const Case cases[] = {
        {"as built", [](ShownWindow&, layoutcheck::GeometryRules&) {}, nullptr},
        {"the picture moved out of the window",
         [](ShownWindow& w, layoutcheck::GeometryRules&) { w.picture->setPosition(Point(-40, 200)); },
         "/0 Sprite: at 370,380 60x60, outside the window (440,210 400x300)"},
        {"the picture moved out and hidden",
         [](ShownWindow& w, layoutcheck::GeometryRules&) {
             w.picture->setPosition(Point(-40, 200));
             w.picture->setVisible(false);
         },
         nullptr},
        {"a row far past the window, clipped by its view",
         [](ShownWindow& w, layoutcheck::GeometryRules&) { w.rows[9]->setPositionX(900); }, nullptr},
        {"the list no longer clipping, its rows past the window",
         [](ShownWindow& w, layoutcheck::GeometryRules&) { w.list->setClippingToBounds(false); },
         "outside the window"},
        {"the window placed past the frame's right edge",
         [](ShownWindow& w, layoutcheck::GeometryRules&) { w.root->setPosition(Point(1200, 210)); },
         "/0 Sprite: at 1270,380 60x60 on the screen, outside the frame"},
        {"the head panel reaching down over the window",
         [](ShownWindow&, layoutcheck::GeometryRules& rules) {
             rules.keepClear = engine::Rect(0, 500, 600, 220);
         },
         "root Layer: the window, at 440,210 400x300, meets the head panel at 0,500 600x220"},
        {"a button standing over an input box",
         [](ShownWindow& w, layoutcheck::GeometryRules&) {
             engine::EditBox* input = engine::EditBox::create(Size(120, 40), engine::Scale9Sprite::create());
             input->setPosition(Point(100, 80));
             w.root->addChild(input);
             engine::ControlButton* go = engine::ControlButton::create(engine::Scale9Sprite::create());
             go->setPreferredSize(Size(80, 40));
             go->setPosition(Point(150, 80));
             w.root->addChild(go);
         },
         "/3 ControlButton: covers the input box /2 EditBox"},
        {"a mount's figure standing in the window, its frame canvas far larger",
         [](ShownWindow& w, layoutcheck::GeometryRules&) {
             Beast* figure = Beast::createBeast(false);
             engine::Sprite* canvas = engine::Sprite::create();
             canvas->setContentSize(Size(512, 512));
             figure->addChild(canvas);
             figure->setPosition(Point(60, 40));
             w.root->addChild(figure);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        ShownWindow window;
        layoutcheck::GeometryRules rules;
        c.apply(window, rules);
        const std::vector<std::string> faults = layoutcheck::shownGeometryFaults(window.root.get(), rules);
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << c.change << ":" << lines(faults);
            continue;
        }
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                                [&](const std::string& f) { return f.find(c.fault) != std::string::npos; }))
            << c.change << ":" << lines(faults);
    }
}
