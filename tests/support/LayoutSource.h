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

} // namespace testsupport
