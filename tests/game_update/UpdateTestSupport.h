#pragma once
// What the update tests share: the game's folders in a temporary folder, the
// pack "addres.db" open in the registry, a signing key pair of the test's own
// whose public half the package's service settings carry, the loopback HTTP
// peer as the update service, a recorder of the boxes shown, and frames
// stepped until the worker's messages have arrived.
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/DownloadAssets/DownloadAssets.h"
#include "common/DownloadAssets/DownloadTips.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "support/EngineReset.h"
#include "support/FrameStepper.h"
#include "support/HttpPeer.h"
#include "support/TempDir.h"
#include "support/ZipFixture.h"

namespace updatetest {

void sleepMs(int ms);

// A box as it was asked for and the real box the layout gave; confirm and
// cancel press the real box's buttons.
struct ShownBox {
    DownloadTipsBox box;
    engine::RefPtr<engine::Ref> confirmObject;
    engine::RefPtr<engine::Node> node;
    void confirm() const;
    void cancel() const;
    // The text the box's label shows.
    std::string label() const;
};

// What a manifest says; empty fields take the file's own facts.
struct ManifestFacts {
    ManifestFacts(std::string name_, std::string version_, long long size_ = -1, std::string sha256Hex_ = "")
        : name(std::move(name_)), version(std::move(version_)), size(size_),
          sha256Hex(std::move(sha256Hex_)) {}
    std::string name;
    std::string version;
    long long size;
    std::string sha256Hex;
};

// Records the downloader's callbacks in order: "init", "progress <percent>",
// "success", "error <code>".
class RecordingDelegate : public DownloadAssetsDelegateProtocol {
public:
    void onError(int code) override { events.push_back("error " + std::to_string(code)); }
    void onProgress(ProgressMessage* message) override {
        events.push_back("progress " + std::to_string(message->percent));
        progress.push_back(*message);
    }
    void onSuccess() override { events.push_back("success"); }
    void onInit() override { events.push_back("init"); }
    bool finished() const;
    std::vector<std::string> events;
    std::vector<ProgressMessage> progress;
};

class UpdateTest : public testsupport::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string saveFolder() const;
    std::string packPath() const { return saveFolder() + "addres.db"; }
    // The update files' base address and the peer path of a file under it.
    static std::string filePath(const std::string& name) { return "/AssetsManager/" + name; }

    // A signed manifest for the bytes, as the update service publishes it.
    std::string signedManifest(const std::string& bytes, const ManifestFacts& facts) const;
    // Serves the file under "/AssetsManager/" with its manifest beside it.
    void publish(const std::string& name, const std::string& bytes, const ManifestFacts& facts,
                 testsupport::HttpFault fault = testsupport::HttpFault::None);
    std::string zip(const testsupport::ZipEntries& entries) const;
    // The package's service settings: the peer as update service, the test's
    // key, and these plist entries besides.
    void writeServices(const std::string& extraEntries = std::string());

    // Steps frames (sleeping a little between them) until `done` holds; false after 10 s.
    template <class Done> bool stepUntil(Done done);
    // A pack file's content, "<none>" when the pack lacks it.
    std::string packed(const std::string& key) const;
    void pack(const std::string& key, const std::string& content) const;
    std::vector<testsupport::HttpPeerRequest> requestsOn(const std::string& path) const;

    testsupport::TempDir temp;
    std::unique_ptr<testsupport::HttpPeer> http;
    std::unique_ptr<engine::LogCapture> log;
    std::unique_ptr<testsupport::FrameStepper> frames;
    std::vector<ShownBox> boxes;
    unsigned char publicKey[32];
    unsigned char secretKey[64];
};

// Bounded by real time rather than by a frame count: the worker thread is
// slow under the sanitizer on a busy machine, and a frame count ran out there.
template <class Done> bool UpdateTest::stepUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        if (done())
            return true;
        frames->step(1.0f / 60);
        sleepMs(2);
    }
    return done();
}

} // namespace updatetest
