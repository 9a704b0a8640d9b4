/*
 * Checks how Utils chooses between high and low definition, and what its sizes, scales, layout
 * paths and node helpers give in each mode. Utils::setGameHD() follows a stored choice if there is
 * one; otherwise the diagonal of the frame in inches decides and the result is stored. It needs
 * the frame set beforehand, because it measures it and turns it to landscape. Tests that only need
 * a mode skip this step and set the asset manager's flag through setHD(), which Utils::isHD()
 * reflects.
 */
#include <functional>
#include <string>

#include "DisplayFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

// Without a host every density reads 0, which counts as 320 dots per inch.

TEST_F(DisplayTest, ASmallScreenGetsLowDefinitionAndTheChoiceIsStored) {
    // At 320 dots per inch the sides are 4 and 2.25 inches, so the diagonal is the root of
    // 21.0625, about 4.589.
    frame(1280, 720);
    Utils::setGameHD();
    EXPECT_TRUE(capture.contains("SCREE INCH : 4.589"));
    EXPECT_EQ(capture.count("ISHD:0"), 2u);
    EXPECT_TRUE(capture.contains("low-game"));
    expectMode(false, 1280, 720);
    // Drops the loaded settings and reads the file again, so it shows that the choice was written
    // out and not just kept in memory.
    EXPECT_EQ(storedChoiceOnFile(), 0);
}

TEST_F(DisplayTest, APortraitFrameIsTurnedToLandscape) {
    frame(720, 1280);
    Utils::setGameHD();
    expectMode(false, 1280, 720);
}

TEST_F(DisplayTest, AStoredChoiceWinsOverTheScreen) {
    struct Case {
        // 0 means low definition; the other numbers tried, a negative one included, mean high.
        int stored;
        float width, height;
        bool hd;
    };
    // 2560 x 1440 at 320 dots per inch measures 9.2 inches.
    const Case cases[] = {
        {0, 2560, 1440, false},
        {1, 1280, 720, true},
        {7, 1280, 720, true},
        {-5, 1280, 720, true},
    };
    for (const Case& c : cases) {
        // Has to come first, since it removes the settings file and resets the view that the next
        // two calls fill.
        resetDisplay();
        storeChoice(c.stored);
        frame(c.width, c.height);
        Utils::setGameHD();
        expectMode(c.hd, c.width, c.height);
        // A stored 7 stays 7: the choice is followed but not rewritten as 1.
        EXPECT_EQ(storedChoiceOnFile(), c.stored) << "kept as it was";
    }

    // A first launch on a large screen stores high definition, and a later
    // launch keeps it.
    resetDisplay();
    frame(2560, 1440);
    Utils::setGameHD();
    EXPECT_EQ(storedChoiceOnFile(), 1);
    // Makes the next read come from the file, as in a new process. The smaller frame would get low
    // definition by its size, so high definition has to come from the stored 1.
    engine::StoredSettings::getInstance().reset();
    frame(1280, 720);
    Utils::setGameHD();
    expectMode(true, 1280, 720);
}

TEST_F(DisplayTest, SizesScalesAndPositionsOfEachMode) {
    struct Value {
        const char* name;
        // Holds plain functions as well as lambdas; the points need a lambda to pick one
        // coordinate.
        std::function<float()> read;
        float high;
        float low;
    };
    // Low definition is not one factor applied throughout. The logic size shrinks to three
    // quarters, 1280 to 960, but the default position goes from 200 to 160 and the quick layer
    // point from 51 to 20.
    const Value values[] = {
        {"getGameLogicW", &Utils::getGameLogicW, 1280, 960},
        {"getGameLogicH", &Utils::getGameLogicH, 720, 540},
        {"getGameLogicHalfW", &Utils::getGameLogicHalfW, 640, 480},
        {"getGameLogicHalfH", &Utils::getGameLogicHalfH, 360, 270},
        {"getDirButtonW", &Utils::getDirButtonW, 300, 225},
        {"getDirButtonH", &Utils::getDirButtonH, 300, 225},
        {"getDirButtonDefaultPosition.x", [] { return Utils::getDirButtonDefaultPosition().x; }, 200, 160},
        {"getDirButtonDefaultPosition.y", [] { return Utils::getDirButtonDefaultPosition().y; }, 180, 140},
        {"getQuickLayerHeightPoint.x", [] { return Utils::getQuickLayerHeightPoint().x; }, 51, 20},
        {"getQuickLayerHeightPoint.y", [] { return Utils::getQuickLayerHeightPoint().y; }, 22, 10},
        {"getUIGuideIcon.x", [] { return Utils::getUIGuideIcon().x; }, 392, 232},
        {"getUIGuideIcon.y", [] { return Utils::getUIGuideIcon().y; }, 402, 302},
        {"getGameLogicScale", &Utils::getGameLogicScale, 1.3333334f, 1.0f},
        {"getUIScaleLow", &Utils::getUIScaleLow, 1.0f, 0.8f},
    };
    // Before the decision everything answers as for high definition.
    EXPECT_TRUE(Utils::isHD());
    // Switching within one test shows that the answers follow the flag at each call instead of
    // staying with the first mode.
    for (bool hd : {true, false}) {
        setHD(hd);
        EXPECT_EQ(Utils::isHD(), hd);
        for (const Value& v : values)
            EXPECT_FLOAT_EQ(v.read(), hd ? v.high : v.low) << v.name << (hd ? " high" : " low");
    }
}

TEST_F(DisplayTest, ScaleOfTheScreenAgainstTheDesignAspect) {
    struct Case {
        bool hd;
        float width, height;
        float sc;
    };
    // The results match the screen's aspect divided by the design's 16:9. For 1280 x 800 that is
    // 1.6 / 1.7778 = 0.9, and for 960 x 720 it is 1.3333 / 1.7778 = 0.75. A frame of 0 x 0 gives
    // 1.
    const Case cases[] = {
        {true, 1280, 800, 0.9f},  {true, 1280, 720, 1.0f}, {true, 2560, 1440, 1.0f},
        {false, 960, 720, 0.75f}, {true, 0, 0, 1.0f},
    };
    for (const Case& c : cases) {
        setHD(c.hd);
        frame(c.width, c.height);
        EXPECT_FLOAT_EQ(Utils::getGameSC(), c.sc) << c.width << "x" << c.height;
    }
}

TEST_F(DisplayTest, LayoutFolderOfEachMode) {
    struct Case {
        bool hd;
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {true, "20130603/Files/Tips/UITips1.ccbi", "20130603/Files/Tips/UITips1.ccbi"},
        {false, "20130603/Files/Tips/UITips1.ccbi", "20130603/Files_mini/Tips/UITips1.ccbi"},
        {false, "Tips/UITips1.ccbi", "Tips/UITips1.ccbi"},
        // Wherever the folder stands, that occurrence is replaced.
        {false, "res/20130603/Files/Tips/UITips1.ccbi", "res/20130603/Files_mini/Tips/UITips1.ccbi"},
        {false, "20130603/Files_mini/a.ccbi", "20130603/Files_mini/a.ccbi"},
        {false, "", ""},
    };
    for (const Case& c : cases) {
        setHD(c.hd);
        capture.clear();
        EXPECT_EQ(Utils::switchPath(c.path), c.expected) << c.path;
        // The resulting path is logged even when nothing was replaced. For the empty path this
        // looks for the prefix alone.
        EXPECT_TRUE(capture.contains(std::string("ccb path:") + c.expected)) << c.path;
    }
}

TEST_F(DisplayTest, NodeHelpersOfEachMode) {
    struct Case {
        const char* name;
        std::function<void(engine::Node*)> apply;
        float highScale, lowScale, highY, lowY;
    };
    // A node starts at scale 1 and gets Y 5, so those numbers also stand for no visible effect.
    // With one argument setNodeScale() shows its 2.0 in high definition only; with two, the first
    // is for high and the second for low.
    const Case cases[] = {
        {"setNodeScale(s)", [](engine::Node* n) { Utils::setNodeScale(n, 2.0f); }, 2.0f, 1.0f, 5, 5},
        {"setNodeScale(a, b)", [](engine::Node* n) { Utils::setNodeScale(n, 2.0f, 0.5f); }, 2.0f, 0.5f, 5, 5},
        {"setNodeScaleToLow", [](engine::Node* n) { Utils::setNodeScaleToLow(n, 0.5f); }, 1.0f, 0.5f, 5, 5},
        {"setUINodeScaleToLow", [](engine::Node* n) { Utils::setUINodeScaleToLow(n); }, 1.0f, 0.8f, 5, 5},
        {"setNodePositionY", [](engine::Node* n) { Utils::setNodePositionY(n, 40.0f); }, 1.0f, 1.0f, 40, 5},
        {"setMapScale", [](engine::Node* n) { Utils::setMapScale(n); }, 1.3333334f, 1.0f, 5, 5},
        {"mapScaleHelper", [](engine::Node* n) { Utils::mapScaleHelper(n); }, 1.3333334f, 1.0f, 5, 5},
    };
    for (bool hd : {true, false}) {
        setHD(hd);
        for (const Case& c : cases) {
            // A new node for each case, so no scale or position carries over from the helper
            // before.
            engine::RefPtr<engine::Node> node = engine::Node::create();
            node->setPositionY(5);
            c.apply(node.get());
            EXPECT_FLOAT_EQ(node->getScale(), hd ? c.highScale : c.lowScale) << c.name << hd;
            EXPECT_FLOAT_EQ(node->getPositionY(), hd ? c.highY : c.lowY) << c.name << hd;
            // Each helper has to accept a null node without crashing.
            c.apply(nullptr);
        }
    }

    // The map's scale goes to the log, except for the world map in low
    // definition.
    engine::RefPtr<engine::Node> map = engine::Node::create();
    setHD(true);
    capture.clear();
    Utils::mapScaleHelper(map.get());
    EXPECT_TRUE(capture.contains("pMap->getScale() = 1.333333"));
    setHD(false);
    capture.clear();
    Utils::setMapScale(map.get());
    EXPECT_TRUE(capture.contains("pMap->getScale() = 1.000000"));
    // Needed because setMapScale() has just logged the very text that must be absent after the
    // next call.
    capture.clear();
    Utils::mapScaleHelper(map.get());
    EXPECT_FALSE(capture.contains("pMap->getScale()"));
}
