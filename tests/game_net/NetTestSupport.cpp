#include "NetTestSupport.h"

#include <gtest/gtest.h>

#include "common/Event/EventInterface.h"
#include "common/utils/LogSystem.h"
#include "common/utils/PlistHandler.h"
#include "common/utils/SDK_Tlatform.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/StaticVariable.h"
#include "db/DBManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/PostQueue.h"
#include "engine/base/Value.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "manager/scene/login/PlatformLogin.h"
#include "manager/ui/UIMain_0316.h"
#include "net/NetManager.h"
#include "net/socket/CCNetDataCenter.h"
#include "net/socket/SocketClient.h"
#include "support/FrameStepper.h"
#include "support/GameFixture.h"
#include "support/GameNetFixture.h"

namespace nettest {

// The loop runs over m_ids because ids has been moved from. The event system is given this
// object's address, so the log must stay where it is until its destructor unregisters it.
EventLog::EventLog(std::vector<Events::CallbackEventID> ids) : m_ids(std::move(ids)) {
    for (Events::CallbackEventID id : m_ids)
        Events::EventInterface::PushCallbackEvent(id, this,
                                                  static_cast<Events::EVENT_EXE>(&EventLog::onEvent));
}

EventLog::~EventLog() {
    Events::EventInterface::DelCallbackEventByObject(this);
}

// Numbers and text are copied, so a record stays valid after the sender's parameters are gone. An
// event without parameters is still recorded, with four zeros and an empty text.
int EventLog::onEvent(Events::EventInfo& info) {
    Raise raise{{0, 0, 0, 0}, {}};
    if (const Events::EVENTPARAM* param = info.executeParam) {
        for (int i = 0; i < 4; ++i)
            raise.ints[i] = param->nParam1[i];
        // The payment order's id is a text object; the other events carry characters.
        if (param->pParam[2] && info.eventID == 473) {
            // The slot is cast to Ref first, so that dynamic_cast can check for a text object;
            // another kind of object is recorded as "(not a text)".
            auto* order = dynamic_cast<engine::String*>(static_cast<engine::Ref*>(param->pParam[2]));
            raise.text = order ? order->getString() : "(not a text)";
        } else if (param->pParam[2]) {
            // The slot is read as a zero-terminated string, so an event that carries anything else
            // there needs a case of its own, as 473 has.
            raise.text = static_cast<const char*>(param->pParam[2]);
        }
    }
    m_raises[info.eventID].push_back(raise);
    return 1;
}

void NetTest::SetUp() {
    EngineTest::SetUp();
    resetGameCore();
    testsupport::useGameFolders(temp);
    log = std::make_unique<engine::LogCapture>();
}

void NetTest::TearDown() {
    // The HTTP client is destroyed in here, before the peer it talks to goes away on the next
    // line.
    resetGameCore();
    http.reset();
    testsupport::leaveGameFolders();
    log.reset();
    EngineTest::TearDown();
}

// References and pointers to the purged singletons must not be used after this. Tests fetch them
// again through net() and socket().
void NetTest::resetGameCore() {
    engine::HttpClient::destroyInstance();
    NetManager::purgeSharedNetManager();
    SocketClient::purgeSharedSocketClient();
    CCNetDataCenter::purgeSharedNetDataCenter();
    UIMain_0316::purgeSharedUIMain();
    DataManager::purgeSharedDataManager();
    DBManager::purgeSharedDBManager();
    PlistHandler::deletePlistContent();
    LogSystem::Release();
    Events::EventInterface::Release();
    *SDK_Tlatform::getTlatform() = SDK_Tlatform();
    // These are global texts that no purge above covers by itself; left filled, they would show up
    // in the next test's login frames.
    for (std::string* text :
         {&pf_wexo_session_id, &pf_wexo_user, &pf_wexo_pf, &pf_wexo_pfkey, &pf_wexo_payTokan, &pf_wexo_MID,
          &platform_serverid, &platform_username, &platform_sgin})
        text->clear();
    Utils::g_sLoginName.clear();
    StaticVariable::s_nActivityUpdateCompleteMark = 0;
    StaticVariable::s_nTempActivityUpdateCompleteMark = 0;
    StaticVariable::s_nActivityUpdateLevelRank = 0;
    StaticVariable::s_nTempActivityUpdateLevelRank = 0;
    engine::clearMessageBoxes();
    // Cleared last, so that whatever the steps above queued or released late goes too.
    engine::PostQueue::instance().clear();
    engine::AutoreleasePool::instance().drain();
}

NetManager& NetTest::net() {
    return *NetManager::getInstance();
}

SocketClient& NetTest::socket() {
    return *SocketClient::getInstance();
}

void NetTest::useHttpPeer() {
    // An existing peer is kept with its port and recorded requests. The hosts are set through the
    // current NetManager, so call this again after resetGameCore.
    if (!http)
        http = std::make_unique<testsupport::HttpPeer>();
    const std::string host = "127.0.0.1:" + std::to_string(http->port());
    net().setWebServiceHost(host);
    net().setPaymentHost(host);
}

void NetTest::waitForAnswers() {
    // A failure returns from this helper only; the test goes on and meets the missing answers in
    // its own checks.
    ASSERT_TRUE(testsupport::waitForHttpAnswers(10)) << "the HTTP answers did not come";
}

// Paths must match exactly. Without an HTTP peer the result is empty.
std::vector<testsupport::HttpPeerRequest> NetTest::requestsOn(const std::string& path) const {
    std::vector<testsupport::HttpPeerRequest> found;
    if (http)
        for (const auto& request : http->requests())
            if (request.path == path)
                found.push_back(request);
    return found;
}

void NetTest::selectPeerServer(testsupport::GameServerPeer& peer) {
    testsupport::selectGameServer(peer);
}

bool NetTest::pollUntil(const std::function<bool()>& done, int timeoutMs) {
    return testsupport::pollSocketUntil(done, timeoutMs);
}

// The count includes frames from earlier connections to the same peer, so a second connection has
// to ask for a higher number.
bool NetTest::connectAndReceive(testsupport::GameServerPeer& peer, std::size_t frames) {
    selectPeerServer(peer);
    net().startConnServerThread();
    return pollUntil([&] { return peer.frames().size() >= frames; });
}

void NetTest::runScene(engine::Node* root) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(root);
    engine::Director::getInstance()->runWithScene(scene);
    testsupport::FrameStepper frames;
    // One frame is run, so that the director has taken up the scene before the test looks at it.
    frames.step(1.0f / 60);
}

std::string byte(uint8_t value) {
    // Built with an explicit length, so a value of 0 still gives a string of one byte.
    return std::string(1, static_cast<char>(value));
}

} // namespace nettest
