/*
 * Writes small picture files through the fixture, loads them through the texture cache and checks
 * what the cache hands back, keeps and drops. Synchronous loads answer with a pointer at once, or
 * null plus an error line. Asynchronous requests retain a target and are answered later, either by
 * draining the post queue or by completeAsyncLoads(), which the tests use to get the answers at a
 * known point. Texture pointers from the cache are borrowed, so a test that needs one to survive a
 * removal holds it through a sprite or a frame.
 */
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "GraphicsFixture.h"
#include "engine/base/PostQueue.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

using namespace engine;

namespace {

// Looks the instance up at each call instead of keeping a pointer, so no test relies on it staying
// the same across resetGraphics().
TextureCache* cache() {
    return TextureCache::getInstance();
}

} // namespace

using TextureCacheTest = GraphicsTest;

TEST_F(TextureCacheTest, LoadsPngAndJpegWithTheirSizes) {
    png("pics/dot.png", 2, 2);
    jpeg("pics/tile.jpg", 3, 5);

    Texture2D* dot = cache()->addImage("pics/dot.png");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->getPixelsWide(), 2);
    EXPECT_EQ(dot->getPixelsHigh(), 2);
    EXPECT_EQ(dot->getContentSize(), Size(2, 2));
    EXPECT_TRUE(dot->hasPremultipliedAlpha());
    EXPECT_EQ(dot->getPixelFormat(), PixelFormat::RGBA8888);
    // The key is the resolved full path, not the name that was asked for, which is why the short
    // name and the full path lead to the same entry below.
    EXPECT_EQ(dot->getKey(), files().fullPathForFilename("pics/dot.png"));

    Texture2D* tile = cache()->addImage("pics/tile.jpg");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getPixelsWide(), 3);
    EXPECT_EQ(tile->getPixelsHigh(), 5);
    EXPECT_FALSE(tile->hasPremultipliedAlpha());

    // One texture per file, found by name or by full path; only the cache holds it.
    EXPECT_EQ(cache()->addImage("pics/dot.png"), dot);
    EXPECT_EQ(cache()->textureForKey("pics/dot.png"), dot);
    EXPECT_EQ(cache()->textureForKey(dot->getKey()), dot);
    // The count is still one after several lookups: addImage() and textureForKey() hand out the
    // pointer without adding a reference for the caller.
    EXPECT_EQ(dot->retainCount(), 1u);
    EXPECT_EQ(cache()->textureCount(), 2u);
}

TEST_F(TextureCacheTest, TiffPicturesGiveTheirPixelsTopDownAndPremultiplied) {
    using testsupport::Rgba;
    // A 4 x 4 picture: a red top row, a half-transparent second row, a blue bottom row.
    std::vector<Rgba> pixels(16, Rgba{0, 255, 0, 255});
    // Pixel (x, y) is at index y * 4 + x, so 4 + x is row 1 and 12 + x is row 3; row 2 keeps the
    // green fill.
    for (int x = 0; x < 4; ++x) {
        pixels[x] = Rgba{255, 0, 0, 255};
        pixels[4 + x] = Rgba{200, 100, 50, 128};
        pixels[12 + x] = Rgba{0, 0, 255, 255};
    }
    const std::vector<unsigned char> tiff = testsupport::makeTiff(4, 4, pixels);
    Image image;
    std::string error;
    ASSERT_TRUE(decodeImage(tiff.data(), tiff.size(), &image, &error)) << error;
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 4);
    EXPECT_TRUE(image.hasAlpha);
    EXPECT_TRUE(image.premultiplied);
    // Stops the test on a wrong size (4 * 4 pixels * 4 bytes = 64), because at() indexes the
    // buffer without a bounds check.
    ASSERT_EQ(image.pixels.size(), 64u);
    const auto at = [&](int x, int y) {
        const uint8_t* p = &image.pixels[std::size_t(y * 4 + x) * 4];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    // Red at y = 0 proves the row order; a picture decoded bottom-up would show blue here.
    EXPECT_EQ(at(0, 0), (std::vector<int>{255, 0, 0, 255}));
    // Colour is scaled by alpha: 200 * 128 / 255 is about 100.4 and gives 100, 100 gives 50, 50
    // gives 25, while the alpha itself stays 128.
    EXPECT_EQ(at(3, 1), (std::vector<int>{100, 50, 25, 128}));
    EXPECT_EQ(at(2, 2), (std::vector<int>{0, 255, 0, 255}));
    EXPECT_EQ(at(1, 3), (std::vector<int>{0, 0, 255, 255}));

    // Texture files in TIFF load through the same cache.
    put("pics/tile.tif", tiff);
    Texture2D* texture = cache()->addImage("pics/tile.tif");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), Size(4, 4));
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
}

TEST_F(TextureCacheTest, PicturesBeyondTheSizeLimitAreRefusedInEveryFormat) {
    const struct {
        const char* name;
        // Lambdas without captures convert to this plain pointer, which gives the three makers one
        // two-argument shape even though makeTiff can also take pixels.
        std::vector<unsigned char> (*make)(int width, int height);
    } formats[] = {
        {"PNG", [](int w, int h) { return testsupport::makePng(w, h); }},
        {"JPEG", [](int w, int h) { return testsupport::makeJpeg(w, h); }},
        {"TIFF", [](int w, int h) { return testsupport::makeTiff(w, h); }},
    };
    for (const auto& format : formats) {
        SCOPED_TRACE(format.name);
        Image image;
        std::string error;
        // The limit is inclusive: a side of exactly kMaxImageSide decodes and one more is refused.
        // A height of 1 keeps these pictures small.
        const std::vector<unsigned char> widest = format.make(kMaxImageSide, 1);
        EXPECT_TRUE(decodeImage(widest.data(), widest.size(), &image, &error)) << error;
        EXPECT_EQ(image.width, kMaxImageSide);
        const std::vector<unsigned char> tooWide = format.make(kMaxImageSide + 1, 1);
        // A fresh Image is needed here, since the first one still holds the pixels of the accepted
        // picture and could not show that a refusal leaves none.
        Image refused;
        EXPECT_FALSE(decodeImage(tooWide.data(), tooWide.size(), &refused, &error));
        EXPECT_NE(error.find("dimensions out of range"), std::string::npos) << error;
        EXPECT_TRUE(refused.pixels.empty());
    }
}

TEST_F(TextureCacheTest, MissingOrBrokenPicturesGiveNoTextureAndAnErrorLine) {
    std::vector<unsigned char> goodPng = testsupport::makePng(8, 8);
    std::vector<unsigned char> goodJpeg = testsupport::makeJpeg(16, 16);
    std::vector<unsigned char> goodTiff = testsupport::makeTiff(16, 16);
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        // False leaves the file unwritten, which keeps a missing file apart from one that exists
        // but is empty.
        bool write;
    };
    // The cut files keep the first half of a good one, so they begin correctly and run out of data
    // later; the others hold only a beginning, plain text or nothing.
    std::vector<Case> cases = {
        {"missing.png", {}, false},
        {"text.png", {'h', 'e', 'l', 'l', 'o'}, true},
        {"empty.png", {}, true},
        {"cut.png", std::vector<unsigned char>(goodPng.begin(), goodPng.begin() + goodPng.size() / 2), true},
        {"header-only.png", std::vector<unsigned char>(goodPng.begin(), goodPng.begin() + 8), true},
        {"cut.jpg", std::vector<unsigned char>(goodJpeg.begin(), goodJpeg.begin() + goodJpeg.size() / 2),
         true},
        {"magic-only.jpg", {0xFF, 0xD8, 0xFF}, true},
        {"cut.tif", std::vector<unsigned char>(goodTiff.begin(), goodTiff.begin() + goodTiff.size() / 2),
         true},
        {"header-only.tif", {'I', 'I', 42, 0, 8, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.write)
            put(c.name, c.bytes);
        // Without clearing, an error line from earlier in the loop could still be in the log when
        // this case is checked.
        log->clear();
        EXPECT_EQ(cache()->addImage(c.name), nullptr);
        EXPECT_TRUE(errorLogged(c.name));
        // A failure must not leave an entry behind, or later requests for the name would be
        // answered from it.
        EXPECT_EQ(cache()->textureForKey(c.name), nullptr);
    }
    EXPECT_EQ(cache()->textureCount(), 0u);
}

TEST_F(TextureCacheTest, NewTexturesTakeTheDefaultPixelFormat) {
    png("a.png", 4, 4);
    png("b.png", 4, 4);
    jpeg("c.jpg", 4, 4);
    Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGB565);
    // The numeric values count as well as the names: RGB565 must be 2, and the bare 6 below must
    // mean RGBA4444, so renumbering the enum breaks this test.
    EXPECT_EQ(static_cast<int>(Texture2D::defaultAlphaPixelFormat()), 2);
    EXPECT_EQ(cache()->addImage("a.png")->getPixelFormat(), PixelFormat::RGB565);
    // The default also applies to a JPEG, which has no alpha channel, despite the word alpha in
    // the setter's name.
    EXPECT_EQ(cache()->addImage("c.jpg")->getPixelFormat(), PixelFormat::RGB565);
    Texture2D::setDefaultAlphaPixelFormat(static_cast<PixelFormat>(6));
    EXPECT_EQ(cache()->addImage("b.png")->getPixelFormat(), PixelFormat::RGBA4444);
    // A texture already made keeps its format.
    EXPECT_EQ(cache()->addImage("a.png")->getPixelFormat(), PixelFormat::RGB565);

    resetGraphics();
    EXPECT_EQ(Texture2D::defaultAlphaPixelFormat(), PixelFormat::RGBA8888);
}

TEST_F(TextureCacheTest, WhiteKeyAlwaysAnswersTheBuiltInTexture) {
    Texture2D* white = cache()->addImage(TextureCache::kWhiteImageKey);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->getPixelsWide(), 2);
    EXPECT_EQ(white->getPixelsHigh(), 2);
    // Spelling the key out pins its text; changing the constant alone would fail here.
    EXPECT_EQ(cache()->textureForKey("error_2x2_white_image_key"), white);
    // Three ways of removal are tried in turn, and the same pointer must still be found after
    // them.
    cache()->removeUnusedTextures();
    cache()->removeTextureForKey(TextureCache::kWhiteImageKey);
    cache()->removeAllTextures();
    EXPECT_EQ(cache()->textureForKey(TextureCache::kWhiteImageKey), white);
}

TEST_F(TextureCacheTest, RemovalKeepsWhatOthersHoldAndIgnoresUnknownKeys) {
    png("held.png", 2, 2);
    png("framed.png", 2, 2);
    png("loose.png", 2, 2);
    png("gone.png", 2, 2);
    RefPtr<Sprite> sprite = Sprite::create("held.png");
    ASSERT_TRUE(sprite);
    RefPtr<SpriteFrame> frame =
        SpriteFrame::createWithTexture(cache()->addImage("framed.png"), Rect(0, 0, 1, 1));
    cache()->addImage("loose.png");
    Texture2D* gone = cache()->addImage("gone.png");

    cache()->removeTextureForKey("gone.pvr"); // not held: ignored
    cache()->removeTexture(nullptr);
    // The pointer must not be used after this call, as nothing in the test retains the texture;
    // the next check therefore goes by name.
    cache()->removeTexture(gone);
    EXPECT_EQ(cache()->textureForKey("gone.png"), nullptr);

    // Drops loose.png, which nobody but the cache holds, and keeps the two textures held by the
    // sprite and the frame.
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->textureForKey("held.png"), sprite->getTexture());
    EXPECT_EQ(cache()->textureForKey("framed.png"), frame->getTexture());
    EXPECT_EQ(cache()->textureForKey("loose.png"), nullptr);

    // Removal by key differs from removeUnusedTextures(): the entry goes even though the sprite
    // still holds the texture.
    cache()->removeTextureForKey("held.png");
    EXPECT_EQ(cache()->textureForKey("held.png"), nullptr);
    // The sprite still holds its texture.
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 2);
}

namespace {

// A target that records the callbacks it gets.
class Listener : public Ref {
public:
    explicit Listener(std::vector<std::string>* calls, std::string name)
        : m_calls(calls), m_name(std::move(name)) {}
    // A failed load arrives as null; dynamic_cast passes null through, so it is recorded as
    // "c:null", while a 64 pixel wide texture gives "a:64".
    void loaded(Ref* texture) {
        auto* t = dynamic_cast<Texture2D*>(texture);
        m_calls->push_back(m_name + (t ? ":" + std::to_string(t->getPixelsWide()) : ":null"));
    }

private:
    // Not owned: the vector belongs to the test and has to outlive the requests that may still
    // call this listener.
    std::vector<std::string>* m_calls;
    std::string m_name;
};

} // namespace

TEST_F(TextureCacheTest, AsyncLoadsCallBackOncePerRequestInRequestOrder) {
    png("big.png", 64, 32);
    png("small.png", 4, 4);
    cache()->addImage("small.png"); // cached before the requests
    std::vector<std::string> calls;
    auto* a = new Listener(&calls, "a");
    auto* b = new Listener(&calls, "b");
    auto* c = new Listener(&calls, "c");
    auto* d = new Listener(&calls, "d");
    cache()->addImageAsync("big.png", a, &Listener::loaded);
    cache()->addImageAsync("small.png", b, &Listener::loaded);
    cache()->addImageAsync("nowhere.png", c, &Listener::loaded);
    cache()->addImageAsync("big.png", d, &Listener::loaded);
    // The requests keep their targets alive.
    for (Listener* l : {a, b, c, d})
        l->release();
    // One reference is left, the one held by the request. Once the request has been answered, the
    // raw pointer may no longer be valid.
    EXPECT_EQ(a->retainCount(), 1u);
    EXPECT_TRUE(calls.empty()); // never during the request, even when cached

    cache()->completeAsyncLoads();
    // The missing file is answered with null in its own place, so a failure neither shifts nor
    // drops the answers around it.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:64", "b:4", "c:null", "d:64"}));
    EXPECT_EQ(cache()->pendingAsyncLoads(), 0u);
    EXPECT_TRUE(errorLogged("nowhere.png"));
    // Two requests for big.png make one texture, small.png is the other, and the missing file adds
    // none.
    EXPECT_EQ(cache()->textureCount(), 2u);

    // Posted deliveries that come later find nothing left to call.
    PostQueue::instance().drain();
    EXPECT_EQ(calls.size(), 4u);
}

// A request met from the cache whose texture is let go of before its turn is answered by reading the
// file again, as a request made then would be, with no error line.
TEST_F(TextureCacheTest, AnAsyncRequestMetFromTheCacheSurvivesTheTexturesRemovalBeforeItsTurn) {
    png("sheet.png", 4, 4);
    cache()->addImage("sheet.png");
    std::vector<std::string> calls;
    auto* a = new Listener(&calls, "a");
    cache()->addImageAsync("sheet.png", a, &Listener::loaded);
    a->release();
    cache()->removeTextureForKey("sheet.png");
    // Limits the later error check to what the delivery itself logs.
    log->clear();
    cache()->completeAsyncLoads();
    EXPECT_EQ(calls, (std::vector<std::string>{"a:4"}));
    EXPECT_FALSE(errorLogged("sheet.png"));
    // Reading the file again also puts the texture back in the cache.
    EXPECT_NE(cache()->textureForKey("sheet.png"), nullptr);
}

TEST_F(TextureCacheTest, FrontRequestsAreAnsweredBeforeTheWaitingOnes) {
    png("a.png", 1, 1);
    png("b.png", 2, 2);
    png("c.png", 3, 3);
    png("d.png", 4, 4);
    std::vector<std::string> calls;
    RefPtr<Listener> listener(new Listener(&calls, "x"));
    listener->release();
    // The callbacks refer to the local vector, so they must have run before the test returns.
    const auto record = [&](const char* name) {
        return [&calls, name](Texture2D* t) { calls.push_back(std::string(name) + (t ? "" : ":null")); };
    };
    const PixelFormat format = Texture2D::defaultAlphaPixelFormat();
    cache()->addImageAsync("a.png", listener.get(), record("a"), format, false);
    cache()->addImageAsync("b.png", listener.get(), record("b"), format, false);
    cache()->addImageAsync("c.png", listener.get(), record("c"), format, true);
    cache()->addImageAsync("d.png", listener.get(), record("d"), format, true);
    cache()->completeAsyncLoads();
    // Front requests pass the waiting ones but keep their own order: a, b waiting, then c gives c,
    // a, b, and d gives c, d, a, b, not d, c, a, b.
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "d", "a", "b"}));
}

TEST_F(TextureCacheTest, AsyncLoadsArriveThroughThePostedQueueWithTheirFormat) {
    png("tile.png", 8, 8);
    Texture2D* arrived = nullptr;
    int callbacks = 0;
    RefPtr<Ref> target(Integer::create(1));
    cache()->addImageAsync(
        "tile.png", target.get(),
        [&](Texture2D* t) {
            arrived = t;
            ++callbacks;
        },
        PixelFormat::RGB565);

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The callback is expected to run inside drain() on this thread, so the plain counter needs no
    // lock. The deadline turns a lost delivery into a failure instead of a hang.
    while (callbacks == 0 && std::chrono::steady_clock::now() < deadline) {
        PostQueue::instance().drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(callbacks, 1);
    ASSERT_NE(arrived, nullptr);
    EXPECT_EQ(arrived->getPixelFormat(), PixelFormat::RGB565);
    EXPECT_EQ(cache()->textureForKey("tile.png"), arrived);
}

TEST_F(TextureCacheTest, ResetDropsPendingRequestsAndReleasesTheirTargets) {
    png("p.png", 4, 4);
    int callbacks = 0;
    Ref* target = new Ref();
    // Keeps the target alive so that its count can be read after the reset. The count goes from 1
    // to 2 here, back to 1 on release, to 2 with the request and to 1 once the reset drops it.
    RefPtr<Ref> watch(target);
    target->release();
    cache()->addImageAsync("p.png", target, [&](Texture2D*) { ++callbacks; });
    EXPECT_EQ(target->retainCount(), 2u);
    resetGraphics();
    EXPECT_EQ(target->retainCount(), 1u);
    // Both ways of delivery are tried after the reset, and neither may reach the callback.
    PostQueue::instance().drain();
    cache()->completeAsyncLoads();
    EXPECT_EQ(callbacks, 0);
}
