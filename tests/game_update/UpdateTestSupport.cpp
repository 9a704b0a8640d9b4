/*
 * Builds a fresh game for each update test and takes it down again. SetUp clears the game's shared
 * objects, makes a key pair, starts the HTTP peer, writes service settings that name both, opens
 * an empty pack and records the message boxes. The helpers then sign manifests with that key,
 * serve files from that peer, and read or fill that pack. The steps depend on each other, so their
 * order in SetUp and TearDown matters.
 */
#include "UpdateTestSupport.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "common/DownloadAssets/DownloadAssetsManager.h"
#include "common/DownloadAssets/UpdateManifest.h"
#include "common/Event/EventInterface.h"
#include "common/utils/LanguageConfig.h"
#include "common/utils/PlistHandler.h"
#include "common/utils/SDK_Tlatform.h"
#include "common/utils/Utils.h"
#include "data/StaticVariable.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/PostQueue.h"
#include "engine/io/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/Tips/UITips08.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "net/NetManager.h"
#include "net/ServiceSettings.h"
#include "packs/ZpExplorer.h"
#include "support/GameFixture.h"
#include "support/TipsLayouts.h"
#include "support/jvm/JvmHarness.h"

namespace updatetest {

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Finds the real class of the box and calls the handler of its first button directly, as a touch
// released inside it would. A node of another class is left alone without a failure.
void ShownBox::confirm() const {
    ASSERT_TRUE(node) << "no box was built";
    if (auto* one = dynamic_cast<UITips1*>(node.get()))
        one->onClickButtonCallBack_Tips1Btn1(nullptr, engine::kControlEventTouchUpInside);
    else if (auto* two = dynamic_cast<UITips2*>(node.get()))
        two->onClickButtonCallBack_Tips2Btn1(nullptr, engine::kControlEventTouchUpInside);
    else if (auto* prompt = dynamic_cast<UITips08*>(node.get()))
        prompt->onClickButtonCallBack_Tips08Btn1(nullptr, engine::kControlEventTouchUpInside);
}

// The three layouts refuse in different ways: UITips1 through its close button, the other two
// through their second button.
void ShownBox::cancel() const {
    ASSERT_TRUE(node) << "no box was built";
    if (auto* one = dynamic_cast<UITips1*>(node.get()))
        one->onClickButtonCallBack_Tips1CloseBtn(nullptr, engine::kControlEventTouchUpInside);
    else if (auto* two = dynamic_cast<UITips2*>(node.get()))
        two->onClickButtonCallBack_Tips2Btn2(nullptr, engine::kControlEventTouchUpInside);
    else if (auto* prompt = dynamic_cast<UITips08*>(node.get()))
        prompt->onClickButtonCallBack_Tips08Btn2(nullptr, engine::kControlEventTouchUpInside);
}

// Needs no box: a dynamic_cast of a null node gives null, so a box that was not built reads "<no
// label>" and does not fail the test here.
std::string ShownBox::label() const {
    engine::LabelTTF* label = nullptr;
    if (auto* one = dynamic_cast<UITips1*>(node.get()))
        label = one->getLabel();
    else if (auto* two = dynamic_cast<UITips2*>(node.get()))
        label = two->getLabel();
    else if (auto* prompt = dynamic_cast<UITips08*>(node.get()))
        label = prompt->getLabel();
    return label ? label->getString() : "<no label>";
}

bool RecordingDelegate::finished() const {
    // Six characters cover "error " with its space, so "error 3" counts whatever the code, while
    // "init" and "progress 40" do not.
    for (const std::string& event : events)
        if (event == "success" || event.compare(0, 6, "error ") == 0)
            return true;
    return false;
}

namespace {

std::string hex(const unsigned char* bytes, std::size_t size) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < size; ++i) {
        // The high half of the byte goes first, so 0x3a gives "3a" and a 32-byte key gives 64
        // digits.
        out.push_back(kDigits[bytes[i] >> 4]);
        out.push_back(kDigits[bytes[i] & 15]);
    }
    return out;
}

// Puts back the state that outlives a test because it is static or held by singletons. It runs
// before each test as well as after, so a test does not depend on what ran earlier in the process.
void resetGame() {
    DownloadAssetsManager::purgeDownloadAssetsManager();
    engine::HttpClient::destroyInstance();
    NetManager::purgeSharedNetManager();
    PlistHandler::deletePlistContent();
    LanguageConfig::purgeSharedConfig();
    Events::EventInterface::Release();
    ServiceSettings::reset();
    // The presenter set in SetUp captures the fixture, so it must go before the fixture does.
    DownloadTips::setPresenter(nullptr);
    CCBLoader::Release();
    ZpExplorer::sharedZpExplorer()->reset();
    engine::FileUtils::getInstance().setPackProvider(nullptr);
    *SDK_Tlatform::getTlatform() = SDK_Tlatform();
    Utils::setDownloadPath("");
    Utils::setWebVersion("");
    Utils::setUpdateSize("");
    StaticVariable::s_nNewestServerID = 1;
    // Messages posted but not yet run would otherwise be handled in the next test.
    engine::PostQueue::instance().clear();
    // Last, so that objects autoreleased by the steps above are let go here too.
    engine::AutoreleasePool::instance().drain();
}

} // namespace

void UpdateTest::SetUp() {
    testsupport::Jvm::start();
    testsupport::HostStandIn::reset();
    EngineTest::SetUp();
    resetGame();
    log = std::make_unique<engine::LogCapture>();
    frames = std::make_unique<testsupport::FrameStepper>();
    testsupport::useGameFolders(temp);
    SDK_Tlatform::getTlatform()->m_nChannelId = 1001;
    SDK_Tlatform::getTlatform()->m_strPlatformClass = "com/vkrm/platform/ChannelPlatform";
    // sodium_init returns 0 the first time, 1 when it has already run and -1 on failure, so later
    // tests in the same process pass with 1.
    ASSERT_GE(sodium_init(), 0);
    // A new pair for each test. It has to exist before writeServices, which puts the public half
    // in the settings.
    crypto_sign_keypair(publicKey, secretKey);
    // Also needed before writeServices, which writes the peer's port.
    http = std::make_unique<testsupport::HttpPeer>();
    writeServices();
    // The pack file created below lies in the save folder, so the folder comes first.
    Utils::createDownloadedDir();
    ZpExplorer* packs = ZpExplorer::sharedZpExplorer();
    ASSERT_TRUE(packs->createZpkFile(packPath()));
    engine::FileUtils::getInstance().setPackProvider(packs);
    Utils::setDownloadPath(http->url(""));
    testsupport::writeTipsLayouts(temp);
    // The real boxes, recorded as they are shown.
    DownloadTips::setPresenter([this](engine::Node* parent, const DownloadTipsBox& box) {
        engine::Node* node = DownloadTips::showFromLayout(parent, box);
        // The references keep the node and the confirm object alive after the game has closed the
        // box, so a test can still press its buttons.
        boxes.push_back(ShownBox{box, engine::RefPtr<engine::Ref>(box.confirmObject),
                                 engine::RefPtr<engine::Node>(node)});
        // A layout that gives no node is still recorded, but the caller is told that nothing was
        // shown.
        return node != nullptr;
    });
}

void UpdateTest::TearDown() {
    // The game lets go of its downloads and network objects while the peer and the folders still
    // exist.
    resetGame();
    // The recorded boxes hold engine nodes, which must be released before the engine's own
    // teardown.
    boxes.clear();
    http.reset();
    frames.reset();
    testsupport::leaveGameFolders();
    log.reset();
    EngineTest::TearDown();
}

// The extra entries go inside the dict after the two fixed ones, so they must be whole key and
// value pairs. Calling it again replaces the file.
void UpdateTest::writeServices(const std::string& extraEntries) {
    temp.write("package/config/services.plist",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>update-service</key><string>127.0.0.1:" +
                   std::to_string(http->port()) +
                   "</string>"
                   "<key>update-public-key</key><string>" +
                   hex(publicKey, sizeof(publicKey)) + "</string>" + extraEntries + "</dict></plist>\n");
    // Settings already read from an earlier file are forgotten, so the new one counts.
    ServiceSettings::reset();
}

std::string UpdateTest::saveFolder() const {
    return Utils::getSaveFilePath();
}

// The signature is valid even when the facts are not true: a size of 5 for "abc" is signed as 5.
// So a test can send a manifest that opens correctly but does not match its file. Name and version
// go into the JSON unescaped and must not hold quotes.
std::string UpdateTest::signedManifest(const std::string& bytes, const ManifestFacts& facts) const {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    const std::string json =
        "{\"name\":\"" + facts.name + "\",\"version\":\"" + facts.version +
        "\",\"size\":" + std::to_string(facts.size < 0 ? (long long)bytes.size() : facts.size) +
        ",\"sha256\":\"" + (facts.sha256Hex.empty() ? hex(digest, sizeof(digest)) : facts.sha256Hex) + "\"}";
    std::string signedMessage(crypto_sign_BYTES + json.size(), '\0');
    unsigned long long length = 0;
    crypto_sign(reinterpret_cast<unsigned char*>(&signedMessage[0]), &length,
                reinterpret_cast<const unsigned char*>(json.data()), json.size(), secretKey);
    signedMessage.resize(length);
    return signedMessage;
}

void UpdateTest::publish(const std::string& name, const std::string& bytes, const ManifestFacts& facts,
                         testsupport::HttpFault fault) {
    // The fault touches the file alone; the manifest beside it is served whole.
    http->serveFile(filePath(name), bytes, fault);
    http->serveFile(filePath(name) + ".manifest", signedManifest(bytes, facts));
}

std::string UpdateTest::zip(const testsupport::ZipEntries& entries) const {
    return testsupport::zipBytes(temp.file("fixture"), entries);
}

std::string UpdateTest::packed(const std::string& key) const {
    unsigned long size = 0;
    unsigned char* data = ZpExplorer::sharedZpExplorer()->getFileData(key, &size);
    if (!data)
        return "<none>";
    // Built with the length, as pack content may hold zero bytes. The array belongs to the caller
    // and is freed after the copy.
    std::string content(reinterpret_cast<const char*>(data), size);
    delete[] data;
    return content;
}

// Flushes after adding, so the entry is in the pack file and not only in memory when the test
// begins.
void UpdateTest::pack(const std::string& key, const std::string& content) const {
    ASSERT_TRUE(engine::FileUtils::getInstance().addFileDataToZpk(
        packPath(), key, reinterpret_cast<const unsigned char*>(content.data()), content.size()));
    ASSERT_TRUE(engine::FileUtils::getInstance().ZpkFileFlush(packPath()));
}

// The path must match in full, so asking for an archive does not count requests for its
// ".manifest".
std::vector<testsupport::HttpPeerRequest> UpdateTest::requestsOn(const std::string& path) const {
    std::vector<testsupport::HttpPeerRequest> found;
    for (const auto& request : http->requests())
        if (request.path == path)
            found.push_back(request);
    return found;
}

} // namespace updatetest
