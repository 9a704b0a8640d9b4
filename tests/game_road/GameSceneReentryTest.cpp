// The game scene entered and left again and again in one run, as against a
// server that drops every connection: each drop shows the connection box, its
// confirm leads to the login, and the login, the server page and the loading
// lead back into the game scene. Whatever an entry builds goes when it is
// left, so the heap stays level however many entries there are.
#include <malloc.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "RoadFixture.h"
#include "support/GameNetFixture.h"
#include "tools/standin/StandInWeb.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator statistics (its own header is not installed with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The bytes the process's heap holds for its callers now: the sanitizer's
// allocator's count in a sanitized build, else the C library's.
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

class GameSceneReentry : public RoadBase {
protected:
    // The HUD's connection box shown.
    static UITips1* shownBox() {
        GameScene* game = GameScene::getRunningGameScene();
        UITips1* box = game && game->getUIMainLogic() ? game->getUIMainLogic()->getUITips1() : nullptr;
        return box && box->isVisible() ? box : nullptr;
    }
    bool serverPageShown() {
        UILogin* login = loginWindow();
        engine::Node* page = login ? login->getMemberAs<engine::Node>("LoginServerLayer") : nullptr;
        return page && page->isVisible();
    }
};

} // namespace

TEST_F(GameSceneReentry, FortyEntriesOfTheGameSceneKeepNoMoreHeapThanTwo) {
    constexpr int kEntries = 40;
    // About as long as an entry takes to show its first second and a half.
    constexpr int kSettleFrames = 90;
    standin::StandInWorld::Options options;
    options.logMessages = false;
    standin::StandInWorld world(options, nullptr);
    standin::StandInWeb web(world.address(), nullptr);
    useWebService(web.address());
    m_world = &world;

    ROAD_TO_THE_WORLD();
    float at[2] = {0, 0};
    NEW_ROLE_THROUGH_THE_WELCOME(at);

    std::vector<std::size_t> heap;
    std::vector<std::size_t> refs;
    std::string series;
    for (int entry = 1;; ++entry) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        REACH("the game scene", GameScene::getRunningGameScene() != nullptr);
        for (int i = 0; i < kSettleFrames; ++i)
            frame();
        // What the test itself records would grow with the entries: the log lines and the world's copy of
        // every frame go first.
        m_log->clear();
        world.peer().forgetReceived();
        heap.push_back(heapInUse());
        refs.push_back(engine::Ref::liveCount());
        series += "\n  entry " + std::to_string(entry) + ": " + std::to_string(heap.back()) + " bytes, " +
                  std::to_string(refs.back()) + " objects";
        if (entry == kEntries)
            break;

        // The server drops the connection; the box's confirm leads to the login.
        world.peer().drop();
        testsupport::pollSocketUntil([] { return !SocketClient::getInstance()->isConnected(); });
        REACH("the connection box", shownBox() != nullptr);
        UITips1* box = shownBox();
        engine::Control* confirm = controlCalling(
            box, static_cast<engine::SelControlHandler>(&UITips1::onClickButtonCallBack_Tips1Btn1));
        ASSERT_NE(confirm, nullptr);
        const engine::Size size = confirm->getContentSize();
        ASSERT_TRUE(road::framePoint(confirm, engine::Point(size.width / 2, size.height / 2), at));
        tapAt(at[0], at[1]);
        REACH("the login", loginWindow() != nullptr);
        REACH("the login or server page", serverPageShown() || locate("login button", at));
        if (!serverPageShown()) {
            ASSERT_TRUE(tap("LoginLoginBtn"));
            REACH("the server page", serverPageShown());
        }
        ASSERT_TRUE(tap("LoginServerEnterBtn"));
    }
    ASSERT_EQ(heap.size(), static_cast<std::size_t>(kEntries));
    std::printf("the heap in use after each entry:%s\n", series.c_str());
    const long long kept = static_cast<long long>(heap.back()) - static_cast<long long>(heap[1]);
    EXPECT_LE(kept, 1 << 20) << "from the 2nd entry to the " << kEntries << "th the heap grew " << kept
                             << " bytes";
    // The engine's objects, counted without noise: an entry's scene, windows and effects all go.
    const long long objects = static_cast<long long>(refs.back()) - static_cast<long long>(refs[1]);
    EXPECT_LE(objects, 100) << "from the 2nd entry to the " << kEntries << "th " << objects
                            << " more engine objects live";
}
