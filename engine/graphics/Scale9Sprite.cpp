/*
 * Cuts a rectangle of a texture into nine sprites and lays them out so that only the middle column
 * and row stretch. The create and init variants resolve a file, frame or frame name to a batch
 * node and a rectangle, then reach updateWithBatchNode, which drops the old parts, cuts new ones
 * and sets the content size. Each setContentSize runs layoutParts, so resizing moves and scales
 * the existing parts without another cut. The parts live in m_parts, indexed row by row from the
 * top, and in the batch as its children.
 */
#include "engine/graphics/Scale9Sprite.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

namespace {

template <class Init> Scale9Sprite* make(Init init) {
    return createRefWith<Scale9Sprite>(init);
}

bool isZero(const Rect& r) {
    return r == Rect();
}

// The texture rectangle of a piece of the picture given in displayed space
// (origin at the picture's top-left, y down). A rotated picture is stored
// turned 90 degrees clockwise, so displayed (x, y) sits at texture
// (left + H - y, top + x).
Rect pieceInTexture(const Rect& picture, bool rotated, float x, float y, float w, float h) {
    if (!rotated)
        return Rect(picture.origin.x + x, picture.origin.y + y, w, h);
    // With a picture at (100, 50) of displayed size 30 x 20, the 10 x 5 piece at displayed (0, 0)
    // gives x = 100 + 20 - 0 - 5 = 115 and y = 50. Width and height stay as displayed, so the
    // result means something only together with the rotated flag handed to the sprite.
    return Rect(picture.origin.x + picture.size.height - y - h, picture.origin.y + x, w, h);
}

} // namespace

Scale9Sprite::Scale9Sprite() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

Scale9Sprite::~Scale9Sprite() = default;

Scale9Sprite* Scale9Sprite::create() {
    return make([](Scale9Sprite* s) { return s->init(); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    return make([&](Scale9Sprite* s) { return s->initWithFile(file, rect, capInsets); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect) {
    return make([&](Scale9Sprite* s) { return s->initWithFile(file, rect); });
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) {
    return make([&](Scale9Sprite* s) { return s->initWithFile(capInsets, file); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    return make([&](Scale9Sprite* s) { return s->initWithFile(file); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return make([&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make([&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return make([&](Scale9Sprite* s) { return s->initWithSpriteFrameName(name, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name) {
    return make([&](Scale9Sprite* s) { return s->initWithSpriteFrameName(name); });
}

bool Scale9Sprite::init() {
    // No batch makes a valid empty node: the update zeroes the sizes and still returns true.
    return initWithBatchNode(nullptr, Rect(), false, Rect());
}

bool Scale9Sprite::initWithBatchNode(SpriteBatchNode* batch, const Rect& rect, bool rotated,
                                     const Rect& capInsets) {
    return updateWithBatchNode(batch, rect, rotated, capInsets);
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
    SpriteBatchNode* batch = SpriteBatchNode::create(file, 9);
    if (!batch)
        return false;
    return initWithBatchNode(batch, rect, false, capInsets);
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect) {
    return initWithFile(file, rect, Rect());
}

// A lone rectangle before the file name is the cap insets; after it, it is the part of the picture
// to use.
bool Scale9Sprite::initWithFile(const Rect& capInsets, const std::string& file) {
    return initWithFile(file, Rect(), capInsets);
}

bool Scale9Sprite::initWithFile(const std::string& file) {
    return initWithFile(file, Rect(), Rect());
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !frame->getTexture()) {
        errorLog("Scale9Sprite: no frame to show");
        return false;
    }
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(frame->getTexture(), 9);
    if (!batch)
        return false;
    // The frame says whether its picture is stored turned, whereas the file variants pass false.
    return initWithBatchNode(batch, frame->getRect(), frame->isRotated(), capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    return initWithSpriteFrame(frame, Rect());
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) {
        errorLog("Scale9Sprite: no sprite frame named '%s'", name.c_str());
        return false;
    }
    return initWithSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrameName(name, Rect());
}

// Lets go of the parts in both places that hold them, m_parts and the batch's children, then takes
// the batch off this node. With m_parts empty, layoutParts and colourParts do nothing until the
// next cut.
void Scale9Sprite::clearParts() {
    for (RefPtr<Sprite>& part : m_parts)
        part.reset();
    if (m_batch) {
        m_batch->removeAllChildrenWithCleanup(true);
        if (m_batch->getParent() == this)
            removeChild(m_batch.get(), true);
    }
    m_batch.reset();
}

bool Scale9Sprite::updateWithBatchNode(SpriteBatchNode* batch, const Rect& rect, bool rotated,
                                       const Rect& capInsets) {
    RefPtr<SpriteBatchNode> keep(batch); // it may be the batch about to be cleared
    clearParts();
    m_capInsets = capInsets;
    m_rotated = rotated;
    if (!batch || !batch->getTexture()) {
        m_spriteRect = Rect();
        m_centre = Rect();
        m_originalSize = Size();
        m_preferredSize = Size();
        setContentSize(Size());
        return true;
    }

    Texture2D* texture = batch->getTexture();
    m_spriteRect = isZero(rect) ? Rect(Point(), texture->getContentSize()) : rect;
    const float w = m_spriteRect.size.width, h = m_spriteRect.size.height;
    // Zero insets on a 90 x 60 picture give left 30, top 20 and a 30 x 20 centre.
    m_centre = isZero(capInsets) ? Rect(w / 3, h / 3, w / 3, h / 3) : capInsets;

    // Column widths and row heights of the cut, top row first.
    const float left = std::clamp(m_centre.origin.x, 0.0f, w);
    // Each clamp takes what the one before left over, so the three widths add up to w whatever the
    // insets. With w = 100, left 40 and a centre of 80, the centre is cut to 60 and right is 0.
    // The rectangle's size must not be negative, since std::clamp needs its lower bound not above
    // its upper.
    const float centreW = std::clamp(m_centre.size.width, 0.0f, w - left);
    const float right = w - left - centreW;
    const float top = std::clamp(m_centre.origin.y, 0.0f, h);
    const float centreH = std::clamp(m_centre.size.height, 0.0f, h - top);
    const float bottom = h - top - centreH;
    const float xs[3] = {0, left, left + centreW}, ws[3] = {left, centreW, right};
    const float ys[3] = {0, top, top + centreH}, hs[3] = {top, centreH, bottom};

    m_batch.reset(batch);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            RefPtr<Sprite>& part = m_parts[row * 3 + col];
            part = RefPtr<Sprite>::adopt(new Sprite());
            part->initWithTexture(
                texture, pieceInTexture(m_spriteRect, rotated, xs[col], ys[row], ws[col], hs[row]), rotated);
            // The bottom-left anchor lets layoutParts place a part by its lower left corner.
            part->setAnchorPoint(Point(0, 0));
            m_batch->addChild(part.get());
        }
    }
    addChild(m_batch.get());

    m_originalSize = m_spriteRect.size;
    m_preferredSize = m_originalSize;
    // Has to follow the loop: it reaches layoutParts, which needs all nine parts.
    setContentSize(m_originalSize);
    // The new sprites have not been given this node's displayed colour and opacity yet.
    colourParts();
    return true;
}

void Scale9Sprite::setContentSize(const Size& size) {
    NodeRGBA::setContentSize(size);
    layoutParts();
}

void Scale9Sprite::layoutParts() {
    // The size can be set before the parts exist; there is nothing to lay out then.
    if (!m_parts[Centre])
        return;
    const Size& size = getContentSize();
    const float left = m_parts[Left]->getContentSize().width;
    const float right = m_parts[Right]->getContentSize().width;
    const float top = m_parts[Top]->getContentSize().height;
    const float bottom = m_parts[Bottom]->getContentSize().height;
    const Size centre = m_parts[Centre]->getContentSize();

    // Corners keep their size, so the centre gets what they leave: width 100 with sides of 10
    // leaves 80, and a centre cut of 20 is scaled by 4, with columns at x = 0, 10 and 90. Below
    // the sum of the sides the stretch is 0, and the right column then reaches past the content
    // size.
    const float stretchW = std::max(0.0f, size.width - left - right);
    const float stretchH = std::max(0.0f, size.height - top - bottom);
    // A centre cut with no width cannot be scaled to fit, so 1 stands in and avoids a division by
    // zero.
    const float scaleX = centre.width > 0 ? stretchW / centre.width : 1;
    const float scaleY = centre.height > 0 ? stretchH / centre.height : 1;

    // Columns left to right and rows bottom to top, in node space (y up).
    const float colX[3] = {0, left, left + stretchW};
    const float rowY[3] = {bottom + stretchH, bottom, 0}; // top, middle, bottom rows
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Sprite* part = m_parts[row * 3 + col].get();
            part->setPosition(Point(colX[col], rowY[row]));
            part->setScaleX(col == 1 ? scaleX : 1);
            part->setScaleY(row == 1 ? scaleY : 1);
        }
    }
}

void Scale9Sprite::setPreferredSize(const Size& size) {
    setContentSize(size);
    m_preferredSize = size;
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    // Saved as a copy because the new cut sets the content size back to the original.
    const Size size = getContentSize();
    if (!m_batch) {
        m_capInsets = capInsets;
        return;
    }
    updateWithBatchNode(m_batch.get(), m_spriteRect, m_rotated, capInsets);
    setContentSize(size);
    m_preferredSize = size;
}

void Scale9Sprite::colourParts() {
    for (const RefPtr<Sprite>& part : m_parts) {
        if (!part)
            continue;
        part->setColor(getDisplayedColor());
        part->setOpacity(getDisplayedOpacity());
    }
}

void Scale9Sprite::updateDisplayedColor(const Colour3B& parentColour) {
    NodeRGBA::updateDisplayedColor(parentColour);
    // Runs after the base call so that the parts copy the displayed colour it has brought up to
    // date.
    colourParts();
}

void Scale9Sprite::updateDisplayedOpacity(uint8_t parentOpacity) {
    NodeRGBA::updateDisplayedOpacity(parentOpacity);
    colourParts();
}

void Scale9Sprite::setOpacityModifyRGB(bool modify) {
    NodeRGBA::setOpacityModifyRGB(modify);
    for (const RefPtr<Sprite>& part : m_parts)
        if (part)
            part->setOpacityModifyRGB(modify);
}

} // namespace engine
