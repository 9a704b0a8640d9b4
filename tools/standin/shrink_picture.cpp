// Makes a frame's picture small enough to keep in the repository:
//
//   shrink_picture <in.png> <out.png>
//
// halves it (each output pixel the mean of a 2 x 2 block) and keeps 4 bits of
// each colour channel, so that a PNG of a drawn frame takes tens of kilobytes
// rather than hundreds. The README's pictures are made this way.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/graphics/Image.h"

// Colour bits dropped: 4 of 8 keep 16 levels a channel, plenty for plain stand-in pictures.
constexpr int kDropBits = 4;
constexpr int kLevels = (255 >> kDropBits);

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: shrink_picture <in.png> <out.png>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    engine::Image picture;
    std::string error;
    if (bytes.empty() || !engine::decodeImage(bytes.data(), bytes.size(), &picture, &error)) {
        std::fprintf(stderr, "shrink_picture: cannot read %s %s\n", argv[1], error.c_str());
        return 1;
    }
    engine::Image half;
    half.width = picture.width / 2;
    half.height = picture.height / 2;
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * 4);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum += picture.pixels[((static_cast<std::size_t>(2 * y + dy) * picture.width) +
                                               2 * x + dx) *
                                                  4 +
                                              c];
                const int mean = (sum + 2) / 4;
                // Alpha stays whole; colours keep their top bits, spread over the full range again.
                half.pixels[(static_cast<std::size_t>(y) * half.width + x) * 4 + c] =
                    static_cast<uint8_t>(c == 3 ? mean : ((mean >> kDropBits) * 255 + kLevels / 2) / kLevels);
            }
    if (!engine::saveImage(half, engine::ImageFormat::PNG, argv[2], &error)) {
        std::fprintf(stderr, "shrink_picture: cannot write %s %s\n", argv[2], error.c_str());
        return 1;
    }
    return 0;
}
