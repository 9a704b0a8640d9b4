#pragma once
// What the message boxes and tips share: their callbacks (a target and a
// member function of it taking one engine object, or for UITips1's item
// callback a node) and the loading of a box's shared instance.
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMain_0316.h"

namespace engine {
class Node;
}

using SelTipsHandler = void (engine::Ref::*)(engine::Ref* object);
using SelTipsNodeHandler = void (engine::Ref::*)(engine::Node* node);

template <class T> SelTipsHandler tipsSelector(void (T::*fn)(engine::Ref*)) {
    return static_cast<SelTipsHandler>(fn);
}
template <class T> SelTipsNodeHandler tipsNodeSelector(void (T::*fn)(engine::Node*)) {
    return static_cast<SelTipsNodeHandler>(fn);
}

// One stored callback with its object, as a button press copies it: the
// copy keeps the target and the object alive for the call, whatever the
// callback does to the box that stored them.
struct TipsCall {
    engine::RefPtr<engine::Ref> target;
    SelTipsHandler handler = nullptr;
    engine::RefPtr<engine::Ref> object;

    void run() const {
        if (target && handler)
            (target.get()->*handler)(object.get());
    }
};

// The target and the two callbacks of the two-button boxes and tips.
struct TipsTwoCallbacks {
    engine::RefPtr<engine::Ref> target;
    SelTipsHandler first = nullptr;
    SelTipsHandler second = nullptr;
    engine::RefPtr<engine::Ref> firstObject;
    engine::RefPtr<engine::Ref> secondObject;

    void set(engine::Ref* newTarget, SelTipsHandler newFirst, engine::Ref* newFirstObject,
             SelTipsHandler newSecond, engine::Ref* newSecondObject) {
        target.reset(newTarget);
        first = newFirst;
        firstObject.reset(newFirstObject);
        second = newSecond;
        secondObject.reset(newSecondObject);
    }
    void clear() { set(nullptr, nullptr, nullptr, nullptr, nullptr); }
    TipsCall firstCall() const { return {target, first, firstObject}; }
    TipsCall secondCall() const { return {target, second, secondObject}; }
};

// A box's shared instance: on first use its layout is read with the HUD
// layer as owner and the box added to the HUD layer, centred. True when this
// call loaded it; `shared` stays null when the layout does not load.
// A shared box left in a HUD that has since been replaced (back at the
// login screen) is dropped and a new one loaded: shown there it would be out
// of sight, and its stored callbacks may be all that keeps the old HUD alive.
template <class Box> bool loadSharedTips(Box*& shared, const char* layout) {
    UIMain_0316* hud = UIMain_0316::getInstance();
    if (shared && shared->getParent() != hud) {
        engine::RefPtr<Box> stale(shared);
        shared = nullptr;
        stale->removeFromParent();
    }
    if (shared)
        return false;
    auto* box = hud ? dynamic_cast<Box*>(CCBLoader::GetMe()->GetNode(layout, hud)) : nullptr;
    if (!box)
        return false;
    shared = box;
    hud->addChild(box);
    box->centerToParentWindow();
    return true;
}
