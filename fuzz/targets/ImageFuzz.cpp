// Pictures: arbitrary bytes through the engine's image loader (PNG, JPEG and
// TIFF, told apart by their first bytes). A picture that decodes lies inside
// the size limits, has four bytes a pixel and, when its colour is multiplied
// by alpha, no channel above its alpha; a refused one leaves the caller's
// image as it was and says why.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/Image.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(image) {
    engine::Image image;
    image.width = -7;
    image.pixels = {1, 2, 3};
    std::string why;
    if (!engine::decodeImage(data, size, &image, &why)) {
        if (why.empty())
            return fuzz::failed("a picture was refused without a reason");
        if (image.width != -7 || image.pixels != std::vector<uint8_t>{1, 2, 3})
            return fuzz::failed("a refused picture changed the caller's image");
        return true;
    }
    if (image.width <= 0 || image.height <= 0 || image.width > engine::kMaxImageSide ||
        image.height > engine::kMaxImageSide ||
        std::size_t(image.width) * std::size_t(image.height) > engine::kMaxImagePixels)
        return fuzz::failed("a picture of %d x %d passed the size limits", image.width, image.height);
    if (image.pixels.size() != std::size_t(image.width) * std::size_t(image.height) * 4)
        return fuzz::failed("a picture of %d x %d came with %zu bytes", image.width, image.height,
                            image.pixels.size());
    if (image.premultiplied)
        for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
            const uint8_t alpha = image.pixels[i + 3];
            if (image.pixels[i] > alpha || image.pixels[i + 1] > alpha || image.pixels[i + 2] > alpha)
                return fuzz::failed("a premultiplied pixel has a channel above its alpha");
        }
    if (!image.hasAlpha)
        for (std::size_t i = 3; i < image.pixels.size(); i += 4)
            if (image.pixels[i] != 255)
                return fuzz::failed("a picture without alpha has a pixel that is not opaque");
    return true;
}
