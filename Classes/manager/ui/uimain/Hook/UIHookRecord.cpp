/*
 * Shows the stored auto-battle runs: one class draws a single run's row, the other is the window
 * that stacks such rows in a scroll view. UIHookRecordLogic drives both: it empties the window,
 * then sets up a row for an unclaimed run and hands it over to be placed. A row acts on its own
 * clicks through the hook helpers, while the window passes its close click to the logic. Placing
 * depends on the content size, so the list must be cleared before it is filled again.
 */
#include "manager/ui/uimain/Hook/UIHookRecord.h"

#include <cstdio>

#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/uimain/Hook/HookTexts.h"

UI_LAYOUT_CREATE(UIHookRecordScrollViewList)
UI_LAYOUT_CREATE(UIHookRecord)

namespace {
// Day prefixes: the run started today, yesterday, earlier.
constexpr int kToday = 100267;
constexpr int kYesterday = 100268;
constexpr int kEarlier = 100269;

} // namespace

const UILayoutMembers<UIHookRecordScrollViewList>& UIHookRecordScrollViewList::layoutMembers() {
    using W = UIHookRecordScrollViewList;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pHookRecordScrollViewListTimePrefixTxt>("HookRecordScrollViewListTimePrefixTxt"),
        uiMember<&W::m_pHookRecordScrollViewListTimeTxt>("HookRecordScrollViewListTimeTxt"),
        uiMember<&W::m_pHookRecordScrollViewListContinueTimeTxt>("HookRecordScrollViewListContinueTimeTxt"),
        uiMember<&W::m_pHookRecordScrollViewListZhenqiTxt>("HookRecordScrollViewListZhenqiTxt"),
        uiMember<&W::m_pHookRecordScrollViewListExpTxt>("HookRecordScrollViewListExpTxt"),
        uiMember<&W::m_pHookRecordScrollViewListGetBtn>("HookRecordScrollViewListGetBtn"),
        uiMember<&W::m_pHookRecordScrollViewListBuyBtn>("HookRecordScrollViewListBuyBtn"),
    };
    return rows;
}

const UILayoutButtons<UIHookRecordScrollViewList>& UIHookRecordScrollViewList::layoutButtons() {
    using W = UIHookRecordScrollViewList;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, HookRecordScrollViewListGetBtn),
                                            UI_BUTTON(W, HookRecordScrollViewListBuyBtn)};
    return rows;
}

void UIHookRecordScrollViewList::onClickButtonCallBack_HookRecordScrollViewListGetBtn(engine::Ref*,
                                                                                      engine::ControlEvent) {
    // The run is named by its key, not by its place in the list: claimed runs are skipped, so a
    // row's place need not match the stored one.
    hook::claimRun(m_strKey);
}

void UIHookRecordScrollViewList::onClickButtonCallBack_HookRecordScrollViewListBuyBtn(engine::Ref*,
                                                                                      engine::ControlEvent) {
    hook::requestBuy(hook::kClaimTicket);
}

// The prefix follows the start alone: a run from 23:50 yesterday to 00:20 today has a day
// difference of 1, gets the kYesterday text and reads "23:50 - 00:20". A difference other than 0
// or 1, a negative one included, gives kEarlier.
void UIHookRecordScrollViewList::setTime(int startTime, int endTime) {
    const int days = Utils::timeCurrentDiffDay(startTime);
    setTimePrefix(Language::GetText(days == 0 ? kToday : days == 1 ? kYesterday : kEarlier));
    setContinueTime(hook::durationText(startTime, endTime));
    int startMinute = 0, startHour = 0, endMinute = 0, endHour = 0;
    Utils::timeToLocalHMS(startTime, nullptr, &startMinute, &startHour);
    Utils::timeToLocalHMS(endTime, nullptr, &endMinute, &endHour);
    char text[64];
    // Hours and minutes are padded to two digits, so 9:05 to 17:30 reads "09:05 - 17:30".
    std::snprintf(text, sizeof text, "%02d:%02d - %02d:%02d", startHour, startMinute, endHour, endMinute);
    uiset::text(m_pHookRecordScrollViewListTimeTxt.get(), text);
}

void UIHookRecordScrollViewList::setTimePrefix(const std::string& text) {
    uiset::text(m_pHookRecordScrollViewListTimePrefixTxt.get(), text);
}

void UIHookRecordScrollViewList::setContinueTime(const std::string& text) {
    uiset::text(m_pHookRecordScrollViewListContinueTimeTxt.get(), text);
}

void UIHookRecordScrollViewList::setZhenqi(int zhenqi) {
    uiset::text(m_pHookRecordScrollViewListZhenqiTxt.get(), std::to_string(zhenqi));
}

void UIHookRecordScrollViewList::setExp(int exp) {
    uiset::text(m_pHookRecordScrollViewListExpTxt.get(), std::to_string(exp));
}

void UIHookRecordScrollViewList::setReceiveState(bool received) {
    if (m_pHookRecordScrollViewListGetBtn)
        m_pHookRecordScrollViewListGetBtn->setEnabled(!received);
}

void UIHookRecordScrollViewList::setBuy(bool buy) {
    // Visibility here and the enabled state in setReceiveState are separate, so swapping the
    // buttons leaves a disabled get button disabled.
    if (m_pHookRecordScrollViewListGetBtn)
        m_pHookRecordScrollViewListGetBtn->setVisible(!buy);
    if (m_pHookRecordScrollViewListBuyBtn)
        m_pHookRecordScrollViewListBuyBtn->setVisible(buy);
}

const UILayoutMembers<UIHookRecord>& UIHookRecord::layoutMembers() {
    using W = UIHookRecord;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pHookRecordCloseBtn>("HookRecordCloseBtn"),
        uiMember<&W::m_pHookRecordTxt01>("HookRecordTxt01"),
        uiMember<&W::m_pHookRecordNumber01>("HookRecordNumber01"),
        uiMember<&W::m_pHookRecordScrollView>("HookRecordScrollView"),
    };
    return rows;
}

const UILayoutButtons<UIHookRecord>& UIHookRecord::layoutButtons() {
    static const UILayoutButtons<UIHookRecord> rows = {UI_BUTTON(UIHookRecord, HookRecordCloseBtn)};
    return rows;
}

// The click goes on to the logic's handler of the same name; the row class above answers its
// clicks itself.
UI_FORWARD_BUTTON(UIHookRecord, HookRecordCloseBtn)

engine::Ref* UIHookRecord::createLogic() {
    return UIHookRecordLogic::create();
}

void UIHookRecord::clearHookRecord() {
    if (!m_pHookRecordScrollView)
        return;
    if (engine::Node* container = m_pHookRecordScrollView->getContainer())
        container->removeAllChildrenWithCleanup(true);
    // addHookRecord only enlarges the content, so the size is put back here; otherwise a shorter
    // list would be placed from the height a longer one left behind.
    m_pHookRecordScrollView->setContentSize(m_pHookRecordScrollView->getViewSize());
}

// The index counts from 1 because a row's y is the content height less index times the row height.
// With content 300 high and rows of 100, rows 1, 2 and 3 land at 200, 100 and 0.
void UIHookRecord::addHookRecord(UIHookRecordScrollViewList* row, int index) {
    if (!row || !m_pHookRecordScrollView)
        return;
    const engine::Size before = m_pHookRecordScrollView->getContentSize();
    m_pHookRecordScrollView->addChild(row);
    engine::Node* container = m_pHookRecordScrollView->getContainer();
    // Counted after addChild, so the new row is included. The content grows only when the rows
    // exceed it: three rows of 100 fill 300 exactly and leave it as it is.
    const float rows = container ? static_cast<float>(container->getChildrenCount()) : 1.0f;
    const float height = row->getContentSize().height;
    if (rows * height > before.height)
        m_pHookRecordScrollView->setContentSize(engine::Size(before.width, rows * height));
    row->setPositionY(before.height - static_cast<float>(index) * height);
}

void UIHookRecord::setItemNum(int count) {
    uiset::text(m_pHookRecordNumber01.get(), std::to_string(count));
}
