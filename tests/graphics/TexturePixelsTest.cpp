/*
 * Checks how pixel data enters a texture, in which format it is kept and how it reads back as
 * RGBA, along with encoding pictures and saving them. The fixture turns on the static keep-pixels
 * switch around each test, since textures otherwise keep no bytes to compare. Data comes in by
 * three routes: raw bytes, a decoded picture that is copied or moved in, and a source function
 * called on demand. The stored format can differ from the one asked for, so the tests look at the
 * two separately.
 */
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "GraphicsFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RecordingRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

class TexturePixels : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Texture2D::setKeepPixels(true);
    }
    // The switch is static and would otherwise stay on for whatever test runs next in the process.
    void TearDown() override {
        Texture2D::setKeepPixels(false);
        GraphicsTest::TearDown();
    }
    // The RefPtr takes its own reference and release() gives up the one from new, leaving the
    // returned pointer as sole owner. EXPECT is used because ASSERT needs a function returning
    // void.
    static RefPtr<Texture2D> make(const void* data, PixelFormat format, int w, int h) {
        RefPtr<Texture2D> texture(new Texture2D());
        texture->release();
        EXPECT_TRUE(texture->initWithData(data, format, w, h, Size(float(w), float(h))));
        return texture;
    }
};

} // namespace

TEST_F(TexturePixels, RawBytesOfEveryFormatBecomeRgba) {
    // Copies the number in the machine's own byte order, so the table can state a packed colour as
    // one 16-bit value.
    auto word = [](uint16_t w) {
        std::vector<uint8_t> b(2);
        std::memcpy(b.data(), &w, 2);
        return b;
    };
    struct Case {
        PixelFormat format;
        std::vector<uint8_t> bytes;
        std::vector<uint8_t> rgba;
    };
    // Narrow channels are stretched to the full range: 0x0F08 in RGBA4444 has the digits 0, F, 0,
    // 8, each times 17, giving 0, 255, 0, 136. In RGB5A1, 0x003F has five blue bits set and the
    // alpha bit, so both become 255.
    const Case cases[] = {
        {PixelFormat::RGBA8888, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {PixelFormat::RGB888, {10, 20, 30}, {10, 20, 30, 255}},
        {PixelFormat::RGB565, word(0xF800), {255, 0, 0, 255}},
        {PixelFormat::RGB565, word(0x07E0), {0, 255, 0, 255}},
        {PixelFormat::RGBA4444, word(0x0F08), {0, 255, 0, 136}},
        {PixelFormat::RGB5A1, word(0x003F), {0, 0, 255, 255}},
        {PixelFormat::A8, {77}, {0, 0, 0, 77}},
        {PixelFormat::I8, {90}, {90, 90, 90, 255}},
        {PixelFormat::AI88, {90, 40}, {90, 90, 90, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.format));
        RefPtr<Texture2D> texture = make(c.bytes.data(), c.format, 1, 1);
        EXPECT_EQ(texture->rgbaPixels(), c.rgba);
        // The 16-bit formats the game loads pictures in, and grey with alpha, are kept as they are.
        const bool packed = c.format == PixelFormat::RGB565 || c.format == PixelFormat::RGBA4444 ||
                            c.format == PixelFormat::AI88;
        EXPECT_EQ(texture->getStoredFormat(), packed ? c.format : PixelFormat::RGBA8888);
        // Formats outside the packed group are widened when stored, so their kept bytes already
        // equal the RGBA result.
        EXPECT_EQ(texture->getPixels(), packed ? c.bytes : c.rgba);
    }
}

TEST_F(TexturePixels, PixelsAreKeptOnlyWhileAPixelBackEndWantsThem) {
    const std::string file = png("p.png", 3, 2);
    Texture2D* loaded = TextureCache::getInstance()->addImage(file);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getPixels().size(), 3u * 2 * 4);

    Texture2D::setKeepPixels(false);
    const uint8_t bytes[4] = {1, 2, 3, 4};
    // The switch takes effect when a texture gets its data, so this one, made after it was turned
    // off, keeps nothing.
    RefPtr<Texture2D> headless = make(bytes, PixelFormat::RGBA8888, 1, 1);
    EXPECT_FALSE(headless->hasPixels());
    // A new start changes the version, so an upload made before is known to be stale.
    const unsigned int version = headless->getVersion();
    headless->initWithData(bytes, PixelFormat::RGBA8888, 1, 1, Size(1, 1));
    EXPECT_NE(headless->getVersion(), version);
}

TEST_F(TexturePixels, PicturesEncodeAndDecodeBack) {
    Image image;
    image.width = 3;
    image.height = 2;
    // Opaque pixels only: premultiplying by an alpha of 255 changes nothing and PNG is lossless,
    // so the bytes can be compared exactly.
    image.pixels = {255, 0, 0, 255, 0,   255, 0,  255, 0, 0, 255, 255,
                    9,   9, 9, 255, 200, 100, 50, 255, 1, 2, 3,   255};
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(encodeImage(image, ImageFormat::PNG, &bytes, nullptr));
    Image back;
    ASSERT_TRUE(decodeImage(bytes.data(), bytes.size(), &back, nullptr));
    EXPECT_EQ(back.pixels, image.pixels);

    ASSERT_TRUE(encodeImage(image, ImageFormat::JPEG, &bytes, nullptr));
    ASSERT_TRUE(decodeImage(bytes.data(), bytes.size(), &back, nullptr));
    // JPEG is lossy, so only the size is compared after the round trip.
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);

    std::string error;
    Image broken = image;
    // Leaves 23 bytes where 3 * 2 * 4 = 24 are needed; the encoder has to notice the mismatch
    // rather than read past the end.
    broken.pixels.pop_back();
    EXPECT_FALSE(encodeImage(broken, ImageFormat::PNG, &bytes, &error));
    EXPECT_FALSE(error.empty());
    // The picture is good here and its folder does not exist, so the failure comes from opening
    // the file.
    EXPECT_FALSE(saveImage(image, ImageFormat::PNG, tmp.path() + "/missing/folder/x.png", &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST_F(TexturePixels, RenderTextureWithoutPixelsRefusesToSave) {
    Director::getInstance()->setRenderer(std::make_shared<RecordingRenderer>());
    RenderTexture* target = RenderTexture::create(4, 4);
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(target->saveToFile("x.png", ImageFormat::PNG));
    EXPECT_TRUE(errorLogged("no pixels to save"));
}

TEST_F(TexturePixels, APictureHandedOverKeepsTheSamePixelsWithoutASecondCopy) {
    Image picture;
    picture.width = 2;
    picture.height = 1;
    picture.premultiplied = true;
    picture.pixels = {1, 2, 3, 4, 5, 6, 7, 8};
    RefPtr<Texture2D> copied(new Texture2D()), taken(new Texture2D());
    copied->release();
    taken->release();
    // Passing an lvalue copies the picture, which leaves it whole for the move below.
    ASSERT_TRUE(copied->initWithImage(picture, PixelFormat::RGBA8888));
    // The address has to be taken before the move, as the picture gives its buffer away there.
    const uint8_t* buffer = picture.pixels.data();
    ASSERT_TRUE(taken->initWithImage(std::move(picture), PixelFormat::RGBA8888));
    EXPECT_EQ(taken->getPixels(), copied->getPixels());
    EXPECT_EQ(taken->getPixels().data(), buffer); // the picture's own buffer, not a copy of it
    EXPECT_TRUE(picture.pixels.empty());
    EXPECT_TRUE(taken->hasPremultipliedAlpha());
    EXPECT_EQ(taken->getPixelsWide(), 2);
}

TEST_F(TexturePixels, PicturesAskedInSixteenBitsAreKeptInThemAndRoundToTheNearestValue) {
    Image picture;
    picture.width = 2;
    picture.height = 1;
    picture.pixels = {255, 0, 136, 255, 8, 9, 250, 255}; // opaque
    struct Case {
        PixelFormat asked, stored;
        std::vector<uint8_t> rgba; // what the kept pixels read back as
    };
    // Nearest value, worked through: in RGBA4444, 8 / 17 is about 0.47 and gives 0, while 9 / 17
    // is about 0.53 and gives 17. In RGB565, 136 * 31 / 255 is about 16.5 and becomes 17, which
    // reads back as 140; 250 becomes 30 and reads back as 247.
    const Case cases[] = {
        {PixelFormat::RGBA4444, PixelFormat::RGBA4444, {255, 0, 136, 255, 0, 17, 255, 255}},
        {PixelFormat::RGB565, PixelFormat::RGB565, {255, 0, 140, 255, 8, 8, 247, 255}},
        {PixelFormat::RGBA8888, PixelFormat::RGBA8888, picture.pixels},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.asked));
        // Each case moves its picture away, so it works on a copy.
        Image copy = picture;
        RefPtr<Texture2D> texture(new Texture2D());
        texture->release();
        ASSERT_TRUE(texture->initWithImage(std::move(copy), c.asked));
        EXPECT_EQ(texture->getStoredFormat(), c.stored);
        EXPECT_EQ(texture->getPixels().size(), c.stored == PixelFormat::RGBA8888 ? 8u : 4u);
        EXPECT_EQ(texture->rgbaPixels(), c.rgba);
        EXPECT_EQ(texture->getPixelFormat(), c.asked);
    }
    // A picture with see-through pixels keeps them when asked for in RGB565.
    picture.pixels[7] = 0;
    RefPtr<Texture2D> clear(new Texture2D());
    clear->release();
    ASSERT_TRUE(clear->initWithImage(picture, PixelFormat::RGB565));
    EXPECT_EQ(clear->getStoredFormat(), PixelFormat::RGBA8888);
    EXPECT_EQ(clear->rgbaPixels(), picture.pixels);
}

TEST_F(TexturePixels, APixelSourceIsAskedOnlyWhenThePixelsAreWanted) {
    int asked = 0;
    RefPtr<Texture2D> text(new Texture2D());
    text->release();
    ASSERT_TRUE(text->initWithPixelSource(PixelFormat::AI88, 1, 1, Size(1, 1), [&asked] {
        ++asked;
        return std::vector<uint8_t>{255, 90};
    }));
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(text->hasPixels());
    // The stored format is known from the call itself, without running the source.
    EXPECT_EQ(text->getStoredFormat(), PixelFormat::AI88);
    // In AI88 the first byte is the grey, repeated into red, green and blue, and the second is the
    // alpha.
    EXPECT_EQ(text->rgbaPixels(), (std::vector<uint8_t>{255, 255, 255, 90}));
    EXPECT_EQ(asked, 1);
    // Made again from other bytes, it no longer asks the source.
    const uint8_t bytes[4] = {1, 2, 3, 4};
    ASSERT_TRUE(text->initWithData(bytes, PixelFormat::RGBA8888, 1, 1, Size(1, 1)));
    EXPECT_FALSE(text->hasPixelSource());
    EXPECT_EQ(text->rgbaPixels(), (std::vector<uint8_t>{1, 2, 3, 4}));
    // The count stays at 1, which shows that the replaced source was not called for the new
    // pixels.
    EXPECT_EQ(asked, 1);
}
