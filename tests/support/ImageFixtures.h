#pragma once
// Small PNG, JPEG and TIFF pictures made in the test, so no binary fixture is checked in.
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

// An LZW-compressed RGBA TIFF with unassociated alpha, as particle editors
// write it; `pixels` row by row from the top, or empty for all white.
std::vector<unsigned char> makeTiff(int width, int height, const std::vector<Rgba>& pixels = {});

// A sprite-sheet property list (format 2) whose frames, one per name, lie
// side by side in a row, each `frameSize` pixels square, on the picture
// `texture` (empty: the sheet's own name with ".png").
std::string makeSheetPlist(const std::vector<std::string>& frameNames, int frameSize,
                           const std::string& texture = std::string());
// Writes the sheet and its PNG (wide enough for the frames) at `sheetPath`, a
// ".plist" path, and the picture beside it; folders are created. False on failure.
bool writeSheet(const std::string& sheetPath, const std::vector<std::string>& frameNames, int frameSize = 4);

// Writes the bytes to a file (folders must exist); false on failure.
bool writeBytes(const std::string& path, const std::vector<unsigned char>& bytes);

// Bytes as text, for TempDir::write.
inline std::string asText(const std::vector<unsigned char>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

} // namespace testsupport
