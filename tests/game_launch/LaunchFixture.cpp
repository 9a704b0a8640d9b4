/*
 * Gives each launch test a clean game and device, runs the host's renderer start, and undoes it
 * afterwards. SetUp saves the signal actions before anything is launched; start() and TearDown
 * both put those saved actions back. The remaining helpers prepare package files and pack bytes,
 * or search the captured log.
 */
#include "LaunchFixture.h"

#include <cstring>

#include "CrashHandler.h"
#include "common/Packet/PacketFactoryManager.h"
#include "common/utils/SDK_Tlatform.h"
#include "common/utils/Utils.h"
#include "engine/base/Time.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Application.h"
#include "packs/ZpExplorer.h"
#include "packs/ZpPackage.h"
#include "support/EngineReset.h"

namespace launchtest {

const int kCrashSignals[5] = {SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV};

// A null new action makes sigaction a pure query. The SA_SIGINFO flag is tested first because
// sa_sigaction is only meaningful when it is set.
bool crashHookInstalled(int signal) {
    struct sigaction current;
    sigaction(signal, nullptr, &current);
    return (current.sa_flags & SA_SIGINFO) && current.sa_sigaction == &CrashHandler::android_sigaction;
}

void LaunchTest::SetUp() {
    JvmTest::SetUp();
    for (int i = 0; i < 5; ++i)
        sigaction(kCrashSignals[i], nullptr, &m_saved[i]);
    testsupport::resetEngine();
    *SDK_Tlatform::getTlatform() = SDK_Tlatform();
    Utils::m_strSDcardPath.clear();
    Utils::m_strPackageName.clear();
    // A factory still present here would mean that an earlier launch was not torn down.
    ASSERT_EQ(g_pPacketFactoryManager, nullptr);

    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setPackageFolder(m_dir.file("package"));
    files.setWritablePath(m_dir.file("writable"));
    ZpExplorer::sharedZpExplorer()->reset();
    testsupport::HostStandIn::set("sdPath", m_dir.file("sdcard"));
    m_log = std::make_unique<engine::LogCapture>();
}

// The application goes first, while the engine and the log capture still stand. It may already be
// gone when a test ended the game itself; deleting null does nothing.
void LaunchTest::TearDown() {
    // The game's teardown, as at the end of a run.
    delete engine::Application::getInstance();
    for (int i = 0; i < 5; ++i)
        sigaction(kCrashSignals[i], &m_saved[i], nullptr);
    engine::setTimeSource(nullptr);
    m_log.reset();
    testsupport::resetEngine();
    ZpExplorer::sharedZpExplorer()->reset();
}

void LaunchTest::start(int width, int height) {
    Java_com_vkrm_engine_GameRenderer_start(env(), nullptr, width, height);
    // The VM raises SIGSEGV on purpose and must keep its own handler: note
    // what the launch installed and put the VM's back at once.
    m_hookInstalled = true;
    // One missing hook turns the result false for good, yet the loop goes on so that each signal
    // gets its saved action back.
    for (int i = 0; i < 5; ++i) {
        m_hookInstalled = m_hookInstalled && crashHookInstalled(kCrashSignals[i]);
        sigaction(kCrashSignals[i], &m_saved[i], nullptr);
    }
}

std::string LaunchTest::saveFolder() const {
    return m_dir.file("sdcard/Android/data/com.vkrm.game/assets/");
}

// Both "assets/high/logo.db" and "high/logo.db" end up as package/high/logo.db.
void LaunchTest::package(const std::string& assetsName, const std::string& content) {
    // The package folder stands for the package's "assets/" folder.
    const std::string prefix = "assets/";
    m_dir.write("package/" + assetsName.substr(assetsName.rfind(prefix, 0) == 0 ? prefix.size() : 0),
                content);
}

// The pack is closed before its file is read back, so the bytes are the finished pack. Overwriting
// the byte at index 4 is what makes it another format version.
std::string LaunchTest::packBytes(bool otherVersion) {
    const std::string file = m_dir.file("made.db");
    zp::IPackage* pack = zp::create(file.c_str(), 4096);
    EXPECT_NE(pack, nullptr);
    if (pack)
        pack->addFileFromData("logo.png", reinterpret_cast<const uint8_t*>("logo"), 4, zp::FILE_COMPRESS);
    zp::close(pack);
    std::string bytes = m_dir.read("made.db");
    if (otherVersion)
        bytes[4] = '1';
    return bytes;
}

std::vector<std::string> LaunchTest::logLines() const {
    std::vector<std::string> out;
    for (const engine::LogLine& line : m_log->lines())
        if (!line.errorLog)
            out.push_back(line.text);
    return out;
}

// A line uses up at most one fragment: {"a", "b"} against the single line "a b" matches only "a"
// and gives false. An empty list gives true.
bool LaunchTest::logShowsInOrder(const std::vector<std::string>& fragments) const {
    std::size_t next = 0;
    for (const std::string& line : logLines())
        if (next < fragments.size() && line.find(fragments[next]) != std::string::npos)
            ++next;
    return next == fragments.size();
}

// The seconds are captured by value, so the clock stands still until the next call or until
// TearDown removes the source.
void LaunchTest::setNow(long long seconds) {
    engine::setTimeSource([seconds] {
        engine::TimeOfDay now;
        now.seconds = seconds;
        return now;
    });
}

} // namespace launchtest
