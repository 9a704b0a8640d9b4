#pragma once
// Small PNG and JPEG pictures made in the test, so no binary fixture is checked in.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct Rgba {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

// A PNG of one colour; with alpha it is an RGBA picture, else RGB.
std::vector<unsigned char> makePng(int width, int height, bool withAlpha = true, Rgba colour = {});
// An RGBA PNG of the given pixels, rows top to bottom.
std::vector<unsigned char> makePng(int width, int height, const std::vector<Rgba>& pixels);
// A baseline JPEG of one colour.
std::vector<unsigned char> makeJpeg(int width, int height, Rgba colour = {});

// Writes the bytes to a file (folders must exist); false on failure.
bool writeBytes(const std::string& path, const std::vector<unsigned char>& bytes);

// Bytes as text, for TempDir::write.
inline std::string asText(const std::vector<unsigned char>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

} // namespace testsupport
