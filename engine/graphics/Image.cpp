/*
 * Turns PNG, JPEG and TIFF bytes into RGBA pictures and writes pictures back as PNG or JPEG.
 * decodeImage picks a decoder from the leading bytes; each decoder checks the dimensions before it
 * allocates pixels, works in a local buffer and swaps it into the result only on success, so a
 * failed decode leaves the caller's Image as it was. libjpeg errors come back by longjmp through a
 * JpegError, while TIFF reads and messages go through a TiffSource. encodeImage checks the picture
 * before either encoder runs, and saveImage adds the file write.
 */
#include "engine/graphics/Image.h"

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

namespace engine {

namespace {

// The sides are tested first, so the casts see no negative number and the product has two bounded
// factors.
bool sizeAcceptable(long width, long height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           std::size_t(width) * std::size_t(height) <= kMaxImagePixels;
}

// Adding 127 before dividing by 255 rounds to the nearest value: 200 at alpha 128 gives 25727 /
// 255 = 100. Alpha 0 turns the colour to 0, and alpha 255 would change nothing, so it is skipped.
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
    // libpng's simplified interface wants the struct zeroed and the version set before the first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        *error = std::string("bad PNG header: ") + image.message;
        return false;
    }
    // Done on the header alone, so a small file that claims huge dimensions is refused before its
    // pixel buffer is allocated.
    if (!sizeAcceptable(image.width, image.height)) {
        png_image_free(&image);
        *error = "PNG dimensions out of range";
        return false;
    }
    // Read before the next line overwrites the format: PNG_FORMAT_RGBA carries the alpha flag
    // itself, so afterwards every picture would seem to have alpha.
    const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    // PNG_IMAGE_SIZE works from image.format, so the buffer can be sized only once RGBA is set.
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

// The library hands its callbacks only a pointer to the jpeg_error_mgr, which they cast back to
// JpegError; that works because base is the first member.
struct JpegError {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool truncated;
};

extern "C" void jpegErrorExit(j_common_ptr info) {
    JpegError* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    // libjpeg requires that error_exit does not return. The jump lands at the setjmp of the
    // running decode or encode, with the message already formatted in err.
    std::longjmp(err->jump, 1);
}

// Warnings are not printed; the one that matters is a file cut short, which
// the library would otherwise fill with grey and call a success.
extern "C" void jpegQuietMessage(j_common_ptr info, int level) {
    JpegError* err = reinterpret_cast<JpegError*>(info->err);
    // The library passes a negative level for warnings and zero or more for trace messages.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        err->truncated = true;
}

// Routes the library's errors and warnings to err, for either direction.
jpeg_error_mgr* installJpegError(JpegError* err) {
    // jpeg_std_error fills in all the default handlers, so the two replacements must come after
    // it.
    jpeg_error_mgr* base = jpeg_std_error(&err->base);
    base->error_exit = jpegErrorExit;
    base->emit_message = jpegQuietMessage;
    err->message[0] = '\0';
    err->truncated = false;
    return base;
}

// Kept free of objects with destructors between setjmp and the last libjpeg
// call: a longjmp out of the library must not skip any.
bool decodeJpegInto(const unsigned char* data, std::size_t size, std::vector<uint8_t>* pixels, int* width,
                    int* height, char* message) {
    jpeg_decompress_struct info;
    JpegError err;
    // Installed before the decompressor is created, because creation can already report an error.
    info.err = installJpegError(&err);
    // The direct call gives 0 and goes on; a library error returns here a second time with 1. The
    // pixel vector belongs to the caller, so the jump does not skip its destructor.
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
    // Must sit between these two calls: jpeg_read_header chooses a default output colour space and
    // jpeg_start_decompress fixes the choice. This libjpeg-turbo format writes four bytes a pixel
    // with alpha 255.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    *width = int(info.output_width);
    *height = int(info.output_height);
    pixels->resize(std::size_t(info.output_width) * info.output_height * 4);
    while (info.output_scanline < info.output_height) {
        // jpeg_read_scanlines advances output_scanline, so each pass finds the next row; with a
        // width of 100, row 2 starts at byte 800.
        JSAMPROW row = pixels->data() + std::size_t(info.output_scanline) * info.output_width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // Tested only after the whole picture is read, since the end of the data can turn up at any
    // scanline and the library carries on after it.
    if (err.truncated) {
        std::snprintf(message, JMSG_LENGTH_MAX, "JPEG data cut short");
        return false;
    }
    return true;
}

// Owns the vector and the message outside the frame that calls setjmp, so both outlive a jump and
// are cleaned up normally.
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

// TIFF is read from memory through the library's client procedures; the
// handle is the bytes and a cursor.
struct TiffSource {
    const unsigned char* data;
    std::size_t size;
    uint64_t pos;
    std::string message;
};

tmsize_t tiffRead(thandle_t handle, void* buffer, tmsize_t count) {
    auto* source = static_cast<TiffSource*>(handle);
    if (count <= 0 || source->pos >= source->size)
        return 0;
    // Clamped to what is left: with 100 bytes and the cursor at 90, a request for 16 copies 10 and
    // leaves the cursor at 100. The test above keeps this subtraction from wrapping when the
    // cursor is past the end.
    const std::size_t n = std::min(std::size_t(count), std::size_t(source->size - source->pos));
    std::memcpy(buffer, source->data + source->pos, n);
    source->pos += n;
    return tmsize_t(n);
}

tmsize_t tiffWrite(thandle_t, void*, tmsize_t) {
    return 0;
}

// Any whence other than SEEK_CUR or SEEK_END counts from the start. The overflow test subtracts
// from the largest toff_t instead of adding, so it cannot wrap itself, and a refused seek leaves
// the cursor where it was.
toff_t tiffSeek(thandle_t handle, toff_t offset, int whence) {
    auto* source = static_cast<TiffSource*>(handle);
    toff_t base = 0;
    if (whence == SEEK_CUR)
        base = source->pos;
    else if (whence == SEEK_END)
        base = source->size;
    // Seeking past the end is allowed (reads there give nothing); a wrap is not.
    if (offset > ~toff_t(0) - base)
        return toff_t(-1);
    source->pos = base + offset;
    return source->pos;
}

// The bytes belong to the caller of decodeTiff, so there is nothing to release.
int tiffClose(thandle_t) {
    return 0;
}

toff_t tiffSize(thandle_t handle) {
    return static_cast<TiffSource*>(handle)->size;
}

// Zero tells the library that the source cannot be mapped, so it fetches the data through
// tiffRead.
int tiffNoMap(thandle_t, void**, toff_t*) {
    return 0;
}

void tiffNoUnmap(thandle_t, void*, toff_t) {}

// The library's complaints become the reason given, never lines on stderr.
extern "C" int tiffError(TIFF*, void* user, const char* module, const char* format, va_list args) {
    auto* source = static_cast<TiffSource*>(user);
    // Only the first complaint is kept, cut to 511 characters; later ones do not replace it.
    // Returning 1 tells the library that the message is handled, so its global handler stays out.
    if (source->message.empty()) {
        char text[512];
        std::vsnprintf(text, sizeof text, format, args);
        source->message = std::string(module ? module : "TIFF") + ": " + text;
    }
    return 1;
}

extern "C" int tiffWarning(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}

bool decodeTiff(const unsigned char* data, std::size_t size, Image* out, std::string* error) {
    // Must outlive the TIFF handle, which uses it both as its client data and as the error
    // handler's user pointer.
    TiffSource source{data, size, 0, {}};
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, tiffError, &source);
    TIFFOpenOptionsSetWarningHandlerExtR(options, tiffWarning, nullptr);
    // No single buffer of the library may be larger than the largest picture accepted.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, tmsize_t(kMaxImagePixels * 4));
    TIFF* tiff = TIFFClientOpenExt("picture", "rm", &source, tiffRead, tiffWrite, tiffSeek, tiffClose,
                                   tiffSize, tiffNoMap, tiffNoUnmap, options);
    // The library copies the options it needs while opening, so they can be freed here whether or
    // not that worked.
    TIFFOpenOptionsFree(options);
    if (!tiff) {
        *error = "bad TIFF header: " + source.message;
        return false;
    }
    // Starting from zero makes a file without one of these tags fail the size check.
    uint32_t width = 0, height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    char why[1024] = "";
    bool ok = false;
    if (!sizeAcceptable(long(width), long(height))) {
        *error = "TIFF dimensions out of range";
    } else {
        TIFFRGBAImage reader;
        // Stops at the first damaged strip or tile rather than leaving holes.
        if (!TIFFRGBAImageBegin(&reader, tiff, 1, why)) {
            *error = std::string("unsupported TIFF: ") + why;
        } else {
            // Set after TIFFRGBAImageBegin, which puts in its own default orientation, and before
            // the read, so that rows come out top to bottom.
            reader.req_orientation = ORIENTATION_TOPLEFT;
            const bool hasAlpha = reader.alpha != 0;
            std::vector<uint32_t> raster(std::size_t(width) * height);
            const int read = TIFFRGBAImageGet(&reader, raster.data(), width, height);
            TIFFRGBAImageEnd(&reader);
            if (!read) {
                *error = "bad TIFF data: " + source.message;
            } else {
                // The library multiplies unassociated alpha in; associated
                // alpha comes as stored, where a damaged file may hold colour
                // above its alpha, which premultiplied blending cannot take.
                std::vector<uint8_t> pixels(raster.size() * 4);
                // The TIFFGet macros unpack each 32-bit pixel by shifts, so the bytes come out as
                // RGBA on any host. With alpha, a stored red of 200 over alpha 120 becomes 120;
                // without it the limit is 255 and alpha is forced to 255.
                for (std::size_t i = 0; i < raster.size(); ++i) {
                    const uint8_t alpha = uint8_t(TIFFGetA(raster[i]));
                    const uint8_t limit = hasAlpha ? alpha : 255;
                    pixels[i * 4] = std::min(uint8_t(TIFFGetR(raster[i])), limit);
                    pixels[i * 4 + 1] = std::min(uint8_t(TIFFGetG(raster[i])), limit);
                    pixels[i * 4 + 2] = std::min(uint8_t(TIFFGetB(raster[i])), limit);
                    pixels[i * 4 + 3] = hasAlpha ? alpha : 255;
                }
                out->width = int(width);
                out->height = int(height);
                out->hasAlpha = hasAlpha;
                out->premultiplied = hasAlpha;
                out->pixels.swap(pixels);
                ok = true;
            }
        }
    }
    // Reached by every path once the file is open, including the refusals above.
    TIFFClose(tiff);
    return ok;
}

bool isTiff(const unsigned char* data, std::size_t size) {
    // Little- or big-endian byte order, then 42 (classic) or 43 (large files).
    return size >= 4 &&
           ((data[0] == 'I' && data[1] == 'I' && (data[2] == 42 || data[2] == 43) && data[3] == 0) ||
            (data[0] == 'M' && data[1] == 'M' && data[2] == 0 && (data[3] == 42 || data[3] == 43)));
}

} // namespace

bool decodeImage(const unsigned char* data, std::size_t size, Image* out, std::string* error) {
    static const unsigned char kPngMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Stands in for a null error pointer, so the decoders can write a reason without testing it.
    std::string ignored;
    if (!error)
        error = &ignored;
    if (!data || size == 0) {
        *error = "no data";
        return false;
    }
    if (size >= 8 && std::memcmp(data, kPngMagic, 8) == 0)
        return decodePng(data, size, out, error);
    // The start-of-image marker is FF D8, and the third byte begins the next marker.
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        return decodeJpeg(data, size, out, error);
    if (isTiff(data, size))
        return decodeTiff(data, size, out, error);
    *error = "not a PNG, JPEG or TIFF picture";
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
    // With a null buffer the call only works out the size needed; the second call writes. The row
    // stride of 0 means tightly packed rows.
    if (!png_image_write_to_memory(&info, nullptr, &size, 0, image.pixels.data(), 0, nullptr)) {
        *error = std::string("PNG encoding failed: ") + info.message;
        return false;
    }
    out->resize(size);
    if (!png_image_write_to_memory(&info, out->data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        *error = std::string("PNG encoding failed: ") + info.message;
        return false;
    }
    // The second call sets size to the bytes it wrote, so any surplus is trimmed.
    out->resize(size);
    return true;
}

// Kept free of objects with destructors between setjmp and the last libjpeg call.
bool encodeJpegInto(const Image& image, unsigned char** buffer, unsigned long* size, char* message) {
    jpeg_compress_struct info;
    JpegError err;
    info.err = installJpegError(&err);
    if (setjmp(err.jump)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", err.message);
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // With a null buffer on entry the library allocates one and enlarges it as needed; the caller
    // must free it.
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = JDIMENSION(image.width);
    info.image_height = JDIMENSION(image.height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // Needs the input colour space set first, as it derives the JPEG colour space from it, and
    // must precede jpeg_set_quality, whose tables it would otherwise replace.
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
    // Runs after success and failure alike; the library allocates with malloc, and freeing null
    // does nothing.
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
    // Both encoders read width x height x 4 bytes without checking the vector, so its size must
    // match exactly: a 10 x 10 picture needs 400 bytes.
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
    // Encoding comes before opening, so a picture that cannot be encoded does not empty an
    // existing file.
    if (!encodeImage(image, format, &bytes, error))
        return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        *error = "cannot open '" + path + "' for writing: " + std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered bytes may reach the disk only on closing, so a full disk can show up here. The file
    // is closed even after a short write.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        *error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

} // namespace engine
