#pragma once
// A sprite frame: a rectangle of a texture, as a sheet describes one picture.
//
// The rectangle's origin is the top-left of the packed picture in the
// texture, y down; its size is the trimmed picture as displayed, also when the
// picture is stored turned 90 degrees clockwise (rotated). The offset moves the
// trimmed picture's centre from the untrimmed picture's centre (x right, y up);
// the original size is the untrimmed picture's. Points equal pixels here.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    ~SpriteFrame() override;

    // The whole rectangle of the texture as the frame: no offset, original size = rectangle size.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Point& offset, const Size& originalSize);
    // The texture comes from the texture cache; null when it cannot be loaded.
    static SpriteFrame* create(const std::string& textureFile, const Rect& rect);

    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                         const Size& originalSize);

    Texture2D* getTexture() const { return m_texture.get(); }
    // Retained.
    void setTexture(Texture2D* texture);
    const Rect& getRect() const { return m_rect; }
    void setRect(const Rect& rect) { m_rect = rect; }
    Rect getRectInPixels() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    void setRotated(bool rotated) { m_rotated = rotated; }
    const Point& getOffset() const { return m_offset; }
    void setOffset(const Point& offset) { m_offset = offset; }
    Point getOffsetInPixels() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }
    void setOriginalSize(const Size& size) { m_originalSize = size; }
    Size getOriginalSizeInPixels() const { return m_originalSize; }

    // The name the frame cache first stored it under; empty for frames made in code.
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

    // A new frame with the same texture and geometry (autoreleased).
    SpriteFrame* clone() const;

private:
    RefPtr<Texture2D> m_texture;
    Rect m_rect;
    bool m_rotated = false;
    Point m_offset;
    Size m_originalSize;
    std::string m_name;
};

} // namespace engine
