/*
 * Layers with touch or key input switched on are added to a running scene, and the tests read back
 * what the dispatchers hold or log what reaches the layers. order() turns the handler list into
 * strings by matching delegate addresses against s_known, so a layer has to be created through the
 * fixture's make() to show up there. s_known holds plain pointers and is emptied before the base
 * teardown.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/input/KeypadDispatcher.h"

using engine::Point;
using inputtest::dispatcher;
using inputtest::events;
using Lines = std::vector<std::string>;

namespace {

class TouchLayer : public engine::Layer {
public:
    static TouchLayer* make(const std::string& name, engine::TouchMode mode, int priority) {
        TouchLayer* layer = engine::createNode<TouchLayer>();
        layer->name = name;
        // The layer is in no scene yet, so this and the next two calls only store settings;
        // registration follows when it enters a running scene.
        layer->setTouchMode(mode);
        layer->setTouchPriority(priority);
        layer->setTouchEnabled(true);
        return layer;
    }
    ~TouchLayer() override {
        if (destroyed)
            *destroyed = true;
    }
    void onEnter() override {
        // Logged ahead of the base call, so the line precedes anything that entering causes.
        events().push_back(name + ".enter");
        Layer::onEnter();
    }
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        events().push_back(name + ":began");
        if (onBegan)
            onBegan();
        // Claiming the touch is what brings its end back to this layer, and with it the onEnded
        // hook.
        return true;
    }
    void ccTouchEnded(engine::Touch*, engine::Event*) override {
        events().push_back(name + ":ended");
        if (onEnded)
            onEnded();
    }
    void ccTouchesBegan(engine::TouchSet*, engine::Event*) override {
        events().push_back(name + ":touchesBegan");
    }
    void keyBackClicked() override { events().push_back(name + ":back"); }

    std::string name;
    std::function<void()> onBegan, onEnded;
    bool* destroyed = nullptr;
};

class LayerInputTest : public inputtest::InputTest {
protected:
    // Gives one string per known handler, in list order: the name, "(std)" if it is not targeted,
    // "@" with the priority, and "s" if it swallows. A targeted, swallowing A at 5 reads "A@5s".
    // Handlers of unknown delegates are left out, so an empty result alone does not prove that
    // nothing is registered.
    static std::vector<std::string> order() {
        std::vector<std::string> names;
        for (const testsupport::TouchHandlerInfo& info : testsupport::touchHandlers()) {
            // The match needs info.delegate to be the address of the whole layer; a pointer to one
            // of its base interfaces may be offset and would not compare equal.
            for (TouchLayer* known : s_known)
                if (info.delegate == static_cast<const void*>(known))
                    names.push_back(known->name + (info.targeted ? "" : "(std)") + "@" +
                                    std::to_string(info.priority) + (info.swallows ? "s" : ""));
        }
        return names;
    }
    TouchLayer* make(const std::string& name, engine::TouchMode mode, int priority) {
        TouchLayer* layer = TouchLayer::make(name, mode, priority);
        s_known.push_back(layer);
        return layer;
    }
    void TearDown() override {
        s_known.clear();
        InputTest::TearDown();
    }
    // Does not own its layers. A test that destroys one and then goes on must take it out first,
    // as an entry can outlast the object.
    static std::vector<TouchLayer*> s_known;
};

std::vector<TouchLayer*> LayerInputTest::s_known;

TEST_F(LayerInputTest, RegistersInItsOwnEnterBeforeItsChildrenAndLeavesInExit) {
    engine::Scene* scene = runScene();
    TouchLayer* parent = make("P", engine::TouchMode::OneByOne, 0);
    TouchLayer* child = make("C", engine::TouchMode::OneByOne, 0);
    // The lower number does not bring S forward: standard handlers are listed after the targeted
    // ones, so S comes last in the expected order.
    TouchLayer* standard = make("S", engine::TouchMode::AllAtOnce, -4);
    // Swallowing is on unless switched off, hence "C@0" next to "P@0s" below.
    child->setSwallowsTouches(false);
    parent->addChild(child);
    parent->addChild(standard);
    EXPECT_TRUE(order().empty()); // not running: state only

    scene->addChild(parent);
    // The child registered after its parent, so it is the newer of the two at priority 0.
    EXPECT_EQ(order(), (Lines{"C@0", "P@0s", "S(std)@-4"}));

    // Only the parent is removed, yet the list must end up empty, so the children have to
    // unregister along with it.
    parent->removeFromParentAndCleanup(true);
    EXPECT_TRUE(testsupport::touchHandlers().empty());
}

TEST_F(LayerInputTest, SwitchesWhileRunningTakeEffectAtOnce) {
    engine::Scene* scene = runScene();
    TouchLayer* a = make("A", engine::TouchMode::OneByOne, 0);
    TouchLayer* b = make("B", engine::TouchMode::OneByOne, 0);
    scene->addChild(a);
    scene->addChild(b);
    EXPECT_EQ(order(), (Lines{"B@0s", "A@0s"}));

    // Re-registering A puts it ahead of B at the same priority; this is how windows are brought forward.
    a->setTouchPriority(1);
    a->setTouchPriority(0);
    EXPECT_EQ(order(), (Lines{"A@0s", "B@0s"}));
    b->setTouchPriority(-129);
    EXPECT_EQ(order(), (Lines{"B@-129s", "A@0s"}));
    a->setTouchEnabled(false);
    EXPECT_EQ(order(), (Lines{"B@-129s"}));
    // A is switched off at this point, so the new mode shows in the registration that the next
    // call makes.
    a->setTouchMode(engine::TouchMode::AllAtOnce);
    a->setTouchEnabled(true);
    EXPECT_EQ(order(), (Lines{"B@-129s", "A(std)@0"}));
    b->setSwallowsTouches(false);
    EXPECT_EQ(order(), (Lines{"B@-129", "A(std)@0"}));
}

TEST_F(LayerInputTest, OffThenOnDuringATouchEndsRegisteredOnceAtTheNewPriority) {
    engine::Scene* scene = runScene();
    TouchLayer* a = make("A", engine::TouchMode::OneByOne, 0);
    TouchLayer* b = make("B", engine::TouchMode::OneByOne, 2);
    scene->addChild(a);
    scene->addChild(b);
    // Changing the priority re-registers the layer, here in the middle of a dispatch, when list
    // changes wait. A was first at 0 when the touch began and must end as a single entry at 5,
    // behind B at 2.
    a->onBegan = [a] { a->setTouchPriority(5); };
    testsupport::touchBegan(0, Point(1, 1));
    EXPECT_EQ(order(), (Lines{"B@2s", "A@5s"}));
    testsupport::touchEnded(0, Point(1, 1));
}

TEST_F(LayerInputTest, LayerClosingItsOwnWindowFromItsHandler) {
    engine::Scene* scene = runScene();
    bool destroyed = false;
    TouchLayer* window = make("W", engine::TouchMode::OneByOne, -130);
    TouchLayer* below = make("U", engine::TouchMode::OneByOne, 0);
    window->destroyed = &destroyed;
    window->onEnded = [window, &destroyed] {
        window->removeFromParentAndCleanup(true);
        EXPECT_FALSE(destroyed); // the dispatch holds it until it ends
    };
    scene->addChild(below);
    scene->addChild(window);
    // A reference left in the pool would keep W alive past the tap, and the destroyed check below
    // would fail.
    testsupport::FrameStepper::drainPool(); // the scene and the dispatcher hold it now
    // W is asked first at -130 and swallows the touch, so U logs nothing but its enter.
    testsupport::tap(Point(10, 10));
    EXPECT_EQ(events(), (Lines{"U.enter", "W.enter", "W:began", "W:ended"}));
    EXPECT_TRUE(destroyed);
    // W no longer exists, so its pointer leaves the list.
    s_known = {below};
    events().clear();
    testsupport::tap(Point(10, 10));
    EXPECT_EQ(events(), (Lines{"U:began", "U:ended"}));
}

TEST_F(LayerInputTest, KeysRegisterWithTheCurrentKeyDispatcherWhileRunning) {
    engine::Scene* scene = runScene();
    TouchLayer* a = make("A", engine::TouchMode::OneByOne, 0);
    a->setKeypadEnabled(true);
    scene->addChild(a);
    testsupport::pressKey(engine::KeypadMsgType::BackClicked);
    // Looks at the last line only, because entering the scene has already logged "A.enter".
    EXPECT_EQ(events().back(), "A:back");

    a->setKeypadEnabled(false);
    EXPECT_TRUE(engine::Director::getInstance()->getKeypadDispatcher()->getDelegates().empty());

    // A new dispatcher installed; a layer that turns keys on or enters later registers there.
    auto* installed = new engine::KeypadDispatcher();
    engine::Director::getInstance()->setKeypadDispatcher(installed);
    installed->release();
    // A is already running, so it registers at once, ahead of B, which enters below. That gives
    // the order A, B for the next key.
    a->setKeypadEnabled(true);
    TouchLayer* b = make("B", engine::TouchMode::OneByOne, 0);
    b->setKeypadEnabled(true);
    scene->addChild(b);
    events().clear();
    testsupport::pressKey(engine::KeypadMsgType::BackClicked);
    EXPECT_EQ(events(), (Lines{"A:back", "B:back"}));
    b->removeFromParentAndCleanup(true);
    // Leaving the scene unregistered B; the one delegate left is A.
    EXPECT_EQ(installed->getDelegates().size(), 1u);
}

} // namespace
