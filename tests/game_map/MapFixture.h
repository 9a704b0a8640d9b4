#pragma once
// Walk-grid files written by the test into the package folder, and a clean
// engine, folders and log around each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/IoReset.h"
#include "manager/map/WalkGrid.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"

namespace mapfixture {

inline std::string tile(int x, int y, int s, int m) {
    return "<tile x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" s=\"" + std::to_string(s) +
           "\" m=\"" + std::to_string(m) + "\"/>";
}

// A whole file from its size attributes and its entries.
inline std::string gridFile(const std::string& sizeAttributes, const std::string& entries) {
    return "<map><head><grid " + sizeAttributes + "/></head><tiles>" + entries + "</tiles></map>";
}

// Every cell listed once, from rows of digits (the walk class) written as the
// server counts them, top row first.
inline std::string gridFile(int squareSize, const std::vector<std::string>& serverRows) {
    std::string entries;
    for (std::size_t y = 0; y < serverRows.size(); ++y)
        for (std::size_t x = 0; x < serverRows[y].size(); ++x)
            entries += tile(static_cast<int>(x), static_cast<int>(y), serverRows[y][x] - '0', 0);
    const std::string size = std::to_string(squareSize);
    return gridFile("gridW=\"" + size + "\" gridH=\"" + size + "\" grid_h=\"" +
                        std::to_string(serverRows.empty() ? 0 : serverRows[0].size()) + "\" grid_v=\"" +
                        std::to_string(serverRows.size()) + "\"",
                    entries);
}

} // namespace mapfixture

class MapTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::resetIo();
        testsupport::useGameFolders(tmp);
        engine::clearMessageBoxes();
        log = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override {
        log.reset();
        engine::clearMessageBoxes();
        testsupport::leaveGameFolders();
        engine::resetIo();
        engine::AutoreleasePool::instance().drain();
    }

    // Writes the file under "xml/" in the package and loads it.
    int load(const std::string& text, const std::string& name = "xml/map.xml") {
        tmp.write("package/" + name, text);
        return grid.loadMapData(name.c_str());
    }
    std::size_t reports(const std::string& fragment) const {
        std::size_t n = 0;
        for (const engine::MessageBoxRecord& box : engine::messageBoxes())
            if (box.text.find(fragment) != std::string::npos)
                ++n;
        return n;
    }
    std::size_t reportCount() const { return engine::messageBoxes().size(); }

    testsupport::TempDir tmp;
    std::unique_ptr<engine::LogCapture> log;
    WalkGrid grid;
};
