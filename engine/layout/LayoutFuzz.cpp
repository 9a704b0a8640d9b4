/*
 * Puts one input through parsing, writing and parsing again, then hands the same bytes to the node
 * reader whatever the first half found. The return value reports the round trip alone; a tree that
 * gets built is just cleaned up and dropped.
 */
#include "engine/layout/LayoutFuzz.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutParser.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutWriter.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Node.h"

namespace engine {

bool fuzzReadLayout(const uint8_t* data, std::size_t size) {
    LogCapture quiet(true);
    bool held = true;
    {
        LayoutDocument first;
        if (parseLayout(data, size, &first).ok) {
            const std::vector<uint8_t> written = writeLayout(first);
            LayoutDocument second;
            const LayoutParseResult again = parseLayout(written.data(), written.size(), &second);
            // The writer keeps the file's cache and may append strings it needs (the empty one).
            const bool cacheKept =
                second.strings.size() >= first.strings.size() &&
                std::equal(first.strings.begin(), first.strings.end(), second.strings.begin());
            // cacheKept has already compared the old entries as a prefix of the new cache, so the
            // caches are made equal here and an appended string does not count as a difference.
            second.strings = first.strings;
            if (!again.ok || again.trailingBytes != 0 || !cacheKept || second != first) {
                std::fprintf(stderr, "layout fuzz: the written file does not read back the same (%s)\n",
                             again.error.c_str());
                held = false;
            }
        }
    }
    {
        NodeLoaderLibrary* library = NodeLoaderLibrary::createDefault();
        LayoutReader* reader = LayoutReader::create(library);
        reader->setRootPath("/nonexistent-layout-fuzz-root/");
        // An auto-played timeline would keep the nodes it runs on alive in the action manager.
        if (Node* root = reader->readNodeGraphFromData(data, size, nullptr, Size(480, 320)))
            root->cleanup();
    }
    // Drained after both blocks, so pooled objects of one input do not pile up while many inputs
    // run in the same process.
    AutoreleasePool::instance().drain();
    return held;
}

} // namespace engine
