/*
 * Fills the clear-reward window, shows it after a delay and leaves the dungeon when a button is
 * pressed. showReward writes the time, the number and the reward item, schedules
 * initInstanceReward and hides the window until that runs. Both button handlers end in leave,
 * which hides the window again and sends the leave request. The reward itself is read from
 * DataManager, so it has to be set there before showReward is called.
 */
#include "manager/ui/uimain/instance/UIInstanceReward.h"

#include <string>
#include <vector>

#include "Packets/instance/CGInstanceAcceptReward.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Decimal.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/faction/FactionPacket.h"
#include "data/player/PlayerBaseAttribute.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/scene/actions/Actions.h"

UI_LAYOUT_CREATE(UIInstanceReward)

const UILayoutMembers<UIInstanceReward>& UIInstanceReward::layoutMembers() {
    using W = UIInstanceReward;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pInstanceRewardConfirmBtn>("InstanceRewardConfirmBtn"),
        uiMember<&W::m_pInstanceRewardTimeLabel>("InstanceRewardTimeLabel"),
        uiMember<&W::m_pInstanceRewardCloseBtn>("InstanceRewardCloseBtn"),
        uiMember<&W::m_pInstanceRewardLabel>("InstanceRewardLabel"),
        uiMember<&W::m_pInstanceRewardNumLabel>("InstanceRewardNumLabel"),
        uiMember<&W::m_pInstanceRewardItem>("InstanceRewardItem"),
    };
    return rows;
}

const UILayoutButtons<UIInstanceReward>& UIInstanceReward::layoutButtons() {
    using W = UIInstanceReward;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, InstanceRewardConfirmBtn),
                                            UI_BUTTON(W, InstanceRewardCloseBtn)};
    return rows;
}

void UIInstanceReward::showReward(int milliseconds, int number) {
    // Whole seconds, with the rest dropped: 125900 ms gives 125, shown as 2 minutes and 5 seconds,
    // while 999 ms shows as 0 and 0. Minutes are not carried into hours, so 3600000 ms gives 60
    // and 0.
    const int seconds = milliseconds / 1000;
    if (m_pInstanceRewardTimeLabel)
        m_pInstanceRewardTimeLabel->setString(
            Language::GetText(kTimeText, "%d%d", seconds / 60, seconds % 60));
    if (m_pInstanceRewardNumLabel)
        m_pInstanceRewardNumLabel->setString(std::to_string(number));

    // "item*count"; without both parts the reward nodes keep what they showed.
    std::vector<std::string> parts;
    DataManager* data = DataManager::getInstance();
    // For example, "1001*5" splits into "1001" and "5", giving item 1001 with a count of 5, or 10
    // for a VIP player.
    Utils::split(data->getInstanceReward(), "*", parts);
    if (parts.size() >= 2) {
        const int itemID = decimal::leading(parts[0]);
        int count = decimal::leading(parts[1]);
        const PlayerBaseAttribute* player = data->getPlayerBaseAttribute();
        // Any VIP level other than 0 doubles the count once; the level's size makes no difference.
        // Without player data the count stays as it was read.
        if (player && player->m_uVipLevel != 0)
            count *= 2;
        // Needed just for the item's name: without the database the label keeps its old text, but
        // the icon and count below are still set.
        DBManager* db = DBManager::getInstance();
        if (m_pInstanceRewardLabel && db)
            m_pInstanceRewardLabel->setString(db->queryGoodName(itemID));
        if (m_pInstanceRewardItem) {
            m_pInstanceRewardItem->setItemIconByItemID(itemID);
            m_pInstanceRewardItem->setItemNum(count);
        }
    }

    // Each clear message shows the window once, its own delay after it.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kShowDelay),
                                 engine::CallFunc::create(this, &UIInstanceReward::initInstanceReward)));
    // Takes effect at once, while the sequence above is still waiting, so the newly filled window
    // stays out of sight until initInstanceReward runs.
    setIsClickAndVisible(false, true);
}

void UIInstanceReward::initInstanceReward() {
    setIsClickAndVisible(true, true);
}

void UIInstanceReward::sendReward() {
    Packets::CGInstanceAcceptReward request;
    SocketOutputStream::SendPacket(&request);
}

// The two buttons differ just in the handler name they pass in for the log.
void UIInstanceReward::leave(const char* handlerName) {
    engine::log("%s", handlerName);
    // Hidden before the request goes out, so the window does not wait for an answer.
    setIsClickAndVisible(false, true);
    FactionPacket::requestLeaveCopy();
}

void UIInstanceReward::onClickButtonCallBack_InstanceRewardConfirmBtn(engine::Ref*, engine::ControlEvent) {
    leave("onClickButtonCallBack_InstanceRewardConfirmBtn");
}

void UIInstanceReward::onClickButtonCallBack_InstanceRewardCloseBtn(engine::Ref*, engine::ControlEvent) {
    leave("onClickButtonCallBack_InstanceRewardCloseBtn");
}
