/*
 * Draws and times the combo counter as one sprite node, with a countdown bar behind a caption and
 * a number picture. setCutNum redraws the digits, zeroes the clock and shows the node. Each update
 * then fills the bar in proportion to the elapsed time until the total has passed, when the node
 * hides and the listener gets -1. Nothing here schedules update, so the owner drives it. init has
 * to succeed first, because the later methods use the bar and the number picture without checking
 * them.
 */
#include "manager/scene/game/EvenCut.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/custom/CustomProgressBar.h"
#include "common/utils/FrameTime.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/actions/Actions.h"

namespace {

constexpr const char* kBarFrame = "effect_lz_before.png";
constexpr const char* kBuffedBarFrame = "effect_lz_back0.png";
constexpr const char* kBackFrame = "effect_lz_back.png";

std::string digitFrame(int digit) {
    char name[32];
    std::snprintf(name, sizeof name, "effect_lz_%d.png", digit);
    return name;
}

engine::SpriteFrame* frameOf(const std::string& name) {
    return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
}

// A frame missing from the cache gives an empty sprite, so the layout code still gets a node to
// place.
engine::Sprite* spriteOf(const std::string& name) {
    return frameOf(name) ? engine::Sprite::createWithSpriteFrameName(name) : engine::Sprite::create();
}

} // namespace

EvenCut* EvenCut::create() {
    return engine::createNode<EvenCut>();
}

CustomProgressBar* EvenCut::makeBar(const char* frameName) {
    CustomProgressBar* bar =
        CustomProgressBar::createCustomProgressBar(spriteOf(frameName), spriteOf(kBackFrame));
    if (!bar)
        return nullptr;
    bar->setType(engine::kProgressTimerTypeBar);
    bar->setReverseDirection(true);
    bar->setMidpoint(engine::Point(1, 1));
    // The rate (1, 0) lets the bar change in width only, and the midpoint's x of 1 ties it to the
    // right edge.
    bar->setBarChangeRate(engine::Point(1, 0));
    return bar;
}

bool EvenCut::init() {
    if (!Sprite::init())
        return false;
    m_pBar = makeBar(kBarFrame);
    if (!m_pBar)
        return false;
    addChild(m_pBar, -1);
    const engine::Size barSize = m_pBar->getContentSize();
    engine::Sprite* word = spriteOf("effect_lz_char.png");
    word->setPosition(0.1f * barSize.width, 0.1f * barSize.height);
    addChild(word, 0);
    m_pNumber = spriteOf(digitFrame(0));
    addChild(m_pNumber, 0, kNumberTag);
    m_digitSize = m_pNumber->getContentSize();
    // A bar of 200 by 40 puts the number at (-60, 16), left of the node's origin. setCutNum
    // returns to this point for each new count.
    m_restPoint = engine::Point(-0.3f * barSize.width, 0.4f * barSize.height);
    m_pNumber->setPosition(m_restPoint);
    return true;
}

void EvenCut::setCutNum(int count) {
    setVisible(true);
    m_nCutNum = count;
    m_dElapsed = 0;
    m_pBar->setPercentage(0);
    m_pNumber->removeAllChildrenWithCleanup(true);
    m_pNumber->stopAllActions();
    // A new count may arrive while the last shrink is still running; its action and scale must go
    // before the new one starts from 5.
    m_pNumber->setScale(1);
    // The units digit is the number sprite's own picture; each further digit
    // a child one digit width further left.
    int rest = count < 0 ? -count : count;
    if (engine::SpriteFrame* units = frameOf(digitFrame(rest % 10)))
        m_pNumber->setDisplayFrame(units);
    rest /= 10;
    for (int i = 1; rest > 0; ++i, rest /= 10) {
        const std::string name = digitFrame(rest % 10);
        // A digit without a picture leaves a gap: i still advances, so the higher digits keep
        // their places.
        if (!frameOf(name))
            continue;
        engine::Sprite* digit = engine::Sprite::createWithSpriteFrameName(name);
        // For 123 the parent shows 3, the 2 is centred at -0.5 widths and the 1 at -1.5, each one
        // width from its neighbour because the parent's own centre is at +0.5.
        digit->setPosition((0.5f - float(i)) * m_digitSize.width, 0.5f * m_digitSize.height);
        m_pNumber->addChild(digit);
    }
    m_pNumber->setPosition(m_restPoint);
    m_pNumber->setScale(5);
    m_pNumber->runAction(engine::ScaleTo::create(0.3f, 1.0f));
}

void EvenCut::update(float dt) {
    m_dElapsed += dt;
    // A total of 0 ends the combo on the first update rather than dividing by it.
    if (!frametime::passed(m_dElapsed, m_fTotalTime) && m_fTotalTime > 0) {
        // 3 seconds of a 15 second total show 20 percent.
        m_pBar->setPercentage(static_cast<float>(std::min(100.0, m_dElapsed * 100.0 / double(m_fTotalTime))));
        return;
    }
    setVisible(false);
    if (m_pTarget && m_callback)
        (m_pTarget->*m_callback)(engine::Integer::create(-1));
}

void EvenCut::setBuffAddTime(bool buffed) {
    const float shown = static_cast<float>(static_cast<int>(m_pBar->getPercentage()));
    // The new bar is made before the old one is removed, so a failure leaves the present bar in
    // place.
    CustomProgressBar* bar = makeBar(buffed ? kBuffedBarFrame : kBarFrame);
    if (!bar)
        return;
    m_pBar->removeFromParentAndCleanup(true);
    m_pBar = bar;
    addChild(m_pBar, -1);
    m_pBar->setPercentage(shown);
}

void EvenCut::reappear(int unused) {
    (void)unused;
    setVisible(true);
}
