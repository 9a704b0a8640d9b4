// The HUD controller's callback events: its subscription, the one dispatch
// over the case table, and the rules some cases share.
#include <string>

#include "common/Event/EventInterface.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/equip/EquipDynamicInfo.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "manager/scene/login/PlatformLogin.h"
#include "manager/ui/UIMainEventTable.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/set/UISetLogic.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/UIMainLogic_Events.cpp";

// Registration and removal must pass the same member function, since DelCallbackEventByMemberFunc
// looks entries up by it. Keeping the cast in one place keeps the two equal.
Events::EVENT_EXE dispatch() {
    return static_cast<Events::EVENT_EXE>(&UIMainLogic::onEvent);
}

} // namespace

void UIMainLogic::registerEvent() {
    // The id list must not be empty, because back() is called on it below. Writing the bound as i
    // + 1 leaves out the last entry: with three ids the loop registers the first two, and the
    // third follows with its payload.
    const std::vector<int>& ids = UIMainEventCases::registeredIds();
    for (std::size_t i = 0; i + 1 < ids.size(); ++i)
        Events::EventInterface::PushCallbackEvent(ids[i], this, dispatch());
    // The last one carries a registration payload, all zero.
    Events::EVENTPARAM zeroed;
    Events::EventInterface::PushCallbackEvent(ids.back(), this, dispatch(), &zeroed);
}

void UIMainLogic::cancelEvent() {
    // Removal walks a list of its own, so an id added to the registered list has to be considered
    // for this one as well.
    for (int id : UIMainEventCases::cancelledIds())
        Events::EventInterface::DelCallbackEventByMemberFunc(id, this, dispatch());
}

// Finds the table row for the event and returns what its handler returns. An unknown id is logged
// and answered with 1, as is a row without a handler.
int UIMainLogic::onEvent(Events::EventInfo& info) {
    try {
        const UIMainEventRow* row = UIMainEventCases::find(info.eventID);
        if (!row) {
            engine::checkLine(kSource, "onEvent", __LINE__);
            return 1;
        }
        // A case whose whole effect belongs to a feature not built yet does nothing.
        return row->handle ? row->handle(*this, info) : 1;
    } catch (...) {
        // An exception from a handler ends here with a report, so it doesn't unwind into the code
        // that raised the event.
        MyAssert(kSource, __LINE__, "onEvent", "FALSE", "event %d", info.eventID);
        return 1;
    }
}

int UIMainLogic::onEquipLookMy(Events::EventInfo& info) {
    const Events::EVENTPARAM* raised = info.executeParam;
    // The first pointer slot must hold an engine::Ref, because the static cast takes it on trust;
    // the dynamic cast after it then sorts out other object types.
    auto* ref = raised ? static_cast<engine::Ref*>(raised->pParam[0]) : nullptr;
    auto* record = ref ? dynamic_cast<EquipDynamicInfo*>(ref) : nullptr;
    if (!record) {
        // Not the answer this registration waits for: keep listening.
        engine::checkLine(kSource, "onEvent", __LINE__);
        return 3;
    }
    // A worn item's position is its equipment point.
    return record->position == info.pushParam->nParam1[0] ? 0 : 3;
}

void UIMainLogic::onEnterScene(const Events::EVENTPARAM& param) {
    DataManager* state = DataManager::getInstance();
    // The block runs just when the first parameter is 0. What follows it, from the left layer to
    // the rise-order entry, runs on each scene entry.
    if (param.nParam1[0] == 0) {
        showFirstTask();
        showMallXJFYTips();
        showCountdownReward();
        Events::EventInterface::ExecuteCallbackEvent(390);
        if (engine::Node* frame = getUIMainMember("smallmessagefram")) {
            if (engine::Node* messages = frame->getChildByTag(103)) {
                messages->removeAllChildren();
                messages->setVisible(false);
            }
        }
        for (const char* name : {"messagefram3", "messagefram4"})
            if (engine::Node* node = getUIMainMember(name))
                node->setVisible(false);
        UISetLogic::initSetNotUI();
        Events::EVENTPARAM empty;
        Events::EventInterface::ExecuteCallbackEvent(257, &empty);
        if (state->getActivityFlickerNum() > 0)
            isShowActivityPar(true, state->getActivityFlickerNum());
        refreshActivityRewardNum();
        openUIAssistatBtn();
        refreshFirstRechargeBtn();
    }
    auto shown = [this](const char* name) {
        engine::Node* node = getUIMainMember(name);
        return node && node->isVisible();
    };
    // Opened when neither of the two members is visible and the scene isn't an instance; a missing
    // member counts as not visible.
    if (!shown("shensuobtn2") && !shown("autofindwabaolayer") && state->nowScenceIsInstance() == 0)
        openLeftLayer();
    Events::EVENTPARAM mails;
    // The mail count travels in the second slot, not the first.
    mails.nParam1[1] = state->getNotRewardEamilNum();
    Events::EventInterface::ExecuteCallbackEvent(447, &mails);
    closeStopActionHandler();
    closeAllUI();
    InitRiseOrderEntry();
}

void UIMainLogic::onPaymentOrder(const Events::EVENTPARAM& param) {
    // Only a successful order goes to the platform, with the answer's values as
    // they came: the client grants nothing itself.
    if (param.nParam1[0] <= 0)
        return;
    engine::String* order = UIMainEventCases::textEntry(param.pParam[2]);
    if (!order) {
        engine::checkLine(kSource, "onEvent", __LINE__);
        return;
    }
    // Stamp and amount are both ints, so exchanging them would still compile. YeePay takes the
    // stamp first and the amount as text, while the RechargePlafrom calls put the amount ahead of
    // the stamp or leave the stamp out.
    const int stamp = param.nParam1[1];
    const int amount = param.nParam1[3];
    const std::string orderId = order->getCString();
    switch (Utils::getChannelId()) {
    case 1022: {
        NetPlayerData* player = DataManager::getInstance()->m_pNetPlayerData.get();
        // Without player data the order still goes out, with an empty name and id 0.
        Utils::RechargePlafrom(pf_wexo_user, amount, player ? player->m_strPlayerName : std::string(),
                               player ? player->m_nPlayerID : 0, orderId);
        break;
    }
    case 1033:
        Utils::YeePay(stamp, orderId, std::to_string(amount));
        break;
    case 1016:
    case 1028:
        Utils::RechargePlafrom(amount, stamp, orderId);
        break;
    default:
        Utils::RechargePlafrom(amount, orderId);
        break;
    }
}

void UIMainLogic::showCumulativeTime(int seconds) {
    // Sets the clock to the given seconds and shows them at once; refreshCumulativeTime then adds
    // to this same field.
    m_dCumulativeTime = seconds;
    if (engine::LabelTTF* label = showCumulativeTimeLabel(seconds))
        engine::log("CE_TIP_SHOW_CUMULATIVETIME----(%f,%f)", label->getPosition().x, label->getPosition().y);
    // Scheduling again only updates the one timer, so the clock never runs faster.
    engine::Director::getInstance()->getScheduler()->scheduleSelector(
        engine::scheduleSelector(&UIMainLogic::refreshCumulativeTime), this, 1.0f, false);
}
