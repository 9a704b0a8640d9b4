/*
 * Shows a rise in steps driven by timers and actions: setShenTongZhi decides whether a run starts,
 * setTotalValue lays out the digits, and stopValue, gundong, setAddValue and hideEffect follow one
 * another through callbacks. m_bOpen is cleared at the start and set again by setIsOpen at the
 * end, so setShenTongZhi does not overlap two runs. The sprite array starts with the most
 * significant digit and the two figure vectors with the least, and all three must grow and shrink
 * together.
 */
#include "manager/effect/ShenTongEffect.h"

#include <cstdio>
#include <string>

#include "common/custom/ui/CustomCutLayer.h"
#include "data/DataManager.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/actions/Actions.h"

namespace {

constexpr const char* kBackgroundFrame = "ui_shentongzhipic_bg.png";
constexpr const char* kPlusFrame = "uinumberjiahao.png";
constexpr float kDigitsX = 90;
constexpr float kDigitsY = 40;
constexpr float kGainScale = 0.8f;
constexpr float kGainTime = 1.5f;
constexpr float kFadeTime = 0.8f;

std::string digitFrame(int digit) {
    char name[32];
    std::snprintf(name, sizeof name, "effect_lz_%d.png", digit);
    return name;
}

engine::SpriteFrame* frameNamed(const std::string& name) {
    return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
}

// A sprite of the frame; null when the frame does not exist.
engine::Sprite* frameSprite(const std::string& name) {
    return frameNamed(name) ? engine::Sprite::createWithSpriteFrameName(name) : nullptr;
}

// The decimal digits, least significant first.
std::vector<int> digitsOf(int value) {
    std::vector<int> digits;
    // A do loop, so that 0 still yields one digit; 150 gives {0, 5, 1}.
    do {
        digits.push_back(value % 10);
        value /= 10;
    } while (value > 0);
    return digits;
}

} // namespace

ShenTongEffect* ShenTongEffect::createShenTongEffect() {
    return engine::createNode<ShenTongEffect>();
}

ShenTongEffect::~ShenTongEffect() = default;

bool ShenTongEffect::init() {
    if (!Sprite::init())
        return false;
    m_pRollingSprites = engine::Array::create();
    engine::Sprite* background = frameSprite(kBackgroundFrame);
    // An empty sprite stands in for a missing picture, because setTotalValue uses the child with
    // this tag without a null check.
    if (!background)
        background = engine::Sprite::create();
    m_pCutLayer = CustomCutLayer::create();
    m_pAddHolder = engine::Sprite::create();
    m_pAddRow = engine::Sprite::create();
    if (!background || !m_pCutLayer || !m_pAddHolder || !m_pAddRow)
        return false;
    addChild(background, 0, kBackgroundTag);
    m_pCutLayer->setPosition(-70, -20);
    m_pCutLayer->setAnchorPoint(engine::Point(0, 0));
    m_pCutLayer->setContentSize(engine::Size(300, 45));
    addChild(m_pCutLayer);
    addChild(m_pAddHolder);
    m_pAddHolder->addChild(m_pAddRow);
    setVisible(false);
    return true;
}

void ShenTongEffect::setShenTongZhi(int value) {
    PlayerBaseAttribute* record = DataManager::getInstance()->getPlayerBaseAttribute();
    const int old = record ? record->m_nShenTong : 0;
    // In 64 bits: a value far below the kept one must not wrap into a rise.
    const long long gain = static_cast<long long>(value) - old;
    // The gain fits an int because the old value is at least 1. With 120 stored, 150 shows +30; a
    // 170 arriving during that run is only stored, and a later 200 shows +30 again. A stored 0, or
    // no record, starts no display.
    if (m_bOpen && gain >= 1 && old >= 1) {
        m_bOpen = false;
        setVisible(true);
        setTotalValue(value);
        m_nAddValue = static_cast<int>(gain);
    }
    if (record)
        record->m_nShenTong = value;
}

void ShenTongEffect::setTotalValue(int value) {
    const std::vector<int> digits = digitsOf(value);
    m_pCutLayer->removeAllChildren();
    auto* background = static_cast<engine::Sprite*>(getChildByTag(kBackgroundTag));
    background->removeAllChildren();
    background->setVisible(true);
    m_pRollingSprites->removeAllObjects();
    m_vecRollingValues.clear();
    m_vecFinalValues.clear();
    // Undoes the opacity left by the last fade. It has to run before the slide below is started,
    // since it stops the actions of every descendant.
    hideOrShowNode(this, false);

    float x = kDigitsX;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        engine::Sprite* sprite = frameSprite(digitFrame(*digit));
        // A digit without its picture is left out, its figures with it, so
        // that the spinning sprites and their figures stay paired.
        if (!sprite)
            continue;
        // The width is added before placing, so with pictures 20 points wide the value 150 puts
        // its digits at x 110, 130 and 150.
        x += sprite->getContentSize().width;
        sprite->setAnchorPoint(engine::Point(0, 0));
        background->addChild(sprite);
        m_pRollingSprites->addObject(sprite);
        sprite->setPosition(x, kDigitsY);
        // Inserting at the front reverses the order: for 150 the sprites read 1, 5, 0 and the
        // figures 0, 5, 1.
        m_vecRollingValues.insert(m_vecRollingValues.begin(), *digit);
        m_vecFinalValues.insert(m_vecFinalValues.begin(), *digit);
    }
    background->setPositionY(-50);
    background->runAction(engine::EaseIn::create(engine::MoveTo::create(0.2f, engine::Point(0, 0)), 0.2f));
    // Runs on the display itself, not on a child, so hideOrShowNode does not stop it.
    runAction(engine::Sequence::create(engine::DelayTime::create(kSpinTime),
                                       engine::CallFunc::create(this, &ShenTongEffect::stopValue)));
}

void ShenTongEffect::update(float /*dt*/) {
    const std::size_t count = m_pRollingSprites->count();
    for (std::size_t i = 0; i < count; ++i) {
        // The orders are opposite, so with three digits sprite 0 uses figure 2. A 9 is followed by
        // 0.
        int& figure = m_vecRollingValues[count - 1 - i];
        figure = (figure + 1) % 10;
        if (engine::SpriteFrame* frame = frameNamed(digitFrame(figure)))
            static_cast<engine::Sprite*>(m_pRollingSprites->objectAtIndex(i))->setDisplayFrame(frame);
    }
}

void ShenTongEffect::stopValue() {
    schedule(&ShenTongEffect::gundong, kStopInterval);
}

void ShenTongEffect::gundong(float /*dt*/) {
    // Each tick stops the leftmost digit still spinning and drops it from the array and both
    // vectors, so update no longer changes it; the sprite stays on screen as a child of the
    // background. The tick that finds the array empty ends the schedule, so three digits take four
    // ticks, about 0.6 s.
    if (m_pRollingSprites->count() > 0) {
        auto* sprite = static_cast<engine::Sprite*>(m_pRollingSprites->objectAtIndex(0));
        if (engine::SpriteFrame* frame = frameNamed(digitFrame(m_vecFinalValues.back())))
            sprite->setDisplayFrame(frame);
        m_pRollingSprites->removeObjectAtIndex(0);
        m_vecRollingValues.pop_back();
        m_vecFinalValues.pop_back();
        return;
    }
    unschedule(&ShenTongEffect::gundong);
    // The wait of 1.6 s outlasts the gain's flight of 1.5 s, so hideAddEffect has its turn before
    // the fade starts. The cast picks the overload without a parameter.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.1f),
        engine::CallFunc::create(this, static_cast<void (ShenTongEffect::*)()>(&ShenTongEffect::setAddValue)),
        engine::DelayTime::create(1.6f), engine::CallFunc::create(this, &ShenTongEffect::hideEffect)));
}

void ShenTongEffect::setAddValue() {
    setAddValue(m_nAddValue);
}

void ShenTongEffect::setAddValue(int value) {
    m_pAddRow->removeAllChildren();
    std::vector<std::string> pieces = {kPlusFrame};
    const std::vector<int> digits = digitsOf(value < 0 ? 0 : value);
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
        pieces.push_back(digitFrame(*digit));
    float x = 0;
    for (const std::string& name : pieces) {
        engine::Sprite* piece = frameSprite(name);
        if (!piece)
            continue;
        x += kGainScale * piece->getContentSize().width;
        piece->setPosition(x, 0);
        piece->setScale(kGainScale);
        m_pAddRow->addChild(piece);
        piece->runAction(engine::FadeOut::create(kGainTime));
    }
    m_pAddRow->setVisible(true);
    // A flight still under way would end in hideAddEffect and clear the row that was just filled.
    m_pAddHolder->stopAllActions();
    m_pAddHolder->setPosition(20, 30);
    m_pAddHolder->runAction(
        engine::Sequence::create(engine::MoveBy::create(kGainTime, engine::Point(80, 40)),
                                 engine::CallFunc::create(this, &ShenTongEffect::hideAddEffect)));
}

void ShenTongEffect::hideAddEffect() {
    m_pAddRow->removeAllChildren();
}

void ShenTongEffect::hideEffect() {
    // The delay of 1.0 s is longer than the fade of 0.8 s, so no new rise starts on a display that
    // is still fading.
    scheduleOnce(&ShenTongEffect::setIsOpen, kReopenDelay);
    m_pAddRow->removeAllChildren();
    hideOrShowNode(this, true);
}

void ShenTongEffect::setIsOpen(float /*dt*/) {
    unschedule(&ShenTongEffect::setIsOpen);
    m_bOpen = true;
}

// Recurses through the children and never touches the node passed in, which is why hideEffect can
// call it from a sequence running on that node.
void ShenTongEffect::hideOrShowNode(engine::Node* node, bool hide) {
    if (!node || !node->getChildren())
        return;
    for (engine::Ref* object : node->getChildren()->data()) {
        auto* child = static_cast<engine::Node*>(object);
        child->stopAllActions();
        if (hide)
            child->runAction(engine::FadeOut::create(kFadeTime));
        else if (auto* tinted = dynamic_cast<engine::RGBAProtocol*>(child))
            tinted->setOpacity(255);
        hideOrShowNode(child, hide);
    }
}
