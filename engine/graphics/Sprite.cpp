/*
 * Turns a texture, a rectangle in it and optional frame data into a quad of four corners with
 * positions, texture coordinates and colours. The factories run an initialiser that clears the old
 * quad and fills it again. Later changes of rectangle, frame or flip pass through the
 * three-argument setTextureRect, so positions and coordinates come from the same rectangle,
 * rotation and content size. Blending and colour are tied together: the texture's premultiplied
 * flag picks the blend function and also decides whether opacity is multiplied into the corner
 * colours.
 */
#include "engine/graphics/Sprite.h"

#include <utility>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/ShaderCache.h"
#include "engine/graphics/ShaderProgram.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

namespace {

// Allocates, runs the given initialiser and autoreleases; null when it fails.
template <class Init> Sprite* makeSprite(Init init) {
    return createRefWith<Sprite>(init);
}

// A null texture gives the default rectangle, so callers may pass one without a check of their
// own.
Rect wholeTexture(const Texture2D* texture) {
    return texture ? Rect(Point(), texture->getContentSize()) : Rect();
}

} // namespace

Sprite::Sprite() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

Sprite::~Sprite() = default;

Sprite* Sprite::create() {
    return makeSprite([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return makeSprite([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return makeSprite([&](Sprite* s) { return s->initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return makeSprite([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return makeSprite([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return makeSprite([&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

// Calls the two-argument form because the one-argument form refuses a null texture.
bool Sprite::init() {
    return initWithTexture(nullptr, Rect());
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) {
        errorLog("Sprite: initWithTexture without a texture");
        return false;
    }
    return initWithTexture(texture, wholeTexture(texture));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    // Matters when a sprite is initialised again while it is a batch's child. The test comes
    // before any change, so a refused call leaves the sprite as it was.
    if (SpriteBatchNode* batch = getBatchNode(); batch && texture != batch->getTexture()) {
        engineAssert(false, "a sprite in a batch must use the batch's texture");
        return false;
    }
    // The old frame's offset must go before setTextureRect runs below, because updateQuadPositions
    // adds it and would shift the new picture.
    m_displayFrame.reset();
    m_unflippedOffsetPositionFromCenter = Point();
    m_quad = Quad();

    setShaderProgram(ShaderCache::getInstance()->programForKey(ShaderCache::kPositionTextureColor));
    // The texture must be in place before the next two steps: the blend update reads its
    // premultiplied flag, and the texture coordinates are divided by its pixel size.
    m_texture.reset(texture);
    // Also when the texture stays the same: a new start forgets a blend set by hand.
    updateBlendFunc();
    setTextureRect(rect, rotated, rect.size);
    // Clearing the quad also wiped the corner colours. Writing them here does not rely on an
    // overridden updateBlendFunc reaching updateColor.
    updateColor();
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    // A failed load ends here before anything is changed, so a sprite that already shows a picture
    // keeps it.
    if (!texture)
        return false;
    return initWithTexture(texture, wholeTexture(texture));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture)
        return false;
    return initWithTexture(texture, rect);
}

// Initialises from the frame's texture and rectangle, then lets setDisplayFrame add what that
// leaves out: offset, untrimmed size and the reference to the frame. Passing the sprite's own
// current frame works because keep outlives the reset of m_displayFrame inside initWithTexture.
bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        errorLog("Sprite: initWithSpriteFrame without a frame");
        return false;
    }
    // The frame may be only ours while the initialiser runs.
    RefPtr<SpriteFrame> keep(frame);
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated()))
        return false;
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) {
        errorLog("Sprite: no sprite frame named '%s'", name.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

// --- texture and rectangle ---

void Sprite::setTexture(Texture2D* texture) {
    if (SpriteBatchNode* batch = getBatchNode(); batch && texture != batch->getTexture()) {
        engineAssert(false, "a sprite in a batch must use the batch's texture");
        return;
    }
    // Returning early for the same texture keeps a blend function that was set by hand.
    if (texture == m_texture)
        return;
    m_texture.reset(texture);
    updateBlendFunc();
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

// The rotation, rectangle and content size are stored first because the two helpers read them:
// setTextureCoords needs the rotation, updateQuadPositions the rectangle's size and the content
// size.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    m_rectRotated = rotated;
    m_rect = rect;
    setContentSize(untrimmedSize);
    setTextureCoords(rect);
    updateQuadPositions();
}

// Centres the trimmed rectangle in the content size, then moves it by the frame's offset, mirrored
// for flips. With content 100x80, rectangle 60x40 and offset (5, -3), the bottom-left is (5 + 20,
// -3 + 20) = (25, 17) and the top-right (85, 57). Flipped in x, the left edge becomes -5 + 20 =
// 15.
void Sprite::updateQuadPositions() {
    Point relative = m_unflippedOffsetPositionFromCenter;
    if (m_flipX)
        relative.x = -relative.x;
    if (m_flipY)
        relative.y = -relative.y;
    const Size& content = getContentSize();
    m_offsetPosition.x = relative.x + (content.width - m_rect.size.width) / 2;
    m_offsetPosition.y = relative.y + (content.height - m_rect.size.height) / 2;

    const float x1 = m_offsetPosition.x, y1 = m_offsetPosition.y;
    const float x2 = x1 + m_rect.size.width, y2 = y1 + m_rect.size.height;
    m_quad.bl.position = Point(x1, y1);
    m_quad.br.position = Point(x2, y1);
    m_quad.tl.position = Point(x1, y2);
    m_quad.tr.position = Point(x2, y2);
}

void Sprite::setTextureCoords(const Rect& rect) {
    // Without a texture, or with one that has no pixels, all coordinates become 0 instead of being
    // divided by zero.
    if (!m_texture || m_texture->getPixelsWide() <= 0 || m_texture->getPixelsHigh() <= 0) {
        m_quad.tl.u = m_quad.tl.v = m_quad.bl.u = m_quad.bl.v = 0;
        m_quad.tr.u = m_quad.tr.v = m_quad.br.u = m_quad.br.v = 0;
        return;
    }
    const float wide = float(m_texture->getPixelsWide());
    const float high = float(m_texture->getPixelsHigh());
    // A rotated picture is stored turned 90 degrees clockwise: its box in the
    // texture is h wide and w high, and the displayed bottom-left corner
    // samples the box's top-left.
    const float boxW = m_rectRotated ? rect.size.height : rect.size.width;
    const float boxH = m_rectRotated ? rect.size.width : rect.size.height;
    // Example: origin (10, 20), size 60x40, rotated, in a 200x100 texture. The box is 40 wide and
    // 60 high, so left is 0.05, right 0.25, top 0.2 and bottom 0.8, and the displayed bottom-left
    // corner gets (0.05, 0.2).
    const float left = rect.origin.x / wide, right = (rect.origin.x + boxW) / wide;
    const float top = rect.origin.y / high, bottom = (rect.origin.y + boxH) / high;

    struct UV {
        float u, v;
    };
    UV tl, bl, tr, br;
    if (m_rectRotated) {
        bl = {left, top};
        tl = {right, top};
        tr = {right, bottom};
        br = {left, bottom};
    } else {
        tl = {left, top};
        bl = {left, bottom};
        tr = {right, top};
        br = {right, bottom};
    }
    // The corners are already in displayed terms here, so the same swaps serve rotated and
    // unrotated pictures. Only the sampling is mirrored; updateQuadPositions mirrors the offset.
    if (m_flipX) {
        std::swap(tl, tr);
        std::swap(bl, br);
    }
    if (m_flipY) {
        std::swap(tl, bl);
        std::swap(tr, br);
    }
    // Writes just u and v, so the corners' positions and colours survive.
    m_quad.tl.u = tl.u, m_quad.tl.v = tl.v;
    m_quad.bl.u = bl.u, m_quad.bl.v = bl.v;
    m_quad.tr.u = tr.u, m_quad.tr.v = tr.v;
    m_quad.br.u = br.u, m_quad.br.v = br.v;
}

// --- frames ---

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    // A null frame is ignored and the current picture stays.
    if (!frame)
        return;
    m_displayFrame.reset(frame);
    // Offset and texture are set before setTextureRect, which uses the offset to place the corners
    // and the new texture's size to scale the coordinates.
    m_unflippedOffsetPositionFromCenter = frame->getOffset();
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

SpriteFrame* Sprite::displayFrame() const {
    // setTexture and setTextureRect leave m_displayFrame alone, so the stored frame is returned
    // only while it still matches what the sprite holds.
    if (m_displayFrame && m_displayFrame->getTexture() == m_texture && m_displayFrame->getRect() == m_rect &&
        m_displayFrame->isRotated() == m_rectRotated)
        return m_displayFrame.get();
    if (!m_texture)
        return nullptr;
    // Passes the offset from before flips, so a flip of this sprite is not baked into the new
    // frame.
    return SpriteFrame::createWithTexture(m_texture.get(), m_rect, m_rectRotated,
                                          m_unflippedOffsetPositionFromCenter, getContentSize());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (!frame)
        return false;
    if (frame == m_displayFrame)
        return true;
    // A different frame object can match too, for instance a clone of the one shown.
    return frame->getTexture() == m_texture && frame->getRect() == m_rect;
}

// --- flips ---

void Sprite::setFlipX(bool flip) {
    if (flip == m_flipX)
        return;
    m_flipX = flip;
    // Passes the present content size on. The one-argument setTextureRect would shrink it to the
    // trimmed rectangle and lose the frame's margins.
    setTextureRect(m_rect, m_rectRotated, getContentSize());
}

void Sprite::setFlipY(bool flip) {
    if (flip == m_flipY)
        return;
    m_flipY = flip;
    setTextureRect(m_rect, m_rectRotated, getContentSize());
}

// A sprite without a parent also gives null, since dynamic_cast of a null pointer is null.
SpriteBatchNode* Sprite::getBatchNode() const {
    return dynamic_cast<SpriteBatchNode*>(getParent());
}

// --- blending and shader ---

void Sprite::updateBlendFunc() {
    // Premultiplied pixels already contain their alpha, so the source factor is one and the corner
    // colours must be scaled by opacity as well, or a fading sprite would stay too bright. A null
    // texture takes the other branch.
    if (m_texture && m_texture->hasPremultipliedAlpha()) {
        m_blendFunc = BlendFunc{GL_FACTOR_ONE, GL_FACTOR_ONE_MINUS_SRC_ALPHA};
        setOpacityModifyRGB(true);
    } else {
        m_blendFunc = BlendFunc{GL_FACTOR_SRC_ALPHA, GL_FACTOR_ONE_MINUS_SRC_ALPHA};
        setOpacityModifyRGB(false);
    }
}

void Sprite::setShaderProgram(ShaderProgram* program) {
    m_shaderProgram.reset(program);
}

// --- colour ---

void Sprite::updateDisplayedColor(const Colour3B& parentColour) {
    // The base class runs first because updateColor reads the displayed colour back from it; the
    // opacity override below keeps the same order.
    NodeRGBA::updateDisplayedColor(parentColour);
    updateColor();
}

void Sprite::updateDisplayedOpacity(uint8_t parentOpacity) {
    NodeRGBA::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

void Sprite::setOpacityModifyRGB(bool modify) {
    NodeRGBA::setOpacityModifyRGB(modify);
    updateColor();
}

void Sprite::updateColor() {
    const Colour3B& c = getDisplayedColor();
    const uint8_t a = getDisplayedOpacity();
    Colour4B colour(c.r, c.g, c.b, a);
    // The products are computed as int, at most 255 * 255 = 65025, so they do not overflow, and
    // the division rounds down. Red 200 at opacity 128 gives 25600 / 255 = 100; at opacity 255 the
    // colour is unchanged.
    if (isOpacityModifyRGB()) {
        colour.r = uint8_t(c.r * a / 255);
        colour.g = uint8_t(c.g * a / 255);
        colour.b = uint8_t(c.b * a / 255);
    }
    m_quad.tl.colour = m_quad.bl.colour = m_quad.tr.colour = m_quad.br.colour = colour;
}

} // namespace engine
