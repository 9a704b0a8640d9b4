/*
 * Handlers append short strings to one shared log, and a test compares that log with the exact
 * sequence it expects. The log is a function-local static that outlives a test, so the fixture
 * clears it on both sides of each one. Probe writes its line before it runs a hook, which keeps
 * the log in call order even when the hook changes registrations.
 */
#pragma once
// Recording delegates and a running scene for the input tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/EngineReset.h"
#include "support/FrameStepper.h"
#include "support/TouchInjector.h"

namespace inputtest {

inline std::vector<std::string>& events() {
    static std::vector<std::string> log;
    return log;
}

// Ids come in the set's own iteration order: touches 1 and 2 give "[1,2]", an empty set gives
// "[]". The size is 1 only while the bracket stands alone, so the first id gets no comma.
inline std::string ids(const engine::TouchSet* set) {
    std::string out = "[";
    for (engine::Touch* t : *set)
        out += (out.size() > 1 ? "," : "") + std::to_string(t->getID());
    return out + "]";
}

// A targeted and standard delegate that logs "<name>:<handler>#<touch id>" and
// may run an action inside its handlers.
class Probe : public engine::Ref, public engine::TargetedTouchDelegate, public engine::StandardTouchDelegate {
public:
    // Returned with the caller's one reference.
    static Probe* make(const std::string& name, bool claims = false) {
        auto* p = new Probe();
        p->name = name;
        p->claims = [claims](engine::Touch*) { return claims; };
        return p;
    }
    ~Probe() override {
        if (destroyed)
            *destroyed = true;
    }

    bool ccTouchBegan(engine::Touch* t, engine::Event*) override {
        record("began", t);
        // The hook runs before claims is asked, so a hook that replaces claims changes the answer
        // for this same touch.
        if (onBegan)
            onBegan(t);
        return claims(t);
    }
    void ccTouchMoved(engine::Touch* t, engine::Event*) override { record("moved", t); }
    void ccTouchEnded(engine::Touch* t, engine::Event*) override {
        record("ended", t);
        if (onEnded)
            onEnded(t);
    }
    void ccTouchCancelled(engine::Touch* t, engine::Event*) override { record("cancelled", t); }
    void ccTouchesBegan(engine::TouchSet* s, engine::Event*) override {
        events().push_back(name + ":touchesBegan" + ids(s));
    }
    void ccTouchesMoved(engine::TouchSet* s, engine::Event*) override {
        events().push_back(name + ":touchesMoved" + ids(s));
    }
    void ccTouchesEnded(engine::TouchSet* s, engine::Event*) override {
        events().push_back(name + ":touchesEnded" + ids(s));
    }
    void ccTouchesCancelled(engine::TouchSet* s, engine::Event*) override {
        events().push_back(name + ":touchesCancelled" + ids(s));
    }

    std::string name;
    // Must hold a callable whenever a touch begins, since calling an empty std::function throws.
    // make() installs a constant answer, which a test may replace later.
    std::function<bool(engine::Touch*)> claims;
    std::function<void(engine::Touch*)> onBegan, onEnded;
    // Borrowed, and set by the destructor if not null; the bool must still exist when the probe
    // dies.
    bool* destroyed = nullptr;

private:
    void record(const char* what, engine::Touch* t) {
        events().push_back(name + ":" + what + "#" + std::to_string(t->getID()));
    }
};

inline engine::TouchDispatcher* dispatcher() {
    return engine::Director::getInstance()->getTouchDispatcher();
}

class InputTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base setup, so nothing logged during that setup can reach a test's
        // expectations.
        events().clear();
        useWindow(960, 640);
    }
    void TearDown() override {
        events().clear();
        EngineTest::TearDown();
    }
    // A running scene, entered through one frame.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        frames.step(1.0f / 60);
        return scene;
    }
    testsupport::FrameStepper frames;
};

} // namespace inputtest
