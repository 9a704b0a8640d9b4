/*
 * Controls a particle system that joins the layer as a child only when setBlendAdditive first
 * runs.
 */
#include "manager/sprite/BasePartice.h"

void BasePartice::update(float) {}

void BasePartice::onEnter() {
    engine::ColourLayer::onEnter();
    initWithColor(engine::Colour4B(0, 0, 0, 0));
}

void BasePartice::restartCallback(engine::Ref*) {
    if (m_pEmitter)
        m_pEmitter->resetSystem();
}

void BasePartice::setBlendAdditive(bool additive) {
    if (!m_pEmitter)
        return;
    m_pEmitter->setBlendAdditive(additive);
    m_pEmitter->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Set on every call, so the constant replaces whatever rate the system had, including one
    // changed since the last call.
    m_pEmitter->setEmissionRate(kEmissionRate);
    // Switching the blend again must not add the system a second time.
    if (!m_pEmitter->getParent())
        addChild(m_pEmitter.get());
}

void BasePartice::setEmitterPosition() {}
