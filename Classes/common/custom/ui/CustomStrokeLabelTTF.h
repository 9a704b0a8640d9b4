#pragma once
// A text label with a two-point yellow outline drawn once per text into a
// render texture, its child behind it.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTFEx.h"

namespace engine {
class RenderTexture;
}

class CustomStrokeLabelTTF : public engine::LabelTTFEx {
public:
    static constexpr int kStrokeZOrder = -10;

    // An empty text in "Helvetica" 12.
    static CustomStrokeLabelTTF* create();
    // No dimensions, centred, top.
    static CustomStrokeLabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    // Top.
    static CustomStrokeLabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                                        const engine::Size& dimensions, engine::TextHAlignment hAlignment);
    static CustomStrokeLabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                                        const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                                        engine::TextVAlignment vAlignment);
    ~CustomStrokeLabelTTF() override;

    using engine::LabelTTFEx::initWithString;
    // No dimensions, left, top.
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize) override;

    // The text, then a new outline in place of the old one.
    void setString(const std::string& text) override;
    // Replaces the stroke texture with the outline of the current text, added at z -10.
    void setRenderTexture();
    // Null before the first text.
    engine::RenderTexture* getStrokeTexture() const { return m_strokeTexture.get(); }

private:
    engine::RefPtr<engine::RenderTexture> m_strokeTexture;
};
