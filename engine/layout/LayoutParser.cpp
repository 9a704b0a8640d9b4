/*
 * Reads the byte stream once, front to back, and fills the document in stored order. The sections
 * are chained so that the first failed read ends the parse, and the byte reader supplies the error
 * text. Names and texts are stored as indices, so the string cache has to be read before the
 * sequences and nodes that point into it. The parser also passes itself as the visitor that reads
 * property and keyframe values, which puts those under the same bounds and text limits.
 */
#include "engine/layout/LayoutParser.h"

#include "engine/layout/LayoutStream.h"

namespace engine {

namespace {

constexpr uint8_t kMagic[4] = {'i', 'b', 'c', 'c'};

class Parser {
public:
    Parser(const uint8_t* data, std::size_t size, LayoutDocument* doc) : m_in(data, size), m_doc(doc) {}

    LayoutParseResult run() {
        LayoutParseResult result;
        // The order is the file's order, and later steps lean on earlier ones: header() sets the
        // script flag that node() tests, and stringCache() fills what text() indexes.
        result.ok = header() && stringCache() && sequences() && m_in.readSInt(&m_doc->autoPlaySequenceId) &&
                    node(&m_doc->root, 0);
        if (!result.ok) {
            result.error = m_in.failed() ? m_in.error() : "malformed layout";
            return result;
        }
        result.trailingBytes = m_in.remaining();
        return result;
    }

    // --- the visitor interface of visitPropertyPayload ---
    bool real(float& f) { return m_in.readFloat(&f); }
    bool uint(uint32_t& u) { return m_in.readUInt(&u); }
    bool sint(int32_t& i) { return m_in.readSInt(&i); }
    bool check(bool& b) { return m_in.readBool(&b); }
    bool byte(uint8_t& b) { return m_in.readByte(&b); }
    bool text(std::string& s) {
        uint32_t index = 0;
        if (!m_in.readUInt(&index))
            return false;
        if (index >= m_doc->strings.size())
            return m_in.fail("string index " + std::to_string(index) + " past the string cache of " +
                             std::to_string(m_doc->strings.size()));
        const std::string& cached = m_doc->strings[index];
        // Counts every use, not every distinct string, and is checked before the copy. A cached
        // string of 1 MiB can be used 32 times; the 33rd use passes the 32 MiB limit and fails.
        m_expanded += cached.size();
        if (m_expanded > kLayoutMaxExpandedTextBytes)
            return m_in.fail("layout texts expand past the size limit");
        s = cached;
        return true;
    }

private:
    // Reads `n` elements into `out`, growing it as they arrive: a count is only
    // checked against the bytes left, and each element may be far larger than a byte.
    template <class T, class Fn> bool each(std::vector<T>* out, uint32_t n, Fn&& read) {
        out->clear();
        // At most 16 elements are reserved up front, so a large count in a short file costs little
        // memory before the reads run out.
        out->reserve(n < 16 ? n : 16);
        for (uint32_t i = 0; i < n; ++i) {
            out->emplace_back();
            if (!read(out->back()))
                return false;
        }
        return true;
    }

    // A count of elements that each take at least one byte.
    bool count(uint32_t* n, const char* what) {
        if (!m_in.readUInt(n))
            return false;
        // Compared after the count itself has been consumed: with 10 bytes left, a count of 11 is
        // refused before an element is made.
        if (*n > m_in.remaining())
            return m_in.fail(std::string(what) + " count " + std::to_string(*n) +
                             " larger than the data left");
        return true;
    }

    bool header() {
        if (m_in.remaining() < sizeof kMagic)
            return m_in.fail("not a layout file (too short)");
        for (uint8_t expected : kMagic) {
            uint8_t b = 0;
            if (!m_in.readByte(&b) || b != expected)
                return m_in.fail("not a layout file (bad magic)");
        }
        // Remembered before the read so that the error points at the version field and not at the
        // byte after it.
        const std::size_t versionAt = m_in.position();
        if (!m_in.readUInt(&m_doc->version))
            return false;
        if (m_doc->version != LayoutDocument::kVersion)
            return m_in.failAt(versionAt, "unsupported layout version " + std::to_string(m_doc->version) +
                                              " (expected " + std::to_string(LayoutDocument::kVersion) + ")");
        return m_in.readBool(&m_doc->jsControlled);
    }

    bool stringCache() {
        uint32_t n = 0;
        if (!count(&n, "string"))
            return false;
        m_doc->strings.clear();
        // Reserving in full is bounded here, because count() has limited n to the number of bytes
        // left.
        m_doc->strings.reserve(n);
        for (uint32_t i = 0; i < n; ++i) {
            std::string s;
            if (!m_in.readUtf8(&s))
                return false;
            m_doc->strings.push_back(std::move(s));
        }
        return true;
    }

    bool sequences() {
        uint32_t n = 0;
        if (!count(&n, "sequence"))
            return false;
        return each(&m_doc->sequences, n, [this](LayoutSequenceRecord& seq) {
            uint32_t callbacks = 0, sounds = 0;
            // The && chain fixes the reading order; each count is filled in before the each() call
            // to its right takes it.
            return real(seq.duration) && text(seq.name) && uint(seq.sequenceId) &&
                   sint(seq.chainedSequenceId) && count(&callbacks, "callback keyframe") &&
                   each(&seq.callbacks, callbacks,
                        [this](LayoutCallbackKeyframe& cb) {
                            return real(cb.time) && text(cb.selector) && uint(cb.target);
                        }) &&
                   count(&sounds, "sound keyframe") &&
                   each(&seq.sounds, sounds, [this](LayoutSoundKeyframe& snd) {
                       return real(snd.time) && text(snd.file) && real(snd.pitch) && real(snd.pan) &&
                              real(snd.gain);
                   });
        });
    }

    bool keyframes(LayoutAnimatedProperty* prop) {
        uint32_t type = 0, n = 0;
        if (!text(prop->name) || !uint(type))
            return false;
        prop->type = static_cast<LayoutPropertyType>(type);
        // The range test comes first, so isAnimatable() is asked about known type ids alone.
        if (type >= kLayoutPropertyTypeCount || !isAnimatable(prop->type))
            return m_in.fail("property type " + std::to_string(type) + " of '" + prop->name +
                             "' cannot carry keyframes");
        if (!count(&n, "keyframe"))
            return false;
        return each(&prop->keyframes, n, [this, prop](LayoutKeyframe& k) {
            if (!real(k.time) || !uint(k.easing))
                return false;
            if (k.easing >= kLayoutEasingCount)
                return m_in.fail("unknown easing kind " + std::to_string(k.easing));
            // The float is in the file for kinds 2 to 7 alone. Kind 1 goes straight on to the
            // value, kind 4 has the float in between; reading it in the wrong case would shift
            // everything after it.
            if (layoutEasingHasOption(k.easing) && !real(k.easingOption))
                return false;
            return visitKeyframeValue(prop->type, k.value, *this);
        });
    }

    // Runs the keyframe visitor with a probe that consumes no bytes and accepts every slot, so the
    // result tells whether the type has a keyframe form. The set of animatable types is thus not
    // listed a second time here.
    static bool isAnimatable(LayoutPropertyType type) {
        struct Probe {
            bool real(float&) { return true; }
            bool check(bool&) { return true; }
            bool byte(uint8_t&) { return true; }
            bool text(std::string&) { return true; }
        } probe;
        LayoutValue v;
        return visitKeyframeValue(type, v, probe);
    }

    bool property(LayoutProperty* prop) {
        uint32_t type = 0;
        if (!uint(type))
            return false;
        if (type >= kLayoutPropertyTypeCount)
            return m_in.fail("unknown property type " + std::to_string(type));
        prop->type = static_cast<LayoutPropertyType>(type);
        if (!text(prop->name) || !byte(prop->platform))
            return false;
        if (!visitPropertyPayload(prop->type, prop->value, *this))
            return m_in.fail("unreadable value of property '" + prop->name + "'");
        return true;
    }

    // Recurses through the child list at the end. The root has depth 0, so 128 levels are accepted
    // and a node at depth 128 is refused, which bounds the call stack.
    bool node(LayoutNodeRecord* rec, std::size_t depth) {
        if (depth >= kLayoutMaxNodeDepth)
            return m_in.fail("nodes nested deeper than " + std::to_string(kLayoutMaxNodeDepth));
        if (!text(rec->className))
            return false;
        // The controller and the member name take no bytes when absent, so these tests must match
        // the conditions under which the fields are stored.
        if (m_doc->jsControlled && !text(rec->jsController))
            return false;
        if (!uint(rec->memberTarget))
            return false;
        if (rec->memberTarget != kLayoutTargetNone && !text(rec->memberName))
            return false;

        uint32_t animated = 0;
        if (!count(&animated, "animated sequence"))
            return false;
        const bool sequencesRead = each(&rec->sequences, animated, [this](LayoutNodeSequence& seq) {
            uint32_t props = 0;
            return uint(seq.sequenceId) && count(&props, "animated property") &&
                   each(&seq.properties, props,
                        [this](LayoutAnimatedProperty& prop) { return keyframes(&prop); });
        });
        if (!sequencesRead)
            return false;

        uint32_t regular = 0, extra = 0;
        if (!count(&regular, "property") || !count(&extra, "custom property"))
            return false;
        // Both counts are stored ahead of both lists, so each can pass alone while the sum does
        // not fit: with 10 bytes left, 6 and 6 are refused here. The sum is 64-bit so that it
        // cannot wrap.
        if (static_cast<uint64_t>(regular) + extra > m_in.remaining())
            return m_in.fail("property count larger than the data left");
        auto readProperty = [this](LayoutProperty& prop) { return property(&prop); };
        if (!each(&rec->properties, regular, readProperty) ||
            !each(&rec->extraProperties, extra, readProperty))
            return false;

        uint32_t children = 0;
        return count(&children, "child") &&
               each(&rec->children, children,
                    [this, depth](LayoutNodeRecord& child) { return node(&child, depth + 1); });
    }

    LayoutByteReader m_in;
    LayoutDocument* m_doc;
    std::size_t m_expanded = 0;
};

} // namespace

LayoutParseResult parseLayout(const uint8_t* data, std::size_t size, LayoutDocument* document) {
    *document = LayoutDocument();
    // Null data counts as empty input whatever size was given, and is then refused by header() as
    // too short.
    if (!data)
        size = 0;
    Parser parser(data, size, document);
    return parser.run();
}

} // namespace engine
