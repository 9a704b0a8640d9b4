#pragma once
// The client state starts clean in every test, in a 960 x 640 window with
// fixed text metrics and frames on the manual clock; a loopback game server
// receives what the request senders send.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "common/Packet/NetData.h"
#include "common/Packet/SocketIOStream.h"
#include "engine/graphics/LabelFixedMetrics.h"
#include "engine/graphics/LabelFont.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "game_state/GameStateFixture.h"
#include "net/NetManager.h"
#include "support/FrameStepper.h"
#include "support/GameNetFixture.h"
#include "support/GameServerPeer.h"
#include "support/WireBytes.h"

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

    static void resetNetwork() { testsupport::resetGameNetwork(); }

    // Connects the network manager to the peer and waits until the frames it
    // sends on connecting have arrived; returns how many there were.
    std::size_t connectTo(testsupport::GameServerPeer& peer) {
        testsupport::selectGameServer(peer);
        NetManager::getInstance()->startConnServerThread();
        pollUntil([&] { return !peer.frames().empty(); });
        return peer.frames().size();
    }
    // Polls the socket client until `done` holds; false after two seconds.
    static bool pollUntil(const std::function<bool()>& done) { return testsupport::pollSocketUntil(done); }

    testsupport::FrameStepper frames;
};

using testsupport::bytes;

// A text as the wire carries it: a 16-bit length, then the bytes.
inline std::string wireText(const std::string& text) {
    return testsupport::WireBytes().text(text);
}

// A stream over a received body.
struct Body {
    explicit Body(const std::string& data) : bytes(data), in(bytes.data(), static_cast<int>(bytes.size())) {}
    std::string bytes;
    SocketInputStream in;
};
