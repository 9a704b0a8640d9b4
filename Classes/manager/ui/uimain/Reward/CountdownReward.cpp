/*
 * Shows the wait for the next online reward and swaps to a ready state when the data record says
 * the wait is over. refreshView reads the record, picks which of two nodes is visible and, while
 * counting, starts a one-second tick. The tick runs on a local copy of the seconds, so reaching
 * zero stops the label but does not swap the nodes; that takes another refreshView. The glow sits
 * where a layout placeholder stood, so onNodeLoaded has to run before refreshParticle.
 */
#include "manager/ui/uimain/Reward/CountdownReward.h"

#include "common/Event/EventInterface.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/activity/ActivityOnLineData.h"
#include "manager/effect/ParticleManager.h"

UI_LAYOUT_CREATE(CountdownReward)

namespace {
constexpr int kOpenOnlineRewardEvent = 313;
constexpr PARTICLEID kReadyGlow = 358;
constexpr int kGlowZ = 100;
} // namespace

const UILayoutMembers<CountdownReward>& CountdownReward::layoutMembers() {
    static const UILayoutMembers<CountdownReward> rows = {
        uiMember<&CountdownReward::m_pCountdownRewardTimer>("CountdownRewardTimer"),
        uiMember<&CountdownReward::m_pCountdownRewardNode1>("CountdownRewardNode1"),
        uiMember<&CountdownReward::m_pCountdownRewardBtn>("CountdownRewardBtn"),
        uiMember<&CountdownReward::m_pCountdownRewardNode2>("CountdownRewardNode2"),
        uiMember<&CountdownReward::m_pzaixianshichang>("zaixianshichang"),
        uiMember<&CountdownReward::m_pCountdownTimerLabel>("CountdownTimerLabel"),
    };
    return rows;
}

const UILayoutButtons<CountdownReward>& CountdownReward::layoutButtons() {
    static const UILayoutButtons<CountdownReward> rows = {UI_BUTTON(CountdownReward, CountdownRewardBtn)};
    return rows;
}

void CountdownReward::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    if (!m_pzaixianshichang)
        return;
    // The point is copied before the placeholder goes, as refreshParticle needs it later. The
    // reset below makes a repeated call return at the null check, which keeps the saved point.
    m_ptGlow = m_pzaixianshichang->getPosition();
    m_pzaixianshichang->setVisible(false);
    m_pzaixianshichang->removeFromParentAndCleanup(true);
    m_pzaixianshichang.reset();
}

void CountdownReward::refreshView() {
    ActivityOnLineData* record = DataManager::getInstance()->getActivityOnLineData();
    if (!record)
        return;
    const bool ended = record->getIsActivityEnd();
    if (m_pCountdownRewardNode1)
        m_pCountdownRewardNode1->setVisible(!ended);
    if (m_pCountdownRewardNode2)
        m_pCountdownRewardNode2->setVisible(ended);
    if (ended)
        return;
    m_nSecondsLeft = record->getTime();
    setTimeLabel();
    schedule(&CountdownReward::refreshTime, 1.0f);
}

void CountdownReward::refreshTime(float /*dt*/) {
    // Testing for 1 ends the tick on the same call that shows zero: from 2, the calls give 1, then
    // 0 and unschedule. A zero or negative start also ends at 0.
    if (m_nSecondsLeft <= 1) {
        m_nSecondsLeft = 0;
        unschedule(&CountdownReward::refreshTime);
    } else {
        --m_nSecondsLeft;
    }
    setTimeLabel();
}

void CountdownReward::setTimeLabel() {
    if (m_pCountdownTimerLabel)
        m_pCountdownTimerLabel->setString(Utils::getTimeStr(m_nSecondsLeft));
}

void CountdownReward::refreshParticle() {
    if (m_nSecondsLeft >= 1) {
        // Unscheduling first leaves one tick running however often this is called.
        unschedule(&CountdownReward::refreshTime);
        schedule(&CountdownReward::refreshTime, 1.0f);
    }
    if (!m_pGlow)
        m_pGlow = ParticleManager::getInstance()->getParticle(kReadyGlow);
    if (!m_pGlow)
        return;
    m_pGlow->setPosition(m_ptGlow);
    // A glow that already has a parent is not added again; as a child of the ready node it is
    // hidden along with it.
    if (!m_pGlow->getParent() && m_pCountdownRewardNode2)
        m_pCountdownRewardNode2->addChild(m_pGlow.get(), kGlowZ);
    Utils::resetParticleSystem(m_pGlow.get());
}

void CountdownReward::onClickButtonCallBack_CountdownRewardBtn(engine::Ref* /*sender*/,
                                                               engine::ControlEvent /*event*/) {
    Events::EventInterface::ExecuteCallbackEvent(kOpenOnlineRewardEvent);
}
