#pragma once
// Fixture layouts from readable sources (tools/layout_source/LayoutSource.h
// describes the language): compiled with the project's layout compiler and
// written into a test's folder.
#include <gtest/gtest.h>

#include <string>

#include "support/TempDir.h"
#include "tools/layout_source/LayoutSource.h"

namespace testsupport {

// Writes the compiled layout at `name` under the folder and returns its full
// path; a source that does not compile fails the test.
inline std::string writeLayoutSource(const TempDir& folder, const std::string& name,
                                     const std::string& source) {
    const std::string path = folder.file(name);
    std::string error;
    EXPECT_TRUE(layoutsource::compileToFile(source, path, &error)) << name << ": " << error;
    return path;
}

// The folder of the game's layouts in the package, under "package/20130603/".
inline constexpr const char* kStandinFiles = "Files";

// The source of one of the stand-in layouts the package is built from, by the path under the game's folder
// that the game reads it by, without extension ("Chat/UIChat"); a source kept under another name
// (layouts/folders.txt) is found by it. Empty when there is none.
std::string standinLayoutSource(const std::string& name);
// Compiles that stand-in layout into the test's package where the game reads it, under `files` (the game's
// folder, or "Files_mini" for the small screens); a missing source fails the test.
void writeStandinLayout(const TempDir& folder, const std::string& name,
                        const std::string& files = kStandinFiles);

} // namespace testsupport
