/*
 * Checks the engine's value and geometry helpers with small tables of literal cases. The first
 * test reads text as a number and as a truth value. The others parse braced text into points,
 * sizes and rectangles, then test rectangle edges and the inverse of a transform. The tests share
 * no state and need no order.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

using namespace engine;

TEST(Values, StringConversionsFollowAtoiAndTruthRules) {
    struct Case {
        const char* text;
        int i;
        bool b;
    } cases[] = {{"42abc", 42, true},
                 {"", 0, false},
                 {"true", 0, true},
                 {"0", 0, false},
                 {"-3", -3, true},
                 {"0.5", 0, true},
                 {"false", 0, false},
                 // Past the int range a number is held to its bound.
                 {"99999999999", INT_MAX, true},
                 {"-99999999999", INT_MIN, true}};
    for (auto& c : cases) {
        String s(c.text);
        // The two readings are independent: "true" and "0.5" both give 0 as an int and still count
        // as true.
        EXPECT_EQ(s.intValue(), c.i) << c.text;
        EXPECT_EQ(s.boolValue(), c.b) << c.text;
    }
}

TEST(Geometry, ParsesBracedTextAndGivesZerosWhenMalformed) {
    EXPECT_EQ(pointFromString("{3,-4.5}"), Point(3, -4.5f));
    EXPECT_EQ(sizeFromString("{ 10 , 20 }"), Size(10, 20));
    EXPECT_EQ(rectFromString("{{1,2},{3,4}}"), Rect(1, 2, 3, 4));
    // A bad text gives the whole zero value, not the part that could be read: "{1,2,3}" must not
    // become (1,2).
    for (const char* bad : {"", "{1}", "{a,b}", "{1,2,3}", "1,2x"})
        EXPECT_EQ(pointFromString(bad), Point()) << bad;
    EXPECT_EQ(rectFromString("{{1,2},{3}}"), Rect());
}

TEST(Geometry, RectEdgesAreInsideAndTransformsInvert) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_FALSE(r.containsPoint({10.01f, 5}));
    // The two rectangles share just the corner (10,10), and that counts as an intersection.
    EXPECT_TRUE(r.intersectsRect(Rect(10, 10, 5, 5)));
    auto t = AffineTransform::identity().translate(5, 7).rotate(0.5f).scale(2, 3);
    Point p = t.invert().apply(t.apply(Point(1.5f, -2)));
    EXPECT_NEAR(p.x, 1.5f, 1e-4);
    EXPECT_NEAR(p.y, -2.f, 1e-4);
}
