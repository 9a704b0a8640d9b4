#pragma once
// A sprite: a textured quad with colour, opacity, flips and a blend function.
//
// Every initialiser ends in the virtual initWithTexture(texture, rect,
// rotated); the two-argument form calls the three-argument one, and the empty
// init passes no texture. Initialising again keeps the sprite's place (parent,
// position, z, anchor, scale, visibility) and resets what it shows.
//
// The drawn quad's four corners are in node space; undistorted they are
// tl (0, H), bl (0, 0), tr (W, H), br (W, 0) for the trimmed rectangle, moved
// by the frame's offset inside the untrimmed content size. A change of frame,
// rectangle or flip recomputes them before the setter returns, so a subclass
// that edits them afterwards wins until the next change.
#include <string>

#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/NodeRGBA.h"

namespace engine {

class ShaderProgram;
class SpriteBatchNode;
class SpriteFrame;
class Texture2D;

// One corner of a drawn quad: position in node space, colour, texture
// coordinates (0..1 over the texture, v down from the texture's top row).
struct QuadVertex {
    Point position;
    Colour4B colour;
    float u = 0, v = 0;
};

struct Quad {
    QuadVertex tl, bl, tr, br;
};

class Sprite : public NodeRGBA {
public:
    Sprite();
    ~Sprite() override;

    static Sprite* create();
    // Null when the file is missing or not a picture.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null when the frame cache has no frame of that name.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    // No texture.
    bool init() override;
    // The whole texture.
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    // --- texture and rectangle ---
    Texture2D* getTexture() const { return m_texture.get(); }
    // Retained; a change runs the blend-function update.
    virtual void setTexture(Texture2D* texture);
    // The rectangle in the texture (points); content size becomes its size.
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }
    // Bottom-left of the trimmed quad inside the content size.
    const Point& getOffsetPosition() const { return m_offsetPosition; }

    // --- frames ---
    // Shows the frame (texture, rectangle, rotation, offset, original size)
    // and keeps a reference to it.
    virtual void setDisplayFrame(SpriteFrame* frame);
    // The frame shown, or, when the rectangle was set directly, a new
    // autoreleased frame of the current texture and rectangle; null without a texture.
    SpriteFrame* displayFrame() const;
    // Same frame, or same texture and rectangle.
    bool isFrameDisplayed(SpriteFrame* frame) const;

    // --- flips ---
    virtual void setFlipX(bool flip);
    virtual void setFlipY(bool flip);
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    // --- the drawn quad ---
    const Quad& getQuad() const { return m_quad; }
    void setQuad(const Quad& quad) { m_quad = quad; }

    // --- blending and shader ---
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    // Runs when the texture changes: (1, 771) with opacity modifying colour for
    // premultiplied textures, (770, 771) without for the others.
    virtual void updateBlendFunc();
    ShaderProgram* getShaderProgram() const { return m_shaderProgram.get(); }
    // Retained.
    virtual void setShaderProgram(ShaderProgram* program);

    // --- batch ---
    // The batch the sprite is a child of, or null.
    SpriteBatchNode* getBatchNode() const;

    // --- colour: the quad's corner colours follow the displayed values ---
    void updateDisplayedColor(const Colour3B& parentColour) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void setOpacityModifyRGB(bool modify) override;

protected:
    void setTextureCoords(const Rect& rect);
    void updateQuadPositions();
    void updateColor();

    RefPtr<Texture2D> m_texture;
    RefPtr<SpriteFrame> m_displayFrame;
    RefPtr<ShaderProgram> m_shaderProgram;
    Rect m_rect;
    bool m_rectRotated = false;
    // The frame's offset before flips.
    Point m_unflippedOffsetPositionFromCenter;
    Point m_offsetPosition;
    bool m_flipX = false;
    bool m_flipY = false;
    BlendFunc m_blendFunc;
    Quad m_quad;
};

} // namespace engine
