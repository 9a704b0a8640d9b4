#pragma once
// A bitmap-font label: a coloured node whose glyphs are child sprites (one
// per character the font has, in text order, tagged with the character's
// index in the text), cut from the font's page texture. Colour and opacity
// cascade to the glyphs.
//
// Layout: each line starts at pen x 0; a glyph's top-left corner goes to
// (pen + kerning + xoffset, line x lineHeight + yoffset) measured down from
// the label's top, then the pen moves by xadvance. The content size is the
// widest line (with the overhang of a last glyph wider than its advance) by
// lineHeight x lines.
#include <string>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelProtocol.h"
#include "engine/scene/NodeRGBA.h"

namespace engine {

class BitmapFontConfiguration;
class Sprite;
class Texture2D;

class LabelBMFont : public NodeRGBA, public LabelProtocol {
public:
    LabelBMFont();
    ~LabelBMFont() override;

    // Null, with an error line, when the font file or its page is missing or malformed.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);
    // An empty label without a font.
    static LabelBMFont* create();

    bool init() override;
    virtual bool initWithString(const std::string& text, const std::string& fntFile);

    // UTF-8; the glyph sprites are made again.
    void setString(const std::string& text) override;
    const std::string& getString() const override { return m_string; }

    // False, with an error line, when the file cannot be used; the label then keeps its font.
    virtual bool setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return m_fntFile; }
    BitmapFontConfiguration* getConfiguration() const { return m_configuration.get(); }
    Texture2D* getTexture() const { return m_texture.get(); }

    // Given to every glyph sprite.
    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }

    // The glyph sprites in text order.
    std::vector<Sprite*> getGlyphSprites() const {
        std::vector<Sprite*> glyphs;
        for (const RefPtr<Sprite>& glyph : m_glyphs)
            glyphs.push_back(glyph.get());
        return glyphs;
    }

private:
    void createGlyphs();
    void removeGlyphs();

    std::string m_string;
    std::string m_fntFile;
    RefPtr<BitmapFontConfiguration> m_configuration;
    RefPtr<Texture2D> m_texture;
    BlendFunc m_blendFunc{GL_FACTOR_SRC_ALPHA, GL_FACTOR_ONE_MINUS_SRC_ALPHA};
    bool m_blendSet = false;
    std::vector<RefPtr<Sprite>>
        m_glyphs; // held, so a glyph removed by someone else is never a dangling entry
};

} // namespace engine
