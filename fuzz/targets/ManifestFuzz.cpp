// Update manifests: arbitrary bytes read as a signed manifest with a fixed
// update key, and the same bytes signed with that key so that the reader's
// JSON side is reached. A manifest that is read must carry a 32-byte digest;
// a refused one must leave the manifest as it was.
#include <sodium.h>

#include <string>

#include "common/DownloadAssets/UpdateManifest.h"
#include "fuzz/FuzzTarget.h"

namespace {

struct Keys {
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    Keys() {
        if (sodium_init() < 0)
            return;
        unsigned char seed[crypto_sign_SEEDBYTES] = {7};
        crypto_sign_seed_keypair(publicKey, secretKey, seed);
    }
    std::string key() const {
        return std::string(reinterpret_cast<const char*>(publicKey), sizeof(publicKey));
    }
};

bool readHolds(const std::string& message, const std::string& key, const char* form) {
    UpdateManifest manifest;
    manifest.name = "unchanged";
    manifest.size = 77;
    std::string reason;
    if (manifest.read(message, key, &reason)) {
        if (manifest.sha256.size() != crypto_hash_sha256_BYTES)
            return fuzz::failed("%s: a read manifest has a digest of %zu bytes", form,
                                manifest.sha256.size());
        return true;
    }
    if (manifest.name != "unchanged" || manifest.size != 77 || !manifest.sha256.empty())
        return fuzz::failed("%s: a refused manifest (%s) changed", form, reason.c_str());
    if (reason.empty())
        return fuzz::failed("%s: refused without a reason", form);
    return true;
}

} // namespace

FUZZ_TARGET(manifest) {
    static const Keys keys;
    const std::string raw(reinterpret_cast<const char*>(data), size);
    if (!readHolds(raw, keys.key(), "as received"))
        return false;
    if (size > UpdateManifest::kMaxBytes)
        return true;
    std::string signedMessage(crypto_sign_BYTES + size, '\0');
    unsigned long long length = 0;
    crypto_sign(reinterpret_cast<unsigned char*>(&signedMessage[0]), &length, data, size, keys.secretKey);
    signedMessage.resize(length);
    return readHolds(signedMessage, keys.key(), "signed");
}
