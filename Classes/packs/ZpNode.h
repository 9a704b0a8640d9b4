#pragma once
// One node of an explorer's folder tree. A folder's sizes are the sums over the
// files below it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ZpNode {
    std::string name;      // as added, case kept
    std::string lowerName; // what tree searches compare
    // Folders first, in the order they were created, then files in the order they were added.
    std::vector<std::unique_ptr<ZpNode>> children;
    ZpNode* parent = nullptr;
    uint64_t contentBytes = 0;
    uint64_t storedBytes = 0;
    uint32_t flags = 0;
    bool isFolder = false;
};
