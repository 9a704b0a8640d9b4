/*
 * Fills a small panel with the current damage and reward and those of the next reward level. The
 * open event comes in two forms: the guild form carries integers and a reward level, whose items
 * are looked up in the database, while the tower form carries pointers to doubles and reward
 * records. Both forms end in fill, which writes all four labels. Unlike a toggled window, an open
 * panel stays open on a further open event and merely gets new values, so the event can be
 * repeated as the damage grows.
 */
#include "manager/ui/uimain/faction/UIFactionMijingMyDamage.h"

#include <cmath>
#include <cstdio>

#include "Packets/ActivityScene/ZhenmotaLists.h"
#include "common/utils/Language.h"
#include "db/DBManager.h"
#include "manager/ui/NodeSetters.h"

UI_LAYOUT_CREATE(UIFactionMijingMyDamage)

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/faction/UIFactionMijingMyDamageLogic";
// Values of nParam1[0] in the open event, which also decide whether the other values are read from
// nParam1 or from pParam.
constexpr int kGuildForm = 0;
constexpr int kTowerForm = 1;
// The mail reward of a reward level.
constexpr int kMailReward = 1;
// Shown for the next level's damage at the highest level.
constexpr int kHighestLevelText = 100177;

std::string wholeNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// Item id and count for one reward level. Both start at 0, so a level for which the query writes
// nothing gives {0, 0}, and getRewardContent turns that into an empty text.
std::pair<int, int> levelReward(int level) {
    int itemId = 0;
    int count = 0;
    DBManager::getInstance()->queryFactionMijingReward(kMailReward, level, itemId, count);
    return {itemId, count};
}

// The first item of a tower reward; none for a missing or empty record.
std::pair<int, int> towerReward(const Packets::ZhenmotaItemReward* reward) {
    // Ids and counts are separate vectors, and front() on an empty one is undefined, so each is
    // tested on its own.
    if (!reward || reward->m_vecItemIDs.empty() || reward->m_vecItemCounts.empty())
        return {0, 0};
    // Only the first item is displayed; further items of the record are ignored.
    return {reward->m_vecItemIDs.front(), reward->m_vecItemCounts.front()};
}

} // namespace

UIFactionMijingMyDamage::~UIFactionMijingMyDamage() {
    leaveLogic();
}

const UILayoutMembers<UIFactionMijingMyDamage>& UIFactionMijingMyDamage::layoutMembers() {
    using W = UIFactionMijingMyDamage;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionMijingMyDamageShowNode>("FactionMijingMyDamageShowNode"),
        uiMember<&W::m_pFactionMijingMyDamageTitle1>("FactionMijingMyDamageTitle1"),
        uiMember<&W::m_pFactionMijingMyDamageTitle2>("FactionMijingMyDamageTitle2"),
        uiMember<&W::m_pFactionMijingMyDamageCurrentDamage>("FactionMijingMyDamageCurrentDamage"),
        uiMember<&W::m_pFactionMijingMyDamageCurrentReward>("FactionMijingMyDamageCurrentReward"),
        uiMember<&W::m_pFactionMijingMyDamageNextLvDamage>("FactionMijingMyDamageNextLvDamage"),
        uiMember<&W::m_pFactionMijingMyDamageNextLvReward>("FactionMijingMyDamageNextLvReward"),
        uiMember<&W::m_pFactionMijingMyDamageZoomBtn>("FactionMijingMyDamageZoomBtn"),
    };
    return rows;
}

const UILayoutButtons<UIFactionMijingMyDamage>& UIFactionMijingMyDamage::layoutButtons() {
    static const UILayoutButtons<UIFactionMijingMyDamage> rows = {
        UI_BUTTON(UIFactionMijingMyDamage, FactionMijingMyDamageZoomBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionMijingMyDamage, FactionMijingMyDamageZoomBtn)

void UIFactionMijingMyDamage::setContent(int rewardLevel, double damage, double nextDamage) {
    setTitle(true);
    // At level 4 the current reward is that of level 4 and the next one that of level 5. Past the
    // last level the lookup should find nothing, which leaves the next reward blank.
    fill(damage, levelReward(rewardLevel), nextDamage, levelReward(rewardLevel + 1));
}

void UIFactionMijingMyDamage::setContent(double damage, const Packets::ZhenmotaItemReward* reward,
                                         double nextDamage, const Packets::ZhenmotaItemReward* nextReward) {
    setTitle(false);
    fill(damage, towerReward(reward), nextDamage, towerReward(nextReward));
}

// Common end of both setContent forms. Every label is written on each call, so no value of an
// earlier update remains and clearData is not needed in between.
void UIFactionMijingMyDamage::fill(double damage, std::pair<int, int> reward, double nextDamage,
                                   std::pair<int, int> nextReward) {
    uiset::text(m_pFactionMijingMyDamageCurrentDamage.get(), wholeNumber(damage));
    uiset::text(m_pFactionMijingMyDamageCurrentReward.get(), getRewardContent(reward.first, reward.second));
    // A next damage whose whole part is 0 means there is no further level. So 0.7 also shows the
    // highest level text, although wholeNumber would round it to "1".
    uiset::text(m_pFactionMijingMyDamageNextLvDamage.get(),
                std::trunc(nextDamage) == 0 ? Language::GetText(kHighestLevelText) : wholeNumber(nextDamage));
    uiset::text(m_pFactionMijingMyDamageNextLvReward.get(),
                getRewardContent(nextReward.first, nextReward.second));
}

// An id with count 3 gives the item's name followed by "*3". Ids or counts of 0 or less mean no
// reward and skip the name query.
std::string UIFactionMijingMyDamage::getRewardContent(int itemId, int count) {
    if (itemId < 1 || count < 1)
        return std::string();
    char times[32];
    std::snprintf(times, sizeof times, "*%d", count);
    return DBManager::getInstance()->queryGoodName(itemId) + times;
}

// Exactly one of the two titles is meant to be visible, so both are set on every call, as the same
// panel can be refilled with the other form.
void UIFactionMijingMyDamage::setTitle(bool guild) {
    faction_ui::showNode(m_pFactionMijingMyDamageTitle1.get(), guild);
    faction_ui::showNode(m_pFactionMijingMyDamageTitle2.get(), !guild);
}

void UIFactionMijingMyDamage::clearData() {
    for (engine::LabelTTF* label :
         {m_pFactionMijingMyDamageCurrentDamage.get(), m_pFactionMijingMyDamageCurrentReward.get(),
          m_pFactionMijingMyDamageNextLvDamage.get(), m_pFactionMijingMyDamageNextLvReward.get()})
        uiset::text(label, "");
}

// The visibility of the body node is the only record of the expanded state. A layout without that
// node counts as collapsed.
bool UIFactionMijingMyDamage::getShowFunc() const {
    return m_pFactionMijingMyDamageShowNode && m_pFactionMijingMyDamageShowNode->isVisible();
}

void UIFactionMijingMyDamage::setShowFunc(bool shown) {
    faction_ui::showNode(m_pFactionMijingMyDamageShowNode.get(), shown);
    if (m_pFactionMijingMyDamageZoomBtn)
        m_pFactionMijingMyDamageZoomBtn->setHighlighted(!shown);
}

UIFactionMijingMyDamageLogic* UIFactionMijingMyDamageLogic::create() {
    return make<UIFactionMijingMyDamageLogic>();
}

int UIFactionMijingMyDamageLogic::init() {
    listen({kOpenEvent, kCloseEvent}, &UIFactionMijingMyDamageLogic::onEvent);
    return 1;
}

// The guild form reads nParam1[1] to [3] as reward level, damage and next damage. The tower form
// reads pParam[1] to [4] as damage, reward, next damage and next reward. Another form number is
// accepted but shows nothing.
int UIFactionMijingMyDamageLogic::onEvent(Events::EventInfo& info) {
    return dispatch(kSource, info, [&](int id, const Events::EVENTPARAM* param) {
        if (id == kCloseEvent) {
            hideUI();
        } else if (id == kOpenEvent && param) {
            if (param->nParam1[0] == kGuildForm)
                showUI(param->nParam1[1], param->nParam1[2], param->nParam1[3]);
            else if (param->nParam1[0] == kTowerForm)
                showUI(static_cast<const double*>(param->pParam[1]),
                       static_cast<const Packets::ZhenmotaItemReward*>(param->pParam[2]),
                       static_cast<const double*>(param->pParam[3]),
                       static_cast<const Packets::ZhenmotaItemReward*>(param->pParam[4]));
        }
        return id == kOpenEvent || id == kCloseEvent;
    });
}

void UIFactionMijingMyDamageLogic::showUI() {
    // The visibility test has to come first: toggle on an open panel would close it. Because of
    // the early return, a panel the player has collapsed stays collapsed while its numbers are
    // updated.
    if (isVisible() || !toggle(kSource))
        return;
    m_pView->setShowFunc(true);
    m_pView->clearData();
    m_pView->rightUpToParentWindow();
}

void UIFactionMijingMyDamageLogic::showUI(int rewardLevel, int damage, int nextDamage) {
    showUI();
    // Tested again because opening can fail, and m_pView may only be used once the panel is up.
    // The integers become doubles here, which is exact for a 32-bit int.
    if (isVisible())
        m_pView->setContent(rewardLevel, damage, nextDamage);
}

// The pointers are only read during this call; the view keeps nothing but the finished texts.
void UIFactionMijingMyDamageLogic::showUI(const double* damage, const Packets::ZhenmotaItemReward* reward,
                                          const double* nextDamage,
                                          const Packets::ZhenmotaItemReward* nextReward) {
    showUI();
    if (!isVisible())
        return;
    // A missing reward is reported but does not stop the update: its label becomes empty and the
    // other values are still shown.
    if (!reward)
        engine::checkLine(kSource, "showUI", __LINE__);
    if (!nextReward)
        engine::checkLine(kSource, "showUI", __LINE__);
    // A null damage counts as 0. For the next damage that has a visible effect, since fill then
    // shows the highest level text.
    m_pView->setContent(damage ? *damage : 0, reward, nextDamage ? *nextDamage : 0, nextReward);
}

void UIFactionMijingMyDamageLogic::onClickButtonCallBack_FactionMijingMyDamageZoomBtn(engine::Ref*,
                                                                                      engine::ControlEvent) {
    faction_ui::logPress("FactionMijingMyDamageZoomBtn");
    // Flips the body locally and sends no request. The values keep being updated while the body is
    // hidden, so expanding it shows the latest ones.
    if (m_pView)
        m_pView->setShowFunc(!m_pView->getShowFunc());
}
