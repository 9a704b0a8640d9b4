#pragma once
// A sprite sheet: frames drawn by functions, trimmed to what they draw, packed
// into one picture and listed in a property list of format 2.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace art {

struct Frame {
    std::string name;
    // The untrimmed size; the drawing is in its coordinates (top left, y down).
    int width = 0;
    int height = 0;
    std::function<void(cairo_t*)> draw;
    // Trimmed frames keep only the drawn pixels, with the offset that puts them
    // back in place; untrimmed frames keep their whole size.
    bool trim = false;
};

// Packs the frames into <plist path with .png> and writes the list at the
// plist path; false with the reason when a file cannot be written.
bool writeSheet(const std::string& plistPath, const std::vector<Frame>& frames, std::string& error);

} // namespace art
