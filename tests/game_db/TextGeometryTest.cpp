/*
 * Pins down the exact results of the string, decimal, separator, geometry and random helpers,
 * mostly by walking a table of inputs and expected outputs. No fixture is involved, so each test
 * stands alone; the random one seeds its generator itself. Edge inputs such as empty text, an
 * empty separator or a number past the int range sit in the same tables as the plain ones. The
 * table loops check with EXPECT, so one bad row does not hide the rows after it, and the message
 * or trace names the row that failed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/utils/Decimal.h"
#include "common/utils/Separated.h"
#include "common/utils/Utils.h"

using Strings = std::vector<std::string>;

TEST(UtilsText, SplitKeepsTheNonEmptyPiecesAndAppends) {
    struct Case {
        std::string text, separator;
        Strings expected;
    };
    // The separator is matched from the left: in "1<>2<<>>3" the second match starts at the second
    // '<' of "<<>>", which leaves "2<" before it and ">3" after it. An empty separator cuts
    // nothing and gives the whole text as one piece.
    const Case cases[] = {
        {"a,,b,", ",", {"a", "b"}},
        {",a", ",", {"a"}},
        {"", ",", {}},
        {"whole", ",", {"whole"}},
        {"1<>2<<>>3", "<>", {"1", "2<", ">3"}},
        {"ab", "", {"ab"}},
    };
    for (const Case& c : cases) {
        // A fresh vector for each row, because split appends without clearing: one shared by the
        // loop would carry earlier pieces into the comparison.
        Strings pieces;
        Utils::split(c.text, c.separator, pieces);
        EXPECT_EQ(pieces, c.expected) << c.text;
    }
    Strings list = {"kept"};
    Utils::split("x;y", ";", list);
    EXPECT_EQ(list, (Strings{"kept", "x", "y"}));
}

TEST(UtilsText, CutsRemovalsAndReplacements) {
    // The text before the separator is returned, or the whole text when the separator does not
    // occur.
    EXPECT_EQ(Utils::substr("12_3", "_"), "12");
    EXPECT_EQ(Utils::substr("123", "_"), "123");
    // Removal is a single pass: taking "ab" out of "aabbb" leaves "abb", and the "ab" formed by
    // the joined ends stays. textReplace below behaves differently and does replace such an
    // occurrence.
    EXPECT_EQ(Utils::replaceStr("aabbb", "ab"), "abb");
    EXPECT_EQ(Utils::replaceStr("xabyab", "ab"), "xy");
    EXPECT_EQ(Utils::replaceStr("abc", ""), "abc");

    struct Case {
        std::string text, part, replacement, expected;
    };
    // The first row turns the two characters backslash and n into one real line break. In the
    // "abb" row the first replacement gives "ab", the search starts again at index 0, and the
    // second gives "a".
    const Case cases[] = {
        {"one\\ntwo\\n", "\\n", "\n", "one\ntwo\n"},
        {"a\nb\n\n", "\n", "", "ab"},
        // The search resumes at the start of the inserted text, so an
        // occurrence that the replacement completes is replaced too.
        {"abb", "ab", "a", "a"},
        // A replacement holding the part cannot make it endless.
        {"aa", "a", "aa", "aaaa"},
        {"xyz", "", "q", "xyz"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        Utils::textReplace(text, c.part, c.replacement);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(UtilsText, DigitsLengthsAndColours) {
    // At least one character is needed and each must be a digit, so a sign is refused as well as
    // empty text.
    EXPECT_TRUE(Utils::isDigit("123"));
    EXPECT_FALSE(Utils::isDigit("12a"));
    EXPECT_FALSE(Utils::isDigit(""));
    EXPECT_FALSE(Utils::isDigit("-1"));

    struct Length {
        std::string text;
        int expected;
    };
    const Length lengths[] = {
        {"\xE4\xBD\xA0\xE5\xA5\xBD\xE5\x90\x97", 3}, // three Chinese characters
        {"ab", 2},
        {"\xC3\xA9", 2},  // a two-byte sequence counts twice
        {"a\xE4\xBD", 2}, // a cut sequence at the end is counted once, never read past
        {"", 0},
    };
    // The first text is nine bytes long and has length 3, since a three-byte sequence counts once.
    for (const Length& l : lengths)
        EXPECT_EQ(Utils::getPutinLeng(l.text), l.expected) << l.text;

    // Digits and letters of either case share one scale that does not stop at f: 'a' is 10, so 'z'
    // is 10 + 25 = 35. '#', which is neither digit nor letter, gives 255.
    EXPECT_EQ(Utils::strColorToInt('0'), 0);
    EXPECT_EQ(Utils::strColorToInt('9'), 9);
    EXPECT_EQ(Utils::strColorToInt('a'), 10);
    EXPECT_EQ(Utils::strColorToInt('z'), 35);
    EXPECT_EQ(Utils::strColorToInt('F'), 15);
    EXPECT_EQ(Utils::strColorToInt('#'), 255);

    // Each pair of digits is one channel, the first digit worth sixteen times the second: "80" is
    // 8 * 16 + 0 = 128 and "0B" is 11.
    EXPECT_EQ(Utils::setColorToString("FF8000"), engine::Colour3B(255, 128, 0));
    EXPECT_EQ(Utils::setColorToString("ff8000"), engine::Colour3B(255, 128, 0));
    EXPECT_EQ(Utils::setColorToString("0a0B0c"), engine::Colour3B(10, 11, 12));
    EXPECT_EQ(Utils::setColorToString("FF"), engine::Colour3B(255, 0, 0)) << "missing digits read as 0";
}

TEST(UtilsText, DecimalsReadWithinTheIntRange) {
    // leading: blanks, a sign, digits up to the first other character, held
    // to the int range; amount: the same, negatives 0, at most the limit
    // (here 1000); whole: digits and nothing else.
    const struct {
        const char* text;
        int leading;
        int amount;
        bool whole;
        // Blanks and the sign count too, so "\t\n 12" ends at 3 + 2 = 5. Without a digit after
        // them nothing counts as read, and "-" or " " ends at 0.
        std::size_t end; // characters the prefix read
        // False once the digits leave the int range: 2147483648 is one past INT_MAX, while
        // -2147483648 is INT_MIN itself and still fits. The value is then held at the bound, but
        // the end keeps moving over the remaining digits, as the 20 for the longest row shows.
        bool fits;
    } cases[] = {
        {"42", 42, 42, true, 2, true},
        {" 12", 12, 12, false, 3, true},
        {"\t\n 12", 12, 12, false, 5, true},
        {"+5", 5, 5, false, 2, true},
        {"12abc", 12, 12, false, 2, true},
        {"-7,", -7, 0, false, 2, true},
        {"", 0, 0, false, 0, true},
        {"-", 0, 0, false, 0, true},
        {"+", 0, 0, false, 0, true},
        {" ", 0, 0, false, 0, true},
        {"x1", 0, 0, false, 0, true},
        {"+-5", 0, 0, false, 0, true},
        {"--5", 0, 0, false, 0, true},
        {"- 5", 0, 0, false, 0, true},
        {"1 2", 1, 1, false, 1, true},
        {"2147483647", INT_MAX, 1000, true, 10, true},
        {"2147483648", INT_MAX, 1000, false, 10, false},
        {"99999999999", INT_MAX, 1000, false, 11, false},
        {"99999999999999999999x", INT_MAX, 1000, false, 20, false},
        {"-2147483648", INT_MIN, 0, false, 11, true},
        {"-2147483649", INT_MIN, 0, false, 11, false},
        {"-99999999999", INT_MIN, 0, false, 12, false},
        {"007", 7, 7, true, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(decimal::leading(c.text), c.leading);
        EXPECT_EQ(decimal::amount(c.text, 1000), c.amount);
        const decimal::Prefix read = decimal::prefix(c.text);
        EXPECT_EQ(read.value, c.leading);
        EXPECT_EQ(read.end, c.end);
        EXPECT_EQ(read.fits, c.fits);
        // Starts at a value that no accepted row gives, so the check below also proves that a
        // refused text leaves the output untouched.
        int whole = -1;
        EXPECT_EQ(decimal::whole(c.text, whole), c.whole);
        EXPECT_EQ(whole, c.whole ? c.leading : -1);
    }
    EXPECT_EQ(decimal::amount("5", -3), 0) << "a limit below 0 holds the amount at 0";
    EXPECT_EQ(decimal::amount("5"), 5);
}

TEST(UtilsText, SeparatedTextsWithAndWithoutEmptyPieces) {
    const struct {
        std::string text;
        // Splitting with the empty pieces kept gives one piece more than there are separators: the
        // three commas of "a,,b," make four pieces, and empty text makes one empty piece. Dropping
        // them can leave an empty list.
        Strings nonEmpty, all;
    } cases[] = {
        {"a,,b,", {"a", "b"}, {"a", "", "b", ""}},
        {",a", {"a"}, {"", "a"}},
        {"", {}, {""}},
        {",", {}, {"", ""}},
        {"abc", {"abc"}, {"abc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(separated::nonEmpty(c.text, ","), c.nonEmpty);
        EXPECT_EQ(separated::all(c.text, ','), c.all);
    }
    EXPECT_EQ(separated::nonEmpty("a<>b<><>c", "<>"), (Strings{"a", "b", "c"}));
    EXPECT_EQ(separated::nonEmpty("abc", ""), (Strings{"abc"}));
    // Empty pieces are dropped, but a piece without a number counts as 0, so "x" keeps a place in
    // the result while the gap before it does not. Blanks and signs are read as in the decimal
    // prefix.
    EXPECT_EQ(separated::numbers(" 3,,x,+4,-2,", ","), (std::vector<int>{3, 0, 4, -2}));
}

TEST(UtilsText, AttributeTextsSkipEmptyGroupsAndNumbers) {
    using Groups = std::vector<std::vector<int>>;
    // Semicolons part the groups and commas the numbers. In "4,x5;;,;6" the text "x5" reads as 0,
    // and both the empty group and the one holding just a comma vanish, leaving {4, 0} and {6}. In
    // "3,,5" the 5 moves up to second place, so a missing number is not kept as 0.
    const struct {
        const char* text;
        Groups groups;
    } cases[] = {
        {"5,100,20,7;6,50,0,0", {{5, 100, 20, 7}, {6, 50, 0, 0}}},
        {"5,100;;6,50;", {{5, 100}, {6, 50}}},
        {"4,x5;;,;6", {{4, 0}, {6}}},
        {"3,,5", {{3, 5}}},
        {",,;", {}},
        {"", {}},
        {"1,99999999999", {{1, INT_MAX}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(separated::attributeGroups(c.text), c.groups);
    }
}

TEST(UtilsText, Utf8CutKeepsCharactersWhole) {
    struct Case {
        std::string text;
        std::size_t limit;
        std::string expected;
    };
    const std::string wide = "\xE5\xAE\x9D"; // one character of three bytes
    // The limit counts bytes. 254 letters and a three-byte character make 257, so the character is
    // dropped whole and 254 bytes remain; with 252 letters it ends exactly at 255 and stays. A
    // limit smaller than the first character gives empty text.
    const std::vector<Case> cases = {
        {"short", 255, "short"},
        {std::string(300, 'a'), 255, std::string(255, 'a')},
        {std::string(254, 'a') + wide, 255, std::string(254, 'a')},
        {std::string(252, 'a') + wide + "b", 255, std::string(252, 'a') + wide},
        {wide + wide, 4, wide},
        {wide, 2, ""},
        {"a" + wide, 3, "a"},
        {"", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8::cut(c.text, c.limit), c.expected) << c.text.size() << " bytes to " << c.limit;
}

// Reading is strict here, unlike the decimal prefix: blanks, signs, empty parts, a trailing line
// break, a fourth number or one past the int range refuse the whole text instead of being skipped
// or held to a bound.
TEST(UtilsText, VersionsAreAtMostThreeDottedNumbers) {
    const struct {
        const char* text;
        std::vector<int> numbers; // empty: refused
    } cases[] = {
        {"3.1.0", {3, 1, 0}},  {"3.1.10", {3, 1, 10}},
        {"3.1", {3, 1}},       {"7", {7}},
        {"3.1.5.", {}},        {".3", {}},
        {"3..1", {}},          {"3.1.x", {}},
        {"99999999999.1", {}}, {"", {}},
        {"3.1.0.1", {}},       {"3.-1.2", {}},
        {"3.+1.2", {}},        {" 3.1.2", {}},
        {"3.1.2 ", {}},        {"3.1.2\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The old content shows both outcomes: a refused text must leave {-1} as it is, and an
        // accepted one must replace it, so "3.1" gives {3, 1} and not {-1, 3, 1}.
        std::vector<int> numbers{-1};
        EXPECT_EQ(Utils::readVersion(c.text, numbers), !c.numbers.empty());
        EXPECT_EQ(numbers, c.numbers.empty() ? std::vector<int>{-1} : c.numbers);
    }
}

TEST(UtilsGeometry, DirectionAngles) {
    struct Case {
        engine::Point vector;
        double degrees;
    };
    // Angles start at positive x and grow toward negative y, so (1, -1) is 45 and (1, 1) is 360 -
    // 45 = 315. The zero vector has no direction and gives 0.
    const Case cases[] = {
        {{1, 0}, 0},     {{0, -1}, 90}, {{-1, 0}, 180}, {{0, 1}, 270}, {{1, 1}, 315},
        {{-1, -1}, 135}, {{1, -1}, 45}, {{-1, 1}, 225}, {{0, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Utils::getPointForDegree(c.vector), c.degrees, 1e-9) << c.vector.x << "," << c.vector.y;
}

TEST(UtilsGeometry, PointsAlongALine) {
    struct Case {
        engine::Point start, target;
        float distance;
        // With snap set, a point that lands near the target becomes the target. Among these rows a
        // gap of 4 snaps, while the last row ends 99 past its target and does not.
        bool snap;
        engine::Point expected;
    };
    // The distance is measured from the start and may run past the target: (3, 4) is 5 long, its
    // unit vector is (0.6, 0.8), and ten units along it is (6, 8). When start and target coincide
    // there is no direction, and that point itself comes back.
    const Case cases[] = {
        {{0, 0}, {3, 4}, 10, false, {6, 8}},
        {{0, 0}, {3, 4}, 9, true, {3, 4}}, // (5.4, 7.2) lies 4.0 from the target
        {{0, 0}, {3, 4}, 9, false, {5.4f, 7.2f}},
        {{0, 0}, {0, -5}, 2, false, {0, -2}},
        {{1, 1}, {1, 9}, 3, false, {1, 4}},
        {{1, 1}, {-9, 1}, 3, false, {-2, 1}},
        {{2, 2}, {2, 2}, 5, true, {2, 2}},
        {{0, 0}, {-3, 4}, 5, false, {-3, 4}},
        {{0, 0}, {-3, -4}, 5, false, {-3, -4}},
        {{10, 10}, {11, 10}, 100, true, {110, 10}},
    };
    for (const Case& c : cases) {
        const engine::Point p = Utils::getLinePoint(c.start, c.target, c.distance, c.snap);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4) << c.target.x << "," << c.target.y << " d=" << c.distance;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4) << c.target.x << "," << c.target.y << " d=" << c.distance;
    }
    EXPECT_FLOAT_EQ(Utils::getTwoPointDistance({0, 0}, {3, 4}), 5.0f);
}

TEST(UtilsGeometry, AbsoluteValuesAndJumpSpeed) {
    EXPECT_EQ(Utils::ABS(-5), 5);
    EXPECT_EQ(Utils::ABS(5), 5);
    // The positive counterpart 2147483648 does not fit an int, so the result stays negative;
    // callers cannot take a result of 0 or more for granted with this one input.
    EXPECT_EQ(Utils::ABS(INT_MIN), INT_MIN);
    EXPECT_FLOAT_EQ(Utils::ABS(-2.5f), 2.5f);
    EXPECT_FLOAT_EQ(Utils::getABS(-0.25f), 0.25f);

    // The speed climbs ever more slowly toward 360: the first 100 units bring about 188, the next
    // 200 only about 88 more, and even a million units stay below the ceiling.
    EXPECT_NEAR(Utils::getJumpSpeed(0), 0.0056f, 0.01f);
    EXPECT_NEAR(Utils::getJumpSpeed(100), 188.0f, 1.0f);
    EXPECT_NEAR(Utils::getJumpSpeed(300), 276.0f, 1.0f);
    EXPECT_LT(Utils::getJumpSpeed(1e6f), 360.0f);
}

TEST(UtilsRandom, DrawsKeepToTheirRanges) {
    // A fixed seed makes draws from this generator repeat on each run, so the counts at the end do
    // not depend on luck.
    srand48(1700000000);
    bool seen[4] = {};
    int dirs[2] = {};
    for (int i = 0; i < 20000; ++i) {
        const float r = Utils::getRandom_0_1();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);

        // The bounds may come in either order, and the upper one is left out: 3 and 7 give 3 to 6.
        const int a = Utils::getRand(7, 3);
        const int b = Utils::getRand(3, 7);
        ASSERT_GE(a, 3);
        ASSERT_LE(a, 6);
        ASSERT_GE(b, 3);
        ASSERT_LE(b, 6);
        // The ASSERTs above guard this index: a draw outside 3 to 6 ends the test before a - 3 can
        // leave the four slots.
        seen[a - 3] = true;

        // INT_MAX has no exact float and rounds to 2147483648, so a draw scaled in float could
        // reach or pass the bound; this checks that it stays below.
        const int big = Utils::getRand(0, INT_MAX);
        ASSERT_GE(big, 0);
        ASSERT_LT(big, INT_MAX);

        // Truncation toward zero lifts the negative fractions.
        const int negative = Utils::getRand(-5, 0);
        ASSERT_GE(negative, -5);
        ASSERT_LE(negative, 0);

        EXPECT_EQ(Utils::getRand(4, 4), 4);
        const int dir = Utils::getRandDir();
        ASSERT_TRUE(dir == -1 || dir == 1);
        // The comparison is used as an index: slot 0 counts the -1 draws and slot 1 the +1 draws.
        ++dirs[dir == 1];
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
    // An even split of 20000 draws is 10000 a side with a standard deviation of about 71, so 9000
    // leaves ample room and still catches a lopsided draw.
    EXPECT_GT(dirs[0], 9000);
    EXPECT_GT(dirs[1], 9000);
}
