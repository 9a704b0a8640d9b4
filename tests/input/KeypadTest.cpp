/*
 * Injected key presses are checked through the shared log, which shows which delegates answered
 * and in what order. A delegate that a test registers and then releases is left to the
 * dispatcher's reference, and its destroyed flag shows when that reference goes. current() asks
 * the director anew on each call, which matters once a test has swapped the dispatcher.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/input/KeypadDispatcher.h"

using engine::KeypadMsgType;
using inputtest::events;
using Lines = std::vector<std::string>;

namespace {

class Keys : public engine::Ref, public engine::KeypadDelegate {
public:
    static Keys* make(const std::string& name) {
        auto* k = new Keys();
        k->name = name;
        return k;
    }
    ~Keys() override {
        if (destroyed)
            *destroyed = true;
    }
    void keyBackClicked() override { hit("back"); }
    void keyMenuClicked() override { hit("menu"); }
    void keyVolumeUpClicked() override { hit("up"); }
    void keyVolumeDownClicked() override { hit("down"); }

    std::string name;
    std::function<void()> onKey;
    bool* destroyed = nullptr;

private:
    void hit(const char* key) {
        // Logged before the hook, so the line is there even if the hook unregisters this delegate.
        events().push_back(name + ":" + key);
        if (onKey)
            onKey();
    }
};

using KeypadTest = inputtest::InputTest;

engine::KeypadDispatcher* current() {
    return engine::Director::getInstance()->getKeypadDispatcher();
}

TEST_F(KeypadTest, EveryDelegateInRegistrationOrderHeldUntilRemoved) {
    bool destroyed = false;
    Keys* a = Keys::make("A");
    Keys* b = Keys::make("B");
    a->destroyed = &destroyed;
    current()->addDelegate(a);
    current()->addDelegate(b);
    current()->addDelegate(a); // already there: stays first
    a->release();
    b->release();

    for (KeypadMsgType key : {KeypadMsgType::BackClicked, KeypadMsgType::MenuClicked,
                              KeypadMsgType::VolumeUpClicked, KeypadMsgType::VolumeDownClicked})
        testsupport::pressKey(key);
    EXPECT_EQ(events(), (Lines{"A:back", "B:back", "A:menu", "B:menu", "A:up", "B:up", "A:down", "B:down"}));

    EXPECT_FALSE(destroyed);
    // The test gave up its reference above, so this drops the last one. Had the repeated add
    // retained A a second time, the flag would stay false.
    current()->removeDelegate(a);
    EXPECT_TRUE(destroyed);
    events().clear();
    testsupport::pressKey(KeypadMsgType::BackClicked);
    EXPECT_EQ(events(), (Lines{"B:back"}));
}

TEST_F(KeypadTest, ChangesDuringDeliveryWaitUntilItEnds) {
    bool destroyed = false;
    Keys* a = Keys::make("A");
    Keys* b = Keys::make("B");
    engine::RefPtr<Keys> c(Keys::make("C"));
    // c took a reference of its own, so the one from make() has to go or C would leak.
    c->release();
    a->destroyed = &destroyed;
    current()->addDelegate(a);
    current()->addDelegate(b);
    a->release();
    b->release();
    // a and b are captured as plain pointers: a counted reference to A inside A's own hook would
    // be a cycle, and A would not be destroyed.
    a->onKey = [a, b, c, &destroyed] {
        current()->removeDelegate(a); // itself: still whole until the delivery ends
        current()->removeDelegate(b); // asked all the same this time
        current()->addDelegate(c.get());
        EXPECT_FALSE(destroyed);
    };
    testsupport::pressKey(KeypadMsgType::BackClicked);
    EXPECT_EQ(events(), (Lines{"A:back", "B:back"}));
    EXPECT_TRUE(destroyed);
    events().clear();
    testsupport::pressKey(KeypadMsgType::MenuClicked);
    EXPECT_EQ(events(), (Lines{"C:menu"}));
}

TEST_F(KeypadTest, ReplacingTheDispatcherTakesEffect) {
    Keys* old = Keys::make("Old");
    current()->addDelegate(old);
    old->release();

    // As start-up does: a new dispatcher, given a delegate, installed as the director's.
    auto* replacement = new engine::KeypadDispatcher();
    Keys* installed = Keys::make("New");
    replacement->addDelegate(installed);
    installed->release();
    engine::Director::getInstance()->setKeypadDispatcher(replacement);
    // From here the director's reference keeps the replacement alive for the comparison below.
    replacement->release();
    EXPECT_EQ(current(), replacement);

    testsupport::pressKey(KeypadMsgType::BackClicked);
    EXPECT_EQ(events(), (Lines{"New:back"}));

    // A delegate that installs yet another dispatcher while a key is delivered.
    installed->onKey = [] {
        auto* next = new engine::KeypadDispatcher();
        engine::Director::getInstance()->setKeypadDispatcher(next);
        next->release();
    };
    events().clear();
    testsupport::pressKey(KeypadMsgType::MenuClicked);
    EXPECT_EQ(events(), (Lines{"New:menu"}));
    // Delegates are not carried over: the dispatcher installed by the hook starts empty.
    EXPECT_TRUE(current()->getDelegates().empty());

    engine::LogCapture capture;
    // Null is refused with a logged assertion, and the director still has a dispatcher to hand
    // out.
    engine::Director::getInstance()->setKeypadDispatcher(nullptr);
    EXPECT_NE(current(), nullptr);
    EXPECT_TRUE(capture.contains("Assert failed"));
}

} // namespace
