#pragma once
// The game's single-line text and number entry. Layout files author it with
// a button's properties (title, font, size, colour, background frame,
// preferred size, label anchor point); its loader captures them, and once the
// node is complete the box rebuilds itself as an edit box from them, its text
// clipped 5 points before its right edge. A number box opens the game's own
// keypad instead of the system keyboard.
#include <string>

#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"
#include "engine/base/WeakRef.h"
#include "engine/layout/ControlLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/EditBox.h"

namespace engine {
class SpriteFrame;
}
class UICalculators;
class CustomCutLayer;

class CustomEditBox : public engine::EditBox, public engine::NodeLoaderListener {
public:
    // The maximum length and placeholder a loaded box starts with.
    static constexpr int kDefaultMaxLength = 9;
    // How much narrower than the box its text's clipping is.
    static constexpr float kCutMargin = 5.0f;

    static CustomEditBox* create();
    // Only reports success: the box is set up when its layout node is complete.
    bool init() override;

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Any text; a null placeholder keeps the current one.
    void initString(int maxLength, const char* placeholder);
    // Digits through the keypad; masked when `password`, else all capitals.
    void initNumber(int maxLength, const char* placeholder, bool password);
    // Moves every child but the background into a clipping layer.
    void addCutLayer();
    void openCustomNumEditBox() override;

    virtual const std::string& getCustomTitle() const { return m_strTitle; }
    virtual void setCustomTitle(const std::string& title) { m_strTitle = title; }
    virtual const std::string& getCustomFontName() const { return m_strFontName; }
    virtual void setCustomFontName(const std::string& name) { m_strFontName = name; }
    virtual int getCustomFontSize() const { return m_nFontSize; }
    virtual void setCustomFontSize(int size) { m_nFontSize = size; }
    virtual const engine::Colour3B& getCustomFontColor() const { return m_fontColor; }
    virtual void setCustomFontColor(const engine::Colour3B& colour) { m_fontColor = colour; }
    virtual const engine::Point& getCustomLabelAnchorPoint() const { return m_labelAnchorPoint; }
    virtual void setCustomLabelAnchorPoint(const engine::Point& point) { m_labelAnchorPoint = point; }
    virtual const engine::Size& getCustomPreferredSize() const { return m_preferredSize; }
    virtual void setCustomPreferredSize(const engine::Size& size) { m_preferredSize = size; }
    virtual engine::SpriteFrame* getCustomSpriteFrame() const { return m_pSpriteFrame; }
    virtual void setCustomSpriteFrame(engine::SpriteFrame* frame) { m_pSpriteFrame = frame; }

    UICalculators* getCalculators() const { return m_pCalculators.get(); }
    CustomCutLayer* getCutLayer() const { return m_pCutLayer; }

private:
    std::string m_strTitle;
    std::string m_strFontName;
    int m_nFontSize = 0;
    engine::Colour3B m_fontColor = engine::Colour3B(255, 255, 255);
    engine::Point m_labelAnchorPoint;
    engine::Size m_preferredSize;
    engine::SpriteFrame* m_pSpriteFrame = nullptr; // only used while the node is completed
    // Its parent owns it, and may let it go first (the HUD is rebuilt).
    engine::WeakRef<UICalculators> m_pCalculators;
    CustomCutLayer* m_pCutLayer = nullptr; // a child
};

// Captures the button properties into the box and ignores every other
// property of those kinds (anchor point, content size and visibility among them).
class CustomEditBoxLoader : public engine::ControlButtonLoader {
public:
    static CustomEditBoxLoader* loader();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void handlePosition(engine::Node* node, engine::Node* parent, const std::string& name,
                        const engine::Point& position, engine::LayoutReader* reader) override;
    void handlePoint(engine::Node* node, engine::Node* parent, const std::string& name,
                     const engine::Point& point, engine::LayoutReader* reader) override;
    void handleSize(engine::Node* node, engine::Node* parent, const std::string& name,
                    const engine::Size& size, engine::LayoutReader* reader) override;
    void handleFloatScale(engine::Node* node, engine::Node* parent, const std::string& name, float value,
                          engine::LayoutReader* reader) override;
    void handleCheck(engine::Node* node, engine::Node* parent, const std::string& name, bool value,
                     engine::LayoutReader* reader) override;
    void handleSpriteFrame(engine::Node* node, engine::Node* parent, const std::string& name,
                           engine::SpriteFrame* frame, engine::LayoutReader* reader) override;
    void handleColour3(engine::Node* node, engine::Node* parent, const std::string& name,
                       const engine::Colour3B& colour, engine::LayoutReader* reader) override;
    void handleFontTTF(engine::Node* node, engine::Node* parent, const std::string& name,
                       const std::string& font, engine::LayoutReader* reader) override;
    void handleString(engine::Node* node, engine::Node* parent, const std::string& name,
                      const std::string& text, engine::LayoutReader* reader) override;
};
