/*
 * Encodes small test pictures with libpng, libjpeg and libtiff, and writes them and sprite-sheet
 * descriptions to disk. Both makePng forms flatten their colours into packed bytes for encodePng,
 * and writeSheet combines makePng, makeSheetPlist and writeBytes into a matching .png and .plist
 * pair. The PNG and TIFF makers report failure as an empty vector and the file writers as false,
 * while makeJpeg keeps libjpeg's standard error handler, which ends the process.
 */
#include "support/ImageFixtures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <png.h>
#include <sys/stat.h>
#include <tiffio.h>
#include <unistd.h>

namespace testsupport {

namespace {

// The pixels must be packed rows from the top, 4 bytes each with alpha and 3 without: a 2 by 2
// picture with alpha needs 16 bytes. The length is not checked here.
std::vector<unsigned char> encodePng(int width, int height, bool withAlpha,
                                     const std::vector<unsigned char>& pixels) {
    png_image image;
    // libpng's simplified interface requires the structure to be zeroed, its opaque pointer above
    // all, before the version is set.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With no buffer this call only works out the size needed; the second call does the writing.
    // The row stride of 0 means rows without padding.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr))
        return {};
    std::vector<unsigned char> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr))
        return {};
    out.resize(size);
    return out;
}

} // namespace

std::vector<unsigned char> makePng(int width, int height, const std::vector<Rgba>& pixels) {
    std::vector<unsigned char> bytes;
    for (const Rgba& p : pixels)
        bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
    return encodePng(width, height, true, bytes);
}

std::vector<unsigned char> makePng(int width, int height, bool withAlpha, Rgba colour) {
    const int channels = withAlpha ? 4 : 3;
    // The cast comes first so that the whole product is computed as size_t rather than int.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * channels);
    for (std::size_t i = 0; i < pixels.size(); i += channels) {
        pixels[i] = colour.r;
        pixels[i + 1] = colour.g;
        pixels[i + 2] = colour.b;
        if (withAlpha)
            pixels[i + 3] = colour.a;
    }
    return encodePng(width, height, withAlpha, pixels);
}

// The colour's alpha is dropped, since the picture is written as plain RGB.
std::vector<unsigned char> makeJpeg(int width, int height, Rgba colour) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    // Starting from null and zero makes libjpeg allocate the buffer and grow it as needed.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that has to be set before this call.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Every line has the same colour, so one row is filled once and written again for each
    // scanline.
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    for (int x = 0; x < width; ++x) {
        row[x * 3] = colour.r;
        row[x * 3 + 1] = colour.g;
        row[x * 3 + 2] = colour.b;
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    // The buffer and size are final only after jpeg_finish_compress, so the copy waits until here.
    std::vector<unsigned char> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    // Destroying the compressor does not release the output buffer, which came from malloc.
    std::free(buffer);
    return out;
}

// An empty pixel list fills the picture with default Rgba values; otherwise there must be width
// times height entries, row by row.
std::vector<unsigned char> makeTiff(int width, int height, const std::vector<Rgba>& pixels) {
    // The library writes to a file; an anonymous temporary one is read back whole.
    FILE* file = std::tmpfile();
    if (!file)
        return {};
    std::vector<unsigned char> out;
    // Closing the picture closes its descriptor, so it gets a copy of the file's.
    TIFF* tiff = TIFFFdOpen(dup(fileno(file)), "picture.tif", "w");
    if (tiff) {
        // Unassociated alpha means the colours are stored as given, not multiplied by their alpha.
        const uint16_t alpha = EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(width));
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(height));
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 4);
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &alpha);
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
        // The whole picture goes into a single strip.
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(height));
        std::vector<unsigned char> row(std::size_t(width) * 4);
        bool ok = true;
        for (int y = 0; ok && y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // In a picture 4 wide, x 1 on row 2 reads entry 9.
                const Rgba p = pixels.empty() ? Rgba{} : pixels[std::size_t(y) * width + x];
                row[x * 4] = p.r, row[x * 4 + 1] = p.g, row[x * 4 + 2] = p.b, row[x * 4 + 3] = p.a;
            }
            ok = TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) == 1;
        }
        // Closing writes out the remaining data and the directory, so it must come before the file
        // is measured and read.
        TIFFClose(tiff);
        if (ok && std::fseek(file, 0, SEEK_END) == 0) {
            out.resize(std::size_t(std::ftell(file)));
            std::rewind(file);
            if (std::fread(out.data(), 1, out.size(), file) != out.size())
                out.clear();
        }
    }
    std::fclose(file);
    return out;
}

bool writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so that the file is closed even after a short write, and its own failure
    // counts because buffered bytes may be flushed only then.
    return std::fclose(f) == 0 && ok;
}

// Frames lie side by side in one row: three frames of size 32 start at x 0, 32 and 64. Names and
// texture go into the XML unescaped, so they must not contain characters such as & or <.
std::string makeSheetPlist(const std::vector<std::string>& frameNames, int frameSize,
                           const std::string& texture) {
    const std::string size = std::to_string(frameSize);
    std::string frames;
    int x = 0;
    for (const std::string& name : frameNames) {
        frames += "<key>" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) + ",0},{" +
                  size + "," + size +
                  "}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                  "<key>sourceColorRect</key><string>{{0,0},{" +
                  size + "," + size + "}}</string><key>sourceSize</key><string>{" + size + "," + size +
                  "}</string></dict>";
        x += frameSize;
    }
    std::string metadata = "<key>metadata</key><dict><key>format</key><integer>2</integer>";
    if (!texture.empty())
        metadata += "<key>textureFileName</key><string>" + texture + "</string>";
    metadata += "</dict>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
           "version=\"1.0\"><dict><key>frames</key><dict>" +
           frames + "</dict>" + metadata + "</dict></plist>\n";
}

bool writeSheet(const std::string& sheetPath, const std::vector<std::string>& frameNames, int frameSize) {
    const std::size_t dot = sheetPath.rfind(".plist");
    if (dot == std::string::npos)
        return false;
    // The search starts at 1 to skip the root slash: /a/b/c.plist makes /a, then /a/b. Results are
    // ignored because mkdir also fails for a folder that exists; a folder that is really absent
    // makes writeBytes fail.
    for (std::size_t slash = sheetPath.find('/', 1); slash != std::string::npos;
         slash = sheetPath.find('/', slash + 1))
        mkdir(sheetPath.substr(0, slash).c_str(), 0777);
    // With no names the picture is still one frame wide, as a PNG cannot have zero width.
    const int width = frameSize * static_cast<int>(frameNames.empty() ? 1 : frameNames.size());
    const std::string plist = makeSheetPlist(frameNames, frameSize);
    return writeBytes(sheetPath.substr(0, dot) + ".png", makePng(width, frameSize)) &&
           writeBytes(sheetPath, std::vector<unsigned char>(plist.begin(), plist.end()));
}

} // namespace testsupport
