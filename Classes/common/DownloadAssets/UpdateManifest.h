#pragma once
// The signed manifest published beside every update file: at the file's
// address followed by ".manifest", a combined Ed25519 signed message (the
// 64-byte signature, then the signed JSON object {"name", "version", "size",
// "sha256"}). A file is used only when its manifest opens with the update
// key, names the file asked for, carries an acceptable version and matches
// the bytes on disk in size and SHA-256 digest.
#include <cstdint>
#include <string>

struct UpdateManifest {
    // Manifests are a few hundred bytes; anything larger is refused unread.
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    std::string name;
    std::string version;
    uint64_t size = 0;
    std::string sha256; // 32 raw bytes

    // Opens the signed message with the 32-byte public key and reads its
    // JSON. False, with the reason, when the signature does not verify or the
    // JSON is not an object with a text name and version, a whole size and a
    // digest of 64 hexadecimal digits; the manifest is then left unchanged.
    bool read(const std::string& signedMessage, const std::string& publicKey, std::string* reason);

    // The SHA-256 digest of a disk file (32 raw bytes) and its size; false
    // when it cannot be read.
    static bool digestOfFile(const std::string& path, std::string* digest, uint64_t* size);
};
