/*
 * Decodes base64 with libsodium and inflates with zlib, appending the result to what the caller's
 * buffer already holds.
 */
#include "engine/io/Codec.h"

#include <sodium.h>
#include <zlib.h>

#include <cstddef>
#include <cstring>

namespace engine {

bool decodeBase64(const std::string& text, std::vector<unsigned char>& out) {
    // At most three bytes for every four characters, whitespace included.
    std::vector<unsigned char> decoded(text.size() / 4 * 3 + 3);
    std::size_t length = 0;
    // With no end pointer passed, libsodium fails unless the whole text is consumed.
    if (sodium_base642bin(decoded.data(), decoded.size(), text.data(), text.size(), " \t\r\n", &length,
                          nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
        return false;
    out.insert(out.end(), decoded.begin(), decoded.begin() + static_cast<std::ptrdiff_t>(length));
    return true;
}

bool inflateBounded(const std::vector<unsigned char>& in, std::size_t limit,
                    std::vector<unsigned char>& out) {
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    // 15 + 32: either header, detected from the data.
    if (inflateInit2(&stream, 15 + 32) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    // The limit counts only the bytes this call adds. After a failure, bytes inflated so far may
    // remain in `out` from this position on.
    const std::size_t start = out.size();
    unsigned char chunk[16384];
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        // Checked after each chunk, so the buffer passes the limit by at most one chunk: with a
        // limit of 20000, a first full chunk of 16384 passes and a second, making 32768, fails.
        if (out.size() - start > limit) {
            result = Z_MEM_ERROR;
            break;
        }
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            break; // cut short
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END;
}

} // namespace engine
