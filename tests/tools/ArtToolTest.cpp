// The art tool, run as the build runs it, with what it writes read back
// through the engine's own sheet and picture readers.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "engine/graphics/GraphicsReset.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/io/IoReset.h"
#include "support/EngineReset.h"
#include "support/TempDir.h"

using engine::Size;
using engine::SpriteFrame;

namespace {

constexpr float kCanvas = 512;
// Where the figure code puts a figure's feet on its canvas, counted from the top.
constexpr float kFeetY = 276;

} // namespace

class ArtToolTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        engine::resetIo();
        engine::resetGraphics();
        engine::FileUtils::getInstance().setPackageFolder(out.path());
    }
    void TearDown() override {
        engine::resetGraphics();
        engine::resetIo();
        testsupport::EngineTest::TearDown();
    }

    // Runs the tool on a list of these lines; its exit code, its error text in `errors`.
    int draw(const std::string& lines) {
        source.write("art.txt", lines);
        const std::string command = std::string(ART_TOOL) + " " + source.file("art.txt") + " " +
                                    source.path() + " " + out.path() + " 2>" + source.file("errors.txt");
        const int status = std::system(command.c_str());
        errors = source.read("errors.txt");
        return status;
    }
    static SpriteFrame* frame(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    }

    testsupport::TempDir source;
    testsupport::TempDir out;
    std::string errors;
};

TEST_F(ArtToolTest, FigureSheetsHoldEveryFrameTheFigureCodeNamesWithTheFeetUnderTheCanvasCentre) {
    ASSERT_EQ(draw("sheet figures/npc.plist\n"
                   "figure npc 7 warden\n"
                   "sheet figures/monster.plist\n"
                   "figure monster 9 slime\n"
                   "frame plain.png 20 10 bar red\n"
                   "sheet figures/player.plist\n"
                   "figure player 2 777817 4 death\n"),
              0)
        << errors;
    auto* cache = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"figures/npc.plist", "figures/monster.plist", "figures/player.plist"})
        cache->addSpriteFramesWithFile(sheet);

    // Hurt, stand, walk and attack in three directions, and the two frames of the death.
    EXPECT_EQ(cache->frameCount(), 2u + (3 * (4 + 2 + 8 + 8) + 2) + 1 + 2);
    for (const char* name :
         {"7-03_0_00_00_00_4_4_0.png", "7-03_0_00_00_00_4_4_1.png", "9-02_0_00_00_00_1_1_3.png",
          "9-02_0_00_00_00_6_3_7.png", "9-02_0_00_00_00_5_4_0.png", "9-02_0_00_00_00_0_8_1.png",
          "777817-01_2_04_00_00_0_8_0.png", "777817-01_2_04_00_00_0_8_1.png"})
        EXPECT_NE(frame(name), nullptr) << name;

    // A figure keeps the whole canvas as its size, trimmed to what is drawn, and
    // stands (its shadow under its feet) just below the centre.
    SpriteFrame* warden = frame("7-03_0_00_00_00_4_4_0.png");
    ASSERT_NE(warden, nullptr);
    EXPECT_EQ(warden->getOriginalSize(), Size(kCanvas, kCanvas));
    const engine::Rect& drawn = warden->getRect();
    EXPECT_LT(drawn.size.width, 100);
    EXPECT_LT(drawn.size.height, 160);
    const float bottom = kCanvas / 2 - warden->getOffset().y + drawn.size.height / 2;
    const float centreX = kCanvas / 2 + warden->getOffset().x;
    EXPECT_NEAR(bottom, kFeetY + 7, 3);
    EXPECT_NEAR(centreX, kCanvas / 2, 10);

    // A frame drawn as a picture keeps its whole size and no offset.
    SpriteFrame* plain = frame("plain.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getRect().size, Size(20, 10));
    EXPECT_EQ(plain->getOriginalSize(), Size(20, 10));
    EXPECT_EQ(plain->getOffset(), engine::Point(0, 0));
}

TEST_F(ArtToolTest, AnEmptySheetStillLoadsWithOneFrameNamedAfterIt) {
    ASSERT_EQ(draw("sheet ui/empty_sheet.plist\n"), 0) << errors;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/empty_sheet.plist");
    EXPECT_NE(frame("empty_sheet.png"), nullptr);
}

TEST_F(ArtToolTest, TheGroundIsCutIntoTheMapsTilesOnlyWhenItBlocksExactlyItsTreesAndWater) {
    // A map of 10 x 12 cells of 30 pixels (300 x 360: two tiles by two), water at
    // its top left, edged with trees.
    std::string walk = "# walk grid\ncell 30\n1111111111\n1100000001\n",
                ground = "# ground\ntttttttttt\ntwgggpgggt\n";
    for (int row = 2; row < 11; ++row)
        walk += "1000000001\n", ground += "tggfgpgggt\n";
    walk += "1111111111\n", ground += "tttttttttt\n";
    source.write("maps/m.txt", walk);
    source.write("maps/m.ground", "# ground\ntttttttttt\ntwgggpgggg\n" + ground.substr(ground.find("tggf")));
    EXPECT_NE(draw("ground 5 maps/m.txt maps/m.ground\n"), 0);
    EXPECT_NE(errors.find("cell (9, 1) is 'g' but blocked"), std::string::npos) << errors;

    source.write("maps/m.ground", ground);
    ASSERT_EQ(draw("ground 5 maps/m.txt maps/m.ground\n"), 0) << errors;
    auto* textures = engine::TextureCache::getInstance();
    for (const char* tile : {"tmap/5/layer_00_00.jpg", "tmap/5/layer_00_01.jpg", "tmap/5/layer_01_00.jpg",
                             "tmap/5/layer_01_01.jpg"}) {
        engine::Texture2D* picture = textures->addImage(tile);
        ASSERT_NE(picture, nullptr) << tile;
        EXPECT_EQ(picture->getContentSize(), Size(256, 256));
    }
    engine::Texture2D* small = textures->addImage("images/smallmap/smallmap_5.jpg");
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->getContentSize(), Size(320, 384));

    // Row 0 is the map's bottom: the water of cell (1, 1) is in the upper tile,
    // whose top 512 - 360 pixels lie past the map's edge.
    auto pixel = [&](const std::string& tile, int x, int y) {
        const std::string bytes = out.read(tile);
        engine::Image image;
        std::string error;
        EXPECT_TRUE(engine::decodeImage(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                        &image, &error))
            << error;
        const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
        return std::array<int, 3>{image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
    };
    auto blue = [](const std::array<int, 3>& c) { return c[2] > c[0] + 60 && c[2] > c[1]; };
    EXPECT_TRUE(blue(pixel("tmap/5/layer_01_00.jpg", 45, 152 + 45)));
    EXPECT_FALSE(blue(pixel("tmap/5/layer_01_00.jpg", 105, 152 + 45)));
    EXPECT_FALSE(blue(pixel("tmap/5/layer_00_00.jpg", 45, 256 - 45)));
}

TEST_F(ArtToolTest, RefusesWhatItCannotDrawAndPathsOutOfItsFolder) {
    const struct {
        const char* line;
        const char* error;
    } kCases[] = {
        {"picture ../outside.png 4 4 fill red\n", "leaves the folder"},
        {"picture /tmp/outside.png 4 4 fill red\n", "leaves the folder"},
        {"picture a.png 4 4 sparkles\n", "unknown style 'sparkles'"},
        {"picture a.png 0 4 fill red\n", "expected picture"},
        {"picture a.png 8 8 bust monster dragon\n", "expected bust"},
        {"frame a.png 4 4 fill red\n", "outside a sheet"},
        {"sheet a.png\n", "expected sheet"},
        {"sheet a.plist\nfigure monster 3 dragon\n", "expected figure monster"},
        {"sheet a.plist\nfigure player 1 777898 3 fly\n", "unknown player state 'fly'"},
        {"circle 1 2 3\n", "unknown line 'circle'"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.line);
        EXPECT_NE(draw(c.line), 0);
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
    }
}
