#pragma once
// A render texture: a texture of W x H pixels that nodes can be drawn into
// between begin and end, shown by its sprite, a child centred on this node.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

class RenderTexture : public Node {
public:
    ~RenderTexture() override;

    // Null for a size that is not positive.
    static RenderTexture* create(int width, int height);
    static RenderTexture* create(int width, int height, PixelFormat format);
    virtual bool initWithWidthAndHeight(int width, int height, PixelFormat format);

    // Nodes visited from here until end() draw into the texture.
    virtual void begin();
    // The same, clearing the texture to the colour first.
    virtual void beginWithClear(float r, float g, float b, float a);
    virtual void end();
    // Clears the texture (a begin with clear and an end).
    void clear(float r, float g, float b, float a);
    bool isDrawing() const { return m_drawing > 0; }

    // Writes what has been drawn into the texture as a picture: an absolute
    // path as it is, any other name under the writable folder. False, with an
    // error line, when the renderer keeps no pixels or the file cannot be written.
    bool saveToFile(const std::string& path, ImageFormat format);

    Sprite* getSprite() const { return m_sprite.get(); }
    Texture2D* getTexture() const { return m_texture.get(); }

private:
    void beginDrawing(bool clear, float r, float g, float b, float a);

    RefPtr<Texture2D> m_texture;
    RefPtr<Sprite> m_sprite;
    int m_drawing = 0;
};

} // namespace engine
