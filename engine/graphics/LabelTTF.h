#pragma once
// A text label: a sprite showing its text in a TrueType font.
//
// Every change of text, font, size, dimensions or alignment runs the virtual
// texture update, which lays the text out with the font system's metrics and
// sets the content size: a non-zero dimension gives that side, otherwise the
// measured extent (rounded up to whole points). The text texture has the
// content size; with nothing to show (no text and no dimensions) the label has
// no texture. With a width, the text wraps (see layoutText).
#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/base/Geometry.h"
#include "engine/graphics/LabelProtocol.h"
#include "engine/graphics/Sprite.h"

namespace engine {

enum TextHAlignment {
    kTextAlignmentLeft = 0,
    kTextAlignmentCenter = 1,
    kTextAlignmentRight = 2,
};

enum TextVAlignment {
    kVerticalTextAlignmentTop = 0,
    kVerticalTextAlignmentCenter = 1,
    kVerticalTextAlignmentBottom = 2,
};

// One laid-out line: its text, and where it starts in the text texture
// (x from the left, y of its top from the texture's top).
struct LabelLine {
    std::string text;
    float x = 0;
    float y = 0;
    float width = 0;
};

class LabelTTF : public Sprite, public LabelProtocol {
public:
    LabelTTF();
    ~LabelTTF() override;

    static LabelTTF* create();
    // No dimensions, centred, top.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    // Top.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    // An empty text in "Helvetica" 12.
    bool init() override;
    virtual bool initWithString(const std::string& text, const std::string& fontName, float fontSize);
    virtual bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                                const Size& dimensions, TextHAlignment hAlignment);
    // Starts the sprite afresh, stores the settings and sets the text through
    // the virtual setString, so the texture update runs once.
    virtual bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                                const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    // UTF-8. The same text again changes nothing.
    void setString(const std::string& text) override;
    const std::string& getString() const override { return m_string; }

    virtual void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return m_fontName; }
    virtual void setFontSize(float fontSize);
    float getFontSize() const { return m_fontSize; }
    // (0, 0): as large as the text; width 0: no wrapping.
    virtual void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_dimensions; }
    virtual void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    virtual void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return m_vAlignment; }

    // Lays the text out and makes the text texture; false when it cannot.
    virtual bool updateTexture();

    // The lines of the last texture update.
    const std::vector<LabelLine>& getLines() const { return m_lines; }

protected:
    // Extra space between lines; the extended label sets it.
    void setLineGap(float gap);
    float lineGap() const { return m_lineGap; }

    std::string m_string;
    std::string m_fontName = "Helvetica";
    float m_fontSize = 12;
    Size m_dimensions;
    TextHAlignment m_hAlignment = kTextAlignmentCenter;
    TextVAlignment m_vAlignment = kVerticalTextAlignmentTop;
    std::vector<LabelLine> m_lines;

private:
    float m_lineGap = 0;
    bool m_initialising = false;
};

// Allocates a label of type T, runs the initialiser on it and autoreleases it;
// null when the initialiser fails.
template <class T, class Init> T* makeLabel(Init init) {
    return createRefWith<T>(init);
}

} // namespace engine
