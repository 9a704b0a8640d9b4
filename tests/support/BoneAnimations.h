#pragma once
// Bone animations for tests: a row of the bone-animation resource table and
// the small layout it names, written where the game reads it.
#include <string>

#include "support/LayoutSource.h"
#include "support/TempDir.h"

namespace testsupport {

struct BoneRow {
    int id = 0;
    std::string file;
    std::string folder = "bones/";
    int poolSize = 2;
    int underId = 0;
    int frontId = 0;
    int copies = 0;
};

// The INSERT statement of the row.
inline std::string boneRowSql(const BoneRow& row) {
    return "INSERT INTO t_skill_resource VALUES (" + std::to_string(row.id) + ", '" + row.file + "', 0, '" +
           row.folder + "', 0, " + std::to_string(row.underId) + ", " + std::to_string(row.frontId) +
           ", 0, 0, " + std::to_string(row.copies) + ", 0, 0, " + std::to_string(row.poolSize) + ");\n";
}

// A 40 x 20 layout with one timeline of that name and length, auto-played
// or not, written under the package folder at `path`.
inline std::string writeBoneLayout(const TempDir& temp, const std::string& path, const std::string& timeline,
                                   float seconds, bool autoPlay,
                                   const std::string& children = std::string()) {
    const std::string source = "timeline 0 \"" + timeline + "\" " + std::to_string(seconds) +
                               (autoPlay ? " autoplay" : "") + "\nnode CCNode\n  size contentSize 40 20\n" +
                               children;
    return writeLayoutSource(temp, "package/" + path, source);
}

} // namespace testsupport
