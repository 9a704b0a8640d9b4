/*
 * Checks the shared SpriteFrameCache: reading sheets in four formats, finding their texture,
 * turning down broken ones, settling name clashes and removing frames again. The fixture class
 * writes a property list with its texture beside it; a test then loads the sheet by path and looks
 * frames up by name. The cache outlives a single load, so the order in which sheets are loaded
 * matters to the results. Frames and textures are reference counted, and those counts decide what
 * the removals of unused ones may drop.
 */
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "SheetFixtures.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

using namespace engine;

namespace {

SpriteFrameCache* frames() {
    return SpriteFrameCache::getInstance();
}

// Fractional and negative offsets, and untrimmed sizes that differ from the rectangle, keep a
// loader that mixes up fields or loses a sign from passing.
const sheets::Frame kPlain{"icons/plain.png", 2, 4, 10, 12, false, 1.5f, -2, 14, 16, {}};
// The fixture writes the rotation from format 2 on and the alias in format 3, so what can be
// expected of this frame depends on the format.
const sheets::Frame kTurned{"icons/turned.png", 20, 30, 8, 6, true, -1, 3, 9, 10, {"turned-alias.png"}};

} // namespace

class SpriteFrameCacheTest : public GraphicsTest {
protected:
    // A sheet of the given frames with its texture next to it.
    std::string sheet(const std::string& name, int format, const std::vector<sheets::Frame>& list,
                      const std::string& texture = "atlas.png") {
        // The texture goes into the sheet's own folder because the metadata names it without one:
        // for "a/a.plist" the picture is "a/atlas.png".
        png(folder(name) + texture, 64, 64);
        return put(name, sheets::sheet(format, list, texture));
    }
    // Keeps the trailing slash. Without a slash rfind gives npos, adding 1 wraps to 0, and the
    // folder is empty.
    static std::string folder(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }
};

TEST_F(SpriteFrameCacheTest, EachFormatLoadsItsFramesWithRotationAndOffsets) {
    for (int format = 0; format <= 3; ++format) {
        SCOPED_TRACE("format " + std::to_string(format));
        // Each pass uses the same frame names, and a name stays with the sheet that brought it
        // first. Without the reset, later formats would be checked against the frames of format 0.
        resetGraphics();
        const bool rotates = format >= 2;
        std::string plist = sheet("sheets/f" + std::to_string(format) + ".plist", format, {kPlain, kTurned});
        frames()->addSpriteFramesWithFile(plist);
        EXPECT_TRUE(frames()->isSheetLoaded(plist));

        SpriteFrame* plain = frames()->spriteFrameByName("icons/plain.png");
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(plain->getRect(), Rect(2, 4, 10, 12));
        EXPECT_FALSE(plain->isRotated());
        EXPECT_EQ(plain->getOffset(), Point(1.5f, -2));
        // The fixture writes the format 0 width negated, as -14, so the loader has to drop the
        // sign to arrive at 14.
        EXPECT_EQ(plain->getOriginalSize(), Size(14, 16));
        EXPECT_EQ(plain->getName(), "icons/plain.png");
        ASSERT_NE(plain->getTexture(), nullptr);
        EXPECT_EQ(plain->getTexture()->getKey(), files().fullPathForFilename("sheets/atlas.png"));

        SpriteFrame* turned = frames()->spriteFrameByName("icons/turned.png");
        ASSERT_NE(turned, nullptr);
        // The rectangle keeps the displayed (unrotated) size also when the picture is stored turned.
        EXPECT_EQ(turned->getRect(), Rect(20, 30, 8, 6));
        // Formats 0 and 1 have no key for rotation, so the frame comes out upright there although
        // kTurned is marked as turned.
        EXPECT_EQ(turned->isRotated(), rotates);
        EXPECT_EQ(turned->getOffset(), Point(-1, 3));
        EXPECT_EQ(turned->getOriginalSize(), Size(9, 10));

        // An alias leads to the very same frame object and is not counted as a frame of its own,
        // so the count stays at 2.
        EXPECT_EQ(frames()->spriteFrameByName("turned-alias.png"), format == 3 ? turned : nullptr);
        EXPECT_EQ(frames()->frameCount(), 2u);
    }
}

TEST_F(SpriteFrameCacheTest, TextureComesFromMetadataOrTheSheetName) {
    // No metadata: format 0 and the sheet's own name with ".png".
    png("ui/bare.png", 32, 32);
    put("ui/bare.plist", sheets::sheet(0, {kPlain}, "", false));
    frames()->addSpriteFramesWithFile("ui/bare.plist");
    ASSERT_NE(frames()->spriteFrameByName("icons/plain.png"), nullptr);
    // The width of 32 identifies bare.png as the texture that was picked.
    EXPECT_EQ(frames()->spriteFrameByName("icons/plain.png")->getTexture()->getPixelsWide(), 32);

    // Onto a texture the caller has: the sheet's own texture is not even looked for.
    png("elsewhere/given.png", 16, 16);
    // The named missing.png is never written, so this sheet can load only by way of the texture
    // passed in.
    put("ui/given.plist", sheets::sheet(2, {kTurned}, "missing.png"));
    Texture2D* given = TextureCache::getInstance()->addImage("elsewhere/given.png");
    frames()->addSpriteFramesWithFile("ui/given.plist", given);
    ASSERT_NE(frames()->spriteFrameByName("icons/turned.png"), nullptr);
    EXPECT_EQ(frames()->spriteFrameByName("icons/turned.png")->getTexture(), given);
}

TEST_F(SpriteFrameCacheTest, BrokenSheetsAddNothingAndSayWhy) {
    put("bad/notxml.plist", "this is not a property list");
    // Well-formed, but without the frames key, so it gets past the parser and fails on its
    // content.
    put("bad/noframes.plist", "<plist version=\"1.0\"><dict><key>metadata</key><dict/></dict></plist>");
    put("bad/notexture.plist", sheets::sheet(1, {kPlain}, "absent.png"));
    put("bad/format9.plist", sheets::sheet(9, {kPlain}, "t.png"));
    std::string huge = sheets::sheet(3, {kPlain}, "t.png");
    // The 20 is the length of the text being replaced. The value 1e30 fits no integer type, so the
    // format has to be range-checked before it is converted.
    huge.replace(huge.find("<integer>3</integer>"), 20, "<real>1e30</real>");
    put("bad/huge.plist", huge);
    // With the texture present, the sheets with a bad format can fail for their format alone.
    png("bad/t.png", 8, 8);
    struct Case {
        const char* plist;
        const char* logged;
    };
    for (const Case& c :
         {Case{"bad/missing.plist", "bad/missing.plist"}, Case{"bad/notxml.plist", "notxml.plist"},
          Case{"bad/noframes.plist", "has no frames"}, Case{"bad/notexture.plist", "absent.png"},
          Case{"bad/format9.plist", "format 9"}, Case{"bad/huge.plist", "unsupported format"}}) {
        SCOPED_TRACE(c.plist);
        // Cleared for each sheet, so that a message left by an earlier one cannot satisfy the
        // check.
        log->clear();
        frames()->addSpriteFramesWithFile(c.plist);
        EXPECT_EQ(frames()->frameCount(), 0u);
        EXPECT_FALSE(frames()->isSheetLoaded(c.plist));
        EXPECT_TRUE(errorLogged(c.logged));
    }
    EXPECT_EQ(frames()->spriteFrameByName("icons/plain.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, FramesWithoutTheKeysOfTheirFormatAreNamedAndLeftOut) {
    // A sheet that says format 3 but carries format-2 frames, as some packers write.
    std::string mixed = sheets::sheet(2, {kPlain, kTurned}, "atlas.png");
    const std::string said = "<integer>2</integer>";
    // Format 2 frames hold strings and booleans but no integers, so the text found is the format
    // number in the metadata. The frames keep their format 2 keys and therefore have no
    // spriteSize.
    mixed.replace(mixed.find(said), said.size(), "<integer>3</integer>");
    png("mixed/atlas.png", 64, 64);
    put("mixed/wrong.plist", mixed);
    frames()->addSpriteFramesWithFile("mixed/wrong.plist");
    EXPECT_EQ(frames()->frameCount(), 0u);
    const std::string sheetPath = files().fullPathForFilename("mixed/wrong.plist");
    for (const char* name : {"icons/plain.png", "icons/turned.png"}) {
        SCOPED_TRACE(name);
        int lines = 0;
        // One line has to hold the frame's name, the full path of the sheet and the missing key
        // together; the count of 1 also rules out repeated reports.
        for (const auto& line : log->lines())
            if (line.errorLog && line.text.find(std::string("'") + name + "'") != std::string::npos &&
                line.text.find(sheetPath) != std::string::npos &&
                line.text.find("'spriteSize'") != std::string::npos)
                ++lines;
        EXPECT_EQ(lines, 1);
    }

    // A proper format-3 sheet beside it loads whole.
    log->clear();
    // Uses the same folder and the same frame names, so it also shows that the rejected sheet left
    // nothing behind that claims them.
    frames()->addSpriteFramesWithFile(sheet("mixed/right.plist", 3, {kPlain, kTurned}));
    EXPECT_EQ(frames()->frameCount(), 2u);
    EXPECT_FALSE(errorLogged("lacks"));
}

TEST_F(SpriteFrameCacheTest, FirstSheetKeepsANameAndReloadingChangesNothing) {
    // Same name, but at x 40 instead of 2, so the origin tells which sheet the frame came from.
    sheets::Frame other = kPlain;
    other.x = 40;
    std::string a = sheet("a/a.plist", 1, {kPlain});
    std::string b = sheet("b/b.plist", 1, {other, kTurned});
    frames()->addSpriteFramesWithFile(a);
    SpriteFrame* first = frames()->spriteFrameByName("icons/plain.png");
    frames()->addSpriteFramesWithFile(b);
    EXPECT_EQ(frames()->spriteFrameByName("icons/plain.png"), first);
    EXPECT_EQ(first->getRect().origin.x, 2);

    // Loading a sheet again keeps the very same frames.
    SpriteFrame* turned = frames()->spriteFrameByName("icons/turned.png");
    // Reloaded in the opposite order, which must not hand the shared name over to the second
    // sheet.
    frames()->addSpriteFramesWithFile(b);
    frames()->addSpriteFramesWithFile(a);
    EXPECT_EQ(frames()->spriteFrameByName("icons/turned.png"), turned);
    EXPECT_EQ(frames()->frameCount(), 2u);
    // The clashing name is not listed for b, since the frame under it belongs to a.
    EXPECT_EQ(frames()->frameNamesOfSheet(b), std::vector<std::string>{"icons/turned.png"});
}

TEST_F(SpriteFrameCacheTest, RemovingASheetForgetsItsFramesAndNoOther) {
    sheets::Frame extra = kPlain;
    extra.name = "icons/extra.png";
    std::string a = sheet("a/a.plist", 3, {kPlain, kTurned});
    std::string b = sheet("b/b.plist", 3, {extra});
    frames()->addSpriteFramesWithFile(a);
    frames()->addSpriteFramesWithFile(b);
    // Added by hand and so part of no sheet, even though it uses b's texture. Removing sheet a
    // must leave it in place.
    RefPtr<SpriteFrame> loose = SpriteFrame::createWithTexture(
        TextureCache::getInstance()->addImage("b/atlas.png"), Rect(0, 0, 4, 4));
    frames()->addSpriteFrame(loose.get(), "loose.png");

    frames()->removeSpriteFramesFromFile(a);
    EXPECT_EQ(frames()->spriteFrameByName("icons/plain.png"), nullptr);
    EXPECT_EQ(frames()->spriteFrameByName("icons/turned.png"), nullptr);
    EXPECT_EQ(frames()->spriteFrameByName("turned-alias.png"), nullptr);
    EXPECT_NE(frames()->spriteFrameByName("icons/extra.png"), nullptr);
    EXPECT_EQ(frames()->spriteFrameByName("loose.png"), loose.get());
    EXPECT_FALSE(frames()->isSheetLoaded(a));
    // Removing a sheet that was never loaded has to change nothing.
    frames()->removeSpriteFramesFromFile("never/loaded.plist");

    // The sheet can come back.
    frames()->addSpriteFramesWithFile(a);
    EXPECT_NE(frames()->spriteFrameByName("icons/turned.png"), nullptr);
    // Plain and turned from a, extra from b, and the loose frame make 4; the alias is again not
    // counted.
    EXPECT_EQ(frames()->frameCount(), 4u);
}

TEST_F(SpriteFrameCacheTest, RemovingUnusedFramesOfASheetKeepsShownOnes) {
    sheets::Frame extra = kPlain;
    extra.name = "icons/extra.png";
    std::string a = sheet("a/a.plist", 2, {kPlain, kTurned});
    std::string b = sheet("b/b.plist", 2, {extra});
    frames()->addSpriteFramesWithFile(a);
    frames()->addSpriteFramesWithFile(b);
    RefPtr<Sprite> shows = Sprite::createWithSpriteFrameName("icons/turned.png");
    ASSERT_TRUE(shows);
    // What was made in this frame is released at its end.
    AutoreleasePool::instance().drain();

    // With the pool drained, the cache is the last holder of the plain frame, while the sprite
    // still holds the turned one. Before the drain, pending references could make both look used.
    frames()->removeUnusedSpriteFramesFromFile(a);
    EXPECT_EQ(frames()->spriteFrameByName("icons/plain.png"), nullptr);
    EXPECT_EQ(frames()->spriteFrameByName("icons/turned.png"), shows->displayFrame());
    EXPECT_NE(frames()->spriteFrameByName("icons/extra.png"), nullptr); // another sheet's: untouched

    // Loading the sheet again brings the dropped frame back and keeps the shown one.
    SpriteFrame* shown = frames()->spriteFrameByName("icons/turned.png");
    // The sheet is now partly present, so loading has to fill the gap without replacing the frame
    // that the sprite shows.
    frames()->addSpriteFramesWithFile(a);
    EXPECT_NE(frames()->spriteFrameByName("icons/plain.png"), nullptr);
    EXPECT_EQ(frames()->spriteFrameByName("icons/turned.png"), shown);

    // The textures the frames use are not unused either.
    TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_NE(TextureCache::getInstance()->textureForKey("a/atlas.png"), nullptr);
    // The holders go one after another: the cache lets go of its frames, the sprite of the frame
    // it shows, and the pool of what is pending. Only then can the textures count as unused; a
    // sprite still alive would keep its texture and the final count above zero.
    frames()->removeSpriteFrames();
    shows = nullptr;
    AutoreleasePool::instance().drain();
    TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_EQ(TextureCache::getInstance()->textureCount(), 0u);
}
