#include "engine/graphics/Image.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

namespace engine {

namespace {

// Pictures beyond these bounds are refused before any pixel memory is taken,
// so a damaged or hostile header cannot ask for gigabytes.
constexpr int kMaxSide = 16384;
constexpr std::size_t kMaxPixels = std::size_t(8192) * 8192;

bool sizeAcceptable(long width, long height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           std::size_t(width) * std::size_t(height) <= kMaxPixels;
}

void premultiply(std::vector<uint8_t>& pixels) {
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        unsigned a = pixels[i + 3];
        if (a == 255)
            continue;
        pixels[i] = uint8_t((pixels[i] * a + 127) / 255);
        pixels[i + 1] = uint8_t((pixels[i + 1] * a + 127) / 255);
        pixels[i + 2] = uint8_t((pixels[i + 2] * a + 127) / 255);
    }
}

bool decodePng(const unsigned char* data, std::size_t size, Image* out, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        *error = std::string("bad PNG header: ") + image.message;
        return false;
    }
    if (!sizeAcceptable(image.width, image.height)) {
        png_image_free(&image);
        *error = "PNG dimensions out of range";
        return false;
    }
    const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        *error = std::string("bad PNG data: ") + image.message;
        png_image_free(&image);
        return false;
    }
    out->width = int(image.width);
    out->height = int(image.height);
    out->hasAlpha = hasAlpha;
    out->premultiplied = hasAlpha;
    if (hasAlpha)
        premultiply(pixels);
    out->pixels.swap(pixels);
    png_image_free(&image);
    return true;
}

struct JpegError {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool truncated;
};

extern "C" void jpegErrorExit(j_common_ptr info) {
    JpegError* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings are not printed; the one that matters is a file cut short, which
// the library would otherwise fill with grey and call a success.
extern "C" void jpegQuietMessage(j_common_ptr info, int level) {
    JpegError* err = reinterpret_cast<JpegError*>(info->err);
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        err->truncated = true;
}

// Kept free of objects with destructors between setjmp and the last libjpeg
// call: a longjmp out of the library must not skip any.
bool decodeJpegInto(const unsigned char* data, std::size_t size, std::vector<uint8_t>* pixels, int* width,
                    int* height, char* message) {
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = jpegErrorExit;
    err.base.emit_message = jpegQuietMessage;
    err.message[0] = '\0';
    err.truncated = false;
    if (setjmp(err.jump)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", err.message);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (!sizeAcceptable(long(info.image_width), long(info.image_height))) {
        std::snprintf(message, JMSG_LENGTH_MAX, "JPEG dimensions out of range");
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    *width = int(info.output_width);
    *height = int(info.output_height);
    pixels->resize(std::size_t(info.output_width) * info.output_height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels->data() + std::size_t(info.output_scanline) * info.output_width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    if (err.truncated) {
        std::snprintf(message, JMSG_LENGTH_MAX, "JPEG data cut short");
        return false;
    }
    return true;
}

bool decodeJpeg(const unsigned char* data, std::size_t size, Image* out, std::string* error) {
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    char message[JMSG_LENGTH_MAX];
    if (!decodeJpegInto(data, size, &pixels, &width, &height, message)) {
        *error = std::string("bad JPEG: ") + message;
        return false;
    }
    out->width = width;
    out->height = height;
    out->hasAlpha = false;
    out->premultiplied = false;
    out->pixels.swap(pixels);
    return true;
}

} // namespace

bool decodeImage(const unsigned char* data, std::size_t size, Image* out, std::string* error) {
    static const unsigned char kPngMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::string ignored;
    if (!error)
        error = &ignored;
    if (!data || size == 0) {
        *error = "no data";
        return false;
    }
    if (size >= 8 && std::memcmp(data, kPngMagic, 8) == 0)
        return decodePng(data, size, out, error);
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        return decodeJpeg(data, size, out, error);
    *error = "not a PNG or JPEG picture";
    return false;
}

namespace {

bool encodePng(const Image& image, std::vector<unsigned char>* out, std::string* error) {
    png_image info;
    std::memset(&info, 0, sizeof info);
    info.version = PNG_IMAGE_VERSION;
    info.width = png_uint_32(image.width);
    info.height = png_uint_32(image.height);
    info.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&info, nullptr, &size, 0, image.pixels.data(), 0, nullptr)) {
        *error = std::string("PNG encoding failed: ") + info.message;
        return false;
    }
    out->resize(size);
    if (!png_image_write_to_memory(&info, out->data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        *error = std::string("PNG encoding failed: ") + info.message;
        return false;
    }
    out->resize(size);
    return true;
}

// Kept free of objects with destructors between setjmp and the last libjpeg call.
bool encodeJpegInto(const Image& image, unsigned char** buffer, unsigned long* size, char* message) {
    jpeg_compress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = jpegErrorExit;
    err.base.emit_message = jpegQuietMessage;
    err.message[0] = '\0';
    err.truncated = false;
    if (setjmp(err.jump)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", err.message);
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = JDIMENSION(image.width);
    info.image_height = JDIMENSION(image.height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(image.pixels.data() + std::size_t(info.next_scanline) * image.width * 4);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

bool encodeJpeg(const Image& image, std::vector<unsigned char>* out, std::string* error) {
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    char message[JMSG_LENGTH_MAX];
    const bool ok = encodeJpegInto(image, &buffer, &size, message);
    if (ok)
        out->assign(buffer, buffer + size);
    std::free(buffer);
    if (!ok)
        *error = std::string("JPEG encoding failed: ") + message;
    return ok;
}

} // namespace

bool encodeImage(const Image& image, ImageFormat format, std::vector<unsigned char>* out,
                 std::string* error) {
    std::string ignored;
    if (!error)
        error = &ignored;
    if (!sizeAcceptable(image.width, image.height) ||
        image.pixels.size() != std::size_t(image.width) * std::size_t(image.height) * 4) {
        *error = "no picture to encode";
        return false;
    }
    return format == ImageFormat::PNG ? encodePng(image, out, error) : encodeJpeg(image, out, error);
}

bool saveImage(const Image& image, ImageFormat format, const std::string& path, std::string* error) {
    std::string ignored;
    if (!error)
        error = &ignored;
    std::vector<unsigned char> bytes;
    if (!encodeImage(image, format, &bytes, error))
        return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        *error = "cannot open '" + path + "' for writing: " + std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        *error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

} // namespace engine
