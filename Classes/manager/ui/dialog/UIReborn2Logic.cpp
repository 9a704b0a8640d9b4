/*
 * Runs the second dialog, opened by event 292 and closed by its own buttons. init registers the
 * listener, and onEvent shows the view stored in m_pUIReborn2. The shortcut handlers close the
 * dialog first, then either raise the event of the chosen window or show a message when the player
 * does not qualify. That one view pointer is the shared state: without it, both opening and
 * closing do nothing.
 */
#include "manager/ui/dialog/UIReborn2Logic.h"

#include "common/Event/EventInterface.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/horse/HorseData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/dialog/UIReborn2.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/dialog/UIReborn2Logic";
// UIRebornLogic.cpp queues the same number as kReborn2Event, so the two constants have to change
// together.
constexpr int kOpenEvent = 292;
constexpr int kEquipStrengthenEvent = 288;
constexpr int kRealmEvent = 281;
constexpr int kMountEvent = 285;
constexpr int kCharacterEvent = 267;
constexpr int kRealmLevel = 10;
constexpr int kRealmLevelText = 4871;
constexpr int kNoMountText = 892;
constexpr int kShowKind = 5;

void raise(int event) {
    Events::EventInterface::ExecuteCallbackEvent(event);
}

void showText(int text) {
    UIShowMsg msg(text);
    msg.m_nShowType = kShowKind;
    msg << UIShowMsg::SHOWMSG;
}

// A missing horse store and a missing or empty bag all count as holding no mount.
bool holdsMount() {
    HorseData* horses = DataManager::getInstance()->getHorseData();
    engine::IntDictionary* bag = horses ? horses->getHorseData(GOODS_TYPE_PACKAGE) : nullptr;
    return bag && bag->count() > 0;
}

} // namespace

engine::Ref* UIReborn2Logic::createLogic() {
    return retainedLogic<UIReborn2Logic>();
}

bool UIReborn2Logic::init() {
    registerEvent();
    return true;
}

void UIReborn2Logic::registerEvent() {
    Events::EventInterface::PushCallbackEvent(kOpenEvent, this,
                                              static_cast<Events::EVENT_EXE>(&UIReborn2Logic::onEvent));
}

// The comparison keeps an old view that goes away late from clearing the pointer to a newer one.
void UIReborn2Logic::forgetView(UIReborn2* view) {
    if (m_pUIReborn2 == view)
        m_pUIReborn2 = nullptr;
}

int UIReborn2Logic::onEvent(Events::EventInfo& info) {
    try {
        if (info.eventID != kOpenEvent || !m_pUIReborn2)
            return 1;
        // The free-mount state is read on each opening, so the button follows changes made since
        // the last one.
        if (CCSpriteButton* mount = m_pUIReborn2->getMountButton())
            mount->setEnabled(DataManager::getInstance()->isOpenHorseFree());
        m_pUIReborn2->setIsClickAndVisible(true, true);
    } catch (...) {
        MyAssert(kSource, __LINE__, "onEvent", "FALSE", "%s", "");
    }
    return 1;
}

void UIReborn2Logic::coseUI() {
    try {
        UIReborn2* view = m_pUIReborn2;
        if (!view)
            return;
        // The view holds a reference to this logic.
        engine::RefPtr<UIReborn2Logic> keep(this);
        view->setIsClickAndVisible(false, true);
        UIMain_0316* hud = UIMain_0316::getExistingInstance();
        if (UIMainLogic* controller = hud ? hud->getUIMainLogic() : nullptr)
            controller->initUIReborn2_NULL();
        // Cleared before the removal, so that a forgetView call arriving while the view is torn
        // down finds nothing to do. The local copy is what still reaches the view.
        m_pUIReborn2 = nullptr;
        view->removeFromParent();
    } catch (...) {
        MyAssert(kSource, __LINE__, "coseUI", "FALSE", "%s", "");
    }
}

void UIReborn2Logic::onClickButtonCallBack_UIReborn2Btn01(engine::Ref*, engine::ControlEvent) {
    // In the shortcut handlers no member is used after coseUI, so they do not rely on this logic
    // outliving the close.
    coseUI();
    raise(kEquipStrengthenEvent);
}

void UIReborn2Logic::onClickButtonCallBack_UIReborn2Btn02(engine::Ref*, engine::ControlEvent) {
    coseUI();
    const PlayerBaseAttribute* player = DataManager::getInstance()->getPlayerBaseAttribute();
    // Level 10 passes and level 9 gets the message, as does a missing player record. The dialog is
    // already closed in either case.
    if (player && player->m_nLevel >= kRealmLevel)
        raise(kRealmEvent);
    else
        showText(kRealmLevelText);
}

void UIReborn2Logic::onClickButtonCallBack_UIReborn2Btn03(engine::Ref*, engine::ControlEvent) {
    coseUI();
    if (holdsMount())
        raise(kMountEvent);
    else
        showText(kNoMountText);
}

void UIReborn2Logic::onClickButtonCallBack_UIReborn2Btn04(engine::Ref*, engine::ControlEvent) {
    coseUI();
    raise(kCharacterEvent);
}

void UIReborn2Logic::onClickButtonCallBack_UIReborn2CloseBtn(engine::Ref*, engine::ControlEvent) {
    coseUI();
}
