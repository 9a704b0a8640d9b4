#pragma once
// A nine-slice sprite: a picture cut by its cap insets into nine parts, so
// that it stretches to any size with corners kept and edges and centre
// scaled. It is a coloured node, not a sprite; its parts are sprites in a
// batch that is its child.
//
// Every initialiser ends in the virtual updateWithBatchNode(batch, rect,
// rotated, capInsets), which builds the parts and sets the content size to
// the original size (the rectangle's); the empty initialiser passes no batch.
// Cap insets are given in the rectangle's own space (origin at its top-left);
// zero insets cut the picture in thirds.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/NodeRGBA.h"

namespace engine {

class Sprite;
class SpriteBatchNode;
class SpriteFrame;

class Scale9Sprite : public NodeRGBA {
public:
    enum Part { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight, PartCount };

    Scale9Sprite();
    ~Scale9Sprite() override;

    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const std::string& file, const Rect& rect);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    virtual bool initWithBatchNode(SpriteBatchNode* batch, const Rect& rect, bool rotated,
                                   const Rect& capInsets);
    // A zero rectangle means the whole picture. False when the picture cannot be loaded.
    virtual bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithFile(const Rect& capInsets, const std::string& file);
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    // False when the frame cache has no frame of that name.
    virtual bool initWithSpriteFrameName(const std::string& name, const Rect& capInsets);
    virtual bool initWithSpriteFrameName(const std::string& name);

    virtual bool updateWithBatchNode(SpriteBatchNode* batch, const Rect& rect, bool rotated,
                                     const Rect& capInsets);

    // Lays the parts out over the new size.
    void setContentSize(const Size& size) override;
    const Size& getPreferredSize() const { return m_preferredSize; }
    // Resizes the content.
    virtual void setPreferredSize(const Size& size);
    const Rect& getCapInsets() const { return m_capInsets; }
    // Cuts the picture again, keeping the current size.
    virtual void setCapInsets(const Rect& capInsets);
    const Size& getOriginalSize() const { return m_originalSize; }

    SpriteBatchNode* getBatchNode() const { return m_batch.get(); }
    // Null before the parts are built.
    Sprite* getPart(Part part) const { return m_parts[part].get(); }

    // The parts show the displayed colour and opacity; the flag, once set, applies to them too.
    void updateDisplayedColor(const Colour3B& parentColour) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void setOpacityModifyRGB(bool modify) override;

private:
    void clearParts();
    void layoutParts();
    void colourParts();

    RefPtr<SpriteBatchNode> m_batch;
    RefPtr<Sprite> m_parts[PartCount];
    Rect m_spriteRect;
    bool m_rotated = false;
    Rect m_capInsets;
    // The cut actually used (zero insets become thirds): left, top, centre width and height.
    Rect m_centre;
    Size m_originalSize;
    Size m_preferredSize;
};

} // namespace engine
