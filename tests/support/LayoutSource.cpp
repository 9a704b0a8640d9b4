/*
 * Maps the path the game uses for a layout back to the source it is kept under, reads that text
 * and compiles it into a test's package. The rename list is read on first use and kept for the
 * life of the process.
 */
#include "support/LayoutSource.h"

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace testsupport {

namespace {

const std::string kSources = GAME_STANDIN_LAYOUT_SOURCES;

// The renames of layouts/folders.txt, as (source, package path) pairs without extension.
const std::vector<std::pair<std::string, std::string>>& renames() {
    static const std::vector<std::pair<std::string, std::string>> pairs = [] {
        std::vector<std::pair<std::string, std::string>> read;
        std::ifstream list(kSources + "/folders.txt");
        for (std::string line; std::getline(list, line);) {
            std::istringstream words(line);
            std::string from, to;
            if (!line.empty() && line[0] != '#' && words >> from >> to)
                read.emplace_back(from, to);
        }
        return read;
    }();
    return pairs;
}

} // namespace

std::string standinLayoutSource(const std::string& name) {
    std::string path = std::string("package/20130603/") + kStandinFiles + "/" + name;
    for (const auto& [from, to] : renames()) {
        if (path == to) {
            path = from;
            break;
        }
        // A renamed folder takes its contents along: with the pair ("chat",
        // "package/20130603/Files/Chat"), ".../Files/Chat/UIChat" becomes "chat/UIChat". The added
        // "/" keeps "Files/Chat" from matching "Files/ChatRoom". The first pair that fits wins, so
        // the order of the list matters.
        if (path.rfind(to + "/", 0) == 0) {
            path = from + path.substr(to.size());
            break;
        }
    }
    std::ifstream in(kSources + "/" + path + ".layout");
    std::stringstream source;
    source << in.rdbuf();
    return source.str();
}

void writeStandinLayout(const TempDir& folder, const std::string& name, const std::string& files) {
    const std::string source = standinLayoutSource(name);
    // The assertion leaves only this function, so nothing is written but the caller runs on.
    ASSERT_FALSE(source.empty()) << "no stand-in layout " << name;
    writeLayoutSource(folder, "package/20130603/" + files + "/" + name + ".ccbi", source);
}

} // namespace testsupport
