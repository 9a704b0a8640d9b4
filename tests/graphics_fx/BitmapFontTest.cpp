/*
 * Checks bitmap fonts at two levels: the parsed description on its own, and the label that turns a
 * string into glyph sprites. The fixture writes a small font and its page picture before each
 * test, and the expected sizes and positions follow from the numbers in the font texts.
 * BitmapFontConfiguration::parse takes the text directly and reports through an error string,
 * while LabelBMFont::create reads files and reports through the log. Parsed fonts are cached, so a
 * test that rewrites a font under the same name purges the cache before loading it again.
 */
#include <string>
#include <vector>

#include "FxFixture.h"
#include "engine/graphics/BitmapFontConfiguration.h"
#include "engine/graphics/LabelBMFont.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"

using namespace engine;

namespace {

// Digits 0 and 1, a space, one Chinese character and "!" (drawn wider than it advances).
const char* kFont =
    "info face=\"Test Font\" size=20 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 "
    "smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=24 base=20 scaleW=64 scaleH=64 pages=1 packed=0\n"
    "page id=0 file=\"digits.png\"\n"
    "chars count=5\n"
    "char id=48   x=0   y=0   width=10  height=16  xoffset=0  yoffset=4  xadvance=12  page=0  chnl=15\n"
    "char id=49   x=10  y=0   width=8   height=16  xoffset=1  yoffset=4  xadvance=9   page=0  chnl=15\n"
    "char id=32   x=0   y=0   width=0   height=0   xoffset=0  yoffset=0  xadvance=6   page=0  chnl=15\n"
    "char id=20013 x=20 y=0   width=20  height=20  xoffset=0  yoffset=2  xadvance=22  page=0  chnl=15\n"
    "char id=33   x=40  y=0   width=14  height=16  xoffset=0  yoffset=4  xadvance=8   page=0  chnl=15\n"
    "kernings count=1\n"
    "kerning first=48 second=49 amount=-2\n";

std::string withCrlf(std::string text) {
    std::string out;
    for (char c : text) {
        // The carriage return goes in front of the line feed and all other characters are copied
        // as they are, so text that already ends its lines in "\r\n" would get two carriage
        // returns.
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

} // namespace

class BitmapFontTest : public FxTest {
protected:
    // The base set-up runs first, so the files are added to a freshly reset engine. The picture
    // lies in the same folder as the font because the page line names it without a folder, and its
    // 64 x 64 pixels match scaleW and scaleH.
    void SetUp() override {
        FxTest::SetUp();
        png("font/digits.png", 64, 64);
        put("font/test.fnt", kFont);
    }
};

TEST_F(BitmapFontTest, OneSpritePerGlyphAndTheContentSize) {
    LabelBMFont* label = LabelBMFont::create("01 0", "font/test.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFntFile(), "font/test.fnt");
    EXPECT_EQ(label->getString(), "01 0");
    // The cache key is the font's folder joined with the page's file name.
    Texture2D* page = TextureCache::getInstance()->textureForKey("font/digits.png");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(label->getTexture(), page);

    // Pens: 0 at 0, kerning -2 before 1 (at 10, drawn from 11), space at 19, 0 at 25; ends at 37.
    EXPECT_EQ(label->getContentSize(), Size(37, 24));
    // The space has no picture but still gets a sprite, with an empty rectangle, so there are four
    // children for four characters.
    ASSERT_EQ(label->getChildrenCount(), 4u);
    struct Glyph {
        int tag;
        Rect rect;
        Point position; // centre, y up
    };
    const std::vector<Glyph> expected = {
        {0, Rect(0, 0, 10, 16), Point(5, 12)},
        {1, Rect(10, 0, 8, 16), Point(15, 12)},
        {2, Rect(0, 0, 0, 0), Point(19, 24)},
        {3, Rect(0, 0, 10, 16), Point(30, 12)},
    };
    // Heights are turned from the font's downward offsets into y up: "0" starts 4 below the top of
    // a 24 high line and is 16 high, so its centre is at 24 - 4 - 8 = 12. The empty space glyph
    // stays at the top, 24.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        auto* sprite = dynamic_cast<Sprite*>(label->getChildAt(i));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite, label->getGlyphSprites()[i]);
        EXPECT_EQ(sprite->getTag(), expected[i].tag);
        EXPECT_EQ(sprite->getTexture(), page);
        EXPECT_EQ(sprite->getTextureRect(), expected[i].rect);
        EXPECT_EQ(sprite->getPosition(), expected[i].position) << i;
    }
    EXPECT_EQ(label->getAnchorPoint(), Point(0.5f, 0.5f));
}

// A glyph's tag is its index in the string, and the newline and the unknown "x" use up an index
// without getting a sprite. That is why three children carry the tags 0, 2 and 4.
TEST_F(BitmapFontTest, LinesMissingCharactersAndOverhang) {
    LabelBMFont* label = LabelBMFont::create("0\n!x中", "font/test.fnt");
    ASSERT_NE(label, nullptr);
    // Line 2: "!" advances 8 but is 14 wide, "x" is not in the font, 中 from 8 to 30.
    EXPECT_EQ(label->getContentSize(), Size(30, 48));
    ASSERT_EQ(label->getChildrenCount(), 3u);
    EXPECT_EQ(label->getChildAt(0)->getTag(), 0);
    EXPECT_EQ(label->getChildAt(1)->getTag(), 2);
    EXPECT_EQ(label->getChildAt(2)->getTag(), 4);
    // The pen is at 8 after "!", and half the width of 20 gives x = 18. The second line's top is
    // at 24, so y = 24 - 2 - 10 = 12.
    EXPECT_EQ(label->getChildAt(2)->getPosition(), Point(18, 12));

    // "!" starts at pen 12 and is drawn to 26, while the pen itself ends at 20; the width takes
    // the larger of the two.
    LabelBMFont* overhang = LabelBMFont::create("0!", "font/test.fnt");
    EXPECT_EQ(overhang->getContentSize(), Size(26, 24)); // 12 + 8, plus the 6 drawn past the advance

    label->setString("1");
    EXPECT_EQ(label->getChildrenCount(), 1u);
    EXPECT_EQ(label->getContentSize(), Size(9, 24));
    // An empty string has no line at all, so the height drops to zero instead of staying at one
    // line height.
    label->setString("");
    EXPECT_EQ(label->getChildrenCount(), 0u);
    EXPECT_EQ(label->getContentSize(), Size());
}

// The label passes colour, opacity and blend function on to its glyph sprites, both to those it
// has and to those a later setString makes.
TEST_F(BitmapFontTest, ColourAndOpacityReachTheGlyphs) {
    LabelBMFont* label = LabelBMFont::create("010", "font/test.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isCascadeOpacityEnabled());
    label->setColor(Colour3B(255, 0, 0));
    label->setOpacity(128);
    for (Sprite* glyph : label->getGlyphSprites()) {
        EXPECT_EQ(glyph->getDisplayedColor(), Colour3B(255, 0, 0));
        EXPECT_EQ(glyph->getDisplayedOpacity(), 128);
    }
    // New glyphs take the label's current values.
    label->setString("11");
    for (Sprite* glyph : label->getGlyphSprites()) {
        EXPECT_EQ(glyph->getDisplayedColor(), Colour3B(255, 0, 0));
        EXPECT_EQ(glyph->getDisplayedOpacity(), 128);
    }
    label->setBlendFunc(BlendFunc{GL_FACTOR_ONE, GL_FACTOR_ONE});
    // The extra parentheses keep the macro from taking the comma inside the braces as an argument
    // separator.
    EXPECT_EQ(label->getGlyphSprites()[0]->getBlendFunc(), (BlendFunc{GL_FACTOR_ONE, GL_FACTOR_ONE}));
}

// Each line here ends in a number, so a carriage return left on the line would become part of that
// number. The info and chars lines are absent, which shows that parsing does not depend on them.
TEST_F(BitmapFontTest, ReadsKeysInAnyOrderWithWindowsLineEnds) {
    const std::string shuffled = "common pages=1 base=20 lineHeight=30\r\n"
                                 "page file=\"pics/a b.png\" id=0\r\n"
                                 "char xadvance=7 height=3 width=2 y=1 x=5 id=65 yoffset=-1 xoffset=-2\r\n";
    std::string error;
    BitmapFontConfiguration* config = BitmapFontConfiguration::parse(shuffled, "fonts/x.fnt", &error);
    ASSERT_NE(config, nullptr) << error;
    EXPECT_EQ(config->getLineHeight(), 30);
    EXPECT_EQ(config->getPageFile(), "pics/a b.png");
    // The quoted file name keeps its space and its own folder, and the folder of the .fnt path is
    // put in front.
    EXPECT_EQ(config->getAtlasName(), "fonts/pics/a b.png");
    const BitmapFontGlyph* a = config->glyph('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->rect, Rect(5, 1, 2, 3));
    EXPECT_EQ(a->xOffset, -2);
    EXPECT_EQ(a->yOffset, -1);
    EXPECT_EQ(a->xAdvance, 7);
    EXPECT_EQ(config->glyph('B'), nullptr);

    BitmapFontConfiguration* crlf = BitmapFontConfiguration::parse(withCrlf(kFont), "t.fnt", &error);
    ASSERT_NE(crlf, nullptr) << error;
    EXPECT_EQ(crlf->getFace(), "Test Font");
    EXPECT_EQ(crlf->glyphCount(), 5u);
    // Kerning belongs to an ordered pair: "0" before "1" is listed with -2, the reverse is not
    // listed and gives 0.
    EXPECT_EQ(crlf->kerning('0', '1'), -2);
    EXPECT_EQ(crlf->kerning('1', '0'), 0);
}

TEST_F(BitmapFontTest, ReadsTheQuoteGlyphAsGeneratorsWriteIt) {
    // Generators name each glyph in a quoted letter key, the double quote as """.
    auto font = [](const std::string& quoteLetter) {
        // Only the letter text of character 34 varies, so two fonts built here differ in nothing
        // that affects measuring.
        return "info face=\"Generated Font\" size=16 unicode=1\n"
               "common lineHeight=18 base=14 scaleW=32 scaleH=32 pages=1\n"
               "page id=0 file=\"digits.png\"\n"
               "chars count=3\n"
               "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4 page=0 chnl=15 "
               "letter=\"space\"\n"
               "char id=34 x=0 y=0 width=5 height=6 xoffset=1 yoffset=1 xadvance=7 page=0 chnl=15 letter=\"" +
               quoteLetter +
               "\"\n"
               "char id=65 x=6 y=0 width=9 height=12 xoffset=0 yoffset=3 xadvance=10 page=0 chnl=15 "
               "letter=\"A\"\n"
               "kernings count=2\n"
               "kerning first=34 second=65 amount=-1\n"
               "kerning first=65 second=34 amount=-2\n";
    };
    std::string error;
    // The value is a lone quote between quotes. Ending it at the first closing quote would leave a
    // stray one behind, so the glyph and the lines after it are checked as well.
    BitmapFontConfiguration* config = BitmapFontConfiguration::parse(font("\""), "font/gen.fnt", &error);
    ASSERT_NE(config, nullptr) << error;
    EXPECT_EQ(config->getFace(), "Generated Font");
    EXPECT_EQ(config->glyphCount(), 3u);
    const BitmapFontGlyph* quote = config->glyph(34);
    ASSERT_NE(quote, nullptr);
    EXPECT_EQ(quote->rect, Rect(0, 0, 5, 6));
    EXPECT_EQ(quote->xAdvance, 7);
    EXPECT_EQ(config->kerning('"', 'A'), -1);
    EXPECT_EQ(config->kerning('A', '"'), -2);

    // A label in it measures as in the same font with the glyph named otherwise.
    put("font/gen.fnt", font("\""));
    put("font/renamed.fnt", font("quote"));
    LabelBMFont* quoted = LabelBMFont::create("A\"A \"", "font/gen.fnt");
    LabelBMFont* renamed = LabelBMFont::create("A\"A \"", "font/renamed.fnt");
    ASSERT_NE(quoted, nullptr);
    ASSERT_NE(renamed, nullptr);
    // Pens: A 0, quote 8 (kerned), A 14 (kerned), space 24, quote 28; ends at 35.
    EXPECT_EQ(quoted->getContentSize(), Size(35, 18));
    EXPECT_EQ(quoted->getContentSize(), renamed->getContentSize());
    EXPECT_EQ(quoted->getChildrenCount(), 5u);
}

// Each text has one defect, and `reason` is a part of the message expected for it. The binary case
// gives its length because a zero byte would otherwise end the string.
TEST_F(BitmapFontTest, BrokenFontsFailClearly) {
    const std::string common = "common lineHeight=24 pages=1\n";
    const std::string page = "page id=0 file=\"digits.png\"\n";
    struct Case {
        const char* name;
        std::string text;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"binary", std::string("BMF\x03\x01\x00", 6), "binary"},
        {"xml", "<?xml version=\"1.0\"?>\n<font></font>\n", "XML"},
        {"empty", "", "common"},
        {"no common", page, "common"},
        {"no line height", "common base=3\n" + page, "lineHeight"},
        {"no page", common, "one page"},
        {"second page", common + page + "page id=1 file=\"b.png\"\n", "only page 0"},
        {"two pages said", "common lineHeight=24 pages=2\n" + page, "one page"},
        {"page without file", common + "page id=0\n", "without a file"},
        {"not a number", common + page + "char id=48 x=abc y=0 width=1 height=1\n", "not a number"},
        {"negative width", common + page + "char id=48 x=0 y=0 width=-1 height=1\n", "negative"},
        {"char without id", common + page + "char x=0 y=0 width=1 height=1\n", "lacks 'id'"},
        {"unterminated text", "info face=\"open\n" + common + page, "unterminated"},
        {"key without value", common + page + "char id\n", "no value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(BitmapFontConfiguration::parse(c.text, "bad.fnt", &error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;

        put("font/bad.fnt", c.text);
        // Every round reuses the same file name, so the cache is emptied to make the label read
        // the text just written. The log is cleared so that an earlier round's message cannot
        // satisfy the check.
        BitmapFontConfiguration::purgeCache();
        log->clear();
        EXPECT_EQ(LabelBMFont::create("0", "font/bad.fnt"), nullptr);
        EXPECT_TRUE(errorLogged("font/bad.fnt"));
    }

    log->clear();
    EXPECT_EQ(LabelBMFont::create("0", "font/none.fnt"), nullptr);
    EXPECT_TRUE(errorLogged("cannot read 'font/none.fnt'"));

    // The description itself is valid here; the label is refused because its page picture is
    // missing, and the message names the picture by its resolved path.
    put("font/lost.fnt", common + "page id=0 file=\"lost.png\"\n");
    log->clear();
    EXPECT_EQ(LabelBMFont::create("0", "font/lost.fnt"), nullptr);
    EXPECT_TRUE(errorLogged("font/lost.png"));

    // A label keeps its font when a new one cannot be used.
    LabelBMFont* label = LabelBMFont::create("0", "font/test.fnt");
    // The failed change leaves the file name and the sprites as they were.
    EXPECT_FALSE(label->setFntFile("font/none.fnt"));
    EXPECT_EQ(label->getFntFile(), "font/test.fnt");
    EXPECT_EQ(label->getChildrenCount(), 1u);
}
