/*
 * Checks that a signed update manifest is read only when its signature opens with the given public
 * key and its JSON is well formed. The fixture signs with its own secret key, read gets the
 * matching public key or a different one, and the tests look at the fields, the result and the
 * reason text. The good case compares each field, and the table of bad cases shows that a refusal
 * leaves the object as it was.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include <string>

#include "UpdateTestSupport.h"
#include "common/DownloadAssets/UpdateManifest.h"

using updatetest::ManifestFacts;
using updatetest::UpdateTest;

namespace {

class ManifestTest : public UpdateTest {
protected:
    // The raw key bytes, not hex digits. The length is passed because a key may hold zero bytes,
    // which would cut a C string short.
    std::string key() const {
        return std::string(reinterpret_cast<const char*>(publicKey), sizeof(publicKey));
    }

    // A signed message over any text, for bodies the fixture's writer would not make.
    std::string signText(const std::string& text) const {
        // In libsodium's combined form the signature comes first and the text follows, so the
        // buffer needs crypto_sign_BYTES more than the text.
        std::string out(crypto_sign_BYTES + text.size(), '\0');
        unsigned long long length = 0;
        crypto_sign(reinterpret_cast<unsigned char*>(&out[0]), &length,
                    reinterpret_cast<const unsigned char*>(text.data()), text.size(), secretKey);
        out.resize(length);
        return out;
    }
};

} // namespace

TEST_F(ManifestTest, ReadsTheFactsOfAManifestSignedWithTheUpdateKey) {
    UpdateManifest manifest;
    std::string reason;
    ASSERT_TRUE(manifest.read(signedManifest("abc", {"assets3.1.1.zip", "3.1.1"}), key(), &reason)) << reason;
    EXPECT_EQ(manifest.name, "assets3.1.1.zip");
    EXPECT_EQ(manifest.version, "3.1.1");
    // The facts gave no size, so the writer put in the real one: "abc" has 3 bytes.
    EXPECT_EQ(manifest.size, 3u);
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>("abc"), 3);
    // The JSON carries the digest as 64 hex digits, but the manifest keeps it decoded to 32 raw
    // bytes.
    EXPECT_EQ(manifest.sha256, std::string(reinterpret_cast<const char*>(digest), sizeof(digest)));
}

TEST_F(ManifestTest, RefusesWhatTheKeyDoesNotOpenOrWhatIsNotAManifest) {
    std::string tampered = signedManifest("abc", {"a.zip", "3.1.1"});
    // The message ends with the last digest digit, a quote and a brace, so this flips one bit of
    // that digit. For "abc" the digit d becomes e, which is still valid hex and valid JSON: only
    // the signature can tell.
    tampered[tampered.size() - 3] ^= 1;
    unsigned char otherPublic[32], otherSecret[64];
    crypto_sign_keypair(otherPublic, otherSecret);
    const std::string otherKey(reinterpret_cast<const char*>(otherPublic), sizeof(otherPublic));
    // A digest of the right form, so that the size and name cases fail for their own fault and not
    // for the digest's.
    const std::string digest(64, 'a');
    struct Case {
        const char* what;
        std::string message;
        std::string key;
    } cases[] = {
        {"changed after signing", tampered, key()},
        {"another key", signedManifest("abc", {"a.zip", "3.1.1"}), otherKey},
        {"no key set", signedManifest("abc", {"a.zip", "3.1.1"}), std::string()},
        {"shorter than a signature", std::string(10, 'x'), key()},
        {"too large", std::string(UpdateManifest::kMaxBytes + 1, 'x'), key()},
        {"not JSON", signText("name=a.zip"), key()},
        {"not an object", signText("[1,2]"), key()},
        {"no name", signText("{\"version\":\"1\",\"size\":1,\"sha256\":\"" + digest + "\"}"), key()},
        {"negative size",
         signText("{\"name\":\"a\",\"version\":\"1\",\"size\":-1,\"sha256\":\"" + digest + "\"}"), key()},
        {"fractional size",
         signText("{\"name\":\"a\",\"version\":\"1\",\"size\":1.5,\"sha256\":\"" + digest + "\"}"), key()},
        {"short digest", signText("{\"name\":\"a\",\"version\":\"1\",\"size\":1,\"sha256\":\"abcd\"}"),
         key()},
        {"digest not hex",
         signText("{\"name\":\"a\",\"version\":\"1\",\"size\":1,\"sha256\":\"" + std::string(64, 'g') +
                  "\"}"),
         key()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UpdateManifest manifest;
        // A mark set beforehand shows whether read wrote to the object before it refused.
        manifest.name = "before";
        std::string reason;
        EXPECT_FALSE(manifest.read(c.message, c.key, &reason));
        EXPECT_FALSE(reason.empty());
        EXPECT_EQ(manifest.name, "before") << "a refused manifest changes nothing";
    }
}
