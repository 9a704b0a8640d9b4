/*
 * Checks text labels from measuring and wrapping to the size of the texture they make, and the
 * UTF-8 conversion on its own. Tests that measure with real fonts compare results with each other
 * or within a tolerance, and skip when the fonts are not installed. The others switch to fixed
 * metrics, where size 20 means 10 per narrow character, 20 per CJK character and 20 per line, so
 * exact numbers can be expected. Font provider, bundled font and rendering flag belong to one
 * shared LabelFontSystem, which the fixture resets before and after each test.
 */
#include <cmath>
#include <string>
#include <vector>

#include "FxFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelFreeType.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/LabelTTFEx.h"
#include "engine/graphics/LabelText.h"
#include "engine/graphics/Texture2D.h"

using namespace engine;

namespace {

LabelFontSystem& fonts() {
    return LabelFontSystem::getInstance();
}

// Takes the text of each laid-out line in order, so wrapping can be compared without the line
// positions.
std::vector<std::string> lineTexts(const LabelTTF* label) {
    std::vector<std::string> out;
    for (const auto& line : label->getLines())
        out.push_back(line.text);
    return out;
}

// An empty path stands for a font that was not found. Both are needed, since mixed text is
// measured with two faces.
bool haveSystemFonts() {
    return !fonts().bundledFontFile().empty() && !fonts().cjkFontFile().empty();
}

} // namespace

using LabelTest = FxTest;

// The text mixes Latin and CJK characters so that both faces take part in the size. Font names,
// known, unknown or empty, must not change it.
TEST_F(LabelTest, SizeIsTheSameOnEveryRunAndForEveryFontName) {
    if (!haveSystemFonts())
        GTEST_SKIP() << "the system fonts are not installed";
    const std::string text = "Level 12: 世界 Boss";
    LabelTTF* first = LabelTTF::create(text, "Arial", 20);
    ASSERT_NE(first, nullptr);
    const Size size = first->getContentSize();
    EXPECT_GT(size.width, 0);
    EXPECT_GT(size.height, 0);
    // The measured size is rounded up to whole units, so it equals its own ceiling.
    EXPECT_EQ(size.width, std::ceil(size.width));
    EXPECT_EQ(size.height, std::ceil(size.height));

    for (const char* name : {"Arial", "Helvetica", "Marker Felt", "Thonburi", "", "微软雅黑"})
        EXPECT_EQ(LabelTTF::create(text, name, 20)->getContentSize(), size) << name;

    // A fresh provider reads the fonts again and must measure alike.
    fonts().setProvider(std::make_shared<FreeTypeFontProvider>());
    EXPECT_EQ(LabelTTF::create(text, "Arial", 20)->getContentSize(), size);
    fonts().reset();
    EXPECT_EQ(LabelTTF::create(text, "Arial", 20)->getContentSize(), size);

    // Larger text is larger.
    Size bigger = LabelTTF::create(text, "Arial", 30)->getContentSize();
    EXPECT_GT(bigger.width, size.width);
    EXPECT_GT(bigger.height, size.height);
}

// The face is chosen by the character and not by the font name; the fullwidth comma counts as CJK
// too.
TEST_F(LabelTest, CjkTextIsMeasuredWithTheCjkFont) {
    if (!haveSystemFonts())
        GTEST_SKIP() << "the system fonts are not installed";
    LabelFontProvider& provider = fonts().provider();
    const std::string bundled = fonts().bundledFontFile();
    const std::string cjk = fonts().cjkFontFile();
    EXPECT_NE(bundled, cjk);
    EXPECT_EQ(provider.faceFor("Arial", U'a'), bundled);
    EXPECT_EQ(provider.faceFor("Arial", U'中'), cjk);
    EXPECT_EQ(provider.faceFor("", U'の'), cjk);
    EXPECT_EQ(provider.faceFor("微软雅黑", U'，'), cjk);

    // Ideographs of the CJK font are one em wide; the bundled font has none.
    LabelTTF* label = LabelTTF::create("中文中文", "Arial", 20);
    // Four characters of 20 give 80, and the tolerance leaves room for rounding up.
    EXPECT_NEAR(label->getContentSize().width, 80, 1);
    EXPECT_GT(provider.advance("Arial", 20, U'中'), provider.advance("Arial", 20, U'i'));
}

TEST_F(LabelTest, FontSystemTakesAFontFile) {
    const std::string mono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    if (!haveSystemFonts() || !files().isFileExist(mono))
        GTEST_SKIP() << "the system fonts are not installed";
    const std::string before = fonts().bundledFontFile();

    // Neither a missing file nor one without a font in it may replace the bundled font, so the
    // path is compared with the earlier one after both attempts.
    EXPECT_FALSE(fonts().initWithFontFile(tmp.file("high/font.ttf")));
    EXPECT_TRUE(errorLogged("high/font.ttf"));
    put("high/font.ttf", "not a font at all");
    EXPECT_FALSE(fonts().initWithFontFile(tmp.file("high/font.ttf")));
    EXPECT_EQ(fonts().bundledFontFile(), before);

    ASSERT_TRUE(fonts().initWithFontFile(mono));
    EXPECT_EQ(fonts().bundledFontFile(), mono);
    // Monospaced: every narrow character advances alike.
    EXPECT_EQ(LabelTTF::create("iiii", "Arial", 20)->getContentSize().width,
              LabelTTF::create("mmmm", "Arial", 20)->getContentSize().width);

    // Resetting also undoes the chosen font file, which keeps it from reaching later measurements.
    fonts().reset();
    EXPECT_EQ(fonts().bundledFontFile(), before);
}

TEST_F(LabelTest, FreeTypeRenderingQueryIsOffUntilSet) {
    EXPECT_FALSE(fonts().rendersWithFreeType());
    fonts().setRendersWithFreeType(true);
    EXPECT_TRUE(fonts().rendersWithFreeType());
    fonts().reset();
    EXPECT_FALSE(fonts().rendersWithFreeType());
}

// One wrapping example: `width` is the label's width with 0 for no limit, and `lines` is the text
// expected on each line.
struct WrapCase {
    const char* name;
    std::string text;
    float width;
    std::vector<std::string> lines;
};

TEST_F(LabelTest, WrapsAtAWidth) {
    useFixedMetrics(); // size 20: narrow 10, CJK 20, line 20
    // At width 75, "aaa bbb" takes 70 and fits, and "ccc" moves down without the space before it.
    // A word of 80 at width 50 fits on no line, so it starts a new one and is cut after five
    // characters. At width 5 a line still takes one character, as otherwise the wrapping could not
    // advance.
    const std::vector<WrapCase> cases = {
        {"no width", "aaa bbb ccc", 0, {"aaa bbb ccc"}},
        {"exact fit", "aaa bbb", 70, {"aaa bbb"}},
        {"at a space", "aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
        {"spaces at a break go", "aaa   bbb", 50, {"aaa", "bbb"}},
        {"leading spaces stay", "  ab", 100, {"  ab"}},
        {"long word", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"long word on its own line", "ab abcdefgh", 50, {"ab", "abcde", "fgh"}},
        {"narrower than a character", "abc", 5, {"a", "b", "c"}},
        {"CJK anywhere", "中文字符测试", 50, {"中文", "字符", "测试"}},
        {"CJK after a word", "ab中文", 50, {"ab中", "文"}},
        {"word after CJK", "中文abc", 50, {"中文", "abc"}},
        {"newline", "ab\ncd", 0, {"ab", "cd"}},
        {"empty line", "ab\n\ncd", 0, {"ab", "", "cd"}},
        {"final newline", "ab\n", 100, {"ab", ""}},
        {"newline and wrap", "aaa bbb\nc", 40, {"aaa", "bbb", "c"}},
        {"two-byte letters", "ééé ééé", 40, {"ééé", "ééé"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LabelTTF* label = LabelTTF::create(c.text, "Arial", 20, Size(c.width, 0), kTextAlignmentLeft);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(lineTexts(label), c.lines);
        // Empty lines count in the height, so "ab\n" is 40 high.
        EXPECT_EQ(label->getContentSize().height, 20.0f * float(c.lines.size()));
        // A given width is kept even when the text is wider: at width 5 each line is 10 wide and
        // the label stays 5.
        if (c.width > 0) {
            EXPECT_EQ(label->getContentSize().width, c.width);
        }
    }
}

// A zero in the dimensions means that side is measured from the text; a given side is taken as it
// is.
TEST_F(LabelTest, ContentSizeAndTextureFollowTheDimensions) {
    useFixedMetrics();
    struct Case {
        std::string text;
        Size dimensions;
        Size expected;
    };
    const std::vector<Case> cases = {
        {"abc", Size(), Size(30, 20)},      {"abc", Size(100, 0), Size(100, 20)},
        {"abc", Size(0, 50), Size(30, 50)}, {"abc", Size(100, 50), Size(100, 50)},
        {"", Size(100, 50), Size(100, 50)}, {"a", Size(12.5f, 0), Size(12.5f, 20)},
    };
    for (const auto& c : cases) {
        LabelTTF* label = LabelTTF::create(c.text, "Arial", 20, c.dimensions, kTextAlignmentLeft);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize(), c.expected) << c.text;
        ASSERT_NE(label->getTexture(), nullptr);
        EXPECT_EQ(label->getTexture()->getContentSize(), c.expected);
        // Pixels are whole, so a width of 12.5 needs 13 of them while the texture's content size
        // stays 12.5.
        EXPECT_EQ(label->getTexture()->getPixelsWide(), int(std::ceil(c.expected.width)));
        EXPECT_EQ(label->getTextureRect().size, c.expected);
    }

    // With neither text nor dimensions there is nothing to draw and no texture. The empty text
    // with dimensions above does get one.
    LabelTTF* empty = LabelTTF::create("", "Arial", 20);
    EXPECT_EQ(empty->getContentSize(), Size());
    EXPECT_EQ(empty->getTexture(), nullptr);
    empty->setString("ab");
    EXPECT_EQ(empty->getContentSize(), Size(20, 20));
    ASSERT_NE(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(empty->getColor(), Colour3B::WHITE);
    EXPECT_EQ(empty->getOpacity(), 255);
}

// The free space is 100 - 40 = 60 across and 100 - 20 = 80 down; centring takes half of each. Line
// y counts down from the top.
TEST_F(LabelTest, AlignmentPlacesTheLines) {
    useFixedMetrics();
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float x, y;
    };
    for (const auto& c : std::vector<Case>{{kTextAlignmentLeft, kVerticalTextAlignmentTop, 0, 0},
                                           {kTextAlignmentCenter, kVerticalTextAlignmentCenter, 30, 40},
                                           {kTextAlignmentRight, kVerticalTextAlignmentBottom, 60, 80}}) {
        LabelTTF* label = LabelTTF::create("abcd", "Arial", 20, Size(100, 100), c.h, c.v);
        ASSERT_EQ(label->getLines().size(), 1u);
        EXPECT_EQ(label->getLines()[0].x, c.x);
        EXPECT_EQ(label->getLines()[0].y, c.y);
    }
    // Each line is aligned on its own.
    LabelTTF* two = LabelTTF::create("ab\nabcd", "Arial", 20, Size(100, 0), kTextAlignmentCenter);
    ASSERT_EQ(two->getLines().size(), 2u);
    // "ab" leaves 80 free and starts at 40, "abcd" leaves 60 and starts at 30.
    EXPECT_EQ(two->getLines()[0].x, 40);
    EXPECT_EQ(two->getLines()[1].x, 30);
    EXPECT_EQ(two->getLines()[1].y, 20);
}

namespace {

// Counts texture updates by overriding the virtual method, so updates made inside LabelTTF's own
// methods are counted too.
class CountingLabel : public LabelTTF {
public:
    bool updateTexture() override {
        ++updates;
        return LabelTTF::updateTexture();
    }
    int updates = 0;
};

} // namespace

TEST_F(LabelTest, EveryChangeRunsTheTextureUpdate) {
    useFixedMetrics();
    RefPtr<CountingLabel> label(makeLabel<CountingLabel>([](CountingLabel* l) { return l->init(); }));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->updates, 1); // the initialisation makes the (empty) texture once
    label->initWithString("", "Arial", 20);
    EXPECT_EQ(label->updates, 2); // also when the text stays the same

    // The second call sets an equal string and adds no update.
    label->setString("abc");
    label->setString("abc");
    EXPECT_EQ(label->updates, 3);
    EXPECT_EQ(label->getContentSize(), Size(30, 20));
    label->setFontSize(40);
    EXPECT_EQ(label->getContentSize(), Size(60, 40));
    label->setFontName("Marker Felt");
    label->setDimensions(Size(50, 0));
    label->setHorizontalAlignment(kTextAlignmentRight);
    label->setVerticalAlignment(kVerticalTextAlignmentBottom);
    // Five different properties have changed since the count was 3, one update each.
    EXPECT_EQ(label->updates, 8);
    label->setFontSize(40);
    label->setHorizontalAlignment(kTextAlignmentRight);
    EXPECT_EQ(label->updates, 8);
    EXPECT_EQ(label->getContentSize(), Size(50, 80)); // "ab" / "c" at 20 per character
}

// The gap goes between lines and not after the last: 20 + 5 + 20 = 45, with the second line at 25.
TEST_F(LabelTest, ExtendedLabelAddsItsLineGap) {
    useFixedMetrics();
    LabelTTFEx* label = LabelTTFEx::create("ab\ncd", "Arial", 20);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(20, 40));
    EXPECT_EQ(label->getLinkColor(), Colour3B::WHITE);
    label->setDefaultLineGap(5);
    EXPECT_EQ(label->getDefaultLineGap(), 5);
    EXPECT_EQ(label->getContentSize(), Size(20, 45));
    EXPECT_EQ(label->getLines()[1].y, 25);
    label->setLinkColor(Colour3B(0, 250, 0));
    EXPECT_EQ(label->getLinkColor(), Colour3B(0, 250, 0));
    EXPECT_NE(dynamic_cast<LabelTTF*>(static_cast<Node*>(label)), nullptr);
}

TEST(LabelTextTest, DecodesUtf8AndReplacesBrokenBytes) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // Each byte that cannot be decoded gives one replacement character of its own. "\xFF" and "a"
    // are separate literals because a hex escape would otherwise take the "a" as another digit.
    const std::vector<Case> cases = {
        {"a\xC3\xA9", U"aé"},
        {"\xE4\xB8\xAD", U"中"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xFF"
         "a",
         U"\uFFFD"
         "a"},
        {"\xE4\xB8", U"\uFFFD\uFFFD"},           // truncated
        {"\xC0\xAF", U"\uFFFD\uFFFD"},           // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}, // surrogate
        {"\x80z", U"\uFFFDz"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeUtf8(c.bytes), c.expected);
    }
    // The four characters need one, two, three and four bytes, so each encoded length is covered.
    EXPECT_EQ(encodeUtf8(U"aé中\U0001F600"), "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
}
