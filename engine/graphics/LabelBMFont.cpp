/*
 * Lays out a text as child sprites cut from a bitmap font's page texture. Changing the text or the
 * font ends in createGlyphs, which drops the old sprites and builds all of them again, so
 * position, tag and content size come from a single pass. The label holds references to the font,
 * the texture and the sprites.
 */
#include "engine/graphics/LabelBMFont.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/graphics/BitmapFontConfiguration.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/LabelText.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

LabelBMFont::LabelBMFont() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

LabelBMFont::~LabelBMFont() {
    m_glyphs.clear();
    m_configuration.reset();
    m_texture.reset();
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile) {
    return makeLabel<LabelBMFont>([&](LabelBMFont* l) { return l->initWithString(text, fntFile); });
}

LabelBMFont* LabelBMFont::create() {
    return makeLabel<LabelBMFont>([](LabelBMFont* l) { return l->init(); });
}

bool LabelBMFont::init() {
    return initWithString("", "");
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile) {
    if (!NodeRGBA::init())
        return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    if (!fntFile.empty() && !setFntFile(fntFile))
        return false;
    // Stored after the font is set, so the layout run inside setFntFile still uses the earlier
    // text and the call below builds the new one.
    m_string = text;
    createGlyphs();
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    m_string = text;
    createGlyphs();
}

// Both the font and its page are fetched before any member changes, which is what lets a failed
// call keep the old font.
bool LabelBMFont::setFntFile(const std::string& fntFile) {
    BitmapFontConfiguration* config = BitmapFontConfiguration::configurationFor(fntFile);
    if (!config)
        return false;
    Texture2D* texture = TextureCache::getInstance()->addImage(config->getAtlasName());
    if (!texture) {
        errorLog("LabelBMFont: the page '%s' of '%s' cannot be loaded", config->getAtlasName().c_str(),
                 fntFile.c_str());
        return false;
    }
    m_fntFile = fntFile;
    m_configuration.reset(config);
    m_texture.reset(texture);
    createGlyphs();
    return true;
}

void LabelBMFont::setBlendFunc(const BlendFunc& blend) {
    m_blendFunc = blend;
    // Remembers that a blend was chosen, so createGlyphs passes it to new sprites; until then they
    // keep the blend they were created with.
    m_blendSet = true;
    for (const RefPtr<Sprite>& glyph : m_glyphs)
        glyph->setBlendFunc(blend);
}

void LabelBMFont::removeGlyphs() {
    for (const RefPtr<Sprite>& glyph : m_glyphs)
        if (glyph->getParent() == this)
            removeChild(glyph.get(), true);
    m_glyphs.clear();
}

void LabelBMFont::createGlyphs() {
    removeGlyphs();
    const std::u32string text = decodeUtf8(m_string);
    if (!m_configuration || text.empty()) {
        setContentSize(Size());
        return;
    }
    const float lineHeight = float(m_configuration->getLineHeight());
    // A trailing newline counts as one more, empty line: "a\n" is two lines high.
    const auto lines = 1 + std::count(text.begin(), text.end(), U'\n');
    const float height = lineHeight * float(lines);

    float penX = 0, longest = 0, lineWidth = 0;
    int line = 0;
    char32_t previous = 0;
    bool hasPrevious = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n') {
            longest = std::max(longest, lineWidth);
            penX = lineWidth = 0;
            ++line;
            hasPrevious = false;
            continue;
        }
        // A character the font lacks leaves the pen and the previous character alone, so its
        // neighbours are kerned as if adjacent.
        const BitmapFontGlyph* glyph = m_configuration->glyph(uint32_t(c));
        if (!glyph)
            continue;
        if (hasPrevious)
            penX += float(m_configuration->kerning(uint32_t(previous), uint32_t(c)));
        Sprite* sprite = Sprite::createWithTexture(m_texture.get(), glyph->rect);
        if (!sprite)
            continue;
        const Size& size = glyph->rect.size;
        const float left = penX + float(glyph->xOffset);
        const float top = float(line) * lineHeight + float(glyph->yOffset);
        // Layout measures down from the top while node y runs up, so y is flipped and half the
        // size added to reach the centre. One line of height 20 with a 10 x 12 glyph at left 1,
        // top 4 gives (6, 10).
        sprite->setPosition(Point(left + size.width / 2, height - (top + size.height / 2)));
        if (m_blendSet)
            sprite->setBlendFunc(m_blendFunc);
        m_glyphs.emplace_back(sprite);
        addChild(sprite, 0, int(i));

        penX += float(glyph->xAdvance);
        // A last glyph drawn past its advance still belongs to the line.
        lineWidth = penX + std::max(0.0f, size.width - float(glyph->xAdvance));
        previous = c;
        hasPrevious = true;
    }
    // The last line has no newline to close it, so its width is taken in here.
    longest = std::max(longest, lineWidth);
    setContentSize(Size(longest, height));
}

} // namespace engine
