// The byte format: primitive encodings against fixed vectors, the worked
// example file, the writer and the parser agreeing, and malformed files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/layout/LayoutParser.h"
#include "engine/layout/LayoutStream.h"
#include "engine/layout/LayoutWriter.h"

using namespace engine;

namespace {

using Bytes = std::vector<uint8_t>;

// Bytes are compared as hex text so that a failed comparison prints both sides readably: {0xC0,
// 0x14} becomes "C0 14 " with a trailing space.
std::string hex(const Bytes& b) {
    std::string out;
    // Two digits, one space and the terminating zero fill the four bytes exactly; a uint8_t never
    // needs a third digit.
    char buf[4];
    for (uint8_t x : b) {
        std::snprintf(buf, sizeof buf, "%02X ", x);
        out += buf;
    }
    return out;
}

// The worked example: a root node with position (100, 12.25) and tag 7, 56
// bytes. The published listing prints the regular-property count as 02, which
// is the code of 1, not 2 (its own table, and its own "cache[2]" two bytes
// later, give 06 for 2); with 02 the file does not read, see below.
const Bytes kExample = {
    0x69, 0x62, 0x63, 0x63, 0x0C, 0x00,                         // magic, version 5, not script-controlled
    0x14,                                                       // four strings
    0x00, 0x00,                                                 // ""
    0x00, 0x06, 0x43, 0x43, 0x4E, 0x6F, 0x64, 0x65,             // "CCNode"
    0x00, 0x03, 0x74, 0x61, 0x67,                               // "tag"
    0x00, 0x08, 0x70, 0x6F, 0x73, 0x69, 0x74, 0x69, 0x6F, 0x6E, // "position"
    0x01, 0x02,                                                 // no sequences, no auto-play
    0x02, 0x01, 0x01,                                           // class 1, no member, not animated
    0x06, 0x01,                                                 // two properties, no custom ones
    0x01, 0x04, 0x00, 0x04, 0x80, 0x49, 0x05, 0x00, 0x00, 0x44, 0x41, 0x01, // position
    0x1C, 0x06, 0x00, 0x78,                                                 // tag 7
    0x01,                                                                   // no children
};

// Builds by hand what kExample stores. Order matters here: records refer to strings by index, so
// "CCNode" has to stay at 1, "tag" at 2 and "position" at 3, and position is added before tag.
// Changing either breaks the byte-for-byte comparison with the writer.
LayoutDocument exampleDocument() {
    LayoutDocument doc;
    doc.strings = {"", "CCNode", "tag", "position"};
    doc.root = LayoutNodeRecord("CCNode");
    doc.root.add(LayoutProperty::position("position", 100, 12.25f)).add(LayoutProperty::integer("tag", 7));
    return doc;
}

// An empty vector hands over size 0 and possibly a null pointer, which the "empty" case below
// depends on being refused as an ordinary error.
LayoutParseResult parse(const Bytes& bytes, LayoutDocument* doc) {
    return parseLayout(bytes.data(), bytes.size(), doc);
}

} // namespace

// The code stores value + 1 in binary, preceded by one zero bit for each binary digit after the
// first, and fills each byte from its lowest bit. For 5 the stored number is 6, binary 110, so the
// bits are 0 0 1 1 0 and the byte is 0x0C. For 100 it is 101, binary 1100101, after six zeros: 13
// bits, giving C0 14.
TEST(LayoutStream, UnsignedVectors) {
    const struct {
        uint32_t value;
        Bytes bytes;
    } cases[] = {
        {0, {0x01}},
        {1, {0x02}},
        {2, {0x06}},
        {3, {0x04}},
        {5, {0x0C}},
        {7, {0x08}},
        {15, {0x10, 0x00}},
        {100, {0xC0, 0x14}},
        {255, {0x00, 0x01, 0x00}},
        {1000, {0x00, 0xBE, 0x04}},
        {65535, {0x00, 0x00, 0x01, 0x00, 0x00}},
    };
    // Writer and reader are each held against the fixed bytes, not against each other, so a
    // mistake made the same way on both sides still shows.
    for (const auto& c : cases) {
        LayoutByteWriter w;
        w.writeUInt(c.value);
        EXPECT_EQ(hex(w.bytes()), hex(c.bytes)) << c.value;
        LayoutByteReader r(c.bytes.data(), c.bytes.size());
        uint32_t got = 0;
        ASSERT_TRUE(r.readUInt(&got)) << c.value;
        EXPECT_EQ(got, c.value);
        // The value 15 needs nine bits, so the second byte of 10 00 holds a single used bit. The
        // reader has to skip the rest of it, or the next field would start in the middle of a
        // byte.
        EXPECT_EQ(r.remaining(), 0u) << "an integer consumes whole bytes";
    }
}

// Signed values are folded onto the unsigned code: zero and positive n become 2n, negative n
// becomes -2n - 1. So 7 is stored as unsigned 14, byte 78, and -3 as unsigned 5, byte 0C. The same
// byte therefore means different numbers to the two readers: 0C is 5 unsigned and -3 signed.
TEST(LayoutStream, SignedVectors) {
    const struct {
        int32_t value;
        Bytes bytes;
    } cases[] = {
        {0, {0x01}},
        {1, {0x06}},
        {2, {0x14}},
        {3, {0x1C}},
        {7, {0x78}},
        {-1, {0x02}},
        {-2, {0x04}},
        {-3, {0x0C}},
        {100, {0x80, 0x49}},
        {-100, {0x80, 0x09}},
        {1000, {0x00, 0x7C, 0x11}},
    };
    for (const auto& c : cases) {
        LayoutByteWriter w;
        w.writeSInt(c.value);
        EXPECT_EQ(hex(w.bytes()), hex(c.bytes)) << c.value;
        LayoutByteReader r(c.bytes.data(), c.bytes.size());
        int32_t got = 0;
        ASSERT_TRUE(r.readSInt(&got)) << c.value;
        EXPECT_EQ(got, c.value);
        EXPECT_EQ(r.remaining(), 0u);
    }
}

TEST(LayoutStream, IntegerExtremesRoundTripAndLongerCodesAreRefused) {
    // INT32_MIN folds to 4294967295, the largest unsigned value, so negating or doubling it in
    // plain 32-bit signed arithmetic would overflow. Its neighbour and INT32_MAX check that the
    // folding does not slip by one at the ends.
    for (int32_t v : {INT32_MIN, INT32_MIN + 1, -65536, 65536, INT32_MAX}) {
        LayoutByteWriter w;
        w.writeSInt(v);
        LayoutByteReader r(w.bytes().data(), w.bytes().size());
        int32_t got = 0;
        ASSERT_TRUE(r.readSInt(&got)) << v;
        EXPECT_EQ(got, v);
    }
    LayoutByteWriter w;
    // The stored number is value + 1, here 2^32, which no longer fits 32 bits. The longest valid
    // code is therefore 32 zeros followed by 33 digits: 65 bits, or nine bytes.
    w.writeUInt(UINT32_MAX);
    LayoutByteReader r(w.bytes().data(), w.bytes().size());
    uint32_t got = 0;
    ASSERT_TRUE(r.readUInt(&got));
    EXPECT_EQ(got, UINT32_MAX);

    // 33 leading zero bits: no version 5 file needs that many.
    const Bytes tooLong = {0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    // The message is checked as well, because the ten bytes hold enough data: the refusal has to
    // come from the length of the zero run, not from reaching the end.
    LayoutByteReader longer(tooLong.data(), tooLong.size());
    EXPECT_FALSE(longer.readUInt(&got));
    EXPECT_NE(longer.error().find("too long"), std::string::npos) << longer.error();

    // 32 zeros then a value past 32 bits.
    const Bytes overflow = {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    // A run of 32 zeros is allowed, so the length check alone does not catch this one. The 33
    // digits after it are all ones, far above 2^32, the one number of that length that maps back
    // to a uint32_t.
    LayoutByteReader past(overflow.data(), overflow.size());
    EXPECT_FALSE(past.readUInt(&got));

    // A code that runs off the end.
    const Bytes cut = {0x00, 0x00};
    // All 16 bits are zero, so the reader is still looking for the first one bit when the data
    // ends.
    LayoutByteReader shortRead(cut.data(), cut.size());
    EXPECT_FALSE(shortRead.readUInt(&got));
    // The failure is sticky. No destination is passed because nothing may be written any more;
    // callers can thus chain reads and look at the error once.
    EXPECT_FALSE(shortRead.readByte(nullptr)) << "every read fails after the first failure";
}

// A type byte comes first. 0, 1, 2 and 3 stand for 0, 1, -1 and 0.5 with nothing after them, 4 is
// followed by a signed integer code for other whole numbers, and 5 by the four bytes of the float,
// lowest byte first. So -3 takes two bytes, 04 0C, while 12.25, bit pattern 0x41440000, takes
// five.
TEST(LayoutStream, FloatVectors) {
    const struct {
        float value;
        Bytes bytes;
    } cases[] = {
        {0.0f, {0x00}},
        {1.0f, {0x01}},
        {-1.0f, {0x02}},
        {0.5f, {0x03}},
        {100.0f, {0x04, 0x80, 0x49}},
        {-3.0f, {0x04, 0x0C}},
        {12.25f, {0x05, 0x00, 0x00, 0x44, 0x41}},
        {0.25f, {0x05, 0x00, 0x00, 0x80, 0x3E}},
    };
    for (const auto& c : cases) {
        LayoutByteWriter w;
        w.writeFloat(c.value);
        EXPECT_EQ(hex(w.bytes()), hex(c.bytes)) << c.value;
        LayoutByteReader r(c.bytes.data(), c.bytes.size());
        // Starts at a value that is in none of the cases, so a reader that reports success without
        // storing anything is noticed.
        float got = -7;
        ASSERT_TRUE(r.readFloat(&got)) << c.value;
        EXPECT_EQ(got, c.value);
        EXPECT_EQ(r.remaining(), 0u);
    }
    // Any type byte from 5 up is a raw float.
    const Bytes high = {0xFE, 0x00, 0x00, 0x44, 0x41};
    // The payload is the one used for 12.25 above; only the type byte differs.
    LayoutByteReader r(high.data(), high.size());
    float got = 0;
    ASSERT_TRUE(r.readFloat(&got));
    EXPECT_EQ(got, 12.25f);
    // Negative zero keeps its sign through the writer.
    LayoutByteWriter w;
    // -0.0f == 0.0f is true, so a writer choosing the short form by comparison alone would store
    // type 0 and lose the sign. For the same reason the result is checked with signbit rather than
    // by equality.
    w.writeFloat(-0.0f);
    LayoutByteReader neg(w.bytes().data(), w.bytes().size());
    ASSERT_TRUE(neg.readFloat(&got));
    EXPECT_TRUE(std::signbit(got));
}

TEST(LayoutStream, TextsAreBigEndianLengthAndBounded) {
    LayoutByteWriter w;
    // 300 is 0x012C, so the two length bytes differ and neither is zero; a swapped order would
    // show at once.
    w.writeUtf8(std::string(300, 'x'));
    EXPECT_EQ(w.bytes()[0], 0x01);
    EXPECT_EQ(w.bytes()[1], 0x2C);
    std::string got;
    LayoutByteReader r(w.bytes().data(), w.bytes().size());
    ASSERT_TRUE(r.readUtf8(&got));
    EXPECT_EQ(got.size(), 300u);

    // The length promises five bytes but only two follow, so the read has to fail instead of
    // returning a shortened text.
    const Bytes pastEnd = {0x00, 0x05, 'a', 'b'};
    LayoutByteReader cut(pastEnd.data(), pastEnd.size());
    EXPECT_FALSE(cut.readUtf8(&got));
}

TEST(LayoutFormat, WorkedExampleDecodesToItsValues) {
    ASSERT_EQ(kExample.size(), 56u);
    LayoutDocument doc;
    // The fields are checked one by one before the whole document is compared, so that a failure
    // names the value that went wrong.
    const LayoutParseResult result = parse(kExample, &doc);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.trailingBytes, 0u);
    EXPECT_EQ(doc.version, 5u);
    EXPECT_FALSE(doc.jsControlled);
    EXPECT_EQ(doc.strings, (std::vector<std::string>{"", "CCNode", "tag", "position"}));
    EXPECT_TRUE(doc.sequences.empty());
    EXPECT_EQ(doc.autoPlaySequenceId, -1);
    EXPECT_EQ(doc.root.className, "CCNode");
    EXPECT_EQ(doc.root.memberTarget, kLayoutTargetNone);
    ASSERT_EQ(doc.root.properties.size(), 2u);
    const LayoutProperty& position = doc.root.properties[0];
    EXPECT_EQ(position.type, LayoutPropertyType::Position);
    EXPECT_EQ(position.name, "position");
    EXPECT_EQ(position.platform, kLayoutPlatformAll);
    EXPECT_EQ(position.value.floats[0], 100.0f);
    EXPECT_EQ(position.value.floats[1], 12.25f);
    // The third part of a position is its kind, the last byte of the position record; 0x01 is the
    // code of 0.
    EXPECT_EQ(position.value.uints[0], 0u);
    const LayoutProperty& tag = doc.root.properties[1];
    EXPECT_EQ(tag.type, LayoutPropertyType::Integer);
    EXPECT_EQ(tag.name, "tag");
    EXPECT_EQ(tag.value.integer, 7);
    EXPECT_TRUE(doc.root.extraProperties.empty());
    EXPECT_TRUE(doc.root.children.empty());

    EXPECT_EQ(doc, exampleDocument());

    // The listing as printed (count byte 02) reads one property, then takes the
    // tag's type byte as a child count and is refused without reading past the end.
    Bytes printed = kExample;
    // Byte 37 is the regular-property count. Reading it as 1, the parser finishes position at byte
    // 50 and meets 0x1C, the code of 6, at byte 51 where the child count belongs. Only four bytes
    // remain after it, too few for six children.
    printed[37] = 0x02;
    const LayoutParseResult misprint = parse(printed, &doc);
    EXPECT_FALSE(misprint.ok);
    EXPECT_NE(misprint.error.find("child count 6 larger than the data"), std::string::npos) << misprint.error;
}

TEST(LayoutFormat, WriterProducesTheWorkedExampleByteForByte) {
    EXPECT_EQ(hex(writeLayout(exampleDocument())), hex(kExample));

    // Without a given cache the writer orders strings by use; the records still read back the same.
    LayoutDocument plain = exampleDocument();
    // An empty cache tells the writer to build its own, while a filled one, as in
    // exampleDocument(), is used in its given order.
    plain.strings.clear();
    const Bytes bytes = writeLayout(plain);
    // The order of the strings cannot change the length here: indexes 0 to 3 take at most five
    // bits, so each reference is one byte in either file.
    EXPECT_EQ(bytes.size(), kExample.size());
    LayoutDocument back;
    ASSERT_TRUE(parse(bytes, &back).ok);
    EXPECT_EQ(back.strings.front(), "") << "the empty string is the most used one";
    // The parser fills in the cache it read, whereas the source document has none, so the field is
    // emptied before the comparison.
    back.strings.clear();
    EXPECT_EQ(back, plain);
}

// Gives as many fields as possible values that differ from their neighbours and from zero, since a
// value lost or swapped on the way only shows if it is distinctive. A new property type or
// keyframe value belongs in this document too.
TEST(LayoutFormat, EveryRecordKindRoundTrips) {
    LayoutDocument doc;
    doc.jsControlled = true;
    LayoutSequenceRecord intro;
    intro.duration = 2.5f;
    intro.name = "intro";
    intro.sequenceId = 7;
    // Refers to the second sequence by its id 9, not by its position in the list.
    intro.chainedSequenceId = 9;
    intro.callbacks = {{0.5f, "onHalf:", kLayoutTargetOwner}, {1.0f, "onEnd", kLayoutTargetDocumentRoot}};
    intro.sounds = {{0.25f, "sounds/click.mp3", 1.5f, -0.5f, 0.75f}};
    LayoutSequenceRecord loop;
    loop.name = "loop";
    loop.sequenceId = 9;
    doc.sequences = {intro, loop};
    doc.autoPlaySequenceId = 7;

    LayoutNodeRecord root("UIWindow");
    root.jsController = "WindowController";
    // Covers the property types in one node. Among the values are the smallest int32, floats in
    // the short and the raw form (-720 and 0.1), a text with a two-byte character, whose stored
    // length counts bytes and not characters, and a name with a "|1" suffix, which the format
    // treats as plain text.
    root.add(LayoutProperty::position("position", -3.5f, 1e9f, kLayoutPositionPercent))
        .add(LayoutProperty::size("contentSize", 640, 480, kLayoutSizeRelativeContainer))
        .add(LayoutProperty::point("anchorPoint", 0.5f, 0.25f))
        .add(LayoutProperty::pointLock("lock", 1, 2))
        .add(LayoutProperty::scaleLock("scale", 2, 0.5f, kLayoutScaleMultiplyResolution))
        .add(LayoutProperty::degrees("rotation", -720))
        .add(LayoutProperty::integer("tag", INT32_MIN))
        .add(LayoutProperty::floatValue("rate", 0.1f))
        .add(LayoutProperty::floatVar("life", 3, 0.5f))
        .add(LayoutProperty::check("visible", false))
        .add(LayoutProperty::spriteFrame("displayFrame", "sheets/ui.plist", "btn.png"))
        .add(LayoutProperty::texture("texture", "fire.png"))
        .add(LayoutProperty::byte("opacity", 200))
        .add(LayoutProperty::colour3("color", Colour3B(1, 2, 3)))
        .add(
            LayoutProperty::colour4FVar("startColor", Colour4F(1, 0.5f, 0.25f, 1), Colour4F(0, 0, 0.125f, 0)))
        .add(LayoutProperty::flip("flip", true, false))
        .add(LayoutProperty::blendFunc("blendFunc", 770, 771))
        .add(LayoutProperty::fntFile("fntFile", "font/a.fnt"))
        .add(LayoutProperty::text("string", "héllo\n"))
        .add(LayoutProperty::fontTTF("fontName", "Arial"))
        .add(LayoutProperty::integerLabeled("horizontalAlignment", 2))
        .add(LayoutProperty::block("block", "onMenu:", kLayoutTargetOwner))
        .add(LayoutProperty::animation("animation", "anims.plist", "walk"))
        .add(LayoutProperty::nestedFile("ccbFile", "ui/dialog.ccb"))
        .add(LayoutProperty::string("title|1", "OK"))
        .add(LayoutProperty::blockControl("ccControl", "onClickOK:", kLayoutTargetDocumentRoot, 32 | 1))
        .add(LayoutProperty::floatScale("fontSize", 24, kLayoutScaleMultiplyResolution))
        .add(LayoutProperty::floatXY("skew", 10, -10));
    // Applies to the property added last, skew, so it has to stay directly after the chain. It is
    // the one property here that is given a platform of its own.
    root.properties.back().platform = kLayoutPlatformDesktop;
    root.addExtra(LayoutProperty::integer("level", 3)).addExtra(LayoutProperty::string("kind", "boss"));
    // The trailing space is deliberate test data: names must come back exactly as stored, without
    // trimming.
    root.bind(kLayoutTargetOwner, "m_window ");
    // The root carries animations for two sequences, 7 and 9, with two properties under 7, so both
    // levels of grouping are exercised. Some keyframes pass an easing parameter and others leave
    // it out.
    root.animate(7, "position", LayoutPropertyType::Position,
                 {LayoutKeyframe::at(0, LayoutValue::ofPoint(0, 0), LayoutEasing::CubicIn, 2),
                  LayoutKeyframe::at(1, LayoutValue::ofPoint(10, 20), LayoutEasing::BounceOut)});
    root.animate(7, "visible", LayoutPropertyType::Check,
                 {LayoutKeyframe::at(0, LayoutValue::ofCheck(true), LayoutEasing::Instant)});
    root.animate(
        9, "displayFrame", LayoutPropertyType::SpriteFrame,
        {LayoutKeyframe::at(0.5f, LayoutValue::ofFrame("", "a.png"), LayoutEasing::ElasticInOut, 0.3f)});
    LayoutNodeRecord child("CCSprite");
    child.animate(7, "opacity", LayoutPropertyType::Byte, {LayoutKeyframe::at(0, LayoutValue::ofByte(9))});
    child.animate(7, "color", LayoutPropertyType::Colour3,
                  {LayoutKeyframe::at(0, LayoutValue::ofColour(Colour3B(4, 5, 6)), LayoutEasing::BackInOut)});
    child.animate(7, "rotation", LayoutPropertyType::Degrees,
                  {LayoutKeyframe::at(2, LayoutValue::ofFloat(90))});
    // Child records are stored by value, so the child has to be complete before it is added to the
    // root; later changes to this variable would not reach the document.
    child.addChild(LayoutNodeRecord("CCNode"));
    root.addChild(child).addChild(LayoutNodeRecord("CCLayer"));
    doc.root = root;

    const Bytes bytes = writeLayout(doc);
    LayoutDocument back;
    const LayoutParseResult result = parse(bytes, &back);
    ASSERT_TRUE(result.ok) << result.error;
    // The document was written without a cache, so the file has to contain exactly the one
    // layoutStringCache() computes for it.
    EXPECT_EQ(back.strings, layoutStringCache(doc));
    back.strings.clear();
    EXPECT_EQ(back, doc);

    // A parsed file writes back to the same bytes: its own cache is reused.
    LayoutDocument reparsed;
    ASSERT_TRUE(parse(bytes, &reparsed).ok);
    EXPECT_EQ(writeLayout(reparsed), bytes);
}

// Each case makes one small edit to the valid example, so that a single rule is broken and the
// message can be tied to it.
TEST(LayoutFormat, MalformedFilesAreRefusedWithAClearError) {
    // Works on a copy, which keeps kExample intact for the other cases.
    auto withExample = [](auto edit) {
        Bytes b = kExample;
        edit(b);
        return b;
    };
    // Offsets into kExample: 4 is the version, 6 the string count, 34 the class name index, 39 the
    // type of the first property, and the last byte the child count. Index 0x0C is 5 where only
    // four strings exist. Type 28 is stored as 29, binary 11101, after four zeros: nine bits,
    // hence 0x70 and one inserted byte. The string count 0x80 runs on into the next byte and gives
    // 127.
    const struct {
        const char* what;
        Bytes bytes;
        const char* error;
    } cases[] = {
        {"empty", {}, "too short"},
        {"wrong magic", withExample([](Bytes& b) { b[0] = 'c'; }), "bad magic"},
        {"version 4", withExample([](Bytes& b) { b[4] = 0x14; }),
         "unsupported layout version 4 (expected 5) at byte 4"},
        {"version 6", withExample([](Bytes& b) { b[4] = 0x1C; }), "unsupported layout version 6"},
        {"string index past the cache", withExample([](Bytes& b) { b[34] = 0x0C; }), "past the string cache"},
        {"unknown property type", withExample([](Bytes& b) { b[39] = 0x70, b.insert(b.begin() + 40, 0x01); }),
         "unknown property type 28"},
        {"string count larger than the data", withExample([](Bytes& b) { b[6] = 0x80; }),
         "larger than the data"},
        {"children count larger than the data", withExample([](Bytes& b) { b.back() = 0x0C; }),
         "larger than the data"},
    };
    for (const auto& c : cases) {
        LayoutDocument doc;
        const LayoutParseResult result = parse(c.bytes, &doc);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.what << ": " << result.error;
        // Each refusal also has to say where in the data it happened, even for an empty file.
        EXPECT_NE(result.error.find("at byte"), std::string::npos) << c.what << ": " << result.error;
    }
}

// The document holds a callback, a sound, a keyframe and a child with a sprite frame, so that cuts
// fall inside these records as well as between them.
TEST(LayoutFormat, EveryTruncationOfAValidFileFailsCleanly) {
    LayoutDocument doc = exampleDocument();
    doc.strings.clear();
    LayoutSequenceRecord seq;
    seq.name = "s";
    seq.callbacks = {{0.5f, "cb", 1}};
    seq.sounds = {{0.5f, "a.wav", 1, 0, 1}};
    doc.sequences = {seq};
    doc.root.animate(0, "position", LayoutPropertyType::Position,
                     {LayoutKeyframe::at(0, LayoutValue::ofPoint(1, 2), LayoutEasing::CubicOut, 3)});
    doc.root.addChild(
        LayoutNodeRecord("CCSprite").add(LayoutProperty::spriteFrame("displayFrame", "", "a.png")));
    const Bytes full = writeLayout(doc);
    // Stops one byte short of the full file. Even that cut must fail, because the last byte is the
    // child count of the last node and cannot be left out when it is zero.
    for (std::size_t n = 0; n < full.size(); ++n) {
        LayoutDocument out;
        // The prefix gets a vector of its own, so a read past the given size leaves the buffer
        // instead of quietly finding the rest of the file.
        const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        const LayoutParseResult result = parse(cut, &out);
        EXPECT_FALSE(result.ok) << "cut at " << n;
        EXPECT_FALSE(result.error.empty());
    }
    LayoutDocument out;
    EXPECT_TRUE(parse(full, &out).ok);

    // Bytes after the root do not make the file unreadable; they are counted.
    Bytes longer = full;
    longer.push_back(0xAB);
    const LayoutParseResult result = parse(longer, &out);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.trailingBytes, 1u);
}

TEST(LayoutFormat, KeyframesOfTypesThatCannotAnimateAndUnknownEasingsAreRefused) {
    LayoutDocument doc;
    doc.root = LayoutNodeRecord("CCNode");
    // The keyframe list is empty on purpose: the type alone is enough for a refusal. The writer
    // does not check this, which is what makes it possible to produce the file here.
    doc.root.animate(0, "contentSize", LayoutPropertyType::Size, {});
    LayoutDocument out;
    Bytes bytes = writeLayout(doc);
    LayoutParseResult result = parse(bytes, &out);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("cannot carry keyframes"), std::string::npos) << result.error;

    // Starts again from a clean node, otherwise the size animation would be refused first and hide
    // the easing error.
    doc.root = LayoutNodeRecord("CCNode");
    LayoutKeyframe k = LayoutKeyframe::at(0, LayoutValue::ofFloat(1));
    // Set directly on the field, since the factory function takes a LayoutEasing and this number
    // is not one the parser knows.
    k.easing = 14;
    doc.root.animate(0, "rotation", LayoutPropertyType::Degrees, {k});
    bytes = writeLayout(doc);
    result = parse(bytes, &out);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("unknown easing kind 14"), std::string::npos) << result.error;
}

TEST(LayoutFormat, DeepNestingAndTextExpansionAreBounded) {
    LayoutDocument doc;
    doc.root = LayoutNodeRecord("CCNode");
    LayoutNodeRecord* at = &doc.root;
    // The root is already one level, so adding kLayoutMaxNodeDepth descendants makes the tree one
    // level deeper than the limit.
    for (std::size_t i = 0; i < kLayoutMaxNodeDepth; ++i) {
        at->addChild(LayoutNodeRecord("CCNode"));
        // Each node gets a single child before the pointer moves on, so no later insertion into
        // the same vector can move the record it points to.
        at = &at->children.back();
    }
    LayoutDocument out;
    LayoutParseResult result = parse(writeLayout(doc), &out);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("nested deeper"), std::string::npos) << result.error;

    // One long string used thousands of times by a small file.
    LayoutDocument wide;
    wide.root = LayoutNodeRecord("CCNode");
    // Close to the largest text a two-byte length can describe, 65535 bytes.
    const std::string longText(60000, 'w');
    // The file stores the text once and each property only an index, but the parsed document would
    // hold 700 copies: 700 * 60000 is 42 million bytes. The parser therefore has to limit the
    // expanded size, since the file size says nothing about it.
    for (int i = 0; i < 700; ++i)
        wide.root.add(LayoutProperty::text("string", longText));
    const Bytes bytes = writeLayout(wide);
    EXPECT_LT(bytes.size(), 70000u);
    result = parse(bytes, &out);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("size limit"), std::string::npos) << result.error;
}
