/*
 * Verifies a signed manifest with libsodium and reads its fields with JsonCpp; a separate method
 * measures a file on disk. The signature is checked before any text reaches the JSON parser.
 * Comparing the manifest with the file is left to the caller.
 */
#include "common/DownloadAssets/UpdateManifest.h"

#include <json/json.h>
#include <sodium.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "net/WebQuery.h"

namespace {

bool fail(std::string* reason, const char* text) {
    if (reason)
        *reason = text;
    return false;
}

bool sodiumReady() {
    // sodium_init gives 0 on the first start, 1 when already started and -1 on failure. The static
    // keeps the first result, so a failure is not retried.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

bool UpdateManifest::read(const std::string& signedMessage, const std::string& publicKey,
                          std::string* reason) {
    if (!sodiumReady())
        return fail(reason, "the signature library cannot start");
    // crypto_sign_open takes the key without a length and reads 32 bytes, so a key of another size
    // must be stopped here.
    if (publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        return fail(reason, "no update key is set");
    if (signedMessage.size() > kMaxBytes)
        return fail(reason, "manifest too large");
    if (signedMessage.size() < crypto_sign_BYTES)
        return fail(reason, "manifest too short");
    // The buffer is as long as the whole message, but the opened text is 64 bytes shorter: 300
    // bytes leave 236. The parser must therefore stop at openedSize, not at the buffer's end.
    std::vector<unsigned char> opened(signedMessage.size());
    unsigned long long openedSize = 0;
    if (crypto_sign_open(opened.data(), &openedSize,
                         reinterpret_cast<const unsigned char*>(signedMessage.data()), signedMessage.size(),
                         reinterpret_cast<const unsigned char*>(publicKey.data())) != 0)
        return fail(reason, "bad signature");

    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["rejectDupKeys"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    const char* begin = reinterpret_cast<const char*>(opened.data());
    if (!reader->parse(begin, begin + openedSize, &root, &errors) || !root.isObject())
        return fail(reason, "the signed text is not a JSON object");
    // The object test above has to come first, since JsonCpp throws when a string or number is
    // indexed by name. A missing key gives a null value, which the type tests below refuse.
    const Json::Value& nameValue = root["name"];
    const Json::Value& versionValue = root["version"];
    const Json::Value& sizeValue = root["size"];
    const Json::Value& digestValue = root["sha256"];
    if (!nameValue.isString() || !versionValue.isString())
        return fail(reason, "name or version missing");
    if (!sizeValue.isUInt64())
        return fail(reason, "size is not a whole number");
    std::string digest;
    if (!digestValue.isString() ||
        !webquery::decodeHex(digestValue.asString(), crypto_hash_sha256_BYTES, &digest))
        return fail(reason, "sha256 is not 64 hexadecimal digits");
    // The fields are assigned after the last test, so a failed read never leaves a half-filled
    // manifest.
    name = nameValue.asString();
    version = versionValue.asString();
    size = sizeValue.asUInt64();
    sha256 = digest;
    return true;
}

bool UpdateManifest::digestOfFile(const std::string& path, std::string* digest, uint64_t* size) {
    if (!sodiumReady())
        return false;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    std::vector<unsigned char> block(81920);
    uint64_t total = 0;
    std::size_t got = 0;
    // A file of 200000 bytes arrives as 81920, 81920 and 36160 bytes, and then a read of 0 ends
    // the loop.
    while ((got = std::fread(block.data(), 1, block.size(), file)) > 0) {
        crypto_hash_sha256_update(&state, block.data(), got);
        total += got;
    }
    // fread also returns 0 on an error, so ferror must tell the two apart, and it must be asked
    // before the file is closed.
    const bool readWhole = !std::ferror(file);
    std::fclose(file);
    if (!readWhole)
        return false;
    unsigned char out[crypto_hash_sha256_BYTES];
    crypto_hash_sha256_final(&state, out);
    // The length is given explicitly because a raw digest may contain zero bytes.
    digest->assign(reinterpret_cast<const char*>(out), sizeof(out));
    *size = total;
    return true;
}
