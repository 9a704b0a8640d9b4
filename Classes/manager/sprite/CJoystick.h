#pragma once
// An on-screen thumb stick: a background and a thumb picture on a layer.
// Dragging inside the circle moves the thumb; callers read a direction and a
// strength. In follow-touch mode the stick appears where the finger goes down
// and hides on release. While active the stick is registered with the touch
// dispatcher (which holds it) until Inactive.
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

class CJoystick : public engine::Layer {
public:
    static constexpr int kBackgroundTag = 88;
    static constexpr int kTouchPriority = 0;

    static CJoystick* createWithCenter(const engine::Point& centre, float radius, engine::Sprite* thumb,
                                       engine::Sprite* background, bool followTouch);
    static CJoystick* create();
    bool initWithCenter(const engine::Point& centre, float radius, engine::Sprite* thumb,
                        engine::Sprite* background, bool followTouch);

    // Takes touches without swallowing them and moves the thumb every frame.
    void Active();
    void Inactive();
    bool isActive() const { return m_bActive; }

    // The unit vector from the held point towards the centre; (0, 0) on the centre.
    engine::Point getDirection() const;
    // How far the held point is from the centre: 0 to the radius.
    float getVelocity() const;

    const engine::Point& getCenter() const { return m_kCenter; }
    const engine::Point& getCurrentPoint() const { return m_kCurrentPoint; }
    engine::Sprite* getThumb() const { return m_pJsSprite; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // A touch the system takes away lets the stick go as a release does.
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // The thumb halves its distance to the held point.
    void updatePos(float dt);

private:
    engine::Point m_kCenter;
    engine::Point m_kCurrentPoint;
    bool m_bActive = false;
    float m_fRadius = 0;
    engine::Sprite* m_pJsSprite = nullptr; // a child
    bool m_bFollowTouch = false;
};
