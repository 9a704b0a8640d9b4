/*
 * Runs the update gift from the client's NetActivityUpdate record: onVisible opens the window and
 * fills it from the record, and the claim button sends the gift's id and complete mark. The claim
 * stays enabled until event 316 arrives, which changes both the record and the button. The
 * download button asks first, waits half a second, then closes the window and socket and swaps in
 * the check scene. The window and its widgets are held here as raw pointers, so they are dropped
 * whenever the window closes.
 */
#include "manager/ui/uimain/Activity/UIActivityUpdatecourteousLogic.h"

#include <cstdio>
#include <utility>

#include "Packets/Activity/UpdateGiftMessages.h"
#include "common/DownloadAssets/DownloadActivityUpdate.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/activity/NetActivityUpdate.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/actions/Actions.h"
#include "manager/scene/CheckScene.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/KeepUntilFrameEnd.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/Activity/RewardRows.h"
#include "manager/ui/uimain/Activity/UIActivityUpdatecourteous.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "net/NetManager.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Activity/UIActivityUpdatecourteousLogic";
constexpr int kItemInfoEvent = 198;
constexpr int kClearGameEvent = 207;

template <class Body> void guarded(const char* function, Body&& body) {
    reward_rows::guarded(kSource, function, std::forward<Body>(body));
}

// Fetched anew for each use instead of being kept in a member; callers handle null.
NetActivityUpdate* record() {
    return DataManager::getInstance()->getActivityUpdate();
}

} // namespace

engine::Ref* UIActivityUpdatecourteousLogic::createLogic() {
    return retainedLogic<UIActivityUpdatecourteousLogic>();
}

bool UIActivityUpdatecourteousLogic::init() {
    Events::EventInterface::PushCallbackEvent(
        kClaimedEvent, this, static_cast<Events::EVENT_EXE>(&UIActivityUpdatecourteousLogic::onEvent));
    return true;
}

std::string UIActivityUpdatecourteousLogic::sizeText(int bytes) {
    char text[48];
    // 1,536 bytes give 1536 / 1024 = "1.50K" and 5,242,880 bytes give "5.00M". The cast to double
    // keeps the two decimals, which integer division would lose.
    if (bytes >= 1025 && bytes <= 1048575)
        std::snprintf(text, sizeof text, "%0.2fK", static_cast<double>(bytes) / 1024);
    else
        std::snprintf(text, sizeof text, "%0.2fM", static_cast<double>(bytes) / 1048576);
    return text;
}

void UIActivityUpdatecourteousLogic::onVisible(bool show) {
    if (!show) {
        UIActivityUpdatecourteous* window = m_pWindow;
        if (!window)
            return;
        // Cleared before the window is taken down, so a nested onVisible(false) finds nothing to
        // close and event 316 no longer reaches this window.
        m_pWindow = nullptr;
        // A press of the window's own button may still be running in it.
        keepUntilFrameEnd({window});
        window->setIsClickAndVisible(false, true);
        window->removeFromParentAndCleanup(true);
        // These raw pointers belong to the removed window and must not outlive it.
        m_vecSlots.clear();
        m_vecNames.clear();
        return;
    }
    // A second show leaves the open window as it is, without a refill; updateActivityUpdate does
    // that.
    if (m_pWindow)
        return;
    m_vecSlots.clear();
    m_vecNames.clear();
    auto* window = dynamic_cast<UIActivityUpdatecourteous*>(CCBLoader::GetMe()->GetNode(kLayout, nullptr));
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    // Both are needed, since the HUD is the window's parent. On failure m_pWindow stays null, so a
    // later show tries again.
    if (!window || !hud) {
        engine::logAt(engine::LogLevel::Warning, "update gift layout %s did not load", kLayout);
        return;
    }
    // Set before updateActivityUpdate runs, which does nothing without a window.
    m_pWindow = window;
    window->setUIActivityUpdatecourteousLogic(this);
    hud->addChild(window);
    window->centerToParentWindow();
    window->setIsClickAndVisible(true, true);
    // Slots and names are pushed in pairs, so one index fits both lists. They must be filled
    // before the update below, whose loop is bounded by the number of slots.
    for (int k = 0; k < UIActivityUpdatecourteous::kSlots; ++k) {
        m_vecSlots.push_back(window->getSlot(k));
        m_vecNames.push_back(window->getName(k));
    }
    updateActivityUpdate();
}

void UIActivityUpdatecourteousLogic::updateActivityUpdate() {
    NetActivityUpdate* gift = record();
    if (!gift || !m_pWindow)
        return;
    if (engine::LabelTTF* size = m_pWindow->getSize())
        size->setString(sizeText(gift->m_nPackageSize));
    DBManager* db = DBManager::getInstance();
    std::size_t b = 0;
    // The window has four slots: a table of more keys shows its first four.
    for (int goodsId : gift->m_dicReward->allKeys()) {
        // With six keys, b reaches 4 and the loop stops here. With two keys, slots 2 and 3 are not
        // touched and keep what the layout gave them.
        if (b >= m_vecSlots.size())
            break;
        auto* count = gift->m_dicReward->objectForKeyAs<engine::Integer>(goodsId);
        // The goods id is boxed in an engine::Integer because the press callback receives an
        // engine::Ref; onclickItem unboxes it. A goods id without a count is shown with 0.
        if (UIItemActionClick* slot = m_vecSlots[b])
            slot->initView(
                goodsId, count ? count->getValue() : 0, this,
                static_cast<UIItemActionClick::SelCallFuncO>(&UIActivityUpdatecourteousLogic::onclickItem),
                engine::Integer::create(goodsId), 0);
        if (engine::LabelTTF* name = m_vecNames[b])
            name->setString(db ? db->queryGoodName(goodsId) : std::string());
        ++b;
    }
    if (CCSpriteButton* claim = m_pWindow->getClaimBtn())
        claim->setEnabled(gift->m_bFlag2);
    if (CCSpriteButton* download = m_pWindow->getDownloadBtn())
        download->setEnabled(gift->m_bFlag1);
}

int UIActivityUpdatecourteousLogic::onEvent(Events::EventInfo& info) {
    guarded("onEvent", [this, &info] {
        if (info.eventID != kClaimedEvent)
            return;
        // The record changes even while the window is closed, so the next opening shows the claim
        // disabled too.
        if (NetActivityUpdate* gift = record())
            gift->m_bFlag2 = false;
        if (m_pWindow && m_pWindow->getClaimBtn())
            m_pWindow->getClaimBtn()->setEnabled(false);
    });
    return 1;
}

void UIActivityUpdatecourteousLogic::onclickItem(engine::Ref* goods) {
    auto* id = dynamic_cast<engine::Integer*>(goods);
    // Anything but a boxed goods id is ignored.
    if (!id)
        return;
    Events::EVENTPARAM param;
    param.nParam1[0] = 1;
    // The pressed goods id travels in entry 1: a press on goods 500 sends 1, 500 and 0 in the
    // first three entries.
    param.nParam1[1] = id->getValue();
    param.nParam1[2] = 0;
    param.nParam1[4] = 0;
    param.nParam1[5] = -1;
    param.pParam[3] = nullptr;
    param.pParam[6] = nullptr;
    Events::EventInterface::ExecuteCallbackEvent(kItemInfoEvent, &param);
}

void UIActivityUpdatecourteousLogic::onClickButtonCallBack_UIActivityUCCloseBtn(engine::Ref*,
                                                                                engine::ControlEvent) {
    // This runs inside a press of the window's own button, the case for which onVisible keeps the
    // window until the frame ends.
    onVisible(false);
}

void UIActivityUpdatecourteousLogic::onClickButtonCallBack_UIAUBtn01(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UIAUBtn01", [] {
        NetActivityUpdate* gift = record();
        if (!gift)
            return;
        // Sending changes nothing locally: the button and m_bFlag2 wait for event 316.
        Packets::CGActivityUpdate_57075 claim;
        claim.giftId = gift->m_nID;
        claim.completeMark = gift->m_nCompleteMark;
        SocketOutputStream::SendPacket(&claim);
    });
}

void UIActivityUpdatecourteousLogic::onClickButtonCallBack_UIAUBtn02(engine::Ref*, engine::ControlEvent) {
    UITips2::createAndShowInGameScene(Language::GetText(kDownloadText), this,
                                      tipsSelector(&UIActivityUpdatecourteousLogic::delayTimeOffLine),
                                      nullptr);
}

void UIActivityUpdatecourteousLogic::delayTimeOffLine(engine::Ref*) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene)
        return;
    // Keeps this controller alive during the delay. It comes after the scene check, so the early
    // return leaves no unmatched retain.
    retain();
    scene->runAction(
        engine::Sequence::create(engine::DelayTime::create(kHandOffDelay), engine::CallFunc::create(
                                                                               [this]() {
                                                                                   onDownResLevelTip();
                                                                                   // Balances the retain above. It must stay last, as
                                                                                   // it may destroy the object whose member was just
                                                                                   // called.
                                                                                   release();
                                                                               },
                                                                               this)));
}

void UIActivityUpdatecourteousLogic::onDownResLevelTip() {
    guarded("onDownResLevelTip", [this] {
        onVisible(false);
        DataManager::getInstance()->forceSceneReload = true;
        NetManager::getInstance()->closeSocket();
        engine::Scene* next = CheckScene::scene(kDownStepLua);
        // Fetched after CheckScene::scene, because the settings and download callbacks below need
        // the CheckScene itself, while replaceScene takes the scene.
        CheckScene* check = CheckScene::sharedCheckScene();
        if (!next || !check) {
            engine::logAt(engine::LogLevel::Warning, "the check scene for the pack download did not load");
            return;
        }
        check->setReady(false);
        check->setPreload(false);
        check->setDownText();
        engine::Director::getInstance()->replaceScene(next);
        // The downloader fetches the pack from its own address and verifies
        // it before anything is written; the server's path only names it.
        NetActivityUpdate* gift = record();
        // The check scene is the target of both the success and the progress callback, so this
        // controller plays no part once the download has started. Without a record the path is
        // empty.
        DownloadActivityUpdate::shareDownloadActivityUpdate()->update(
            check, static_cast<Utils::SelCallFuncO>(&CheckScene::downSuccees), check,
            static_cast<Utils::SelCallFuncO>(&CheckScene::downProgrss), true,
            gift ? gift->m_strText1 : std::string());
        // Raised last, after the record has been read for the path and the download has been
        // handed over.
        Events::EventInterface::ExecuteCallbackEvent(kClearGameEvent);
    });
}
