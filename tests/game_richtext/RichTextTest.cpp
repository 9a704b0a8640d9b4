// How the rich-text label reads its markup and lays out its runs: lines by
// the width estimate, the run kinds and their colours, malformed markup from
// other players, and the block's alignment.
#include <string>
#include <vector>

#include "RichTextFixture.h"

using engine::Point;
using engine::Size;

namespace {

using Strings = std::vector<std::string>;

// Opens a white colour run. Text inside such a run is cut into lines by the width estimate, while
// a lone stretch of plain text stays one label, so the layout cases wrap their text in this tag.
const char kWhite[] = "<font color=\"#FFFFFF\">";
// Written without a leading &. Some cases put one in front, and both forms give a single clickable
// run that shows only Elder.
const char kLink[] = "{link#scene:1,x:2,y:3,dis:0,npc:5}Elder{/link}";
const char kChinese[] = "\xe4\xb8\xad"; // one character, three bytes
const char kAccented[] = "\xc3\xa9";    // one letter, two bytes

std::string white(const std::string& text) {
    return kWhite + text + "</font>";
}

// With a width of 100, four pieces take 84 and a fifth would reach 105, so "abcd" ends the line;
// one line up is 21 + 3 = 24. With 50, two pieces fit (42), so a two-byte letter fills a line
// alone while two three-byte characters share one. In "ab cdef" the space leaves 37, too little
// for the word's 84, so the word moves on; "cdefgh" needs 126, more than a whole line, so it is
// cut instead.
TEST_F(RichTextTest, LinesFollowTheWidthEstimate) {
    struct Case {
        const char* name;
        std::string text;
        float width;
        Strings texts;         // the children, in order
        std::vector<float> ys; // their heights above the last line
    };
    const std::string chinese3 = std::string(kChinese) + kChinese + kChinese;
    const std::string accented3 = std::string(kAccented) + kAccented + kAccented;
    // Size 20: every piece is estimated 21 wide, a line is 21 high (spacing 3).
    const Case cases[] = {
        {"a colour run wraps after four pieces", white("abcdefgh"), 100, {"abcd", "efgh"}, {24, 0}},
        {"plain text is one label that wraps itself", "abcdefgh", 100, {"abcdefgh"}, {0}},
        {"a Chinese character is one piece",
         white(chinese3),
         50,
         {std::string(kChinese) + kChinese, kChinese},
         {24, 0}},
        {"an accented letter is two pieces",
         white(accented3),
         50,
         {kAccented, kAccented, kAccented},
         {48, 24, 0}},
        {"a box narrower than a piece holds one per line", white("abc"), 10, {"a", "b", "c"}, {48, 24, 0}},
        {"a word that does not fit starts the next line whole, the space ending the line before",
         white("ab cdef"),
         100,
         {"ab ", "cdef"},
         {24, 0}},
        {"a word wider than a line is cut where the line ends",
         white("ab cdefgh"),
         100,
         {"ab c", "defg", "h"},
         {48, 24, 0}},
        {"Chinese characters end a line anywhere, right after a word too",
         white("ab" + chinese3 + chinese3),
         130,
         {"ab" + chinese3 + kChinese, std::string(kChinese) + kChinese},
         {24, 0}},
        {"a word moves on whole after a run that ended mid-line",
         white("abc") + white("defgh"),
         130,
         {"abc", "defgh"},
         {24, 0}},
        {"a line break starts the next line", white("ab\\ncd"), 0, {"ab", "cd"}, {24, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The label starts empty so that the spacing is already set when setString lays the text
        // out.
        CustomLabelTTFLink* label = make("", c.width);
        label->setLineSpacing(3);
        label->setString(c.text);
        // Stops the test on a different count, because the loop below indexes the children by the
        // expected texts.
        ASSERT_EQ(label->getChildrenCount(), c.texts.size());
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            auto* run = static_cast<engine::LabelTTF*>(child(label, i));
            EXPECT_EQ(run->getString(), c.texts[i]);
            // Every case puts one run on each line, hence x 0. Heights grow upwards, so the last
            // child stands at 0 and earlier ones above it.
            EXPECT_EQ(run->getPosition(), Point(0, c.ys[i]));
        }
    }
}

// The size comes from measuring the text, not from the estimate: three letters at 10 each give 30,
// where the estimate would say 63, and the line is 20 high instead of 21.
TEST_F(RichTextTest, OneRunWithoutWidthIsAsLargeAsItsText) {
    CustomLabelTTFLink* label = make("abc");
    ASSERT_EQ(label->getChildrenCount(), 1u);
    EXPECT_EQ(label->getContentSize(), Size(30, 20));
    EXPECT_EQ(label->getLineHeight(), 20);
    EXPECT_EQ(label->getDrawWidthMax(), 30);
}

// runs() writes each child as its kind, its text and its colour, so one list checks the order, the
// split and the colours together. An emote has only its number.
TEST_F(RichTextTest, MarkupBecomesRunsInTheirColours) {
    struct Case {
        const char* name;
        std::string text;
        Strings runs;
    };
    // A & that starts no known form becomes a run of its own, which is why "a&b" gives three runs.
    // An emote number that cannot be shown stays one run with its &. Links, names and items bring
    // fixed colours; an item's colour follows the last of its five fields, and its shown name is
    // looked up by the first.
    const Case cases[] = {
        {"two-digit emote between texts", "x&12y", {"text:x#010203", "face:12", "text:y#010203"}},
        {"an emote takes two digits at most", "&123", {"face:12", "text:3#010203"}},
        {"a lone & at the end", "a&", {"text:a#010203", "text:&#010203"}},
        {"& before anything else", "a&b", {"text:a#010203", "text:&#010203", "text:b#010203"}},
        {"an emote the client does not know", "&40", {"text:&40#010203"}},
        {"an emote whose frames are not loaded", "&7", {"text:&7#010203"}},
        {"a colour run, then the label's colour",
         "<font color=\"#FF0000\">red</font> rest",
         {"text:red#ff0000", "text: rest#010203"}},
        {"the same in capitals",
         "<FONT COLOR=\"#FF0000\">red</FONT> rest",
         {"text:red#ff0000", "text: rest#010203"}},
        {"a map link", kLink, {"click:Elder#00fa00"}},
        {"a map link with its &", std::string("&") + kLink, {"click:Elder#00fa00"}},
        {"emote, text and link",
         std::string("&5 go ") + kLink,
         {"face:5", "text: go #010203", "click:Elder#00fa00"}},
        {"a player name", "&head{Bob,7}{/head}!", {"click:Bob#00ff5a", "text:!#010203"}},
        {"an item of quality 4", "&equip{1001,0,0,0,4}{/equip}", {"click:[Sword]#8a00ff"}},
        {"an item of an unknown quality", "&equip{1001,0,0,0,9}{/equip}", {"click:[Sword]#fffffe"}},
        {"an item without a name", "&equip{77,0,0,0,2}{/equip}", {"click:[]#008bed"}},
        // Malformed markup shows the rest as it was written.
        {"a link without its end",
         "a{link#scene:1,x:2}b",
         {"text:a#010203", "text:{link#scene:1,x:2}b#010203"}},
        {"a name without its end", "&head{Bob,7}", {"text:&head{Bob,7}#010203"}},
        {"an item without its end", "&equip{1001,0,0,0,4}", {"text:&equip{1001,0,0,0,4}#010203"}},
        {"an item of two fields", "&equip{1001,4}{/equip}&5", {"text:&equip{1001,4}{/equip}&5#010203"}},
        {"a tag without its >",
         "<font color=\"#FF0000\"red</font>&",
         {"text:<font color=\"#FF0000\"red</font>#010203", "text:&#010203"}},
        {"a name without a comma", "&head{Bob}{/head}x", {"text:x#010203"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created directly to pass a label colour of 1, 2, 3. It appears as #010203, so a run that
        // took the label's colour cannot be mistaken for one that kept white or a colour of its
        // own.
        CustomLabelTTFLink* label =
            CustomLabelTTFLink::create(c.text, "Arial", 20, Size(), engine::kTextAlignmentLeft,
                                       engine::kVerticalTextAlignmentTop, engine::Colour3B(1, 2, 3));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(runs(label), c.runs);
    }
}

TEST_F(RichTextTest, ClickableRunsCarryTheirWholeMarkup) {
    CustomLabelTTFLink* label = make(std::string("&equip{1001,0,0,0,4}{/equip}&head{Bob,7}{/head}") + kLink);
    ASSERT_EQ(label->getChildrenCount(), 3u);
    // What a press hands on differs by kind: an item stops before its closing brace, a name keeps
    // the brace but not {/head}, and a link keeps its {/link} and gains a leading & even though
    // the text had none.
    const Strings texts = {"&equip{1001,0,0,0,4", "&head{Bob,7}", std::string("&") + kLink};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The cast doubles as a check of the kind: a plain text run would give null here.
        auto* run = dynamic_cast<CustomClickLabelTTF*>(child(label, i));
        ASSERT_NE(run, nullptr);
        ASSERT_NE(run->getClickContent(), nullptr);
        EXPECT_EQ(run->getClickContent()->getString(), texts[i]);
    }
    // Emotes are shown at three quarters and the cursor moves by that much.
    CustomLabelTTFLink* faces = make("&5x");
    EXPECT_EQ(child(faces, 0)->getScale(), 0.75f);
    // The text after the emote starts at 30, which at a scale of 0.75 stands for a frame 40 wide.
    // Moving by the unscaled width would put it at 40.
    EXPECT_EQ(child(faces, 1)->getPositionX(), 30);
}

TEST_F(RichTextTest, ARunThatDoesNotFitStartsTheNextLine) {
    // "abcd" fills the first line, "efg" ends at x 30 of the second; the
    // name (80 wide) does not fit the 70 left.
    CustomLabelTTFLink* label = make("", 100);
    label->setLineSpacing(3);
    // Plain text followed by another run is cut into lines by the estimate, unlike plain text that
    // stands alone. "abcd" is estimated at 84 of 100, so "efg" goes to a second line.
    label->setString("abcdefg&head{Bobbobbo,7}{/head}");
    ASSERT_EQ(runs(label), (Strings{"text:abcd#ffffff", "text:efg#ffffff", "click:Bobbobbo#00ff5a"}));
    const Point efg = child(label, 1)->getPosition();
    // The step down is 23, the measured height of 20 plus the spacing of 3, not the 24 that lines
    // cut by the estimate are apart.
    EXPECT_EQ(child(label, 2)->getPosition(), Point(0, efg.y - 23));
    EXPECT_EQ(efg, Point(0, 23));
    // The widest line is the name's, eight letters at 10. "abcd" measures 40, although the
    // estimate gave it 84.
    EXPECT_EQ(label->getDrawWidthMax(), 80);
}

TEST_F(RichTextTest, TheBlockMovesAsAWhole) {
    // Two lines in a box 200 wide, the widest 150: centred, both move by 25.
    std::string first, second;
    for (int i = 0; i < 10; ++i)
        first += kChinese;
    second = std::string(kChinese) + kChinese;
    // The break here is a real newline character, while other cases write a backslash and an n;
    // both start a new line inside a colour run.
    CustomLabelTTFLink* label = make(white(first + "\n" + second), 200, engine::kTextAlignmentCenter, 15);
    ASSERT_EQ(label->getChildrenCount(), 2u);
    EXPECT_EQ(label->getDrawWidthMax(), 150);
    EXPECT_EQ(child(label, 0)->getPosition(), Point(25, 16));
    // The shorter line moves by the same (200 - 150) / 2 = 25 as the widest. Centred by itself,
    // its 30 would have started at 85.
    EXPECT_EQ(child(label, 1)->getPosition(), Point(25, 0));
    // The width is the box's, not the text's; the height is two lines of 16, the size of 15 plus
    // 1.
    EXPECT_EQ(label->getContentSize(), Size(200, 32));

    // In a taller box, centred both ways; anchors come and go, the runs stay.
    CustomLabelTTFLink* boxed =
        CustomLabelTTFLink::create(white("ab\ncd"), "Arial", 20, Size(100, 100), engine::kTextAlignmentRight,
                                   engine::kVerticalTextAlignmentCenter);
    const Point before[] = {child(boxed, 0)->getPosition(), child(boxed, 1)->getPosition()};
    // Flush right, the widest line of 20 starts at 100 - 20 = 80. Two lines of 21 make a block of
    // 42, so its foot is at (100 - 42) / 2 = 29 and the upper line at 50.
    EXPECT_EQ(before[0], Point(80, 50));
    EXPECT_EQ(before[1], Point(80, 29));
    const Point anchor = boxed->getAnchorPoint();
    // Two anchors in a row and then the first one again: shifts that piled up on the runs would
    // leave them away from where they began.
    boxed->setAnchorPoint(Point(0, 0));
    boxed->setAnchorPoint(Point(1, 1));
    boxed->setAnchorPoint(anchor);
    EXPECT_EQ(child(boxed, 0)->getPosition(), before[0]);
    EXPECT_EQ(child(boxed, 1)->getPosition(), before[1]);
}

TEST_F(RichTextTest, InitDateAddsLinesToTheBlock) {
    CustomLabelTTFLink* label = make("a&", 0, engine::kTextAlignmentLeft);
    // Reads more markup into the label without dropping the runs it has. The leading break puts
    // the new text on a line below them, and "longer" is added as child 2.
    label->initDate(white("\\nlonger"), "", 0, Size(), engine::kTextAlignmentLeft,
                    engine::kVerticalTextAlignmentTop);
    ASSERT_EQ(runs(label), (Strings{"text:a#ffffff", "text:&#ffffff", "text:longer#ffffff"}));
    // The first line stands one line above the new one, not shifted twice.
    EXPECT_EQ(child(label, 0)->getPosition(), Point(0, 21));
    EXPECT_EQ(child(label, 2)->getPosition(), Point(0, 0));
    // "longer" measures six letters at 10, so the size of 0 passed to initDate leaves the label's
    // own size of 20 in force.
    EXPECT_EQ(label->getDrawWidthMax(), 60);
}

TEST_F(RichTextTest, SetStringBuildsOnceAndRefusesNull) {
    CustomLabelTTFLink* label = make("");
    label->setString("x&12y");
    // A copy of the child pointers. Comparing it later shows whether the same run objects are
    // still there, which comparing their texts could not tell.
    const std::vector<engine::Ref*> built = label->getChildren()->data();
    label->setString("x&12y");
    EXPECT_EQ(label->getChildren()->data(), built);
    EXPECT_EQ(label->getText(), "x&12y");

    // A null pointer is logged and otherwise ignored: the runs built before must stay as they are.
    label->setString(static_cast<const char*>(nullptr));
    EXPECT_TRUE(capture.contains("Invalid string"));
    EXPECT_EQ(label->getChildren()->data(), built);

    label->setString("other");
    EXPECT_EQ(runs(label), (Strings{"text:other#ffffff"}));
    // The base label never shows a text of its own.
    EXPECT_EQ(label->getString(), "");
}

// The & in this text belongs to the link, so it gives two runs and no lone & between them.
TEST_F(RichTextTest, ColoursReachTheRunsMadeSoFarAndNext) {
    CustomLabelTTFLink* label = make(std::string("a&") + kLink);
    label->setColor(engine::Colour3B(9, 9, 9));
    // Text runs take the colour; the link keeps its own.
    EXPECT_EQ(runs(label), (Strings{"text:a#090909", "click:Elder#00fa00"}));
    // With false, the new colour is only kept for later: the existing run stays #090909, and the
    // next setString builds its runs in #070707.
    label->setColor(engine::Colour3B(7, 7, 7), false);
    EXPECT_EQ(runs(label)[0], "text:a#090909");
    label->setString("b");
    EXPECT_EQ(runs(label), (Strings{"text:b#070707"}));
}

TEST_F(RichTextTest, LayoutFilesBuildTheLabel) {
    const std::string path = put("richtext.ccbi", "node CustomLabelTTFLink\n  text string \"a&12\"\n");
    // The RefPtr keeps the loaded node alive; label below is a plain pointer into it and is good
    // only as long as root is.
    engine::RefPtr<engine::Node> root = CCBLoader::GetMe()->GetNode(path, nullptr);
    auto* label = dynamic_cast<CustomLabelTTFLink*>(root.get());
    ASSERT_NE(label, nullptr);
    // Text set by a layout file goes through the same markup reading as setString, so the emote is
    // a run of its own.
    EXPECT_EQ(runs(label), (Strings{"text:a#ffffff", "face:12"}));
}

// The length counts bytes from the start of the text and splits it in two parts that are read
// separately. A form that opens before the split and closes after it is complete in neither part,
// so both halves show as text, in a run each.
TEST_F(RichTextTest, PastTheTrustedLengthOnlyEmotesAndExactItemsAreMarkup) {
    struct Case {
        const char* name;
        std::string trusted; // read with every form
        std::string rest;    // another player's text
        Strings runs;
    };
    const std::string red = "<font color=\"#FF0000\">";
    // Past the split an item needs exactly five whole numbers, minus signs allowed. One with two
    // fields stays text and joins the "x" before it. Eleven digits are more than a 32-bit number
    // can hold, so that item stays text too.
    const Case cases[] = {
        {"all of it trusted", red + "r</font>&head{Bob,7}{/head}", "", {"text:r#ff0000", "click:Bob#00ff5a"}},
        {"a colour run past it", "a", red + "r</font>", {"text:a#ffffff", "text:" + red + "r</font>#ffffff"}},
        {"a colour run does not reach across",
         red + "a",
         "b</font>",
         {"text:" + red + "a#ffffff", "text:b</font>#ffffff"}},
        {"nor does a name", "&head{Bob,", "7}{/head}", {"text:&head{Bob,#ffffff", "text:7}{/head}#ffffff"}},
        {"emotes and exact items act",
         "",
         "&5&equip{1001,1,2,-3,4}{/equip}x&equip{1001,4}{/equip}",
         {"face:5", "click:[Sword]#8a00ff", "text:x&equip{1001,4}{/equip}#ffffff"}},
        {"an item field of eleven digits is no number",
         "",
         "&equip{1001,1,2,12345678901,4}{/equip}",
         {"text:&equip{1001,1,2,12345678901,4}{/equip}#ffffff"}},
        {"a player link", "", "&head{Bob,7}{/head}", {"text:&head{Bob,7}{/head}#ffffff"}},
        {"a map link, with or without its &",
         "",
         std::string(kLink) + "&" + kLink,
         {"text:" + std::string(kLink) + "&" + kLink + "#ffffff"}},
        {"a backslash-n line break", "", "a\\nb", {"text:a\\nb#ffffff"}},
        {"an emote the client does not know", "", "&40", {"text:&40#ffffff"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty rest passes npos, which sets no limit. Otherwise the split falls where the rest
        // begins: 1 for "a", and 0 when the first part is empty, which leaves the whole text to
        // the narrow reading.
        const std::size_t trusted = c.rest.empty() ? std::string::npos : c.trusted.size();
        CustomLabelTTFLink* label =
            CustomLabelTTFLink::create(c.trusted + c.rest, trusted, "Arial", 20, Size(),
                                       engine::kTextAlignmentLeft, engine::kVerticalTextAlignmentTop);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getTrustedLength(), trusted);
        EXPECT_EQ(runs(label), c.runs);
    }
}

// setTrustedLength lasts: it holds for each later setString and initDate until it is set again.
TEST_F(RichTextTest, LaterReadsKeepTheTrustedLength) {
    CustomLabelTTFLink* label = make("");
    EXPECT_EQ(label->getTrustedLength(), std::string::npos);
    label->setTrustedLength(0);
    label->setString(white("x"));
    EXPECT_EQ(runs(label), (Strings{"text:" + white("x") + "#ffffff"}));
    // The same text read again with the whole of it trusted.
    label->setTrustedLength(std::string::npos);
    // An unchanged text normally builds nothing, but here the length has changed since the last
    // read, so the same text must be read again.
    label->setString(white("x"));
    EXPECT_EQ(runs(label), (Strings{"text:x#ffffff"}));

    label->setTrustedLength(1);
    // The length is counted from the start of the added text, not from the "x" already shown. One
    // byte covers only the &, which is thereby parted from its 5, so neither the emote nor the
    // colour run is recognised.
    label->initDate("&5" + white("y"), "", 0, Size(), engine::kTextAlignmentLeft,
                    engine::kVerticalTextAlignmentTop);
    EXPECT_EQ(runs(label), (Strings{"text:x#ffffff", "text:&#ffffff", "text:5" + white("y") + "#ffffff"}));
}

TEST_F(RichTextTest, MarkupThatEndsEarlyNeverReadsPastIt) {
    // Every cut of a text full of markup reads without a fault.
    const std::string text = std::string("x&12&head{Bob,7}{/head}&equip{1001,0,0,0,4}{/equip}") +
                             "<font color=\"#00FF00\">g</font>\\n&" + kLink + "&9";
    // Runs up to and including the full size, so the empty text and the complete one are both
    // read.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        SCOPED_TRACE(cut);
        // A width of 60 holds only two estimated pieces, so the cut texts also pass through the
        // line breaking.
        CustomLabelTTFLink* label = make(text.substr(0, cut), 60);
        ASSERT_NE(label, nullptr);
        // And with the trusted length ending there.
        ASSERT_NE(CustomLabelTTFLink::create(text, cut, "Arial", 20, Size(60, 0), engine::kTextAlignmentLeft,
                                             engine::kVerticalTextAlignmentTop),
                  nullptr);
    }
}

} // namespace
