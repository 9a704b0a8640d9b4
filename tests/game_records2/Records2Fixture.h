#pragma once
// The client state starts clean in every test, in a 960 x 640 window with
// fixed text metrics and frames on the manual clock; a loopback game server
// receives what the request senders send.
#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>

#include "common/Packet/NetData.h"
#include "common/Packet/SocketIOStream.h"
#include "engine/graphics/LabelFixedMetrics.h"
#include "engine/graphics/LabelFont.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "game_state/GameStateFixture.h"
#include "net/NetManager.h"
#include "net/socket/CCNetDataCenter.h"
#include "net/socket/SocketClient.h"
#include "support/FrameStepper.h"
#include "support/GameServerPeer.h"

class Records2Test : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        resetNetwork();
        engine::GLView* view = engine::GLView::sharedOpenGLView();
        view->setFrameSize(960, 640);
        engine::Director::getInstance()->setOpenGLView(view);
        engine::LabelFontSystem::getInstance().setProvider(
            std::make_shared<engine::FixedMetricFontProvider>());
    }
    void TearDown() override {
        resetNetwork();
        engine::LabelFontSystem::getInstance().reset();
        GameStateTest::TearDown();
    }

    static void resetNetwork() {
        NetManager::purgeSharedNetManager();
        SocketClient::purgeSharedSocketClient();
        CCNetDataCenter::purgeSharedNetDataCenter();
    }

    static DataManager& state() { return *DataManager::getInstance(); }

    // Connects the network manager to the peer and waits until the frames it
    // sends on connecting have arrived; returns how many there were.
    std::size_t connectTo(testsupport::GameServerPeer& peer) {
        ServerItem* item = ServerItem::create();
        item->serverId = 7;
        item->serverIp = peer.address();
        NetManager::getInstance()->getServerList()->addObject(item);
        NetManager::getInstance()->setSelectServerID(7);
        NetManager::getInstance()->startConnServerThread();
        pollUntil([&] { return !peer.frames().empty(); });
        return peer.frames().size();
    }
    // Polls the socket client until `done` holds; false after two seconds.
    static bool pollUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            SocketClient::getInstance()->dispatchRecvCallback(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    testsupport::FrameStepper frames;
};

// Bytes written as numbers, for readable expectations.
inline std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

// A text as the wire carries it: a 16-bit length, then the bytes.
inline std::string wireText(const std::string& text) {
    return bytes({static_cast<int>(text.size() >> 8), static_cast<int>(text.size() & 0xFF)}) + text;
}

// A stream over a received body.
struct Body {
    explicit Body(const std::string& data) : bytes(data), in(bytes.data(), static_cast<int>(bytes.size())) {}
    std::string bytes;
    SocketInputStream in;
};
