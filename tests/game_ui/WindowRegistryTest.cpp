// The window registry: creation once per id, placement and binding, closing,
// the reports of ids and layouts it cannot serve, the bound sprite sheets and
// windows destroyed behind its back.
#include "RegistryFixture.h"
#include "common/UIWindow/UIResource.h"
#include "common/UIWindow/UIWindowFactory.h"
#include "common/UIWindow/UIWindowFactoryManager.h"
#include "common/UIWindow/UIWindowStaticInterface.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "graphics/SheetFixtures.h"
#include "support/ImageFixtures.h"

namespace {

// Ids and logic slots are not the same numbers: ids 14 and 15 share slot 14, and the tested ids
// above them, 16 and 43, land one slot below their id. The cases sit on both sides of that shift
// and at its ends.
TEST_F(RegistryTest, RequestsMakeOneWindowPerIdHiddenCentredAndBoundToItsSlot) {
    struct Case {
        WindowID id;
        int slot;
    };
    const Case cases[] = {{0, 0}, {14, 14}, {15, 14}, {16, 15}, {43, 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        putLayout(c.id);
        RegistryLogic* logic = putLogic(c.slot, c.id);
        // The count of windows made keeps growing through the loop, so each case compares with its
        // own starting value: two requests may raise it by one only.
        const int before = RegistryWindow::made;
        UIWindow* first = request(c.id);
        UIWindow* second = request(c.id);
        auto* window = dynamic_cast<RegistryWindow*>(first);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(second, first);
        EXPECT_EQ(RegistryWindow::made, before + 1);
        EXPECT_EQ(window->GetWindowID(), c.id);
        EXPECT_EQ(window->getParent(), hud);
        EXPECT_FALSE(window->isVisible());
        EXPECT_FLOAT_EQ(window->getPosition().x, window->getCenterToWindow().x);
        EXPECT_FLOAT_EQ(window->getPosition().y, window->getCenterToWindow().y);
        EXPECT_EQ(window->m_pLogic, logic);
        EXPECT_EQ(window->binds, 1);
    }
    // One entry per case. Ids 14 and 15 stay two separate windows although they share a logic
    // slot.
    EXPECT_EQ(UIWindowManager::getInstance()->getAllUI().size(), 5u);

    // 44 is the first id past the highest one used above, and -1 lies below the range. The log is
    // cleared per id so that an earlier report cannot satisfy the check.
    for (int id : {44, -1}) {
        capture.clear();
        EXPECT_EQ(UIMainLogic::convertWindowIDToUILogicType(id), -1);
        EXPECT_TRUE(capture.contains("not found UILOGIC_TYPE by WindowID:" + std::to_string(id)));
    }
    // The -1 of a failed conversion can be passed straight to the lookup, which answers null. The
    // slot count is the first index past the end and gets the same answer.
    EXPECT_EQ(hud->getUIMainLogic()->getUILogic(-1), nullptr);
    EXPECT_EQ(hud->getUIMainLogic()->getUILogic(UIMainLogic::kUILogicCount), nullptr);
}

TEST_F(RegistryTest, ClosingForgetsTheWindowPurgesTexturesAndTheNextRequestRereads) {
    putLayout(0);
    testsupport::writeBytes(temp.file("package/unused.png"), testsupport::makePng(4, 4));
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // Puts a texture into the cache that no window uses. Closing the window must purge it, so its
    // absence later shows that the purge ran.
    ASSERT_NE(textures->addImage("unused.png"), nullptr);

    auto* window = dynamic_cast<RegistryWindow*>(request(0));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(UIWindowStaticInterface::isVisibleByWindowID(0)); // open but hidden
    // Visibility is read from the window itself, so it changes at once, without a tick for the
    // stack.
    window->changeVisibleState();
    EXPECT_TRUE(UIWindowStaticInterface::isVisibleByWindowID(0));

    window->removeUIWindow();
    // Releases what the pool still holds before the registry and the texture cache are looked at.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(UIWindowManager::getInstance()->getUI(0), nullptr);
    EXPECT_FALSE(UIWindowStaticInterface::isVisibleByWindowID(0));
    EXPECT_EQ(textures->textureForKey("unused.png"), nullptr);

    ASSERT_NE(request(0), nullptr);
    // The first window was made before the close and the second by the new request, so the
    // registry did not hand back the closed one.
    EXPECT_EQ(RegistryWindow::made, 2);
}

TEST_F(RegistryTest, RemoveByWindowTakesTheEntryThatHoldsIt) {
    putLayout(3);
    putLayout(5);
    UIWindow* three = request(3);
    UIWindow* five = request(5);
    ASSERT_NE(three, nullptr);
    ASSERT_NE(five, nullptr);
    // Id and window disagree on purpose. The window decides: entry 3 goes and entry 5 stays,
    // although 5 was the id passed.
    EXPECT_TRUE(UIWindowManager::getInstance()->removeUI(5, three));
    EXPECT_EQ(UIWindowManager::getInstance()->getUI(3), nullptr);
    EXPECT_EQ(UIWindowManager::getInstance()->getUI(5), five);
    // With neither an entry for 7 nor a window to search for, there is nothing to remove and the
    // call says so.
    EXPECT_FALSE(UIWindowManager::getInstance()->removeUI(7, nullptr));
    // An id that is already taken is refused, even for the very window that holds it, and the
    // refusal is logged.
    EXPECT_FALSE(UIWindowManager::getInstance()->addUI(5, five));
    EXPECT_TRUE(capture.contains("it == m_mapUI.end()"));
}

TEST_F(RegistryTest, UnservedRequestsReportAndEnterNothing) {
    for (int id : {44, -1}) {
        capture.clear();
        // Asks the factory manager directly, where the missing registration is reported. The
        // request below stops earlier, at the lookup of the layout's file name, and so logs a
        // different message.
        EXPECT_EQ(UIWindowFactoryManager::GetMe()->CreateWindow1(id, "x.ccbi", hud), nullptr);
        EXPECT_TRUE(capture.contains("No Register WindowID " + std::to_string(id)));
        EXPECT_EQ(UIWindowFactoryManager::GetMe()->GetWindowName(id), "");
        capture.clear();
        EXPECT_EQ(request(id), nullptr);
        EXPECT_TRUE(capture.contains("not found FileName by nWindowID:" + std::to_string(id)));
    }
    EXPECT_EQ(UIWindowFactoryManager::GetMe()->GetWindowName(0), "UIFactionList");

    // A missing layout, then one whose root is no window: null each time,
    // nothing entered, and the next request tries again.
    capture.clear();
    EXPECT_EQ(request(1), nullptr);
    EXPECT_TRUE(capture.contains("pWindow"));
    // This layout can be read, but its root is a plain node, so the failure comes from the root's
    // type and no longer from the missing file.
    putLayout(1, "node CCNode\n");
    capture.clear();
    EXPECT_EQ(request(1), nullptr);
    EXPECT_TRUE(capture.contains("pWindow"));
    // Failures must leave no entry behind. A stored null would block id 1, and the request after
    // the good layout is written could not succeed.
    EXPECT_TRUE(UIWindowManager::getInstance()->getAllUI().empty());
    putLayout(1);
    EXPECT_NE(request(1), nullptr);
}

TEST_F(RegistryTest, FactoriesOutsideTheTableOrReplacedAreDeleted) {
    // Static because the destructor of a class local to this function cannot reach the function's
    // automatic variables. It is set to 0 again below so that a repeated run starts afresh.
    static int destroyed = 0;
    class CountedFactory : public UIRowWindowFactory {
    public:
        using UIRowWindowFactory::UIRowWindowFactory;
        ~CountedFactory() override { ++destroyed; }
    };
    destroyed = 0;
    UIWindowFactoryManager* factories = UIWindowFactoryManager::GetMe();
    // Register owns the factory from the call on, even when it refuses it. Both refused factories
    // are therefore already deleted when the count is checked, and the caller must not delete
    // them.
    EXPECT_FALSE(factories->Register(new CountedFactory({44, "Outside", "x"})));
    EXPECT_FALSE(factories->Register(new CountedFactory({-1, "Outside", "x"})));
    EXPECT_EQ(destroyed, 2);
    // Id 7 already has a factory, so this logs a repeat and replaces it. The replaced one is not a
    // CountedFactory, so the count stays at 2 until Second pushes First out and makes it 3.
    EXPECT_TRUE(factories->Register(new CountedFactory({7, "First", "x"})));
    EXPECT_TRUE(capture.contains("Repeat Register WindowID 7"));
    EXPECT_TRUE(factories->Register(new CountedFactory({7, "Second", "x"})));
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(factories->GetWindowName(7), "Second");
    // Fetched first so that Release has an instance to take down. Second is the last counted
    // factory alive, which brings the count to 4.
    UIWindowCreateInterface::GetMe();
    UIWindowCreateInterface::Release(); // takes the factories with it
    EXPECT_EQ(destroyed, 4);
    EXPECT_EQ(s_pUIWindowFactoryManager, nullptr);
}

TEST_F(RegistryTest, PreloadAddsTheSheetsBoundToTheWindow) {
    temp.write("package/20130603/Resources/war.png", testsupport::asText(testsupport::makePng(16, 16)));
    // Two sheets with one 8 x 8 frame each, war1.png and war2.png, both cut from the same image. A
    // window may be bound to several sheets, and both must be loaded.
    for (int n : {1, 2})
        temp.write("package/20130603/Resources/FactionWarPlayer_" + std::to_string(n) + ".plist",
                   sheets::sheet(
                       2,
                       {sheets::Frame{"war" + std::to_string(n) + ".png", 0, 0, 8, 8, false, 0, 0, 8, 8, {}}},
                       "war.png"));
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // Window 5 is not bound to these sheets, so preloading for it must leave their frames out of
    // the cache.
    UIResource::preloadResourceByWindowID(5);
    EXPECT_EQ(frames->spriteFrameByName("war1.png"), nullptr);
    UIResource::preloadResourceByWindowID(23);
    EXPECT_NE(frames->spriteFrameByName("war1.png"), nullptr);
    EXPECT_NE(frames->spriteFrameByName("war2.png"), nullptr);
    UIResource::removeResourceByWindowID(23);
    EXPECT_EQ(frames->spriteFrameByName("war2.png"), nullptr);
}

TEST_F(RegistryTest, WindowDestroyedWithItsParentIsForgotten) {
    putLayout(2);
    putLayout(4);
    UIWindow* two = request(2);
    auto* four = dynamic_cast<RegistryWindow*>(request(4));
    ASSERT_NE(two, nullptr);
    ASSERT_NE(four, nullptr);
    // Takes away the pool's references, so that the windows live only as long as their parents
    // hold them.
    engine::AutoreleasePool::instance().drain();
    // Window 4 moves under window 2, and both go when 2 leaves the HUD.
    engine::RefPtr<RegistryWindow> keep(four);
    // Between the two parents only keep holds the window; without it this line would destroy it.
    four->removeFromParent();
    dynamic_cast<engine::Node*>(two)->addChild(four);
    // From here window 2 is the only owner of window 4, so removing 2 from the HUD destroys both.
    // The pointers two and four must not be used after that.
    keep.reset();
    dynamic_cast<engine::Node*>(two)->removeFromParent();
    EXPECT_EQ(UIWindowManager::getInstance()->getUI(2), nullptr);
    EXPECT_EQ(UIWindowManager::getInstance()->getUI(4), nullptr);
    EXPECT_FALSE(UIWindowStaticInterface::isVisibleByWindowID(4));
    // The cleanup runs after the windows are gone, so it must not meet an entry that still points
    // to one of them.
    UIWindowManager::getInstance()->removeAllUI();
    UIWindowManager::destroyInstance();
}

} // namespace
