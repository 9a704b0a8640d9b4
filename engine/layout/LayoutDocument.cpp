/*
 * Builds the in-memory description of a layout and compares two such descriptions for exact
 * equality. The property factories pack their arguments into the slots of a general-purpose value
 * and tag it with a type, and that tag tells a reader which slots count. The node record's methods
 * append finished properties, children and keyframes and return the same record, so calls can be
 * chained. Equality starts at the document and descends through sequences and the node tree to
 * single values, comparing floats by their bits.
 */
#include "engine/layout/LayoutDocument.h"

#include <cstring>

namespace engine {

namespace {

// Compares representations, not numbers: 0.0f and -0.0f differ here although == calls them equal,
// and a NaN matches a NaN with the same bits although == never does. A value thus always equals
// its own copy.
bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof(float)) == 0;
}

// Fills the first two float slots and leaves the others at their defaults. Callers that need a
// type code or target add it to the uint slots afterwards.
LayoutValue twoFloats(float a, float b) {
    LayoutValue v;
    v.floats[0] = a;
    v.floats[1] = b;
    return v;
}

LayoutValue oneString(const std::string& s) {
    LayoutValue v;
    v.strings[0] = s;
    return v;
}

} // namespace

LayoutValue LayoutValue::ofFloat(float f) {
    LayoutValue v;
    v.floats[0] = f;
    return v;
}

LayoutValue LayoutValue::ofPoint(float x, float y) {
    return twoFloats(x, y);
}

LayoutValue LayoutValue::ofCheck(bool b) {
    LayoutValue v;
    v.checks[0] = b;
    return v;
}

LayoutValue LayoutValue::ofByte(uint8_t b) {
    LayoutValue v;
    v.bytes[0] = b;
    return v;
}

// Channel order is red, green, blue in bytes 0 to 2; ofByte shares byte 0, so only the property
// type tells a colour from a single byte.
LayoutValue LayoutValue::ofColour(const Colour3B& c) {
    LayoutValue v;
    v.bytes = {c.r, c.g, c.b};
    return v;
}

// The sheet goes in string 0 and the frame name in string 1. Swapping them would still compile,
// since both are strings.
LayoutValue LayoutValue::ofFrame(const std::string& sheet, const std::string& frame) {
    LayoutValue v;
    v.strings = {sheet, frame};
    return v;
}

// Compares each slot, including ones the property's type does not use. A factory must therefore
// leave unused slots at their defaults, or two values that mean the same would compare unequal.
bool LayoutValue::operator==(const LayoutValue& o) const {
    // A plain == on the float container would use numeric comparison, so the elements are checked
    // one at a time by bits.
    for (std::size_t i = 0; i < floats.size(); ++i)
        if (!sameBits(floats[i], o.floats[i]))
            return false;
    return uints == o.uints && integer == o.integer && checks == o.checks && bytes == o.bytes &&
           strings == o.strings;
}

// The common end of the property factories. It does not set the platform field, which keeps its
// default, so a caller wanting another platform sets it on the result.
LayoutProperty LayoutProperty::make(LayoutPropertyType type, const std::string& name, LayoutValue value) {
    LayoutProperty p;
    p.type = type;
    p.name = name;
    p.value = std::move(value);
    return p;
}

// The type code travels in uint slot 0 beside the two floats. For example, x 10, y 20 and type 1
// give floats[0] = 10, floats[1] = 20 and uints[0] = 1. Size and scaleLock use the same layout.
LayoutProperty LayoutProperty::position(const std::string& name, float x, float y, uint32_t type) {
    LayoutValue v = twoFloats(x, y);
    v.uints[0] = type;
    return make(LayoutPropertyType::Position, name, v);
}

LayoutProperty LayoutProperty::size(const std::string& name, float w, float h, uint32_t type) {
    LayoutValue v = twoFloats(w, h);
    v.uints[0] = type;
    return make(LayoutPropertyType::Size, name, v);
}

LayoutProperty LayoutProperty::point(const std::string& name, float x, float y) {
    return make(LayoutPropertyType::Point, name, twoFloats(x, y));
}

LayoutProperty LayoutProperty::pointLock(const std::string& name, float x, float y) {
    return make(LayoutPropertyType::PointLock, name, twoFloats(x, y));
}

LayoutProperty LayoutProperty::scaleLock(const std::string& name, float x, float y, uint32_t type) {
    LayoutValue v = twoFloats(x, y);
    v.uints[0] = type;
    return make(LayoutPropertyType::ScaleLock, name, v);
}

LayoutProperty LayoutProperty::degrees(const std::string& name, float f) {
    return make(LayoutPropertyType::Degrees, name, LayoutValue::ofFloat(f));
}

LayoutProperty LayoutProperty::integer(const std::string& name, int32_t i) {
    LayoutValue v;
    v.integer = i;
    return make(LayoutPropertyType::Integer, name, v);
}

LayoutProperty LayoutProperty::floatValue(const std::string& name, float f) {
    return make(LayoutPropertyType::Float, name, LayoutValue::ofFloat(f));
}

// The base value is in float slot 0 and its variance in slot 1, the same slots a point uses for x
// and y.
LayoutProperty LayoutProperty::floatVar(const std::string& name, float f, float variance) {
    return make(LayoutPropertyType::FloatVar, name, twoFloats(f, variance));
}

LayoutProperty LayoutProperty::check(const std::string& name, bool b) {
    return make(LayoutPropertyType::Check, name, LayoutValue::ofCheck(b));
}

LayoutProperty LayoutProperty::spriteFrame(const std::string& name, const std::string& sheet,
                                           const std::string& frame) {
    return make(LayoutPropertyType::SpriteFrame, name, LayoutValue::ofFrame(sheet, frame));
}

LayoutProperty LayoutProperty::texture(const std::string& name, const std::string& path) {
    return make(LayoutPropertyType::Texture, name, oneString(path));
}

LayoutProperty LayoutProperty::byte(const std::string& name, uint8_t b) {
    return make(LayoutPropertyType::Byte, name, LayoutValue::ofByte(b));
}

LayoutProperty LayoutProperty::colour3(const std::string& name, const Colour3B& c) {
    return make(LayoutPropertyType::Colour3, name, LayoutValue::ofColour(c));
}

// Uses eight float slots: 0 to 3 hold the colour as r, g, b, a and 4 to 7 hold the variance in the
// same order. The variance of green, for instance, is floats[5].
LayoutProperty LayoutProperty::colour4FVar(const std::string& name, const Colour4F& c, const Colour4F& var) {
    LayoutValue v;
    v.floats = {c.r, c.g, c.b, c.a, var.r, var.g, var.b, var.a};
    return make(LayoutPropertyType::Colour4FVar, name, v);
}

LayoutProperty LayoutProperty::flip(const std::string& name, bool x, bool y) {
    LayoutValue v;
    v.checks = {x, y};
    return make(LayoutPropertyType::Flip, name, v);
}

LayoutProperty LayoutProperty::blendFunc(const std::string& name, uint32_t src, uint32_t dst) {
    LayoutValue v;
    v.uints = {src, dst};
    return make(LayoutPropertyType::BlendFunc, name, v);
}

LayoutProperty LayoutProperty::fntFile(const std::string& name, const std::string& path) {
    return make(LayoutPropertyType::FntFile, name, oneString(path));
}

LayoutProperty LayoutProperty::text(const std::string& name, const std::string& s) {
    return make(LayoutPropertyType::Text, name, oneString(s));
}

LayoutProperty LayoutProperty::fontTTF(const std::string& name, const std::string& font) {
    return make(LayoutPropertyType::FontTTF, name, oneString(font));
}

// Stores its number in the same slot as integer(); the two differ only by type, so they never
// compare equal even with the same name and number.
LayoutProperty LayoutProperty::integerLabeled(const std::string& name, int32_t i) {
    LayoutValue v;
    v.integer = i;
    return make(LayoutPropertyType::IntegerLabeled, name, v);
}

// The selector name is string 0 and the target code is uint 0. blockControl keeps both places and
// adds its event mask in uint 1.
LayoutProperty LayoutProperty::block(const std::string& name, const std::string& selector, uint32_t target) {
    LayoutValue v = oneString(selector);
    v.uints[0] = target;
    return make(LayoutPropertyType::Block, name, v);
}

// Shares the two string slots with a sprite frame: file first, then animation name.
LayoutProperty LayoutProperty::animation(const std::string& name, const std::string& file,
                                         const std::string& animation) {
    LayoutValue v;
    v.strings = {file, animation};
    return make(LayoutPropertyType::Animation, name, v);
}

LayoutProperty LayoutProperty::nestedFile(const std::string& name, const std::string& path) {
    return make(LayoutPropertyType::NestedFile, name, oneString(path));
}

LayoutProperty LayoutProperty::string(const std::string& name, const std::string& s) {
    return make(LayoutPropertyType::String, name, oneString(s));
}

LayoutProperty LayoutProperty::blockControl(const std::string& name, const std::string& selector,
                                            uint32_t target, uint32_t events) {
    LayoutValue v = oneString(selector);
    v.uints = {target, events};
    return make(LayoutPropertyType::BlockControl, name, v);
}

LayoutProperty LayoutProperty::floatScale(const std::string& name, float f, uint32_t type) {
    LayoutValue v = LayoutValue::ofFloat(f);
    v.uints[0] = type;
    return make(LayoutPropertyType::FloatScale, name, v);
}

LayoutProperty LayoutProperty::floatXY(const std::string& name, float x, float y) {
    return make(LayoutPropertyType::FloatXY, name, twoFloats(x, y));
}

// Platform is part of identity: two properties alike in type, name and value are still different
// when their platforms differ.
bool LayoutProperty::operator==(const LayoutProperty& o) const {
    return type == o.type && name == o.name && platform == o.platform && value == o.value;
}

// The easing is kept as a raw integer, not as the enum, so the field can also hold a number that
// the enum does not name.
LayoutKeyframe LayoutKeyframe::at(float time, LayoutValue value, LayoutEasing easing, float option) {
    LayoutKeyframe k;
    k.time = time;
    k.easing = static_cast<uint32_t>(easing);
    k.easingOption = option;
    k.value = std::move(value);
    return k;
}

bool LayoutKeyframe::operator==(const LayoutKeyframe& o) const {
    return sameBits(time, o.time) && easing == o.easing && sameBits(easingOption, o.easingOption) &&
           value == o.value;
}

bool LayoutAnimatedProperty::operator==(const LayoutAnimatedProperty& o) const {
    return name == o.name && type == o.type && keyframes == o.keyframes;
}

// Properties are compared in stored order, so the same animated properties added in a different
// order make the sequences unequal.
bool LayoutNodeSequence::operator==(const LayoutNodeSequence& o) const {
    return sequenceId == o.sequenceId && properties == o.properties;
}

LayoutNodeRecord& LayoutNodeRecord::add(LayoutProperty property) {
    properties.push_back(std::move(property));
    return *this;
}

LayoutNodeRecord& LayoutNodeRecord::addExtra(LayoutProperty property) {
    extraProperties.push_back(std::move(property));
    return *this;
}

// Takes the child by value and returns the parent, so a chained call after it acts on the parent.
// Finish building the child before passing it in; later changes to the caller's copy do not reach
// the tree.
LayoutNodeRecord& LayoutNodeRecord::addChild(LayoutNodeRecord child) {
    children.push_back(std::move(child));
    return *this;
}

// A record holds one binding; a second call replaces the first.
LayoutNodeRecord& LayoutNodeRecord::bind(uint32_t target, const std::string& name) {
    memberTarget = target;
    memberName = name;
    return *this;
}

// Groups animated properties by sequence id, creating the group on first use. Animating two
// properties under id 0 and one under id 1 leaves two groups, holding two properties and one. A
// property name repeated within a sequence is appended as a second entry, not merged.
LayoutNodeRecord& LayoutNodeRecord::animate(uint32_t sequenceId, const std::string& name,
                                            LayoutPropertyType type, std::vector<LayoutKeyframe> keyframes) {
    LayoutNodeSequence* sequence = nullptr;
    for (auto& s : sequences)
        if (s.sequenceId == sequenceId)
            sequence = &s;
    if (!sequence) {
        sequences.push_back(LayoutNodeSequence{sequenceId, {}});
        // The pointer is taken after the push because growing the vector may move its elements.
        sequence = &sequences.back();
    }
    sequence->properties.push_back(LayoutAnimatedProperty{name, type, std::move(keyframes)});
    return *this;
}

// Recursive: comparing children calls this operator again for each pair, so the depth of the calls
// follows the depth of the tree. The order of children and properties matters, and extra
// properties are compared apart from ordinary ones.
bool LayoutNodeRecord::operator==(const LayoutNodeRecord& o) const {
    return className == o.className && jsController == o.jsController && memberTarget == o.memberTarget &&
           memberName == o.memberName && sequences == o.sequences && properties == o.properties &&
           extraProperties == o.extraProperties && children == o.children;
}

bool LayoutCallbackKeyframe::operator==(const LayoutCallbackKeyframe& o) const {
    return sameBits(time, o.time) && selector == o.selector && target == o.target;
}

bool LayoutSoundKeyframe::operator==(const LayoutSoundKeyframe& o) const {
    return sameBits(time, o.time) && file == o.file && sameBits(pitch, o.pitch) && sameBits(pan, o.pan) &&
           sameBits(gain, o.gain);
}

bool LayoutSequenceRecord::operator==(const LayoutSequenceRecord& o) const {
    return sameBits(duration, o.duration) && name == o.name && sequenceId == o.sequenceId &&
           chainedSequenceId == o.chainedSequenceId && callbacks == o.callbacks && sounds == o.sounds;
}

// The string list is compared as stored, so documents with equal node trees still differ when
// their lists differ in content or order. The root comes last, so the tree is walked only when the
// other fields match.
bool LayoutDocument::operator==(const LayoutDocument& o) const {
    return version == o.version && jsControlled == o.jsControlled && strings == o.strings &&
           sequences == o.sequences && autoPlaySequenceId == o.autoPlaySequenceId && root == o.root;
}

} // namespace engine
