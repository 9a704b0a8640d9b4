#pragma once
// The raw content of a binary layout file (version 5), as records: header,
// string cache, sequences, and the node tree with every property and keyframe
// as stored. The parser fills it from bytes, the writer turns it back into
// bytes, and the layout reader applies it to engine nodes; keeping the three
// apart means a malformed file never reaches the nodes.
//
// Strings are held by value. `LayoutDocument::strings` is the file's string
// cache: the parser keeps it as read, and the writer reuses it (adding any
// string it lacks) so that a parsed file writes back with the same indices;
// left empty, the writer builds it from the strings in use.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Colour.h"

namespace engine {

// Property type ids, as stored.
enum class LayoutPropertyType : uint32_t {
    Position = 0,
    Size = 1,
    Point = 2,
    PointLock = 3,
    ScaleLock = 4,
    Degrees = 5,
    Integer = 6,
    Float = 7,
    FloatVar = 8,
    Check = 9,
    SpriteFrame = 10,
    Texture = 11,
    Byte = 12,
    Colour3 = 13,
    Colour4FVar = 14,
    Flip = 15,
    BlendFunc = 16,
    FntFile = 17,
    Text = 18,
    FontTTF = 19,
    IntegerLabeled = 20,
    Block = 21,
    Animation = 22,
    NestedFile = 23,
    String = 24,
    BlockControl = 25,
    FloatScale = 26,
    FloatXY = 27,
};
constexpr uint32_t kLayoutPropertyTypeCount = 28;

// Who receives a member variable, a selector or a timeline callback.
enum LayoutTarget : uint32_t {
    kLayoutTargetNone = 0,
    kLayoutTargetDocumentRoot = 1,
    kLayoutTargetOwner = 2,
};

// Where a property applies; values for the other desktop platform are read and skipped.
enum LayoutPlatform : uint8_t {
    kLayoutPlatformAll = 0,
    kLayoutPlatformPhone = 1,
    kLayoutPlatformDesktop = 2,
};

// Keyframe easing kinds, as stored.
enum class LayoutEasing : uint32_t {
    Instant = 0,
    Linear = 1,
    CubicIn = 2,
    CubicOut = 3,
    CubicInOut = 4,
    ElasticIn = 5,
    ElasticOut = 6,
    ElasticInOut = 7,
    BounceIn = 8,
    BounceOut = 9,
    BounceInOut = 10,
    BackIn = 11,
    BackOut = 12,
    BackInOut = 13,
};
constexpr uint32_t kLayoutEasingCount = 14;

// Only these kinds carry the extra float (the cubic rate or the elastic period).
constexpr bool layoutEasingHasOption(uint32_t easing) {
    return easing >= 2 && easing <= 7;
}

// Position types (how x and y relate to the parent's content size).
enum LayoutPositionType : uint32_t {
    kLayoutPositionBottomLeft = 0,
    kLayoutPositionTopLeft = 1,
    kLayoutPositionTopRight = 2,
    kLayoutPositionBottomRight = 3,
    kLayoutPositionPercent = 4,
    kLayoutPositionMultiplyResolution = 5,
};

// Size types.
enum LayoutSizeType : uint32_t {
    kLayoutSizeAbsolute = 0,
    kLayoutSizePercent = 1,
    kLayoutSizeRelativeContainer = 2,
    kLayoutSizeHorizontalPercent = 3,
    kLayoutSizeVerticalPercent = 4,
    kLayoutSizeMultiplyResolution = 5,
};

// Scale types (scales and scaled floats).
enum LayoutScaleType : uint32_t {
    kLayoutScaleAbsolute = 0,
    kLayoutScaleMultiplyResolution = 1,
};

// A property's or keyframe's value. Which slots a type uses, in stored order:
//   Position, Size, ScaleLock: floats[0..1], uints[0] (the type)
//   Point, PointLock, FloatXY, FloatVar: floats[0..1]
//   Degrees, Float: floats[0];   FloatScale: floats[0], uints[0]
//   Colour4FVar: floats[0..7] (r, g, b, a, then the four variances)
//   Integer, IntegerLabeled: integer
//   Check: checks[0];   Flip: checks[0..1]
//   Byte: bytes[0];   Colour3: bytes[0..2]
//   BlendFunc: uints[0..1] (source, destination)
//   SpriteFrame: strings[0] sheet, strings[1] frame;   Animation: strings[0] file, strings[1] name
//   Texture, FntFile, Text, FontTTF, NestedFile, String: strings[0]
//   Block: strings[0] selector, uints[0] target
//   BlockControl: strings[0] selector, uints[0] target, uints[1] control events
struct LayoutValue {
    std::array<float, 8> floats{};
    std::array<uint32_t, 2> uints{};
    int32_t integer = 0;
    std::array<bool, 2> checks{};
    std::array<uint8_t, 3> bytes{};
    std::array<std::string, 2> strings{};

    static LayoutValue ofFloat(float v);
    static LayoutValue ofPoint(float x, float y);
    static LayoutValue ofCheck(bool v);
    static LayoutValue ofByte(uint8_t v);
    static LayoutValue ofColour(const Colour3B& c);
    static LayoutValue ofFrame(const std::string& sheet, const std::string& frame);

    // Floats compare by bit pattern, so a stored NaN equals itself.
    bool operator==(const LayoutValue& o) const;
    bool operator!=(const LayoutValue& o) const { return !(*this == o); }
};

struct LayoutProperty {
    LayoutPropertyType type = LayoutPropertyType::Integer;
    std::string name;
    uint8_t platform = kLayoutPlatformAll;
    LayoutValue value;

    static LayoutProperty make(LayoutPropertyType type, const std::string& name, LayoutValue value);
    static LayoutProperty position(const std::string& name, float x, float y,
                                   uint32_t type = kLayoutPositionBottomLeft);
    static LayoutProperty size(const std::string& name, float w, float h,
                               uint32_t type = kLayoutSizeAbsolute);
    static LayoutProperty point(const std::string& name, float x, float y);
    static LayoutProperty pointLock(const std::string& name, float x, float y);
    static LayoutProperty scaleLock(const std::string& name, float x, float y,
                                    uint32_t type = kLayoutScaleAbsolute);
    static LayoutProperty degrees(const std::string& name, float v);
    static LayoutProperty integer(const std::string& name, int32_t v);
    static LayoutProperty floatValue(const std::string& name, float v);
    static LayoutProperty floatVar(const std::string& name, float v, float variance);
    static LayoutProperty check(const std::string& name, bool v);
    static LayoutProperty spriteFrame(const std::string& name, const std::string& sheet,
                                      const std::string& frame);
    static LayoutProperty texture(const std::string& name, const std::string& path);
    static LayoutProperty byte(const std::string& name, uint8_t v);
    static LayoutProperty colour3(const std::string& name, const Colour3B& c);
    static LayoutProperty colour4FVar(const std::string& name, const Colour4F& c, const Colour4F& variance);
    static LayoutProperty flip(const std::string& name, bool x, bool y);
    static LayoutProperty blendFunc(const std::string& name, uint32_t src, uint32_t dst);
    static LayoutProperty fntFile(const std::string& name, const std::string& path);
    static LayoutProperty text(const std::string& name, const std::string& text);
    static LayoutProperty fontTTF(const std::string& name, const std::string& font);
    static LayoutProperty integerLabeled(const std::string& name, int32_t v);
    static LayoutProperty block(const std::string& name, const std::string& selector, uint32_t target);
    static LayoutProperty animation(const std::string& name, const std::string& file,
                                    const std::string& animation);
    static LayoutProperty nestedFile(const std::string& name, const std::string& path);
    static LayoutProperty string(const std::string& name, const std::string& text);
    static LayoutProperty blockControl(const std::string& name, const std::string& selector, uint32_t target,
                                       uint32_t events);
    static LayoutProperty floatScale(const std::string& name, float v, uint32_t type = kLayoutScaleAbsolute);
    static LayoutProperty floatXY(const std::string& name, float x, float y);

    bool operator==(const LayoutProperty& o) const;
};

struct LayoutKeyframe {
    float time = 0;
    uint32_t easing = static_cast<uint32_t>(LayoutEasing::Linear);
    float easingOption = 0; // stored only for the kinds that take it
    LayoutValue value;

    static LayoutKeyframe at(float time, LayoutValue value, LayoutEasing easing = LayoutEasing::Linear,
                             float option = 0);
    bool operator==(const LayoutKeyframe& o) const;
};

// One animated property of a node within one sequence.
struct LayoutAnimatedProperty {
    std::string name;
    LayoutPropertyType type = LayoutPropertyType::Position;
    std::vector<LayoutKeyframe> keyframes;
    bool operator==(const LayoutAnimatedProperty& o) const;
};

struct LayoutNodeSequence {
    uint32_t sequenceId = 0;
    std::vector<LayoutAnimatedProperty> properties;
    bool operator==(const LayoutNodeSequence& o) const;
};

struct LayoutNodeRecord {
    std::string className;
    std::string jsController; // stored only in script-controlled files
    uint32_t memberTarget = kLayoutTargetNone;
    std::string memberName; // stored only when memberTarget is not none
    std::vector<LayoutNodeSequence> sequences;
    std::vector<LayoutProperty> properties;
    std::vector<LayoutProperty> extraProperties;
    std::vector<LayoutNodeRecord> children;

    LayoutNodeRecord() = default;
    explicit LayoutNodeRecord(std::string cls) : className(std::move(cls)) {}

    // Conveniences for building fixtures; each returns *this.
    LayoutNodeRecord& add(LayoutProperty property);
    LayoutNodeRecord& addExtra(LayoutProperty property);
    LayoutNodeRecord& addChild(LayoutNodeRecord child);
    LayoutNodeRecord& bind(uint32_t target, const std::string& name);
    // Keyframes of one property in one sequence (the sequence entry is made when missing).
    LayoutNodeRecord& animate(uint32_t sequenceId, const std::string& name, LayoutPropertyType type,
                              std::vector<LayoutKeyframe> keyframes);

    bool operator==(const LayoutNodeRecord& o) const;
};

struct LayoutCallbackKeyframe {
    float time = 0;
    std::string selector;
    uint32_t target = kLayoutTargetDocumentRoot;
    bool operator==(const LayoutCallbackKeyframe& o) const;
};

struct LayoutSoundKeyframe {
    float time = 0;
    std::string file;
    float pitch = 1, pan = 0, gain = 1;
    bool operator==(const LayoutSoundKeyframe& o) const;
};

struct LayoutSequenceRecord {
    float duration = 0;
    std::string name;
    uint32_t sequenceId = 0;
    int32_t chainedSequenceId = -1;
    std::vector<LayoutCallbackKeyframe> callbacks;
    std::vector<LayoutSoundKeyframe> sounds;
    bool operator==(const LayoutSequenceRecord& o) const;
};

struct LayoutDocument {
    static constexpr uint32_t kVersion = 5;

    uint32_t version = kVersion;
    bool jsControlled = false;
    std::vector<std::string> strings;
    std::vector<LayoutSequenceRecord> sequences;
    int32_t autoPlaySequenceId = -1;
    LayoutNodeRecord root;

    bool operator==(const LayoutDocument& o) const;
    bool operator!=(const LayoutDocument& o) const { return !(*this == o); }
};

} // namespace engine
