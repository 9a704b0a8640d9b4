#include "manager/effect/FigureEffect.h"

#include "engine/scene/actions/Actions.h"

namespace {

// How long a figure stays up.
constexpr float kShownSeconds = 0.8f;

} // namespace

FigureEffect* FigureEffect::create(int value, FIGURETYPE type, float delay) {
    return engine::createNode<FigureEffect>(value, type, delay);
}

bool FigureEffect::init(int value, FIGURETYPE type, float delay) {
    if (!Node::init())
        return false;
    m_nValue = value;
    m_nType = type;
    m_fDelay = delay;
    return true;
}

FigureEffect::~FigureEffect() = default;

void FigureEffect::setTagSprite(engine::Node* sprite) {
    m_pTagSprite = sprite;
    if (sprite)
        m_tagOldPoint = sprite->getPosition();
}

void FigureEffect::play() {
    runAction(engine::Sequence::create(engine::DelayTime::create(m_fDelay + kShownSeconds),
                                       engine::CallFunc::create(this, &FigureEffect::end)));
}

void FigureEffect::end() {
    if (m_bEnded)
        return;
    m_bEnded = true;
    // The listener may be the target sprite, which this figure keeps alive.
    if (m_pListener && m_listen)
        (m_pListener->*m_listen)();
    removeFromParentAndCleanup(true);
}
