/*
 * Shows the free and paid rewards of one guild beast in two rows of up to four slots. Loading the
 * layout binds named nodes into fixed arrays, onNodeLoaded turns those into slot and name lists,
 * and updateUI passes each pair of lists with its reward kind to setGuardianAnimalReward. The
 * lists hold plain pointers to objects that the arrays keep alive, so they are good only while the
 * arrays stay as they were when the lists were built. Window and logic point at each other from
 * setUILogic on, and the window's destructor takes its side back through forgetUI.
 */
#include "data/faction/FactionTool.h"
#include "db/DBManager.h"
#include "engine/base/Value.h"
#include "manager/ui/uimain/faction/UIFactionListNewTips.h"

namespace {

constexpr const char* kLogicSource = "Classes/manager/ui/uimain/faction/UIFactionListNewTips02Logic";

// The four members 01 to 04 of a list, in order.
template <class T, std::size_t N> std::vector<T*> inOrder(const std::array<engine::RefPtr<T>, N>& members) {
    std::vector<T*> list;
    // A member the layout did not bind is skipped, so the list can be shorter than N and later
    // entries move up: with 01, 02 and 04 bound, 04 lands at index 2.
    for (const engine::RefPtr<T>& member : members)
        if (member)
            list.push_back(member.get());
    return list;
}

} // namespace

UIFactionListNewTips02::~UIFactionListNewTips02() {
    // m_pLogic is null when no logic was ever bound or when detachLogic has run, and then there is
    // nobody to tell.
    if (m_pLogic)
        m_pLogic->forgetUI(this);
}

const UILayoutMembers<UIFactionListNewTips02>& UIFactionListNewTips02::layoutMembers() {
    using W = UIFactionListNewTips02;
    // The number in each uiElement is the array index, and it fixes the order in which inOrder
    // lists the slots. A slot and its name must use the same index, since rewards are matched to
    // both by position.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionListNewTips02CloseBtn>("FactionListNewTips02CloseBtn"),
        uiElement<&W::m_arrFreeItem, 0>("FactionListNewTips02FreeRewardItem01"),
        uiElement<&W::m_arrFreeItem, 1>("FactionListNewTips02FreeRewardItem02"),
        uiElement<&W::m_arrFreeItem, 2>("FactionListNewTips02FreeRewardItem03"),
        uiElement<&W::m_arrFreeItem, 3>("FactionListNewTips02FreeRewardItem04"),
        uiElement<&W::m_arrCostItem, 0>("FactionListNewTips02CostRewardItem01"),
        uiElement<&W::m_arrCostItem, 1>("FactionListNewTips02CostRewardItem02"),
        uiElement<&W::m_arrCostItem, 2>("FactionListNewTips02CostRewardItem03"),
        uiElement<&W::m_arrCostItem, 3>("FactionListNewTips02CostRewardItem04"),
        uiElement<&W::m_arrFreeName, 0>("FactionListNewTips02FreeRewardItemName01"),
        uiElement<&W::m_arrFreeName, 1>("FactionListNewTips02FreeRewardItemName02"),
        uiElement<&W::m_arrFreeName, 2>("FactionListNewTips02FreeRewardItemName03"),
        uiElement<&W::m_arrFreeName, 3>("FactionListNewTips02FreeRewardItemName04"),
        uiElement<&W::m_arrCostName, 0>("FactionListNewTips02CostRewardItemName01"),
        uiElement<&W::m_arrCostName, 1>("FactionListNewTips02CostRewardItemName02"),
        uiElement<&W::m_arrCostName, 2>("FactionListNewTips02CostRewardItemName03"),
        uiElement<&W::m_arrCostName, 3>("FactionListNewTips02CostRewardItemName04"),
    };
    return rows;
}

const UILayoutButtons<UIFactionListNewTips02>& UIFactionListNewTips02::layoutButtons() {
    static const UILayoutButtons<UIFactionListNewTips02> rows = {
        UI_BUTTON(UIFactionListNewTips02, FactionListNewTips02CloseBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionListNewTips02, FactionListNewTips02CloseBtn)

engine::Ref* UIFactionListNewTips02::createLogic() {
    return UIFactionListNewTips02Logic::create();
}

void UIFactionListNewTips02::setUILogic(UIBaseLogic* logic) {
    // A logic of another type fails the cast and leaves both sides unbound.
    if (auto* tips = dynamic_cast<UIFactionListNewTips02Logic*>(logic)) {
        m_pLogic = tips;
        tips->setUI(this);
    }
}

void UIFactionListNewTips02::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Must run after the members are bound. Until then the lists are empty, and filling them does
    // nothing.
    m_vecFreeItem = inOrder(m_arrFreeItem);
    m_vecFreeName = inOrder(m_arrFreeName);
    m_vecCostItem = inOrder(m_arrCostItem);
    m_vecCostName = inOrder(m_arrCostName);
}

UIFactionListNewTips02Logic* UIFactionListNewTips02Logic::create() {
    auto* logic = new UIFactionListNewTips02Logic();
    logic->init();
    return logic;
}

UIFactionListNewTips02Logic::UIFactionListNewTips02Logic() : FactionRewardTips(kLogicSource) {}

const char* UIFactionListNewTips02Logic::source() const {
    return kLogicSource;
}

void UIFactionListNewTips02Logic::updateUI(int beastId) {
    if (!m_pView)
        return;
    // Both calls use the same beast id; only the kind and the target row differ.
    setGuardianAnimalReward(beastId, FactionTool::GUARDIANANIMALREWARDTYPE_0, m_pView->getFreeSlots(),
                            m_pView->getFreeNames());
    setGuardianAnimalReward(beastId, FactionTool::GUARDIANANIMALREWARDTYPE_1, m_pView->getCostSlots(),
                            m_pView->getCostNames());
}

void UIFactionListNewTips02Logic::setGuardianAnimalReward(int beastId, int kind,
                                                          const UIFactionListNewTips02::Slots& slots,
                                                          const UIFactionListNewTips02::Names& names) {
    if (!DBManager::getInstance()->queryFactionShenshou(beastId))
        return;
    const FactionTool::RewardList rewards = FactionTool::getFactionGuardianAnimalReward(kind, beastId);
    // One index walks both lists below, so unequal lengths would read past the shorter one. The
    // row then keeps what it showed before.
    if (slots.size() != names.size())
        return;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The pair is goods id and count. With two rewards and four slots, slots 2 and 3 get (0,
        // 0): the view is told -1 for the goods and 0 for the count, and the name is hidden.
        // Rewards beyond the last slot are not shown.
        const std::pair<int, int> reward = i < rewards.size() ? rewards[i] : std::make_pair(0, 0);
        // A slot past the rewards shows neither icon nor count.
        slots[i]->initView(
            reward.first > 0 ? reward.first : -1, reward.second, this,
            static_cast<UIItemActionClick::SelCallFuncO>(&UIFactionListNewTips02Logic::onClickItemCallback),
            engine::Integer::create(reward.first), 0);
        // Set in both directions, because a name hidden for a beast with few rewards must come
        // back for one with more.
        names[i]->setVisible(reward.first > 0);
        if (reward.first > 0)
            names[i]->setString(DBManager::getInstance()->queryGoodName(reward.first));
    }
}
