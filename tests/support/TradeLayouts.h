#pragma once
// The trade window's stand-in layout and the item slot it nests, compiled from
// the stand-in sources into a test's package folder (normal and reduced
// folders).
#include "support/LayoutSource.h"
#include "support/TempDir.h"

namespace testsupport {

inline void writeTradeLayouts(const TempDir& folder) {
    for (const char* name : {"Buying/UIBuyingbusiness", "Action/UIItemActionClick"})
        for (const char* layouts : {"Files", "Files_mini"})
            writeStandinLayout(folder, name, layouts);
}

} // namespace testsupport
