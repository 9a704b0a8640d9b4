#pragma once
// A touchable loot picture on the map, removed when touched; the pick-up
// callback is told the drop kind as text.
#include "engine/scene/InputDelegates.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
} // namespace engine

class DropGoods : public engine::Node, public engine::TargetedTouchDelegate, public engine::KeypadDelegate {
public:
    using PickUpCallback = void (engine::Ref::*)(engine::Ref* text);
    static constexpr int kDropKind = 10;

    // Auto-released with the target and callback; null without the picture
    // "drap_effect_<id>.png" among the sprite frames.
    static DropGoods* create(int pictureId, engine::Ref* target, PickUpCallback callback);
    bool init(int pictureId);

    int getDropKind() const { return m_nDropKind; }
    engine::Sprite* getPicture() const { return m_pPicture; }

    void onEnter() override;
    void onExit() override;
    // A touch strictly inside the picture picks the drop up and is swallowed.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    int m_nDropKind = 0;
    // A child of this node.
    engine::Sprite* m_pPicture = nullptr;
    // Not retained: the scene outlives its drops.
    engine::Ref* m_pTarget = nullptr;
    PickUpCallback m_callback = nullptr;
};
