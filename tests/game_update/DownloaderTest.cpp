#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UpdateTestSupport.h"
#include "common/utils/Utils.h"
#include "engine/io/FileUtils.h"

using testsupport::HttpFault;
using updatetest::ManifestFacts;
using updatetest::RecordingDelegate;
using updatetest::UpdateTest;
using Events = std::vector<std::string>;

namespace {

class DownloaderTest : public UpdateTest {
protected:
    // A downloader of "/AssetsManager/<name>" into the save folder under the
    // package name, its manifest expected to name `name` at version 3.1.0.
    std::unique_ptr<DownloadAssets> downloader(const std::string& name, const std::string& packageName,
                                               const std::string& newerThan = std::string()) {
        auto d = std::make_unique<DownloadAssets>(http->url(filePath(name)), saveFolder());
        d->setPackageName(packageName);
        d->setDelegate(&delegate);
        d->setExpectedManifest(name, "3.1.0", newerThan);
        return d;
    }
    // True means only that the update came to an end, be it success or error, so callers still
    // look at the last event.
    bool run(DownloadAssets& d, bool resume = false) {
        d.update(resume);
        return stepUntil([&] { return delegate.finished(); });
    }
    std::string saved(const std::string& name) const {
        const std::string path = saveFolder() + name;
        return engine::FileUtils::getInstance().isFileExist(path) ? temp.read(path.substr(temp.path().size()))
                                                                  : "<none>";
    }
    // Repeatable letters whose pattern shifts every 13 bytes: index 0 gives 'a', but index 26
    // gives (182 + 2) % 26 = 2, 'c'. Data joined at a wrong offset is therefore likely to differ
    // from the original.
    static std::string bytes(std::size_t size) {
        std::string out(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            out[i] = static_cast<char>('a' + (i * 7 + i / 13) % 26);
        return out;
    }

    RecordingDelegate delegate;
};

} // namespace

TEST_F(DownloaderTest, KeepsAVerifiedPlainFileWithItsManifestWithoutUnpacking) {
    const std::string content = bytes(5000);
    publish("high/sound/a.mp3", content, {"high/sound/a.mp3", "3.1.0"});
    auto d = downloader("high/sound/a.mp3", "high/sound/a.mp3");
    ASSERT_TRUE(run(*d));
    EXPECT_EQ(delegate.events.back(), "success");
    EXPECT_EQ(std::count(delegate.events.begin(), delegate.events.end(), "init"), 0) << "nothing unpacked";
    EXPECT_EQ(saved("high/sound/a.mp3"), content);
    EXPECT_EQ(saved("high/sound/a.mp3.manifest"), signedManifest(content, {"high/sound/a.mp3", "3.1.0"}))
        << "the manifest stays beside the file";
    const auto requests = http->requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, filePath("high/sound/a.mp3.manifest")) << "the manifest comes first";
    EXPECT_EQ(requests[1].path, filePath("high/sound/a.mp3"));
    ASSERT_FALSE(delegate.progress.empty());
    EXPECT_EQ(delegate.progress.back().percent, 100);
    // The total is the size of the file alone, without the manifest's bytes.
    EXPECT_EQ(delegate.progress.back().total, 5000.0);
}

TEST_F(DownloaderTest, ResumingAsksForTheRestAndAppends) {
    const std::string content = bytes(3000);
    publish("f.bin", content, {"f.bin", "3.1.0"});
    // The first 1000 of 3000 bytes are already there, offsets 0 to 999, so the request has to
    // begin at 1000.
    temp.write(saveFolder().substr(temp.path().size()) + "f.bin", content.substr(0, 1000));
    auto d = downloader("f.bin", "f.bin");
    ASSERT_TRUE(run(*d, true));
    EXPECT_EQ(delegate.events.back(), "success");
    EXPECT_EQ(saved("f.bin"), content);
    const auto requests = requestsOn(filePath("f.bin"));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].range, "bytes=1000-");
}

TEST_F(DownloaderTest, AServerThatIgnoresTheRangeOrRefusesItGetsTheFileFetchedFromTheStart) {
    const std::string content = bytes(3000);
    const std::string partial = saveFolder().substr(temp.path().size()) + "f.bin";

    // The server answers the range with 200 and the whole file. Appending that to the partial file
    // would give 4000 bytes instead of 3000.
    publish("f.bin", content, {"f.bin", "3.1.0"}, HttpFault::IgnoreRange);
    temp.write(partial, content.substr(0, 1000));
    auto d = downloader("f.bin", "f.bin");
    ASSERT_TRUE(run(*d, true));
    EXPECT_EQ(delegate.events.back(), "success");
    EXPECT_EQ(saved("f.bin"), content) << "200 to a range replaces the file";

    // 416: asked again without a range (and here refused again).
    delegate.events.clear();
    http->answer("GET", filePath("f.bin"), 416, "");
    // The first run left the complete file, so the partial one is put back to make the second run
    // ask from 1000 again.
    temp.write(partial, content.substr(0, 1000));
    ASSERT_TRUE(run(*d, true));
    EXPECT_EQ(delegate.events.back(), "error 1");
    const auto requests = requestsOn(filePath("f.bin"));
    // The requests of both runs add up: the first run made one, the second made one with the range
    // and one without.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].range, "bytes=1000-");
    EXPECT_EQ(requests[2].range, "");
}

// The manifest is right in the cases that serve one, so the failure comes from the transfer. 3999
// bytes that arrive without a fault still count as a failed transfer, because the manifest says
// 4000.
TEST_F(DownloaderTest, FailedTransfersAreErrorOneAndNeverSuccess) {
    const std::string content = bytes(4000);
    struct Case {
        const char* what;
        int status; // 0: served as a file
        HttpFault fault;
        std::string served;
        bool manifestMissing;
    } cases[] = {
        {"not found", 404, HttpFault::None, content, false},
        {"server error", 500, HttpFault::None, content, false},
        {"cut short", 0, HttpFault::CutShort, content, false},
        {"fewer bytes than the manifest says", 0, HttpFault::None, content.substr(0, 3999), false},
        {"no manifest", 0, HttpFault::None, content, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        delegate.events.clear();
        http->serveFile(filePath("f.bin.manifest"), signedManifest(content, {"f.bin", "3.1.0"}));
        // This has to follow the serveFile above, since it replaces the manifest just served for
        // the same path.
        if (c.manifestMissing)
            http->answer("GET", filePath("f.bin.manifest"), 404, "");
        if (c.status)
            http->answer("GET", filePath("f.bin"), c.status, "error page");
        else
            http->serveFile(filePath("f.bin"), c.served, c.fault);
        auto d = downloader("f.bin", "f.bin");
        ASSERT_TRUE(run(*d));
        EXPECT_EQ(delegate.events.back(), "error 1");
        EXPECT_EQ(std::count(delegate.events.begin(), delegate.events.end(), "success"), 0);
        // Only the error page is ruled out: part of the real file may stay, as resuming builds on
        // it.
        EXPECT_NE(saved("f.bin"), "error page") << "an error page never becomes the file";
    }
}

TEST_F(DownloaderTest, FilesTheManifestDoesNotVouchForAreErrorThreeAndDeleted) {
    const std::string content = bytes(2000);
    std::string tampered = signedManifest(content, {"f.bin", "3.1.1"});
    tampered[5] ^= 1;
    // A right manifest names f.bin, 3.1.1 and 2000 bytes, and most cases break one of these facts.
    // The two "installed" cases have a right manifest and fail through newerThan: an equal version
    // is refused too, so the new one must be strictly greater.
    struct Case {
        const char* what;
        std::string manifest;
        std::string newerThan;
    } cases[] = {
        {"bad signature", tampered, ""},
        {"another file's manifest", signedManifest(content, {"g.bin", "3.1.1"}), ""},
        {"another version", signedManifest(content, {"f.bin", "3.1.2"}), ""},
        {"not newer than installed", signedManifest(content, {"f.bin", "3.1.1"}), "3.1.1"},
        {"older than installed", signedManifest(content, {"f.bin", "3.1.1"}), "3.1.2"},
        {"smaller than the file", signedManifest(content, {"f.bin", "3.1.1", 1500}), ""},
        {"another digest", signedManifest(content, {"f.bin", "3.1.1", -1, std::string(64, '0')}), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        delegate.events.clear();
        http->serveFile(filePath("f.bin"), content);
        http->serveFile(filePath("f.bin.manifest"), c.manifest);
        auto d = downloader("f.bin", "f.bin", c.newerThan);
        // Replaces the 3.1.0 set by downloader(). Otherwise the version alone would refuse the
        // manifests, and the other reasons would go untested.
        d->setExpectedManifest("f.bin", "3.1.1", c.newerThan);
        ASSERT_TRUE(run(*d));
        EXPECT_EQ(delegate.events.back(), "error 3");
        EXPECT_EQ(saved("f.bin"), "<none>");
        EXPECT_EQ(saved("f.bin.manifest"), "<none>");
    }
}

TEST_F(DownloaderTest, UpdateWhileRunningStartsNoSecondWorker) {
    publish("f.bin", bytes(100), {"f.bin", "3.1.0"});
    auto d = downloader("f.bin", "f.bin");
    d->update(false);
    d->update(false);
    ASSERT_TRUE(stepUntil([&] { return delegate.finished(); }));
    // A worker asks for the manifest first, so a second worker would show here as a second
    // request.
    EXPECT_EQ(requestsOn(filePath("f.bin.manifest")).size(), 1u);
    EXPECT_EQ(std::count(delegate.events.begin(), delegate.events.end(), "success"), 1);
}

TEST_F(DownloaderTest, OneMessageIsHandledPerFrame) {
    publish("f.bin", bytes(300000), {"f.bin", "3.1.0"});
    auto d = downloader("f.bin", "f.bin");
    d->update(false);
    // Sleeps without stepping frames, so the messages pile up in the helper. The bound is 30000
    // waits of 2 ms, about a minute.
    for (int i = 0; i < 30000 && d->isRunning(); ++i)
        updatetest::sleepMs(2);
    ASSERT_FALSE(d->isRunning());
    const std::size_t queued = d->getHelper()->pendingCount();
    // With a single message, one per frame could not be told from all at once.
    ASSERT_GE(queued, 2u) << "progress and the final message";
    for (std::size_t handled = 1; handled <= queued; ++handled) {
        frames->step(1.0f / 60);
        EXPECT_EQ(d->getHelper()->pendingCount(), queued - handled);
        EXPECT_EQ(delegate.events.size(), handled);
    }
    EXPECT_EQ(delegate.events.back(), "success");
}

TEST_F(DownloaderTest, DestroyingADownloaderStopsItsWorker) {
    // The manifest request gets no answer, so the worker is still waiting when the downloader is
    // destroyed.
    http->hang("GET", filePath("f.bin.manifest"));
    auto d = downloader("f.bin", "f.bin");
    d->update(false);
    updatetest::sleepMs(50);
    d.reset();
    // A message left behind would be delivered in this frame.
    frames->step(1.0f / 60);
    EXPECT_TRUE(delegate.events.empty());
}
