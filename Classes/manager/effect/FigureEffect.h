#pragma once
// A floating combat number or word over its target sprite. For now it keeps
// its value and type, waits a moment once played and ends, telling its
// listener; the effect sprites complete its pictures and motion.
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

// The kinds of floating figure (damage, heal, miss, ...), as numbered by the
// servers' combat messages.
using FIGURETYPE = int;

class FigureEffect : public engine::Node {
public:
    using Listener = void (engine::Ref::*)();

    // Auto-released; the delay comes before the motion.
    static FigureEffect* create(int value, FIGURETYPE type, float delay);
    bool init(int value, FIGURETYPE type, float delay);
    ~FigureEffect() override;

    int getValue() const { return m_nValue; }
    FIGURETYPE getType() const { return m_nType; }
    // Retained; the target's position when it was set is kept.
    void setTagSprite(engine::Node* sprite);
    engine::Node* getTagSprite() const { return m_pTagSprite.get(); }
    const engine::Point& getTagOldPoint() const { return m_tagOldPoint; }
    // Called once when the figure ends; the object is not retained.
    template <class T> void setListen(T* object, void (T::*fn)()) {
        m_pListener = object;
        m_listen = static_cast<Listener>(fn);
    }

    void play();
    // Tells the listener and leaves the parent.
    void end();

private:
    int m_nValue = 0;
    FIGURETYPE m_nType = 0;
    float m_fDelay = 0;
    bool m_bEnded = false;
    engine::RefPtr<engine::Node> m_pTagSprite;
    engine::Point m_tagOldPoint;
    engine::Ref* m_pListener = nullptr;
    Listener m_listen = nullptr;
};
