/*
 * Runs the online-reward popup. initView copies the remaining time from the online record, shows
 * the first item and starts a one-second tick; each tick lowers the popup's own counter and
 * redraws the digits, leaving the record untouched. The take button sends the request and closes
 * the popup, then clears the record if the record itself says the countdown has ended.
 */
#include "manager/ui/uimain/Activity/UIActivityTips.h"

#include <string>

#include "Packets/Activity/ActivityRewardMessages.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/activity/ActivityOnLineData.h"
#include "db/DBManager.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"

UI_LAYOUT_CREATE(UIActivityTips)

namespace {
constexpr int kRewardCountChanged = 431;
// The HUD's countdown panel among its function buttons.
constexpr int kCountdownButton = 6;
// Where the six digits of "hh:mm:ss" stand in the text.
constexpr int kDigitAt[UIActivityTips::kDigits] = {0, 1, 3, 4, 6, 7};
} // namespace

const UILayoutMembers<UIActivityTips>& UIActivityTips::layoutMembers() {
    using W = UIActivityTips;
    // The digit slots run in the order of kDigitAt: slot 2, for example, shows character 3 of the
    // text, the tens of the minutes.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIActivityTipsCloseBtn>("UIActivityTipsCloseBtn"),
        uiMember<&W::m_pUIATItemIcon01>("UIATItemIcon01"),
        uiMember<&W::m_pUIATItemID01>("UIATItemID01"),
        uiMember<&W::m_pUIATTxt01>("UIATTxt01"),
        uiMember<&W::m_pUIATBtn01>("UIATBtn01"),
        uiMember<&W::m_pUIATaniNode01>("UIATaniNode01"),
        uiElement<&W::m_arrDigits, 0>("UIATipsNum01"),
        uiElement<&W::m_arrDigits, 1>("UIATipsNum02"),
        uiElement<&W::m_arrDigits, 2>("UIATipsNum03"),
        uiElement<&W::m_arrDigits, 3>("UIATipsNum04"),
        uiElement<&W::m_arrDigits, 4>("UIATipsNum05"),
        uiElement<&W::m_arrDigits, 5>("UIATipsNum06"),
    };
    return rows;
}

const UILayoutButtons<UIActivityTips>& UIActivityTips::layoutButtons() {
    static const UILayoutButtons<UIActivityTips> rows = {UI_BUTTON(UIActivityTips, UIActivityTipsCloseBtn),
                                                         UI_BUTTON(UIActivityTips, UIATBtn01)};
    return rows;
}

void UIActivityTips::initView() {
    ActivityOnLineData* record = DataManager::getInstance()->getActivityOnLineData();
    // Without a record the popup keeps what it showed and no tick is started.
    if (!record)
        return;
    m_nSeconds = record->getTime();
    const COnlineGoodsList goods = record->getOnlineGoodsList();
    if (!goods.m_vecGoods.empty()) {
        // These defaults are what gets shown, icon id 0 and an empty name, if there is no database
        // to ask.
        int icon = 0;
        std::string name;
        if (DBManager* db = DBManager::getInstance())
            db->queryGood(goods.m_vecGoods.front().m_nGoodsID, icon, name);
        if (m_pUIATItemIcon01)
            Utils::setTexture2DByIconID(m_pUIATItemIcon01.get(), icon);
        if (m_pUIATItemID01)
            m_pUIATItemID01->setString(name);
    }
    // Draws the starting time at once; the first tick comes only a second later.
    setTimeLabel();
    // A second opening must not add a second tick.
    unschedule(&UIActivityTips::refreshTime);
    schedule(&UIActivityTips::refreshTime, 1.0f);
}

// Turns the counter into text and each digit into a picture named after it. For 3725 seconds the
// text "01:02:05" gives the digits 0, 1, 0, 2, 0, 5, so the second sprite shows "1.png".
void UIActivityTips::setTimeLabel() {
    const std::string time = Utils::getTimeStr(m_nSeconds);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (int i = 0; i < kDigits; ++i) {
        // A missing sprite, or a position past the end of the text, is passed over and leaves the
        // old picture.
        if (!m_arrDigits[i] || static_cast<std::size_t>(kDigitAt[i]) >= time.size())
            continue;
        const std::string frame = std::string(1, time[kDigitAt[i]]) + ".png";
        if (engine::SpriteFrame* picture = cache->spriteFrameByName(frame))
            m_arrDigits[i]->setDisplayFrame(picture);
    }
}

void UIActivityTips::refreshTime(float /*dt*/) {
    --m_nSeconds;
    // A counter of 1 drops to 0 and stops the tick in the same call. One that starts at 0 would
    // reach -1, so it is set back to 0 before drawing.
    if (m_nSeconds <= 0) {
        m_nSeconds = 0;
        unschedule(&UIActivityTips::refreshTime);
    }
    setTimeLabel();
}

void UIActivityTips::onClickButtonCallBack_UIActivityTipsCloseBtn(engine::Ref* /*sender*/,
                                                                  engine::ControlEvent /*event*/) {
    setIsClickAndVisible(false, true);
}

void UIActivityTips::onClickButtonCallBack_UIATBtn01(engine::Ref* /*sender*/,
                                                     engine::ControlEvent /*event*/) {
    Packets::CGActivityTipsGet ask;
    SocketOutputStream::SendPacket(&ask);
    setIsClickAndVisible(false, true);
    ActivityOnLineData* record = DataManager::getInstance()->getActivityOnLineData();
    // The record decides here, not the popup's own counter, which is a local copy counted down by
    // the ticks.
    if (!record || !record->getIsActivityEnd())
        return;
    GameScene* scene = GameScene::getRunningGameScene();
    // Without a HUD only the hiding is skipped; the record is still cleared and the event still
    // sent.
    if (UIMainLogic* hud = scene ? scene->getUIMainLogic() : nullptr)
        hud->setUIButtionShowOrHide(kCountdownButton, false);
    // Cleared before the event goes out, so that a listener reading the record finds the reward
    // already gone.
    record->setIsHaveActivity(false);
    Events::EventInterface::ExecuteCallbackEvent(kRewardCountChanged);
}
