#pragma once
// Decoding of the picture files the game ships: PNG and JPEG, told apart by
// their first bytes rather than by the file name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    // The file had an alpha channel (or a transparency chunk).
    bool hasAlpha = false;
    // Colour channels are multiplied by alpha; true for pictures with alpha.
    bool premultiplied = false;
    // RGBA, 8 bits a channel, rows top to bottom.
    std::vector<uint8_t> pixels;
};

// Decodes PNG or JPEG bytes. False, with a reason in `error`, for anything
// else, for broken or truncated data and for absurd dimensions.
bool decodeImage(const unsigned char* data, std::size_t size, Image* out, std::string* error);

enum class ImageFormat { PNG, JPEG };

// Encodes the picture (RGBA rows top to bottom, as they are: no alpha is
// divided out). JPEG drops the alpha channel. False, with a reason, for an
// empty or inconsistent picture.
bool encodeImage(const Image& image, ImageFormat format, std::vector<unsigned char>* out, std::string* error);

// Encodes and writes the picture to a disk path; false, with a reason, when
// it cannot be encoded or written.
bool saveImage(const Image& image, ImageFormat format, const std::string& path, std::string* error);

} // namespace engine
