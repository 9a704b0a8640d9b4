/*
 * Shows the guardian beasts of one guild level, one at a time, and sends the summon request for
 * the one on screen. The logic keeps only the level and the index; the list of beasts is queried
 * from the database again at each use. The open event leads to showUI, which settles the level,
 * and updateGuardianAnimalID then hands the beast and the arrow states to the window for drawing.
 * An arrow press moves the index and takes the same last step. Closing puts level and index back
 * to their starting values.
 */
#include "manager/ui/uimain/faction/UIFactionCallAnimal.h"

#include "common/utils/MyAssert.h"
#include "data/faction/FactionPacket.h"
#include "data/faction/FactionTool.h"
#include "db/DBManager.h"

UI_LAYOUT_CREATE(UIFactionCallAnimal)

namespace {

// The logic reports under this name and the window under kViewSource, so a report tells which of
// the two classes it came from.
constexpr const char* kSource = "Classes/manager/ui/uimain/faction/UIFactionCallAnimalLogic";
constexpr const char* kViewSource = "Classes/manager/ui/uimain/faction/UIFactionCallAnimal";

// A null button is accepted. Paging between two middle beasts changes neither arrow, so setEnabled
// is not called then.
void enableIfDifferent(CCSpriteButton* button, bool enabled) {
    if (button && button->isEnabled() != enabled)
        button->setEnabled(enabled);
}

} // namespace

UIFactionCallAnimal::~UIFactionCallAnimal() {
    leaveLogic();
}

const UILayoutMembers<UIFactionCallAnimal>& UIFactionCallAnimal::layoutMembers() {
    using W = UIFactionCallAnimal;
    // Built once, on the first call, and shared by every window. Array index and node number
    // differ by one: m_arrRewardItem[0] is bound to FactionCallAnimalRewardItem01.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionCallAnimalCloseBtn>("FactionCallAnimalCloseBtn"),
        uiMember<&W::m_pFactionCallAnimalIcon>("FactionCallAnimalIcon"),
        uiMember<&W::m_pFactionCallAnimalTitleIcon>("FactionCallAnimalTitleIcon"),
        uiMember<&W::m_pFactionCallAnimalNameIcon>("FactionCallAnimalNameIcon"),
        uiMember<&W::m_pFactionCallAnimalLeftArrowBtn>("FactionCallAnimalLeftArrowBtn"),
        uiMember<&W::m_pFactionCallAnimalRightArrowBtn>("FactionCallAnimalRightArrowBtn"),
        uiElement<&W::m_arrRewardItem, 0>("FactionCallAnimalRewardItem01"),
        uiElement<&W::m_arrRewardItem, 1>("FactionCallAnimalRewardItem02"),
        uiElement<&W::m_arrRewardItem, 2>("FactionCallAnimalRewardItem03"),
        uiElement<&W::m_arrRewardItem, 3>("FactionCallAnimalRewardItem04"),
        uiMember<&W::m_pFactionCallAnimalConfirmBtn>("FactionCallAnimalConfirmBtn"),
    };
    return rows;
}

const UILayoutButtons<UIFactionCallAnimal>& UIFactionCallAnimal::layoutButtons() {
    using W = UIFactionCallAnimal;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, FactionCallAnimalCloseBtn),
        UI_BUTTON(W, FactionCallAnimalLeftArrowBtn),
        UI_BUTTON(W, FactionCallAnimalRightArrowBtn),
        UI_BUTTON(W, FactionCallAnimalConfirmBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionCallAnimal, FactionCallAnimalCloseBtn)
UI_FORWARD_BUTTON(UIFactionCallAnimal, FactionCallAnimalLeftArrowBtn)
UI_FORWARD_BUTTON(UIFactionCallAnimal, FactionCallAnimalRightArrowBtn)
UI_FORWARD_BUTTON(UIFactionCallAnimal, FactionCallAnimalConfirmBtn)

void UIFactionCallAnimal::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Emptied first so that a repeated load does not list the slots twice. The vector holds plain
    // pointers, which stay valid through the references in m_arrRewardItem. An absent node is
    // skipped and later slots move up: without slot 02, entry 1 is slot 03.
    m_vecRewardItem.clear();
    for (const auto& slot : m_arrRewardItem)
        if (slot)
            m_vecRewardItem.push_back(slot.get());
}

void UIFactionCallAnimal::setGuardianAnimalID(int beastId, bool leftEnabled, bool rightEnabled) {
    FactionTool::runFactionGuardianAnimalAnimation(m_pFactionCallAnimalIcon.get(), beastId, 0, nullptr,
                                                   nullptr);
    FactionTool::setFactionGuardianAnimalTitleIcon(m_pFactionCallAnimalTitleIcon.get(), beastId);
    FactionTool::setFactionGuardianAnimalNameIcon(m_pFactionCallAnimalNameIcon.get(), beastId);
    // This step may return early for a beast without a database record; the arrows below are set
    // all the same.
    setGuardianAnimalReward(beastId);
    enableIfDifferent(m_pFactionCallAnimalLeftArrowBtn.get(), leftEnabled);
    enableIfDifferent(m_pFactionCallAnimalRightArrowBtn.get(), rightEnabled);
}

void UIFactionCallAnimal::setGuardianAnimalReward(int beastId) {
    // The check comes before any slot is touched, so an unknown beast is reported and the slots
    // stay as they were.
    if (!DBManager::getInstance()->queryFactionShenshou(beastId)) {
        engine::checkLine(kViewSource, "setGuardianAnimalReward", __LINE__);
        return;
    }
    const FactionTool::RewardList rewards =
        FactionTool::getFactionGuardianAnimalReward(FactionTool::GUARDIANANIMALREWARDTYPE_0, beastId);
    for (std::size_t i = 0; i < m_vecRewardItem.size(); ++i) {
        UIItemAction* slot = m_vecRewardItem[i];
        // Slots beyond the reward list get the pair (0, 0), which hides icon and number. With two
        // rewards and four slots, the last two are hidden instead of keeping the previous beast's
        // items. Rewards beyond the last slot are not shown.
        const std::pair<int, int> reward = i < rewards.size() ? rewards[i] : std::make_pair(0, 0);
        slot->setItemIconVisible(reward.first > 0);
        if (reward.first > 0)
            slot->setItemIconByItemID(reward.first);
        // Item id and amount are judged separately: a pair with an id and amount 0 shows the icon
        // without a number.
        slot->setItemNumVisible(reward.second > 0);
        if (reward.second > 0)
            slot->setItemNum(reward.second);
    }
}

void UIFactionCallAnimal::clearGuardianAnimal() {
    // Only the animation is stopped here; title, name and rewards keep their content until the
    // next setGuardianAnimalID.
    FactionTool::stopFactionGuardianAnimalAnimation(m_pFactionCallAnimalIcon.get());
}

UIFactionCallAnimalLogic* UIFactionCallAnimalLogic::create() {
    return make<UIFactionCallAnimalLogic>();
}

int UIFactionCallAnimalLogic::init() {
    listen({kOpenEvent, kCloseEvent}, &UIFactionCallAnimalLogic::onEvent);
    return 1;
}

int UIFactionCallAnimalLogic::onEvent(Events::EventInfo& info) {
    reportingCall(kSource, __LINE__, "onEvent", false, [&] {
        const int id = static_cast<int>(info.eventID);
        if (id == kOpenEvent) {
            // The event's number is one below the level: 0 opens level 1, 4 opens level 5. An open
            // event without a parameter does nothing.
            if (info.executeParam)
                showUI(info.executeParam->nParam1[0] + 1);
        } else if (id == kCloseEvent) {
            hideUI();
        } else {
            MyAssert(kSource, __LINE__, "onEvent", "false", "");
        }
        return true;
    });
    return 1;
}

void UIFactionCallAnimalLogic::showUI(int level) {
    if (!toggle(kSource))
        return;
    // Stored before the query, so the fallback only has to lower it. If level 5 is the highest
    // with beasts, 6 finds an empty list and becomes 5. The step is taken once: 7 becomes 6, and
    // updateGuardianAnimalID then returns on the empty list.
    m_nAnimalLevel = level;
    // One above the highest level offers the highest level's beasts.
    if (DBManager::getInstance()->queryFactionShenshouIDListByLv(level).empty())
        m_nAnimalLevel = level - 1;
    updateGuardianAnimalID();
}

void UIFactionCallAnimalLogic::hideUI() {
    // A popup that is not visible skips only this change; the resets and the base call below still
    // run.
    if (isVisible())
        m_pView->changeVisibleState();
    m_nAnimalLevel = 1;
    m_nAnimalIndex = 0;
    if (m_pView)
        m_pView->clearGuardianAnimal();
    // The class name is needed: a plain hideUI() would call this method again without end.
    FactionWindowLogic::hideUI();
}

void UIFactionCallAnimalLogic::updateGuardianAnimalID() {
    const std::vector<int> ids = getGuardianAnimalIDList();
    // This also covers an empty list, since index 0 is already not below size 0.
    if (!m_pView || m_nAnimalIndex >= ids.size())
        return;
    // With three beasts, index 0 enables only the right arrow, index 1 both, and index 2 only the
    // left.
    m_pView->setGuardianAnimalID(ids[m_nAnimalIndex], m_nAnimalIndex != 0, m_nAnimalIndex + 1 != ids.size());
}

std::vector<int> UIFactionCallAnimalLogic::getGuardianAnimalIDList() const {
    return DBManager::getInstance()->queryFactionShenshouIDListByLv(m_nAnimalLevel);
}

int UIFactionCallAnimalLogic::getGuardianAnimalID() const {
    const std::vector<int> ids = getGuardianAnimalIDList();
    return m_nAnimalIndex < ids.size() ? ids[m_nAnimalIndex] : 0;
}

void UIFactionCallAnimalLogic::onClickButtonCallBack_FactionCallAnimalLeftArrowBtn(engine::Ref*,
                                                                                   engine::ControlEvent) {
    faction_ui::logPress("FactionCallAnimalLeftArrowBtn");
    // The index is unsigned, so lowering it from 0 would wrap to a huge value.
    if (m_nAnimalIndex == 0)
        return;
    --m_nAnimalIndex;
    updateGuardianAnimalID();
}

void UIFactionCallAnimalLogic::onClickButtonCallBack_FactionCallAnimalRightArrowBtn(engine::Ref*,
                                                                                    engine::ControlEvent) {
    faction_ui::logPress("FactionCallAnimalRightArrowBtn");
    const std::size_t count = getGuardianAnimalIDList().size();
    // With three beasts, index 2 gives 3 >= 3 and stays, which keeps the index inside the list.
    if (count == 0 || m_nAnimalIndex + 1 >= count)
        return;
    ++m_nAnimalIndex;
    updateGuardianAnimalID();
}

void UIFactionCallAnimalLogic::onClickButtonCallBack_FactionCallAnimalConfirmBtn(engine::Ref*,
                                                                                 engine::ControlEvent) {
    faction_ui::logPress("FactionCallAnimalConfirmBtn");
    // Read before hideUI, which resets the level and index that this lookup depends on.
    const int beastId = getGuardianAnimalID();
    // Only a real beast is summoned: no beast at the index keeps the popup.
    if (beastId == 0 || beastId == -1)
        return;
    reportingCall(kSource, __LINE__, "onClickButtonCallBack_FactionCallAnimalConfirmBtn", false, [&] {
        FactionPacket::requestFactionGuardianAnimalNew(beastId);
        return true;
    });
    hideUI();
}
