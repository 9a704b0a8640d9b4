/*
 * Shows a faction's beast altar and sends the player's choices to the server. Event 137 carries
 * the whole state as a row of ints; the logic unpacks it, works out which phase the altar is in
 * and pushes each part into the view, which only draws. Button presses go from the view to the
 * logic, which sends a request and leaves the shown numbers alone until another event 137 brings
 * new ones. The beast id, level and free worship values are kept in the logic for those presses,
 * and hideUI resets them. While the window is open, the logic also follows bag changes to keep the
 * worship item's count current.
 */
#include "manager/ui/uimain/faction/UIFactionAnimalAltar.h"

#include <algorithm>
#include <string>

#include "data/faction/FactionPacket.h"
#include "data/faction/FactionTool.h"
#include "db/DBManager.h"
#include "engine/base/Value.h"
#include "manager/map/GameMap.h"

UI_LAYOUT_CREATE(UIFactionAnimalAltar)

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/faction/UIFactionAnimalAltarLogic";
constexpr const char* kViewSource = "Classes/manager/ui/uimain/faction/UIFactionAnimalAltar";
constexpr int kSummonOpenEvent = 139;
constexpr int kShakeKind = 2;
constexpr int kShakeStrength = 5;

// Does nothing without a label, so the callers can pass a layout pointer without testing it first.
void setNumber(engine::LabelTTF* label, int value) {
    if (label)
        label->setString(std::to_string(value));
}

} // namespace

UIFactionAnimalAltar::~UIFactionAnimalAltar() {
    leaveLogic();
}

const UILayoutMembers<UIFactionAnimalAltar>& UIFactionAnimalAltar::layoutMembers() {
    using W = UIFactionAnimalAltar;
    // Built once on the first call and shared by every altar view. The names are the node names in
    // the layout and must match it exactly; the reward names count from 01 while the array counts
    // from 0, so FactionAnimalAltarRewardItem03 fills element 2.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionAnimalAltarCloseBtn>("FactionAnimalAltarCloseBtn"),
        uiMember<&W::m_pFactionAnimalAltarIcon>("FactionAnimalAltarIcon"),
        uiMember<&W::m_pFactionAnimalAltarTitleIcon>("FactionAnimalAltarTitleIcon"),
        uiMember<&W::m_pFactionAnimalAltarNameIcon>("FactionAnimalAltarNameIcon"),
        uiMember<&W::m_pFactionAnimalAltarTxt01>("FactionAnimalAltarTxt01"),
        uiElement<&W::m_arrRewardItem, 0>("FactionAnimalAltarRewardItem01"),
        uiElement<&W::m_arrRewardItem, 1>("FactionAnimalAltarRewardItem02"),
        uiElement<&W::m_arrRewardItem, 2>("FactionAnimalAltarRewardItem03"),
        uiElement<&W::m_arrRewardItem, 3>("FactionAnimalAltarRewardItem04"),
        uiMember<&W::m_pFactionAnimalAltarLayer01>("FactionAnimalAltarLayer01"),
        uiMember<&W::m_pFactionAnimalAltarProgressBar>("FactionAnimalAltarProgressBar"),
        uiMember<&W::m_pFactionAnimalAltarWorshipBtn>("FactionAnimalAltarWorshipBtn"),
        uiMember<&W::m_pFactionAnimalAltarHomingBtn>("FactionAnimalAltarHomingBtn"),
        uiMember<&W::m_pFactionAnimalAltarNewBtn>("FactionAnimalAltarNewBtn"),
        uiMember<&W::m_pFactionAnimalAltarUseItem>("FactionAnimalAltarUseItem"),
        uiMember<&W::m_pFactionAnimalAltarTxt02>("FactionAnimalAltarTxt02"),
        uiMember<&W::m_pFactionAnimalAltarCostItemNumber>("FactionAnimalAltarCostItemNumber"),
        uiMember<&W::m_pFactionAnimalAltarBuyingBtn>("FactionAnimalAltarBuyingBtn"),
        uiMember<&W::m_pFactionAnimalAltarFreeNumber>("FactionAnimalAltarFreeNumber"),
        uiMember<&W::m_pFactionAnimalAltarRemainingQuantity>("FactionAnimalAltarRemainingQuantity"),
        uiMember<&W::m_pFactionAnimalAltarJibai>("FactionAnimalAltarJibai"),
    };
    return rows;
}

const UILayoutButtons<UIFactionAnimalAltar>& UIFactionAnimalAltar::layoutButtons() {
    using W = UIFactionAnimalAltar;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, FactionAnimalAltarCloseBtn),  UI_BUTTON(W, FactionAnimalAltarWorshipBtn),
        UI_BUTTON(W, FactionAnimalAltarHomingBtn), UI_BUTTON(W, FactionAnimalAltarNewBtn),
        UI_BUTTON(W, FactionAnimalAltarBuyingBtn),
    };
    return rows;
}

// These five names are the ones listed in layoutButtons, and the logic has a handler named after
// each. A new button has to be added in all of these places.
UI_FORWARD_BUTTON(UIFactionAnimalAltar, FactionAnimalAltarCloseBtn)
UI_FORWARD_BUTTON(UIFactionAnimalAltar, FactionAnimalAltarWorshipBtn)
UI_FORWARD_BUTTON(UIFactionAnimalAltar, FactionAnimalAltarHomingBtn)
UI_FORWARD_BUTTON(UIFactionAnimalAltar, FactionAnimalAltarNewBtn)
UI_FORWARD_BUTTON(UIFactionAnimalAltar, FactionAnimalAltarBuyingBtn)

void UIFactionAnimalAltar::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Starting from empty keeps a repeated load from listing the slots twice.
    m_vecRewardItem.clear();
    // The vector holds plain pointers; the references in m_arrRewardItem keep the slots alive. A
    // slot that is not bound is left out and the later ones move up, so an index here equals the
    // array index only when all four are present.
    for (const auto& slot : m_arrRewardItem)
        if (slot)
            m_vecRewardItem.push_back(slot.get());
}

// Three phases follow from the first two flags. Below the target, worship is enabled and Layer01
// shows. At the target with the beast still here, Txt01 replaces Layer01 and the owner gets the
// homing button. At the target with the beast home, Layer01 is back, worship stays disabled and
// the owner gets the new-beast button. The owner flag changes nothing below the target.
void UIFactionAnimalAltar::setWorshipState(bool belowTarget, bool home, bool owner) {
    if (m_pFactionAnimalAltarWorshipBtn)
        m_pFactionAnimalAltarWorshipBtn->setEnabled(belowTarget);
    faction_ui::showNode(m_pFactionAnimalAltarTxt01.get(), !belowTarget && !home);
    faction_ui::showNode(m_pFactionAnimalAltarLayer01.get(), belowTarget || home);
    faction_ui::showNode(m_pFactionAnimalAltarHomingBtn.get(), !belowTarget && !home && owner);
    faction_ui::showNode(m_pFactionAnimalAltarNewBtn.get(), !belowTarget && home && owner);
}

// Has to run before setGuardianAnimalID, which fills only those pictures that are visible at that
// moment.
void UIFactionAnimalAltar::setGuardianAnimalVisible(bool visible) {
    faction_ui::showNode(m_pFactionAnimalAltarIcon.get(), visible);
    faction_ui::showNode(m_pFactionAnimalAltarTitleIcon.get(), visible);
    faction_ui::showNode(m_pFactionAnimalAltarNameIcon.get(), visible);
    // Stops the worship animation as well as the standing one, so a worship animation for the same
    // update must be started after this call.
    if (!visible)
        clearGuardianAnimal();
}

// The three pictures are each skipped when missing or hidden, but the worship animation at the end
// does not depend on them: it still starts for a beast whose pictures are hidden.
void UIFactionAnimalAltar::setGuardianAnimalID(int beastId, int animationKind) {
    engine::Sprite* icon = m_pFactionAnimalAltarIcon.get();
    if (icon && icon->isVisible())
        FactionTool::runFactionGuardianAnimalAnimation(icon, beastId, 0, nullptr, nullptr);
    engine::Sprite* title = m_pFactionAnimalAltarTitleIcon.get();
    if (title && title->isVisible())
        FactionTool::setFactionGuardianAnimalTitleIcon(title, beastId);
    engine::Sprite* name = m_pFactionAnimalAltarNameIcon.get();
    if (name && name->isVisible())
        FactionTool::setFactionGuardianAnimalNameIcon(name, beastId);
    // Any other kind, such as 0, is a plain refresh and ends here with only the pictures updated.
    if (animationKind != 1 && animationKind != kShakeKind)
        return;
    // Without an existing map only the shake is left out; the animation below still plays.
    if (animationKind == kShakeKind)
        if (GameMap* map = GameMap::getExistingInstance())
            map->vibration(kShakeStrength, GameMap::VIBRATION_STAUTS_NORMAL);
    // The view passes itself as the callback target, and onAnimalCallBack_Completed then stops the
    // animation on this sprite.
    FactionTool::runFactionGuardianAnimalAnimation(
        m_pFactionAnimalAltarJibai.get(), beastId, animationKind, this,
        engine::callFuncNSelector(&UIFactionAnimalAltar::onAnimalCallBack_Completed));
}

void UIFactionAnimalAltar::clearGuardianAnimal() {
    FactionTool::stopFactionGuardianAnimalAnimation(m_pFactionAnimalAltarIcon.get());
    FactionTool::stopFactionGuardianAnimalAnimation(m_pFactionAnimalAltarJibai.get());
}

// Scales the bar to the share of the target done, kept between 0 and 1: 3 of 4 gives 0.75, 5 of 4
// gives 1 and -1 of 4 gives 0.
void UIFactionAnimalAltar::setProgress(int done, int target) {
    if (!m_pFactionAnimalAltarProgressBar)
        return;
    // A target of 0 or less would divide by nothing: it counts as 1.
    const float whole = target > 0 ? static_cast<float>(target) : 1.0f;
    // A negative count is raised to 0 before the division.
    const float share = static_cast<float>(std::max(done, 0)) / whole;
    m_pFactionAnimalAltarProgressBar->setScaleX(std::min(std::max(share, 0.0f), 1.0f));
}

// Changes the visibility of the worship button but not whether it can be pressed, which remains as
// setWorshipState left it.
void UIFactionAnimalAltar::setWorshipItem(int itemId, int count) {
    if (m_pFactionAnimalAltarUseItem) {
        m_pFactionAnimalAltarUseItem->setItemIconByItemID(itemId);
        m_pFactionAnimalAltarUseItem->setItemNum(count);
    }
    if (m_pFactionAnimalAltarTxt02)
        m_pFactionAnimalAltarTxt02->setString(DBManager::getInstance()->queryGoodName(itemId));
    faction_ui::showNode(m_pFactionAnimalAltarBuyingBtn.get(), false);
    faction_ui::showNode(m_pFactionAnimalAltarWorshipBtn.get(), true);
}

void UIFactionAnimalAltar::setWorshipItemCost(int beastId) {
    const T_FACTION_SHEN_SHOU* row = DBManager::getInstance()->queryFactionShenshou(beastId);
    // For a beast without a table row the cost label keeps the number it had.
    if (!row) {
        engine::checkLine(kViewSource, "setWorshipItemCost", __LINE__);
        return;
    }
    setNumber(m_pFactionAnimalAltarCostItemNumber.get(), row->f_item_count);
}

void UIFactionAnimalAltar::setWorshipFreeNumber(int number) {
    setNumber(m_pFactionAnimalAltarFreeNumber.get(), number);
}

void UIFactionAnimalAltar::setRemainingQuantity(int number) {
    setNumber(m_pFactionAnimalAltarRemainingQuantity.get(), number);
}

// Ends the worship animation only; the standing animation on the icon goes on.
void UIFactionAnimalAltar::onAnimalCallBack_Completed(engine::Node*) {
    FactionTool::stopFactionGuardianAnimalAnimation(m_pFactionAnimalAltarJibai.get());
}

UIFactionAnimalAltarLogic* UIFactionAnimalAltarLogic::create() {
    return make<UIFactionAnimalAltarLogic>();
}

UIFactionAnimalAltarLogic::UIFactionAnimalAltarLogic() : FactionRewardTips(kSource) {}

// Only the open and close events are listened to for good. The bag event is added by showUI and
// removed by hideUI.
int UIFactionAnimalAltarLogic::init() {
    listen({kOpenEvent, kCloseEvent}, &UIFactionAnimalAltarLogic::onEvent);
    return 1;
}

int UIFactionAnimalAltarLogic::onEvent(Events::EventInfo& info) {
    return dispatch(kSource, info, [&](int id, const Events::EVENTPARAM* param) {
        if (id == kOpenEvent) {
            // An open event without parameters changes nothing, yet still counts as handled.
            if (param) {
                // The event puts the target at index 4 and the worships done at index 5, while
                // showUI takes done first, hence the swapped pair. The full order is beast, level,
                // free open, free number, target, done, owner, home, animation kind.
                const int* v = param->nParam1;
                showUI(v[0], v[1], v[2], v[3], v[5], v[4], v[6], v[7], v[8]);
            }
        } else if (id == kCloseEvent) {
            hideUI();
        }
        return id == kOpenEvent || id == kCloseEvent;
    });
}

// Serves both the first opening and every later refresh, so each call must set the full state
// again. The calls into the view depend on their order: visibility first, then the beast's
// pictures.
void UIFactionAnimalAltarLogic::showUI(int beastId, int level, int freeOpen, int freeNumber, int done,
                                       int target, int ownerId, int home, int animationKind) {
    // Opening and the bag listener belong to the first call only. If the window cannot be opened,
    // nothing is stored and the view is not touched.
    if (!isVisible()) {
        if (!toggle(kSource))
            return;
        // Follows the bag while open; a listener left from before is not doubled.
        const auto handler = static_cast<Events::EVENT_EXE>(&UIFactionAnimalAltarLogic::onBagCount);
        Events::EventInterface::DelCallbackEventByMemberFunc(kBagCountEvent, this, handler);
        Events::EventInterface::PushCallbackEvent(kBagCountEvent, this, handler);
    }
    // Caps the count at the target, so 12 done of 10 shows as 10, is no longer below the target
    // and leaves a remaining quantity of 0 instead of -2.
    const int shown = std::min(done, target);
    const bool belowTarget = shown < target;
    const bool goneHome = home == 1;
    m_pView->setWorshipState(belowTarget, goneHome, ownerId == FactionTool::getPlayerID());
    // The beast is hidden only when it has gone home and the target is reached; below the target
    // it shows whatever the home flag says.
    m_pView->setGuardianAnimalVisible(!goneHome || belowTarget);
    m_pView->setGuardianAnimalID(beastId, animationKind);
    setGuardianAnimalReward(beastId, freeNumber >= 1);
    m_pView->setProgress(shown, target);
    m_pView->setWorshipFreeNumber(freeNumber);
    m_pView->setRemainingQuantity(target - shown);
    // Kept for later: the button handlers and onBagCount run without the event's values and read
    // these fields.
    m_nAnimalLevel = level;
    m_nGuardianAnimalID = beastId;
    m_nFreeWorshipOpen = freeOpen;
    m_nFreeWorshipNumber = freeNumber;
    m_pView->setWorshipItemCost(beastId);
    updateWorshipItem(beastId);
}

// May be called on a window that is already hidden: the listener part is then skipped and the
// fields are simply reset again.
void UIFactionAnimalAltarLogic::hideUI() {
    if (isVisible()) {
        m_pView->changeVisibleState();
        Events::EventInterface::DelCallbackEventByMemberFunc(
            kBagCountEvent, this, static_cast<Events::EVENT_EXE>(&UIFactionAnimalAltarLogic::onBagCount));
    }
    // -1 stands for no beast, and the buying handler tests for it. Anything that still needs the
    // old values must copy them before calling hideUI.
    m_nGuardianAnimalID = -1;
    m_nAnimalLevel = 0;
    m_nFreeWorshipOpen = 0;
    m_nFreeWorshipNumber = 0;
    if (m_pView)
        m_pView->clearGuardianAnimal();
    FactionWindowLogic::hideUI();
}

// Looks the item and its count up afresh each time, so a bag change needs no more than the beast
// id.
void UIFactionAnimalAltarLogic::updateWorshipItem(int beastId) {
    if (!m_pView)
        return;
    const int itemId = FactionTool::getFactionGuardianAnimalWorshipItemID(beastId);
    m_pView->setWorshipItem(itemId, FactionTool::getTargetItemNum(itemId));
}

void UIFactionAnimalAltarLogic::setGuardianAnimalReward(int beastId, bool free) {
    // The table row serves only as a check that the beast exists; for an unknown one the slots
    // keep what they showed.
    if (!m_pView || !DBManager::getInstance()->queryFactionShenshou(beastId))
        return;
    const FactionTool::RewardList rewards = FactionTool::getFactionGuardianAnimalReward(
        free ? FactionTool::GUARDIANANIMALREWARDTYPE_0 : FactionTool::GUARDIANANIMALREWARDTYPE_1, beastId);
    const std::vector<UIItemActionClick*>& slots = m_pView->getRewardSlots();
    // Runs over the slots, not the rewards, so that slots filled for an earlier beast are reset
    // and rewards beyond the last slot are dropped.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // With two rewards and four slots, the last two get the pair 0, 0, which becomes icon id
        // -1 and count 0. The item id also travels with the slot as an Integer for the click
        // callback.
        const std::pair<int, int> reward = i < rewards.size() ? rewards[i] : std::make_pair(0, 0);
        // A slot past the rewards shows neither icon nor count.
        slots[i]->initView(
            reward.first > 0 ? reward.first : -1, reward.second, this,
            static_cast<UIItemActionClick::SelCallFuncO>(&UIFactionAnimalAltarLogic::onClickItemCallback),
            engine::Integer::create(reward.first), 0);
    }
}

int UIFactionAnimalAltarLogic::onBagCount(Events::EventInfo& info) {
    reportingCall(kSource, __LINE__, "onEvent", false, [&] {
        if (!info.executeParam) {
            engine::checkLine(kSource, "onEvent", __LINE__);
            return false;
        }
        // The event's first int is the id of the item that changed. Other items are ignored, so
        // the altar redraws only for its own worship item.
        if (info.executeParam->nParam1[0] ==
            FactionTool::getFactionGuardianAnimalWorshipItemID(m_nGuardianAnimalID))
            updateWorshipItem(m_nGuardianAnimalID);
        return true;
    });
    return 1;
}

void UIFactionAnimalAltarLogic::onClickButtonCallBack_FactionAnimalAltarWorshipBtn(engine::Ref*,
                                                                                   engine::ControlEvent) {
    faction_ui::logPress("FactionAnimalAltarWorshipBtn");
    reportingCall(kSource, __LINE__, "onClickButtonCallBack_FactionAnimalAltarWorshipBtn", false, [&] {
        // A free worship while one is left; otherwise the worship uses the item.
        const bool free = m_nFreeWorshipOpen >= 1 && m_nFreeWorshipNumber >= 1;
        // The argument is the reverse of free: true means that the item is spent. Open 1 with 2
        // left sends false; open 0 with 2 left sends true. The number left is not lowered here but
        // waits for the next open event.
        FactionPacket::requestFactionGuardianAnimalWorship(!free);
        return true;
    });
}

void UIFactionAnimalAltarLogic::onClickButtonCallBack_FactionAnimalAltarHomingBtn(engine::Ref*,
                                                                                  engine::ControlEvent) {
    faction_ui::logPress("FactionAnimalAltarHomingBtn");
    reportingCall(kSource, __LINE__, "onClickButtonCallBack_FactionAnimalAltarHomingBtn", false, [&] {
        // Carries no beast id. The button is shown only to the owner, once the target is reached
        // and while the beast is still here.
        FactionPacket::requestFactionGuardianAnimalGoHome();
        return true;
    });
}

void UIFactionAnimalAltarLogic::onClickButtonCallBack_FactionAnimalAltarNewBtn(engine::Ref*,
                                                                               engine::ControlEvent) {
    faction_ui::logPress("FactionAnimalAltarNewBtn");
    // Copied first because hideUI sets m_nAnimalLevel to 0, and the summon event would otherwise
    // carry level 0.
    const int level = m_nAnimalLevel;
    hideUI();
    reportingCall(kSource, __LINE__, "onClickButtonCallBack_FactionAnimalAltarNewBtn", false, [&] {
        // Lives on the stack until the lambda ends, so a handler that needs the level afterwards
        // has to copy it.
        Events::EVENTPARAM param;
        param.nParam1[0] = level;
        Events::EventInterface::ExecuteCallbackEvent(kSummonOpenEvent, &param);
        return true;
    });
}

void UIFactionAnimalAltarLogic::onClickButtonCallBack_FactionAnimalAltarBuyingBtn(engine::Ref*,
                                                                                  engine::ControlEvent) {
    faction_ui::logPress("FactionAnimalAltarBuyingBtn");
    reportingCall(kSource, __LINE__, "onClickButtonCallBack_FactionAnimalAltarBuyingBtn", false, [&] {
        // With no beast there is no worship item to ask about, so nothing is sent.
        if (m_nGuardianAnimalID != -1)
            FactionPacket::requestShopItemInfo(
                FactionTool::getFactionGuardianAnimalWorshipItemID(m_nGuardianAnimalID));
        return true;
    });
}
