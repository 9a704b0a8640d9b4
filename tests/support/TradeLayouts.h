#pragma once
// The trade window's stand-in layout and the item slot it nests, compiled from
// the stand-in sources into a test's package folder (normal and reduced
// folders). Targets that use it define GAME_STANDIN_LAYOUT_SOURCES.
#include <fstream>
#include <sstream>
#include <string>

#include "support/LayoutSource.h"
#include "support/TempDir.h"

namespace testsupport {

inline void writeTradeLayouts(const TempDir& folder) {
    for (const char* name : {"Buying/UIBuyingbusiness", "Action/UIItemActionClick"}) {
        std::ifstream in(std::string(GAME_STANDIN_LAYOUT_SOURCES) + "/package/20130603/Files/" + name +
                         ".layout");
        std::ostringstream source;
        source << in.rdbuf();
        for (const char* layouts : {"Files", "Files_mini"})
            writeLayoutSource(folder, std::string("package/20130603/") + layouts + "/" + name + ".ccbi",
                              source.str());
    }
}

} // namespace testsupport
