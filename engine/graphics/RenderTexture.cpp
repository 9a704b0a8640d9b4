/*
 * Keeps a texture and the sprite that shows it, and brackets drawing into that texture by telling
 * the current renderer when the render target begins and ends. Both begin variants go through
 * beginDrawing, which raises the count in m_drawing that end() lowers, so each begin needs its own
 * end. Saving asks the renderer to read the pixels back, as this class holds no copy.
 */
#include "engine/graphics/RenderTexture.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/graphics/GraphicsRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/FileUtils.h"

namespace engine {

RenderTexture::~RenderTexture() = default;

RenderTexture* RenderTexture::create(int width, int height) {
    return create(width, height, PixelFormat::RGBA8888);
}

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format) {
    return createRefWith<RenderTexture>(
        [&](RenderTexture* rt) { return rt->initWithWidthAndHeight(width, height, format); });
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, PixelFormat format) {
    if (width <= 0 || height <= 0) {
        errorLog("RenderTexture: invalid size %dx%d", width, height);
        return false;
    }
    // The new texture and sprite are built in locals first, so a failure here leaves an earlier
    // texture and its sprite in place.
    RefPtr<Texture2D> texture = RefPtr<Texture2D>::adopt(new Texture2D());
    if (!texture->initWithData(nullptr, format, width, height, Size(float(width), float(height))))
        return false;
    Sprite* sprite = Sprite::createWithTexture(texture.get());
    if (!sprite)
        return false;
    if (m_sprite)
        removeChild(m_sprite.get(), true);
    m_sprite.reset();
    m_texture = std::move(texture);
    m_sprite.reset(sprite);
    addChild(sprite);
    return true;
}

void RenderTexture::beginDrawing(bool clear, float r, float g, float b, float a) {
    // Counted even without a renderer, so that the matching end() still passes its check.
    ++m_drawing;
    if (GraphicsRenderer* renderer = currentGraphicsRenderer())
        renderer->beginRenderTarget(this, clear, Colour4F(r, g, b, a));
}

void RenderTexture::begin() {
    beginDrawing(false, 0, 0, 0, 0);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    beginDrawing(true, r, g, b, a);
}

void RenderTexture::end() {
    if (!engineAssert(m_drawing > 0, "RenderTexture: end without begin"))
        return;
    --m_drawing;
    if (GraphicsRenderer* renderer = currentGraphicsRenderer())
        renderer->endRenderTarget(this);
}

bool RenderTexture::saveToFile(const std::string& path, ImageFormat format) {
    FileUtils& files = FileUtils::getInstance();
    // A relative path is appended as it is, with no separator put in between.
    const std::string full = FileUtils::isAbsolutePath(path) ? path : files.getWritablePath() + path;
    GraphicsRenderer* renderer = currentGraphicsRenderer();
    Image image;
    if (!renderer || !renderer->readRenderTarget(this, &image)) {
        errorLog("RenderTexture: no pixels to save to '%s' (the renderer draws none)", full.c_str());
        return false;
    }
    std::string error;
    if (!saveImage(image, format, full, &error)) {
        errorLog("RenderTexture: %s", error.c_str());
        return false;
    }
    return true;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    // Inside an open begin this nests: m_drawing goes 1, 2, 1 and isDrawing() stays true.
    beginWithClear(r, g, b, a);
    end();
}

} // namespace engine
