/*
 * Drives a knob that follows the finger within a circle around m_centre and springs back on
 * release. Each handler updates the position or m_bActive before calling the target, which reads
 * the new state from the button it is passed.
 */
#include "manager/ui/UIDirButton.h"

#include <cmath>

#include "common/utils/Utils.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/graphics/Scale9Sprite.h"
#include "manager/ui/UIMainLogic.h"

namespace {
constexpr const char* kSourceFile = "Classes/manager/ui/UIDirButton.cpp";
// How much farther than the pad's touch area the knob may go.
constexpr float kRadiusBeyondPad = 70.0f;
} // namespace

UIDirButton* UIDirButton::create(engine::Scale9Sprite* normal, engine::Scale9Sprite* pressed,
                                 const engine::Size& size, engine::Ref* target, Callback moved,
                                 Callback touched) {
    // A null normal sprite fails inside the initialiser, so it takes the same null return as a
    // refused init.
    UIDirButton* button = engine::createRefWith<UIDirButton>(
        [&](UIDirButton* knob) { return normal && knob->initWithBackgroundSprite(normal); });
    if (!button)
        return nullptr;
    button->m_fRadius = Utils::getDirButtonH() + kRadiusBeyondPad;
    if (pressed)
        button->setBackgroundSpriteForState(pressed, engine::kControlStateHighlighted);
    button->setTitleColorForState(engine::Colour3B(255, 255, 255), engine::kControlStateHighlighted);
    button->setPreferredSize(size);
    // A missing target or callback is only reported; the button is still made, and call skips what
    // is absent.
    if (!target || !moved || !touched)
        engine::checkLine(kSourceFile, "create", 93);
    button->m_pTarget = target;
    button->m_pMoved = moved;
    button->m_pTouched = touched;
    return button;
}

// The base gets the size as given while m_preferredSize holds double: 80 by 80 is kept as 160 by
// 160.
void UIDirButton::setPreferredSize(const engine::Size& size) {
    engine::ControlButton::setPreferredSize(size);
    m_preferredSize = engine::Size(2 * size.width, 2 * size.height);
}

void UIDirButton::call(Callback callback) {
    if (m_pTarget && callback)
        (m_pTarget->*callback)(this);
}

void UIDirButton::touchBegan(const engine::Point& /*point*/) {
    if (auto* hud = dynamic_cast<UIMainLogic*>(m_pTarget))
        hud->closeQuickFunction();
    // Set before the callback, so the touched listener can tell a press (false) from a release
    // (true).
    m_bActive = false;
    call(m_pTouched);
}

void UIDirButton::touchMoved(const engine::Point& point) {
    const float dx = point.x - m_centre.x;
    const float dy = point.y - m_centre.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Past the radius the offset is shortened but keeps its direction: with radius 100 and offset
    // (120, 160), the distance is 200 and the knob sits at (60, 80) from the centre.
    if (distance > m_fRadius)
        setPosition(
            engine::Point(m_centre.x + dx / distance * m_fRadius, m_centre.y + dy / distance * m_fRadius));
    else
        setPosition(point);
    call(m_pMoved);
}

void UIDirButton::touchEnded(const engine::Point& /*point*/) {
    // Recentred first, so the moved listener sees no deflection before the release is announced.
    setPosition(m_centre);
    call(m_pMoved);
    m_bActive = true;
    call(m_pTouched);
}

void UIDirButton::touchCancelled(const engine::Point& /*point*/) {
    setPosition(m_centre);
    call(m_pMoved);
}
