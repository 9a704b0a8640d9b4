/*
 * Implements the tips windows opened from the guild list's attribute boxes, one for the level
 * attributes and one for the secret-realm rewards. Each window has its own small logic, whose
 * updateUI receives a guild level; the first looks the level up in the faction table and sets four
 * labels, the second passes it to the window, which fetches the rewards itself. setUILogic links
 * window and logic both ways and has to run before updateUI, which does nothing without a window.
 * The window's destructor undoes the link.
 */
#include "manager/ui/uimain/faction/UIFactionListNewTips.h"

#include <cstdio>

#include "common/utils/MyAssert.h"
#include "data/faction/FactionTool.h"
#include "db/DBManager.h"

UI_LAYOUT_CREATE(UIFactionListNewTips01)
UI_LAYOUT_CREATE(UIFactionListNewTips02)
UI_LAYOUT_CREATE(UIFactionListNewTips04)

namespace {

constexpr const char* kSource04 = "Classes/manager/ui/uimain/faction/UIFactionListNewTips04";

void setNumber(engine::LabelTTF* label, int value) {
    // Sixteen bytes hold any 32-bit int: the longest, -2147483648, takes 11 characters and the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    if (label)
        label->setString(text);
}

} // namespace

// ---- level attribute tips ----

UIFactionListNewTips01::~UIFactionListNewTips01() {
    // The logic may outlive the window, so it must drop its pointer before the window is gone.
    if (m_pLogic)
        m_pLogic->forgetUI(this);
}

const UILayoutMembers<UIFactionListNewTips01>& UIFactionListNewTips01::layoutMembers() {
    using W = UIFactionListNewTips01;
    // Built once, on the first call, and shared by all windows of this class. The index in each
    // uiElement row fixes which label the setters below write to: 0 attack, 1 defence, 2 HP, 3
    // level bonus. Reordering the indexes here means changing the setters too.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionListNewTips01CloseBtn>("FactionListNewTips01CloseBtn"),
        uiElement<&W::m_arrLabel, 0>("FactionListNewTips01AttackTxt"),
        uiElement<&W::m_arrLabel, 1>("FactionListNewTips01DefenceTxt"),
        uiElement<&W::m_arrLabel, 2>("FactionListNewTips01HpTxt"),
        uiElement<&W::m_arrLabel, 3>("FactionListNewTips01LvAddTxt"),
    };
    return rows;
}

const UILayoutButtons<UIFactionListNewTips01>& UIFactionListNewTips01::layoutButtons() {
    static const UILayoutButtons<UIFactionListNewTips01> rows = {
        UI_BUTTON(UIFactionListNewTips01, FactionListNewTips01CloseBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionListNewTips01, FactionListNewTips01CloseBtn)

engine::Ref* UIFactionListNewTips01::createLogic() {
    return UIFactionListNewTips01Logic::create();
}

void UIFactionListNewTips01::setUILogic(UIBaseLogic* logic) {
    // A null logic or one of another class fails the cast and leaves any existing link untouched.
    if (auto* tips = dynamic_cast<UIFactionListNewTips01Logic*>(logic)) {
        m_pLogic = tips;
        tips->setUI(this);
    }
}

void UIFactionListNewTips01::setAttack(int value) {
    setNumber(m_arrLabel[0].get(), value);
}

void UIFactionListNewTips01::setDefence(int value) {
    setNumber(m_arrLabel[1].get(), value);
}

void UIFactionListNewTips01::setHP(int value) {
    setNumber(m_arrLabel[2].get(), value);
}

// Unlike the other three, this value goes through levelAttributeText instead of being printed as a
// bare number, so the null check of setNumber is repeated here.
void UIFactionListNewTips01::setLvAdd(int value) {
    if (m_arrLabel[3])
        m_arrLabel[3]->setString(faction_ui::levelAttributeText(value));
}

UIFactionListNewTips01Logic* UIFactionListNewTips01Logic::create() {
    auto* logic = new UIFactionListNewTips01Logic();
    logic->init();
    return logic;
}

const char* UIFactionListNewTips01Logic::source() const {
    return "Classes/manager/ui/uimain/faction/UIFactionListNewTips01Logic";
}

void UIFactionListNewTips01Logic::updateUI(int level) {
    const T_FACTION* row = DBManager::getInstance()->queryFaction(level);
    // A level without a row in the table leaves the labels with the text they had.
    if (!row || !m_pView)
        return;
    m_pView->setAttack(row->f_attack);
    m_pView->setDefence(row->f_defence);
    m_pView->setHP(row->f_hp);
    m_pView->setLvAdd(row->f_level);
}

// ---- secret-realm reward tips ----

UIFactionListNewTips04::~UIFactionListNewTips04() {
    if (m_pLogic)
        m_pLogic->forgetUI(this);
}

const UILayoutMembers<UIFactionListNewTips04>& UIFactionListNewTips04::layoutMembers() {
    using W = UIFactionListNewTips04;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionListNewTips04CloseBtn>("FactionListNewTips04CloseBtn"),
        uiElement<&W::m_arrItem, 0>("FactionListNewTips04RewardItem01"),
        uiElement<&W::m_arrItem, 1>("FactionListNewTips04RewardItem02"),
        uiElement<&W::m_arrItem, 2>("FactionListNewTips04RewardItem03"),
        uiElement<&W::m_arrItem, 3>("FactionListNewTips04RewardItem04"),
        uiElement<&W::m_arrName, 0>("FactionListNewTips04RewardItemName01"),
        uiElement<&W::m_arrName, 1>("FactionListNewTips04RewardItemName02"),
        uiElement<&W::m_arrName, 2>("FactionListNewTips04RewardItemName03"),
        uiElement<&W::m_arrName, 3>("FactionListNewTips04RewardItemName04"),
    };
    return rows;
}

const UILayoutButtons<UIFactionListNewTips04>& UIFactionListNewTips04::layoutButtons() {
    static const UILayoutButtons<UIFactionListNewTips04> rows = {
        UI_BUTTON(UIFactionListNewTips04, FactionListNewTips04CloseBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionListNewTips04, FactionListNewTips04CloseBtn)

engine::Ref* UIFactionListNewTips04::createLogic() {
    return UIFactionListNewTips04Logic::create();
}

void UIFactionListNewTips04::setUILogic(UIBaseLogic* logic) {
    if (auto* tips = dynamic_cast<UIFactionListNewTips04Logic*>(logic)) {
        m_pLogic = tips;
        tips->setUI(this);
    }
}

void UIFactionListNewTips04::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Cleared first, so that a second load does not append the same slots again.
    m_vecRewardItem.clear();
    m_vecRewardItemName.clear();
    for (int i = 0; i < kSlots; ++i) {
        // Slots missing from the layout are skipped and the gap closes up. Icons and names are
        // later paired by position, so a slot must have both or neither: if only the second name
        // were missing, the third name would move up beside the second icon.
        if (m_arrItem[i])
            m_vecRewardItem.push_back(m_arrItem[i].get());
        if (m_arrName[i])
            m_vecRewardItemName.push_back(m_arrName[i].get());
    }
}

void UIFactionListNewTips04::setMijingRewardLvByFactionLv(int level) {
    const FactionTool::RewardList rewards = FactionTool::getFactionMijingRewardByFactionLv(level);
    // Four icons but three names would make the index below run past the shorter list, so nothing
    // is drawn at all.
    if (m_vecRewardItem.size() != m_vecRewardItemName.size()) {
        MyAssert(kSource04, __LINE__, "setMijingRewardLvByFactionLv",
                 "m_vecRewardItem.size() == m_vecRewardItemName.size()", "");
        return;
    }
    for (std::size_t i = 0; i < m_vecRewardItem.size(); ++i) {
        // Each reward is an item id and a count. Slots beyond the end of the list get (0, 0),
        // which hides them, and rewards beyond the last slot are not shown. With rewards (1001, 5)
        // and (1002, 0) and four slots, the first shows icon, count and name, the second icon and
        // name without a count, and the other two nothing.
        const std::pair<int, int> reward = i < rewards.size() ? rewards[i] : std::make_pair(0, 0);
        UIItemAction* slot = m_vecRewardItem[i];
        engine::LabelTTF* name = m_vecRewardItemName[i];
        faction_ui::showNode(slot->getIcon(), reward.first > 0);
        // The icon and name lookups run only for a real item id; the placeholder 0 never reaches
        // them.
        if (reward.first > 0)
            slot->setItemIconByItemID(reward.first);
        // The count is shown or hidden separately from the icon, on every pass, so a number from
        // an earlier level does not linger in a slot.
        slot->setItemNumVisible(reward.second > 0);
        if (reward.second > 0)
            slot->setItemNum(reward.second);
        name->setVisible(reward.first > 0);
        if (reward.first > 0)
            name->setString(DBManager::getInstance()->queryGoodName(reward.first));
    }
}

UIFactionListNewTips04Logic* UIFactionListNewTips04Logic::create() {
    auto* logic = new UIFactionListNewTips04Logic();
    logic->init();
    return logic;
}

const char* UIFactionListNewTips04Logic::source() const {
    return "Classes/manager/ui/uimain/faction/UIFactionListNewTips04Logic";
}

// The level goes straight through; unlike the level tips, the table lookup for this window is left
// to FactionTool.
void UIFactionListNewTips04Logic::updateUI(int level) {
    if (m_pView)
        m_pView->setMijingRewardLvByFactionLv(level);
}
