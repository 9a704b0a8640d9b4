#pragma once
// A floating combat number or word over its target sprite: a row of sprite
// frames (word, optional plus sign, digits) that rises, slides or bursts and
// fades, then ends and tells its two listeners.
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class BaseSprite;

// The kinds of floating figure (critical hit, experience, damage, dodge, ...),
// as the combat code numbers them.
using FIGURETYPE = int;

class FigureEffect : public engine::Node {
public:
    using Listener = void (engine::Ref::*)();
    using Listener1 = void (engine::Ref::*)(engine::Ref* object);

    static constexpr float kDefaultDistance = 100.0f;

    // Auto-released; the delay comes before the motion.
    static FigureEffect* create(int value, FIGURETYPE type, float delay);
    bool init(int value, FIGURETYPE type, float delay);
    ~FigureEffect() override;

    int getValue() const { return m_nValue; }
    FIGURETYPE getType() const { return m_nType; }
    // Motion style, 0 to 5.
    int getDir() const { return m_nDir; }
    float getDistance() const { return m_fDistance; }
    // Retained; the target's position when it was set is kept.
    void setTagSprite(engine::Node* sprite);
    engine::Node* getTagSprite() const { return m_pTagSprite.get(); }
    const engine::Point& getTagOldPoint() const { return m_tagOldPoint; }
    void setTagOldPoint(const engine::Point& point) { m_tagOldPoint = point; }
    // Called once when the figure ends; the object is retained until then.
    template <class T> void setListen(T* object, void (T::*fn)()) {
        m_pListener = object;
        m_listen = static_cast<Listener>(fn);
    }
    // Called once when the figure ends, with the figure.
    template <class T, class A> void setListen1(T* object, void (T::*fn)(A*)) {
        m_pListener1 = object;
        m_listen1 = static_cast<Listener1>(fn);
    }

    void play();
    // Tells both listeners and leaves the parent; later calls do nothing.
    void end();

private:
    bool isBurst() const;

    int m_nValue = 0;
    FIGURETYPE m_nType = 0;
    int m_nDir = 0;
    float m_fDistance = kDefaultDistance;
    bool m_bEnded = false;
    engine::RefPtr<engine::Node> m_pTagSprite;
    engine::Point m_tagOldPoint;
    engine::RefPtr<engine::Ref> m_pListener;
    Listener m_listen = nullptr;
    // Not retained: it is the layer that holds the figure.
    engine::Ref* m_pListener1 = nullptr;
    Listener1 m_listen1 = nullptr;
};
