/*
 * Runs the skill exchange window as a cycle of requests and answers. A press or an opening sends a
 * packet, and the server's result comes back as a callback event through onEvent, which hands it
 * to the handler that updates the item, the counts and the buttons. openView registers for those
 * events before it asks, and closeView removes the same registrations. The current item id, the
 * reminder switch and the number of open reminders carry the state from a press to its answer.
 */
#include "manager/ui/uimain/SkillExchange/UISkillExchangeLogic.h"

#include <map>

#include "Packets/SkillExchange/CGExtractSkill.h"
#include "Packets/SkillExchange/CGGetSkill.h"
#include "Packets/SkillExchange/CGOpenSkillExchange.h"
#include "Packets/SkillExchange/GCExtractSkill.h"
#include "Packets/SkillExchange/GCGetSkill.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "db/DBManager.h"
#include "engine/base/RefPtr.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/uimain/SkillExchange/UISkillExchange.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/Tips/UITips4.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/SkillExchange/UISkillExchangeLogic";
// openView registers this list and closeView removes it, so the two stay in step. CE_UI_UITIPS4 is
// left out because it is registered per reminder, by the first button.
constexpr Events::CallbackEventID kViewEvents[] = {Events::CE_UI_OPENSKILLEXCHANGE,
                                                   Events::CE_UI_SKILLEXCHANGE, Events::CE_UI_GETSKILLBOOK};
// Event results: keep the registration, or drop it.
constexpr int kKeep = 1;
constexpr int kDrop = 0;

// Sends an M just as its constructor leaves it. Nothing is filled in here, so a request that must
// carry data needs its own sending code.
template <class M> void send() {
    M message;
    SocketOutputStream::SendPacket(&message);
}

// Gives 0 while there is no net player data, so lookUp needs no null check of its own.
int ownPlayerId() {
    const NetPlayerData* player = DataManager::getInstance()->m_pNetPlayerData.get();
    return player ? player->m_nPlayerID : 0;
}

} // namespace

// The logic keeps a plain pointer to the window, since the window holds the logic and a counted
// reference back would make a cycle. The caller must retain the result, or the autorelease frees
// it.
UISkillExchangeLogic* UISkillExchangeLogic::create(UISkillExchange* window) {
    auto* logic = new UISkillExchangeLogic();
    logic->m_pWindow = window;
    logic->autorelease();
    return logic;
}

// Removes the registrations of this object for all events, a pending reminder's included. Each was
// made with this pointer, which must not be called after the object is gone.
UISkillExchangeLogic::~UISkillExchangeLogic() {
    Events::EventInterface::DelCallbackEventByObject(this);
}

void UISkillExchangeLogic::show() {
    try {
        // Two learning materials open the view at once; with one or none the player is asked
        // first, and openView then runs as the tip's callback.
        if (Utils::getTargetItemNum(kLearnMaterial) >= kLearnNeed) {
            openView();
            return;
        }
        UITips2::createAndShowInGameScene(Language::GetText(kTextNoLearnMaterial), this,
                                          tipsSelector(&UISkillExchangeLogic::openView), nullptr);
    } catch (...) {
        MyAssert(kSource, __LINE__, "show", "FALSE", "");
    }
}

void UISkillExchangeLogic::openView(engine::Ref*) {
    try {
        if (!m_pWindow)
            return;
        // The map is handed over by address and read after the call. The task button lights only
        // if a listener answered and the entry for kTaskType is above 0; a missing entry counts as
        // none.
        std::map<int, int> counts;
        Events::EVENTPARAM query;
        query.nParam1[0] = 0;
        query.pParam[1] = &counts;
        const bool answered =
            Events::EventInterface::ExecuteCallbackEvent(Events::CE_TASK_TASKNUMOFTYPELIST, &query) > 0;
        const auto type = counts.find(kTaskType);
        uiset::enabled(m_pWindow->getSkillExchangeBtn3(),
                       answered && type != counts.end() && type->second > 0);
        // Adding, counting and removing all name the handler in this same cast form, as the
        // registrations are looked up by member function.
        const auto handler = static_cast<Events::EVENT_EXE>(&UISkillExchangeLogic::onEvent);
        // The count check makes a second openView without a closeView harmless: an event already
        // registered is skipped, so one answer isn't handled twice.
        for (const Events::CallbackEventID id : kViewEvents)
            if (Events::EventInterface::GetCallbackEventCountByMemberFunc(id, this, handler) == 0)
                Events::EventInterface::PushCallbackEvent(id, this, handler);
        // Sent after the registration, so that the answer finds a listener. The window is made
        // visible in onOpened, not here.
        send<Packets::CGOpenSkillExchange>();
        if (UIItemActionClick* slot = m_pWindow->getSkillExchangeItem1())
            slot->initView(kExtractMaterial, 0, this,
                           static_cast<UIItemActionClick::SelCallFuncO>(&UISkillExchangeLogic::onClickItem1),
                           nullptr, 0);
    } catch (...) {
        MyAssert(kSource, __LINE__, "openView", "FALSE", "");
    }
}

// Takes an unused object so that it can also serve as a tip's callback. Besides hiding the window
// it clears the item id, which the next onOpened sets again.
void UISkillExchangeLogic::closeView(engine::Ref*) {
    try {
        const auto handler = static_cast<Events::EVENT_EXE>(&UISkillExchangeLogic::onEvent);
        for (const Events::CallbackEventID id : kViewEvents)
            Events::EventInterface::DelCallbackEventByMemberFunc(id, this, handler);
        // A reminder still open answers nothing once the view is gone.
        if (m_nPendingReminders > 0)
            Events::EventInterface::DelCallbackEventByMemberFunc(Events::CE_UI_UITIPS4, this, handler);
        // Must go with the removal above: the first button registers for reminder answers only
        // when this count is 0.
        m_nPendingReminders = 0;
        if (m_pWindow)
            m_pWindow->setIsClickAndVisible(false, true);
        m_nSkillItemID = 0;
    } catch (...) {
        MyAssert(kSource, __LINE__, "closeView", "FALSE", "");
    }
}

// The return value decides whether the registration for this event survives. A missing parameter,
// an unknown event or an exception is no reason to stop listening, so all of them keep it.
int UISkillExchangeLogic::onEvent(Events::EventInfo& info) {
    try {
        const Events::EVENTPARAM* param = info.executeParam;
        if (!param) {
            MyAssert(kSource, __LINE__, "onEvent", "executeParam", "%d", info.eventID);
            return kKeep;
        }
        switch (info.eventID) {
        case Events::CE_UI_OPENSKILLEXCHANGE:
            onOpened(param->nParam1[0]);
            break;
        case Events::CE_UI_SKILLEXCHANGE:
            onExtracted(param->nParam1[0], param->nParam1[1], param->nParam1[2]);
            break;
        case Events::CE_UI_GETSKILLBOOK:
            onLearned(param->nParam1[0]);
            break;
        case Events::CE_UI_UITIPS4:
            // No reminder of this logic is waiting, so the answer isn't acted on and the
            // registration goes.
            if (m_nPendingReminders <= 0)
                return kDrop;
            --m_nPendingReminders;
            onReminderAnswer(param->nParam1[0] == 1, param->nParam1[1] != 0);
            // With two reminders open, the first answer lowers the count to 1 and keeps the
            // registration; the second brings it to 0 and drops it.
            return m_nPendingReminders > 0 ? kKeep : kDrop;
        default:
            break;
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "onEvent", "FALSE", "%d", info.eventID);
    }
    return kKeep;
}

// Only draws; the callers store the id themselves. They must also have checked m_pWindow, which is
// used here without a test.
void UISkillExchangeLogic::showSkillItem(int itemId) {
    UIItemActionClick* slot = m_pWindow->getSkillExchangeItem2();
    engine::LabelTTF* name = m_pWindow->getSkillExchangeName();
    if (itemId == 0) {
        if (slot)
            slot->setItemIconVisible(false);
        uiset::shown(name, false);
        return;
    }
    if (slot) {
        slot->initView(itemId, 0, this,
                       static_cast<UIItemActionClick::SelCallFuncO>(&UISkillExchangeLogic::onClickItem2),
                       nullptr, 0);
        slot->setItemIconVisible(true);
        slot->setItemNumVisible(false);
    }
    if (name) {
        name->setString(DBManager::getInstance()->queryGoodName(itemId));
        name->setVisible(true);
    }
}

// Needs a window, checked by the caller. At 0 the icon stays visible and only the number is
// hidden.
void UISkillExchangeLogic::showMaterialCount(int count) {
    UIItemActionClick* slot = m_pWindow->getSkillExchangeItem1();
    if (!slot)
        return;
    slot->setItemNum(count);
    slot->setItemIconVisible(true);
    slot->setItemNumVisible(count > 0);
    Utils::graylightWithCCSprite(slot->getIcon(), count > 0);
}

void UISkillExchangeLogic::onOpened(int skillItemId) {
    if (!m_pWindow)
        return;
    m_nSkillItemID = skillItemId;
    // Each opening starts with the reminder on again, whatever was ticked in the one before.
    m_bRemind = true;
    m_pWindow->setIsClickAndVisible(true, true);
    showSkillItem(skillItemId);
    const int material = Utils::getTargetItemNum(kExtractMaterial);
    const int learning = Utils::getTargetItemNum(kLearnMaterial);
    if (UIItemActionClick* slot = m_pWindow->getSkillExchangeItem2())
        slot->setItemNumVisible(false);
    // Learning needs both the materials and an item. With 2 learning materials and id 0 this
    // button stays off, while 5 extraction materials are enough for the other one below.
    uiset::enabled(m_pWindow->getSkillExchangeBtn2(), learning >= kLearnNeed && skillItemId != 0);
    showMaterialCount(material);
    uiset::enabled(m_pWindow->getSkillExchangeBtn1(), material >= kExtractNeed);
}

// Only kMade replaces the item; with any other result the old one stays, but the material count is
// still taken over.
void UISkillExchangeLogic::onExtracted(int result, int itemId, int materialCount) {
    if (!m_pWindow)
        return;
    if (result == Packets::GCExtractSkill::kMade) {
        showSkillItem(itemId);
        m_nSkillItemID = itemId;
    }
    if (UIItemActionClick* slot = m_pWindow->getSkillExchangeItem1())
        slot->setItemNum(materialCount);
    // The count is the server's, not the bag's. With 4 left the button goes off; with 5 it keeps
    // its state, as only onOpened switches it on.
    if (materialCount < kExtractNeed)
        uiset::enabled(m_pWindow->getSkillExchangeBtn1(), false);
    // Comes after the new id is stored, so the first item made in an opening can light the learn
    // button at once.
    if (m_nSkillItemID != 0 && Utils::getTargetItemNum(kLearnMaterial) >= kLearnNeed)
        uiset::enabled(m_pWindow->getSkillExchangeBtn2(), true);
}

// Any result but kLearned leaves the item and the button as they are, so the player can press
// again.
void UISkillExchangeLogic::onLearned(int result) {
    if (!m_pWindow || result != Packets::GCGetSkill::kLearned)
        return;
    uiset::enabled(m_pWindow->getSkillExchangeBtn2(), false);
    showSkillItem(0);
    m_nSkillItemID = 0;
}

void UISkillExchangeLogic::onReminderAnswer(bool sure, bool ticked) {
    if (!sure)
        return;
    // Reached only after a yes: a tick given together with a no is ignored, and the reminder stays
    // on.
    m_bRemind = !ticked;
    sendExtract();
}

void UISkillExchangeLogic::sendExtract() {
    send<Packets::CGExtractSkill>();
}

// Asks whoever listens to CE_UI_LOOKEQUIP to show the item. The position of each value in the
// parameter is part of the agreement with that listener.
void UISkillExchangeLogic::lookUp(int itemId) {
    Events::EVENTPARAM param;
    param.nParam1[0] = ownPlayerId();
    param.nParam1[1] = itemId;
    param.nParam1[2] = 0;
    param.nParam1[3] = 0;
    param.pParam[4] = m_pWindow;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_LOOKEQUIP, &param);
}

void UISkillExchangeLogic::onClickItem1(engine::Ref*) {
    try {
        lookUp(kExtractMaterial);
    } catch (...) {
        MyAssert(kSource, __LINE__, "onClickItem1", "FALSE", "");
    }
}

void UISkillExchangeLogic::onClickItem2(engine::Ref*) {
    try {
        if (m_nSkillItemID != 0)
            lookUp(m_nSkillItemID);
    } catch (...) {
        MyAssert(kSource, __LINE__, "onClickItem2", "FALSE", "");
    }
}

void UISkillExchangeLogic::onClickButtonCallBack_SkillExchangeBtn1(engine::Ref*, engine::ControlEvent) {
    try {
        // The reminder matters only while an item is on offer, because a successful extraction
        // puts a new one in its place. Without an item, or once ticked away, the request goes out
        // directly.
        if (!m_bRemind || m_nSkillItemID == 0) {
            sendExtract();
            return;
        }
        const auto handler = static_cast<Events::EVENT_EXE>(&UISkillExchangeLogic::onEvent);
        // One registration serves all open reminders, so only the first adds it; the count tells
        // onEvent when the last is answered.
        if (m_nPendingReminders == 0)
            Events::EventInterface::PushCallbackEvent(Events::CE_UI_UITIPS4, this, handler);
        ++m_nPendingReminders;
        UITips4::createAndShowInGameScene(Language::GetText(kTextExtractReminder));
    } catch (...) {
        MyAssert(kSource, __LINE__, "onClickButtonCallBack_SkillExchangeBtn1", "FALSE", "");
    }
}

void UISkillExchangeLogic::onClickButtonCallBack_SkillExchangeBtn2(engine::Ref*, engine::ControlEvent) {
    try {
        send<Packets::CGGetSkill>();
    } catch (...) {
        MyAssert(kSource, __LINE__, "onClickButtonCallBack_SkillExchangeBtn2", "FALSE", "");
    }
}

void UISkillExchangeLogic::onClickButtonCallBack_SkillExchangeBtn3(engine::Ref*, engine::ControlEvent) {
    try {
        // The event or the closing may release the last other reference to this logic, so it holds
        // itself until the work here is done.
        engine::RefPtr<UISkillExchangeLogic> keep(this);
        Events::EVENTPARAM param;
        param.nParam1[0] = kTaskID;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_TASKLOG_SETTRACKTASKID, &param);
        closeView();
    } catch (...) {
        MyAssert(kSource, __LINE__, "onClickButtonCallBack_SkillExchangeBtn3", "FALSE", "");
    }
}

void UISkillExchangeLogic::onClickButtonCallBack_SkillExchangeCloseBtn(engine::Ref*, engine::ControlEvent) {
    try {
        // Asks before closing only while an item is still on offer, neither learned nor cleared.
        if (m_nSkillItemID == 0) {
            closeView();
            return;
        }
        UITips2::createAndShowInGameScene(Language::GetText(kTextCloseWithItem), this,
                                          tipsSelector(&UISkillExchangeLogic::closeView), nullptr);
    } catch (...) {
        MyAssert(kSource, __LINE__, "onClickButtonCallBack_SkillExchangeCloseBtn", "FALSE", "");
    }
}
