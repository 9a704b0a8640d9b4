// The gray sprite drawn into real pixels by the GL back end, offscreen.
#include <gtest/gtest.h>

#include <vector>

#include "common/custom/GraySprite.h"
#include "engine/scene/Layer.h"
#include "graphics_gl/PixelFixture.h"
#include "support/ImageFixtures.h"

using testsupport::Rgba;

using GraySpritePixels = PixelTest;

TEST_F(GraySpritePixels, ARedTexelShowsAsItsLuminanceAndATransparentOneStaysTransparent) {
    // Left half opaque red, right half fully transparent, over a blue layer.
    std::vector<Rgba> pixels;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            pixels.push_back(x < 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 0, 0});
    scene->addChild(engine::ColourLayer::create(engine::Colour4B(0, 0, 255, 255)));
    GraySprite* sprite =
        GraySprite::createGraySpriteWithSpriteFilePath(put("half.png", testsupport::makePng(4, 4, pixels)));
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(engine::Point(32, 32));
    sprite->setScale(8);
    // The node's colour and opacity do not reach a gray sprite's pixels.
    sprite->setColor(engine::Colour3B(0, 255, 0));
    scene->addChild(sprite);

    const engine::Image image = frame();
    const Pixel red = at(image, 24, 32);
    EXPECT_TRUE(near(red, 76, 76, 76, 1)) << red;
    EXPECT_EQ(red.a, 255);
    const Pixel clear = at(image, 40, 32);
    EXPECT_TRUE(near(clear, 0, 0, 255)) << "the layer below shows through " << clear;
}
