/*
 * Opens one popup on an event and closes it again after any of its buttons is pressed.
 * m_pUISocialEntrance doubles as the state: null means closed, set means open, and changeVisible()
 * is the only place that changes it. Opening loads the layout, attaches it to the HUD and enables
 * the marriage button, after which the event handler narrows that button to the player's actual
 * state.
 */
#include "manager/ui/uimain/social/EntranceLogic.h"

#include "Packets/Marriage/CGMarriageUIReq.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Log.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/social/UISocialEntrance.h"

namespace {
constexpr const char* kSourcePath = "Classes/manager/ui/uimain/social/EntranceLogic";

// The stored flag is inverted: the guide counts as running while guideOff is false.
bool guideRunning() {
    return !DataManager::getInstance()->guideOff;
}
} // namespace

EntranceLogic* EntranceLogic::createEntranceLogic() {
    return new EntranceLogic();
}

EntranceLogic::EntranceLogic() {
    Events::EventInterface::PushCallbackEvent(Events::CE_UI_ENTRANCE_OPEN, this,
                                              static_cast<Events::EVENT_EXE>(&EntranceLogic::onEvent));
}

EntranceLogic::~EntranceLogic() {
    // Takes the popup off the screen with its controller, as the popup was given a pointer to this
    // object.
    changeVisible(false);
}

int EntranceLogic::onEvent(Events::EventInfo& info) {
    if (info.eventID != Events::CE_UI_ENTRANCE_OPEN)
        return 3;
    try {
        // Does nothing if the popup is already open, but the guide and marriage steps below still
        // run, so a repeated event refreshes the marriage button.
        changeVisible(true);
        if (guideRunning() && m_pUISocialEntrance && m_pUISocialEntrance->isVisible())
            UIGuideLogic::getInstance()->setArrowsPositionToSocialSmallWindow(
                m_pUISocialEntrance->getSocialBtn());
        // Must follow changeVisible(), which enables the button unconditionally. With a spouse id
        // of 0 the button is first enabled there and then disabled here.
        funMarryUnLock();
    } catch (...) {
        MyAssert(kSourcePath, __LINE__, "onEvent", "FALSE", "%s", "");
    }
    return 1;
}

void EntranceLogic::changeVisible(bool visible) {
    if (visible && !m_pUISocialEntrance) {
        auto* popup =
            dynamic_cast<UISocialEntrance*>(CCBLoader::GetMe()->GetNode(UISocialEntrance::kLayoutPath, this));
        // A failed load leaves the member null, so the next open event tries again.
        if (!popup) {
            engine::logAt(engine::LogLevel::Warning, "social entrance layout %s did not load",
                          UISocialEntrance::kLayoutPath);
            return;
        }
        m_pUISocialEntrance = popup;
        popup->setEntranceLogic(this);
        if (UIMain_0316* hud = UIMain_0316::getInstance())
            hud->addChild(popup);
        popup->centerToParentWindow();
        popup->setIsClickAndVisible(true, true);
        functionUnlock();
    } else if (!visible && m_pUISocialEntrance) {
        // The local reference keeps the popup alive for the two calls below once the member is
        // cleared. Clearing first also makes a nested close request a no-op.
        engine::RefPtr<UISocialEntrance> popup = m_pUISocialEntrance;
        m_pUISocialEntrance.reset();
        popup->setIsClickAndVisible(false, true);
        popup->removeFromParent();
    }
}

void EntranceLogic::functionUnlock() {
    if (m_pUISocialEntrance && m_pUISocialEntrance->getMarriageBtn())
        m_pUISocialEntrance->getMarriageBtn()->setEnabled(true);
}

void EntranceLogic::funMarryUnLock() {
    NetPlayerData* own = DataManager::getInstance()->m_pNetPlayerData.get();
    // Without player data the button keeps the state it had, which right after opening is enabled.
    if (own && m_pUISocialEntrance && m_pUISocialEntrance->getMarriageBtn())
        m_pUISocialEntrance->getMarriageBtn()->setEnabled(own->m_nSpouseID > 0);
}

void EntranceLogic::onClickButtonCallBack_SocialEntranceBtn1(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_SocialEntranceBtn1");
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_SOCIAL_OPEN);
    changeVisible(false);
}

void EntranceLogic::onClickButtonCallBack_SocialEntranceBtn2(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_SocialEntranceBtn2");
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_TEAM_OPEN);
    changeVisible(false);
}

void EntranceLogic::onClickButtonCallBack_SocialEntranceBtn4(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_SocialEntranceBtn4");
    Packets::CGMarriageUIReq request;
    SocketOutputStream::SendPacket(&request);
    // This press only sends a request; unlike the two above, it raises no event to open a window.
    changeVisible(false);
}

void EntranceLogic::onClickButtonCallBack_SocialEntranceCloseBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_SocialEntranceCloseBtn");
    changeVisible(false);
    // The popup is already closed here, so the guide gets null instead of a button.
    if (guideRunning())
        UIGuideLogic::getInstance()->setArrowsPositionToSocialSmallWindowCloseBtn(nullptr);
}
