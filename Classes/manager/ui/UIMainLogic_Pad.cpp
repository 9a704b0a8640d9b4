// The direction pad: its frame and knob on the HUD layer, driven by the
// game scene's pad touches and reporting the knob to the scene.
#include "common/utils/Utils.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIDirButton.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace {
constexpr const char* kFrameName = "ui_interface_frame_1.png";
constexpr const char* kKnobName = "ui_interface_btn_3.png";
constexpr int kKnobZ = 420;
constexpr uint8_t kRestingOpacity = 180;

// A missing picture gives an empty sprite instead of null, so the pad can still be built and work
// without its art.
engine::Scale9Sprite* knobBackground(engine::SpriteFrame* frame) {
    return frame ? engine::Scale9Sprite::createWithSpriteFrame(frame) : engine::Scale9Sprite::create();
}
} // namespace

// Builds the pad once and needs the HUD layer to exist; later calls return at once. Knob movement
// comes back through setMovedDirCallBack and the touch state through setTouchDirCallBack.
void UIMainLogic::initDirButton() {
    if (m_pDirButton || !m_pUIMain)
        return;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* frameFrame = frames->spriteFrameByName(kFrameName);
    // The interface frame is the pad's frame: it rests where the pad rests.
    if (!m_pInterfaceFrame) {
        m_pInterfaceFrame =
            frameFrame ? engine::Sprite::createWithSpriteFrame(frameFrame) : engine::Sprite::create();
        if (m_pInterfaceFrame)
            m_pUIMain->addChild(m_pInterfaceFrame.get());
    }
    engine::SpriteFrame* knob = frames->spriteFrameByName(kKnobName);
    const engine::Size size = knob ? knob->getOriginalSize() : engine::Size();
    m_pDirButton = UIDirButton::create(knobBackground(knob), knobBackground(knob), size, this,
                                       static_cast<UIDirButton::Callback>(&UIMainLogic::setMovedDirCallBack),
                                       static_cast<UIDirButton::Callback>(&UIMainLogic::setTouchDirCallBack));
    if (m_pDirButton)
        m_pUIMain->addChild(m_pDirButton.get(), kKnobZ);
    // The zero point puts the new pad at rest, with the knob hidden and the frame dimmed.
    setDirPosition(engine::Point());
}

// Despite its name it switches the knob's visibility; only the frame changes opacity. At rest the
// frame stays visible at 180 of 255, about 71 percent.
void UIMainLogic::setDirButtonAlpha(bool on) {
    if (m_pDirButton)
        m_pDirButton->setVisible(on);
    if (m_pInterfaceFrame)
        m_pInterfaceFrame->setOpacity(on ? 255 : kRestingOpacity);
}

// Starts a touch at the point, or puts the pad to rest when the point is (0, 0). That value is
// reserved as the rest signal and can't stand for a touch.
void UIMainLogic::setDirPosition(const engine::Point& point) {
    m_dirPosition = point;
    if (point == engine::Point()) {
        setDirButtonAlpha(false);
        const engine::Point rest = Utils::getDirButtonDefaultPosition();
        if (m_pInterfaceFrame)
            m_pInterfaceFrame->setPosition(rest);
        if (m_pDirButton)
            m_pDirButton->setPosition(rest);
        return;
    }
    setDirButtonAlpha(true);
    // Frame and knob are children of the HUD layer, so the touch must be in its coordinates. With
    // an unscaled layer at (100, 0), a touch at (250, 80) becomes (150, 80).
    const engine::Point local = m_pUIMain ? m_pUIMain->convertToNodeSpace(point) : point;
    if (m_pInterfaceFrame)
        m_pInterfaceFrame->setPosition(local);
    if (m_pDirButton) {
        // Position, parameters and touch start all get the same local point, in this order, so the
        // knob is set up around the finger before the touch begins.
        m_pDirButton->setPosition(local);
        m_pDirButton->initParameters(local);
        m_pDirButton->touchBegan(local);
    }
}

// Moves only the knob; the frame stays where setDirPosition put it, and m_dirPosition keeps the
// starting point.
void UIMainLogic::setDirMoved(const engine::Point& point) {
    if (m_pDirButton)
        m_pDirButton->touchMoved(m_pUIMain ? m_pUIMain->convertToNodeSpace(point) : point);
}

// Ends the knob's touch but doesn't bring the pad to rest itself; that takes setDirPosition with
// the zero point.
void UIMainLogic::setDirEnded(const engine::Point& point) {
    if (m_pDirButton)
        m_pDirButton->touchEnded(m_pUIMain ? m_pUIMain->convertToNodeSpace(point) : point);
}

void UIMainLogic::setDirCaled(const engine::Point& point) {
    if (m_pDirButton)
        m_pDirButton->touchCancelled(m_pUIMain ? m_pUIMain->convertToNodeSpace(point) : point);
}

// Gives the scene the pad's centre and the knob's place together. Centre (150, 80) and knob (180,
// 80) describe a push of 30 to the right. Nothing is reported if either cast fails.
void UIMainLogic::setMovedDirCallBack(engine::Ref* knob) {
    auto* button = dynamic_cast<UIDirButton*>(knob);
    auto* scene = dynamic_cast<GameScene*>(gameSceneNode());
    if (button && scene)
        scene->setPanPoint(button->getDirCenterPoint(), button->getPosition());
}

// Reports whether the knob is active, apart from its position, so the scene can learn of a touch's
// start or end without a movement.
void UIMainLogic::setTouchDirCallBack(engine::Ref* knob) {
    auto* button = dynamic_cast<UIDirButton*>(knob);
    auto* scene = dynamic_cast<GameScene*>(gameSceneNode());
    if (button && scene)
        scene->setActive(button->getActive());
}
