/*
 * Draws the demon pot badge from the player's pot progress and fragment count, and handles its
 * press. Progress selects one of four icons or the full-pot display with its glow and animated
 * sprite, and m_nCurrentIndex remembers the stage so that an unchanged one is not redrawn.
 * Entering a scene clears that memory and forces a redraw; a second event puts out the glow. A
 * press on a full pot sends the skill request, while other accepted presses open the character
 * window at its demon-pot page.
 */
#include "manager/ui/uimain/badges/RefiningmonsterpotTips.h"

#include <cstdio>

#include "Packets/Player/CGPlayerAttack.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/actions/CompositeActions.h"
#include "manager/effect/ParticleManager.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"
#include "manager/ui/uimain/badges/Badges.h"

UI_LAYOUT_CREATE(RefiningmonsterpotTips)

namespace {

constexpr const char* kSource = "jni/../../Classes/manager/ui/uimain/badges/RefiningmonsterpotTips";
constexpr int kMissingFrameLine = 220;
constexpr int kEnterSceneEvent = 208;
constexpr int kPutOutEvent = 353;
constexpr int kKeepListening = 1;
constexpr int kNotMine = 3;
constexpr PARTICLEID kFullGlow = 302;
constexpr int kFullCount = 100;
// Minimum gap between two shots, in whole seconds.
constexpr int kPressSeconds = 2;
// The scene where the pot never fires.
constexpr int kNoPotScene = 20223;
constexpr int kDefaultPotSkill = 70016;
// The target kind of the pot's skill request.
constexpr char kPotTarget = 2;
constexpr float kFrameSeconds = 0.1f;
// The guide's step and key for a full pot.
constexpr int kGuideStep = 1;
constexpr int kGuideKey = 120;

// May return null; the callers then treat progress and fragments as 0.
PlayerBaseAttribute* attributes() {
    return DataManager::getInstance()->getPlayerBaseAttribute();
}

} // namespace

// Registers this object for both events with one handler, which tells them apart by ID.
RefiningmonsterpotTips::RefiningmonsterpotTips() {
    for (int event : {kEnterSceneEvent, kPutOutEvent})
        Events::EventInterface::PushCallbackEvent(
            event, this, static_cast<Events::EVENT_EXE>(&RefiningmonsterpotTips::onEvent));
}

// Must undo the registration, or the event system would go on calling a destroyed badge.
RefiningmonsterpotTips::~RefiningmonsterpotTips() {
    Events::EventInterface::DelCallbackEventByObject(this);
}

const UILayoutMembers<RefiningmonsterpotTips>& RefiningmonsterpotTips::layoutMembers() {
    using T = RefiningmonsterpotTips;
    static const UILayoutMembers<T> rows = {
        uiMember<&T::m_pRefiningmonsterpotBtn>("RefiningmonsterpotBtn"),
        uiMember<&T::m_pRefiningmonsterpoticon1>("Refiningmonsterpoticon1"),
        uiMember<&T::m_pRefiningmonsterpoticon2>("Refiningmonsterpoticon2"),
        uiMember<&T::m_pRefiningmonsterpoticon3>("Refiningmonsterpoticon3"),
        uiMember<&T::m_pRefiningmonsterpoticon4>("Refiningmonsterpoticon4"),
        uiMember<&T::m_pRefiningmonsterpotNumBack>("RefiningmonsterpotNumBack"),
        uiMember<&T::m_pRefiningmonsterpotNumBar>("RefiningmonsterpotNumBar"),
        uiMember<&T::m_preftipstxtpci>("reftipstxtpci"),
        uiMember<&T::m_pRefiningmonsterpotSubscriptBack>("RefiningmonsterpotSubscriptBack"),
        uiMember<&T::m_pRefiningmonsterpotSubscriptBack01>("RefiningmonsterpotSubscriptBack01"),
        uiMember<&T::m_pRefiningmonsterpotSubscriptNum>("RefiningmonsterpotSubscriptNum"),
    };
    return rows;
}

const UILayoutButtons<RefiningmonsterpotTips>& RefiningmonsterpotTips::layoutButtons() {
    static const UILayoutButtons<RefiningmonsterpotTips> rows = {
        UI_BUTTON(RefiningmonsterpotTips, RefiningmonsterpotBtn)};
    return rows;
}

// Returns null for an index out of range, and for every index until collectIcons() has run.
engine::Sprite* RefiningmonsterpotTips::getIcon(int index) const {
    return index >= 0 && index < static_cast<int>(m_vecIcons.size()) ? m_vecIcons[index] : nullptr;
}

// Fills the list once, after the layout has bound the members. The list holds four entries from
// then on, even if some are null, so the guard makes later calls return at once.
void RefiningmonsterpotTips::collectIcons() {
    if (!m_vecIcons.empty())
        return;
    // A negative order draws the text behind siblings that have an order of 0 or more.
    if (m_preftipstxtpci)
        m_preftipstxtpci->setZOrder(-1);
    m_vecIcons = {m_pRefiningmonsterpoticon1.get(), m_pRefiningmonsterpoticon2.get(),
                  m_pRefiningmonsterpoticon3.get(), m_pRefiningmonsterpoticon4.get()};
}

// Works out a point from the button's position plus half its size and caches it. A button of 80 by
// 60 at (10, 20) gives (50, 50). The result is not cached while the button is missing, but a later
// move of the button is not followed.
engine::Point RefiningmonsterpotTips::anchor() {
    if (!m_bAnchor && m_pRefiningmonsterpotBtn) {
        const engine::Size size = m_pRefiningmonsterpotBtn->getContentSize();
        const engine::Point at = m_pRefiningmonsterpotBtn->getPosition();
        m_ptAnchor = engine::Point(size.width * 0.5f + at.x, size.height * 0.5f + at.y);
        m_bAnchor = true;
    }
    return m_ptAnchor;
}

// Updates the HUD bar on every call, but changes the icons and glow only when the stage changes.
void RefiningmonsterpotTips::updateRefineMonsterPotIcon() {
    PlayerBaseAttribute* own = attributes();
    const int count = own ? own->m_nDemonPotProgress : 0;
    if (UIMainLogic* hud = badges::hudLogic())
        if (engine::ProgressTimer* bar = hud->getBarSlot(UIMainLogic::kBarPot))
            bar->setPercentage(static_cast<float>(count));
    collectIcons();
    // Progress 1 to 25 gives icon 0, 26 to 50 gives 1, 51 to 75 gives 2 and 76 to 99 gives 3.
    // Progress 0 also gives 0, because -1 / 25 rounds toward zero.
    const int index = count > 99 ? kFullPot : (count - 1) / 25;
    // Placed before the early return, so the guide is told on every update while the pot is full
    // and not only on the first.
    if (index == kFullPot && !DataManager::getInstance()->guideOff)
        if (UIGuideLogic* guide = UIGuideLogic::getInstance())
            guide->setLianYaohu120(kGuideStep, kGuideKey);
    if (index == m_nCurrentIndex)
        return;
    for (int i = 0; i < static_cast<int>(m_vecIcons.size()); ++i)
        badges::show(m_vecIcons[i], i == index);
    // Hidden for every stage; showFullPot() makes it visible again when needed.
    badges::show(m_pAnimatedPot.get(), false);
    if (index == kFullPot && isVisible()) {
        showFullPot();
    } else if (index == kFullPot) {
        if (m_pFullParticle)
            Utils::setParticleUseState(m_pFullParticle.get(), false);
    } else if (m_pFullParticle) {
        // Leaving the full stage gives up the glow completely, so the next full pot asks the
        // particle manager for it again.
        m_pFullParticle->removeFromParentAndCleanup(true);
        m_pFullParticle.reset();
    }
    m_nCurrentIndex = index;
}

// Reuses the glow and the animated sprite if they already exist, and creates whichever is missing.
void RefiningmonsterpotTips::showFullPot() {
    const engine::Point at = anchor();
    if (m_pFullParticle) {
        Utils::setParticleUseState(m_pFullParticle.get(), true);
    } else if (engine::Node* particle = ParticleManager::getInstance()->getParticle(kFullGlow)) {
        // The reference is taken before the particle leaves its old parent, which might otherwise
        // hold the last one.
        m_pFullParticle = particle;
        if (particle->getParent())
            particle->removeFromParentAndCleanup(false);
        addChild(particle, 1);
        const engine::Point own = particle->getPosition();
        // Shifts the particle from its own position, so this must run only once per attachment. An
        // anchor of (50, 50) adds 25 across and 30 up.
        particle->setPosition(engine::Point(own.x + at.x * 0.5f, own.y + at.y / 5 * 3));
    }
    engine::Sprite* first = m_pRefiningmonsterpoticon1.get();
    // The animated sprite is placed beside the first icon, under the same parent and at the same
    // position, so it needs that icon to be in the tree.
    if (!m_pAnimatedPot && first && first->getParent()) {
        m_pAnimatedPot = engine::Sprite::create();
        m_pAnimatedPot->setPosition(first->getPosition());
        first->getParent()->addChild(m_pAnimatedPot.get());
    }
    if (!m_pAnimatedPot)
        return;
    // Ends the previous endless animation, so that repeated calls do not stack several on one
    // sprite.
    m_pAnimatedPot->stopAllActions();
    engine::Animation* animation = engine::Animation::create();
    // Produces the frame names ending in 05, 06 and 07. A missing frame is reported and skipped,
    // and the others still play; with all three, one loop lasts 0.3 seconds.
    for (int frameNumber : {5, 6, 7}) {
        char name[48];
        std::snprintf(name, sizeof name, "UI_n_RightTopIcon_Lianyaohu0%d.png", frameNumber);
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name))
            animation->addSpriteFrame(frame);
        else
            engine::checkLine(kSource, "updateRefineMonsterPotIcon", kMissingFrameLine);
    }
    animation->setDelayPerUnit(kFrameSeconds);
    m_pAnimatedPot->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    m_pAnimatedPot->setVisible(true);
}

// Shows how many whole groups of five fragments the player has. With 4 fragments the badge is
// empty, 5 to 9 show "1", 49 show "9" on the narrow background and 50 show "10" on the wide one.
void RefiningmonsterpotTips::updatedemonPotFragNum() {
    PlayerBaseAttribute* own = attributes();
    const int count = (own ? own->m_nDemonPotFragments : 0) / 5;
    if (count > 0) {
        badges::show(m_pRefiningmonsterpotSubscriptBack.get(), count < 10);
        badges::show(m_pRefiningmonsterpotSubscriptBack01.get(), count > 9);
        if (m_pRefiningmonsterpotSubscriptNum) {
            m_pRefiningmonsterpotSubscriptNum->setZOrder(10);
            m_pRefiningmonsterpotSubscriptNum->setString(std::to_string(count));
        }
        return;
    }
    badges::show(m_pRefiningmonsterpotSubscriptBack.get(), false);
    badges::show(m_pRefiningmonsterpotSubscriptBack01.get(), false);
    if (m_pRefiningmonsterpotSubscriptNum)
        m_pRefiningmonsterpotSubscriptNum->setString("");
}

// Plays the flash once more on each call, but only while the badge is visible.
void RefiningmonsterpotTips::updateRefineMonsterPotLight() {
    if (!isVisible())
        return;
    engine::Node* flash = ParticleManager::getInstance()->getLianYaoHuShanGuang();
    if (!flash)
        return;
    // Attached and shifted only the first time; adding the offset on every call would move the
    // flash further away each time.
    if (!flash->getParent()) {
        const engine::Point at = anchor();
        addChild(flash);
        const engine::Point own = flash->getPosition();
        flash->setPosition(engine::Point(own.x + at.x * 0.5f, own.y + at.y * 0.5f));
    }
    Utils::resetParticleSystem(flash);
}

void RefiningmonsterpotTips::onClickButtonCallBack_RefiningmonsterpotBtn(engine::Ref* /*sender*/,
                                                                         engine::ControlEvent /*event*/) {
    UIMainLogic* hud = badges::hudLogic();
    if (hud)
        hud->closeAction();
    const int now = Utils::getSecondTime();
    // A shot at second 100 blocks presses at 100 and 101, and one at 102 is accepted. A blocked
    // press does not open the character window either. Zero means no shot is being timed.
    if (m_nLastPress != 0 && now - m_nLastPress < kPressSeconds)
        return;
    m_nLastPress = 0;
    PlayerBaseAttribute* own = attributes();
    const int count = own ? own->m_nDemonPotProgress : 0;
    engine::log("monsterNum===========%d", count);
    DataManager* state = DataManager::getInstance();
    // In the excluded scene a full pot falls through and opens the window like a partly filled
    // one.
    if (count == kFullCount && state->currentSceneId != kNoPotScene) {
        m_nLastPress = now;
        Packets::CGPlayerAttack attack;
        // Here own cannot be null, because a missing player gives a count of 0. A skill ID of 0
        // means none is set, and the default is sent.
        attack.m_nSkillID = own->m_nDemonPotSkill != 0 ? own->m_nDemonPotSkill : kDefaultPotSkill;
        attack.m_nTargetKind = kPotTarget;
        attack.m_nTargetID = 0;
        SocketOutputStream::SendPacket(&attack);
        state->demonPotSkillFired = true;
        return;
    }
    if (!hud)
        return;
    // The character window opened as its own button opens it (title, tab column and first page drawn),
    // then turned to its demon-pot page.
    hud->onClickPlayerInfoButton();
    // The cast also covers an empty slot: if the window's logic is not there, the press ends
    // without changing the page.
    if (auto* character =
            dynamic_cast<UIPlayerAttributeLogic*>(hud->getUILogic(UIPlayerAttributeLogic::UILOGIC_SLOT)))
        character->onClickButtonCallBack_UIAttribute_lianti_6(nullptr, engine::kControlEventTouchUpInside);
}

int RefiningmonsterpotTips::onEvent(Events::EventInfo& info) {
    if (info.eventID == kEnterSceneEvent) {
        // No progress from 0 to 100 gives this index, so the update below cannot return early and
        // redraws the pot for the new scene.
        m_nCurrentIndex = -1;
        updateRefineMonsterPotIcon();
        return kKeepListening;
    }
    if (info.eventID == kPutOutEvent) {
        // A visible badge drops its glow, while a hidden one only marks it as not in use. The
        // stage index is left alone, so another update at the same stage does not bring the glow
        // back.
        if (m_pFullParticle && isVisible()) {
            m_pFullParticle->removeFromParentAndCleanup(true);
            m_pFullParticle.reset();
        } else if (m_pFullParticle) {
            Utils::setParticleUseState(m_pFullParticle.get(), false);
        }
        return kKeepListening;
    }
    return kNotMine;
}
