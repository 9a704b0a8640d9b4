/*
 * Runs the guild-founding window: the view holds two text boxes, a beast with its arrows and four
 * reward slots, while the logic keeps the typed texts and the index of the chosen beast. Opening
 * draws a random index; the arrows move it by one, and the picture, rewards and arrow states are
 * then set again from it. Texts reach the logic when a box returns, and once more just before the
 * name check or the creation request. Closing stops the beast's animation and empties the stored
 * name and notice.
 */
#include "manager/ui/uimain/faction/UIFactionCreate.h"

#include <cstdlib>
#include <utility>

#include "common/UIWindow/ReportingCall.h"
#include "data/faction/FactionPacket.h"
#include "data/faction/FactionTool.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"

UI_LAYOUT_CREATE(UIFactionCreate)

namespace {
constexpr const char* kSource = "Classes/manager/ui/uimain/faction/UIFactionCreate";
constexpr const char* kLogicSource = "Classes/manager/ui/uimain/faction/UIFactionCreateLogic";
constexpr int kThirdTextBox = 2;

// A null control is passed over, so an arrow the layout didn't bind is simply skipped.
void setEnabledWhereDiffers(engine::Control* control, bool enabled) {
    if (control && control->isEnabled() != enabled)
        control->setEnabled(enabled);
}
} // namespace

UIFactionCreate::~UIFactionCreate() {
    // A box can outlive this window if something else still holds a reference to it, and would
    // then call a destroyed delegate. A box whose delegate is by now another object is left alone.
    for (CustomEditBox* box : {m_pFactionCreateInputName.get(), m_pFactionCreateInputNotice.get()})
        if (box && box->getDelegate() == this)
            box->setDelegate(nullptr);
    leaveLogic();
}

const UILayoutMembers<UIFactionCreate>& UIFactionCreate::layoutMembers() {
    using W = UIFactionCreate;
    // Reward names 01 to 04 go to array elements 0 to 3; that order decides which reward lands in
    // which slot.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionCreateCloseBtn>("FactionCreateCloseBtn"),
        uiMember<&W::m_pFactionCreateDetectBtn>("FactionCreateDetectBtn"),
        uiMember<&W::m_pFactionCreateItemIcon>("FactionCreateItemIcon"),
        uiMember<&W::m_pFactionCreateItemBuyBtn>("FactionCreateItemBuyBtn"),
        uiMember<&W::m_pFactionCreateingBtn>("FactionCreateingBtn"),
        uiMember<&W::m_pFactionCreateGuardianIcon>("FactionCreateGuardianIcon"),
        uiMember<&W::m_pFactionCreateGuardianTitleIcon>("FactionCreateGuardianTitleIcon"),
        uiMember<&W::m_pFactionCreateGuardianNameIcon>("FactionCreateGuardianNameIcon"),
        uiMember<&W::m_pFactionCreateLeftarrow>("FactionCreateLeftarrow"),
        uiMember<&W::m_pFactionCreateRightarrow>("FactionCreateRightarrow"),
        uiElement<&W::m_arrReward, 0>("FactionCreateRewardItem01"),
        uiElement<&W::m_arrReward, 1>("FactionCreateRewardItem02"),
        uiElement<&W::m_arrReward, 2>("FactionCreateRewardItem03"),
        uiElement<&W::m_arrReward, 3>("FactionCreateRewardItem04"),
        uiMember<&W::m_pFactionCreateInputName>("FactionCreateInputName"),
        uiMember<&W::m_pFactionCreateInputNotice>("FactionCreateInputNotice"),
    };
    return rows;
}

const UILayoutButtons<UIFactionCreate>& UIFactionCreate::layoutButtons() {
    static const UILayoutButtons<UIFactionCreate> rows = {
        UI_BUTTON(UIFactionCreate, FactionCreateCloseBtn),
        UI_BUTTON(UIFactionCreate, FactionCreateDetectBtn),
        UI_BUTTON(UIFactionCreate, FactionCreateItemBuyBtn),
        UI_BUTTON(UIFactionCreate, FactionCreateingBtn),
        UI_BUTTON(UIFactionCreate, FactionCreateLeftarrow),
        UI_BUTTON(UIFactionCreate, FactionCreateRightarrow),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionCreate, FactionCreateCloseBtn)
UI_FORWARD_BUTTON(UIFactionCreate, FactionCreateDetectBtn)
UI_FORWARD_BUTTON(UIFactionCreate, FactionCreateItemBuyBtn)
UI_FORWARD_BUTTON(UIFactionCreate, FactionCreateingBtn)
UI_FORWARD_BUTTON(UIFactionCreate, FactionCreateLeftarrow)
UI_FORWARD_BUTTON(UIFactionCreate, FactionCreateRightarrow)

void UIFactionCreate::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    for (CustomEditBox* box : {m_pFactionCreateInputName.get(), m_pFactionCreateInputNotice.get()}) {
        if (!box)
            continue;
        // From here on a return in either box comes to editBoxReturn and goes on to the logic. The
        // destructor takes the delegate back.
        box->setDelegate(this);
        box->initString(kTextMaxLength, "");
        box->setText("");
    }
    // Emptied first, so that loading twice doesn't double the slots. Unbound slots are pushed as
    // null to keep each position equal to the reward's number. The raw pointers rely on
    // m_arrReward to keep the slots alive.
    m_vecRewardItem.clear();
    for (const engine::RefPtr<UIItemAction>& slot : m_arrReward)
        m_vecRewardItem.push_back(slot.get());
}

int UIFactionCreate::getFactionEditBoxID(engine::EditBox* editBox) const {
    // Anything but the notice box, null included, is reported as the name box. Testing editBox
    // first keeps a null argument from matching an unbound notice box.
    return editBox && editBox == m_pFactionCreateInputNotice.get() ? kNoticeBox : kNameBox;
}

void UIFactionCreate::editBoxReturn(engine::EditBox* editBox) {
    // The view keeps no copy of the text, so without a logic it goes nowhere.
    if (editBox && m_pLogic)
        m_pLogic->editBoxReturn(getFactionEditBoxID(editBox), editBox->getText());
}

void UIFactionCreate::applyTypedTexts() {
    faction_ui::applyReturn(m_pFactionCreateInputName.get());
    faction_ui::applyReturn(m_pFactionCreateInputNotice.get());
}

void UIFactionCreate::setFactionCreateItemID(int itemId) {
    if (m_pFactionCreateItemIcon)
        m_pFactionCreateItemIcon->setItemIconByItemID(itemId);
}

void UIFactionCreate::setGuardianID(int beastId, bool leftEnabled, bool rightEnabled) {
    FactionTool::runFactionGuardianAnimalAnimation(m_pFactionCreateGuardianIcon.get(), beastId, 0, nullptr,
                                                   nullptr);
    FactionTool::setFactionGuardianAnimalTitleIcon(m_pFactionCreateGuardianTitleIcon.get(), beastId);
    FactionTool::setFactionGuardianAnimalNameIcon(m_pFactionCreateGuardianNameIcon.get(), beastId);
    // A beast without its configuration row ends only this step; the arrows are still set below,
    // so the player can move on to another beast.
    setGuardianReward(beastId);
    setEnabledWhereDiffers(m_pFactionCreateLeftarrow.get(), leftEnabled);
    setEnabledWhereDiffers(m_pFactionCreateRightarrow.get(), rightEnabled);
}

void UIFactionCreate::setGuardianReward(int beastId) {
    // Only the presence of the row matters here, its contents aren't used. Without it the slots
    // stay as they were.
    if (!DBManager::getInstance()->queryFactionShenshou(beastId)) {
        engine::checkLine(kSource, "setGuardianReward", __LINE__);
        return;
    }
    const FactionTool::RewardList rewards =
        FactionTool::getFactionGuardianAnimalReward(FactionTool::GUARDIANANIMALREWARDTYPE_0, beastId);
    // Walks the slots, not the rewards: with two rewards, slots 0 and 1 show them while 2 and 3
    // get the pair (0, 0) and are hidden. Rewards beyond the last slot aren't shown.
    for (std::size_t i = 0; i < m_vecRewardItem.size(); ++i) {
        UIItemAction* slot = m_vecRewardItem[i];
        if (!slot)
            continue;
        const std::pair<int, int> reward = i < rewards.size() ? rewards[i] : std::make_pair(0, 0);
        // The pair is item id, then count, and each has its own switch: an item with count 0 shows
        // its icon without a number. Visibility is set for each bound slot on every call, because
        // the beast before may have filled more of them.
        slot->setItemIconVisible(reward.first > 0);
        if (reward.first > 0)
            slot->setItemIconByItemID(reward.first);
        slot->setItemNumVisible(reward.second > 0);
        if (reward.second > 0)
            slot->setItemNum(reward.second);
    }
}

void UIFactionCreate::clearGuardian() {
    // Only the animation ends; the title, name and rewards stay until the next setGuardianID.
    FactionTool::stopFactionGuardianAnimalAnimation(m_pFactionCreateGuardianIcon.get());
}

// ---- the logic ----

UIFactionCreateLogic* UIFactionCreateLogic::create() {
    return make<UIFactionCreateLogic>();
}

int UIFactionCreateLogic::init() {
    listen({kOpenEvent, kCloseEvent}, &UIFactionCreateLogic::onEvent);
    return 1;
}

int UIFactionCreateLogic::onEvent(Events::EventInfo& info) {
    return dispatch(kLogicSource, info, [&](int id, const Events::EVENTPARAM*) {
        if (id == kOpenEvent)
            showUI();
        else if (id == kCloseEvent)
            hideUI();
        return id == kOpenEvent || id == kCloseEvent;
    });
}

void UIFactionCreateLogic::showUI() {
    // updateUI draws a new beast, so it is no plain refresh: calling it on an open window would
    // discard the player's choice.
    if (toggle(kLogicSource))
        updateUI();
}

void UIFactionCreateLogic::hideUI() {
    // The reset needs m_pView to stop the animation, so it runs before the base closes the window.
    // The base has to be named in the call, or this method would call itself without end.
    resetAttr();
    FactionWindowLogic::hideUI();
}

void UIFactionCreateLogic::resetAttr() {
    if (m_pView)
        m_pView->clearGuardian();
    // The name and notice must not carry over to the next opening. The beast index needs no reset,
    // since updateUI draws a new one.
    m_strName.clear();
    m_strNotice.clear();
}

void UIFactionCreateLogic::updateUI() {
    // Has to come first: updateGuardianAnimalID below reads the index.
    m_nGuardianAnimalIndex = randGuardianAnimalIndex();
    updateItemID();
    updateGuardianAnimalID();
}

void UIFactionCreateLogic::updateItemID() {
    if (m_pView)
        m_pView->setFactionCreateItemID(kCreateItem);
}

void UIFactionCreateLogic::updateGuardianAnimalID() {
    const std::vector<int> beasts = getGuardianAnimalIDList();
    // An empty list makes this -1, and the range test then turns away any index, 0 included.
    const int last = static_cast<int>(beasts.size()) - 1;
    if (!m_pView || m_nGuardianAnimalIndex < 0 || m_nGuardianAnimalIndex > last)
        return;
    // The arrows follow from the position: with three beasts, index 0 enables only the right one,
    // 1 both and 2 only the left. A single beast enables neither.
    m_pView->setGuardianID(beasts[m_nGuardianAnimalIndex], m_nGuardianAnimalIndex > 0,
                           m_nGuardianAnimalIndex < last);
}

std::vector<int> UIFactionCreateLogic::getGuardianAnimalIDList() const {
    return DBManager::getInstance()->queryFactionShenshouIDListByLv(kBeastLevel);
}

int UIFactionCreateLogic::getGuardianAnimalID() const {
    const std::vector<int> beasts = getGuardianAnimalIDList();
    // The list is queried anew here, so the index is checked again before use; the creation
    // request carries the 0 when no beast fits.
    return m_nGuardianAnimalIndex >= 0 && m_nGuardianAnimalIndex < static_cast<int>(beasts.size())
               ? beasts[m_nGuardianAnimalIndex]
               : 0;
}

int UIFactionCreateLogic::randGuardianAnimalIndex() const {
    const std::vector<int> beasts = getGuardianAnimalIDList();
    // The empty list is caught first because a remainder by zero is undefined. lrand48 is never
    // negative, so the result lies between 0 and size - 1: with 3 beasts, a draw of 7 gives index
    // 1.
    return beasts.empty() ? 0 : static_cast<int>(lrand48() % static_cast<long>(beasts.size()));
}

void UIFactionCreateLogic::editBoxReturn(int box, const std::string& text) {
    // A box number other than these three changes nothing.
    if (box == UIFactionCreate::kNoticeBox)
        m_strNotice = text;
    else if (box == UIFactionCreate::kNameBox)
        m_strName = text;
    else if (box == kThirdTextBox)
        m_strText3 = text;
}

void UIFactionCreateLogic::takeTypedTexts() {
    if (m_pView)
        m_pView->applyTypedTexts();
}

void UIFactionCreateLogic::onClickButtonCallBack_FactionCreateDetectBtn(engine::Ref*, engine::ControlEvent) {
    reportingCall(kLogicSource, __LINE__, "onClickButtonCallBack_FactionCreateDetectBtn", false, [&] {
        // Without this the check would go out with the last returned name, or an empty one if no
        // return has come yet.
        takeTypedTexts();
        FactionPacket::requestFactionCheckName(m_strName.c_str());
        return true;
    });
}

void UIFactionCreateLogic::onClickButtonCallBack_FactionCreateItemBuyBtn(engine::Ref*, engine::ControlEvent) {
    reportingCall(kLogicSource, __LINE__, "onClickButtonCallBack_FactionCreateItemBuyBtn", false, [&] {
        // The same constant as in updateItemID, so the item asked for in the shop is the one on
        // display.
        FactionPacket::requestShopItemInfo(kCreateItem);
        return true;
    });
}

void UIFactionCreateLogic::onClickButtonCallBack_FactionCreateingBtn(engine::Ref*, engine::ControlEvent) {
    reportingCall(kLogicSource, __LINE__, "onClickButtonCallBack_FactionCreateingBtn", false, [&] {
        takeTypedTexts();
        // The beast's id is worked out from the index only now, which is why the arrows need to
        // change nothing but the index.
        FactionPacket::requestFactionCreate(m_strName.c_str(), m_strNotice.c_str(), m_strText3.c_str(),
                                            m_nIconID, kFifthText, getGuardianAnimalID());
        return true;
    });
}

void UIFactionCreateLogic::onClickButtonCallBack_FactionCreateLeftarrow(engine::Ref*, engine::ControlEvent) {
    // The limit is kept here as well as by the disabled arrow, so a press at 0 only draws the same
    // beast again.
    if (m_nGuardianAnimalIndex > 0)
        --m_nGuardianAnimalIndex;
    updateGuardianAnimalID();
}

void UIFactionCreateLogic::onClickButtonCallBack_FactionCreateRightarrow(engine::Ref*, engine::ControlEvent) {
    const std::size_t count = getGuardianAnimalIDList().size();
    // With 3 beasts, index 1 moves to 2 and 2 stays. An empty list leaves the index alone.
    if (count > 0 && m_nGuardianAnimalIndex < static_cast<int>(count) - 1)
        ++m_nGuardianAnimalIndex;
    updateGuardianAnimalID();
}
