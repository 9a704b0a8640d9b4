/*
 * Encodes a layout document in two passes over the same records. forEachString gathers the strings
 * in use, layoutStringCache puts them in order, and Writer then emits the numbers as they are and
 * each string as its index in that cache. Both passes must visit strings under the same
 * conditions, because Writer looks indices up with at(), which throws for a string the cache
 * lacks. The cache is fixed before the first byte is written, since it precedes the sequences and
 * nodes that refer to it.
 */
#include "engine/layout/LayoutWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unordered_map>

#include "engine/layout/LayoutStream.h"

namespace engine {

namespace {

// Calls `fn` for every stored string of the document, in file order.
void forEachString(const LayoutDocument& doc, const std::function<void(const std::string&)>& fn) {
    // Offers the same callbacks as Writer, so both passes can go through visitKeyframeValue and
    // visitPropertyPayload; only text is reported here.
    struct Visit {
        const std::function<void(const std::string&)>& fn;
        bool real(const float&) { return true; }
        bool uint(const uint32_t&) { return true; }
        bool sint(const int32_t&) { return true; }
        bool check(const bool&) { return true; }
        bool byte(const uint8_t&) { return true; }
        bool text(const std::string& s) {
            fn(s);
            return true;
        }
    } visit{fn};

    for (const auto& seq : doc.sequences) {
        fn(seq.name);
        for (const auto& cb : seq.callbacks)
            fn(cb.selector);
        for (const auto& snd : seq.sounds)
            fn(snd.file);
    }
    // A std::function rather than auto, because the lambda calls itself for the children.
    std::function<void(const LayoutNodeRecord&)> node = [&](const LayoutNodeRecord& rec) {
        // Writer::node emits no index to match this use. It only raises the count, and so the
        // rank, of the empty string in a newly built cache.
        fn(std::string());
        fn(rec.className);
        // This condition and the next mirror Writer::node. Dropping one would make text() throw
        // there; visiting more would put strings in the cache that no record refers to.
        if (doc.jsControlled)
            fn(rec.jsController);
        if (rec.memberTarget != kLayoutTargetNone)
            fn(rec.memberName);
        for (const auto& seq : rec.sequences)
            for (const auto& prop : seq.properties) {
                fn(prop.name);
                for (const auto& k : prop.keyframes)
                    visitKeyframeValue(prop.type, k.value, visit);
            }
        for (const auto* props : {&rec.properties, &rec.extraProperties})
            for (const auto& prop : *props) {
                fn(prop.name);
                visitPropertyPayload(prop.type, prop.value, visit);
            }
        for (const auto& child : rec.children)
            node(child);
    };
    node(doc.root);
}

// Keeps a reference to the document, which must outlive the writer.
class Writer {
public:
    explicit Writer(const LayoutDocument& doc) : m_doc(doc), m_cache(layoutStringCache(doc)) {
        // Walks from the back so that lower indices overwrite higher ones: for {"a", "b", "a"} the
        // entry for "a" is first 2, then 0. An empty cache skips the loop, as the test comes
        // before the unsigned decrement takes effect.
        for (std::size_t i = m_cache.size(); i-- > 0;)
            m_index[m_cache[i]] = static_cast<uint32_t>(i); // the first of duplicates wins
    }

    std::vector<uint8_t> run() {
        for (uint8_t b : {'i', 'b', 'c', 'c'})
            m_out.writeByte(b);
        m_out.writeUInt(m_doc.version);
        m_out.writeBool(m_doc.jsControlled);
        m_out.writeUInt(static_cast<uint32_t>(m_cache.size()));
        for (const auto& s : m_cache)
            m_out.writeUtf8(s);

        m_out.writeUInt(static_cast<uint32_t>(m_doc.sequences.size()));
        for (const auto& seq : m_doc.sequences) {
            real(seq.duration);
            text(seq.name);
            uint(seq.sequenceId);
            sint(seq.chainedSequenceId);
            m_out.writeUInt(static_cast<uint32_t>(seq.callbacks.size()));
            for (const auto& cb : seq.callbacks) {
                real(cb.time);
                text(cb.selector);
                uint(cb.target);
            }
            m_out.writeUInt(static_cast<uint32_t>(seq.sounds.size()));
            for (const auto& snd : seq.sounds) {
                real(snd.time);
                text(snd.file);
                real(snd.pitch);
                real(snd.pan);
                real(snd.gain);
            }
        }
        m_out.writeSInt(m_doc.autoPlaySequenceId);
        node(m_doc.root);
        return m_out.take();
    }

    // --- the visitor interface of visitPropertyPayload ---
    bool real(const float& f) {
        m_out.writeFloat(f);
        return true;
    }
    bool uint(const uint32_t& u) {
        m_out.writeUInt(u);
        return true;
    }
    bool sint(const int32_t& i) {
        m_out.writeSInt(i);
        return true;
    }
    bool check(const bool& b) {
        m_out.writeBool(b);
        return true;
    }
    bool byte(const uint8_t& b) {
        m_out.writeByte(b);
        return true;
    }
    // Stores the index, not the characters.
    bool text(const std::string& s) {
        m_out.writeUInt(m_index.at(s));
        return true;
    }

private:
    void node(const LayoutNodeRecord& rec) {
        text(rec.className);
        if (m_doc.jsControlled)
            text(rec.jsController);
        uint(rec.memberTarget);
        // The name follows only a set target, and the target is written first, so a reader knows
        // whether to expect it.
        if (rec.memberTarget != kLayoutTargetNone)
            text(rec.memberName);
        m_out.writeUInt(static_cast<uint32_t>(rec.sequences.size()));
        for (const auto& seq : rec.sequences) {
            uint(seq.sequenceId);
            m_out.writeUInt(static_cast<uint32_t>(seq.properties.size()));
            for (const auto& prop : seq.properties) {
                text(prop.name);
                uint(static_cast<uint32_t>(prop.type));
                m_out.writeUInt(static_cast<uint32_t>(prop.keyframes.size()));
                for (const auto& k : prop.keyframes) {
                    real(k.time);
                    uint(k.easing);
                    // Whether an option follows depends on the easing just written, so a keyframe
                    // without one takes no space for it.
                    if (layoutEasingHasOption(k.easing))
                        real(k.easingOption);
                    visitKeyframeValue(prop.type, k.value, *this);
                }
            }
        }
        // Both counts come before either list. With 2 and 1, three properties follow and the third
        // is the extra one.
        m_out.writeUInt(static_cast<uint32_t>(rec.properties.size()));
        m_out.writeUInt(static_cast<uint32_t>(rec.extraProperties.size()));
        for (const auto* props : {&rec.properties, &rec.extraProperties})
            for (const auto& prop : *props) {
                // Here the type comes before the name, while the animated properties above store
                // the name first.
                uint(static_cast<uint32_t>(prop.type));
                text(prop.name);
                byte(prop.platform);
                visitPropertyPayload(prop.type, prop.value, *this);
            }
        m_out.writeUInt(static_cast<uint32_t>(rec.children.size()));
        for (const auto& child : rec.children)
            node(child);
    }

    const LayoutDocument& m_doc;
    std::vector<std::string> m_cache;
    std::unordered_map<std::string, uint32_t> m_index;
    LayoutByteWriter m_out;
};

// Makes each folder from the outermost in: "a/b/c.bin" gives "a", then "a/b". The search starts at
// 1 to pass over the leading slash of an absolute path. A folder that exists is fine; a plain file
// in its place also reports EEXIST and shows up later when fopen fails.
bool makeParentFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

} // namespace

std::vector<std::string> layoutStringCache(const LayoutDocument& doc) {
    std::vector<std::string> cache = doc.strings;
    // A document with its own cache keeps that order, duplicates included. With {"x", "y"} and
    // uses of "y", "z", "z", only one "z" is appended, at index 2.
    if (!cache.empty()) {
        std::unordered_map<std::string, bool> present;
        for (const auto& s : cache)
            present[s] = true;
        forEachString(doc, [&](const std::string& s) {
            if (present.emplace(s, true).second)
                cache.push_back(s);
        });
        return cache;
    }

    struct Use {
        std::size_t count = 0;
        std::size_t first = 0;
    };
    std::unordered_map<std::string, Use> uses;
    std::size_t order = 0;
    // Seeded first, so the empty string has order 0 and wins ties.
    uses[std::string()] = Use{0, order++};
    forEachString(doc, [&](const std::string& s) {
        auto it = uses.find(s);
        // The order advances only for a new string, which keeps the first values unique.
        if (it == uses.end())
            it = uses.emplace(s, Use{0, order++}).first;
        ++it->second.count;
    });
    std::vector<std::pair<std::string, Use>> sorted(uses.begin(), uses.end());
    // The map has no defined iteration order and std::sort is not stable, but unique first values
    // leave no two entries equal, so the result is repeatable. Strings used 2, 3 and 2 times, met
    // in that order, come out as second, first, third.
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (a.second.count != b.second.count)
            return a.second.count > b.second.count;
        return a.second.first < b.second.first;
    });
    for (auto& entry : sorted)
        cache.push_back(std::move(entry.first));
    return cache;
}

std::vector<uint8_t> writeLayout(const LayoutDocument& document) {
    return Writer(document).run();
}

bool writeLayoutFile(const LayoutDocument& document, const std::string& path) {
    if (!makeParentFolders(path))
        return false;
    // Encoded before the file is opened, so an exception while encoding does not truncate a file
    // already there.
    const std::vector<uint8_t> bytes = writeLayout(document);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that it runs even after a short write. It also flushes buffered
    // bytes, so its result counts as a write result.
    return std::fclose(f) == 0 && ok;
}

} // namespace engine
